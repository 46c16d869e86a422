#include "app/shellpictures.h"
#include <QApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <utility>
#include "ui/sy_icons.h"

namespace shell_pictures {

namespace {

QIcon standard(QStyle::StandardPixmap p) {
  return sy_icons::Standard(p);
}

QIcon lamp(const QColor& c) {
  QPixmap pm(16, 16);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(c);
  p.setPen(c.darker(150));
  p.drawEllipse(2, 2, 12, 12);
  return QIcon(pm);
}

QIcon blank() {
  QPixmap pm(16, 16);
  pm.fill(Qt::transparent);
  return QIcon(pm);
}

// The picture at exactly size x size, centred, with a grey, faded picture for the disabled
// state: the style's own pictures come in different sizes and keep their colours disabled.
QIcon uniform(const QIcon& icon, int size) {
  QPixmap canvas(size, size);
  canvas.fill(Qt::transparent);
  const QPixmap pm =
      icon.pixmap(size, size).scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  {
    QPainter p(&canvas);
    p.drawPixmap((size - pm.width()) / 2, (size - pm.height()) / 2, pm);
  }
  QImage grey = canvas.toImage().convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < grey.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
    for (int x = 0; x < grey.width(); ++x) {
      const int g = 128 + qGray(line[x]) / 3;
      line[x] = qRgba(g, g, g, qAlpha(line[x]) / 2);
    }
  }
  QIcon out;
  out.addPixmap(canvas, QIcon::Normal);
  out.addPixmap(canvas, QIcon::Active);
  out.addPixmap(QPixmap::fromImage(grey), QIcon::Disabled);
  return out;
}

// A picture of a list made when it is first drawn or asked about: the lists hold dozens of
// pictures of which a start shows a few, and making one decodes the style's picture in
// every size it has.
class LazyEngine : public QIconEngine {
 public:
  LazyEngine(QIcon source, int size) : source_(std::move(source)), size_(size) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    made().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return made().actualSize(size, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return made().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    return made().pixmap(size, scale, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return made().availableSizes(mode, state);
  }
  QString key() const override { return QStringLiteral("shell_pictures::Lazy"); }
  QIconEngine* clone() const override {
    auto* c = new LazyEngine(source_, size_);
    c->made_ = made_;
    return c;
  }
  bool isNull() override { return false; }

 private:
  const QIcon& made() {
    if (made_.isNull()) made_ = uniform(source_, size_);
    return made_;
  }

  QIcon source_;
  int size_;
  QIcon made_;
};

void add(QObject* list, const char* key, const QIcon& icon, int size) {
  list->setProperty(key, QVariant::fromValue(QIcon(new LazyEngine(icon, size))));
}

}  // namespace

void CreateLists(QObject* w) {
  for (const List& l : kLists) {
    auto* list = new QObject(w);
    const QLatin1String name(l.name);
    list->setObjectName(name);
    for (const StandardPicture& p : l.pictures) add(list, p.key, standard(p.pixmap), l.size);
    if (name == QLatin1String("ilst_col")) {
      add(list, "ALERT_GREEN", lamp(QColor(0, 170, 0)), l.size);
      add(list, "ALERT_YELLOW", lamp(QColor(230, 200, 0)), l.size);
      add(list, "ALERT_RED", lamp(QColor(210, 0, 0)), l.size);
    } else if (name == QLatin1String("ilst_vlmp")) {
      add(list, "BIANCO", blank(), l.size);
    }
  }
}

QIcon Picture(const QObject* mainWindow, const char* list, const QString& key) {
  const QObject* l =
      mainWindow ? mainWindow->findChild<QObject*>(QString::fromLatin1(list)) : nullptr;
  if (!l) return {};
  return l->property(key.toLatin1().constData()).value<QIcon>();
}

}  // namespace shell_pictures
