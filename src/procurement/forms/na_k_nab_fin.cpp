#include "procurement/forms/na_k_nab_fin.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "codes/sy_util_rights.h"
#include "company/postingdatabase.h"
#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/sy_util_options.h"
#include "procurement/forms/procforms.h"
#include "schema/sy_table.h"
#include "trade/tradedb.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/sy_keys.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"

namespace {

// The tables of the own database.
constexpr int kOwnTables[] = {5,   101, 104, 121, 123, 124, 231, 232,
                              102, 103, 201, 202, 210, 129, 186};

void message(const QString& text, int style) {
  app().msg.MsgBox(text, style, app().appTitle);
}

}  // namespace

na_k_nab_fin::na_k_nab_fin(std::unique_ptr<SyLibClsDataBase> ledger, bool automatic,
                           QWidget* parent)
    : SyFormDialog(parent), ledger_(std::move(ledger)), automatic_(automatic) {
  setObjectName(QStringLiteral("na_k_nab_fin"));
  setWindowTitle(QStringLiteral("Knjiženje nabave u financijsko knjigovodstvo"));
  auto* box = new QVBoxLayout(this);
  tbar_tbar = new QToolBar(this);
  tbar_tbar->setObjectName(QStringLiteral("tbar_tbar"));
  QAction* close = tbar_tbar->addAction(QStringLiteral("Izlaz"));
  close->setObjectName(QStringLiteral("tbclose"));
  QAction* help = tbar_tbar->addAction(QStringLiteral("Pomoć"));
  help->setObjectName(QStringLiteral("tbhelp"));
  connect(close, &QAction::triggered, this, &na_k_nab_fin::Zatvori);
  box->addWidget(tbar_tbar);

  const auto frame = [&](QGroupBox*& f, const char* name, const QString& caption) {
    f = new QGroupBox(caption, this);
    f->setObjectName(QLatin1String(name));
    box->addWidget(f);
    return new QGridLayout(f);
  };
  const auto rows = [](QGridLayout* g, QWidget* parent,
                       std::initializer_list<std::pair<const char*, QWidget*>> list) {
    int r = 0;
    for (const auto& [caption, w] : list) {
      g->addWidget(new QLabel(QString::fromUtf8(caption), parent), r, 0);
      g->addWidget(w, r++, 1);
    }
  };
  QGridLayout* g1 = frame(fram_krit, "fram_krit", QStringLiteral("Robno knjigovodstvo"));
  tdbt_krit_jed = procforms::Text(fram_krit, "tdbt_krit_jed", 4);
  tdbt_krit_isp = procforms::Text(fram_krit, "tdbt_krit_isp", 3);
  tdbn_krit_rbr_od = procforms::Number(fram_krit, "tdbn_krit_rbr_od", "#####0");
  tdbn_krit_rbr_do = procforms::Number(fram_krit, "tdbn_krit_rbr_do", "#####0");
  tdbd_krit_raz_od = new TdbDate(fram_krit);
  tdbd_krit_raz_od->setObjectName(QStringLiteral("tdbd_krit_raz_od"));
  tdbd_krit_raz_do = new TdbDate(fram_krit);
  tdbd_krit_raz_do->setObjectName(QStringLiteral("tdbd_krit_raz_do"));
  rows(g1, fram_krit,
       {{"Jedinica:", tdbt_krit_jed},
        {"Isprava:", tdbt_krit_isp},
        {"Od broja:", tdbn_krit_rbr_od},
        {"Do broja:", tdbn_krit_rbr_do},
        {"Od datuma:", tdbd_krit_raz_od},
        {"Do datuma:", tdbd_krit_raz_do}});
  QString caption = QStringLiteral("Financijsko knjigovodstvo");
  if (ledger_)
    caption += QStringLiteral(" (") + ledger_->DatabaseProvider + QLatin1Char(';') +
               (ledger_->IsServer() ? ledger_->DatabaseDataSource : ledger_->DatabasePath) +
               QLatin1Char(')');
  QGridLayout* g2 = frame(fram_krit_fin, "fram_krit_fin", caption);
  tdbt_krit_fin_isp = procforms::Text(fram_krit_fin, "tdbt_krit_fin_isp", 3);
  tdbn_krit_fin_rbr = procforms::Number(fram_krit_fin, "tdbn_krit_fin_rbr", "#####0");
  tdbd_krit_fin_dat = new TdbDate(fram_krit_fin);
  tdbd_krit_fin_dat->setObjectName(QStringLiteral("tdbd_krit_fin_dat"));
  tdbt_krit_fin_txt = procforms::Text(fram_krit_fin, "tdbt_krit_fin_txt", 40);
  rows(g2, fram_krit_fin,
       {{"Isprava:", tdbt_krit_fin_isp},
        {"Broj:", tdbn_krit_fin_rbr},
        {"Datum:", tdbd_krit_fin_dat},
        {"Opis:", tdbt_krit_fin_txt}});
  cmdb_krit_ok = new QPushButton(QStringLiteral("&Izvedi knjiženje"), fram_krit_fin);
  cmdb_krit_ok->setObjectName(QStringLiteral("cmdb_krit_ok"));
  g2->addWidget(cmdb_krit_ok, 4, 1);
  for (QWidget* w : criteria())
    if (w != fram_krit && w != fram_krit_fin) CtrlArray.Add(w);

  QGridLayout* g3 = frame(fram_proc, "fram_proc", QString());
  pbar_proc = new QProgressBar(fram_proc);
  pbar_proc->setObjectName(QStringLiteral("pbar_proc"));
  pbar_proc->setRange(0, 100);
  lbox_proc = new QListWidget(fram_proc);
  lbox_proc->setObjectName(QStringLiteral("lbox_proc"));
  cmdb_proc_cancel = new QPushButton(QStringLiteral("&Prekid"), fram_proc);
  cmdb_proc_cancel->setObjectName(QStringLiteral("cmdb_proc_cancel"));
  g3->addWidget(lbox_proc, 0, 0);
  g3->addWidget(pbar_proc, 1, 0);
  g3->addWidget(cmdb_proc_cancel, 2, 0);
  fram_proc->setEnabled(false);
  fram_proc->hide();

  connect(cmdb_krit_ok, &QPushButton::clicked, this, &na_k_nab_fin::TemeljniceKreiraj);
  connect(cmdb_proc_cancel, &QPushButton::clicked, this, [this] {
    if (cmdb_proc_cancel->text() == QLatin1String("&Kraj")) Zatvori();
  });
  connect(tdbn_krit_rbr_od, &TdbInputBox::changed, this, [this] {
    tdbn_krit_fin_rbr->setValue(tdbn_krit_rbr_od->value());
    brojevi();
  });
  connect(tdbn_krit_rbr_do, &TdbInputBox::changed, this, &na_k_nab_fin::brojevi);
  connect(tdbn_krit_rbr_do, &QLineEdit::editingFinished, this, [this] {
    if (tdbn_krit_rbr_do->toDouble() >= tdbn_krit_rbr_od->toDouble()) return;
    tdbn_krit_rbr_do->setValue(tdbn_krit_rbr_od->value());
    tdbn_krit_rbr_do->setFocus();
  });
  sy_util::FormSize(this, 9600, 8200, 1);
  sy_util::FormCenterTop(this);
  sy_cont::FormStyle(this);
}

na_k_nab_fin::~na_k_nab_fin() = default;

void na_k_nab_fin::Form_Init(QObject* recordset, const QString& jed, const QString& isp, float rbr,
                             const QDate& dat, bool automatic) {
  if (!sy_util::CheckPravoPristup(QString())) return;
  SyLibClsDataBase* db = app().dbCompany;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  bool ok = db != nullptr;
  for (int n : kOwnTables) ok = ok && sy_table::TableByNumber(*db, n, QString());
  if (!ok) {
    QApplication::restoreOverrideCursor();
    message(QStringLiteral("Otvaranje baze podataka nije uspjelo!"), SyLibClsMsg::Exclamation);
    return;
  }
  QString why;
  std::unique_ptr<SyLibClsDataBase> ledger = postingdb::Otvori(db->Connection(), true, &why);
  if (!ledger && !why.isEmpty()) {
    QApplication::restoreOverrideCursor();
    message(QStringLiteral("GREŠKA - OTVARANJE BAZE PODATAKA ZA FINANCIJSKO KNJIGOVODSTVO NIJE "
                           "USPJELO!!!\r\n") +
                why,
            SyLibClsMsg::Exclamation);
    return;
  }
  // The other company's ledger tables are made where missing; a failure shows in the run.
  if (ledger) procledger::TabliceKnjige(*ledger);
  QApplication::restoreOverrideCursor();

  na_k_nab_fin f(std::move(ledger), automatic, QApplication::activeWindow());
  QString bpi, npar, fin;
  if (auto* rs = qobject_cast<Recordset*>(recordset); rs && !rs->Eof() && !rs->Bof()) {
    bpi = tradedb::text(rs->Fields(QStringLiteral("ZNAB_BPI")).Value());
    npar = tradedb::text(rs->Fields(QStringLiteral("ZNAB_NPAR")).Value());
    fin = tradedb::text(rs->Fields(QStringLiteral("ZNAB_FIN")).Value());
  }
  f.pocetni_ =
      procledger::KriterijPocetni(db->Connection(), jed, isp, qint32(rbr), dat, bpi, npar, fin);
  f.exec();
}

QList<QWidget*> na_k_nab_fin::criteria() const {
  return {fram_krit,         tdbt_krit_jed,     tdbt_krit_isp, tdbn_krit_rbr_od,  tdbn_krit_rbr_do,
          tdbd_krit_raz_od,  tdbd_krit_raz_do,  fram_krit_fin, tdbt_krit_fin_isp, tdbn_krit_fin_rbr,
          tdbd_krit_fin_dat, tdbt_krit_fin_txt, cmdb_krit_ok};
}

void na_k_nab_fin::KriterijPocetni(const procledger::Kriterij& k) {
  tdbt_krit_jed->setValue(k.jed);
  tdbt_krit_isp->setValue(k.isp);
  tdbn_krit_rbr_od->setValue(k.rbrOd);
  tdbn_krit_rbr_do->setValue(k.rbrDo);
  tdbd_krit_raz_od->setValue(k.datOd);
  tdbd_krit_raz_do->setValue(k.datDo);
  tdbt_krit_fin_isp->setValue(k.finIsp);
  tdbd_krit_fin_dat->setValue(k.finDat);
  tdbt_krit_fin_txt->setValue(k.finTxt);
  // After the numbers: a change of the first number proposes it as the entry's number.
  tdbn_krit_fin_rbr->setValue(k.finRbr);
}

void na_k_nab_fin::firstActivation() {
  KriterijPocetni(pocetni_);
  if (automatic_) TemeljniceKreiraj();
}

// A single document goes into the entry shown; a range posts each into its own.
void na_k_nab_fin::brojevi() {
  const double od = tdbn_krit_rbr_od->toDouble(), doBr = tdbn_krit_rbr_do->toDouble();
  if (od > doBr) return;
  for (QWidget* w :
       {static_cast<QWidget*>(tdbn_krit_fin_rbr), static_cast<QWidget*>(tdbd_krit_fin_dat),
        static_cast<QWidget*>(tdbt_krit_fin_txt)})
    w->setVisible(od == doBr);
}

procledger::Kriterij na_k_nab_fin::kriterij() const {
  const auto day = [](TdbDate* d) { return d->isNull() ? QDate() : d->date(); };
  procledger::Kriterij k;
  k.jed = tdbt_krit_jed->text().trimmed();
  k.isp = tdbt_krit_isp->text().trimmed();
  k.rbrOd = qint32(tdbn_krit_rbr_od->toDouble());
  k.rbrDo = qint32(tdbn_krit_rbr_do->toDouble());
  k.datOd = day(tdbd_krit_raz_od);
  k.datDo = day(tdbd_krit_raz_do);
  k.finIsp = tdbt_krit_fin_isp->text().trimmed();
  k.finRbr = qint32(tdbn_krit_fin_rbr->toDouble());
  k.finDat = day(tdbd_krit_fin_dat);
  k.finTxt = tdbt_krit_fin_txt->text();
  return k;
}

void na_k_nab_fin::focus(procledger::Polje p) {
  using P = procledger::Polje;
  QWidget* w = p == P::Jed      ? static_cast<QWidget*>(tdbt_krit_jed)
               : p == P::Isp    ? tdbt_krit_isp
               : p == P::RbrOd  ? tdbn_krit_rbr_od
               : p == P::RbrDo  ? tdbn_krit_rbr_do
               : p == P::DatOd  ? tdbd_krit_raz_od
               : p == P::DatDo  ? tdbd_krit_raz_do
               : p == P::FinIsp ? tdbt_krit_fin_isp
               : p == P::FinRbr ? tdbn_krit_fin_rbr
               : p == P::FinDat ? static_cast<QWidget*>(tdbd_krit_fin_dat)
                                : nullptr;
  if (w && w->isEnabled()) w->setFocus();
}

void na_k_nab_fin::log(const QString& text) {
  lbox_proc->addItem(procledger::LogRedak(text));
  lbox_proc->setCurrentRow(lbox_proc->count() - 1);
}

void na_k_nab_fin::TemeljniceKreiraj() {
  using P = procledger::Polje;
  const procledger::Kriterij k = kriterij();
  const P p = procledger::Provjera(k);
  if (p != P::Nijedno) return focus(p);
  if (!automatic_ &&
      app().msg.MsgBox(
          QStringLiteral("Nastavak izvođenja knjiženja računa u financijsko knjigovodstvo?"),
          SyLibClsMsg::YesNo + SyLibClsMsg::Information, app().appTitle) != SyLibClsMsg::Yes)
    return focus(P::Jed);
  DbConnection& own = app().dbCompany->Connection();
  procledger::Knjizenje run(own, ledger_ ? &ledger_->Connection() : nullptr);
  QString why;
  const auto failed = [&] {
    app().err.Log(0, why, QStringLiteral("na_k_nab_fin"), QStringLiteral("cmdb_krit_ok_Click"),
                  QStringLiteral("na_k_nab_fin"), true);
  };
  if (!run.Pripremi(k, &why)) return failed();
  if (run.Ukupno() == 0) {
    message(QStringLiteral("Nema slogova koji zadovoljavaju uvjete!"), SyLibClsMsg::Information);
    return focus(P::Jed);
  }
  if (!automatic_) {
    bool postoji = false;
    if (!run.TemeljnicaPostoji(&postoji, &why)) return failed();
    if (postoji) {
      if (app().msg.MsgBox(QStringLiteral("Isprava postoji u financijskom knjigovodstvu.\r\n"
                                          "Nastavak knjiženja?"),
                           SyLibClsMsg::YesNo + SyLibClsMsg::Information,
                           app().appTitle) != SyLibClsMsg::Yes)
        return focus(P::Jed);
      run.Potvrdi();
    }
  }
  for (QWidget* w : criteria()) w->setEnabled(false);
  fram_proc->setEnabled(true);
  fram_proc->show();
  pbar_proc->setValue(0);
  cmdb_proc_cancel->setEnabled(false);
  running_ = true;
  run.Izvedi([this](const QString& line) { log(line); },
             [this](int percent) {
               pbar_proc->setValue(percent);
               QApplication::processEvents();
             });
  cmdb_proc_cancel->setText(QStringLiteral("&Kraj"));
  cmdb_proc_cancel->setEnabled(true);
  cmdb_proc_cancel->setFocus();
  running_ = false;
  if (k.finIsp != app().options.Kal_Defispfin) {
    app().options.Kal_Defispfin = k.finIsp;
    sy_util::ZapisiOpciju(QStringLiteral("Kal_Defispfin"), k.finIsp);
  }
  if (automatic_) Zatvori();
}

void na_k_nab_fin::Zatvori() {
  if (!running_) done(QDialog::Accepted);
}

void na_k_nab_fin::Cancel() {
  Zatvori();
}

void na_k_nab_fin::closeEvent(QCloseEvent* e) {
  if (running_) return e->ignore();
  SyFormDialog::closeEvent(e);
}

void na_k_nab_fin::LookUp(QWidget* ctrl) {
  stockforms::Picker p;
  p.list = std::make_unique<Recordset>();
  bool opened = false;
  if (ctrl == tdbt_krit_jed) {
    p.id = QStringLiteral("PJED");
    p.field = QStringLiteral("PJED_SIF");
    opened = p.list->Open(QStringLiteral("SELECT * FROM PJED"), *app().dbCompany);
  } else if (ctrl == tdbt_krit_isp) {
    p.id = QStringLiteral("RISP");
    p.field = QStringLiteral("RISP_SIF");
    opened = p.list->Open(QStringLiteral("SELECT * FROM RISP ORDER BY RISP_VRS"), *app().dbCompany);
  } else if (ctrl == tdbt_krit_fin_isp) {
    p.id = QStringLiteral("FISP");
    p.field = QStringLiteral("FISP_SIF");
    opened =
        p.list->Open(QStringLiteral("SELECT * FROM FISP"), ledger_ ? *ledger_ : *app().dbCompany);
  }
  if (opened) stockforms::Pick(p, this, ctrl);
}

void na_k_nab_fin::CtrlArray_KeyDown(QWidget* ctrl, int& KeyCode, int& Shift) {
  // Esc leaves a control disabled so that the form can close past it.
  if (KeyCode == sy_keys::Escape && Shift == 0) {
    ctrl->setEnabled(false);
    return;
  }
  SyFormDialog::CtrlArray_KeyDown(ctrl, KeyCode, Shift);
}
