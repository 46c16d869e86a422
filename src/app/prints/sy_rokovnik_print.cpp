#include "app/prints/sy_rokovnik_print.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/forms/sy_rokovnik_print_logic.h"
#include "codes/sy_util_rights.h"
#include "company/recordset.h"
#include "core/appcontext.h"
#include "report/reportoutput.h"
#include "ui/formparts.h"

using form_parts::Named;

namespace {
const QString kReport = QStringLiteral("IZV200164");
}

sy_rokovnik_print::sy_rokovnik_print(const QDate& pvar_datum, Recordset& pvar_rokovnik,
                                     QWidget* parent)
    : ReportWindow(parent), monday_(pvar_datum), week_(pvar_rokovnik.Clone()) {
  setObjectName(QStringLiteral("sy_rokovnik_print"));
  setWindowTitle(QStringLiteral("Rokovnik - ispis"));
  const std::pair<const char*, const char*> buttons[] = {
      {"tbclose", "Zatvori"}, {"tbpdf", "Pohrani"},    {"tboptions", "Opcije"},
      {"tbprint", "Tisak"},   {"tbsetup", "Stranica"}, {"tbhelp", "Pomoć"}};
  for (const auto& [key, caption] : buttons)
    addButton(QLatin1String(key), QString::fromUtf8(caption));
  button(QStringLiteral("tbhelp"))->setEnabled(false);
  sy_util::ReportToolbarSetup(tbar_vsp);
  connect(this, &ReportWindow::toolbarClicked, this, &sy_rokovnik_print::onToolbar);

  auto* options = new QWidget(this);
  auto* row = new QHBoxLayout(options);
  tabone_vsp = Named<QTabWidget>(options, "tabone_vsp");
  auto* page = new QWidget(tabone_vsp);
  auto* list = new QVBoxLayout(page);
  optb_krit_tjedan = Named<QRadioButton>(page, "optb_krit_tjedan");
  optb_krit_tjedan->setText(QStringLiteral("Ispši rokovnik za cijeli tjedan"));
  optb_krit_dan = Named<QRadioButton>(page, "optb_krit_dan");
  optb_krit_dan->setText(QStringLiteral("Ispiši rokovnik po danima"));
  list->addWidget(optb_krit_tjedan);
  list->addWidget(optb_krit_dan);
  chkb_krit_dan[0] = nullptr;
  for (int k = 1; k <= 7; ++k) {
    QCheckBox* c = chkb_krit_dan[k] = Named<QCheckBox>(page, "chkb_krit_dan");
    c->setProperty("Index", k);
    c->setText(sy_rokovnik_print_logic::DayCaption(k, monday_));
    list->addWidget(c);
  }
  tabone_vsp->addTab(page, QStringLiteral("&Filter"));
  row->addStretch(1);
  row->addWidget(tabone_vsp);
  auto* side = new QVBoxLayout;
  cmdb_uredu = Named<QPushButton>(options, "cmdb_uredu");
  cmdb_uredu->setText(QStringLiteral("&U redu"));
  cmdb_odustani = Named<QPushButton>(options, "cmdb_odustani");
  cmdb_odustani->setText(QStringLiteral("&Odustani"));
  side->addWidget(cmdb_uredu);
  side->addWidget(cmdb_odustani);
  side->addStretch(1);
  row->addLayout(side);
  row->addStretch(1);
  static_cast<QVBoxLayout*>(layout())->insertWidget(2, options);
  options->setObjectName(QStringLiteral("options"));

  connect(optb_krit_dan, &QRadioButton::toggled, this, [this](bool on) {
    for (int k = 1; k <= 7; ++k) chkb_krit_dan[k]->setEnabled(on);
  });
  optb_krit_tjedan->setChecked(true);
  for (int k = 1; k <= 7; ++k) chkb_krit_dan[k]->setEnabled(false);
  connect(cmdb_uredu, &QPushButton::clicked, this, &sy_rokovnik_print::cmdb_uredu_Click);
  connect(cmdb_odustani, &QPushButton::clicked, this, &QWidget::close);

  doc.exportFile = QDir(app().dataDir).filePath(QStringLiteral("report.rtf"));
  doc.font.size = 10;
  doc.headerFont.size = 8;
  doc.footerFont.size = 8;
  doc.pageSetup.marginLeft = 720;
  doc.pageSetup.marginTop = 1200;
  doc.pageSetup.marginRight = 720;
  doc.pageSetup.marginBottom = 720;
  ShowOptions();
}

sy_rokovnik_print::~sy_rokovnik_print() = default;

void sy_rokovnik_print::Form_Init(const QDate& pvar_datum, Recordset& pvar_rokovnik) {
  if (!sy_util::CheckPravoPristup(QString())) return;
  sy_rokovnik_print w(pvar_datum, pvar_rokovnik, QApplication::activeWindow());
  w.ShowModal();
}

void sy_rokovnik_print::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  ReportWindow::keyPressEvent(e);
}

void sy_rokovnik_print::ShowOptions() {
  doc.clear();
  chkb_vsp_state->setChecked(false);
  vsp->hide();
  findChild<QWidget*>(QStringLiteral("options"))->show();
}

void sy_rokovnik_print::cmdb_uredu_Click() {
  findChild<QWidget*>(QStringLiteral("options"))->hide();
  vsp->show();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  doc.clear();
  doc.setHeaderText(sy_util::ReportHeaderText());
  doc.setFooterText(sy_util::ReportFooterText(kReport));
  sy_rokovnik_print_logic::Choice choice;
  choice.byDays = optb_krit_dan->isChecked();
  for (int k = 1; k <= 7; ++k) choice.days[size_t(k - 1)] = chkb_krit_dan[k]->isChecked();
  doc.startDoc();
  sy_rokovnik_print_logic::PrintBody(doc, *week_, monday_, choice);
  doc.endDoc();
  QApplication::restoreOverrideCursor();
  chkb_vsp_state->setChecked(false);
  chkb_vsp_state->setChecked(true);
  button(QStringLiteral("tbhelp"))->setEnabled(false);
}

void sy_rokovnik_print::onToolbar(const QString& key) {
  if (key == QLatin1String("tbpdf"))
    sy_util::ReportSaveAs(*this, cdlg_vsp, kReport);
  else if (key == QLatin1String("tboptions"))
    ShowOptions();
}
