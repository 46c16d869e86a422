#include "partners/forms/mp_e_part73.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "masterdata/forms/codeeditform.h"
#include "schema/sy_table.h"
#include "ui/formparts.h"
#include "ui/tdbtext.h"

mp_e_part73::mp_e_part73(QWidget* parent)
    : PartnerImportWindow(parent, "mp_e_part73",
                          QStringLiteral("Uvoz (ažuriranje) podataka o partnerima za e-račun"),
                          QStringLiteral("Naziv datoteke:")) {
  body()->addWidget(new QLabel(QStringLiteral("Sadržaj datoteke:")));
  ListView1 = form_parts::Named<QTreeWidget>(this, "ListView1");
  ListView1->setRootIsDecorated(false);
  ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListView1->setHeaderLabels({QStringLiteral("OIB"), QStringLiteral("Naziv"),
                              QStringLiteral("Mail"), QStringLiteral("Status")});
  body()->addWidget(ListView1, 1);
}

bool mp_e_part73::Form_Init() {
  if (!codelist_forms::TablesReady(
          [](SyLibClsDataBase& db) { return sy_table::Table103(db) && sy_table::Table131(db); }))
    return false;
  mp_e_part73 dlg(QApplication::activeWindow());
  dlg.exec();
  return true;
}

void mp_e_part73::Ucitaj() {
  const QString path = existingFile(QStringLiteral("Datoteka ne postoji!"));
  if (path.isEmpty()) return;
  ListView1->clear();
  QString error;
  if (!partner_import::ReadEracunSheet(path, &rows_, &error)) {
    rows_.clear();
    return failed(QStringLiteral("cmdb_file_ucitaj_Click"), error);
  }
  for (const auto& r : rows_)
    ListView1->addTopLevelItem(new QTreeWidgetItem(QStringList{r.oib, r.naziv, r.mail, r.status}));
  cmdb_import->setEnabled(true);
  cmdb_import->setFocus();
}

void mp_e_part73::Import() {
  if (existingFile(QStringLiteral("datoteka ne postoji!")).isEmpty() || !app().dbCompany) return;
  if (app().msg.MsgBox(QStringLiteral("Uvoz podataka u bazu?"),
                       SyLibClsMsg::YesNo + SyLibClsMsg::Information,
                       app().appTitle) != SyLibClsMsg::Yes)
    return;
  busy(true);
  partner_import::EracunResult result;
  QString error;
  const bool ok =
      partner_import::ImportEracun(app().dbCompany->Connection(), rows_, &result, &error);
  busy(false);
  if (!ok) return failed(QStringLiteral("Import"), error);
  app().msg.MsgBox(QStringLiteral("Uvoz podataka uspješno završen!"), SyLibClsMsg::Information,
                   app().appTitle);
  if (!result.skipped.isEmpty())
    tellRows(QStringLiteral("Preskočeni redovi datoteke:"), result.skipped);
}
