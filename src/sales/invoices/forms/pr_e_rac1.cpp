#include "sales/invoices/forms/pr_e_rac1.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFrame>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "dbtools/attachments/dregattachments.h"
#include "dbtools/forms/dregpanel.h"
#include "sales/invoices/invoicedocument.h"
#include "sales/invoices/invoicelines.h"
#include "trade/tradedb.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/formregistry.h"
#include "ui/sy_cont.h"
#include "ui/sygrid.h"
#include "ui/sylibclspopupmenu.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"

using form_parts::Named;

namespace {

constexpr const char* kDregTip = "ZPRO";

}  // namespace

pr_e_rac1::pr_e_rac1(QWidget* parent)
    : DocHeaderForm(QStringLiteral("pr_e_rac1"), SyLibClsMsg::Information, parent) {
  const SessionSettings& s = app().session.settings;
  auto* box = new QVBoxLayout(this);
  Toolbar1 = Named<QToolBar>(this, "Toolbar1");
  QAction* ok = Toolbar1->addAction(QStringLiteral("&Pohrani"));
  ok->setObjectName(QStringLiteral("tbok"));
  QAction* cancel = Toolbar1->addAction(QStringLiteral("&Odustani"));
  cancel->setObjectName(QStringLiteral("tbcancel"));
  connect(ok, &QAction::triggered, this, &pr_e_rac1::Pohrani);
  connect(cancel, &QAction::triggered, this, &pr_e_rac1::Isprava_Izlaz);
  box->addWidget(Toolbar1);
  TabOne_Zaglavlje = Named<QTabWidget>(this, "TabOne_Zaglavlje");
  TabOne_Zaglavlje->addTab(buildMainPage(), QStringLiteral("&Zaglavlje"));
  TabOne_Zaglavlje->addTab(buildPaymentPage(), QStringLiteral("&Naplata"));
  TabOne_Zaglavlje->addTab(buildExportPage(), QStringLiteral("&Izvoz"));
  TabOne_Zaglavlje->addTab(buildEracunPage(), QStringLiteral("&eRačun"));
  auto* history = new QWidget;
  history->setObjectName(QStringLiteral("POVIJEST"));
  TabOne_Zaglavlje->addTab(history, QStringLiteral("&Povijest"));
  Prilozi = new DregPanel(this);
  Prilozi->setObjectName(QStringLiteral("PRILOZI"));
  TabOne_Zaglavlje->addTab(Prilozi, QStringLiteral("P&rilozi"));
  TabOne_Zaglavlje->setTabVisible(1, s.DCFG_TRG_NAPLATARAC == 1);
  TabOne_Zaglavlje->setTabVisible(2, s.DCFG_KOR == 51);
  TabOne_Zaglavlje->setTabVisible(4, s.SYSLOG == 1);
  box->addWidget(TabOne_Zaglavlje);

  const auto hidden = [this](const char* name) {
    auto* n = Named<TdbNumber>(this, name);
    n->setDisplayFormat(QStringLiteral("###,###,##0.00##"));
    n->setReadOnly(true);
    n->hide();
    return n;
  };
  tdbn_pjed_tip = hidden("tdbn_pjed_tip");
  tdbn_pjed_nic = hidden("tdbn_pjed_nic");
  tdbn_risp_tip = hidden("tdbn_risp_tip");
  tdbn_risp_pcbp = hidden("tdbn_risp_pcbp");
  tdbn_risp_fistip = hidden("tdbn_risp_fistip");
  tdbn_part_rsustav = hidden("tdbn_part_rsustav");
  tdbn_part_orab = hidden("tdbn_part_orab");
  tdbn_part_rgru = hidden("tdbn_part_rgru");
  tdbn_part_eracun = hidden("tdbn_part_eracun");
  tdbn_part_lim = hidden("tdbn_part_lim");
  tdbn_part_stanje = hidden("tdbn_part_stanje");
  tdbn_part_kupgra = hidden("tdbn_part_kupgra");

  lines_ = salesinv::TmpRs991();
  if (!lines_) lines_ = std::make_unique<Recordset>();
  components_ = salesinv::TmpRs994();
  if (!components_) components_ = std::make_unique<Recordset>();
  quantities_ = std::make_unique<Recordset>();
  setKeyFields(tdbt_zpro_jed, tdbt_zpro_isp, tdbn_zpro_rbr, tdbd_zpro_dat);
  buildLines();
  box->addWidget(frame_pozicije, 1);

  for (QWidget* w : {(QWidget*)tdbt_zpro_jed, (QWidget*)tdbt_zpro_isp, (QWidget*)tdbn_zpro_rbr,
                     (QWidget*)tdbd_zpro_dat, (QWidget*)tdbt_zpro_time, (QWidget*)tdbt_zpro_par,
                     (QWidget*)tdbt_zpro_pri, (QWidget*)tdbt_zpro_botp, (QWidget*)tdbd_zpro_dotp,
                     (QWidget*)tdbt_zpro_notp, (QWidget*)tdbt_zpro_bnar, (QWidget*)tdbd_zpro_dnar,
                     (QWidget*)tdbt_zpro_vpl, (QWidget*)tdbd_zpro_ddvo, (QWidget*)tdbn_zpro_bdan})
    CtrlArray.Add(w);
  if (s.DCFG_TRG_NAPLATARAC == 1) {
    CtrlArray.Add(tdbn_zpro_iznpla);
    CtrlArray.Add(tdbd_zpro_datpla);
  }
  CtrlArray.Add(cmdb_poz_add);
  // The fields that the lookups and the leaving checks watch beside those of the collection.
  for (QWidget* w : {(QWidget*)tdbt_zpro_kom, (QWidget*)tdbt_zpro_oval, (QWidget*)tdbt_zpro_txt,
                     (QWidget*)tdbt_zpro_color, (QWidget*)tdbt_zpro_ref_rbr})
    w->installEventFilter(this);

  dreg_ = dreg::NewTmpDreg();
  if (!dreg_) dreg_ = std::make_unique<Recordset>();
  Prilozi->Bind(dreg_.get(), QLatin1String(kDregTip), [this] {
    return docfamily::Veza(tdbt_zpro_jed->value().toString(), tdbt_zpro_isp->value().toString(),
                           qint32(tdbn_zpro_rbr->toDouble()));
  });

  connect(tdbt_zpro_jed, &QLineEdit::textChanged, this, &pr_e_rac1::jedChanged);
  connect(tdbt_zpro_isp, &QLineEdit::textChanged, this, &pr_e_rac1::ispChanged);
  connect(tdbt_zpro_par, &QLineEdit::textChanged, this, &pr_e_rac1::parChanged);
  wireRules();
  sy_util::FormSize(this, 11600, 7600, 1);
  sy_util::FormTopRight(this);
  sy_cont::FormStyle(this);
}

pr_e_rac1::~pr_e_rac1() = default;

void pr_e_rac1::Isprava_Add(Recordset& list, const QString& form, const QString& filterJed,
                            const QString& filterIsp) {
  setWindowTitle(QStringLiteral("Dodavanje otpremnice/računa"));
  open(salesinv::New, list, form, filterJed, filterIsp);
}

void pr_e_rac1::Isprava_Edit(Recordset& list, const QString& form) {
  setWindowTitle(QStringLiteral("Ispravak otpremnice/računa"));
  open(salesinv::Edit, list, form, {}, {});
}

void pr_e_rac1::Isprava_View(Recordset& list, const QString& form) {
  setWindowTitle(QStringLiteral("Uvid u otpremnicu/račun"));
  open(salesinv::View, list, form, {}, {});
}

void pr_e_rac1::open(int mode, Recordset& list, const QString& form, const QString& filterJed,
                     const QString& filterIsp) {
  form_ = form;
  salesinv::DobrRed(form_);
  beginOpen(mode, list);
  IspravaPripremi(filterJed, filterIsp);
  Prilozi->SetReadOnly(mode == salesinv::View);
  finishOpen(false);
  const bool view = mode == salesinv::View;
  const int greyed = view ? syLibClsPopUpMenu::Greyed : 0;
  // Lines from a mobile list are not taken into an invoice yet.
  cmdb_poz_importminv->setEnabled(false);
  cmdb_poz_exportminv->setEnabled(FormRegistry::Current().Has(QStringLiteral("mla_a_list1")));
  PopUpMenuPoz->AddItem(QStringLiteral("addcopy"),
                        QStringLiteral("&Dodaj novu stavku kao kopiju označene [SHIFT][F9]"), 0,
                        greyed);
  PopUpMenuPoz->AddItem({}, {}, syLibClsPopUpMenu::Separator);
  PopUpMenuPoz->AddItem(QStringLiteral("editnor"), QStringLiteral("&Uvid/Ispravi složeni artikl"));
  PopUpMenuPoz->AddItem({}, {}, syLibClsPopUpMenu::Separator);
  PopUpMenuPoz->AddItem(QStringLiteral("importminv"),
                        QStringLiteral("&Uvezi stavke iz mobilne liste"), 0,
                        syLibClsPopUpMenu::Greyed);
  PopUpMenuPoz->AddItem(QStringLiteral("exportminv"),
                        QStringLiteral("&Izvezi stavke u mobilnu listu"), 0,
                        cmdb_poz_exportminv->isEnabled() ? 0 : syLibClsPopUpMenu::Greyed);
  PopUpMenuPoz->AddItem({}, {}, syLibClsPopUpMenu::Separator);
  PopUpMenuPoz->AddItem(QStringLiteral("moveup"), QStringLiteral("&Pomakni stavku gore"));
  PopUpMenuPoz->AddItem(QStringLiteral("movedown"), QStringLiteral("&Pomakni stavku dolje"));
  PopUpMenuPoz->AddItem({}, {}, syLibClsPopUpMenu::Separator);
  PopUpMenuPoz->AddItem(QStringLiteral("clipboard"),
                        QStringLiteral("&Kopiraj stavke u međuspremnik"));
  if (QAction* ok = Toolbar1->findChild<QAction*>(QStringLiteral("tbok")))
    ok->setEnabled(mode != salesinv::View);
  exec();
}

void pr_e_rac1::IspravaPripremi(const QString& filterJed, const QString& filterIsp) {
  const SessionSettings& s = app().session.settings;
  rules_ = true;
  for (TdbText* t : findChildren<TdbText*>())
    if (t != tdbt_zpro_pardel) t->setValue(QString());
  for (TdbDate* d : findChildren<TdbDate*>()) d->setValue(QVariant());
  for (TdbNumber* n : {tdbn_zpro_rbr, tdbn_zpro_bdan, tdbn_zpro_iznpla}) n->setValue(0);
  for (TdbNumber* n : uk) n->setValue(0);
  rules_ = false;
  tdbt_zpro_oval->setValue(salesinv::DomacaValuta());
  tdbn_zpro_tval->setValue(1);
  cbox_zpro_pdvk_z->setCurrentIndex(0);
  cbox_zpro_pdvk_2pdvobr->setCurrentIndex(0);
  cbox_zpro_ozntipdok->setCurrentIndex(-1);
  cbox_zpro_oznpospro->setCurrentIndex(-1);
  cbox_zpro_vrspla->setCurrentIndex(1);
  chkb_zpro_depo->setChecked(true);
  chkb_zpro_opnnzd->setChecked(s.DCFG_POS_OPNNZD == 1);
  chkb_zpro_ref_ind->setChecked(false);
  tdbt_zpro_ref_rbr->setEnabled(false);
  tdbd_zpro_ref_dat->setEnabled(false);
  cbox_zpro_notp->clear();
  cbox_zpro_notp->addItems(salesinv::NaciniOtpreme());
  cbox_zpro_bugo->clear();
  for (QComboBox* c : {cbox_zpro_vrx_xfak, cbox_zpro_vrx_xkon, cbox_zpro_vrx_xodo}) {
    c->clear();
    if (s.DCFG_KOR == 51) c->addItems(salesinv::AktivniKorisnici());
  }
  for (Recordset* rs : {lines_.get(), components_.get(), dreg_.get()}) {
    rs->Close();
    rs->Open();
  }
  TDBGrid1->setRecordset(lines_.get());

  Recordset& l = *list_;
  const bool onRow = l.IsOpen() && l.RecordCount() > 0 && !l.Eof() && !l.Bof();
  if (mode_ == salesinv::New) {
    QString jed = filterJed.left(4).trimmed(), isp = filterIsp.left(3).trimmed();
    if (jed.isEmpty() && onRow) jed = tradedb::text(l.Fields(QStringLiteral("ZPRO_JED")).Value());
    if (isp.isEmpty() && onRow) isp = tradedb::text(l.Fields(QStringLiteral("ZPRO_ISP")).Value());
    tdbt_zpro_jed->setValue(jed.trimmed());
    tdbt_zpro_isp->setValue(isp.trimmed());
    tdbn_zpro_rbr->setValue(salesinv::SljedeciBroj(jed, isp));
    tdbd_zpro_dat->setValue(salesinv::DanUGodini(QDate::currentDate(), salesinv::Year()));
    tdbt_zpro_time->setValue(QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
  } else {
    ZaglavljeUcitaj();
    const salesline::Totals t = salesinv::StavkeUcitaj(
        tdbt_zpro_jed->value().toString(), tdbt_zpro_isp->value().toString(),
        qint32(tdbn_zpro_rbr->toDouble()), *lines_, *components_, s.DCFG_FIN_UKAL == 1);
    for (int i = 0; i < 9; ++i) uk[i]->setValue(t.v[i]);
  }
}

void pr_e_rac1::ZaglavljeUcitaj() {
  Recordset& l = *list_;
  const SessionSettings& s = app().session.settings;
  const auto f = [&l](const char* name) { return l.Fields(QLatin1String(name)).Value(); };
  const auto text = [&](const char* name) { return tradedb::text(f(name)); };
  const auto set = [&](TdbText* t, const char* name) { t->setValue(text(name)); };
  // Date, empty: a Null date is an empty box. Date, zero: also day zero (30.12.1899).
  const auto date = [&](TdbDate* d, const char* name, bool zero) {
    const QVariant v = f(name);
    const QDate day = tradedb::date(v);
    d->setValue(v.isNull() || !day.isValid() || (zero && day == QDate(1899, 12, 30))
                    ? QVariant()
                    : QVariant(day));
  };
  // The kind and the partner first: their change rules fill defaults that the stored values
  // written after them replace.
  set(tdbt_zpro_jed, "ZPRO_JED");
  set(tdbt_zpro_isp, "ZPRO_ISP");
  tdbn_zpro_rbr->setValue(tradedb::whole(f("ZPRO_RBR")));
  date(tdbd_zpro_dat, "ZPRO_DAT", false);
  set(tdbt_zpro_time, "ZPRO_TIME");
  set(tdbt_zpro_par, "ZPRO_PAR");
  set(tdbt_zpro_npar, "ZPRO_NPAR");
  set(tdbt_zpro_opar, "ZPRO_OPAR");
  set(tdbt_zpro_upar, "ZPRO_UPAR");
  set(tdbt_zpro_dpar, "ZPRO_DPAR");
  set(tdbt_zpro_ppar, "ZPRO_PPAR");
  set(tdbt_zpro_mpar, "ZPRO_MPAR");
  set(tdbt_zpro_iani, "ZPRO_IANI");
  set(tdbt_zpro_bugo, "ZPRO_BUGO");
  set(tdbt_zpro_bnar, "ZPRO_BNAR");
  date(tdbd_zpro_dnar, "ZPRO_DNAR", true);
  set(tdbt_zpro_pri, "ZPRO_PRI");
  set(tdbt_zpro_notp, "ZPRO_NOTP");
  set(tdbt_zpro_botp, "ZPRO_BOTP");
  date(tdbd_zpro_dotp, "ZPRO_DOTP", true);
  set(tdbt_zpro_vpl, "ZPRO_VPL");
  date(tdbd_zpro_ddvo, "ZPRO_DDVO", false);
  tdbn_zpro_bdan->setValue(tradedb::whole(f("ZPRO_BDAN")));
  date(tdbd_zpro_dpla, "ZPRO_DPLA", false);
  set(tdbt_zpro_mpla, "ZPRO_MPLA");
  const QString oval = text("ZPRO_OVAL").trimmed();
  tdbt_zpro_oval->setValue(oval.isEmpty() ? salesinv::DomacaValuta().left(3) : oval);
  tdbn_zpro_tval->setValue(f("ZPRO_TVAL").isNull() ? 1.0 : tradedb::num(f("ZPRO_TVAL")));
  set(tdbt_zpro_kom, "ZPRO_KOM");
  set(tdbt_zpro_txt, "ZPRO_TXT");
  set(tdbt_zpro_mtxt, "ZPRO_MTXT");
  const int pdvZ = tradedb::whole(f("ZPRO_PDVK_Z")) - 1;
  cbox_zpro_pdvk_z->setCurrentIndex(pdvZ >= 0 && pdvZ < cbox_zpro_pdvk_z->count() ? pdvZ : 0);
  const int pdvObr = tradedb::whole(f("ZPRO_PDVK_2PDVOBR"));
  cbox_zpro_pdvk_2pdvobr->setCurrentIndex(
      pdvObr >= 0 && pdvObr < cbox_zpro_pdvk_2pdvobr->count() ? pdvObr : 0);
  set(tdbt_zpro_bnal, "ZPRO_BNAL");
  set(tdbt_zpro_nobj, "ZPRO_NOBJ");
  tdbn_zpro_iznpla->setValue(f("ZPRO_IZNPLA"));
  date(tdbd_zpro_datpla, "ZPRO_DATPLA", true);
  set(tdbt_zpro_ijed, "ZPRO_IJED");
  chkb_zpro_depo->setChecked(tradedb::whole(f("ZPRO_DEPO")) != 0);
  set(tdbt_zpro_erprofil, "ZPRO_ERPROFIL");
  set(tdbt_zpro_erid, "ZPRO_ERID");
  set(tdbt_zpro_erstatus, "ZPRO_ERSTATUS");
  set(tdbt_zpro_zastkod, "ZPRO_ZASTKOD");
  set(tdbt_zpro_jir, "ZPRO_JIR");
  set(tdbt_zpro_fbr, "ZPRO_FBR");
  const int color = tradedb::whole(f("ZPRO_COLOR"));
  tdbt_zpro_color->setValue(color == 0 ? QString() : QString::number(color));
  set(tdbt_zpro_nap, "ZPRO_NAP");
  set(tdbt_zpro_vrx_izvzak, "ZPRO_GRV_IZVZAK");
  set(tdbt_zpro_vrx_paritet, "ZPRO_GRV_PARITET");
  set(tdbt_zpro_vrx_nasznak, "ZPRO_GRV_NASZNAK");
  if (s.DCFG_KOR == 51) {
    set(tdbt_zpro_vrx_xfak, "ZPRO_ZTPNAZ1");
    set(tdbt_zpro_vrx_xkon, "ZPRO_ZTPNAZ2");
    set(tdbt_zpro_vrx_xodo, "ZPRO_ZTPNAZ3");
  }
  if (s.DCFG_KOR == 82) set(tdbt_zpro_pardel, "ZPRO_GRV_NASZNAK");
  set(tdbt_zpro_oznsemmod, "ZPRO_OZNSEMMOD");
  set(tdbt_zpro_datplatxt, "ZPRO_DATPLATXT");
  const QString opnnzd = text("ZPRO_OPNNZD").trimmed();
  if (opnnzd == QLatin1String("1") || opnnzd == QLatin1String("V") || opnnzd == QLatin1String("M"))
    chkb_zpro_opnnzd->setChecked(true);
  else if (opnnzd == QLatin1String("0"))
    chkb_zpro_opnnzd->setChecked(false);
  else
    chkb_zpro_opnnzd->setChecked(s.DCFG_POS_OPNNZD == 1);
  const auto pick = [](QComboBox* box, const QString& code) {
    box->setCurrentIndex(-1);
    for (int i = 0; i < box->count(); ++i)
      if (!code.trimmed().isEmpty() && box->itemText(i).left(3).trimmed() == code.trimmed()) {
        box->setCurrentIndex(i);
        return;
      }
  };
  pick(cbox_zpro_ozntipdok, text("ZPRO_OZNTIPDOK"));
  pick(cbox_zpro_oznpospro, text("ZPRO_OZNPOSPRO"));
  if (!f("ZPRO_REF_IND").isNull())
    chkb_zpro_ref_ind->setChecked(tradedb::whole(f("ZPRO_REF_IND")) != 0);
  set(tdbt_zpro_ref_rbr, "ZPRO_REF_RBR");
  if (!f("ZPRO_REF_DAT").isNull()) date(tdbd_zpro_ref_dat, "ZPRO_REF_DAT", false);
  tdbt_zpro_ref_rbr->setEnabled(chkb_zpro_ref_ind->isChecked());
  tdbd_zpro_ref_dat->setEnabled(chkb_zpro_ref_ind->isChecked());

  // The attachments' list (names, sizes, stamps); without them it stays empty.
  SyLibClsDataBase* db = dreg::RegistryDatabase();
  QString error;
  if (!db || !dreg::LoadDocument(*db, QString::number(salesinv::Year()), QLatin1String(kDregTip),
                                 docfamily::Veza(tdbt_zpro_jed->value().toString(),
                                                 tdbt_zpro_isp->value().toString(),
                                                 qint32(tdbn_zpro_rbr->toDouble())),
                                 *dreg_, &error)) {
    dreg_->Close();
    dreg_->Open();
  }
}

bool pr_e_rac1::Pohrani() {
  if (mode_ == salesinv::View) {
    closing_ = true;
    accept();
    return true;
  }
  // The invoice's save is not in the program yet: it says so, nothing is written and the form
  // stays open with what was typed.
  app().msg.MsgBox(QStringLiteral("Spremanje računa još nije dostupno u ovoj verziji programa."),
                   SyLibClsMsg::Information, app().appTitle);
  return false;
}

qint32 pr_e_rac1::sljedeciBroj(const QString& jed, const QString& isp) {
  return salesinv::SljedeciBroj(jed, isp);
}

bool pr_e_rac1::brojPostoji(const QString& jed, const QString& isp, qint32 rbr) {
  return salesinv::BrojPostoji(jed, isp, rbr);
}

QString pr_e_rac1::brojPostojiPoruka() const {
  return QStringLiteral("Broj isprave postoji.");
}
