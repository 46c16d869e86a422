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

void fill(QObject* parent, const char* name,
          const std::initializer_list<std::pair<const char*, QIcon>>& pics, int size) {
  auto* list = new QObject(parent);
  list->setObjectName(QString::fromLatin1(name));
  for (const auto& [key, icon] : pics)
    list->setProperty(key, QVariant::fromValue(QIcon(new LazyEngine(icon, size))));
}

}  // namespace

void CreateLists(QObject* w) {
  using S = QStyle;
  fill(w, "ilst_mdi",
       {{"Tb32Firma", standard(S::SP_DirHomeIcon)},
        {"Tb32Odvage", standard(S::SP_DriveHDIcon)},
        {"Tb32Obracuni", standard(S::SP_FileDialogDetailedView)},
        {"Tb32Backup", standard(S::SP_DialogSaveButton)},
        {"Tb32Restore", standard(S::SP_DialogOpenButton)},
        {"Tb32Kalkulator", standard(S::SP_ComputerIcon)},
        {"Tb32Pomoc", standard(S::SP_DialogHelpButton)},
        {"Tb32Izlaz", standard(S::SP_DialogCloseButton)}},
       kToolbarIconSize);
  fill(w, "ilst_col",
       {{"COLUP", standard(S::SP_ArrowUp)},
        {"COLDOWN", standard(S::SP_ArrowDown)},
        {"ALERT_GREEN", lamp(QColor(0, 170, 0))},
        {"ALERT_YELLOW", lamp(QColor(230, 200, 0))},
        {"ALERT_RED", lamp(QColor(210, 0, 0))}},
       16);
  fill(w, "ilst_vsp",
       {{"tbclose", standard(S::SP_DialogCloseButton)},
        {"tbpdf", standard(S::SP_FileIcon)},
        {"tboptions", standard(S::SP_FileDialogListView)},
        {"tbprint", standard(S::SP_DialogSaveButton)},
        {"tbsetup", standard(S::SP_ComputerIcon)},
        {"tbhelp", standard(S::SP_DialogHelpButton)},
        {"tbdesign", standard(S::SP_FileDialogContentsView)},
        {"tbxls", standard(S::SP_FileDialogDetailedView)}},
       kToolbarIconSize);
  fill(w, "ilst_vlmp",
       {{"BIANCO", blank()},
        {"OPEN", standard(S::SP_DialogOpenButton)},
        {"NEW", standard(S::SP_FileIcon)},
        {"YEAR", standard(S::SP_FileDialogInfoView)},
        {"DATABASE", standard(S::SP_DriveHDIcon)},
        {"EXIT", standard(S::SP_DialogCloseButton)},
        {"DUVAR", standard(S::SP_DirIcon)},
        {"REPORT", standard(S::SP_FileDialogDetailedView)},
        {"PREVIEW", standard(S::SP_FileDialogContentsView)},
        {"PROCES", standard(S::SP_BrowserReload)},
        {"OPTIONS", standard(S::SP_FileDialogListView)},
        {"WVERTICAL", standard(S::SP_ToolBarVerticalExtensionButton)},
        {"WHORIZONTAL", standard(S::SP_ToolBarHorizontalExtensionButton)},
        {"WCASCADE", standard(S::SP_TitleBarNormalButton)},
        {"WCLOSE", standard(S::SP_TitleBarCloseButton)},
        {"HELP", standard(S::SP_DialogHelpButton)},
        {"EMAIL", standard(S::SP_MessageBoxInformation)},
        {"SBARFIRMA", standard(S::SP_DirHomeIcon)},
        {"SBARGODINA", standard(S::SP_FileDialogInfoView)},
        {"SBARKALENDAR", standard(S::SP_FileDialogDetailedView)},
        {"SBARLOGIN", standard(S::SP_DialogYesButton)},
        {"RTF", standard(S::SP_FileIcon)},
        {"PDF", standard(S::SP_FileIcon)}},
       16);
}

QIcon Picture(const QObject* mainWindow, const char* list, const QString& key) {
  const QObject* l =
      mainWindow ? mainWindow->findChild<QObject*>(QString::fromLatin1(list)) : nullptr;
  if (!l) return {};
  return l->property(key.toLatin1().constData()).value<QIcon>();
}

}  // namespace shell_pictures
