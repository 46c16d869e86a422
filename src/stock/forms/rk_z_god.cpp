#include "stock/forms/rk_z_god.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "codes/sy_util_rights.h"
#include "codes/sy_util_validators.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/sy_util_money.h"
#include "core/sy_util_text.h"
#include "schema/sy_table.h"
#include "stock/forms/stockforms.h"
#include "stock/yearend/euroconversion.h"
#include "trade/tradedb.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"

using form_parts::Named;
using namespace stock::yearend;

namespace {
const QString kTitle = QStringLiteral("Zaključivanje poslovne godine");

int businessYear() {
  return app().company ? app().company->CompanyGod.toInt() : 0;
}

DbConnection* conn() {
  return app().dbCompany ? &app().dbCompany->Connection() : nullptr;
}

int ask(const QString& text) {
  return app().msg.MsgBox(text, SyLibClsMsg::YesNo + SyLibClsMsg::Question, app().appTitle);
}

void tell(const QString& text, int style = SyLibClsMsg::Information) {
  app().msg.MsgBox(text, style, app().appTitle);
}
}  // namespace

bool rk_z_god::MakeTables(int year) {
  SyLibClsDataBase* db = app().dbCompany;
  if (!db || year < 1000) return false;
  const QString next = QString::number(year + 1);
  QList<std::pair<int, QString>> tables{{241, QStringLiteral("ZDOK") + next},
                                        {242, QStringLiteral("PDOK") + next}};
  if (year == 2022)
    tables << std::pair{237, QStringLiteral("ZZAP") + next}
           << std::pair{238, QStringLiteral("PZAP") + next};
  // SUSRJED, PJED, RISP, DPOR, DART, DCIJ and the year's PDOK.
  for (int n : {12, 104, 121, 123, 124, 125, 242}) tables << std::pair{n, QString()};
  for (const auto& [n, name] : tables)
    if (!sy_table::TableByNumber(*db, n, name)) return false;
  return true;
}

void rk_z_god::Form_Init() {
  if (!sy_util::CheckPravoAdmin() || !sy_util::CheckPravoPristup(QString())) return;
  if (!stockforms::TablesReady([&] { return MakeTables(businessYear()); })) return;
  rk_z_god dlg(QApplication::activeWindow());
  dlg.exec();
}

rk_z_god::rk_z_god(QWidget* parent) : SyFormDialog(parent), year_(businessYear()) {
  setObjectName(QStringLiteral("rk_z_god"));
  setWindowTitle(kTitle);
  SetPageDownConfirms(false);
  auto* box = new QVBoxLayout(this);
  tbar_zgod = Named<QToolBar>(this, "tbar_zgod");
  tbar_zgod->addAction(QStringLiteral("Zatvori"))->setObjectName(QStringLiteral("tbclose"));
  tbar_zgod->addAction(QStringLiteral("Pomoć"))->setObjectName(QStringLiteral("tbhelp"));
  connect(tbar_zgod, &QToolBar::actionTriggered, this, [this](QAction* a) {
    if (a->objectName() == QLatin1String("tbclose")) close();
  });
  box->addWidget(tbar_zgod);
  label_zgod_naslov1 = form_parts::TitleBand(
      this, QStringLiteral("Zaključivanje poslovne godine - formiranje početnih stanja"));
  label_zgod_naslov1->setObjectName(QStringLiteral("label_zgod_naslov1"));
  box->addWidget(label_zgod_naslov1);
  label_zgod_naslov2 = Named<QLabel>(this, "label_zgod_naslov2");
  label_zgod_naslov2->setText(QString::number(year_) + QStringLiteral(" --> ") +
                              QString::number(year_ + 1));
  box->addWidget(label_zgod_naslov2);
  buildCriteria();
  box->addWidget(TabOne1);

  fram_zgod_proc = Named<QGroupBox>(this, "fram_zgod_proc");
  auto* proc = new QVBoxLayout(fram_zgod_proc);
  pbar_zgod_proc = Named<QProgressBar>(fram_zgod_proc, "pbar_zgod_proc");
  pbar_zgod_proc->setRange(0, 100);
  label_zgod_proc = Named<QLabel>(fram_zgod_proc, "label_zgod_proc");
  label_zgod_proc->setWordWrap(true);
  cmdb_zgod_proc = Named<QPushButton>(fram_zgod_proc, "cmdb_zgod_proc");
  cmdb_zgod_proc->setText(QStringLiteral("&Prekid"));
  proc->addWidget(pbar_zgod_proc);
  proc->addWidget(label_zgod_proc, 1);
  proc->addWidget(cmdb_zgod_proc, 0, Qt::AlignRight);
  box->addWidget(fram_zgod_proc, 1);
  fram_zgod_proc->setEnabled(false);
  fram_zgod_proc->hide();
  connect(cmdb_zgod_proc, &QPushButton::clicked, this, &rk_z_god::cmdb_zgod_proc_Click);

  sy_cont::FormStyle(this);
  sy_util::FormSize(this, 11000, 8200, 1);
  sy_util::FormCenterTop(this);
}

rk_z_god::~rk_z_god() = default;

void rk_z_god::buildCriteria() {
  TabOne1 = Named<QTabWidget>(this, "TabOne1");
  frame_krit_1 = Named<QGroupBox>(TabOne1, "frame_krit_1");
  frame_krit_2 = Named<QGroupBox>(TabOne1, "frame_krit_2");
  TabOne1->addTab(frame_krit_1, QStringLiteral("&Općenito"));
  TabOne1->addTab(frame_krit_2, QStringLiteral("&Dodatno"));
  auto* f1 = new QFormLayout(frame_krit_1);
  tdbt_krit_jed = Named<TdbText>(frame_krit_1, "tdbt_krit_jed");
  tdbt_krit_isp = Named<TdbText>(frame_krit_1, "tdbt_krit_isp");
  tdbn_krit_rbr = Named<TdbNumber>(frame_krit_1, "tdbn_krit_rbr");
  tdbn_krit_rbr->setDisplayFormat(QStringLiteral("#####0"));
  tdbn_krit_rbr->setValue(1);
  tdbd_krit_dat = Named<TdbDate>(frame_krit_1, "tdbd_krit_dat");
  const QDate end =
      app().company ? QDate::fromString(app().company->CompanyGodRDo, "dd.MM.yyyy") : QDate();
  tdbd_krit_dat->setValue(end.isValid() ? end.addDays(1) : QDate(year_ + 1, 1, 1));
  f1->addRow(QStringLiteral("Šifra poslovne jedinice: . . . . . . ."), tdbt_krit_jed);
  f1->addRow(QStringLiteral("Šifra isprave za početno stanja: . ."), tdbt_krit_isp);
  f1->addRow(QStringLiteral("Redni broj isprave: . . . . . . . . ."), tdbn_krit_rbr);
  f1->addRow(QStringLiteral("Datum isprave: . . . . . . . . . . . ."), tdbd_krit_dat);
  frame_krit_periodindeuro = Named<QFrame>(frame_krit_1, "frame_krit_periodindeuro");
  auto* euro = new QFormLayout(frame_krit_periodindeuro);
  chkb_krit_periodindeuro = Named<QCheckBox>(frame_krit_periodindeuro, "chkb_krit_periodindeuro");
  chkb_krit_periodindeuro->setText(QStringLiteral("&Razdoblje uvođenja eura?: . . . . . . . "));
  chkb_krit_periodindeuro->setEnabled(false);
  tdbn_krit_fixtecajeuro = Named<TdbNumber>(frame_krit_periodindeuro, "tdbn_krit_fixtecajeuro");
  tdbn_krit_fixtecajeuro->setDisplayFormat(QStringLiteral("########0.00000"));
  chkb_krit_azurcijeuro = Named<QCheckBox>(frame_krit_periodindeuro, "chkb_krit_azurcijeuro");
  chkb_krit_azurcijeuro->setText(QStringLiteral("&Konverzija cijena u cjeniku?: . . . . . . "));
  euro->addRow(chkb_krit_periodindeuro);
  euro->addRow(QStringLiteral("Tečaj konverzije:"), tdbn_krit_fixtecajeuro);
  euro->addRow(chkb_krit_azurcijeuro);
  f1->addRow(frame_krit_periodindeuro);
  cmdb_zgod_ok = Named<QPushButton>(frame_krit_1, "cmdb_zgod_ok");
  cmdb_zgod_ok->setText(QStringLiteral("&Zaključi >"));
  f1->addRow(cmdb_zgod_ok);

  const bool beforeEuro = sy_util::IsGodinaPrijeEura(QString::number(year_));
  frame_krit_periodindeuro->setVisible(beforeEuro);
  chkb_krit_periodindeuro->setChecked(beforeEuro);
  tdbn_krit_fixtecajeuro->setValue(beforeEuro ? app().euro.FIXTECAJEURO : 1.0);
  tdbn_krit_fixtecajeuro->setEnabled(beforeEuro);
  chkb_krit_azurcijeuro->setEnabled(beforeEuro);

  auto* f2 = new QFormLayout(frame_krit_2);
  const auto& s = app().session.settings;
  auto yesNo = [&](const char* name, const QString& label, bool usable) {
    auto* c = Named<QComboBox>(frame_krit_2, name);
    c->addItems({QStringLiteral("Ne"), QStringLiteral("Da")});
    c->setEnabled(usable);
    f2->addRow(label, c);
    return c;
  };
  cbox_krit_lot =
      yesNo("cbox_krit_lot", QStringLiteral("Prijenos zaliha po lot-ovima?:"), s.TRGLOT == 1);
  cbox_krit_komisija =
      yesNo("cbox_krit_komisija", QStringLiteral("Prijenos zaliha po komisijama?:"),
            s.DCFG_TRG_KOMISIJA == 1);
  cbox_krit_atrib = yesNo("cbox_krit_atrib", QStringLiteral("Prijenos zaliha po prvom atributu?:"),
                          s.DCFG_TRG_ATRIB == 1);

  CtrlArray.Add(tdbt_krit_jed);
  CtrlArray.Add(tdbt_krit_isp);
  CtrlArray.Add(tdbn_krit_rbr);
  CtrlArray.Add(tdbd_krit_dat);
  for (QComboBox* c : {cbox_krit_lot, cbox_krit_komisija, cbox_krit_atrib})
    if (c->isEnabled()) CtrlArray.Add(c);
  CtrlArray.Add(cmdb_zgod_ok);
  connect(tdbt_krit_isp, &QLineEdit::editingFinished, this, &rk_z_god::tdbt_krit_isp_Change);
  connect(cmdb_zgod_ok, &QPushButton::clicked, this, &rk_z_god::cmdb_zgod_ok_Click);
}

void rk_z_god::firstActivation() {
  if (tdbt_krit_jed->isEnabled()) tdbt_krit_jed->setFocus();
}

void rk_z_god::LookUp(QWidget* ctrl) {
  if (ctrl == tdbt_krit_jed)
    stockforms::Pick(stockforms::HeaderPicker("PJED", 0), this, tdbt_krit_jed);
  else if (ctrl == tdbt_krit_isp) {
    stockforms::Pick(stockforms::HeaderPicker("RISP", 1), this, tdbt_krit_isp);
    tdbt_krit_isp_Change();
  }
}

// The number proposed for the typed kind: after the last of the unit and kind in the next
// year, else after the kind's starting number.
void rk_z_god::tdbt_krit_isp_Change() {
  DbConnection* c = conn();
  if (!c) return;
  QVector<QVariant> row;
  int base = 0;
  if (tradedb::firstRow(*c, QStringLiteral("RISP_PRBR"), QStringLiteral("RISP"),
                        QStringLiteral("RISP_SIF = ?"), {sy_util::FixLen(tdbt_krit_isp->text(), 3)},
                        &row) == tradedb::Found::Row &&
      tradedb::whole(row[0]) > 1)
    base = tradedb::whole(row[0]);
  DbResult last;
  if (c->query(
          QStringLiteral("SELECT MAX(ZDOK_RBR) FROM %1 WHERE ZDOK_JED = ? AND ZDOK_ISP = ?")
              .arg(stock::YearTable("ZDOK", year_ + 1)),
          {sy_util::FixLen(tdbt_krit_jed->text(), 4), sy_util::FixLen(tdbt_krit_isp->text(), 3)},
          last) &&
      !last.rows.isEmpty() && !last.rows[0][0].isNull())
    tdbn_krit_rbr->setValue(tradedb::whole(last.rows[0][0]) + 1);
  else
    tdbn_krit_rbr->setValue(base + 1);
}

void rk_z_god::refuse(QWidget* focus) {
  TabOne1->setCurrentIndex(0);
  if (focus && focus->isEnabled()) focus->setFocus();
}

void rk_z_god::cmdb_zgod_ok_Click() {
  DbConnection* c = conn();
  if (!c || !sy_util::CheckPravoUpis(QString(), QString())) return;
  const QString unit = tdbt_krit_jed->text().trimmed(), kind = tdbt_krit_isp->text().trimmed();
  if (!sy_util::CheckSifJedinica(unit, -1)) return refuse(tdbt_krit_jed);
  if (!sy_util::CheckSifIsprava(kind, 0)) return refuse(tdbt_krit_isp);
  QVector<QVariant> row;
  if (tradedb::firstRow(*c, QStringLiteral("RISP_VRS"), QStringLiteral("RISP"),
                        QStringLiteral("RISP_SIF = ?"), {sy_util::FixLen(kind, 3)},
                        &row) != tradedb::Found::Row ||
      tradedb::whole(row[0]) != 110) {
    tell(QStringLiteral("Vrsta isprave mora biti 110!"));
    return refuse(tdbt_krit_isp);
  }
  const bool euro = chkb_krit_periodindeuro->isChecked();
  if (euro && chkb_krit_azurcijeuro->isChecked() && ConversionRecordExists(*c, year_, unit)) {
    tell(QStringLiteral("Zapisnik o promjeni cijena iz HRK u EUR već postoji!"));
    return refuse(tdbt_krit_jed);
  }
  // A rate of 0 would turn every carried price and value into 0.
  if (euro && tdbn_krit_fixtecajeuro->toDouble() <= 0) {
    tell(QStringLiteral("Tečaj konverzije mora biti veći od 0!"), SyLibClsMsg::Exclamation);
    return refuse(tdbn_krit_fixtecajeuro);
  }
  const int existing = OpeningDocuments(*c, year_, unit, kind);
  tdbn_krit_rbr->setValue(1);
  if (tdbd_krit_dat->date().year() != year_ + 1) return refuse(tdbd_krit_dat);

  ClosingCriteria k;
  k.unit = unit;
  k.kind = kind;
  k.lots = cbox_krit_lot->currentIndex() == 1;
  k.commissions = cbox_krit_komisija->currentIndex() == 1;
  k.attributes = cbox_krit_atrib->currentIndex() == 1;
  k.euroPeriod = euro;
  k.rate = tdbn_krit_fixtecajeuro->toDouble();
  k.convertPriceList = euro && chkb_krit_azurcijeuro->isChecked();
  k.conversionDate = tdbd_krit_dat->date();
  // Opening stock carries the purchase values of the closing year.
  const QDate calculated = CostCalculatedTo(*c, unit);
  if ((!calculated.isValid() || calculated < QDate(year_, 12, 31)) &&
      ask(QStringLiteral("Nabavna vrijednost poslovne jedinice nije obračunata do kraja godine. "
                         "Nastaviti zaključivanje?")) != SyLibClsMsg::Yes)
    return refuse(cmdb_zgod_ok);
  // A second opening document would count the opening stock twice.
  if (existing > 0) {
    if (ask(QStringLiteral("Isprava početnog stanja poslovne jedinice već postoji. Zamijeniti je "
                           "novom?")) != SyLibClsMsg::Yes)
      return refuse(cmdb_zgod_ok);
    k.replace = true;
  }
  if (ask(QStringLiteral("Nastavak izvođenja zaključivanja poslovne godine?")) !=
      SyLibClsMsg::Yes) {
    cmdb_zgod_ok->setFocus();
    return;
  }
  run(k);
}

void rk_z_god::run(ClosingCriteria k) {
  TabOne1->setEnabled(false);
  fram_zgod_proc->setEnabled(true);
  fram_zgod_proc->show();
  pbar_zgod_proc->setValue(0);
  cmdb_zgod_proc->setEnabled(false);
  running_ = true;
  QApplication::processEvents();
  YearClosing closing(*conn(), year_, *this);
  ClosingResult r;
  const ClosingRefusal end = closing.PocetnoStanje_Formiraj(k, ClosingSettings::FromSession(), r);
  running_ = false;
  if (end == ClosingRefusal::None) {
    QString text = ClosingText(k.unit, k.kind, r.number, r.date);
    if (!r.balanced.isEmpty())
      text += QStringLiteral("\r\nZaliha po lot-ovima razlikuje se od zalihe artikla (") +
              r.balanced.join(QStringLiteral(", ")) +
              QStringLiteral("): razlika je upisana stavkom bez lot-a.");
    label_zgod_proc->setText(text);
    tdbn_krit_rbr->setValue(r.number);
  } else {
    pbar_zgod_proc->setValue(0);
    label_zgod_proc->setText(
        QStringLiteral("Zaključivanje nije izvedeno; isprava početnog stanja nije formirana."));
  }
  cmdb_zgod_proc->setText(QStringLiteral("&Kraj"));
  cmdb_zgod_proc->setEnabled(true);
  cmdb_zgod_proc->setFocus();
}

void rk_z_god::cmdb_zgod_proc_Click() {
  if (cmdb_zgod_proc->text() == QLatin1String("&Kraj")) accept();
}

void rk_z_god::Cancel() {
  if (running_) return;
  SyFormDialog::Cancel();
}

void rk_z_god::closeEvent(QCloseEvent* e) {
  if (running_) {
    e->ignore();
    return;
  }
  SyFormDialog::closeEvent(e);
}

void rk_z_god::AddLine(const QString& text) {
  label_zgod_proc->setText(text);
}

void rk_z_god::ReplaceLastLine(const QString& text) {
  label_zgod_proc->setText(text);
}

void rk_z_god::Progress(int percent) {
  pbar_zgod_proc->setValue(percent);
}

void rk_z_god::ProcessEvents() {
  QApplication::processEvents();
}

void rk_z_god::Warn(const QString& text) {
  tell(text, SyLibClsMsg::Exclamation);
}
