#include "stock/forms/rk_k_isp_povrat.h"

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTime>
#include "codes/codelookup.h"
#include "codes/sy_util_guards.h"
#include "codes/sy_util_rights.h"
#include "codes/sy_util_validators.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "schema/sy_table.h"
#include "stock/documents/stockdocument.h"
#include "stock/generators/returndocument.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"

namespace {
const QString kModule = QStringLiteral("rk_k_isp_povrat");

}  // namespace

void rk_k_isp_povrat::Form_Init(int mode, const QString& jed, const QString& isp, float rbr,
                                const QDate& dat) {
  Q_UNUSED(mode);
  if (!sy_util::CheckPravoPristup(QString())) return;
  if (!TablesReady({104, 121, 122, 123, 124, 241, 242})) return;
  rk_k_isp_povrat f(jed, isp, rbr, dat, QApplication::activeWindow());
  f.exec();
}

rk_k_isp_povrat::rk_k_isp_povrat(const QString& jed, const QString& isp, float rbr,
                                 const QDate& dat, QWidget* parent)
    : StockGeneratorForm("rk_k_isp_povrat", QStringLiteral("Kreiranje isprave za povrat"),
                         "cmdb_proc_prekid", parent) {
  buildDocumentFields(true);
  auto* note = new QLabel(
      QStringLiteral("Ova operacija kreira ispravu povrata za sve artikle koji su definirani za "
                     "povrat (matični podaci->artikli->keub->povrat) i imaju zalihu na navedeni "
                     "dan."),
      fram_krit);
  note->setWordWrap(true);
  criteria()->addRow(QStringLiteral("Opcije"), note);
  finishLayout(QStringLiteral("&Kreiraj ispravu"));

  tdbn_krit_rbr->setValue(double(rbr));
  tdbd_krit_dat->setValue(stockdoc::DanasUGodini());
  tdbt_krit_time->setValue(QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
  tdbt_krit_txt->setValue(QString());
  tdbt_krit_jed->setValue(jed);
  tdbt_krit_isp->setValue(isp);
  if (dat.isValid()) tdbd_krit_dat->setValue(dat);
  if (app().session.settings.DCFG_TRG_KEUB == 1)
    for (QWidget* w : std::initializer_list<QWidget*>{tdbt_krit_jed, tdbt_krit_isp, tdbn_krit_rbr,
                                                      tdbd_krit_dat, tdbt_krit_time})
      w->setEnabled(false);
}

void rk_k_isp_povrat::firstActivation() {
  QWidget* w = tdbd_krit_dat->isEnabled() ? static_cast<QWidget*>(tdbd_krit_dat) : tdbt_krit_txt;
  w->setFocus();
}

void rk_k_isp_povrat::Start() {
  const auto refuse = [](QWidget* w) {
    if (w->isEnabled()) w->setFocus();
  };
  if (!sy_util::CheckPravoUpis(QString(), QString())) return;
  if (!sy_util::CheckSifJedinica(unit(), -1)) return refuse(tdbt_krit_jed);
  if (!sy_util::CheckSifIsprava(kind(), -1)) return refuse(tdbt_krit_isp);
  const stockdoc::VrstaIsprave v = stockdoc::IspravaPodaci(kind());
  if (v.tip != 1 && v.tip != 3) {
    codelookup::warn(
        QStringLiteral("Tip isprave mora biti definirana kao 1-ulaz ili 3-storno ulaza!"));
    return refuse(tdbt_krit_isp);
  }
  const QDate dat = tdbd_krit_dat->date();
  if (!dat.isValid()) {
    codelookup::warn(QStringLiteral("Datum mora biti popunjen!"));
    return refuse(tdbd_krit_dat);
  }
  if (!sy_util::CheckDatumRazdoblje(dat, -1)) return refuse(tdbd_krit_dat);
  if (app().msg.MsgBox(QStringLiteral("Nastavak izvođenja kreiranja isprave za povrat?"),
                       SyLibClsMsg::YesNo + SyLibClsMsg::Question,
                       app().appTitle) != SyLibClsMsg::Yes)
    return;

  stockgen::NewDocument d = NewDocument(v.tip);
  // The pre-check runs before the window changes: a refusal leaves the form editable.
  if (stockgen::Povrat_Stavke(d, {}, nullptr) == stockgen::Rezultat::NegativnaZaliha) {
    codelookup::warn(
        QStringLiteral("NAPOMENA!\r\nKreiranje prekinuto - negativna zaliha artikla za povrat."));
    return;
  }
  RunDocument(d, QStringLiteral("povrat"), kModule, stockgen::Povrat_Stavke);
}
