#include "stock/forms/rk_k_isp_kalo.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTime>
#include "codes/codelookup.h"
#include "codes/sy_util_guards.h"
#include "codes/sy_util_rights.h"
#include "codes/sy_util_validators.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "schema/sy_table.h"
#include "stock/documents/stockdocument.h"
#include "stock/generators/shrinkagedocument.h"
#include "ui/formparts.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"

using form_parts::Named;

namespace {
const QString kModule = QStringLiteral("rk_k_isp_kalo");

int businessYear() {
  return app().company ? app().company->CompanyGod.toInt() : QDate::currentDate().year();
}
}  // namespace

void rk_k_isp_kalo::Form_Init(int mode, const QString& jed, const QString& isp) {
  Q_UNUSED(mode);
  if (!sy_util::CheckPravoPristup(QString())) return;
  if (!TablesReady({104, 121, 122, 123, 124, 241, 242})) return;
  rk_k_isp_kalo f(jed, isp, QApplication::activeWindow());
  f.exec();
}

rk_k_isp_kalo::rk_k_isp_kalo(const QString& jed, const QString& isp, QWidget* parent)
    : StockGeneratorForm("rk_k_isp_kalo", QStringLiteral("Kreiranje isprave za kalo"),
                         "cmdb_proc_prekid", parent) {
  buildDocumentFields(false);
  tdbd_krit_raz_od = Named<TdbDate>(fram_krit, "tdbd_krit_raz_od");
  criteria()->addRow(QStringLiteral("Na temelju prometa od . . . ."), tdbd_krit_raz_od);
  tdbd_krit_raz_do = Named<TdbDate>(fram_krit, "tdbd_krit_raz_do");
  criteria()->addRow(QStringLiteral("do . . . . . . . . . . . . ."), tdbd_krit_raz_do);
  cbox_krit_uliz = Named<QComboBox>(fram_krit, "cbox_krit_uliz");
  cbox_krit_uliz->addItems({stockgen::PrometNaziv(stockgen::Promet::Ulaz),
                            stockgen::PrometNaziv(stockgen::Promet::Izlaz)});
  criteria()->addRow(QStringLiteral("Koji promet . . . . . . . . ."), cbox_krit_uliz);
  auto* note = new QLabel(QStringLiteral("*Uzima u obzir samo artikle za koje je definirana stopa "
                                         "kala u matičnim podacima artikala."),
                          fram_krit);
  note->setWordWrap(true);
  criteria()->addRow(note);
  CtrlArray.Add(tdbd_krit_raz_od);
  CtrlArray.Add(tdbd_krit_raz_do);
  finishLayout(QStringLiteral("&Kreiraj ispravu"));

  tdbn_krit_rbr->setValue(0);
  tdbd_krit_dat->setValue(stockdoc::DanasUGodini());
  tdbt_krit_time->setValue(QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
  tdbd_krit_raz_od->setValue(QDate(businessYear(), 1, 1));
  tdbd_krit_raz_do->setValue(QDate(businessYear(), 12, 31));
  tdbt_krit_jed->setValue(jed);
  tdbt_krit_isp->setValue(isp);
}

void rk_k_isp_kalo::firstActivation() {
  tdbd_krit_dat->setFocus();
}

void rk_k_isp_kalo::Start() {
  const auto refuse = [](QWidget* w) {
    if (w->isEnabled()) w->setFocus();
  };
  if (!sy_util::CheckPravoUpis(QString(), QString())) return;
  if (!sy_util::CheckSifJedinica(unit(), -1)) return refuse(tdbt_krit_jed);
  if (!sy_util::CheckSifIsprava(kind(), 0)) return refuse(tdbt_krit_isp);
  const QDate dat = tdbd_krit_dat->date();
  if (!dat.isValid()) {
    codelookup::warn(QStringLiteral("Datum mora biti popunjen!"));
    return refuse(tdbd_krit_dat);
  }
  if (!sy_util::CheckDatumRazdoblje(dat, -1)) return refuse(tdbd_krit_dat);
  // An empty period would count nothing: it is asked for like the date.
  for (TdbDate* p : {tdbd_krit_raz_od, tdbd_krit_raz_do})
    if (!p->date().isValid()) {
      codelookup::warn(QStringLiteral("Datum mora biti popunjen!"));
      return refuse(p);
    }
  if (app().msg.MsgBox(QStringLiteral("Nastavak izvođenja kreiranja isprave za kalo?"),
                       SyLibClsMsg::YesNo + SyLibClsMsg::Question,
                       app().appTitle) != SyLibClsMsg::Yes)
    return;

  stockgen::NewDocument d = NewDocument(stockdoc::IspravaPodaci(kind()).tip);
  const QDate od = tdbd_krit_raz_od->date(), do_ = tdbd_krit_raz_do->date();
  const stockgen::Promet promet =
      cbox_krit_uliz->currentIndex() == 1 ? stockgen::Promet::Izlaz : stockgen::Promet::Ulaz;
  RunDocument(d, QStringLiteral("kalo"), kModule,
              [&](stockgen::NewDocument& doc, const stockgen::Napredak& n, QString* why) {
                return stockgen::Kalo_Stavke(doc, od, do_, promet, n, why);
              });
}
