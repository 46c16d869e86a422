#include "stock/forms/rk_e_is9.h"

#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "company/recordset.h"
#include "core/appcontext.h"
#include "stock/documents/stocklist.h"
#include "trade/tradedb.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"
#include "ui/tdbtime.h"

using form_parts::Named;

namespace {
const QString kModule = QStringLiteral("rk_e_is9");
}

rk_e_is9::rk_e_is9(QWidget* parent) : SyOkCancelDialog(parent) {
  setObjectName(kModule);
  setWindowTitle(QStringLiteral("Ispravak..."));
  auto* box = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  tdbn_zdok_advzkp = Named<TdbNumber>(this, "tdbn_zdok_advzkp");
  tdbn_zdok_advrkp = Named<TdbNumber>(this, "tdbn_zdok_advrkp");
  for (TdbNumber* n : {tdbn_zdok_advzkp, tdbn_zdok_advrkp})
    n->setDisplayFormat(QStringLiteral("###,###,##0.00"));
  tdbt_zdok_advcod = Named<TdbText>(this, "tdbt_zdok_advcod");
  tdbt_zdok_advcod->setMaxLength(20);
  tdbt_zdok_time = Named<TdbTime>(this, "tdbt_zdok_time");
  tdbt_zdok_time->setDisplayFormat(QStringLiteral("hh:nn:ss"));
  form->addRow(QStringLiteral("Dodatno zaduženje KPR:"), tdbn_zdok_advzkp);
  form->addRow(QStringLiteral("Dodatno razduženje KPR:"), tdbn_zdok_advrkp);
  form->addRow(QStringLiteral("Oznaka:"), tdbt_zdok_advcod);
  form->addRow(QStringLiteral("Vrijeme:"), tdbt_zdok_time);
  box->addLayout(form);
  OkCancelRow(box, false);
  for (QWidget* w : {(QWidget*)tdbn_zdok_advzkp, (QWidget*)tdbn_zdok_advrkp,
                     (QWidget*)tdbt_zdok_advcod, (QWidget*)tdbt_zdok_time, (QWidget*)cmdb_uredu})
    CtrlArray.Add(w);
  sy_util::FormSize(this, 11600, 4560, 1);
  sy_util::FormCenterTop(this);
  sy_cont::FormStyle(this);
}

bool rk_e_is9::Isprava_Shift_Edit(Recordset& list) {
  list_ = &list;
  const auto f = [&list](const char* name) { return list.Fields(QLatin1String(name)).Value(); };
  tdbn_zdok_advzkp->setValue(
      QVariant::fromValue(Currency::fromDouble(tradedb::num(f("ZDOK_ADVZKP")))));
  tdbn_zdok_advrkp->setValue(
      QVariant::fromValue(Currency::fromDouble(tradedb::num(f("ZDOK_ADVRKP")))));
  tdbt_zdok_advcod->setValue(tradedb::text(f("ZDOK_ADVCOD")));
  const QTime t = QTime::fromString(tradedb::text(f("ZDOK_TIME")), QStringLiteral("hh:mm:ss"));
  tdbt_zdok_time->setValue(t.isValid() ? QVariant(t) : QVariant());
  exec();
  return saved_;
}

void rk_e_is9::firstActivation() {
  tdbn_zdok_advzkp->setFocus();
}

void rk_e_is9::cmdStavkaUredu() {
  stocklist::Korekcija k;
  k.advzkp = tdbn_zdok_advzkp->toCurrency();
  k.advrkp = tdbn_zdok_advrkp->toCurrency();
  k.advcod = tdbt_zdok_advcod->value().toString();
  const QTime t = tdbt_zdok_time->time();
  k.time = t.isValid() ? t.toString(QStringLiteral("hh:mm:ss")) : QString();
  QString error;
  if (!stocklist::Korekcija_Pohrani(*list_, k, &error)) {
    app().err.Log(0, error, kModule, QStringLiteral("cmdStavkaUredu"), kModule, true);
    return;
  }
  saved_ = true;
  accept();
}
