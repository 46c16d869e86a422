#include "stock/forms/rk_e_is1.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "codes/codelookup.h"
#include "codes/sy_util_validators.h"
#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "docfamily/forms/docgriddelegate.h"
#include "stock/documents/stocksave.h"
#include "stock/forms/rk_e_is2.h"
#include "stock/forms/stockforms.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/formregistry.h"
#include "ui/sy_cont.h"
#include "ui/sy_gridutil.h"
#include "ui/sy_keys.h"
#include "ui/sygrid.h"
#include "ui/sylibclspopupmenu.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"
#include "ui/tdbtime.h"

using form_parts::Named;

namespace {

const QString kModule = QStringLiteral("rk_e_is1");
const QString kAmount = QStringLiteral("###,###,##0.00");

QString textOf(const TdbText* t) {
  return t->value().toString();
}

TdbNumber* number(QWidget* parent, const char* name, const QString& format) {
  auto* n = Named<TdbNumber>(parent, name);
  n->setDisplayFormat(format);
  return n;
}

}  // namespace

rk_e_is1::rk_e_is1(QWidget* parent) : DocHeaderForm(kModule, SyLibClsMsg::Information, parent) {
  auto* box = new QVBoxLayout(this);
  Toolbar1 = Named<QToolBar>(this, "Toolbar1");
  Toolbar1->addAction(QStringLiteral("Pohrani"))->setObjectName(QStringLiteral("tbok"));
  Toolbar1->addAction(QStringLiteral("Odustani"))->setObjectName(QStringLiteral("tbcancel"));
  connect(Toolbar1, &QToolBar::actionTriggered, this, [this](QAction* a) {
    if (a->objectName() == QLatin1String("tbok"))
      Pohrani();
    else
      Isprava_Izlaz();
  });
  box->addWidget(Toolbar1);

  TabOne_Zaglavlje = Named<QTabWidget>(this, "TabOne_Zaglavlje");
  auto* general = new QWidget;
  auto* g = new QGridLayout(general);
  tdbt_zdok_jed = Named<TdbText>(this, "tdbt_zdok_jed");
  tdbt_zdok_isp = Named<TdbText>(this, "tdbt_zdok_isp");
  tdbn_zdok_rbr = number(this, "tdbn_zdok_rbr", QStringLiteral("#####0"));
  tdbd_zdok_dat = Named<TdbDate>(this, "tdbd_zdok_dat");
  tdbt_zdok_time = Named<TdbTime>(this, "tdbt_zdok_time");
  tdbt_zdok_time->setDisplayFormat(QStringLiteral("hh:nn:ss"));
  tdbt_zdok_par = Named<TdbText>(this, "tdbt_zdok_par");
  tdbt_zdok_npar = Named<TdbText>(this, "tdbt_zdok_npar");
  tdbt_zdok_nar = Named<TdbText>(this, "tdbt_zdok_nar");
  tdbt_zdok_txt = Named<TdbText>(this, "tdbt_zdok_txt");
  tdbt_zdok_bpi = Named<TdbText>(this, "tdbt_zdok_bpi");
  tdbt_zdok_bpi->setReadOnly(true);
  tdbt_zdok_jed->setMaxLength(4);
  tdbt_zdok_isp->setMaxLength(3);
  tdbt_zdok_par->setMaxLength(10);
  tdbt_zdok_nar->setMaxLength(40);
  int r = 0;
  const auto add = [&](const char* caption, QWidget* w, QWidget* second = nullptr) {
    g->addWidget(new QLabel(QString::fromUtf8(caption), general), r, 0);
    g->addWidget(w, r, 1);
    if (second) g->addWidget(second, r, 2);
    ++r;
  };
  add("Poslovna jedinica:", tdbt_zdok_jed);
  add("Isprava:", tdbt_zdok_isp);
  add("Broj:", tdbn_zdok_rbr);
  add("Datum / vrijeme:", tdbd_zdok_dat, tdbt_zdok_time);
  add("Partner:", tdbt_zdok_par, tdbt_zdok_npar);
  add("Narudžba:", tdbt_zdok_nar);
  add("Opis:", tdbt_zdok_txt);
  add("Veza:", tdbt_zdok_bpi);
  g->setColumnStretch(2, 1);
  TabOne_Zaglavlje->addTab(general, QStringLiteral("Osnovni podaci"));
  auto* commission = new QWidget;
  auto* c = new QFormLayout(commission);
  tdbt_zdok_kik = Named<TdbText>(this, "tdbt_zdok_kik");
  tdbt_zdok_kik->setMaxLength(10);
  tdbt_work_nkik = Named<TdbText>(this, "tdbt_work_nkik");
  tdbt_work_nkik->setReadOnly(true);
  c->addRow(QStringLiteral("Komisija:"), tdbt_zdok_kik);
  c->addRow(QString(), tdbt_work_nkik);
  TabOne_Zaglavlje->addTab(commission, QStringLiteral("Komisija"));
  auto* order = new QWidget;
  auto* o = new QFormLayout(order);
  tdbt_zdok_rnl = Named<TdbText>(this, "tdbt_zdok_rnl");
  tdbt_zdok_rnl->setMaxLength(20);
  tdbt_work_nrnl = Named<TdbText>(this, "tdbt_work_nrnl");
  tdbt_work_nrnl->setReadOnly(true);
  o->addRow(QStringLiteral("Radni nalog:"), tdbt_zdok_rnl);
  o->addRow(QString(), tdbt_work_nrnl);
  TabOne_Zaglavlje->addTab(order, QStringLiteral("Radni nalog"));
  box->addWidget(TabOne_Zaglavlje);

  // Values behind the fields, not shown.
  tdbn_risp_tip = number(this, "tdbn_risp_tip", QStringLiteral("#####0"));
  tdbn_risp_par = number(this, "tdbn_risp_par", QStringLiteral("#####0"));
  tdbn_pjed_tip = number(this, "tdbn_pjed_tip", QStringLiteral("#####0"));
  tdbn_pjed_mnv = number(this, "tdbn_pjed_mnv", QStringLiteral("#####0"));
  for (QWidget* w : {(QWidget*)tdbn_risp_tip, (QWidget*)tdbn_risp_par, (QWidget*)tdbn_pjed_tip,
                     (QWidget*)tdbn_pjed_mnv})
    w->hide();
  setKeyFields(tdbt_zdok_jed, tdbt_zdok_isp, tdbn_zdok_rbr, tdbd_zdok_dat);

  QList<QPushButton*> mobile;
  box->addLayout(linesRow(this,
                          {{"cmdb_poz_importminv", QStringLiteral("&Uvezi iz mobilne liste")},
                           {"cmdb_poz_exportminv", QStringLiteral("&Izvezi u mobilnu listu")}},
                          &mobile),
                 1);
  cmdb_poz_importminv = mobile[0];
  cmdb_poz_exportminv = mobile[1];
  connect(cmdb_poz_exportminv, &QPushButton::clicked, this, &rk_e_is1::cmdb_poz_exportminv_Click);
  connect(cmdb_poz_importminv, &QPushButton::clicked, this, &rk_e_is1::cmdb_poz_importminv_Click);

  auto* totals = new QHBoxLayout;
  totals->addStretch(1);
  const std::pair<TdbNumber**, const char*> sums[] = {{&tdbn_uk_kol, "tdbn_uk_kol"},
                                                      {&tdbn_uk_nv, "tdbn_uk_nv"},
                                                      {&tdbn_uk_vbp, "tdbn_uk_vbp"},
                                                      {&tdbn_uk_vpn, "tdbn_uk_vpn"},
                                                      {&tdbn_uk_vsp, "tdbn_uk_vsp"}};
  for (const auto& [target, name] : sums) {
    *target = number(this, name, kAmount);
    (*target)->setReadOnly(true);
    totals->addWidget(*target);
  }
  tdbn_uk_kol->setDisplayFormat(QStringLiteral("###,###,##0.000"));
  box->addLayout(totals);
  pbar_poz = Named<QProgressBar>(this, "pbar_poz");
  pbar_poz->hide();
  box->addWidget(pbar_poz);

  // Change handling runs for what the user types and what the form writes.
  connect(tdbt_zdok_jed, &QLineEdit::textChanged, this, &rk_e_is1::jedChanged);
  connect(tdbt_zdok_isp, &QLineEdit::textChanged, this, &rk_e_is1::ispChanged);
  connect(tdbt_zdok_par, &QLineEdit::textChanged, this, &rk_e_is1::parChanged);
  connect(tdbt_zdok_kik, &QLineEdit::textChanged, this,
          [this] { tdbt_work_nkik->setValue(stockdoc::NazivKomisije(textOf(tdbt_zdok_kik))); });
  connect(tdbt_zdok_rnl, &QLineEdit::textChanged, this,
          [this] { tdbt_work_nrnl->setValue(stockdoc::NazivRadnogNaloga(textOf(tdbt_zdok_rnl))); });
  // Every edit of the header marks the document changed, so closing asks before dropping it.
  for (TdbText* t : {tdbt_zdok_jed, tdbt_zdok_isp, tdbt_zdok_par, tdbt_zdok_npar, tdbt_zdok_kik,
                     tdbt_zdok_rnl, tdbt_zdok_nar, tdbt_zdok_txt})
    connect(t, &QLineEdit::textChanged, this, &rk_e_is1::changed);
  for (TdbInputBox* b :
       {(TdbInputBox*)tdbn_zdok_rbr, (TdbInputBox*)tdbd_zdok_dat, (TdbInputBox*)tdbt_zdok_time})
    connect(b, &TdbInputBox::changed, this, &rk_e_is1::changed);

  const SessionSettings& s = app().session.settings;
  tdbt_zdok_time->setEnabled(s.TRGUZDOKTIME == 1);
  TabOne_Zaglavlje->setTabEnabled(1, s.DCFG_TRG_KOMISIJA == 1);
  tdbt_zdok_kik->setEnabled(s.DCFG_TRG_KOMISIJA == 1);
  TabOne_Zaglavlje->setTabEnabled(2, s.FINURNL == 1);
  tdbt_zdok_rnl->setEnabled(s.FINURNL == 1);
  for (QWidget* w : {(QWidget*)tdbt_zdok_jed, (QWidget*)tdbt_zdok_isp, (QWidget*)tdbn_zdok_rbr,
                     (QWidget*)tdbd_zdok_dat})
    CtrlArray.Add(w);
  if (s.TRGUZDOKTIME == 1) CtrlArray.Add(tdbt_zdok_time);
  CtrlArray.Add(tdbt_zdok_par);
  CtrlArray.Add(tdbt_zdok_txt);
  if (s.DCFG_TRG_KOMISIJA == 1) CtrlArray.Add(tdbt_zdok_kik);
  if (s.FINURNL == 1) {
    CtrlArray.Add(tdbt_zdok_rnl);
    CtrlArray.Add(tdbt_zdok_nar);
  }
  CtrlArray.Add(cmdb_poz_add);

  lines_ = stockdoc::TmpRs991();
  quantities_ = stockdoc::TmpRs992();
  buildGrid();
  sy_util::FormSize(this, 11600, 7600, 1);
  sy_util::FormTopRight(this);
  sy_cont::FormStyle(this);
}

rk_e_is1::~rk_e_is1() = default;

bool rk_e_is1::Isprava_Add(int callMode, Recordset& list, Recordset& lines,
                           const QString& filterJed, const QString& filterIsp) {
  setWindowTitle(QStringLiteral("Dodavanje isprave"));
  return open(stockdoc::New, callMode, list, lines, filterJed, filterIsp, false);
}

bool rk_e_is1::Isprava_Edit(int callMode, Recordset& list, Recordset& lines) {
  setWindowTitle(QStringLiteral("Ispravak isprave..."));
  return open(stockdoc::Edit, callMode, list, lines, {}, {}, false);
}

bool rk_e_is1::Isprava_View(int callMode, Recordset& list, Recordset& lines) {
  setWindowTitle(QStringLiteral("Ispravak isprave..."));
  return open(stockdoc::View, callMode, list, lines, {}, {}, false);
}

bool rk_e_is1::Isprava_Clone(int callMode, Recordset& list, Recordset& lines,
                             const QString& filterJed, const QString& filterIsp) {
  setWindowTitle(QStringLiteral("Kloniranje isprave"));
  return open(stockdoc::New, callMode, list, lines, filterJed, filterIsp, true);
}

bool rk_e_is1::open(int mode, int callMode, Recordset& list, Recordset&, const QString& filterJed,
                    const QString& filterIsp, bool clone) {
  beginOpen(mode, list);
  callMode_ = callMode;
  clearHeader();
  const bool onRow = list.IsOpen() && list.RecordCount() > 0 && !list.Eof() && !list.Bof();
  if (clone || mode != stockdoc::New) {
    Zaglavlje_Ucitaj();
    const stockdoc::Header h = Zaglavlje();
    stockdoc::Totals t;
    QString error;
    if (!stockdoc::Stavke_Ucitaj(h.jed, h.isp, h.rbr, *lines_, clone ? nullptr : quantities_.get(),
                                 &t, &error))
      app().err.Log(0, error, kModule, QStringLiteral("Stavke_Ucitaj"), kModule);
  }
  if (mode == stockdoc::New) {
    if (!clone) {
      tdbt_zdok_jed->setValue(onRow ? list.Fields(QStringLiteral("ZDOK_JED")).Value().toString()
                                    : filterJed);
      tdbt_zdok_isp->setValue(onRow ? list.Fields(QStringLiteral("ZDOK_ISP")).Value().toString()
                                    : filterIsp);
    }
    proposeNumber();
    tdbd_zdok_dat->setValue(stockdoc::DanasUGodini());
    tdbt_zdok_time->setValue(app().session.settings.TRGUZDOKTIME == 1 && !clone
                                 ? QVariant(QTime::currentTime())
                                 : QVariant());
  }
  showTotals();
  const bool view = mode == stockdoc::View;
  Toolbar1->actions().first()->setEnabled(!view);
  cmdb_poz_importminv->setEnabled(!view &&
                                  FormRegistry::Current().Has(QStringLiteral("mla_b_list")));
  cmdb_poz_exportminv->setEnabled(FormRegistry::Current().Has(QStringLiteral("mla_a_list1")));
  finishOpen(clone);
  PopUpMenuPoz->AddItem({}, {}, syLibClsPopUpMenu::Separator);
  PopUpMenuPoz->AddItem(QStringLiteral("importminv"),
                        QStringLiteral("&Uvezi stavke iz mobilne liste"), 0,
                        cmdb_poz_importminv->isEnabled() ? 0 : syLibClsPopUpMenu::Greyed);
  PopUpMenuPoz->AddItem(QStringLiteral("exportminv"),
                        QStringLiteral("&Izvezi stavke u mobilnu listu"), 0,
                        cmdb_poz_exportminv->isEnabled() ? 0 : syLibClsPopUpMenu::Greyed);
  PopUpMenuPoz->AddItem({}, {}, syLibClsPopUpMenu::Separator);
  PopUpMenuPoz->AddItem(QStringLiteral("clipboard"),
                        QStringLiteral("&Kopiraj stavke u međuspremnik"), 0,
                        view ? syLibClsPopUpMenu::Greyed : 0);
  exec();
  chkb_update->setChecked(false);
  if (saved_) stockdoc::ObracunNakonPohrane(Zaglavlje());
  return saved_;
}

void rk_e_is1::clearHeader() {
  for (TdbText* t :
       {tdbt_zdok_jed, tdbt_zdok_isp, tdbt_zdok_par, tdbt_zdok_npar, tdbt_zdok_kik, tdbt_work_nkik,
        tdbt_zdok_rnl, tdbt_work_nrnl, tdbt_zdok_nar, tdbt_zdok_txt, tdbt_zdok_bpi})
    t->setValue(QString());
  tdbn_zdok_rbr->setValue(0);
  tdbd_zdok_dat->setValue(QVariant());
  tdbt_zdok_time->setValue(QVariant());
  lines_->Close();
  lines_->Open();
  quantities_->Close();
  quantities_->Open();
}

void rk_e_is1::Zaglavlje_Ucitaj() {
  const stockdoc::Header h = stockdoc::Zaglavlje_Ucitaj(*list_);
  tdbt_zdok_jed->setValue(h.jed);
  tdbt_zdok_isp->setValue(h.isp);
  tdbn_zdok_rbr->setValue(h.rbr);
  tdbd_zdok_dat->setValue(h.dat.isValid() ? QVariant(h.dat) : QVariant());
  const QTime t = QTime::fromString(h.time, QStringLiteral("hh:mm:ss"));
  tdbt_zdok_time->setValue(t.isValid() ? QVariant(t) : QVariant());
  tdbt_zdok_npar->setValue(h.npar);
  tdbt_zdok_par->setValue(h.par);
  tdbt_zdok_kik->setValue(h.kik);
  tdbt_zdok_rnl->setValue(h.rnl);
  tdbt_zdok_nar->setValue(h.nar);
  tdbt_zdok_bpi->setValue(h.bpi);
  tdbt_zdok_txt->setValue(h.txt);
}

stockdoc::Header rk_e_is1::Zaglavlje() const {
  stockdoc::Header h;
  h.jed = textOf(tdbt_zdok_jed);
  h.isp = textOf(tdbt_zdok_isp);
  h.rbr = qint32(tdbn_zdok_rbr->toDouble());
  h.dat = tdbd_zdok_dat->date();
  const QTime t = tdbt_zdok_time->time();
  h.time = t.isValid() ? t.toString(QStringLiteral("hh:mm:ss")) : QString();
  h.par = textOf(tdbt_zdok_par);
  h.npar = textOf(tdbt_zdok_npar);
  h.kik = textOf(tdbt_zdok_kik);
  h.rnl = textOf(tdbt_zdok_rnl);
  h.nar = textOf(tdbt_zdok_nar);
  h.txt = textOf(tdbt_zdok_txt);
  h.bpi = textOf(tdbt_zdok_bpi);
  h.smjer = int(tdbn_risp_tip->toDouble());
  h.nv = tdbn_uk_nv->toCurrency();
  h.vbp = tdbn_uk_vbp->toCurrency();
  h.vpn = tdbn_uk_vpn->toCurrency();
  h.vsp = tdbn_uk_vsp->toCurrency();
  return h;
}

void rk_e_is1::jedChanged() {
  const stockdoc::Jedinica j = stockdoc::JedinicaPodaci(textOf(tdbt_zdok_jed));
  tdbn_pjed_tip->setValue(j.tip);
  tdbn_pjed_mnv->setValue(j.mnv);
  if (j.found && mode_ == stockdoc::New) proposeNumber();
  callMode_ = stockdoc::NacinPoziva(j.tip);
  lineColumns();
}

void rk_e_is1::ispChanged() {
  tdbn_risp_tip->setValue(0);
  tdbn_risp_par->setValue(0);
  const stockdoc::VrstaIsprave v = stockdoc::IspravaPodaci(textOf(tdbt_zdok_isp));
  if (!v.found) return;
  tdbn_risp_tip->setValue(v.tip);
  tdbn_risp_par->setValue(v.par);
  if (v.par == 0) tdbt_zdok_par->setValue(QString());
  tdbt_zdok_par->setEnabled(v.par != 0);
  if (mode_ == stockdoc::New) proposeNumber();
}

void rk_e_is1::parChanged() {
  tdbt_zdok_npar->setValue(stockdoc::NazivPartnera(textOf(tdbt_zdok_par)));
}

qint32 rk_e_is1::sljedeciBroj(const QString& jed, const QString& isp) {
  return stockdoc::SljedeciBroj(jed, isp);
}

bool rk_e_is1::brojPostoji(const QString& jed, const QString& isp, qint32 rbr) {
  return stockdoc::BrojPostoji(jed, isp, rbr);
}

QString rk_e_is1::brojPostojiPoruka() const {
  return QStringLiteral("Broj isprave postoji.");
}

void rk_e_is1::showTotals() {
  const stockdoc::Totals t = stockdoc::Zbroj(*lines_);
  tdbn_uk_kol->setValue(t.kol);
  tdbn_uk_nv->setValue(QVariant::fromValue(t.nv));
  tdbn_uk_vbp->setValue(QVariant::fromValue(t.vbp));
  tdbn_uk_vpn->setValue(QVariant::fromValue(t.vpn));
  tdbn_uk_vsp->setValue(QVariant::fromValue(t.vsp));
  const bool all = callMode_ == 5 || callMode_ == 6;
  for (TdbNumber* n : {tdbn_uk_vbp, tdbn_uk_vpn, tdbn_uk_vsp}) n->setVisible(all);
}

bool rk_e_is1::Pohrani() {
  if (mode_ == stockdoc::View) {
    chkb_update->setChecked(false);
    accept();
    return true;
  }
  stockdoc::Header h = Zaglavlje();
  const std::optional<stockdoc::Odbijeno> refused = stockdoc::Pohrani_Provjera(h);
  preparing_ = true;
  tdbt_zdok_jed->setValue(h.jed);
  tdbt_zdok_isp->setValue(h.isp);
  tdbt_zdok_par->setValue(h.par);
  preparing_ = false;
  if (refused) {
    QWidget* target = nullptr;
    switch (refused->polje) {
      case stockdoc::Polje::Jed:
        target = tdbt_zdok_jed;
        break;
      case stockdoc::Polje::Isp:
        target = tdbt_zdok_isp;
        break;
      case stockdoc::Polje::Rbr:
        target = tdbn_zdok_rbr;
        break;
      case stockdoc::Polje::Dat:
        target = tdbd_zdok_dat;
        break;
      case stockdoc::Polje::Par:
        target = tdbt_zdok_par;
        break;
      case stockdoc::Polje::Kik:
        target = tdbt_zdok_kik;
        break;
      case stockdoc::Polje::Nijedno:
        break;
    }
    if (target) {
      TabOne_Zaglavlje->setCurrentIndex(refused->tab);
      if (target->isEnabled()) target->setFocus();
    }
    return false;
  }
  stockdoc::Pohrana p;
  p.mode = stockdoc::Mode(mode_);
  p.header = h;
  p.lines = lines_.get();
  p.list = list_;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool stored = stockdoc::Pohrani(p);
  QApplication::restoreOverrideCursor();
  if (!stored) return false;
  preparing_ = true;
  tdbn_zdok_rbr->setValue(p.header.rbr);
  preparing_ = false;
  saved_ = true;
  chkb_update->setChecked(false);
  accept();
  return true;
}

void rk_e_is1::LookUp(QWidget* ctrl) {
  const stockforms::Picker picker = stockforms::HeaderPicker(ctrl == tdbt_zdok_jed   ? "PJED"
                                                             : ctrl == tdbt_zdok_isp ? "RISP"
                                                             : ctrl == tdbt_zdok_par ? "PART"
                                                             : ctrl == tdbt_zdok_kik ? "DKPR"
                                                             : ctrl == tdbt_zdok_rnl ? "DRNL"
                                                                                     : "",
                                                             int(tdbn_risp_tip->toDouble()));
  if (!picker.list) return;
  if (ctrl->isEnabled()) ctrl->setFocus();
  stockforms::Pick(picker, this, ctrl);
}

void rk_e_is1::CtrlArray_KeyDown(QWidget* ctrl, int& KeyCode, int& Shift) {
  if (Shift == 0 && KeyCode == sy_keys::Return &&
      (ctrl == tdbt_zdok_par || ctrl == tdbt_zdok_kik || ctrl == tdbt_zdok_rnl) &&
      textOf(static_cast<TdbText*>(ctrl)).trimmed().isEmpty()) {
    LookUp(ctrl);
    KeyCode = 0;
    return;
  }
  if (Shift == 0 && KeyCode == sy_keys::Escape && ctrl == tdbt_zdok_rnl)
    tdbt_zdok_rnl->setValue(QString());
  SyFormDialog::CtrlArray_KeyDown(ctrl, KeyCode, Shift);
}

void rk_e_is1::keyPressEvent(QKeyEvent* e) {
  const int shift = sy_keys::ShiftState(e->modifiers() & ~Qt::KeypadModifier);
  if (shift == sy_keys::ShiftMask && sy_keys::KeyCode(e->key()) == sy_keys::F4)
    return Stavka_Shift_Edit();
  DocHeaderForm::keyPressEvent(e);
}

bool rk_e_is1::Stavka_Otvori(int how) {
  rk_e_is2 form(this);
  rk_e_is2::Dokument doc{Zaglavlje(), int(tdbn_pjed_tip->toDouble()),
                         int(tdbn_pjed_mnv->toDouble()), quantities_.get()};
  bool saved = false;
  if (how == 0)
    saved = form.Stavka_Add(callMode_, *lines_, doc);
  else if (how == 1)
    saved = form.Stavka_Edit(callMode_, *lines_, doc);
  else
    saved = form.Stavka_Shift_Edit(callMode_, *lines_, doc);
  if (saved) showTotals();
  return saved;
}

void rk_e_is1::Stavka_Shift_Edit() {
  stavka(2);
}

void rk_e_is1::cmdb_poz_exportminv_Click() {
  const FormRegistry& forms = FormRegistry::Current();
  if (!forms.Has(QStringLiteral("mla_a_list1")) || !Zaglavlje_Provjera()) return;
  const std::unique_ptr<Recordset> set = stockdoc::MobilnaLista(*lines_);
  if (!set) return;
  forms.Run(QStringLiteral("mla_a_list1"),
            {stockdoc::MobilnaLista_Naziv(Zaglavlje()), QVariant::fromValue<QObject*>(set.get())});
}

void rk_e_is1::cmdb_poz_importminv_Click() {
  const FormRegistry& forms = FormRegistry::Current();
  if (mode_ == stockdoc::View || !forms.Has(QStringLiteral("mla_b_list")) || !Zaglavlje_Provjera())
    return;
  // The chosen list's name; its lines are not taken into the document.
  forms.Run(QStringLiteral("mla_b_list"));
}

void rk_e_is1::lineMenu(const QString& key) {
  if (key == QLatin1String("importminv"))
    cmdb_poz_importminv_Click();
  else if (key == QLatin1String("exportminv"))
    cmdb_poz_exportminv_Click();
  else if (key == QLatin1String("clipboard"))
    sy_util::GridToClipboard(TDBGrid1, lines_.get());
}

void rk_e_is1::buildGrid() {
  TDBGrid1->setRecordset(lines_.get());
  const QString general, price = QStringLiteral("###,###,##0.00##;;#;#"),
                         value = QStringLiteral("###,###,##0.00;;#;#");
  const auto col = [](const char* caption, const char* f, double width, const QString& fmt,
                      bool right) {
    SyGridColumn c(QString::fromUtf8(caption), QLatin1String(f), width);
    c.numberFormat = fmt;
    if (right) c.alignment = SyGridColumn::AlignRight;
    return c;
  };
  QVector<SyGridColumn> cols = {col("Poz.", "PDOK_POZ", 500, {}, true),
                                col("VP", "PDOK_VP", 400, {}, false),
                                col("Šifra", "PDOK_ART", 1500, {}, false),
                                col("Kat.broj", "WORK_KART", 1200, {}, false),
                                col("Naziv", "WORK_NART", 3000, {}, false),
                                col("JM", "WORK_JART", 500, {}, false),
                                col("Por.", "PDOK_POR", 500, {}, false),
                                col("Stopa", "PDOK_STP", 700, value, true),
                                col("Pak.", "PDOK_PAK", 800, value, true),
                                col("Količina", "PDOK_KOL", 1100, general, true),
                                col("Nab.cijena", "PDOK_NC", 1100, price, true),
                                col("Nab.vrijednost", "PDOK_NV", 1300, value, true),
                                col("Cijena bez por.", "PDOK_CBP", 1300, price, true),
                                col("Vrij. bez por.", "PDOK_VBP", 1300, value, true),
                                col("Pov.nakn.", "PDOK_CPN", 1000, value, true),
                                col("Vrij.pov.nakn.", "PDOK_VPN", 1100, value, true),
                                col("Cijena s por.", "PDOK_CSP", 1300, value, true),
                                col("Vrij. s por.", "PDOK_VSP", 1300, value, true),
                                col("TRID", "PDOK_TRID", 2500, {}, false),
                                col("Ugovor/Posao", "PDOK_JOB", 1500, {}, false),
                                col("Komisija", "PDOK_KIK", 1000, {}, false)};
  for (int i = 1; i <= 10; ++i)
    cols << col("",
                QStringLiteral("PDOK_V%1").arg(i, 2, 10, QLatin1Char('0')).toLatin1().constData(),
                700, value, true);
  const SessionSettings& s = app().session.settings;
  for (SyGridColumn& c : cols) {
    const QString f = c.dataField;
    if (f.startsWith(QLatin1String("PDOK_V")) && f.size() == 8) c.caption = f.mid(5);
    if (f == QLatin1String("PDOK_PAK")) {
      c.visible = s.DCFG_TRG_PAKIRANJE == 1 || s.DCFG_TRG_KOMADI == 1;
      if (s.DCFG_TRG_KOMADI == 1) c.caption = QStringLiteral("Komadi");
    }
    if (f == QLatin1String("PDOK_ART") && s.TRGMAXLENSIFART > 19) c.width = 2800;
    if (f == QLatin1String("WORK_KART")) c.visible = s.DCFG_TRG_ADDKAT == 1;
    if (f == QLatin1String("PDOK_TRID") || f == QLatin1String("PDOK_JOB")) {
      c.visible = s.DCFG_FIN_UKAL == 1 || s.TRGLOT == 1;
      if (f == QLatin1String("PDOK_JOB") && s.TRGLOT == 1)
        c.caption = QStringLiteral("Serija(Lot)");
    }
    if (f.startsWith(QLatin1String("PDOK_V")) && f.size() == 8) c.visible = s.DCFG_TRG_SIZE == 1;
    if (f == QLatin1String("PDOK_KIK")) c.visible = s.DCFG_TRG_KOMISIJA == 1;
  }
  TDBGrid1->setColumns(cols);
  const QVector<SyGridColumn> designed = TDBGrid1->columns();
  TDBGrid1->setLayoutKey(QStringLiteral("PDOK"), stockdoc::PdokTable());
  storedLayout_ = TDBGrid1->columns() != designed;
  if (!storedLayout_) {
    auto* delegate = new DocGridDelegate(TDBGrid1);
    delegate->setRedNegatives({"PDOK_KOL", "PDOK_NC", "PDOK_CBP", "PDOK_PAK", "PDOK_NV", "PDOK_VBP",
                               "PDOK_STP", "PDOK_CPN", "PDOK_VPN", "PDOK_CSP", "PDOK_VSP"});
    TDBGrid1->setItemDelegate(delegate);
  }
}

void rk_e_is1::lineColumns() {
  if (storedLayout_) return;
  QVector<SyGridColumn> cols = TDBGrid1->columns();
  for (SyGridColumn& c : cols)
    if (QStringList{"PDOK_CBP", "PDOK_POR", "PDOK_STP", "PDOK_CPN", "PDOK_CSP"}.contains(
            c.dataField))
      c.visible = callMode_ != 1;
  TDBGrid1->setColumns(cols);
}
