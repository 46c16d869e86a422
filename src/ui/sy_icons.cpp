#include "ui/sy_icons.h"
#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPainter>

namespace sy_icons {

namespace built {

QString Look() {
  const QStyle* style = QApplication::style();
  QString look = style ? style->name() : QString();
  // With an icon theme the common style takes its pictures from the theme instead of its own
  // files.
  const QString theme = QGuiApplication::desktopSettingsAware() ? QIcon::themeName() : QString();
  if (!theme.isEmpty()) look += QLatin1Char('/') + theme;
  return look;
}

}  // namespace built

namespace {

// The built-in picture of pixmap at size x size in the normal mode; none when there is none,
// or when the application runs another style or icon theme than the one it was drawn with.
const built::Picture* builtPicture(QStyle::StandardPixmap pixmap, const QSize& size,
                                   QIcon::State state) {
  if (size.width() != size.height()) return nullptr;
  for (const built::Picture& b : built::Pictures()) {
    if (b.pixmap != pixmap || b.size != size.width() || b.state != state) continue;
    if (built::Look() != QLatin1String(built::DrawnWith())) return nullptr;
    return &b;
  }
  return nullptr;
}

struct ReadIcons : QObject {
  explicit ReadIcons(QObject* style) : QObject(style) {}
  QHash<int, QIcon> icons;
};

class StandardEngine : public QIconEngine {
 public:
  StandardEngine(QStyle::StandardPixmap pixmap, bool builtIn)
      : pixmap_(pixmap), builtIn_(builtIn) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const qreal dpr = painter->device()->devicePixelRatio();
    // The icon places the picture at its actual size, so a built-in picture fits exactly.
    if (dpr == 1 && mode == QIcon::Normal) {
      const built::Picture* b = built(rect.size(), state);
      if (b && b->paints && QSize(b->width, b->height) == rect.size()) {
        painter->drawPixmap(rect, builtPixmap_);
        return;
      }
    }
    if (small(rect.size() * dpr) && mode == QIcon::Normal) {
      const QPixmap& p = smallPixmap();
      if (!p.isNull()) {
        QRect at(QPoint(), p.size().scaled(rect.size(), Qt::KeepAspectRatio).boundedTo(p.size()));
        at.moveCenter(rect.center());
        painter->drawPixmap(at, p);
        return;
      }
    }
    real().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    if (mode == QIcon::Normal) {
      const built::Picture* b = built(size, state);
      if (b && b->paints) return {b->width, b->height};
    }
    if (small(size) && !smallPixmap().isNull())
      return smallPixmap().size().scaled(size, Qt::KeepAspectRatio).boundedTo(smallPixmap().size());
    return real().actualSize(size, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    if (mode == QIcon::Normal && built(size, state)) return builtPixmap_;
    if (small(size) && mode == QIcon::Normal && smallPixmap().size() == size) return smallPixmap();
    return real().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    if (scale == 1) return pixmap(size, mode, state);
    return real().pixmap(size, scale, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return real().availableSizes(mode, state);
  }
  QString key() const override { return QStringLiteral("sy_icons::Standard"); }
  QIconEngine* clone() const override {
    auto* c = new StandardEngine(pixmap_, builtIn_);
    c->real_ = real_;
    c->small_ = small_;
    c->smallTried_ = smallTried_;
    c->built_ = built_;
    c->builtPixmap_ = builtPixmap_;
    c->builtSize_ = builtSize_;
    c->builtState_ = builtState_;
    return c;
  }
  bool isNull() override { return false; }

 private:
  // The built-in picture at size, its pixmap kept for the size and state last asked for.
  const built::Picture* built(const QSize& size, QIcon::State state) {
    if (builtIn_ && (size != builtSize_ || state != builtState_)) {
      builtSize_ = size;
      builtState_ = state;
      built_ = builtPicture(pixmap_, size, state);
      // The image reads the static pixels in place; the pixmap takes a copy of them.
      builtPixmap_ =
          built_ ? QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(built_->argb),
                                             built_->width, built_->height, built_->width * 4,
                                             QImage::Format_ARGB32_Premultiplied))
                 : QPixmap();
    }
    return built_;
  }
  // Pictures of at most the small icon size come from the style's one small pixmap, which
  // costs a fraction of the full icon with all its sizes.
  static bool small(const QSize& size) {
    const int limit =
        QApplication::style() ? QApplication::style()->pixelMetric(QStyle::PM_SmallIconSize) : 16;
    return size.width() <= limit && size.height() <= limit;
  }
  const QPixmap& smallPixmap() {
    if (!smallTried_ && QApplication::style()) {
      smallTried_ = true;
      small_ = QApplication::style()->standardPixmap(pixmap_);
      const int limit = QApplication::style()->pixelMetric(QStyle::PM_SmallIconSize);
      if (small_.width() > limit || small_.height() > limit) small_ = QPixmap();
    }
    return small_;
  }
  const QIcon& real() {
    if (real_.isNull() && QApplication::style()) real_ = loaded(pixmap_);
    return real_;
  }
  // The style's full icon, read once for every picture that shows it (reading one decodes
  // each of its sizes); the icons read go with the style.
  static QIcon loaded(QStyle::StandardPixmap p) {
    QStyle* style = QApplication::style();
    // Not findChild: without a meta-object of its own any child (a proxy's base style) would
    // pass for the icons read.
    ReadIcons* read = nullptr;
    for (QObject* child : style->children())
      if ((read = dynamic_cast<ReadIcons*>(child))) break;
    if (!read) read = new ReadIcons(style);
    auto at = read->icons.find(int(p));
    if (at == read->icons.end()) at = read->icons.insert(int(p), style->standardIcon(p));
    return *at;
  }

  QStyle::StandardPixmap pixmap_;
  bool builtIn_;
  QIcon real_;
  QPixmap small_;
  bool smallTried_ = false;
  const built::Picture* built_ = nullptr;
  QPixmap builtPixmap_;
  QSize builtSize_;
  QIcon::State builtState_ = QIcon::Off;
};

}  // namespace

QIcon Standard(QStyle::StandardPixmap pixmap) {
  return QIcon(new StandardEngine(pixmap, true));
}

QIcon FromStyle(QStyle::StandardPixmap pixmap) {
  return QIcon(new StandardEngine(pixmap, false));
}

}  // namespace sy_icons
