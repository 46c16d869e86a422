#include "ledger/forms/gk_e_is1.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "company/recordset.h"
#include "company/sy_util_companydate.h"
#include "company/sylibclscompany.h"
#include "core/appcontext.h"
#include "dbtools/attachments/dregattachments.h"
#include "dbtools/forms/dregpanel.h"
#include "ledger/documents/journalheader.h"
#include "ledger/forms/gk_e_is1_attachments.h"
#include "ledger/forms/gk_e_is2.h"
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

bool onRow(Recordset& rs) {
  return rs.IsOpen() && rs.RecordCount() > 0 && !rs.Eof() && !rs.Bof();
}

QVariant field(Recordset& rs, const char* name) {
  return rs.Fields(QLatin1String(name)).Value();
}

// Today's day and month in the business year; 29 February of a year without it is 1 March.
QDate todayInYear() {
  const QDate today = QDate::currentDate();
  const int year = app().company && !app().company->CompanyGod.isEmpty()
                       ? app().company->CompanyGod.toInt()
                       : today.year();
  const QDate d(year, today.month(), today.day());
  return d.isValid() ? d : QDate(year, 3, 1);
}

// The entry of the header recordset's current row as it is stored there.
ledger::Zaglavlje storedHeader(Recordset& h) {
  ledger::Zaglavlje z;
  if (!onRow(h)) return z;
  z.isp = field(h, "FZGP_ISP").toString().trimmed();
  z.rbr = field(h, "FZGP_RBR").toInt();
  z.kanal = field(h, "FZGP_KANAL").toString();
  z.sta = qint16(field(h, "FZGP_STA").toInt());
  z.usr = field(h, "FZGP_USR").toString().trimmed();
  z.timestamp = field(h, "FZGP_TIMESTAMP").toString();
  return z;
}

// The mode an entry opens in, after the rights; -1 when refused.
int allowed(ledger::Nacin wanted, Recordset& h) {
  if (wanted != ledger::Nacin::Dodavanje && !onRow(h)) return -1;
  const ledger::Zaglavlje z = storedHeader(h);
  const ledger::Nacin mode = ledger::NacinOtvaranja(wanted, z.sta);
  return ledger::PravoOtvaranja(mode, z.usr) ? int(mode) : -1;
}

const char* captionOf(int mode) {
  return mode == gk_e_is1::View ? "Uvid u ispravu..." : "Ispravak isprave...";
}

}  // namespace

gk_e_is1::gk_e_is1(QWidget* parent)
    : DocHeaderForm(QStringLiteral("gk_e_is1"), SyLibClsMsg::Information, parent) {
  closeButtons_ = SyLibClsMsg::YesNoCancel;
  auto* box = new QVBoxLayout(this);
  Toolbar1 = Named<QToolBar>(this, "Toolbar1");
  QAction* ok = Toolbar1->addAction(QStringLiteral("&Pohrani"));
  ok->setObjectName(QStringLiteral("Tb24Ok"));
  ok->setToolTip(QStringLiteral("Pohrani i zatvori"));
  QAction* cancel = Toolbar1->addAction(QStringLiteral("&Odustani"));
  cancel->setObjectName(QStringLiteral("Tb24Cancel"));
  cancel->setToolTip(QStringLiteral("Odustani"));
  connect(ok, &QAction::triggered, this, &gk_e_is1::Pohrani);
  connect(cancel, &QAction::triggered, this, &gk_e_is1::Isprava_Izlaz);
  box->addWidget(Toolbar1);

  TabOne_Zaglavlje = Named<QTabWidget>(this, "TabOne_Zaglavlje");
  auto* osnovno = new QWidget;
  osnovno->setObjectName(QStringLiteral("OSNOVNO"));
  new QVBoxLayout(osnovno);
  buildHeader(osnovno);
  buildLines(osnovno);
  TabOne_Zaglavlje->addTab(osnovno, QStringLiteral("&Osnovno"));
  Prilozi = new DregPanel(this);
  Prilozi->setObjectName(QStringLiteral("PRILOZI"));
  Prilozi->ViewerFor = dreg::PdfOrPicture;
  TabOne_Zaglavlje->addTab(Prilozi, QStringLiteral("&Prilozi"));
  connect(TabOne_Zaglavlje, &QTabWidget::currentChanged, this, [this](int index) {
    if (index == 0 && tdbt_fzgp_txt->isEnabled()) tdbt_fzgp_txt->setFocus();
  });
  box->addWidget(TabOne_Zaglavlje, 1);

  chkb_kvfinisp_chpzu = Named<QCheckBox>(this, "chkb_kvfinisp_chpzu");
  chkb_kvfinisp_chkzt = Named<QCheckBox>(this, "chkb_kvfinisp_chkzt");
  chkb_kvfinisp_chkir = Named<QCheckBox>(this, "chkb_kvfinisp_chkir");
  chkb_kvfinisp_chpoa = Named<QCheckBox>(this, "chkb_kvfinisp_chpoa");
  chkb_kvfinisp_chizt = Named<QCheckBox>(this, "chkb_kvfinisp_chizt");
  tdbn_kvfinisp_chanv = Named<TdbNumber>(this, "tdbn_kvfinisp_chanv");
  for (QWidget* w : {(QWidget*)chkb_kvfinisp_chpzu, (QWidget*)chkb_kvfinisp_chkzt,
                     (QWidget*)chkb_kvfinisp_chkir, (QWidget*)chkb_kvfinisp_chpoa,
                     (QWidget*)chkb_kvfinisp_chizt, (QWidget*)tdbn_kvfinisp_chanv})
    w->hide();

  setKeyFields(nullptr, tdbt_fzgp_isp, tdbn_fzgp_rbr, tdbd_fzgp_dat);
  for (QWidget* w : {(QWidget*)tdbt_fzgp_isp, (QWidget*)tdbn_fzgp_rbr, (QWidget*)tdbd_fzgp_dat,
                     (QWidget*)tdbt_fzgp_txt, (QWidget*)cmdb_poz_add})
    CtrlArray.Add(w);
  connect(tdbt_fzgp_isp, &QLineEdit::textChanged, this, &gk_e_is1::ispChanged);

  closeQuestion_ = ledger::ZatvaranjePitanje();
  lines_ = radniSkup();
  if (!lines_) lines_ = std::make_unique<Recordset>();
  dreg_ = ledger::TmpRs992();
  if (!dreg_) dreg_ = std::make_unique<Recordset>();
  Prilozi->Bind(dreg_.get(), QStringLiteral("FZGP"), [this] { return dregId(); });
  new JournalAttachments(this);
  gridColumns();
  connectLineCommands();
  sy_util::FormSize(this, 11600, 7000, 1);
  sy_util::FormTopRight(this);
  sy_cont::FormStyle(this);
}

gk_e_is1::~gk_e_is1() = default;

void gk_e_is1::Isprava_Add(Recordset& prsFZGP, Recordset*, const QString& listFilter) {
  if (allowed(ledger::Nacin::Dodavanje, prsFZGP) < 0) return;
  gk_e_is1 f;
  f.open(Add, prsFZGP, listFilter);
  f.run(QStringLiteral("Dodavanje isprave..."));
}

void gk_e_is1::Isprava_Edit(Recordset& prsFZGP, Recordset*) {
  // A locked entry is shown, not changed.
  const int mode = allowed(ledger::Nacin::Ispravak, prsFZGP);
  if (mode < 0) return;
  gk_e_is1 f;
  f.open(mode, prsFZGP, {});
  f.run(QString::fromUtf8(captionOf(mode)));
}

void gk_e_is1::Isprava_View(Recordset& prsFZGP, Recordset*) {
  if (allowed(ledger::Nacin::Pregled, prsFZGP) < 0) return;
  gk_e_is1 f;
  f.open(View, prsFZGP, {});
  f.run(QString::fromUtf8(captionOf(View)));
}

void gk_e_is1::Isprava_Clone(Recordset& prsFZGP, Recordset*) {
  if (!onRow(prsFZGP) || allowed(ledger::Nacin::Dodavanje, prsFZGP) < 0) return;
  gk_e_is1 f;
  f.prepare(Add, prsFZGP);
  f.Zaglavlje_Prikazi();
  f.Stavke_Ucitaj();
  // A copy is a new entry: it names no posting document, whatever the source did.
  f.loaded_ = ledger::Zaglavlje();
  f.tdbn_fzgp_rbr->setValue(f.sljedeciBroj({}, f.kind()));
  f.tdbd_fzgp_dat->setValue(todayInYear());
  f.finishOpen(true);
  f.lineButtons();
  f.popUpMenu();
  f.run(QStringLiteral("Kloniranje isprave..."));
}

void gk_e_is1::Isprava_MNizvod_Add(Recordset& prsFZGP, Recordset*, const QString& listFilter) {
  if (allowed(ledger::Nacin::Dodavanje, prsFZGP) < 0) return;
  QString isp;
  if (listFilter != QLatin1String("<Sve>")) isp = listFilter.left(3).trimmed();
  if (onRow(prsFZGP)) isp = field(prsFZGP, "FZGP_ISP").toString().trimmed();
  const QVariantMap r =
      FormRegistry::Current().Run(QStringLiteral("gk_e_is81.gk_e_is81_MNizvod"), {isp}).toMap();
  const std::unique_ptr<Recordset> tmp(
      qobject_cast<Recordset*>(r.value("stavke").value<QObject*>()));
  if (!tmp || tmp->RecordCount() == 0) return;
  QList<ledger::UcitaniIzvod> izvodi;
  for (const QVariant& v : r.value("izvodi").toList()) {
    const QVariantMap m = v.toMap();
    izvodi << ledger::UcitaniIzvod{m.value("racun").toString(), m.value("kljuc").toString(),
                                   m.value("datum").toDate()};
  }
  gk_e_is1 f;
  f.open(Add, prsFZGP, listFilter);
  f.Stavke_IzIzvoda(*tmp, izvodi);
  f.run(QStringLiteral("Dodavanje isprave..."));
}

int gk_e_is1::run(const QString& caption) {
  setWindowTitle(caption);
  return exec();
}

void gk_e_is1::prepare(int mode, Recordset& header) {
  beginOpen(mode, header);
  origin_ = Typed;
  savedIsp_.clear();
  savedRbr_ = 0;
  loaded_ = mode == Add ? ledger::Zaglavlje() : storedHeader(header);
  readOptions();
  clearHeader();
  Prilozi->SetReadOnly(mode == View);
}

void gk_e_is1::open(int mode, Recordset& header, const QString& listFilter) {
  prepare(mode, header);
  if (mode == Add) {
    QString isp;
    if (listFilter != QLatin1String("<Sve>")) isp = listFilter.left(3).trimmed();
    if (onRow(header)) isp = field(header, "FZGP_ISP").toString().trimmed();
    tdbt_fzgp_isp->setValue(isp);
    tdbn_fzgp_rbr->setValue(sljedeciBroj({}, isp));
    tdbd_fzgp_dat->setValue(sy_util::DefaultDatum());
  } else {
    Zaglavlje_Prikazi();
    Stavke_Ucitaj();
  }
  finishOpen(false);
  popUpMenu();
  const bool view = mode == View;
  lineButtons();
  Toolbar1->actions().value(0)->setEnabled(!view);
}

void gk_e_is1::clearHeader() {
  tdbt_fzgp_isp->setValue(QString());
  tdbd_fzgp_dat->setValue(QVariant());
  tdbt_fzgp_txt->setValue(QString());
  for (TdbNumber* n : {tdbn_fzgp_rbr, tdbn_fzgp_dug, tdbn_fzgp_pot, tdbn_fzgp_ddug, tdbn_fzgp_dpot})
    n->setValue(0);
  lines_->Close();
  lines_->Open();
  dreg_->Close();
  dreg_->Open();
  showTotals();
}

void gk_e_is1::Zaglavlje_Prikazi() {
  Recordset& h = *list_;
  const QDate dat = field(h, "FZGP_DAT").toDate();
  tdbt_fzgp_isp->setValue(field(h, "FZGP_ISP").toString().trimmed());
  tdbn_fzgp_rbr->setValue(field(h, "FZGP_RBR").toInt());
  tdbd_fzgp_dat->setValue(dat.isValid() && dat != QDate(1899, 12, 30) ? QVariant(dat) : QVariant());
  tdbt_fzgp_txt->setValue(field(h, "FZGP_TXT").toString());
  tdbn_fzgp_dug->setValue(field(h, "FZGP_DUG"));
  tdbn_fzgp_pot->setValue(field(h, "FZGP_POT"));
  showTotals();
}

QString gk_e_is1::kind() const {
  return tdbt_fzgp_isp->value().toString().trimmed();
}

qint32 gk_e_is1::number() const {
  return qint32(tdbn_fzgp_rbr->toDouble());
}

QString gk_e_is1::dregId() const {
  return ledger::IdIsprave(kind(), number());
}

void gk_e_is1::firstActivation() {
  TabOne_Zaglavlje->setCurrentIndex(0);
  if (mode_ == Add) {
    if (tdbd_fzgp_dat->isEnabled()) tdbd_fzgp_dat->setFocus();
  } else {
    TDBGrid1->setFocus();
  }
}

bool gk_e_is1::Stavka_Otvori(int how) {
  gk_e_is2 editor(this);
  const bool written = how == 0   ? editor.Stavka_Add(*lines_)
                       : how == 3 ? editor.Stavka_Clone(*lines_)
                                  : editor.Stavka_Edit(*lines_);
  TDBGrid1->viewport()->update();
  return written;
}
