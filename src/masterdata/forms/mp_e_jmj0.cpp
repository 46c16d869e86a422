#include "masterdata/forms/mp_e_jmj0.h"

#include "core/appcontext.h"
#include "masterdata/reckoning/jmj.h"
#include "ui/dialogs/sy_superadmin.h"
#include "ui/sygrid.h"

namespace {
const QString kModule = QStringLiteral("mp_e_jmj0");
}

mp_e_jmj0::mp_e_jmj0(QWidget* parent)
    : CodeListFormOf(parent,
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
  Open<mp_e_jmj0>(kModule);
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
