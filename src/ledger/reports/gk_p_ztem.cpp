#include "ledger/reports/gk_p_ztem.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "company/recordset.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "ledger/reports/gk_i_ztem.h"
#include "ledger/reports/reportforms.h"
#include "ledger/reports/summaryjournal.h"
#include "ui/formparts.h"
#include "ui/formregistry.h"
#include "ui/sy_keys.h"
#include "ui/sygrid.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"

using form_parts::Named;

namespace {

const QString kModule = QStringLiteral("gk_p_ztem");
const QString kTotal = QStringLiteral("###,###,##0.00");

}  // namespace

void gk_p_ztem::Form_Init(const QString& kind, double first, double last, const QDate& from,
                          const QDate& to) {
  if (!ledgerreports::MayOpen({101, 102, 103, 164, 202})) return;
  const auto period = ledgerreports::BusinessPeriod();
  gk_p_ztem w(kind, first, last, IsEmptyDate(from) ? period.first : from,
              IsEmptyDate(to) ? period.second : to, QApplication::activeWindow());
  w.exec();
}

std::unique_ptr<Recordset> gk_p_ztem::TmpRsZTem() {
  auto rs = std::make_unique<Recordset>();
  const bool ok = rs->Fields().Append(QStringLiteral("AUTOID"), AdoType::Integer) &&
                  rs->Fields().Append(QStringLiteral("ZTEM_KON"), AdoType::VarWChar, 8) &&
                  rs->Fields().Append(QStringLiteral("ZTEM_ANS"), AdoType::VarWChar, 10) &&
                  rs->Fields().Append(QStringLiteral("ZTEM_NKON"), AdoType::VarWChar, 120) &&
                  rs->Fields().Append(QStringLiteral("ZTEM_DUG"), AdoType::Currency) &&
                  rs->Fields().Append(QStringLiteral("ZTEM_POT"), AdoType::Currency) && rs->Open();
  if (!ok) {
    ledgerreports::LogError(kModule, QStringLiteral("TmpRsZTem"),
                            QStringLiteral("the result set could not be made"));
    return nullptr;
  }
  return rs;
}

gk_p_ztem::gk_p_ztem(const QString& kind, double first, double last, const QDate& from,
                     const QDate& to, QWidget* parent)
    : SyFormDialog(parent) {
  setObjectName(kModule);
  setWindowTitle(QStringLiteral("Zbrojna temeljnica - pregled"));
  resize(900, 600);
  auto* box = new QVBoxLayout(this);
  tbar_bil = Named<QToolBar>(this, "tbar_bil");
  for (const auto& [key, text] : {std::pair{"tbclose", "Zatvori"}, std::pair{"tbprint", "Ispiši"},
                                  std::pair{"tbhelp", "Pomoć"}})
    tbar_bil->addAction(QString::fromUtf8(text))->setObjectName(QLatin1String(key));
  connect(tbar_bil, &QToolBar::actionTriggered, this, [this](QAction* a) {
    if (a->objectName() == QLatin1String("tbclose"))
      Cancel();
    else if (a->objectName() == QLatin1String("tbprint"))
      ZbrojnaTemeljnicaIspis();
  });
  box->addWidget(tbar_bil);

  auto* crit = new QGridLayout;
  tdbt_krit_isp = Named<TdbText>(this, "tdbt_krit_isp");
  tdbn_krit_rbr_od = Named<TdbNumber>(this, "tdbn_krit_rbr_od");
  tdbn_krit_rbr_do = Named<TdbNumber>(this, "tdbn_krit_rbr_do");
  for (TdbNumber* n : {tdbn_krit_rbr_od, tdbn_krit_rbr_do})
    n->setDisplayFormat(QStringLiteral("#####0"));
  tdbd_krit_raz_od = Named<TdbDate>(this, "tdbd_krit_raz_od");
  tdbd_krit_raz_do = Named<TdbDate>(this, "tdbd_krit_raz_do");
  cmdb_uredu = Named<QPushButton>(this, "cmdb_uredu");
  const auto label = [this](const char* text) { return new QLabel(QString::fromUtf8(text), this); };
  crit->addWidget(label("Za šifru isprave ........"), 0, 0);
  crit->addWidget(tdbt_krit_isp, 0, 1);
  crit->addWidget(label("Za redne brojeve od ....."), 1, 0);
  crit->addWidget(tdbn_krit_rbr_od, 1, 1);
  crit->addWidget(label("do"), 1, 2);
  crit->addWidget(tdbn_krit_rbr_do, 1, 3);
  crit->addWidget(label("Za razdoblje od ........."), 2, 0);
  crit->addWidget(tdbd_krit_raz_od, 2, 1);
  crit->addWidget(label("do"), 2, 2);
  crit->addWidget(tdbd_krit_raz_do, 2, 3);
  crit->addWidget(cmdb_uredu, 2, 4);
  box->addLayout(crit);

  TDBGrid1 = Named<SyGrid>(this, "TDBGrid1");
  TDBGrid1->setAllowUpdate(false);
  QVector<SyGridColumn> cols{{QStringLiteral("Konto"), QStringLiteral("ZTEM_KON"), 1100},
                             {QStringLiteral("Anal.šifra"), QStringLiteral("ZTEM_ANS"), 1200},
                             {QStringLiteral("Naziv konta"), QStringLiteral("ZTEM_NKON"), 4000},
                             {QStringLiteral("Duguje"), QStringLiteral("ZTEM_DUG"), 1800},
                             {QStringLiteral("Potražuje"), QStringLiteral("ZTEM_POT"), 1800}};
  for (int i : {3, 4}) {
    cols[i].numberFormat = QStringLiteral("Standard");
    cols[i].alignment = SyGridColumn::AlignRight;
  }
  TDBGrid1->setColumns(cols);
  box->addWidget(TDBGrid1, 1);
  auto* footer = new QHBoxLayout;
  footer_dug = Named<QLabel>(this, "footer_dug");
  footer_pot = Named<QLabel>(this, "footer_pot");
  footer->addWidget(label("Ukupno:"), 1);
  footer->addWidget(footer_dug);
  footer->addWidget(footer_pot);
  box->addLayout(footer);
  ProgressBar1 = Named<QProgressBar>(this, "ProgressBar1");
  ProgressBar1->setRange(0, 100);
  ProgressBar1->hide();
  box->addWidget(ProgressBar1);

  for (QWidget* w : std::vector<QWidget*>{tdbt_krit_isp, tdbn_krit_rbr_od, tdbn_krit_rbr_do,
                                          tdbd_krit_raz_od, tdbd_krit_raz_do, cmdb_uredu})
    CtrlArray.Add(w);
  connect(cmdb_uredu, &QPushButton::clicked, this, [this] {
    if (shown_)
      NoviUpit();
    else
      ZbrojnaTemeljnicaPrikazi();
  });
  result_ = TmpRsZTem();
  TDBGrid1->setRecordset(result_.get());
  tdbt_krit_isp->setValue(kind);
  tdbn_krit_rbr_od->setValue(first);
  tdbn_krit_rbr_do->setValue(last);
  tdbd_krit_raz_od->setValue(from.isValid() ? QVariant(from) : QVariant());
  tdbd_krit_raz_do->setValue(to.isValid() ? QVariant(to) : QVariant());
  NoviUpit();
}

gk_p_ztem::~gk_p_ztem() {
  TDBGrid1->setRecordset(nullptr);
}

void gk_p_ztem::setShown(bool on) {
  shown_ = on;
  for (QWidget* w : std::vector<QWidget*>{tdbt_krit_isp, tdbn_krit_rbr_od, tdbn_krit_rbr_do,
                                          tdbd_krit_raz_od, tdbd_krit_raz_do})
    w->setEnabled(!on);
  cmdb_uredu->setText(on ? QStringLiteral("&Novi upit") : QStringLiteral("&Prikaži"));
}

void gk_p_ztem::NoviUpit() {
  footer_dug->clear();
  footer_pot->clear();
  setShown(false);
  if (tdbt_krit_isp->isEnabled()) tdbt_krit_isp->setFocus();
}

void gk_p_ztem::ZbrojnaTemeljnicaPrikazi() {
  if (running_) return;
  const QDate from = tdbd_krit_raz_od->date(), to = tdbd_krit_raz_do->date();
  if (QWidget* f = summaryjournal::CheckFields(tdbt_krit_isp, tdbd_krit_raz_od, from,
                                               tdbd_krit_raz_do, to)) {
    if (f->isEnabled()) f->setFocus();
    return;
  }
  DbConnection* c = ledgerreports::Connection();
  if (!c) return;
  running_ = true;
  ProgressBar1->setValue(0);
  ProgressBar1->show();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  std::vector<summaryjournal::Row> rows;
  QString error;
  const bool read =
      summaryjournal::Read(*c, ledgerreports::BusinessYear(),
                           summaryjournal::FromFields(tdbt_krit_isp->text(), tdbn_krit_rbr_od,
                                                      tdbn_krit_rbr_do, from, to),
                           &rows, &error);
  TDBGrid1->setRecordset(nullptr);
  result_ = TmpRsZTem();
  Currency debit, credit;
  if (result_) {
    const size_t n = rows.size();
    for (size_t i = 0; i < n && !closePending_; ++i) {
      const summaryjournal::Row& r = rows[i];
      result_->AddNew();
      result_->Fields(QStringLiteral("ZTEM_KON")).SetValue(r.kon);
      result_->Fields(QStringLiteral("ZTEM_ANS")).SetValue(QString());
      result_->Fields(QStringLiteral("ZTEM_NKON")).SetValue(r.name);
      result_->Fields(QStringLiteral("ZTEM_DUG")).SetValue(QVariant::fromValue(r.dug));
      result_->Fields(QStringLiteral("ZTEM_POT")).SetValue(QVariant::fromValue(r.pot));
      result_->Update();
      debit += r.dug;
      credit += r.pot;
      if ((i + 1) % 500 == 0) {
        ProgressBar1->setValue(int((i + 1) * 100 / n));
        QApplication::processEvents();
      }
    }
    if (result_->RecordCount() > 0) result_->MoveFirst();
  }
  TDBGrid1->setRecordset(result_.get());
  footer_dug->setText(sy_format::Format(debit, kTotal));
  footer_pot->setText(sy_format::Format(credit, kTotal));
  QApplication::restoreOverrideCursor();
  ProgressBar1->setValue(0);
  ProgressBar1->hide();
  running_ = false;
  if (closePending_) {
    SyFormDialog::Cancel();
    return;
  }
  if (!read) {
    ledgerreports::LogError(kModule, QStringLiteral("ZbrojnaTemeljnicaPrikazi"), error);
    NoviUpit();
    return;
  }
  setShown(true);
  if (rows.empty()) {
    app().msg.MsgBox(QStringLiteral("Nema slogova koji zadovoljavaju kriterije!"),
                     SyLibClsMsg::Information, app().appTitle);
    NoviUpit();
  }
}

void gk_p_ztem::ZbrojnaTemeljnicaIspis() {
  FormRegistry::Current().Run(
      QStringLiteral("gk_i_ztem"),
      {tdbt_krit_isp->text(), tdbn_krit_rbr_od->value(), tdbn_krit_rbr_do->value(),
       tdbd_krit_raz_od->value(), tdbd_krit_raz_do->value()});
}

void gk_p_ztem::Cancel() {
  // A close while the sums are built stops the build; the window closes after it.
  if (running_)
    closePending_ = true;
  else
    SyFormDialog::Cancel();
}

void gk_p_ztem::keyPressEvent(QKeyEvent* e) {
  const bool shift = e->modifiers() == Qt::ShiftModifier;
  if (shift && e->key() == Qt::Key_F10) {
    Cancel();
    return;
  }
  if (shift && e->key() == Qt::Key_F5) {
    ZbrojnaTemeljnicaIspis();
    return;
  }
  SyFormDialog::keyPressEvent(e);
}

void gk_p_ztem::LookUp(QWidget* ctrl) {
  if (ctrl == tdbt_krit_isp) ledgerreports::PickKind(this, tdbt_krit_isp);
}

void gk_p_ztem::CtrlArray_KeyDown(QWidget* ctrl, int& KeyCode, int& Shift) {
  if (Shift == 0 && KeyCode == sy_keys::Return && ctrl == tdbt_krit_isp &&
      tdbt_krit_isp->text().trimmed().isEmpty()) {
    KeyCode = 0;
    LookUp(ctrl);
    return;
  }
  SyFormDialog::CtrlArray_KeyDown(ctrl, KeyCode, Shift);
}
