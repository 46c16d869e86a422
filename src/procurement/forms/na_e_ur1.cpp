#include "procurement/forms/na_e_ur1.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "company/recordset.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "dbtools/attachments/dregattachments.h"
#include "dbtools/forms/dregpanel.h"
#include "procurement/forms/procforms.h"
#include "stock/documents/stockdocument.h"
#include "trade/tradedb.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/sy_gridutil.h"
#include "ui/sy_keys.h"
#include "ui/sygrid.h"
#include "ui/sylibclspopupmenu.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"

using form_parts::Named;
using procforms::Number;
using procforms::Text;

na_e_ur1::na_e_ur1(QWidget* parent)
    : DocHeaderForm(QStringLiteral("na_e_ur1"), SyLibClsMsg::Question, parent) {
  auto* box = new QVBoxLayout(this);
  Toolbar1 = Named<QToolBar>(this, "Toolbar1");
  QAction* ok = Toolbar1->addAction(QStringLiteral("&Pohrani"));
  ok->setObjectName(QStringLiteral("tbok"));
  ok->setToolTip(QStringLiteral("Pohrani i zatvori"));
  QAction* cancel = Toolbar1->addAction(QStringLiteral("&Odustani"));
  cancel->setObjectName(QStringLiteral("tbcancel"));
  cancel->setToolTip(QStringLiteral("Odustani"));
  connect(ok, &QAction::triggered, this, &na_e_ur1::Pohrani);
  connect(cancel, &QAction::triggered, this, &na_e_ur1::Isprava_Izlaz);
  box->addWidget(Toolbar1);
  box->addWidget(new QLabel(QStringLiteral("Kalkulacija:"), this));
  TabOne_Zaglavlje = Named<QTabWidget>(this, "TabOne_Zaglavlje");
  TabOne_Zaglavlje->addTab(buildBasicTab(), QStringLiteral("&Osnovno"));
  TabOne_Zaglavlje->addTab(buildCostTab(), QStringLiteral("&Troškovi nabave"));
  TabOne_Zaglavlje->addTab(buildCommissionTab(), QStringLiteral("&Komisija"));
  TabOne_Zaglavlje->addTab(buildPaymentTab(), QStringLiteral("&Naplata"));
  Prilozi = new DregPanel(this);
  Prilozi->ViewerFor = dreg::PdfOrPicture;
  TabOne_Zaglavlje->addTab(Prilozi, QStringLiteral("&Prilozi"));
  connect(Prilozi, &DregPanel::changed, this, &na_e_ur1::changed);
  const SessionSettings& settings = app().session.settings;
  TabOne_Zaglavlje->setTabVisible(2, settings.DCFG_TRG_KOMISIJA == 1);
  TabOne_Zaglavlje->setTabVisible(3, settings.DCFG_TRG_NAPLATARAC == 1);
  box->addWidget(TabOne_Zaglavlje);

  tdbn_pjed_tip = Number(this, "tdbn_pjed_tip", "#####0");
  tdbn_risp_tip = Number(this, "tdbn_risp_tip", "#####0");
  chkb_kal_chpzu = Named<QCheckBox>(this, "chkb_kal_chpzu");
  chkb_kal_chanv = Named<QCheckBox>(this, "chkb_kal_chanv");
  for (QWidget* w : {(QWidget*)tdbn_pjed_tip, (QWidget*)tdbn_risp_tip, (QWidget*)chkb_kal_chpzu,
                     (QWidget*)chkb_kal_chanv})
    w->hide();
  setKeyFields(tdbt_znab_jed, tdbt_znab_isp, tdbn_znab_rbr, tdbd_znab_dat);
  buildLines();
  box->addWidget(TDBGrid1->parentWidget(), 1);

  // The input order of Enter and Down.
  for (QWidget* w :
       {(QWidget*)tdbt_znab_jed, (QWidget*)tdbt_znab_isp, (QWidget*)tdbn_znab_rbr,
        (QWidget*)tdbd_znab_dat, (QWidget*)tdbt_znab_par, (QWidget*)tdbt_znab_pri,
        (QWidget*)tdbt_znab_edok_internibroj, (QWidget*)tdbd_znab_edok_issuedate,
        (QWidget*)tdbt_znab_bpi, (QWidget*)tdbd_znab_dpi, (QWidget*)tdbn_znab_bdan,
        (QWidget*)tdbd_znab_vpi, (QWidget*)cbox_znab_pdvk_1pdvobr, (QWidget*)cbox_znab_pdvk_z})
    CtrlArray.Add(w);
  for (int a : {vatsummary::T, vatsummary::N, vatsummary::B5, vatsummary::B10, vatsummary::B13,
                vatsummary::B25, vatsummary::S, vatsummary::V5, vatsummary::V10, vatsummary::V13,
                vatsummary::V25})
    CtrlArray.Add(pdvk[a]);
  for (QWidget* w : {(QWidget*)tdbt_znab_val, (QWidget*)tdbn_znab_tec, (QWidget*)tdbn_znab_iruv,
                     (QWidget*)tdbn_znab_ozt})
    CtrlArray.Add(w);
  CtrlArray.Add(tdbt_znab_kom);
  for (TdbNumber* n : costAmount) CtrlArray.Add(n);
  if (settings.DCFG_TRG_KOMISIJA == 1) CtrlArray.Add(tdbt_znab_kik);
  if (settings.DCFG_TRG_NAPLATARAC == 1) {
    CtrlArray.Add(tdbn_znab_iznpla);
    CtrlArray.Add(tdbd_znab_datpla);
  }
  CtrlArray.Add(cmdb_poz_add);

  // Change rules run for what the user types and what the form writes.
  connect(tdbt_znab_jed, &QLineEdit::textChanged, this, &na_e_ur1::jedChanged);
  connect(tdbt_znab_isp, &QLineEdit::textChanged, this, &na_e_ur1::ispChanged);
  connect(tdbt_znab_par, &QLineEdit::textChanged, this, &na_e_ur1::parChanged);
  connect(tdbt_znab_val, &QLineEdit::textChanged, this, &na_e_ur1::valChanged);
  connect(tdbt_znab_kom, &QLineEdit::textChanged, this, &na_e_ur1::komChanged);
  connect(tdbt_znab_kik, &QLineEdit::textChanged, this, [this] {
    tdbt_work_nkik->setValue(stockdoc::NazivKomisije(tdbt_znab_kik->value().toString()));
  });
  connect(tdbt_znab_pri, &QLineEdit::textChanged, this, [this] {
    tdbt_znab_npri->setValue(procheader::NazivPosiljatelja(tdbt_znab_par->value().toString(),
                                                           tdbt_znab_pri->value().toString()));
  });
  connect(pdvk[vatsummary::T], &TdbInputBox::changed, this, [this] {
    if (preparing_ || rules_) return;
    readPdv();
    vatsummary::TotalChanged(pdv_);
    // The total's change rule runs on every keystroke: the total keeps what is being typed.
    showPdv(vatsummary::T);
  });
  for (TdbNumber* n : QVector<TdbNumber*>{tdbn_znab_iruv, tdbn_znab_ozt} + costAmount)
    connect(n, &TdbInputBox::changed, this, [this, n] { costChanged(n); });
  const auto due = [this] {
    if (preparing_ || rules_ || tdbd_znab_dpi->isNull()) return;
    tdbd_znab_vpi->setValue(tdbd_znab_dpi->date().addDays(qint64(tdbn_znab_bdan->toDouble())));
  };
  connect(tdbd_znab_dpi, &TdbInputBox::changed, this, due);
  connect(tdbn_znab_bdan, &TdbInputBox::changed, this, due);
  // Any edit of the header marks the document changed, so leaving asks before dropping it.
  for (QLineEdit* e : findChildren<QLineEdit*>())
    connect(e, &QLineEdit::textEdited, this, &na_e_ur1::changed);
  for (QComboBox* c : {cbox_znab_pdvk_1pdvobr, cbox_znab_pdvk_z})
    connect(c, &QComboBox::activated, this, &na_e_ur1::changed);

  lines_ = procdoc::TmpRs991();
  quantities_ = procdoc::TmpRs992();
  dreg_ = TmpRsDReg();
  if (!dreg_) dreg_ = std::make_unique<Recordset>();
  Prilozi->Bind(dreg_.get(), QLatin1String(procdoc::DregTip), [this] {
    return procdoc::DregId(tdbt_znab_jed->value().toString(), tdbt_znab_isp->value().toString(),
                           qint32(tdbn_znab_rbr->toDouble()));
  });
  gridColumns();
  sy_util::FormSize(this, 11600, 7600, 1);
  sy_util::FormTopRight(this);
  sy_cont::FormStyle(this);
}

na_e_ur1::~na_e_ur1() = default;

std::unique_ptr<Recordset> na_e_ur1::TmpRsDReg() {
  auto rs = dreg::NewTmpDreg();
  if (rs && rs->IsOpen()) return rs;
  app().err.Log(rs ? rs->LastErrorNumber() : 0,
                rs ? rs->LastError() : QStringLiteral("Popis priloga se ne može napraviti."),
                QStringLiteral("na_e_ur1"), QStringLiteral("TmpRsDReg"), QStringLiteral("na_e_ur1"),
                true);
  return nullptr;
}

void na_e_ur1::loadAttachments() {
  SyLibClsDataBase* db = dreg::RegistryDatabase();
  QString error = QStringLiteral("Baza priloga (digitalna registratura) nije otvorena.");
  dregUnread_ = !db || !dreg::LoadDocument(*db, QString::number(procdoc::Year()),
                                           QLatin1String(procdoc::DregTip),
                                           procdoc::DregId(tdbt_znab_jed->value().toString(),
                                                           tdbt_znab_isp->value().toString(),
                                                           qint32(tdbn_znab_rbr->toDouble())),
                                           *dreg_, &error);
  if (dregUnread_)
    app().err.Log(0, error, QStringLiteral("na_e_ur1"), QStringLiteral("Stavke_Ucitaj"),
                  QStringLiteral("na_e_ur1"));
}

void na_e_ur1::lineMenu(const QString& key) {
  if (key == QLatin1String("obrulpdv"))
    ObracunUlaznogPdv();
  else if (key == QLatin1String("copypoz"))
    sy_util::GridToClipboard(TDBGrid1, lines_.get());
}

void na_e_ur1::Isprava_Add(Recordset& list, const QString& filterJed, const QString& filterIsp) {
  setWindowTitle(QStringLiteral("DODAVANJE KALKULACIJE"));
  open(procdoc::New, list, filterJed, filterIsp);
}

void na_e_ur1::Isprava_Edit(Recordset& list) {
  setWindowTitle(QStringLiteral("ISPRAVAK KALKULACIJE"));
  open(procdoc::Edit, list, {}, {});
}

void na_e_ur1::Isprava_View(Recordset& list) {
  setWindowTitle(QStringLiteral("Uvid u kalkulaciju"));
  open(procdoc::View, list, {}, {});
}

void na_e_ur1::open(int mode, Recordset& list, const QString& filterJed, const QString& filterIsp) {
  beginOpen(mode, list);
  clearHeader();
  const bool onRow = list.IsOpen() && list.RecordCount() > 0 && !list.Eof() && !list.Bof();
  if (mode == procdoc::New) {
    QString jed = filterJed.left(4).trimmed(), isp = filterIsp.left(3).trimmed();
    if (jed.isEmpty() && onRow) jed = list.Fields(QStringLiteral("ZNAB_JED")).Value().toString();
    if (isp.isEmpty() && onRow) isp = list.Fields(QStringLiteral("ZNAB_ISP")).Value().toString();
    tdbt_znab_jed->setValue(jed.trimmed());
    tdbt_znab_isp->setValue(isp.trimmed());
    proposeNumber();
    tdbd_znab_dat->setValue(procdoc::DanasUGodini());
  } else {
    Zaglavlje_Prikazi();
    QString error;
    if (!procdoc::Stavke_Ucitaj(
            tdbt_znab_jed->value().toString(), tdbt_znab_isp->value().toString(),
            qint32(tdbn_znab_rbr->toDouble()), *lines_, *quantities_, &totals_, &error))
      app().err.Log(0, error, QStringLiteral("na_e_ur1"), QStringLiteral("Stavke_Ucitaj"),
                    QStringLiteral("na_e_ur1"));
    loadAttachments();
  }
  Prilozi->SetReadOnly(mode == procdoc::View);
  postavke_ = procheader::Postavke_Ucitaj();
  chkb_kal_chpzu->setChecked(postavke_.chpzu);
  chkb_kal_chanv->setChecked(postavke_.chanv);
  pdv_.totalMode = postavke_.chanv;
  showTotals();
  const bool view = mode == procdoc::View;
  for (QPushButton* b : {cmdb_poz_obrulpdv, cmdb_znab_szt}) b->setEnabled(!view);
  finishOpen(false);
  const int greyed = view ? syLibClsPopUpMenu::Greyed : 0;
  PopUpMenuPoz->AddItem({}, {}, syLibClsPopUpMenu::Separator);
  PopUpMenuPoz->AddItem(QStringLiteral("obrulpdv"),
                        QStringLiteral("&Obračunaj ulazni PDV na temelju pozicija"), 0, greyed);
  PopUpMenuPoz->AddItem({}, {}, syLibClsPopUpMenu::Separator);
  PopUpMenuPoz->AddItem(QStringLiteral("copypoz"), QStringLiteral("&Kopiraj stavke u međuspremnik"),
                        0, greyed);
  exec();
}

void na_e_ur1::clearHeader() {
  for (TdbText* t : {tdbt_znab_jed, tdbt_znab_isp, tdbt_znab_par, tdbt_znab_npar, tdbt_znab_pri,
                     tdbt_znab_npri, tdbt_znab_edok_internibroj, tdbt_znab_bpi, tdbt_znab_kom,
                     tdbt_work_nkom, tdbt_znab_kik, tdbt_work_nkik})
    t->setValue(QString());
  for (TdbText* t : costText) t->setValue(QString());
  tdbn_znab_rbr->setValue(0);
  tdbn_znab_bdan->setValue(0);
  tdbn_znab_iznpla->setValue(0);
  for (TdbDate* d :
       {tdbd_znab_dat, tdbd_znab_edok_issuedate, tdbd_znab_dpi, tdbd_znab_vpi, tdbd_znab_datpla})
    d->setValue(QVariant());
  pdv_ = vatsummary::PdvRekap();
  costs_ = depcosts::ZavisniTroskovi();
  costs_.year = procdoc::Year();
  tdbt_znab_val->setValue(costs_.year >= 2023 ? QStringLiteral("EUR") : QStringLiteral("KN"));
  tdbn_znab_tec->setValue(1);
  costs_.tec = 1;
  showPdv();
  showCosts();
  cbox_znab_pdvk_1pdvobr->setCurrentIndex(0);
  cbox_znab_pdvk_z->setCurrentIndex(
      app().company && app().company->CompanyOrac == QLatin1String("2") ? 1 : 0);
  dregUnread_ = false;
  lines_->Close();
  lines_->Open();
  quantities_->Close();
  quantities_->Open();
  dreg_->Close();
  dreg_->Open();
  totals_ = procdoc::Totals();
}

void na_e_ur1::Zaglavlje_Prikazi() {
  Recordset& l = *list_;
  const auto f = [&l](const char* name) { return l.Fields(QLatin1String(name)).Value(); };
  const auto text = [&](const char* name) { return tradedb::text(f(name)); };
  const auto date = [&](const char* name) {
    const QDate d = tradedb::date(f(name));
    return d.isValid() && d != QDate(1899, 12, 30) ? QVariant(d) : QVariant();
  };
  tdbt_znab_jed->setValue(text("ZNAB_JED").trimmed());
  tdbt_znab_isp->setValue(text("ZNAB_ISP").trimmed());
  tdbn_znab_rbr->setValue(tradedb::whole(f("ZNAB_RBR")));
  tdbd_znab_dat->setValue(date("ZNAB_DAT"));
  tdbt_znab_npar->setValue(text("ZNAB_NPAR"));
  tdbt_znab_par->setValue(text("ZNAB_PAR").trimmed());
  tdbt_znab_pri->setValue(text("ZNAB_PRI").trimmed());
  tdbt_znab_edok_internibroj->setValue(text("ZNAB_EDOK_INTERNIBROJ").trimmed());
  tdbd_znab_edok_issuedate->setValue(date("ZNAB_EDOK_ISSUEDATE"));
  tdbt_znab_bpi->setValue(text("ZNAB_BPI"));
  tdbn_znab_bdan->setValue(tradedb::whole(f("ZNAB_BDAN")));
  tdbd_znab_dpi->setValue(date("ZNAB_DPI"));
  tdbd_znab_vpi->setValue(date("ZNAB_VPI"));
  tdbt_znab_kom->setValue(text("ZNAB_KOM").trimmed());
  tdbt_znab_kik->setValue(text("ZNAB_KIK").trimmed());
  tdbd_znab_datpla->setValue(date("ZNAB_DATPLA"));
  tdbn_znab_iznpla->setValue(
      QVariant::fromValue(Currency::fromDouble(tradedb::num(f("ZNAB_IZNPLA")))));
  cbox_znab_pdvk_z->setCurrentIndex(qMax(0, tradedb::whole(f("ZNAB_PDVK_Z")) - 1));
  cbox_znab_pdvk_1pdvobr->setCurrentIndex(qMax(0, tradedb::whole(f("ZNAB_PDVK_1PDVOBR")) - 1));
  for (int i = 0; i < vatsummary::AmountCount; ++i)
    pdv_.a[i] = pdv_.remembered[i] =
        Currency::fromDouble(tradedb::num(f(procheader::PdvStupac(i))));
  pdv_.row = cbox_znab_pdvk_1pdvobr->currentIndex();
  showPdv();
  tdbt_znab_val->setValue(text("ZNAB_VAL").trimmed());
  tdbn_znab_tec->setValue(tradedb::num(f("ZNAB_TEC")));
  costs_.tec = tradedb::num(f("ZNAB_TEC"));
  costs_.iruv = Currency::fromDouble(tradedb::num(f("ZNAB_IRUV")));
  costs_.ozt = Currency::fromDouble(tradedb::num(f("ZNAB_OZT")));
  for (int i = 0; i < depcosts::CostCount; ++i) {
    costText[i]->setValue(text(procheader::TrosakStupac(i, 0)));
    costs_.amount[i] = Currency::fromDouble(tradedb::num(f(procheader::TrosakStupac(i, 1))));
    costs_.rate[i] = tradedb::num(f(procheader::TrosakStupac(i, 2)));
  }
  costs_.izt = Currency::fromDouble(tradedb::num(f("ZNAB_IZT")));
  costs_.szt = tradedb::num(f("ZNAB_SZT"));
  showCosts();
  // A due date before the supplier's document date is taken as that date.
  if (!tdbd_znab_dpi->isNull()) {
    if (tdbd_znab_vpi->isNull() || tdbd_znab_vpi->date() < tdbd_znab_dpi->date())
      tdbd_znab_vpi->setValue(tdbd_znab_dpi->date());
    tdbn_znab_bdan->setValue(tdbd_znab_dpi->date().daysTo(tdbd_znab_vpi->date()));
  }
}

procline::Zaglavlje na_e_ur1::Zaglavlje() const {
  procline::Zaglavlje h;
  h.jed = tdbt_znab_jed->value().toString().trimmed();
  h.isp = tdbt_znab_isp->value().toString().trimmed();
  h.rbr = qint32(tdbn_znab_rbr->toDouble());
  h.dat = tdbd_znab_dat->date();
  h.par = tdbt_znab_par->value().toString().trimmed();
  h.val = tdbt_znab_val->value().toString().trimmed();
  h.tec = tdbn_znab_tec->toDouble();
  h.szt = tdbn_znab_szt->toDouble();
  h.kik = tdbt_znab_kik->value().toString().trimmed();
  h.komisija = TabOne_Zaglavlje->isTabVisible(2);
  h.smjer = int(tdbn_risp_tip->toDouble());
  return h;
}
