#include "masterdata/forms/mp_e_pjed0.h"

#include "core/appcontext.h"
#include "masterdata/reckoning/pjed.h"
#include "schema/sy_table.h"
#include "ui/sygrid.h"

namespace {
const QString kModule = QStringLiteral("mp_e_pjed0");
}

mp_e_pjed0::mp_e_pjed0(QWidget* parent)
    : CodeListFormOf(parent,
                     {kModule,
                      QStringLiteral("Poslovne jedinice"),
                      QStringLiteral("PJED"),
                      "tbar_pjed",
                      "tdbg_pjed",
                      QStringLiteral("označenu poslovnu jedinicu"),
                      QStringLiteral("novu poslovnu jedinicu"),
                      {{QStringLiteral("Šifra"), QStringLiteral("PJED_SIF"), 800},
                       {QStringLiteral("Naziv"), QStringLiteral("PJED_NAZ"), 3200},
                       {QStringLiteral("Tip"), QStringLiteral("PJED_TIP"), 500},
                       {QStringLiteral("Mjesto"), QStringLiteral("PJED_MJE"), 2000},
                       {QStringLiteral("Def."), QStringLiteral("PJED_DEFAULT"), 600},
                       {QStringLiteral("Neaktivna"), QStringLiteral("PJED_AKT"), 1000}},
                      {{"tbdefault", QStringLiteral("Zadana PJ")}}},
                     10200, 6000),
      tdbg_pjed(grid_),
      tbar_pjed(toolbar_) {}

void mp_e_pjed0::Form_Init() {
  if (!sy_util::CheckPravoPristup(QLatin1String(codelist::Right))) return;
  Recordset list;
  const auto tables = [](SyLibClsDataBase& db) {
    return mp_e_pjed1::Tables(db) && sy_table::Table007(db) && sy_table::Table008(db) &&
           sy_table::Table014(db) && sy_table::Table015(db);
  };
  if (!codelist_forms::OpenList(list, mp_e_pjed1::ListSql(), kModule, QStringLiteral("Form_Init"),
                                tables))
    return;
  mp_e_pjed0 form(QApplication::activeWindow());
  form.Show(list);
}

void mp_e_pjed0::toolAction(const QString& key) {
  if (key == QLatin1String("tbdefault")) Stavka_Default();
}

void mp_e_pjed0::Stavka_Default() {
  if (!hasRow() || !sy_util::CheckPravoUpis(QLatin1String(codelist::Right), QString())) return;
  QString error;
  if (!pjed::SetDefault(*list_, &error))
    app().err.Log(0, error, kModule, QStringLiteral("Stavka_Default"), kModule);
  grid_->setFocus();
}

std::function<bool(DbConnection&)> mp_e_pjed0::alsoOnDelete() {
  const QString unit = list_->Fields(QStringLiteral("PJED_SIF")).Value().toString();
  return [unit](DbConnection& conn) { return pjed::RemoveSecrets(conn, unit); };
}
