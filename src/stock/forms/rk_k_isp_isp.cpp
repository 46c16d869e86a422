#include "stock/forms/rk_k_isp_isp.h"

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QTime>
#include <cmath>
#include "codes/codelookup.h"
#include "codes/sy_util_guards.h"
#include "codes/sy_util_rights.h"
#include "codes/sy_util_validators.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "lookup/sy_brsif.h"
#include "schema/sy_table.h"
#include "stock/documents/stockdocument.h"
#include "stock/forms/stockforms.h"
#include "stock/generators/copydocuments.h"
#include "ui/formparts.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"
#include "ui/twips.h"

using form_parts::Named;

namespace {
const QString kModule = QStringLiteral("rk_k_isp_isp");

int businessYear() {
  return app().company ? app().company->CompanyGod.toInt() : QDate::currentDate().year();
}

QString textOf(const TdbText* t) {
  return t->text().trimmed();
}
}  // namespace

void rk_k_isp_isp::Form_Init(const QString& jed, const QString& isp, float rbrOd, float rbrDo,
                             const QDate& datOd, const QDate& datDo) {
  if (!sy_util::CheckPravoPristup(QString())) return;
  if (!TablesReady({103, 104, 121, 241, 242})) return;
  rk_k_isp_isp f(jed, isp, rbrOd, rbrDo, datOd, datDo, QApplication::activeWindow());
  f.exec();
}

rk_k_isp_isp::rk_k_isp_isp(const QString& jed, const QString& isp, float rbrOd, float rbrDo,
                           const QDate& datOd, const QDate& datDo, QWidget* parent)
    : StockGeneratorForm("rk_k_isp_isp", QStringLiteral("Kreiranje isprava iz isprava"),
                         "cmdb_proc_cancel", parent) {
  const auto text = [this](const char* name, const char* caption, int width) {
    auto* t = Named<TdbText>(fram_krit, name);
    t->setMaxLength(width);
    criteria()->addRow(QString::fromUtf8(caption), t);
    return t;
  };
  const auto number = [this](const char* name, const char* caption) {
    auto* n = Named<TdbNumber>(fram_krit, name);
    n->setDisplayFormat(QStringLiteral("#####0"));
    criteria()->addRow(QString::fromUtf8(caption), n);
    return n;
  };
  const auto date = [this](const char* name, const char* caption) {
    auto* d = Named<TdbDate>(fram_krit, name);
    criteria()->addRow(QString::fromUtf8(caption), d);
    return d;
  };
  src_jed = text("tdbt_krit_jed", "Za posl.jedinicu:", 4);
  src_isp = text("tdbt_krit_isp", "Za ispravu:", 3);
  tdbn_krit_rbr_od = number("tdbn_krit_rbr_od", "Za redne brojeve od:");
  tdbn_krit_rbr_do = number("tdbn_krit_rbr_do", "do:");
  tdbd_krit_raz_od = date("tdbd_krit_raz_od", "Za razdoblje od:");
  tdbd_krit_raz_do = date("tdbd_krit_raz_do", "do:");
  tdbt_krit_rmk_jed = text("tdbt_krit_rmk_jed", "Posl.jedinica:", 4);
  tdbt_krit_rmk_isp = text("tdbt_krit_rmk_isp", "Isprava:", 3);
  tdbn_krit_rmk_rbr = number("tdbn_krit_rmk_rbr", "Redni broj:");
  tdbd_krit_rmk_dat = date("tdbd_krit_rmk_dat", "Datum:");
  tdbt_krit_rmk_time = text("tdbt_krit_rmk_time", "Vrijeme:", 8);
  for (QWidget* w : std::initializer_list<QWidget*>{
           src_jed, src_isp, tdbn_krit_rbr_od, tdbn_krit_rbr_do, tdbd_krit_raz_od, tdbd_krit_raz_do,
           tdbt_krit_rmk_jed, tdbt_krit_rmk_isp, tdbn_krit_rmk_rbr, tdbd_krit_rmk_dat,
           tdbt_krit_rmk_time})
    CtrlArray.Add(w);
  finishLayout(QStringLiteral("&Kreiranje isprave"));
  connect(tdbt_krit_rmk_jed, &QLineEdit::textChanged, this, &rk_k_isp_isp::proposeTarget);
  connect(tdbt_krit_rmk_isp, &QLineEdit::textChanged, this, &rk_k_isp_isp::proposeTarget);

  const int year = businessYear();
  tdbt_krit_rmk_jed->setValue(jed);
  tdbn_krit_rmk_rbr->setValue(0);
  tdbt_krit_rmk_isp->setValue(isp);
  tdbd_krit_rmk_dat->setValue(QDate::currentDate());
  tdbt_krit_rmk_time->setValue(QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
  src_jed->setValue(jed);
  src_isp->setValue(isp);
  tdbn_krit_rbr_od->setValue(rbrOd > 0 ? double(rbrOd) : 1.0);
  tdbn_krit_rbr_do->setValue(rbrDo > 0 ? double(rbrDo) : 999999.0);
  tdbd_krit_raz_od->setValue(datOd.isValid() ? datOd : QDate(year, 1, 1));
  tdbd_krit_raz_do->setValue(datDo.isValid() ? datDo : QDate(year, 12, 31));
}

void rk_k_isp_isp::firstActivation() {
  src_jed->setFocus();
}

void rk_k_isp_isp::proposeTarget() {
  tdbn_krit_rmk_rbr->setValue(
      stockdoc::SljedeciBroj(textOf(tdbt_krit_rmk_jed), textOf(tdbt_krit_rmk_isp)));
}

void rk_k_isp_isp::LookUp(QWidget* ctrl) {
  const char* id = ctrl == tdbt_krit_rmk_jed   ? "PJED"
                   : ctrl == tdbt_krit_rmk_isp ? "RISP"
                                               : nullptr;
  if (!id) return;
  stockforms::Picker p = stockforms::HeaderPicker(id, 0);
  if (!p.list) return;
  if (ctrl->isEnabled()) ctrl->setFocus();
  stockforms::Pick(p, this, ctrl);
}

void rk_k_isp_isp::Start() {
  const auto refuse = [](QWidget* w) {
    if (w->isEnabled()) w->setFocus();
  };
  if (!sy_util::CheckPravoUpis(QString(), QString())) return;
  if (!sy_util::CheckSifIsprava(textOf(tdbt_krit_rmk_isp), 0)) return refuse(tdbt_krit_rmk_isp);
  const QDate dat = tdbd_krit_rmk_dat->date();
  if (!dat.isValid()) {
    codelookup::warn(QStringLiteral("Datum računa mora biti popunjen!"));
    return refuse(tdbd_krit_rmk_dat);
  }
  if (!sy_util::CheckDatumRazdoblje(dat, -1)) return refuse(tdbd_krit_rmk_dat);
  if (app().msg.MsgBox(QStringLiteral("Nastavak izvođenja kreiranja kalkulacije iz kalkulacije?"),
                       SyLibClsMsg::YesNo + SyLibClsMsg::Information,
                       app().appTitle) != SyLibClsMsg::Yes)
    return refuse(src_jed);

  stockgen::KopijaIzvor k;
  k.jed = textOf(src_jed);
  k.isp = textOf(src_isp);
  k.rbrOd = qint32(tdbn_krit_rbr_od->toDouble());
  k.rbrDo = qint32(tdbn_krit_rbr_do->toDouble());
  k.datOd = tdbd_krit_raz_od->date();
  k.datDo = tdbd_krit_raz_do->date();
  std::vector<stockgen::IzvornaIsprava> sources;
  QString why;
  if (!stockgen::Kopija_Izvori(k, &sources, &why)) {
    app().err.Log(0, why, kModule, QStringLiteral("cmdb_krit_ok_Click"), kModule);
    return;
  }
  if (sources.empty()) {
    app().msg.MsgBox(QStringLiteral("Nema slogova koji zadovoljavaju uvjete!"),
                     SyLibClsMsg::Information, app().appTitle);
    return refuse(src_jed);
  }

  stockgen::KopijaCilj cilj;
  cilj.jed = textOf(tdbt_krit_rmk_jed);
  cilj.isp = textOf(tdbt_krit_rmk_isp);
  cilj.rbr = qint32(tdbn_krit_rmk_rbr->toDouble());
  cilj.dat = dat;
  cilj.time = textOf(tdbt_krit_rmk_time);
  runBegins();
  cmdb_proc->setEnabled(false);
  Log(QStringLiteral("Početak kreiranja isprava."));
  const int count = int(sources.size());
  for (int i = 0; i < count; ++i) {
    Progress(int(std::lround(double(i) * 100.0 / double(count))));
    const stockgen::IzvornaIsprava& s = sources[size_t(i)];
    qint32 used = 0;
    const stockgen::Ishod r = stockgen::Kopija_Kreiraj(s, cilj, &used, kModule);
    if (r == stockgen::Ishod::Greska) {
      Log(QStringLiteral("Isprava: %1/%2/%3 nije kopirana.").arg(s.jed, s.isp).arg(s.rbr));
      break;
    }
    Log(QStringLiteral("Isprava: %1/%2/%3 ==> isprava: %4/%5/%6")
            .arg(s.jed, s.isp)
            .arg(s.rbr)
            .arg(cilj.jed, cilj.isp)
            .arg(r == stockgen::Ishod::Kreirana ? used : cilj.rbr));
  }
  Log(QStringLiteral("Kreiranje završeno."));
  runEnds();
}
