#include "report/rangeprintwindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "core/sy_util_ini.h"
#include "report/reportoutput.h"
#include "ui/formparts.h"
#include "ui/tdbnumber.h"

using form_parts::Named;

RangePrintWindow::RangePrintWindow(const Setup& setup, const QString& unit, const QString& kind,
                                   int from, int to, QWidget* parent)
    : ReportWindow(parent), unit_(unit), kind_(kind), emptyStyle_(setup.emptyStyle) {
  setObjectName(QLatin1String(setup.objectName));
  setWindowTitle(setup.title);
  addPrintButtons();
  connect(this, &ReportWindow::toolbarClicked, this, &RangePrintWindow::onToolbar);

  options_ = new QWidget(this);
  options_->setObjectName(QStringLiteral("options"));
  auto* row = new QHBoxLayout(options_);
  tabone_vsp = Named<QTabWidget>(options_, "tabone_vsp");
  auto* page = new QWidget(tabone_vsp);
  auto* form = new QFormLayout(page);
  cbox_rbr_tip = Named<QComboBox>(page, "cbox_rbr_tip");
  cbox_rbr_tip->addItem(QStringLiteral("Od/Do"));
  cbox_rbr_tip->setEnabled(false);
  form->addRow(QStringLiteral("Tip"), cbox_rbr_tip);
  tdbn_krit_rbr_od = Named<TdbNumber>(page, "tdbn_krit_rbr_od");
  tdbn_krit_rbr_do = Named<TdbNumber>(page, "tdbn_krit_rbr_do");
  for (TdbNumber* n : {tdbn_krit_rbr_od, tdbn_krit_rbr_do})
    n->setDisplayFormat(QStringLiteral("#####0"));
  auto* numbers = new QHBoxLayout;
  numbers->addWidget(tdbn_krit_rbr_od);
  numbers->addWidget(tdbn_krit_rbr_do);
  form->addRow(QStringLiteral("Za redne brojeve: Od/Do"), numbers);
  if (setup.copies) {
    tdbn_krit_bkopija = Named<TdbNumber>(page, "tdbn_krit_bkopija");
    tdbn_krit_bkopija->setDisplayFormat(QStringLiteral("#####0"));
    form->addRow(QStringLiteral("Broj kopija:"), tdbn_krit_bkopija);
  }
  chkb_krit_ekran = Named<QCheckBox>(page, "chkb_krit_ekran");
  chkb_krit_ekran->setText(setup.screenCaption);
  chkb_krit_ekran->setChecked(true);
  form->addRow(chkb_krit_ekran);
  tabone_vsp->addTab(page, QStringLiteral("Filter"));
  row->addStretch(1);
  row->addWidget(tabone_vsp);
  auto* side = new QVBoxLayout;
  cmdb_uredu = Named<QPushButton>(options_, "cmdb_uredu");
  cmdb_uredu->setText(QStringLiteral("&U redu"));
  cmdb_odustani = Named<QPushButton>(options_, "cmdb_odustani");
  cmdb_odustani->setText(QStringLiteral("&Odustani"));
  side->addWidget(cmdb_uredu);
  side->addWidget(cmdb_odustani);
  side->addStretch(1);
  row->addLayout(side);
  row->addStretch(1);
  static_cast<QVBoxLayout*>(layout())->insertWidget(2, options_);

  tdbn_krit_rbr_od->setValue(from);
  tdbn_krit_rbr_do->setValue(to);
  if (tdbn_krit_bkopija) tdbn_krit_bkopija->setValue(std::max<int>(1, app().options.Srn_BKopija));
  connect(tdbn_krit_rbr_od, &TdbNumber::changed, this,
          [this] { tdbn_krit_rbr_do->setValue(tdbn_krit_rbr_od->value()); });
  connect(cmdb_uredu, &QPushButton::clicked, this, &RangePrintWindow::cmdb_uredu_Click);
  connect(cmdb_odustani, &QPushButton::clicked, this, &QWidget::close);
  doc.exportFile = QDir(app().dataDir).filePath(QStringLiteral("report.rtf"));
  ShowOptions();
}

RangePrintWindow::~RangePrintWindow() = default;

void RangePrintWindow::keyPressEvent(QKeyEvent* e) {
  if (e->modifiers() == Qt::NoModifier && e->key() == Qt::Key_Escape) {
    close();
    return;
  }
  if (e->modifiers() == Qt::NoModifier && e->key() == Qt::Key_F5) {
    if (vsp->isVisible() && doc.state() == ReportDocument::Done)
      printDirect();
    else
      cmdb_uredu_Click();
    return;
  }
  ReportWindow::keyPressEvent(e);
}

void RangePrintWindow::ShowOptions() {
  doc.clear();
  chkb_vsp_state->setChecked(false);
  vsp->hide();
  options_->show();
}

void RangePrintWindow::cmdb_uredu_Click() {
  const auto refuse = [](TdbNumber* focus) {
    app().msg.MsgBox(QStringLiteral("Redni broj isprave mora biti popunjen!"),
                     SyLibClsMsg::Exclamation, app().appTitle);
    focus->setFocus();
  };
  const int from = tdbn_krit_rbr_od->value().toInt();
  const int to = tdbn_krit_rbr_do->value().toInt();
  if (from == 0) return refuse(tdbn_krit_rbr_od);
  if (to < from) return refuse(tdbn_krit_rbr_do);
  int copies = 1;
  if (tdbn_krit_bkopija) {
    copies = std::max(1, tdbn_krit_bkopija->value().toInt());
    if (copies != app().options.Srn_BKopija) {
      app().options.Srn_BKopija = qint16(copies);
      sy_util::WriteIni(QStringLiteral("OPTIONS"), QStringLiteral("Srn_BKopija"),
                        QString::number(copies),
                        QDir(app().dataDir).filePath(QStringLiteral("Options.dat")));
    }
  }
  SyLibClsDataBase* db = app().dbCompany;
  if (!db) return;
  Recordset rows;
  if (!openDocuments(rows, db->Connection(), from, to)) {
    app().err.Log(rows.LastErrorNumber(), rows.LastError(), objectName(),
                  QStringLiteral("cmdb_uredu_Click"), objectName());
    return;
  }
  if (rows.RecordCount() == 0) {
    app().msg.MsgBox(QStringLiteral("Nema slogova za zadane uvjete."), emptyStyle_, app().appTitle);
    tdbn_krit_rbr_od->setFocus();
    return;
  }
  options_->hide();
  vsp->show();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  build(db->Connection(), rows);
  QApplication::restoreOverrideCursor();
  chkb_vsp_state->setChecked(false);
  chkb_vsp_state->setChecked(true);
  if (!chkb_krit_ekran->isChecked()) {
    for (int i = 0; i < copies; ++i) printDirect();
    close();
  }
}

void RangePrintWindow::onToolbar(const QString& key) {
  if (key == QLatin1String("tbpdf"))
    sy_util::ReportSaveAs(
        *this, cdlg_vsp,
        QStringLiteral("SRN_SERSRN") +
            sy_format::Format(tdbn_krit_rbr_od->value().toDouble(), QStringLiteral("######"))
                .trimmed());
  else if (key == QLatin1String("tbopcije"))
    ShowOptions();
}
