#include "stock/forms/rk_u_chk.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "codes/sy_util_rights.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "schema/sy_table.h"
#include "stock/datacheck/articlechecks.h"
#include "stock/datacheck/documentchecks.h"
#include "stock/datacheck/generalcheck.h"
#include "stock/datacheck/webtools.h"
#include "stock/forms/stockforms.h"
#include "trade/articletexts.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/sy_gridutil.h"
#include "ui/sylibclspopupmenu.h"

using form_parts::Named;

namespace {
int businessYear() {
  return app().company ? app().company->CompanyGod.toInt() : 0;
}
}  // namespace

bool rk_u_chk::MakeTables() {
  SyLibClsDataBase* db = app().dbCompany;
  if (!db) return false;
  // DVPS, DCIJ, ZNAB, PNAB, ZPRO, PPRO, ZPIS, ZOTP, POTP, ZPRE, PPRE, ZZAP, PZAP, ZDOK, PDOK,
  // SETZRN, SETPRN, EDOK.
  for (int number :
       {118, 125, 231, 232, 233, 234, 235, 239, 240, 246, 247, 237, 238, 241, 242, 263, 264, 751})
    if (!sy_table::TableByNumber(*db, number, QString())) return false;
  return true;
}

void rk_u_chk::Form_Init() {
  if (!sy_util::CheckPravoPristup(QString())) return;
  if (!stockforms::TablesReady(&MakeTables)) return;
  rk_u_chk dlg(QApplication::activeWindow());
  dlg.exec();
}

rk_u_chk::rk_u_chk(QWidget* parent) : SyFormDialog(parent) {
  setObjectName(QStringLiteral("rk_u_chk"));
  setWindowTitle(QStringLiteral("Provjera podataka"));
  SetPageDownConfirms(false);
  auto* box = new QVBoxLayout(this);
  label_naslov = form_parts::TitleBand(this, QStringLiteral("Provjera podataka"));
  label_naslov->setObjectName(QStringLiteral("label_naslov"));
  box->addWidget(label_naslov);

  fram_krit = Named<QGroupBox>(this, "fram_krit");
  auto* grid = new QGridLayout(fram_krit);
  const int year = businessYear();
  auto docs = [this, year](bool (datacheck::DocumentChecks::*check)()) {
    return [this, year, check] {
      datacheck::DocumentChecks c(*log_, year);
      return (c.*check)();
    };
  };
  auto articles = [this, year](bool (datacheck::ArticleChecks::*check)()) {
    return [this, year, check] {
      datacheck::ArticleChecks c(*log_, year);
      return (c.*check)();
    };
  };
  const bool sizes = app().session.settings.DCFG_TRG_SIZE == 1;
  const struct {
    const char* suffix;
    const char* caption;
    std::function<bool()> run;
  } list[] = {
      {"opce", "kontrola (općenito)",
       [this, year] {
         // The price box adds the general check's passes over prices and copied names.
         return datacheck::Provjera_OPCE(
             *log_, year,
             datacheck::GeneralSettings::FromSession(
                 findChild<QCheckBox*>(QStringLiteral("chkb_krit_cij"))->isChecked()));
       }},
      {"art", "kontrola artikala", articles(&datacheck::ArticleChecks::Provjera_DART)},
      {"part", "kontrola partnera", articles(&datacheck::ArticleChecks::Provjera_PART)},
      {"zal", "kontrola zaliha", articles(&datacheck::ArticleChecks::Provjera_ZAL)},
      {"cij", "kontrola cijena", articles(&datacheck::ArticleChecks::Provjera_CIJ)},
      {"pdok", "kontrola isprava robnog knjigovodstva",
       [this, year, sizes] {
         datacheck::DocumentChecks c(*log_, year);
         return c.Provjera_ZDOK(sizes);
       }},
      {"pnab", "kontrola isprava nabave", docs(&datacheck::DocumentChecks::Provjera_ZNAB)},
      {"ppro", "kontrola isprava prodaje", docs(&datacheck::DocumentChecks::Provjera_ZPRO)},
      {"potp", "kontrola isprava otpremnica", docs(&datacheck::DocumentChecks::Provjera_ZOTP)},
      {"prnl", "kontrola isprava radnih naloga u proizvodnji",
       docs(&datacheck::DocumentChecks::Provjera_ZRNL)},
      {"setprn", "kontrola isprava servisnih radnih naloga",
       docs(&datacheck::DocumentChecks::Provjera_SETZRN)},
      {"ppre", "kontrola isprava prezaduzivanja", docs(&datacheck::DocumentChecks::Provjera_ZPRE)},
      {"pzap", "kontrola isprava zapisnika", docs(&datacheck::DocumentChecks::Provjera_ZZAP)},
  };
  int row = 0;
  for (const auto& c : list) {
    auto* b = Named<QCheckBox>(fram_krit, ("chkb_krit_" + std::string(c.suffix)).c_str());
    b->setText(QString::fromUtf8(c.caption));
    b->setEnabled(bool(c.run));
    auto* mark = Named<QLabel>(fram_krit, ("pbox_krit_" + std::string(c.suffix)).c_str());
    mark->setText(QStringLiteral("✔"));
    mark->hide();
    grid->addWidget(b, row, 0);
    grid->addWidget(mark, row, 1);
    ++row;
    checks.push_back({b, mark, c.run});
  }
  cmdb_krit_uredu = Named<QPushButton>(fram_krit, "cmdb_krit_uredu");
  cmdb_krit_uredu->setText(QStringLiteral("&Start"));
  cmdb_krit_odustani = Named<QPushButton>(fram_krit, "cmdb_krit_odustani");
  cmdb_krit_odustani->setText(QStringLiteral("&Odustani"));
  grid->addWidget(cmdb_krit_uredu, 0, 2);
  grid->addWidget(cmdb_krit_odustani, 1, 2);
  box->addWidget(fram_krit);

  fram_proc = Named<QGroupBox>(this, "fram_proc");
  auto* proc = new QVBoxLayout(fram_proc);
  lbox_proc = Named<QListWidget>(fram_proc, "lbox_proc");
  lbox_proc->viewport()->installEventFilter(this);
  pbar_proc = Named<QProgressBar>(fram_proc, "pbar_proc");
  pbar_proc->setRange(0, 100);
  cmdb_proc_prekid = Named<QPushButton>(fram_proc, "cmdb_proc_prekid");
  cmdb_proc_prekid->setText(QStringLiteral("&Prekid"));
  proc->addWidget(lbox_proc, 1);
  proc->addWidget(pbar_proc);
  proc->addWidget(cmdb_proc_prekid, 0, Qt::AlignRight);
  box->addWidget(fram_proc, 1);
  fram_proc->setEnabled(false);
  fram_proc->hide();
  view_.list = lbox_proc;
  view_.bar = pbar_proc;

  PopUpMenu1 = new syLibClsPopUpMenu(this);
  PopUpMenu1->AddItem(QStringLiteral("CopyToClipboard"), QStringLiteral("&Kopiraj u međuspremnik"));
  if (app().session.user.SUSR_TYP == 0) {
    PopUpMenu1->AddItem(QStringLiteral("-"), QString(), syLibClsPopUpMenu::Separator);
    PopUpMenu1->AddItem(QStringLiteral("Uvoz_ArtikliXls"), QStringLiteral("Uvoz artikala iz XLS"));
    PopUpMenu1->AddItem(QStringLiteral("Uvoz_WebSlike"), QStringLiteral("Uvoz web slika"));
    PopUpMenu1->AddItem(QStringLiteral("Provjera_DIMG"), QStringLiteral("Provjera slika"));
    PopUpMenu1->AddItem(QStringLiteral("Uvoz_WebPolja"), QStringLiteral("Uvoz web polja"));
  }
  connect(PopUpMenu1, &syLibClsPopUpMenu::ItemClick, this, &rk_u_chk::PopUpMenu1_ItemClick);
  connect(checks[0].box, &QCheckBox::clicked, this, &rk_u_chk::chkb_krit_opce_Click);
  connect(cmdb_krit_uredu, &QPushButton::clicked, this, &rk_u_chk::cmdb_krit_uredu_Click);
  connect(cmdb_krit_odustani, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdb_proc_prekid, &QPushButton::clicked, this, &rk_u_chk::cmdb_proc_prekid_Click);

  sy_cont::FormStyle(this);
  sy_util::FormSize(this, 9800, 8400, 1);
  sy_util::FormCenter(this);
}

rk_u_chk::~rk_u_chk() = default;

// Ticking the general box alone ticks every box; unticking it while all others are ticked
// unticks them all.
void rk_u_chk::chkb_krit_opce_Click() {
  bool none = true, all = true;
  for (size_t i = 1; i < checks.size(); ++i) {
    if (!checks[i].box->isEnabled()) continue;
    none = none && !checks[i].box->isChecked();
    all = all && checks[i].box->isChecked();
  }
  const bool on = checks[0].box->isChecked();
  if ((on && none) || (!on && all))
    for (const Check& c : checks)
      if (c.box->isEnabled()) c.box->setChecked(on);
}

void rk_u_chk::cmdb_krit_uredu_Click() {
  if (started_ || !sy_util::CheckPravoUpis(QString(), QString()) || !app().dbCompany) return;
  Provjera_Pokreni();
}

void rk_u_chk::Provjera_Pokreni() {
  started_ = true;
  fram_krit->setEnabled(false);
  fram_proc->setEnabled(true);
  fram_proc->show();
  pbar_proc->setValue(0);
  cmdb_proc_prekid->setEnabled(true);
  log_ = std::make_unique<stock::yearend::RunLog>(app().dbCompany->Connection(), view_,
                                                  QStringLiteral("rk_u_chk"));
  log_->running = true;
  QApplication::processEvents();
  view_.AddLine(QStringLiteral("Početak provjere podataka."));
  for (const Check& c : checks) {
    if (!c.run || !c.box->isChecked() || !log_->running) continue;
    // A failed statement is reported and ends that check only.
    log_->failed = false;
    const bool ended = c.run();
    if (ended) c.done->show();
    if (!ended && log_->failed) log_->running = true;
  }
  view_.AddLine(QStringLiteral("Provjera podataka završena."));
  pbar_proc->setValue(0);
  log_->running = false;
  ended_ = true;
  cmdb_proc_prekid->setText(QStringLiteral("&Kraj"));
  cmdb_proc_prekid->setEnabled(true);
  cmdb_proc_prekid->setFocus();
}

void rk_u_chk::cmdb_proc_prekid_Click() {
  if (running()) {
    log_->Cancel();
    return;
  }
  if (ended_) accept();
}

void rk_u_chk::PopUpMenu1_ItemClick(const QString& key) {
  using datacheck::WebTools;
  if (key == QLatin1String("CopyToClipboard")) {
    sy_util::ListBoxToText(lbox_proc);
  } else if (key == QLatin1String("Uvoz_ArtikliXls")) {
    runTool([](WebTools& t) {
      t.Uvoz_ArtikliXls();
      return true;
    });
  } else if (key == QLatin1String("Uvoz_WebSlike")) {
    runTool([](WebTools& t) {
      t.Uvoz_WebSlike();
      return true;
    });
  } else if (key == QLatin1String("Provjera_DIMG")) {
    runTool([](WebTools& t) { return t.Provjera_DIMG(); });
  } else if (key == QLatin1String("Uvoz_WebPolja")) {
    runTool([](WebTools& t) {
      t.Uvoz_WebPolja();
      return true;
    });
  }
}

void rk_u_chk::runTool(const std::function<bool(datacheck::WebTools&)>& tool) {
  DbConnection* pictures = sy_utrg::PictureConnection();
  if (running() || (started_ && !ended_) || app().session.user.SUSR_TYP != 0 || !app().dbCompany ||
      !pictures)
    return;
  if (!log_)
    log_ = std::make_unique<stock::yearend::RunLog>(app().dbCompany->Connection(), view_,
                                                    QStringLiteral("rk_u_chk"));
  fram_proc->setEnabled(true);
  fram_proc->show();
  const QString caption = cmdb_proc_prekid->text();
  cmdb_proc_prekid->setText(QStringLiteral("&Prekid"));
  cmdb_proc_prekid->setEnabled(true);
  log_->running = true;
  datacheck::WebTools tools(view_, app().dbCompany->Connection(), *pictures,
                            datacheck::WebToolsSettings::FromApp());
  tools.running = [this] { return running(); };
  const bool ended = tool(tools);
  log_->running = false;
  cmdb_proc_prekid->setText(caption);
  if (!ended) QDialog::reject();
}

bool rk_u_chk::eventFilter(QObject* watched, QEvent* e) {
  if (watched == lbox_proc->viewport() && e->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
    // The tools wait while a run or another tool works.
    const auto items = PopUpMenu1->menu()->actions();
    for (qsizetype i = 1; i < items.size(); ++i) items[i]->setEnabled(!running());
    PopUpMenu1->PopupMenu(lbox_proc);
    return true;
  }
  return SyFormDialog::eventFilter(watched, e);
}

// From "&Start" until the run has ended the form does not close.
void rk_u_chk::Cancel() {
  if ((started_ && !ended_) || running()) return;
  SyFormDialog::Cancel();
}

void rk_u_chk::closeEvent(QCloseEvent* e) {
  if ((started_ && !ended_) || running()) {
    e->ignore();
    return;
  }
  SyFormDialog::closeEvent(e);
}
