#include "weighbridge/forms/blocks/vaga_i_obrotkupa_obrblok.h"

#include <QApplication>

#include "codes/codelookup.h"
#include "codes/sy_util_rights.h"
#include "core/appcontext.h"
#include "masterdata/forms/codeeditform.h"
#include "schema/sy_table.h"
#include "weighbridge/reports/printparts.h"
#include "weighbridge/reports/settlementblock.h"

vaga_i_obrotkupa_obrblok::vaga_i_obrotkupa_obrblok(const QString& unit, const QString& kind,
                                                   int from, int to, QWidget* parent)
    : RangePrintWindow({"vaga_i_obrotkupa_obrblok", QStringLiteral("Obračunski blok - ispis"),
                        QStringLiteral("Prikaz na ekranu:"), true, SyLibClsMsg::Exclamation},
                       unit, kind, from, to, parent) {}

void vaga_i_obrotkupa_obrblok::Form_Init(const QString& unit, const QString& kind, int from,
                                         int to) {
  if (!sy_util::CheckPravoPristup(QLatin1String(obrblok::Right))) return;
  if (!codelist_forms::TablesReady([](SyLibClsDataBase& db) {
        return sy_table::Table831(db) && sy_table::Table832(db) && sy_table::Table833(db) &&
               sy_table::Table834(db) && sy_table::Table835(db) && sy_table::Table836(db);
      }))
    return;
  vaga_i_obrotkupa_obrblok w(unit, kind, from, to, QApplication::activeWindow());
  w.ShowModal();
}

bool vaga_i_obrotkupa_obrblok::openDocuments(Recordset& rs, DbConnection& conn, int from, int to) {
  return obrblok::OpenSettlements(rs, conn, unit_, kind_, from, to);
}

void vaga_i_obrotkupa_obrblok::build(DbConnection& conn, Recordset& rs) {
  obrblok::Options o;
  o.leaveOutDeliverer = app().session.settings.DCFG_KOR == 70;
  o.printDate = app().options.Ispis_DatumListe == 1;
  o.year = codelookup::businessYear().toInt();
  obrblok::Build(doc, conn, rs, wb_print::Settings(conn, QLatin1String(obrblok::SettingsCode)), o);
}
