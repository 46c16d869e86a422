#include "report/reportwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QToolBar>
#include <QVBoxLayout>
#include "core/appcontext.h"
#include "report/reportoutput.h"

namespace {
const QString kBuilding =
    QStringLiteral("Kreiranje liste u toku! Pritisnite tipku ESC za prekid...");
const QString kRedLineOn = QStringLiteral("REDLINETRUE");
const QString kRedLineOff = QStringLiteral("REDLINEFALSE");
}  // namespace

ReportWindow::ReportWindow(QWidget* parent) : QWidget(parent) {
  // A window of its own wherever it is called from (a dialog passes itself as the parent).
  setWindowFlag(Qt::Window);
  resize(1000, 700);
  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->setSpacing(0);
  tbar_vsp = new QToolBar(this);
  tbar_vsp->setObjectName(QStringLiteral("tbar_vsp"));
  tbar_vsp->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  statusLabel = new QLabel(this);
  statusLabel->setObjectName(QStringLiteral("vsp_status"));
  vsp = new ReportPreview(doc, this);
  vsp->setObjectName(QStringLiteral("vsp"));
  vsp->setProperty("Tag", kRedLineOff);
  vsp->installEventFilter(this);
  vsp->viewport()->installEventFilter(this);
  lay->addWidget(tbar_vsp);
  lay->addWidget(statusLabel);
  lay->addWidget(vsp, 1);
  chkb_vsp_state = new QCheckBox(this);
  chkb_vsp_state->setObjectName(QStringLiteral("chkb_vsp_state"));
  chkb_vsp_state->hide();
  chkb_vsp_state->setEnabled(false);
  connect(chkb_vsp_state, &QCheckBox::toggled, this, [this](bool on) { applyScreenState(on); });
  line_cursor = new QFrame(this);
  line_cursor->setObjectName(QStringLiteral("line_cursor"));
  line_cursor->setStyleSheet(QStringLiteral("background-color: red;"));
  line_cursor->setFixedHeight(2);
  line_cursor->hide();

  connect(&doc, &ReportDocument::stateChanged, this, &ReportWindow::onDocState);
  connect(tbar_vsp, &QToolBar::actionTriggered, this, &ReportWindow::onAction);
}

ReportWindow::~ReportWindow() {
  // The preview draws from the document, which dies before the window's children do.
  delete vsp;
  vsp = nullptr;
}

QAction* ReportWindow::addButton(const QString& key, const QString& caption) {
  QAction* a = tbar_vsp->addAction(caption);
  a->setObjectName(key);
  return a;
}

QAction* ReportWindow::button(const QString& key) const {
  for (QAction* a : tbar_vsp->actions())
    if (a->objectName() == key) return a;
  return nullptr;
}

void ReportWindow::addStandardButtons() {
  addButton(QStringLiteral("tbclose"), QStringLiteral("Zatvori"));
  addButton(QStringLiteral("tbpdf"), QStringLiteral("Export"));
  addButton(QStringLiteral("tbxls"), QStringLiteral("Export"));
  addButton(QStringLiteral("tboptions"), QStringLiteral("Opcije"));
  addButton(QStringLiteral("tbprint"), QStringLiteral("Tisak"));
  addButton(QStringLiteral("tbsetup"), QStringLiteral("Stranica"));
  // There is no help to show: the button stays disabled, like the menu's "&Sadržaj".
  addButton(QStringLiteral("tbhelp"), QStringLiteral("Pomoć"))->setEnabled(false);
  sy_util::ReportToolbarSetup(tbar_vsp);
}

void ReportWindow::addPrintButtons(bool withXls) {
  addButton(QStringLiteral("tbclose"), QStringLiteral("Zatvori"));
  addButton(QStringLiteral("tbpdf"), QStringLiteral("Pohrani"));
  if (withXls) addButton(QStringLiteral("tbxls"), QStringLiteral("Export"));
  addButton(QStringLiteral("tbopcije"), QStringLiteral("Opcije"));
  addButton(QStringLiteral("tbprint"), QStringLiteral("Tisak"));
  addButton(QStringLiteral("tbsetup"), QStringLiteral("Stranica"));
  addButton(QStringLiteral("tbhelp"), QStringLiteral("Pomoć"))->setEnabled(false);
  createXls = createXls || withXls;
  sy_util::ReportToolbarInit(tbar_vsp);
}

void ReportWindow::setStatusText(const QString& text) {
  statusLabel->setText(text);
  statusLabel->setVisible(!text.isEmpty());
}

QString ReportWindow::statusText() const {
  return statusLabel->text();
}

void ReportWindow::onDocState(int state) {
  if (state == ReportDocument::Building) {
    setStatusText(kBuilding);
    // Only the page set-up stays available while the list is drawn.
    for (QAction* a : tbar_vsp->actions())
      a->setEnabled(a->objectName() == QLatin1String("tbsetup"));
  } else if (state == ReportDocument::Done) {
    setStatusText(QString());
    for (QAction* a : tbar_vsp->actions())
      a->setEnabled(a->objectName() != QLatin1String("tbhelp"));
    if (QAction* x = button(QStringLiteral("tbxls"))) x->setEnabled(createXls);
    vsp->updatePreview();
  } else {
    vsp->updatePreview();
  }
}

void ReportWindow::applyScreenState(bool preview) {
  auto set = [this](const char* key, bool on) {
    if (QAction* a = button(QString::fromLatin1(key))) a->setEnabled(on);
  };
  if (preview) {
    for (const char* k : {"tbclose", "tbpdf", "tboptions", "tbprint", "tbsetup"}) set(k, true);
    set("tbxls", createXls);
  } else {
    for (const char* k : {"tbpdf", "tbxls", "tbprint"}) set(k, false);
  }
}

void ReportWindow::onAction(QAction* a) {
  const QString key = a->objectName();
  if (key == QLatin1String("tbclose"))
    close();
  else if (key == QLatin1String("tbprint"))
    printWithDialog();
  else if (key == QLatin1String("tbsetup"))
    pageSetupDialog();
  Q_EMIT toolbarClicked(key);
}

bool ReportWindow::printWithDialog() {
  if (doc.pageCount() == 0) return false;
  QPrinter printer(QPrinterInfo::printerInfo(sy_util::PrinterNaziv()), QPrinter::HighResolution);
  printer.setFromTo(1, doc.pageCount());
  printer.setPrintRange(QPrinter::AllPages);
  bool ok = false;
  if (printDialogResponder) {
    ok = printDialogResponder(printer);
  } else {
    QPrintDialog dlg(&printer, this);
    dlg.setMinMax(1, doc.pageCount());
    ok = dlg.exec() == QDialog::Accepted;
  }
  if (!ok) return false;
  int from = 0, to = 0;
  if (printer.printRange() == QPrinter::PageRange) {
    from = printer.fromPage();
    to = printer.toPage();
  }
  printer.setCopyCount(std::max(1, printer.copyCount()));
  return doc.print(printer, from, to);
}

bool ReportWindow::printDirect() {
  if (doc.pageCount() == 0) return false;
  QPrinter printer(QPrinterInfo::printerInfo(sy_util::PrinterNaziv()), QPrinter::HighResolution);
  return doc.print(printer);
}

void ReportWindow::pageSetupDialog() {
  QPrinter printer(QPrinterInfo::printerInfo(sy_util::PrinterNaziv()), QPrinter::HighResolution);
  const ReportPageSetup& s = doc.pageSetup;
  printer.setPageSize(s.paper);
  printer.setPageOrientation(s.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  printer.setPageMargins(QMarginsF(s.marginLeft, s.marginTop, s.marginRight, s.marginBottom) / 20.0,
                         QPageLayout::Point);
  QPageSetupDialog dlg(&printer, this);
  if (dlg.exec() != QDialog::Accepted) return;
  const QPageLayout l = printer.pageLayout();
  doc.pageSetup.paper = l.pageSize();
  doc.pageSetup.landscape = l.orientation() == QPageLayout::Landscape;
  const QMarginsF m = l.margins(QPageLayout::Point) * 20.0;
  doc.pageSetup.marginLeft = qRound(m.left());
  doc.pageSetup.marginTop = qRound(m.top());
  doc.pageSetup.marginRight = qRound(m.right());
  doc.pageSetup.marginBottom = qRound(m.bottom());
}

void ReportWindow::saveSheetCopy(const QString& sheet, const QString& proposedName) {
  if (vsp->isHidden() || sheet.isEmpty() || !QFile::exists(sheet)) return;
  cdlg_vsp.DialogTitle = QStringLiteral("Pohrani listu kao");
  cdlg_vsp.InitDir = app().dataDir;
  cdlg_vsp.FileName = proposedName;
  cdlg_vsp.Filter = QStringLiteral("Excel Files (*.xlsx)|*.xlsx");
  cdlg_vsp.FilterIndex = 1;
  if (!cdlg_vsp.ShowSave(this)) return;
  const QString target = QDir(cdlg_vsp.InitDir).absoluteFilePath(cdlg_vsp.FileName);
  if (QFile::exists(target)) QFile::remove(target);
  if (!QFile::copy(sheet, target))
    app().msg.MsgBox(QStringLiteral("Datoteku nije moguće zapisati: ") + target,
                     SyLibClsMsg::Exclamation, app().appTitle);
}

void ReportWindow::exportPdf(int pdfRoute, const QString& suggestedName) {
  if (pdfRoute == 2)
    sy_util::ReportToPdfFile(*this, cdlg_vsp, suggestedName);
  else if (pdfRoute == 1)
    sy_util::ReportToPdfPrinter(*this);
  else
    sy_util::ReportSaveAs(*this, cdlg_vsp, suggestedName);
}

void ReportWindow::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
    if (doc.state() == ReportDocument::Building)
      doc.requestAbort();
    else
      close();
    return;
  }
  QWidget::keyPressEvent(e);
}

bool ReportWindow::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::MouseButtonPress) {
    auto* me = static_cast<QMouseEvent*>(e);
    const bool altLeft = me->button() == Qt::LeftButton && me->modifiers() == Qt::AltModifier;
    if (altLeft && vsp->property("Tag").toString() != kRedLineOn) {
      vsp->setProperty("Tag", kRedLineOn);
      const QPoint at = static_cast<QWidget*>(watched)->mapTo(this, me->position().toPoint());
      line_cursor->setGeometry(0, at.y(), width(), 2);
      line_cursor->raise();
      line_cursor->show();
    } else {
      vsp->setProperty("Tag", kRedLineOff);
      line_cursor->hide();
    }
  }
  return QWidget::eventFilter(watched, e);
}

void ReportWindow::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  if (line_cursor->isVisible()) line_cursor->setFixedWidth(width());
}

void ReportWindow::ShowModal() {
  setWindowModality(Qt::ApplicationModal);
  showMaximized();
  QEventLoop loop;
  while (isVisible()) loop.processEvents(QEventLoop::WaitForMoreEvents);
}
