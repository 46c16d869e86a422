#include "stock/forms/rk_i_unz.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "codes/sy_array.h"
#include "codes/sy_util_validators.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/sy_util_text.h"
#include "report/reportoutput.h"
#include "schema/sy_table.h"
#include "stock/forms/stockforms.h"
#include "trade/tradedb.h"
#include "ui/formparts.h"
#include "ui/tdbdate.h"
#include "ui/tdbtext.h"

using form_parts::Named;

namespace {
const QString kModule = QStringLiteral("rk_i_unz");

int businessYear() {
  return app().company ? app().company->CompanyGod.toInt() : 0;
}
}  // namespace

void rk_i_unz::Form_Init(int pvarX, const QString& pvarJed) {
  Q_UNUSED(pvarX);
  AppContext& a = app();
  SyLibClsDataBase* db = a.dbCompany;
  bool ok = db != nullptr;
  // PJED, DGRU, DART and the year's PDOK.
  for (int n : {104, 122, 124, 242}) ok = ok && sy_table::TableByNumber(*db, n, QString());
  if (!ok) {
    a.msg.MsgBox(QStringLiteral("Otvaranje baze podataka nije uspjelo!"), SyLibClsMsg::Exclamation,
                 a.appTitle);
    return;
  }
  const QString unit =
      pvarJed.trimmed().isEmpty() ? a.session.settings.DCFG_TRG_MAL_DEFJED : pvarJed;
  rk_i_unz w(unit, QApplication::activeWindow());
  w.ShowModal();
}

rk_i_unz::rk_i_unz(const QString& unit, QWidget* parent) : ReportWindow(parent) {
  setObjectName(kModule);
  setWindowTitle(QStringLiteral("Ulaz u negativnu zalihu - ispis"));
  addPrintButtons();
  connect(this, &ReportWindow::toolbarClicked, this, &rk_i_unz::onToolbar);

  criteria = new QWidget(this);
  criteria->setObjectName(QStringLiteral("criteria"));
  auto* row = new QHBoxLayout(criteria);
  tabone_vsp = Named<QTabWidget>(criteria, "tabone_vsp");
  auto* page = new QWidget(tabone_vsp);
  auto* form = new QFormLayout(page);
  cbox_jed_tip = Named<QComboBox>(page, "cbox_jed_tip");
  cbox_jed_tip->addItem(QStringLiteral("="));
  cbox_jed_tip->setEnabled(false);
  tdbt_krit_jed = Named<TdbText>(page, "tdbt_krit_jed");
  tdbt_krit_jed->setValue(unit);
  auto* unitRow = new QHBoxLayout;
  unitRow->addWidget(cbox_jed_tip);
  unitRow->addWidget(tdbt_krit_jed, 1);
  form->addRow(QStringLiteral("Posl.jedinica"), unitRow);
  cbox_raz_tip = Named<QComboBox>(page, "cbox_raz_tip");
  cbox_raz_tip->addItem(QStringLiteral("Od/Do"));
  cbox_raz_tip->setEnabled(false);
  tdbd_krit_raz_od = Named<TdbDate>(page, "tdbd_krit_raz_od");
  tdbd_krit_raz_do = Named<TdbDate>(page, "tdbd_krit_raz_do");
  tdbd_krit_raz_od->setValue(QDate(businessYear(), 1, 1));
  tdbd_krit_raz_do->setValue(QDate(businessYear(), 12, 31));
  auto* period = new QHBoxLayout;
  period->addWidget(cbox_raz_tip);
  period->addWidget(tdbd_krit_raz_od);
  period->addWidget(tdbd_krit_raz_do);
  form->addRow(QStringLiteral("Razdoblje"), period);
  cbox_vrs_tip = Named<QComboBox>(page, "cbox_vrs_tip");
  cbox_vrs_tip->addItems({QStringLiteral("="), QStringLiteral("Sve")});
  cbox_vrs_tip->setCurrentIndex(1);
  cbox_krit_vrs = Named<QComboBox>(page, "cbox_krit_vrs");
  const XArrayDB kinds = sy_array::ArrVrstaArtikla();
  for (int r = kinds.LowerBound(1); r <= kinds.UpperBound(1); ++r)
    cbox_krit_vrs->addItem(kinds.Value(r, kinds.LowerBound(2)).toString());
  auto* kindRow = new QHBoxLayout;
  kindRow->addWidget(cbox_vrs_tip);
  kindRow->addWidget(cbox_krit_vrs, 1);
  form->addRow(QStringLiteral("Vrsta artikla"), kindRow);
  cbox_krit_nispisa = Named<QComboBox>(page, "cbox_krit_nispisa");
  cbox_krit_nispisa->addItems(
      {QStringLiteral("1 - po ispravama"), QStringLiteral("2 - po artiklima")});
  form->addRow(QStringLiteral("Način ispisa"), cbox_krit_nispisa);
  tabone_vsp->addTab(page, QStringLiteral("Filter"));
  ProgressBar1 = Named<QProgressBar>(criteria, "ProgressBar1");
  ProgressBar1->hide();
  row->addStretch(1);
  auto* middle = new QVBoxLayout;
  middle->addWidget(tabone_vsp);
  middle->addWidget(ProgressBar1);
  row->addLayout(middle);
  auto* side = new QVBoxLayout;
  cmdb_uredu = Named<QPushButton>(criteria, "cmdb_uredu");
  cmdb_uredu->setText(QStringLiteral("&U redu"));
  cmdb_odustani = Named<QPushButton>(criteria, "cmdb_odustani");
  cmdb_odustani->setText(QStringLiteral("&Odustani"));
  side->addWidget(cmdb_uredu);
  side->addWidget(cmdb_odustani);
  side->addStretch(1);
  row->addLayout(side);
  row->addStretch(1);
  static_cast<QVBoxLayout*>(layout())->insertWidget(2, criteria);

  connect(cbox_vrs_tip, &QComboBox::activated, this, [this] { cbox_vrs_tip_Click(); });
  connect(cmdb_uredu, &QPushButton::clicked, this, &rk_i_unz::cmdb_uredu_Click);
  connect(cmdb_odustani, &QPushButton::clicked, this, &QWidget::close);
  doc.exportFile = QDir(app().dataDir).filePath(QStringLiteral("report.rtf"));
  cbox_vrs_tip_Click();
  ShowCriteria();
}

rk_i_unz::~rk_i_unz() = default;

void rk_i_unz::cbox_vrs_tip_Click() {
  const bool all = cbox_vrs_tip->currentIndex() == 1;
  cbox_krit_vrs->setCurrentIndex(all ? -1 : 0);
  cbox_krit_vrs->setEnabled(!all);
}

void rk_i_unz::ShowCriteria() {
  doc.clear();
  chkb_vsp_state->setChecked(false);
  vsp->hide();
  criteria->show();
  if (tdbt_krit_jed->isEnabled()) tdbt_krit_jed->setFocus();
}

void rk_i_unz::keyPressEvent(QKeyEvent* e) {
  if (e->modifiers() == Qt::NoModifier && e->key() == Qt::Key_F2 && tdbt_krit_jed->hasFocus()) {
    stockforms::Pick(stockforms::HeaderPicker("PJED", 0), this, tdbt_krit_jed);
    return;
  }
  if (e->modifiers() == Qt::NoModifier && e->key() == Qt::Key_Escape) {
    if (doc.state() == ReportDocument::Building)
      doc.requestAbort();
    else
      close();
    return;
  }
  ReportWindow::keyPressEvent(e);
}

void rk_i_unz::cmdb_uredu_Click() {
  SyLibClsDataBase* db = app().dbCompany;
  if (!db) return;
  if (!sy_util::CheckSifJedinica(tdbt_krit_jed->text(), -1)) {
    tdbt_krit_jed->setFocus();
    return;
  }
  criteria_ = {};
  criteria_.unit = tdbt_krit_jed->text().trimmed();
  criteria_.from = tdbd_krit_raz_od->date();
  criteria_.to = tdbd_krit_raz_do->date();
  if (cbox_vrs_tip->currentIndex() == 0) {
    criteria_.kindText = cbox_krit_vrs->currentText();
    criteria_.kind = criteria_.kindText.left(1);
  }
  criteria_.byArticles = cbox_krit_nispisa->currentIndex() == 1;
  ProgressBar1->show();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QVector<negativestock::Day> days;
  QString why;
  const bool read =
      negativestock::Lista_Kreiraj(db->Connection(), businessYear(), criteria_, days, &why);
  QApplication::restoreOverrideCursor();
  ProgressBar1->hide();
  if (!read) {
    app().err.Log(-1, why, kModule, QStringLiteral("Lista_Kreiraj"), kModule, true);
    return;
  }
  if (days.isEmpty()) {
    app().msg.MsgBox(QStringLiteral("Nema slogova za zadane uvjete."), SyLibClsMsg::Exclamation,
                     app().appTitle);
    if (tdbt_krit_jed->isEnabled()) tdbt_krit_jed->setFocus();
    return;
  }
  QString unitName;
  QVector<QVariant> row;
  if (tradedb::firstRow(db->Connection(), QStringLiteral("PJED_NAZ"), QStringLiteral("PJED"),
                        QStringLiteral("PJED_SIF = ?"), {sy_util::FixLen(criteria_.unit, 4)},
                        &row) == tradedb::Found::Row)
    unitName = tradedb::text(row[0]);
  criteria->hide();
  vsp->show();
  doc.pageSetup.landscape = false;
  doc.font.size = 10;
  doc.setHeaderText(sy_util::ReportHeaderText());
  doc.setFooterText(sy_util::ReportFooterText(QString()));
  setStatusText(QStringLiteral("Kreiranje liste u toku! Pritisnite tipku ESC za prekid..."));
  negativestock::Ispis(doc, criteria_, unitName, days, app().options.Ispis_BorderHeader,
                       app().options.Ispis_BorderDetails);
  setStatusText(QString());
  chkb_vsp_state->setChecked(false);
  chkb_vsp_state->setChecked(true);
}

void rk_i_unz::onToolbar(const QString& key) {
  if (key == QLatin1String("tbpdf"))
    sy_util::ReportSaveAs(*this, cdlg_vsp, QStringLiteral("IZV200461"));
  else if (key == QLatin1String("tbopcije"))
    ShowCriteria();
}
