#include "procurement/forms/na_i_otkblok.h"

#include <QApplication>

#include "company/recordset.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/sy_util_text.h"
#include "procurement/documents/procdocument.h"
#include "procurement/reports/purchaseblock.h"
#include "schema/sy_table.h"
#include "ui/tdbnumber.h"

na_i_otkblok::na_i_otkblok(const QString& unit, const QString& kind, int from, int to,
                           QWidget* parent)
    : RangePrintWindow({"na_i_otkblok", QStringLiteral("Otkupni blok - ispis"),
                        QStringLiteral("&Prikaz na ekranu?:"), false, SyLibClsMsg::Exclamation},
                       unit, kind, from, to, parent) {}

void na_i_otkblok::Form_Init(const QString& unit, const QString& kind, int from, int to) {
  SyLibClsDataBase* db = app().dbCompany;
  if (!db || !sy_table::Table104(*db) || !sy_table::Table121(*db) || !sy_table::Table103(*db) ||
      !sy_table::Table259(*db) || !sy_table::Table231(*db) || !sy_table::Table232(*db)) {
    app().msg.MsgBox(QStringLiteral("Otvaranje baze podataka nije uspjelo!"),
                     SyLibClsMsg::Exclamation, app().appTitle);
    return;
  }
  na_i_otkblok w(unit, kind, from, to, QApplication::activeWindow());
  w.ShowModal();
}

bool na_i_otkblok::openDocuments(Recordset& rs, DbConnection& conn, int from, int to) {
  return rs.Open(QStringLiteral("SELECT ZNAB_RBR FROM ") + procdoc::ZnabTable() +
                     QStringLiteral(" WHERE ZNAB_JED = ? AND ZNAB_ISP = ? AND ZNAB_RBR >= ? AND "
                                    "ZNAB_RBR <= ? ORDER BY ZNAB_JED, ZNAB_ISP, ZNAB_RBR"),
                 conn, {sy_util::FixLen(unit_, 4), sy_util::FixLen(kind_, 3), from, to},
                 RsLock::ReadOnly);
}

void na_i_otkblok::build(DbConnection& conn, Recordset&) {
  SyLibClsCompany none;
  purchaseblock::Build(doc, conn, app().company ? *app().company : none, unit_, kind_,
                       tdbn_krit_rbr_od->value().toInt(), tdbn_krit_rbr_do->value().toInt(),
                       app().options.Ispis_DatumListe == 1);
}
