#include "ui/sy_icons.h"
#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>

namespace sy_icons {

namespace {

struct ReadIcons : QObject {
  explicit ReadIcons(QObject* style) : QObject(style) {}
  QHash<int, QIcon> icons;
};

class StandardEngine : public QIconEngine {
 public:
  explicit StandardEngine(QStyle::StandardPixmap pixmap) : pixmap_(pixmap) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    if (small(rect.size() * painter->device()->devicePixelRatio()) && mode == QIcon::Normal) {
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
    if (small(size) && !smallPixmap().isNull())
      return smallPixmap().size().scaled(size, Qt::KeepAspectRatio).boundedTo(smallPixmap().size());
    return real().actualSize(size, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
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
    auto* c = new StandardEngine(pixmap_);
    c->real_ = real_;
    c->small_ = small_;
    c->smallTried_ = smallTried_;
    return c;
  }
  bool isNull() override { return false; }

 private:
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
    auto* read = style->findChild<ReadIcons*>(QString(), Qt::FindDirectChildrenOnly);
    if (!read) read = new ReadIcons(style);
    auto at = read->icons.find(int(p));
    if (at == read->icons.end()) at = read->icons.insert(int(p), style->standardIcon(p));
    return *at;
  }

  QStyle::StandardPixmap pixmap_;
  QIcon real_;
  QPixmap small_;
  bool smallTried_ = false;
};

}  // namespace

QIcon Standard(QStyle::StandardPixmap pixmap) {
  return QIcon(new StandardEngine(pixmap));
}

}  // namespace sy_icons
