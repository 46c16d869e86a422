#include "procurement/forms/vaga_k_obrotkupa_kal.h"

#include <QApplication>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "codes/sy_util_rights.h"
#include "codes/sy_util_validators.h"
#include "core/appcontext.h"
#include "procurement/documents/fromsettlement.h"
#include "procurement/documents/procdocument.h"
#include "procurement/forms/procforms.h"
#include "stock/forms/stockforms.h"
#include "trade/tradedb.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/sy_keys.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"

namespace {

// The document settings of the procurement form: its default unit and kind.
bool defaults(QString* jed, QString* isp) {
  DbConnection* c = tradedb::connection();
  QVector<QVariant> row;
  if (!c || tradedb::firstRow(*c, QStringLiteral("DOBR_DEFJED, DOBR_DEFISP"),
                              QStringLiteral("DOBR"), QStringLiteral("DOBR_SIF = ?"),
                              {QStringLiteral("KAL")}, &row) != tradedb::Found::Row)
    return false;
  *jed = tradedb::text(row[0]).trimmed();
  *isp = tradedb::text(row[1]).trimmed();
  return true;
}

}  // namespace

vaga_k_obrotkupa_kal::vaga_k_obrotkupa_kal(QWidget* parent) : SyFormDialog(parent) {
  setObjectName(QStringLiteral("vaga_k_obrotkupa_kal"));
  setWindowTitle(QStringLiteral("Kreiranje kalkulacije-otkupnog bloka iz obračuna"));
  auto* box = new QVBoxLayout(this);
  auto* naslov =
      new QLabel(QStringLiteral("Kreiranje kalkulacije/otkupnog bloka iz obračuna otkupa"), this);
  naslov->setObjectName(QStringLiteral("label_naslov"));
  box->addWidget(naslov);

  const auto frame = [&](const char* name, const QString& caption) {
    auto* f = new QGroupBox(caption, this);
    f->setObjectName(QLatin1String(name));
    box->addWidget(f);
    return f;
  };
  auto* krit = frame("fram_krit", QStringLiteral("Obračun otkupa"));
  auto* g1 = new QGridLayout(krit);
  tdbt_krit_jed = procforms::Text(krit, "tdbt_krit_jed", 4);
  tdbt_krit_isp = procforms::Text(krit, "tdbt_krit_isp", 3);
  tdbn_krit_rbr = procforms::Number(krit, "tdbn_krit_rbr", "#####0");
  auto* kal = frame("fram_krit_kal", QStringLiteral("Zaduženje (kalkulacija/otkupni blok)"));
  auto* g2 = new QGridLayout(kal);
  tdbt_krit_kal_jed = procforms::Text(kal, "tdbt_krit_kal_jed", 4);
  tdbt_krit_kal_isp = procforms::Text(kal, "tdbt_krit_kal_isp", 3);
  tdbn_krit_kal_rbr = procforms::Number(kal, "tdbn_krit_kal_rbr", "#####0");
  tdbd_krit_kal_dat = new TdbDate(kal);
  tdbd_krit_kal_dat->setObjectName(QStringLiteral("tdbd_krit_kal_dat"));
  tdbt_krit_kal_time = procforms::Text(kal, "tdbt_krit_kal_time", 8);
  tdbt_krit_kal_par = procforms::Text(kal, "tdbt_krit_kal_par", 10);
  cmdb_krit_ok = new QPushButton(QStringLiteral("&Kreiranje kalkulacije"), kal);
  cmdb_krit_ok->setObjectName(QStringLiteral("cmdb_krit_ok"));
  int r = 0;
  for (const auto& [caption, w] : {std::pair<const char*, QWidget*>{"Jedinica:", tdbt_krit_jed},
                                   {"Isprava:", tdbt_krit_isp},
                                   {"Broj:", tdbn_krit_rbr}}) {
    g1->addWidget(new QLabel(QString::fromUtf8(caption), krit), r, 0);
    g1->addWidget(w, r++, 1);
  }
  r = 0;
  for (const auto& [caption, w] : {std::pair<const char*, QWidget*>{"Jedinica:", tdbt_krit_kal_jed},
                                   {"Isprava:", tdbt_krit_kal_isp},
                                   {"Broj:", tdbn_krit_kal_rbr},
                                   {"Datum:", tdbd_krit_kal_dat},
                                   {"Vrijeme:", tdbt_krit_kal_time},
                                   {"Partner:", tdbt_krit_kal_par}}) {
    g2->addWidget(new QLabel(QString::fromUtf8(caption), kal), r, 0);
    g2->addWidget(w, r++, 1);
  }
  g2->addWidget(cmdb_krit_ok, r, 1);
  for (QWidget* w :
       {static_cast<QWidget*>(tdbt_krit_jed), static_cast<QWidget*>(tdbt_krit_isp),
        static_cast<QWidget*>(tdbn_krit_rbr), static_cast<QWidget*>(tdbt_krit_kal_jed),
        static_cast<QWidget*>(tdbt_krit_kal_isp), static_cast<QWidget*>(tdbn_krit_kal_rbr),
        static_cast<QWidget*>(tdbd_krit_kal_dat), static_cast<QWidget*>(tdbt_krit_kal_time),
        static_cast<QWidget*>(tdbt_krit_kal_par), static_cast<QWidget*>(cmdb_krit_ok)})
    CtrlArray.Add(w);

  fram_proc = frame("fram_proc", QString());
  auto* v = new QVBoxLayout(fram_proc);
  lbox_proc = new QListWidget(fram_proc);
  lbox_proc->setObjectName(QStringLiteral("lbox_proc"));
  v->addWidget(lbox_proc);
  cmdb_proc_cancel = new QPushButton(QStringLiteral("&Prekid"), fram_proc);
  cmdb_proc_cancel->setObjectName(QStringLiteral("cmdb_proc_cancel"));
  v->addWidget(cmdb_proc_cancel);
  fram_proc->hide();

  connect(cmdb_krit_ok, &QPushButton::clicked, this, &vaga_k_obrotkupa_kal::Kreiraj);
  connect(cmdb_proc_cancel, &QPushButton::clicked, this, [this] {
    if (cmdb_proc_cancel->text() == QLatin1String("&Kraj")) accept();
  });
  connect(tdbt_krit_kal_jed, &QLineEdit::textChanged, this, &vaga_k_obrotkupa_kal::propose);
  connect(tdbt_krit_kal_isp, &QLineEdit::textChanged, this, &vaga_k_obrotkupa_kal::propose);
  sy_util::FormSize(this, 10600, 8200, 0);
  sy_util::FormCenterTop(this);
  sy_cont::FormStyle(this);
}

void vaga_k_obrotkupa_kal::Form_Init(const QString& jed, const QString& isp, qint32 rbr,
                                     const QString& par) {
  if (!sy_util::CheckPravoPristup(QString())) return;
  if (!procdoc::TabliceOk() || tradedb::yearTable("VAGAZOBR").isEmpty()) {
    app().msg.MsgBox(QStringLiteral("Otvaranje baze podataka nije uspjelo!"),
                     SyLibClsMsg::Exclamation, app().appTitle);
    return;
  }
  vaga_k_obrotkupa_kal f;
  f.tdbt_krit_jed->setValue(jed);
  f.tdbt_krit_isp->setValue(isp);
  f.tdbn_krit_rbr->setValue(rbr);
  QString kalJed = jed, kalIsp = QStringLiteral("PL");
  defaults(&kalJed, &kalIsp);
  f.tdbt_krit_kal_jed->setValue(kalJed);
  f.tdbt_krit_kal_isp->setValue(kalIsp);
  f.propose();
  f.tdbd_krit_kal_dat->setValue(procdoc::DanasUGodini());
  f.tdbt_krit_kal_time->setValue(QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
  f.tdbt_krit_kal_par->setValue(par);
  f.tdbt_krit_jed->setFocus();
  f.exec();
}

void vaga_k_obrotkupa_kal::propose() {
  tdbn_krit_kal_rbr->setValue(procdoc::SljedeciBroj(tdbt_krit_kal_jed->text().trimmed(),
                                                    tdbt_krit_kal_isp->text().trimmed()));
}

void vaga_k_obrotkupa_kal::log(const QString& line) {
  lbox_proc->addItem(QLatin1Char('[') + QTime::currentTime().toString(QStringLiteral("hh:mm:ss")) +
                     QStringLiteral("]   ") + line);
  lbox_proc->setCurrentRow(lbox_proc->count() - 1);
}

void vaga_k_obrotkupa_kal::enableCriteria(bool on) {
  for (QWidget* w :
       {static_cast<QWidget*>(tdbt_krit_jed), static_cast<QWidget*>(tdbt_krit_isp),
        static_cast<QWidget*>(tdbn_krit_rbr), static_cast<QWidget*>(tdbt_krit_kal_jed),
        static_cast<QWidget*>(tdbt_krit_kal_isp), static_cast<QWidget*>(tdbn_krit_kal_rbr),
        static_cast<QWidget*>(tdbd_krit_kal_dat), static_cast<QWidget*>(tdbt_krit_kal_time),
        static_cast<QWidget*>(cmdb_krit_ok)})
    w->setEnabled(on);
}

void vaga_k_obrotkupa_kal::LookUp(QWidget* ctrl) {
  const char* id = ctrl == tdbt_krit_kal_jed   ? "PJED"
                   : ctrl == tdbt_krit_kal_isp ? "RISP"
                   : ctrl == tdbt_krit_kal_par ? "PART"
                                               : "";
  const stockforms::Picker p = procforms::Lookup(id);
  if (!p.list) return;
  stockforms::Pick(p, this, ctrl);
}

void vaga_k_obrotkupa_kal::CtrlArray_KeyDown(QWidget* ctrl, int& KeyCode, int& Shift) {
  if (ctrl == tdbt_krit_kal_par && KeyCode == sy_keys::Return && Shift == 0 &&
      tdbt_krit_kal_par->text().trimmed().isEmpty()) {
    KeyCode = 0;
    LookUp(ctrl);
    return;
  }
  SyFormDialog::CtrlArray_KeyDown(ctrl, KeyCode, Shift);
}

void vaga_k_obrotkupa_kal::Cancel() {
  if (!busy_) SyFormDialog::Cancel();
}

void vaga_k_obrotkupa_kal::Kreiraj() {
  const auto stop = [](QWidget* w) {
    if (w->isEnabled()) w->setFocus();
  };
  if (!sy_util::CheckPravoUpis(QString(), QString())) return;
  const QString jed = tdbt_krit_kal_jed->text().trimmed();
  const QString isp = tdbt_krit_kal_isp->text().trimmed();
  const QString par = tdbt_krit_kal_par->text().trimmed();
  if (!sy_util::CheckSifJedinica(jed, -1)) return stop(tdbt_krit_kal_jed);
  if (!sy_util::CheckSifIsprava(isp, 0)) return stop(tdbt_krit_kal_isp);
  if (!tdbd_krit_kal_dat->date().isValid()) {
    app().msg.MsgBox(QStringLiteral("Datum računa mora biti popunjen!"), SyLibClsMsg::Exclamation,
                     app().appTitle);
    return stop(tdbd_krit_kal_dat);
  }
  if (!sy_util::CheckSifPartner(par, 0)) return stop(tdbt_krit_kal_par);
  if (app().msg.MsgBox(QStringLiteral("Nastavak izvođenja kreiranja kalkulacije iz obračuna?"),
                       SyLibClsMsg::YesNo + SyLibClsMsg::Information,
                       app().appTitle) != SyLibClsMsg::Yes)
    return stop(tdbt_krit_jed);
  QApplication::processEvents();

  const obrkal::Obracun o{tdbt_krit_jed->text().trimmed(), tdbt_krit_isp->text().trimmed(),
                          qint32(tdbn_krit_rbr->value().toDouble())};
  obrkal::Isprava n{jed,
                    isp,
                    qint32(tdbn_krit_kal_rbr->value().toDouble()),
                    tdbd_krit_kal_dat->date(),
                    tdbt_krit_kal_time->text().trimmed(),
                    par};
  enableCriteria(false);
  fram_proc->show();
  cmdb_proc_cancel->setEnabled(false);
  busy_ = true;
  log(QStringLiteral("Početak kreiranja kalkulacije."));
  QString poruka;
  const obrkal::Ishod ishod = obrkal::Kreiraj(o, n, &poruka);
  if (ishod == obrkal::Ishod::Pohranjeno) {
    log(QStringLiteral("Kreiranje završeno."));
    log(QStringLiteral("Formirana je isprava zaduženja %1/%2/%3 s datumom %4.")
            .arg(n.jed, n.isp)
            .arg(n.rbr)
            .arg(n.dat.toString(QStringLiteral("dd.MM.yyyy"))));
  } else if (ishod == obrkal::Ishod::Odbijeno) {
    // Nothing was written: back to the criteria.
    busy_ = false;
    app().msg.MsgBox(poruka, SyLibClsMsg::Information, app().appTitle);
    lbox_proc->clear();
    fram_proc->hide();
    enableCriteria(true);
    return stop(tdbt_krit_jed);
  } else {
    log(QStringLiteral("Kalkulacija nije kreirana."));
  }
  busy_ = false;
  cmdb_proc_cancel->setText(QStringLiteral("&Kraj"));
  cmdb_proc_cancel->setEnabled(true);
  cmdb_proc_cancel->setFocus();
}
