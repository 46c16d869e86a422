#include "ledger/forms/gk_e_is2.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "codes/sy_util_lookups.h"
#include "company/recordset.h"
#include "company/sylibclscompany.h"
#include "core/appcontext.h"
#include "ledger/documents/journalheader.h"
#include "ledger/forms/gk_e_is1.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/formregistry.h"
#include "ui/sy_completion.h"
#include "ui/sy_cont.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"

using form_parts::Named;

namespace {

const char* const kAmount = "###,###,##0.00";
const QDate kZeroDate(1899, 12, 30);

TdbText* textBox(QWidget* p, const char* name, int length) {
  auto* t = Named<TdbText>(p, name);
  t->setMaxLength(length);
  return t;
}

TdbText* nameBox(QWidget* p, const char* name) {
  auto* t = Named<TdbText>(p, name);
  t->setReadOnly(true);
  t->setFocusPolicy(Qt::NoFocus);
  return t;
}

TdbNumber* numberBox(QWidget* p, const char* name, const char* format) {
  auto* n = Named<TdbNumber>(p, name);
  n->setDisplayFormat(QLatin1String(format));
  return n;
}

TdbDate* dateBox(QWidget* p, const char* name) {
  auto* d = Named<TdbDate>(p, name);
  d->setDisplayFormat(QStringLiteral("dd.mm.yyyy"));
  return d;
}

QDate shown(const QDate& d) {
  return d.isValid() && d > kZeroDate ? d : QDate();
}

}  // namespace

gk_e_is2::gk_e_is2(gk_e_is1* entry) : DocLineForm(entry), entry_(entry) {
  setObjectName(QStringLiteral("gk_e_is2"));
  SetPageDownConfirms(true);
  build();
  sy_util::FormSize(this, 10920, 9000, 1);
  sy_cont::FormStyle(this);
}

gk_e_is2::~gk_e_is2() = default;

void gk_e_is2::build() {
  const LedgerSettings& s = app().session.settings;
  auto* box = new QVBoxLayout(this);
  auto* g = new QGridLayout;
  int row = 0;
  const auto add = [&](const QString& label, QWidget* field, QWidget* name = nullptr) {
    auto* l = new QLabel(label, this);
    l->setBuddy(field);
    g->addWidget(l, row, 0);
    g->addWidget(field, row, 1);
    if (name) g->addWidget(name, row, 2);
    ++row;
    return l;
  };
  tdbn_fpgp_poz = numberBox(this, "tdbn_fpgp_poz", "#####0");
  tdbn_fpgp_poz->setReadOnly(true);
  tdbn_fpgp_poz->setEnabled(false);
  add(QStringLiteral("Pozicija:"), tdbn_fpgp_poz);
  tdbd_fpgp_dat = dateBox(this, "tdbd_fpgp_dat");
  add(QStringLiteral("Datum knjiženja*:"), tdbd_fpgp_dat);
  cbox_fpgp_vpr = Named<QComboBox>(this, "cbox_fpgp_vpr");
  cbox_fpgp_vpr->addItems({QStringLiteral("0 - Ostali promet"), QStringLiteral("1 - Ulazni račun"),
                           QStringLiteral("2 - Izlazni račun"),
                           QStringLiteral("3 - Plaćanje ul. računa"),
                           QStringLiteral("4 - Plaćanje iz. računa")});
  add(QStringLiteral("Vrsta prometa*:"), cbox_fpgp_vpr);
  tdbt_fpgp_kon = textBox(this, "tdbt_fpgp_kon", 8);
  tdbt_work_nkon = nameBox(this, "tdbt_work_nkon");
  cmdb_karticakonta = Named<QPushButton>(this, "cmdb_karticakonta");
  cmdb_karticakonta->setText(QStringLiteral("Kartica konta"));
  add(QStringLiteral("Konto*:"), tdbt_fpgp_kon, tdbt_work_nkon);
  g->addWidget(cmdb_karticakonta, row - 1, 3);
  tdbt_fpgp_ans = textBox(this, "tdbt_fpgp_ans", 10);
  tdbt_work_nans = nameBox(this, "tdbt_work_nans");
  tdbt_work_sans = nameBox(this, "tdbt_work_sans");
  add(QStringLiteral("Analitička šifra:"), tdbt_fpgp_ans, tdbt_work_nans);
  g->addWidget(tdbt_work_sans, row - 1, 3);
  tdbt_fpgp_rac = textBox(this, "tdbt_fpgp_rac", 20);
  cmdb_azr = Named<QPushButton>(this, "cmdb_azr");
  cmdb_azr->setText(QStringLiteral("Automatsko zatvaranje računa"));
  add(QStringLiteral("Broj računa*:"), tdbt_fpgp_rac, cmdb_azr);
  tdbd_fpgp_dvo = dateBox(this, "tdbd_fpgp_dvo");
  lbl_fpgp_dvo =
      add(QStringLiteral("Datum računa*: . . . . . . . . . . . . . . . . . . . ."), tdbd_fpgp_dvo);
  tdbn_work_dan = numberBox(this, "tdbn_work_dan", "####0");
  add(QStringLiteral("Dana:"), tdbn_work_dan);
  tdbd_fpgp_val = dateBox(this, "tdbd_fpgp_val");
  add(QStringLiteral("Valuta računa*:"), tdbd_fpgp_val);
  cbox_fpgp_vpl = Named<QComboBox>(this, "cbox_fpgp_vpl");
  cbox_fpgp_vpl->addItems(
      {QStringLiteral("1 - (O) u gotovini"), QStringLiteral("2 - (T) transakcijski"),
       QStringLiteral("3 - (O) u naravi"), QStringLiteral("4 - (O) obrač.plaćanje"),
       QStringLiteral("5 - (Z) ostalo")});
  lcbox_fpgp_vpl =
      add(QStringLiteral("&Način plaćanja. . . . . . . . . . . . . . . . . . . ."), cbox_fpgp_vpl);
  lcbox_fpgp_vpl->setObjectName(QStringLiteral("lcbox_fpgp_vpl"));
  tdbt_fpgp_kom = textBox(this, "tdbt_fpgp_kom", 4);
  tdbt_work_nkom = nameBox(this, "tdbt_work_nkom");
  QLabel* lkom = add(QStringLiteral("Komercijalist:"), tdbt_fpgp_kom, tdbt_work_nkom);
  tdbt_fpgp_mjt = textBox(this, "tdbt_fpgp_mjt", 10);
  tdbt_work_nmjt = nameBox(this, "tdbt_work_nmjt");
  QLabel* lmjt = add(QStringLiteral("Mjesto troška:"), tdbt_fpgp_mjt, tdbt_work_nmjt);
  tdbt_fpgp_job = textBox(this, "tdbt_fpgp_job", 20);
  tdbt_work_njob = nameBox(this, "tdbt_work_njob");
  QLabel* ljob = add(QStringLiteral("Ugovor/posao:"), tdbt_fpgp_job, tdbt_work_njob);
  tdbt_fpgp_rnl = textBox(this, "tdbt_fpgp_rnl", 20);
  tdbt_work_nrnl = nameBox(this, "tdbt_work_nrnl");
  QLabel* lrnl = add(QStringLiteral("Radni nalog:"), tdbt_fpgp_rnl, tdbt_work_nrnl);
  tdbt_fpgp_txt = textBox(this, "tdbt_fpgp_txt", 40);
  add(QStringLiteral("Opis knjiženja:"), tdbt_fpgp_txt);
  tdbn_fpgp_dug = numberBox(this, "tdbn_fpgp_dug", kAmount);
  add(QStringLiteral("Duguje:"), tdbn_fpgp_dug);
  tdbn_fpgp_pot = numberBox(this, "tdbn_fpgp_pot", kAmount);
  add(QStringLiteral("Potražuje:"), tdbn_fpgp_pot);
  box->addLayout(g);

  frame_dev = Named<QFrame>(this, "frame_dev");
  auto* dev = new QGridLayout(frame_dev);
  tdbt_fpgp_dval = textBox(frame_dev, "tdbt_fpgp_dval", 3);
  tdbn_fpgp_dtec = numberBox(frame_dev, "tdbn_fpgp_dtec", "##0.000000");
  cmdb_dtec_obr = Named<QPushButton>(frame_dev, "cmdb_dtec_obr");
  cmdb_dtec_obr->setText(QStringLiteral("<Izr>"));
  tdbn_fpgp_ddug = numberBox(frame_dev, "tdbn_fpgp_ddug", kAmount);
  tdbn_fpgp_dpot = numberBox(frame_dev, "tdbn_fpgp_dpot", kAmount);
  dev->addWidget(new QLabel(QStringLiteral("Valuta:"), frame_dev), 0, 0);
  dev->addWidget(tdbt_fpgp_dval, 0, 1);
  dev->addWidget(new QLabel(QStringLiteral("Tečaj:"), frame_dev), 0, 2);
  dev->addWidget(tdbn_fpgp_dtec, 0, 3);
  dev->addWidget(cmdb_dtec_obr, 0, 4);
  dev->addWidget(new QLabel(QStringLiteral("Duguje (DEV):"), frame_dev), 1, 0);
  dev->addWidget(tdbn_fpgp_ddug, 1, 1);
  dev->addWidget(new QLabel(QStringLiteral("Potražuje (DEV):"), frame_dev), 1, 2);
  dev->addWidget(tdbn_fpgp_dpot, 1, 3);
  box->addWidget(frame_dev);

  // The hidden hand-over fields of the open-item picker and the automatic closing.
  tdbn_fost_vpr = Named<TdbNumber>(this, "tdbn_fost_vpr");
  tdbt_azr_txt = Named<TdbText>(this, "tdbt_azr_txt");
  tdbn_azr_izn = numberBox(this, "tdbn_azr_izn", kAmount);
  for (QWidget* w : {(QWidget*)tdbn_fost_vpr, (QWidget*)tdbt_azr_txt, (QWidget*)tdbn_azr_izn})
    w->hide();

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  auto* ok = Named<QPushButton>(this, "cmdb_uredu");
  ok->setText(QStringLiteral("&U redu"));
  auto* cancel = Named<QPushButton>(this, "cmdb_odustani");
  cancel->setText(QStringLiteral("&Odustani"));
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  box->addLayout(buttons);
  setButtons(ok, cancel);

  // Fields the company does not use stay hidden for good.
  const bool rnl = s.FINURNL == 1;
  for (auto [shown, widgets] :
       {std::pair{s.DCFG_FIN_UKOM == 1, QList<QWidget*>{lkom, tdbt_fpgp_kom, tdbt_work_nkom}},
        {s.DCFG_FIN_UMJT == 1, QList<QWidget*>{lmjt, tdbt_fpgp_mjt, tdbt_work_nmjt}},
        {s.DCFG_FIN_UKAL == 1 && !rnl, QList<QWidget*>{ljob, tdbt_fpgp_job, tdbt_work_njob}},
        {rnl, QList<QWidget*>{lrnl, tdbt_fpgp_rnl, tdbt_work_nrnl}}})
    for (QWidget* w : widgets) {
      w->setVisible(shown);
      w->setEnabled(shown);
    }
  frame_dev->hide();
  frame_dev->setEnabled(false);

  for (QWidget* w : {(QWidget*)tdbd_fpgp_dat, (QWidget*)cbox_fpgp_vpr, (QWidget*)tdbt_fpgp_kon,
                     (QWidget*)tdbt_fpgp_ans, (QWidget*)tdbt_fpgp_rac, (QWidget*)tdbd_fpgp_dvo,
                     (QWidget*)tdbn_work_dan, (QWidget*)tdbd_fpgp_val, (QWidget*)cbox_fpgp_vpl})
    CtrlArray.Add(w);
  if (s.DCFG_FIN_UKOM == 1) CtrlArray.Add(tdbt_fpgp_kom);
  if (s.DCFG_FIN_UMJT == 1) CtrlArray.Add(tdbt_fpgp_mjt);
  if (s.DCFG_FIN_UKAL == 1 && !rnl) CtrlArray.Add(tdbt_fpgp_job);
  if (rnl) CtrlArray.Add(tdbt_fpgp_rnl);
  for (QWidget* w : {(QWidget*)tdbt_fpgp_txt, (QWidget*)tdbn_fpgp_dug, (QWidget*)tdbn_fpgp_pot,
                     (QWidget*)tdbt_fpgp_dval, (QWidget*)tdbn_fpgp_dtec, (QWidget*)tdbn_fpgp_ddug,
                     (QWidget*)tdbn_fpgp_dpot, (QWidget*)ok})
    CtrlArray.Add(w);

  connect(cbox_fpgp_vpr, &QComboBox::currentIndexChanged, this, &gk_e_is2::kindChanged);
  // A digit 0 to 4 typed picks that kind; any other character kind 0.
  sy_util::ListTakesTypedKeys(cbox_fpgp_vpr, [](const QString& t) {
    const QChar c = t.at(0);
    return c >= QLatin1Char('0') && c <= QLatin1Char('4') ? c.digitValue() : 0;
  });
  connect(tdbt_fpgp_kon, &QLineEdit::textChanged, this, &gk_e_is2::accountChanged);
  connect(tdbt_fpgp_ans, &QLineEdit::textChanged, this, &gk_e_is2::analyticChanged);
  connect(tdbt_fpgp_rac, &QLineEdit::textChanged, this, &gk_e_is2::invoiceChanged);
  for (TdbText* t : {tdbt_fpgp_kom, tdbt_fpgp_mjt, tdbt_fpgp_job, tdbt_fpgp_rnl})
    connect(t, &QLineEdit::textChanged, this, [this, t] { codeChanged(t); });
  connect(tdbd_fpgp_dvo, &TdbInputBox::changed, this, &gk_e_is2::dueFromDays);
  connect(tdbn_work_dan, &TdbInputBox::changed, this, &gk_e_is2::dueFromDays);
  connect(tdbt_fpgp_dval, &QLineEdit::textChanged, this, &gk_e_is2::currencyChanged);
  connect(cmdb_dtec_obr, &QPushButton::clicked, this, &gk_e_is2::rateButton);
  connect(cmdb_azr, &QPushButton::clicked, this, &gk_e_is2::autoClosing);
  connect(cmdb_karticakonta, &QPushButton::clicked, this, &gk_e_is2::accountCard);
}

bool gk_e_is2::Stavka_Add(Recordset& prsTMP991) {
  return open(prsTMP991, true, false, QStringLiteral("Dodavanje stavke..."));
}

bool gk_e_is2::Stavka_Edit(Recordset& prsTMP991) {
  return open(prsTMP991, false, true, QStringLiteral("Ispravak stavke..."));
}

bool gk_e_is2::Stavka_Clone(Recordset& prsTMP991) {
  const bool any = prsTMP991.RecordCount() > 0 && !prsTMP991.Eof() && !prsTMP991.Bof();
  return open(prsTMP991, true, any, QStringLiteral("Dodavanje stavke ..."));
}

bool gk_e_is2::open(Recordset& rs, bool adding, bool load, const QString& caption) {
  lines_ = &rs;
  adding_ = adding;
  written_ = false;
  closing_ = false;
  loading_ = true;
  clearFields();
  if (load) loadLine();
  if (adding) {
    const ledger::NoviRed n =
        ledger::NoviRedIza(rs, entry_->tdbd_fzgp_dat->date(), entry_->tdbt_fzgp_txt->text());
    tdbn_fpgp_poz->setValue(n.poz);
    tdbd_fpgp_dat->setValue(n.dat.isValid() ? QVariant(n.dat) : QVariant());
    tdbt_fpgp_txt->setValue(n.txt);
  }
  loading_ = false;
  activated_ = false;
  setWindowTitle(caption);
  exec();
  return written_;
}

void gk_e_is2::clearFields() {
  for (TdbText* t : {tdbt_work_nkon, tdbt_work_nans, tdbt_work_sans, tdbt_work_nkom, tdbt_work_nmjt,
                     tdbt_work_njob, tdbt_work_nrnl, tdbt_fpgp_rac, tdbt_fpgp_kom, tdbt_fpgp_mjt,
                     tdbt_fpgp_job, tdbt_fpgp_rnl, tdbt_fpgp_txt, tdbt_fpgp_dval})
    t->setValue(QString());
  cmdb_karticakonta->setEnabled(false);
  tdbn_fpgp_poz->setValue(0);
  tdbd_fpgp_dat->setValue(entry_->tdbd_fzgp_dat->value());
  cbox_fpgp_vpr->blockSignals(true);
  cbox_fpgp_vpr->setCurrentIndex(0);
  cbox_fpgp_vpr->blockSignals(false);
  tdbt_fpgp_ans->setValue(QString());
  tdbd_fpgp_dvo->setValue(QVariant());
  tdbd_fpgp_val->setValue(QVariant());
  tdbn_work_dan->setValue(0);
  cbox_fpgp_vpl->setCurrentIndex(1);
  for (TdbNumber* n : {tdbn_fpgp_dug, tdbn_fpgp_pot, tdbn_fpgp_dtec, tdbn_fpgp_ddug, tdbn_fpgp_dpot,
                       tdbn_fost_vpr, tdbn_azr_izn})
    n->setValue(0);
  pdvkPar_.clear();
  pdvkNpar_.clear();
  pdvkBpar_.clear();
  pdvkRac_.clear();
  partner_ = {};
  fost_.reset();
  // No account: every field the account opens starts closed.
  tdbt_fpgp_kon->setValue(QString());
  accountChanged();
  kindChanged();
}

void gk_e_is2::loadLine() {
  const ledger::Stavka s = ledger::StavkaUcitaj(*lines_);
  const bool rnl = app().session.settings.FINURNL == 1;
  tdbn_fpgp_poz->setValue(s.poz);
  tdbd_fpgp_dat->setValue(s.dat.isValid() ? QVariant(s.dat) : QVariant());
  cbox_fpgp_vpr->setCurrentIndex(qBound(0, s.vpr, 4));
  kindChanged();
  tdbt_fpgp_kon->setValue(s.kon);
  tdbt_fpgp_ans->setValue(s.ans);
  tdbt_fpgp_rac->setValue(s.rac);
  tdbd_fpgp_dvo->setValue(shown(s.dvo).isValid() ? QVariant(s.dvo) : QVariant());
  tdbd_fpgp_val->setValue(shown(s.val).isValid() ? QVariant(s.val) : QVariant());
  cbox_fpgp_vpl->setCurrentIndex(qBound(0, s.vpl - 1, 4));
  tdbt_fpgp_kom->setValue(s.kom);
  tdbt_fpgp_mjt->setValue(s.mjt);
  tdbt_fpgp_job->setValue(rnl ? QString() : s.trg);
  if (rnl) tdbt_fpgp_rnl->setValue(s.trg);
  tdbt_fpgp_txt->setValue(s.txt);
  tdbn_fpgp_dug->setValue(QVariant::fromValue(s.iznosi.dug));
  tdbn_fpgp_pot->setValue(QVariant::fromValue(s.iznosi.pot));
  tdbt_fpgp_dval->setValue(s.dval);
  tdbn_fpgp_dtec->setValue(double(s.dtec));
  tdbn_fpgp_ddug->setValue(QVariant::fromValue(s.iznosi.ddug));
  tdbn_fpgp_dpot->setValue(QVariant::fromValue(s.iznosi.dpot));
  tdbn_work_dan->blockSignals(true);
  tdbn_work_dan->setValue(s.dvo.isValid() && s.val.isValid() ? s.dvo.daysTo(s.val) : 0);
  tdbn_work_dan->blockSignals(false);
  pdvkPar_ = s.pdvkPar;
  pdvkNpar_ = s.pdvkNpar;
  pdvkBpar_ = s.pdvkBpar;
  pdvkRac_ = s.pdvkRac;
}

ledger::Stavka gk_e_is2::line() const {
  ledger::Stavka s;
  s.poz = qint32(tdbn_fpgp_poz->toDouble());
  s.dat = tdbd_fpgp_dat->date();
  s.vpr = cbox_fpgp_vpr->currentIndex();
  s.kon = tdbt_fpgp_kon->text();
  s.ans = tdbt_fpgp_ans->text();
  s.rac = tdbt_fpgp_rac->text();
  s.dvo = tdbd_fpgp_dvo->date();
  s.val = tdbd_fpgp_val->date();
  s.vpl = cbox_fpgp_vpl->currentIndex() + 1;
  s.kom = tdbt_fpgp_kom->text();
  s.mjt = tdbt_fpgp_mjt->text();
  s.trg = app().session.settings.FINURNL == 1 ? tdbt_fpgp_rnl->text() : tdbt_fpgp_job->text();
  s.txt = tdbt_fpgp_txt->text();
  s.iznosi = {tdbn_fpgp_dug->toCurrency(), tdbn_fpgp_pot->toCurrency(),
              tdbn_fpgp_ddug->toCurrency(), tdbn_fpgp_dpot->toCurrency()};
  s.dval = tdbt_fpgp_dval->text();
  s.dtec = float(tdbn_fpgp_dtec->toDouble());
  const QString ans = tdbt_fpgp_ans->text().trimmed();
  s.fansNaz = ans.isEmpty() ? tdbt_work_nkon->text() : tdbt_work_nans->text();
  s.pdvkPar = pdvkPar_;
  s.pdvkNpar = pdvkNpar_;
  s.pdvkBpar = pdvkBpar_;
  s.pdvkRac = pdvkRac_;
  return s;
}

bool gk_e_is2::Pohrani() {
  ledger::Stavka s = line();
  const ledger::Polja p = ledger::OtvorenaPolja(s.vpr, konto_, app().session.settings,
                                                entry_->chkb_kvfinisp_chkir->isChecked());
  const QString refused =
      ledger::StavkaProvjera(s, p, konto_, partner_, app().session.settings, adding_);
  if (!refused.isEmpty()) {
    if (auto* w = findChild<QWidget*>(refused); w && w->isEnabled()) w->setFocus();
    return false;
  }
  ledger::Iznosi d;
  QString why;
  if (!ledger::StavkaZapisi(*lines_, s, adding_, &d, &why)) {
    // What was typed so far is kept aside before the error is shown.
    ledger::TmpSpremi(*lines_, ledger::TmpDatoteka());
    app().err.Log(0, why, QStringLiteral("gk_e_is2"), QStringLiteral("cmdStavkaUredu"),
                  QStringLiteral("gk_e_is2"), true);
    return false;
  }
  pdvkPar_ = s.pdvkPar;
  pdvkNpar_ = s.pdvkNpar;
  pdvkBpar_ = s.pdvkBpar;
  pdvkRac_ = s.pdvkRac;
  entry_->Iznosi_Dodaj(d);
  entry_->chkb_update->setChecked(true);
  written_ = true;
  afterSave();
  closing_ = true;
  accept();
  return true;
}

// The VAT-book row of an invoice line and the KPI row of a line on a KPI account, then the
// lines put aside at every fifth added line.
void gk_e_is2::afterSave() {
  const LedgerSettings& s = app().session.settings;
  const FormRegistry& forms = FormRegistry::Current();
  const int vpr = cbox_fpgp_vpr->currentIndex();
  const QVariant lines = QVariant::fromValue<QObject*>(lines_);
  const QVariant form = QVariant::fromValue<QObject*>(entry_);
  if (s.DCFG_FIN_APDVK == 1 && (vpr == 1 || vpr == 2) && !sy_util::TipTemeljnice(entry_->Kind()) &&
      forms.Has(ledger::PdvkForma(app().euro.DCFG_DRZ))) {
    forms.Run(ledger::PdvkForma(app().euro.DCFG_DRZ),
              {lines, entry_->Kind(), entry_->Number(), false});
  }
  if (s.FINAKPII == 1 && konto_.kpi == 1 && forms.Has(QStringLiteral("kpi_e_isp1.Isprava_Edit"))) {
    const bool skip = (konto_.kpiDugPot == 1 && tdbn_fpgp_dug->toCurrency() == Currency()) ||
                      (konto_.kpiDugPot == 2 && tdbn_fpgp_pot->toCurrency() == Currency());
    if (!skip) {
      Recordset kpi;
      forms.Run(QStringLiteral("kpi_e_isp1.Isprava_Edit"),
                {1, konto_.kpiX == 2 ? 2 : 1, QVariant::fromValue<QObject*>(&kpi), lines, form});
    }
  }
  if (adding_ && qint32(tdbn_fpgp_poz->toDouble()) % 5 == 0)
    ledger::TmpSpremi(*lines_, ledger::TmpDatoteka());
}

void gk_e_is2::firstActivation() {
  if (!activated_) tdbd_fpgp_dat->setFocus();
  activated_ = true;
}
