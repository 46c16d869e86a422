#include "stock/inventory/forms/inv_r_inv.h"

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>

#include "codes/sy_util_rights.h"
#include "core/appcontext.h"
#include "stock/inventory/creation.h"
#include "stock/inventory/forms/invforms.h"
#include "trade/tradedb.h"
#include "ui/formparts.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"

using form_parts::Named;

namespace {
const QString kModule = QStringLiteral("inv_r_inv");
}

void inv_r_inv::Form_Init(int callMode, const QString& jed, qint32 rbr, const QDate& dat,
                          const QString& txt) {
  if (!sy_util::CheckPravoPristup(QString())) return;
  if (!invforms::TablesReady({104, 241, 242, 243, 244})) return;
  inv_r_inv f(callMode, jed, rbr, dat, txt, QApplication::activeWindow());
  f.exec();
}

inv_r_inv::inv_r_inv(int callMode, const QString& jed, qint32 rbr, const QDate& dat,
                     const QString& txt, QWidget* parent)
    : StockGeneratorForm("inv_r_inv", QStringLiteral("Obnova knjižnih stanja inventure"),
                         "cmdb_proc_prekid", parent),
      callMode_(callMode) {
  tdbt_krit_jed = Named<TdbText>(fram_krit, "tdbt_krit_jed");
  criteria()->addRow(QStringLiteral("Inventura: jedinica"), tdbt_krit_jed);
  tdbn_krit_rbr = Named<TdbNumber>(fram_krit, "tdbn_krit_rbr");
  tdbn_krit_rbr->setDisplayFormat(QStringLiteral("#####0"));
  criteria()->addRow(QStringLiteral("Broj"), tdbn_krit_rbr);
  tdbd_krit_dat = Named<TdbDate>(fram_krit, "tdbd_krit_dat");
  criteria()->addRow(QStringLiteral("Datum"), tdbd_krit_dat);
  tdbt_krit_txt = Named<TdbText>(fram_krit, "tdbt_krit_txt");
  criteria()->addRow(QStringLiteral("Opis"), tdbt_krit_txt);
  finishLayout(QStringLiteral("&Obnovi knj.stanja"));
  tdbt_krit_jed->setValue(jed);
  tdbn_krit_rbr->setValue(rbr);
  tdbd_krit_dat->setValue(dat);
  tdbt_krit_txt->setValue(txt);
  // The values are the inventory's own; only the date may be moved before the run.
  for (QWidget* w : std::initializer_list<QWidget*>{tdbt_krit_jed, tdbn_krit_rbr, tdbt_krit_txt})
    w->setEnabled(false);
}

void inv_r_inv::firstActivation() {
  cmdb_krit_ok->setFocus();
}

void inv_r_inv::Start() {
  DbConnection* c = tradedb::connection();
  if (!c) return;
  runBegins();
  Log(QStringLiteral("Početak obnove knjižnih stanja inventure."));
  Log(QStringLiteral("Obnova knjižnih stanja inventure u toku..."));
  const inventura::Rezultat r = inventura::Obnovi(
      *c, {unit(), qint32(tdbn_krit_rbr->toDouble()), tdbd_krit_dat->date(), callMode_},
      {[this](const QString& line) { Log(line); }, [this](int p) { return Progress(p); }});
  switch (r.ishod) {
    case inventura::Rezultat::Greska:
      app().err.Log(0, r.greska, kModule, QStringLiteral("Obnova_Run"), kModule);
      break;
    case inventura::Rezultat::Prekinuto:
      Log(QStringLiteral("Obnova knjižnih stanja inventure je prekinuta."));
      break;
    default:
      Log(QStringLiteral("Obnova knjižnih stanja inventure je završena."));
      break;
  }
  runEnds();
}
