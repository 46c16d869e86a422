#include "report/listprintwindow.h"
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include "core/appcontext.h"
#include "report/reportsheet.h"

ListPrintSettings ListPrintSettings::FromApp() {
  ListPrintSettings s;
  s.datumListe = app().options.Ispis_DatumListe;
  s.copyright = app().options.Ispis_Copyright;
  s.exportPdf = app().options.Ispis_ExportPdf;
  s.createXls = app().options.Ispis_CreateXls;
  s.country = app().euro.DCFG_DRZ;
  if (app().company) s.company = *app().company;
  return s;
}

ListPrintWindow::ListPrintWindow(const ListPrintSettings& s, QWidget* parent)
    : ReportWindow(parent), settings(s) {
  setWindowTitle(QStringLiteral("Popis firmi - ispis"));
  addStandardButtons();
  createXls = settings.createXls == 1;
  button(QStringLiteral("tbxls"))->setEnabled(createXls);
  doc.exportFile = QDir(app().dataDir).filePath(QStringLiteral("report.rtf"));
  connect(this, &ReportWindow::toolbarClicked, this, &ListPrintWindow::onToolbar);
}

QString ListPrintWindow::sideTablePath() {
  return QDir(app().dataDir).filePath(QStringLiteral("TEMP/REPORT.xlsx"));
}

bool ListPrintWindow::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate && doc.state() != ReportDocument::Building) refresh();
  return ReportWindow::event(e);
}

void ListPrintWindow::refresh() {
  vsp->show();
  doc.clear();
  setPageTexts();
  ReportSheet side;
  const bool withSide =
      createXls && side.create(sideTablePath(), QStringLiteral("REPORT"), sideColumns());
  doc.startDoc();
  buildList(withSide ? &side : nullptr);
  doc.endDoc();
  side.close();
  chkb_vsp_state->setChecked(false);
  chkb_vsp_state->setChecked(true);
}

void ListPrintWindow::exportXls(const QString& proposedName) {
  saveSheetCopy(sideTablePath(), proposedName);
}

void ListPrintWindow::onToolbar(const QString& key) {
  if (key == QLatin1String("tbpdf")) {
    exportPdf(settings.exportPdf, QStringLiteral("IZV100261"));
  } else if (key == QLatin1String("tbxls")) {
    exportXls(xlsName());
  } else if (key == QLatin1String("tboptions")) {
    chkb_vsp_state->setChecked(false);
    vsp->hide();
  }
}
