#include "weighbridge/forms/blocks/vaga_i_obrotkupa_otkblok.h"

#include <QApplication>

#include "codes/codelookup.h"
#include "codes/sy_util_rights.h"
#include "core/appcontext.h"
#include "masterdata/forms/codeeditform.h"
#include "schema/sy_table.h"
#include "weighbridge/reports/printparts.h"
#include "weighbridge/reports/purchaseblock.h"
#include "weighbridge/reports/settlementblock.h"

vaga_i_obrotkupa_otkblok::vaga_i_obrotkupa_otkblok(const QString& unit, const QString& kind,
                                                   int from, int to, QWidget* parent)
    : RangePrintWindow({"vaga_i_obrotkupa_otkblok", QStringLiteral("Otkupni blok - ispis"),
                        QStringLiteral("&Prikaz na ekranu?:"), false, SyLibClsMsg::Exclamation},
                       unit, kind, from, to, parent) {}

void vaga_i_obrotkupa_otkblok::Form_Init(const QString& unit, const QString& kind, int from,
                                         int to) {
  if (!sy_util::CheckPravoPristup(QLatin1String(obrblok::Right))) return;
  if (!codelist_forms::TablesReady([](SyLibClsDataBase& db) {
        return sy_table::Table104(db) && sy_table::Table121(db) && sy_table::Table103(db) &&
               sy_table::Table259(db) && sy_table::Table833(db) && sy_table::Table834(db);
      }))
    return;
  vaga_i_obrotkupa_otkblok w(unit, kind, from, to, QApplication::activeWindow());
  w.ShowModal();
}

bool vaga_i_obrotkupa_otkblok::openDocuments(Recordset& rs, DbConnection& conn, int from, int to) {
  return obrblok::OpenSettlements(rs, conn, unit_, kind_, from, to);
}

void vaga_i_obrotkupa_otkblok::build(DbConnection& conn, Recordset& rs) {
  otkblok::Options o;
  o.printDate = app().options.Ispis_DatumListe == 1;
  o.year = codelookup::businessYear().toInt();
  otkblok::Build(doc, conn, rs, wb_print::Settings(conn, QLatin1String(obrblok::SettingsCode)), o);
}
