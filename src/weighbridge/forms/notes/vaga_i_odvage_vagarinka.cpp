#include "weighbridge/forms/notes/vaga_i_odvage_vagarinka.h"

#include <QApplication>

#include "core/appcontext.h"
#include "masterdata/forms/codeeditform.h"
#include "weighbridge/reckoning/odvaga.h"
#include "weighbridge/reports/vagarinka.h"

vaga_i_odvage_vagarinka::vaga_i_odvage_vagarinka(const QString& unit, const QString& kind, int from,
                                                 int to, QWidget* parent)
    : RangePrintWindow({"vaga_i_odvage_vagarinka", QStringLiteral("Vagarinka - ispis"),
                        QStringLiteral("Prikaz na ekranu:"), true},
                       unit, kind, from, to, parent) {}

void vaga_i_odvage_vagarinka::Form_Init(const QString& unit, const QString& kind, int from,
                                        int to) {
  if (!codelist_forms::TablesReady(vaga_odv::TicketTables)) return;
  vaga_i_odvage_vagarinka w(unit, kind, from, to, QApplication::activeWindow());
  w.ShowModal();
}

bool vaga_i_odvage_vagarinka::openDocuments(Recordset& rs, DbConnection& conn, int from, int to) {
  return vagarinka::OpenNotes(rs, conn, unit_, kind_, from, to);
}

void vaga_i_odvage_vagarinka::build(DbConnection& conn, Recordset& rs) {
  vagarinka::Options o;
  o.leaveOutSender = app().session.settings.DCFG_KOR == 70;
  o.printDate = app().options.Ispis_DatumListe == 1;
  vagarinka::Build(doc, conn, rs, vagarinka::Settings(conn), o);
}
