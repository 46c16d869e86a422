#include "stock/inventory/forms/inv_k_inv.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

#include "codes/codelookup.h"
#include "codes/sy_util_guards.h"
#include "codes/sy_util_rights.h"
#include "codes/sy_util_validators.h"
#include "core/appcontext.h"
#include "stock/documents/stockdocument.h"
#include "stock/inventory/creation.h"
#include "stock/inventory/forms/invforms.h"
#include "stock/inventory/inventory.h"
#include "trade/tradedb.h"
#include "ui/formparts.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"

using form_parts::Named;

namespace {
const QString kModule = QStringLiteral("inv_k_inv");
}

void inv_k_inv::Form_Init(int pvar_x) {
  if (!sy_util::CheckPravoPristup(QString())) return;
  if (!invforms::TablesReady({104, 241, 242, 243, 244})) return;
  inv_k_inv f(pvar_x, QApplication::activeWindow());
  f.exec();
}

inv_k_inv::inv_k_inv(int pvar_x, QWidget* parent)
    : StockGeneratorForm("inv_k_inv", QStringLiteral("Kreiranje inventurne liste"),
                         "cmdb_proc_cancel", parent),
      tip_(pvar_x) {
  tdbt_krit_jed = Named<TdbText>(fram_krit, "tdbt_krit_jed");
  tdbt_krit_jed->setMaxLength(4);
  criteria()->addRow(QStringLiteral("Inventura:"), tdbt_krit_jed);
  tdbn_krit_rbr = Named<TdbNumber>(fram_krit, "tdbn_krit_rbr");
  tdbn_krit_rbr->setDisplayFormat(QStringLiteral("#####0"));
  criteria()->addRow(QStringLiteral("Broj"), tdbn_krit_rbr);
  tdbd_krit_dat = Named<TdbDate>(fram_krit, "tdbd_krit_dat");
  criteria()->addRow(QStringLiteral("Datum"), tdbd_krit_dat);
  cbox_gru_tip = Named<QComboBox>(fram_krit, "cbox_gru_tip");
  cbox_gru_tip->addItems({QStringLiteral("="), QStringLiteral("Sve")});
  cbox_gru_tip->setCurrentIndex(1);
  criteria()->addRow(QStringLiteral("Za grupu artikala:"), cbox_gru_tip);
  tdbt_krit_gru = Named<TdbText>(fram_krit, "tdbt_krit_gru");
  tdbt_krit_gru->setMaxLength(10);
  tdbt_krit_gru->setEnabled(false);
  criteria()->addRow(QStringLiteral("Grupa"), tdbt_krit_gru);
  cbox_krit_st_stanje = Named<QComboBox>(fram_krit, "cbox_krit_st_stanje");
  cbox_krit_st_stanje->addItems(
      {QStringLiteral("Stvarno stanje = knjižno stanje"), QStringLiteral("Stvarno stanje = 0")});
  criteria()->addRow(QStringLiteral("Stvarno stanje:"), cbox_krit_st_stanje);
  for (QWidget* w :
       std::initializer_list<QWidget*>{tdbt_krit_jed, tdbn_krit_rbr, tdbd_krit_dat, cbox_gru_tip,
                                       tdbt_krit_gru, cbox_krit_st_stanje})
    CtrlArray.Add(w);
  finishLayout(QStringLiteral("&Kreiraj inv.listu"));
  tdbn_krit_rbr->setValue(0);
  tdbd_krit_dat->setValue(stockdoc::DanasUGodini());
  connect(cbox_gru_tip, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (i != 0) tdbt_krit_gru->clear();
    tdbt_krit_gru->setEnabled(i == 0);
  });
  connect(tdbt_krit_jed, &QLineEdit::textChanged, this, &inv_k_inv::proposeNumber);
}

void inv_k_inv::proposeNumber() {
  DbConnection* c = tradedb::connection();
  QVector<QVariant> row;
  if (!c || running() ||
      codelookup::firstRow(QStringLiteral("PJED_TIP"), QStringLiteral("PJED"),
                           QStringLiteral("PJED_SIF = ?"), {codelookup::key(unit(), 4)},
                           &row) != codelookup::Found::Row ||
      tradedb::whole(row[0]) != tip_)
    return;
  tdbn_krit_rbr->setValue(inventura::SljedeciBroj(*c, unit()));
}

void inv_k_inv::CtrlArray_LostFocus(QWidget* ctrl) {
  DbConnection* c = tradedb::connection();
  if (ctrl != tdbn_krit_rbr || running() || !c) return;
  const qint32 n = qint32(tdbn_krit_rbr->toDouble());
  if (n == 0 || !inventura::BrojPostoji(*c, unit(), n)) return;
  codelookup::warn(QStringLiteral("Broj isprave već postoji."));
  tdbn_krit_rbr->setValue(inventura::SljedeciBroj(*c, unit()));
  tdbn_krit_rbr->setFocus();
}

void inv_k_inv::LookUp(QWidget* ctrl) {
  if (ctrl == tdbt_krit_jed)
    return invforms::Pick(
        this, ctrl, "PJED",
        QStringLiteral("SELECT * FROM PJED WHERE PJED_TIP = %1 ORDER BY PJED_SIF").arg(tip_),
        "PJED_SIF");
  if (ctrl == tdbt_krit_gru)
    invforms::Pick(this, ctrl, "DGRU", QStringLiteral("SELECT * FROM DGRU ORDER BY DGRU_SIF"),
                   "DGRU_SIF");
}

void inv_k_inv::Start() {
  const auto refuse = [](QWidget* w) {
    if (w->isEnabled()) w->setFocus();
  };
  if (!sy_util::CheckPravoUpis(QLatin1String(inventura::Right), QString())) return;
  if (!sy_util::CheckSifJedinica(unit(), -1)) return refuse(tdbt_krit_jed);
  const QDate dat = tdbd_krit_dat->date();
  if (!dat.isValid()) {
    codelookup::warn(QStringLiteral("Datum mora biti popunjen!"));
    return refuse(tdbd_krit_dat);
  }
  if (!sy_util::CheckDatumRazdoblje(dat, -1)) return refuse(tdbd_krit_dat);
  DbConnection* c = tradedb::connection();
  if (!c) return;
  inventura::Kriteriji k;
  k.jednostavno = true;
  k.jed = unit();
  k.rbr = qint32(tdbn_krit_rbr->toDouble());
  k.dat = dat;
  k.grupe = cbox_gru_tip->currentIndex() == 0 ? 1 : 0;
  k.gruOd = tdbt_krit_gru->text();
  k.krsta = cbox_krit_st_stanje->currentIndex();
  runBegins();
  // This form's log lines carry no time.
  const auto log = [this](const QString& t) {
    lbox_proc->addItem(t);
    lbox_proc->setCurrentRow(lbox_proc->count() - 1);
  };
  log(QStringLiteral("Početak kreiranja inventurne liste."));
  log(QStringLiteral("Kreiranje inventurne liste u toku..."));
  const inventura::Rezultat r = inventura::Kreiraj(
      *c, k,
      {[&](const QString& line) { log(QString(line).remove(QLatin1Char('\t'))); },
       [this](int p) { return Progress(p); }});
  if (r.rbr > 0) tdbn_krit_rbr->setValue(r.rbr);
  if (r.ishod == inventura::Rezultat::NemaSlogova) {
    runEnds();
    app().msg.MsgBox(QStringLiteral("Nema slogova koji zadovoljavaju uvjete!"),
                     SyLibClsMsg::Information, app().appTitle);
    close();
    return;
  }
  if (r.ishod == inventura::Rezultat::Greska)
    app().err.Log(0, r.greska, kModule, QStringLiteral("Inventura_Kreiraj"), kModule);
  else if (r.ishod == inventura::Rezultat::Gotovo)
    log(QStringLiteral("Kraj kreiranja inventurne liste."));
  runEnds();
}
