#include "masterdata/forms/mp_e_jmj0.h"

#include <QApplication>

#include "codes/sy_util_rights.h"
#include "company/recordset.h"
#include "core/appcontext.h"
#include "masterdata/forms/codeeditform.h"
#include "masterdata/forms/mp_e_jmj1.h"
#include "masterdata/reckoning/jmj.h"
#include "schema/sy_table.h"
#include "ui/dialogs/sy_superadmin.h"
#include "ui/sygrid.h"

namespace {
const QString kModule = QStringLiteral("mp_e_jmj0");
}

mp_e_jmj0::mp_e_jmj0(QWidget* parent)
    : CodeListForm(parent,
                   {kModule,
                    QStringLiteral("Jedinice mjera"),
                    QStringLiteral("DJMJ"),
                    "tbar_djmj",
                    "tdbg_djmj",
                    QStringLiteral("označenu jedinicu mjere"),
                    QStringLiteral("novu jedinicu mjere"),
                    {{QStringLiteral("Šifra"), QStringLiteral("DJMJ_SIF"), 1000},
                     {QStringLiteral("Naziv"), QStringLiteral("DJMJ_NAZ"), 4000},
                     {QStringLiteral("Cijeli broj?"), QStringLiteral("DJMJ_INT"), 1100},
                     {QStringLiteral("e-Račun UN/ECE"), QStringLiteral("DJMJ_ERACUNTIP"), 1400}},
                    {{"tbinit", QStringLiteral("Init")}}},
                   9000, 6000),
      tdbg_djmj(grid_),
      tbar_djmj(toolbar_) {}

void mp_e_jmj0::Form_Init() {
  if (!sy_util::CheckPravoPristup(QLatin1String(jmj::Right))) return;
  Recordset list;
  if (!codelist_forms::OpenList(list, QStringLiteral("SELECT * FROM DJMJ ORDER BY DJMJ_SIF"),
                                kModule, QStringLiteral("Form_Init"),
                                [](SyLibClsDataBase& db) { return sy_table::Table140(db); }))
    return;
  mp_e_jmj0 form(QApplication::activeWindow());
  form.Show(list);
}

void mp_e_jmj0::Stavka_Add() {
  mp_e_jmj1 dlg(this);
  dlg.Stavka_Add(*list_);
  grid_->setFocus();
}

void mp_e_jmj0::Stavka_Edit() {
  if (!hasRow()) return;
  mp_e_jmj1 dlg(this);
  dlg.Stavka_Edit(*list_);
  grid_->setFocus();
}

void mp_e_jmj0::toolAction(const QString& key) {
  if (key == QLatin1String("tbinit")) Stavka_Init();
}

void mp_e_jmj0::Stavka_Init() {
  // Guarded by the administrator password instead of a right.
  if (!sy_admin::sy_superadmin_login()) return;
  SyLibClsDataBase* db = app().dbCompany;
  if (db) jmj::Refill(*db, *list_);
  grid_->setFocus();
}
