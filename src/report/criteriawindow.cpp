#include "report/criteriawindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "codes/sy_util_validators.h"
#include "core/appcontext.h"
#include "core/sy_util_date.h"
#include "report/reportoutput.h"
#include "ui/formparts.h"
#include "ui/sy_cont.h"
#include "ui/sy_keys.h"
#include "ui/tdbdate.h"
#include "ui/tdbtext.h"

using form_parts::Named;

CriteriaWindow::CriteriaWindow(const Variant& variant, int year, QWidget* parent)
    : ReportWindow(parent), variant_(variant), year_(year), monthYear_(year) {
  setObjectName(QLatin1String(variant.objectName));
  setWindowTitle(variant.caption);
  if (variant.keyedToolbar) {
    const std::pair<const char*, const char*> keys[] = {
        {"tbclose", "Zatvori"},  {"tbpdf", "Pohrani"}, {"tbxls", "Export"},
        {"tboptions", "Opcije"}, {"tbprint", "Tisak"}, {"tbsetup", "Stranica"},
        {"tbhelp", "Pomoć"}};
    for (const auto& [key, text] : keys) addButton(QLatin1String(key), QString::fromUtf8(text));
    sy_util::ReportToolbarSetup(tbar_vsp);
  } else {
    const std::pair<const char*, const char*> keys[] = {
        {"tbclose", "Zatvori"}, {"tbpdf", "Pohrani"},    {"tbopcije", "Opcije"},
        {"tbprint", "Tisak"},   {"tbsetup", "Stranica"}, {"tbhelp", "Pomoć"}};
    for (const auto& [key, text] : keys) addButton(QLatin1String(key), QString::fromUtf8(text));
    sy_util::ReportToolbarInit(tbar_vsp);
  }
  connect(this, &ReportWindow::toolbarClicked, this, &CriteriaWindow::onToolbar);
  // After the base window's own handling of the state, so the form's rule has the last word.
  connect(&doc, &ReportDocument::stateChanged, this, &CriteriaWindow::onBuildState);
  doc.onPageStart = [this](ReportDocument& d) { pageStart(d); };

  panel_ = new QWidget(this);
  panel_->setObjectName(QStringLiteral("criteria"));
  auto* row = new QHBoxLayout(panel_);
  tabone_vsp = Named<QTabWidget>(panel_, "tabone_vsp");
  auto* page = new QWidget(tabone_vsp);
  page->setObjectName(QStringLiteral("tabone_frame"));
  grid_ = new QGridLayout(page);
  const char* heads[] = {"Filter", "Tip", "Od", "Do"};
  for (int c = 0; c < 4; ++c) {
    auto* h = new QLabel(QLatin1String(heads[c]), page);
    h->setObjectName(QStringLiteral("tabone_h%1").arg(c + 1));
    h->setAutoFillBackground(true);
    QPalette p = h->palette();
    p.setColor(QPalette::Window, QColor(217, 158, 100));
    h->setPalette(p);
    grid_->addWidget(h, 0, c);
  }
  rows_ = 1;
  tabone_vsp->addTab(page, QStringLiteral("Filter"));

  cbox_jed_tip = Named<QComboBox>(page, "cbox_jed_tip");
  cbox_jed_tip->addItem(QStringLiteral("="));
  cbox_jed_tip->setEnabled(false);
  tdbt_krit_jed = codeBox("tdbt_krit_jed");
  if (variant.unitRow) {
    addRowWidgets(QStringLiteral("Za posl.jedinicu:"), cbox_jed_tip, tdbt_krit_jed, nullptr);
  } else {
    cbox_jed_tip->hide();
    tdbt_krit_jed->hide();
    tdbt_krit_jed->setEnabled(false);
  }

  cbox_raz_tip = Named<QComboBox>(page, "cbox_raz_tip");
  cbox_raz_tip->addItem(QStringLiteral("Od/Do"));
  if (variant.monthChooser) {
    for (int m = 1; m <= 12; ++m)
      cbox_raz_tip->addItem(QStringLiteral("%1/%2").arg(m, 2, 10, QLatin1Char('0')).arg(year));
  } else {
    cbox_raz_tip->setEnabled(false);
  }
  tdbd_krit_raz_od = Named<TdbDate>(page, "tdbd_krit_raz_od");
  tdbd_krit_raz_do = Named<TdbDate>(page, "tdbd_krit_raz_do");
  tdbd_krit_raz_od->setValue(QDate(year, 1, 1));
  tdbd_krit_raz_do->setValue(QDate(year, 12, 31));
  connect(cbox_raz_tip, &QComboBox::activated, this, [this] { cbox_raz_tip_Click(); });
  if (variant.periodRow) {
    addRowWidgets(QStringLiteral("Za razdoblje:"), cbox_raz_tip, tdbd_krit_raz_od,
                  tdbd_krit_raz_do);
  } else {
    for (QWidget* w :
         {(QWidget*)cbox_raz_tip, (QWidget*)tdbd_krit_raz_od, (QWidget*)tdbd_krit_raz_do})
      w->hide();
  }

  auto* buttons = new QVBoxLayout;
  cmdb_uredu = Named<QPushButton>(panel_, "cmdb_uredu");
  cmdb_uredu->setText(QStringLiteral("&U redu"));
  cmdb_odustani = Named<QPushButton>(panel_, "cmdb_odustani");
  cmdb_odustani->setText(QStringLiteral("&Odustani"));
  buttons->addWidget(cmdb_uredu);
  buttons->addWidget(cmdb_odustani);
  buttons->addStretch(1);
  row->addStretch(1);
  row->addWidget(tabone_vsp);
  row->addLayout(buttons);
  row->addStretch(1);
  static_cast<QVBoxLayout*>(layout())->insertWidget(2, panel_, 1);
  connect(cmdb_uredu, &QPushButton::clicked, this, &CriteriaWindow::cmdb_uredu_Click);
  connect(cmdb_odustani, &QPushButton::clicked, this, &QWidget::close);
  vsp->hide();
}

CriteriaWindow::~CriteriaWindow() {
  doc.onPageStart = nullptr;
}

TdbText* CriteriaWindow::codeBox(const char* name) {
  return Named<TdbText>(grid_->parentWidget(), name);
}

void CriteriaWindow::addRowWidgets(const QString& label, QWidget* type, QWidget* from,
                                   QWidget* to) {
  auto* l = new QLabel(label, grid_->parentWidget());
  grid_->addWidget(l, rows_, 0);
  if (type) grid_->addWidget(type, rows_, 1);
  if (from) grid_->addWidget(from, rows_, 2);
  if (to) grid_->addWidget(to, rows_, 3);
  ++rows_;
}

QComboBox* CriteriaWindow::addTypeRow(const QString& label, const char* typeName,
                                      const QStringList& items,
                                      const std::vector<TdbText*>& boxes) {
  auto* type = Named<QComboBox>(grid_->parentWidget(), typeName);
  type->addItems(items);
  const auto apply = [this, type, boxes](int index) {
    const bool all = index == variant_.allIndex;
    for (TdbText* b : boxes) {
      if (all) b->setValue(QVariant());
      b->setEnabled(!all);
      b->setBackgroundRole(all ? QPalette::Button : QPalette::Base);
    }
  };
  connect(type, &QComboBox::currentIndexChanged, this, apply);
  type->setCurrentIndex(items.size() > 1 ? variant_.allIndex : 0);
  apply(type->currentIndex());
  addRowWidgets(label, type, boxes.empty() ? nullptr : boxes[0],
                boxes.size() > 1 ? boxes[1] : nullptr);
  return type;
}

QComboBox* CriteriaWindow::addListRow(const QString& label, const char* name,
                                      const QStringList& items) {
  auto* c = Named<QComboBox>(grid_->parentWidget(), name);
  c->addItems(items);
  addRowWidgets(label, nullptr, c, nullptr);
  return c;
}

QCheckBox* CriteriaWindow::addCheckRow(const QString& label, const char* name) {
  auto* c = Named<QCheckBox>(grid_->parentWidget(), name);
  addRowWidgets(label, nullptr, c, nullptr);
  return c;
}

void CriteriaWindow::setChain(const std::vector<QWidget*>& controls) {
  for (QWidget* w : controls) chain_.Add(w);
}

bool CriteriaWindow::isAll(const QComboBox* type) const {
  return type->count() > 1 && type->currentIndex() == variant_.allIndex;
}

void CriteriaWindow::cbox_raz_tip_Click() {
  const int m = cbox_raz_tip->currentIndex();
  if (m < 1 || m > 12) return;
  const QDate first(monthYear_, m, 1);
  tdbd_krit_raz_od->setValue(first);
  tdbd_krit_raz_do->setValue(QDate(monthYear_, m, sy_util::DaysInMonth(first)));
}

void CriteriaWindow::setMonthYear(int year) {
  monthYear_ = year;
  if (!variant_.monthChooser) return;
  cbox_raz_tip->clear();
  cbox_raz_tip->addItem(QStringLiteral("Od/Do"));
  for (int m = 1; m <= 12; ++m)
    cbox_raz_tip->addItem(QStringLiteral("%1/%2").arg(m, 2, 10, QLatin1Char('0')).arg(year));
  cbox_raz_tip->setCurrentIndex(0);
}

QWidget* CriteriaWindow::criteriaFocus() const {
  return tdbt_krit_jed;
}

int CriteriaWindow::exclaim(const QString& text) {
  return app().msg.MsgBox(text, SyLibClsMsg::Exclamation, app().appTitle);
}

bool CriteriaWindow::refuse(QWidget* focus) {
  if (focus && focus->isEnabled()) focus->setFocus();
  return false;
}

bool CriteriaWindow::previewShown() const {
  return !vsp->isHidden();
}

QString CriteriaWindow::workFile(const QString& name) const {
  return files_.isValid() ? files_.filePath(name) : QString();
}

void CriteriaWindow::requestBreak() {
  break_ = true;
  doc.requestAbort();
}

void CriteriaWindow::failBuild(const QString& error) {
  if (failure_.isEmpty()) failure_ = error.isEmpty() ? QStringLiteral("?") : error;
  doc.requestAbort();
}

bool CriteriaWindow::checkpoint() {
  // Taking input a few times a second is enough for Esc; doing it at every call would let
  // repaints of the window cost more than the step.
  if (!sinceEvents_.isValid() || sinceEvents_.elapsed() >= 100) {
    QApplication::processEvents();
    sinceEvents_.start();
  }
  if (doc.state() == ReportDocument::Building && doc.aborted()) break_ = true;
  return !break_;
}

void CriteriaWindow::PrikaziOpcije() {
  if (variant_.keyedToolbar) {
    chkb_vsp_state->setChecked(true);
    chkb_vsp_state->setChecked(false);
  }
  doc.clear();
  vsp->hide();
  panel_->show();
  QWidget* first = criteriaFocus();
  if (first && first->isEnabled()) first->setFocus();
}

void CriteriaWindow::cmdb_uredu_Click() {
  // No run starts inside another (a click that arrives at a checkpoint).
  if (running_) return;
  if (variant_.unitRow && !sy_util::CheckSifJedinica(tdbt_krit_jed->text(), -1)) {
    refuse(tdbt_krit_jed);
    return;
  }
  if (!checkCriteria()) return;
  break_ = false;
  running_ = true;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const int found = collect();
  QApplication::restoreOverrideCursor();
  running_ = false;
  if (closePending_) {
    close();
    return;
  }
  if (found < 0) return;
  if (variant_.emptyTest && found == 0) {
    exclaim(QStringLiteral("Nema slogova za zadane uvjete."));
    refuse(criteriaFocus());
    return;
  }
  panel_->hide();
  vsp->show();
  KreirajListu();
  if (closePending_) {
    close();
    return;
  }
  if (variant_.keyedToolbar) {
    chkb_vsp_state->setChecked(false);
    chkb_vsp_state->setChecked(true);
  }
}

void CriteriaWindow::KreirajListu() {
  break_ = false;
  running_ = true;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  doc.clear();
  failure_.clear();
  // Each window writes its own copy, so two windows never overwrite each other's.
  doc.exportFile = workFile(QStringLiteral("report.rtf"));
  doc.pageSetup.landscape = landscape();
  if (variant_.topMargin >= 0) doc.pageSetup.marginTop = variant_.topMargin;
  doc.font = ReportFont();
  doc.font.size = 10;
  doc.headerFont.size = 8;
  doc.footerFont.size = 8;
  doc.setHeaderText(variant_.pageTexts ? sy_util::ReportHeaderText() : QString());
  doc.setFooterText(variant_.pageTexts ? sy_util::ReportFooterText(QString()) : QString());
  doc.startDoc();
  if (break_) doc.requestAbort();
  body();
  doc.endDoc();
  QApplication::restoreOverrideCursor();
  running_ = false;
  if (!failure_.isEmpty()) {
    setStatusText(QStringLiteral("Dokument nije potpun: ispis je prekinut greškom."));
    exclaim(QStringLiteral("Ispis nije dovršen zbog greške:\n") + failure_);
  }
}

void CriteriaWindow::PohraniKao() {
  sy_util::ReportSaveAs(*this, cdlg_vsp, variant_.reportId);
}

void CriteriaWindow::onToolbar(const QString& key) {
  if (key == QLatin1String("tbpdf"))
    PohraniKao();
  else if (key == QLatin1String("tbopcije") || key == QLatin1String("tboptions"))
    PrikaziOpcije();
  else
    toolbarKey(key);
}

void CriteriaWindow::onBuildState(int state) {
  if (state != ReportDocument::Building && state != ReportDocument::Done) return;
  const QList<QAction*> actions = tbar_vsp->actions();
  if (variant_.keyedToolbar) {
    // The buttons follow the preview state box, whatever the build does.
    const bool preview = chkb_vsp_state->isChecked();
    for (QAction* a : actions) {
      const QString k = a->objectName();
      const bool always = k == QLatin1String("tbclose") || k == QLatin1String("tboptions") ||
                          k == QLatin1String("tbsetup") || k == QLatin1String("tbhelp");
      a->setEnabled(always || (preview && (k != QLatin1String("tbxls") || createXls)));
    }
    return;
  }
  const bool building = state == ReportDocument::Building;
  for (int i = 0; i < actions.size() && i < 6; ++i)
    actions[i]->setEnabled(!building || i + 1 == variant_.enabledWhileBuilding);
}

void CriteriaWindow::CtrlArray_KeyDown(QWidget* ctrl, int& KeyCode, int& Shift) {
  if (Shift != 0) return;
  switch (KeyCode) {
    case sy_keys::Return:
    case sy_keys::Down:
    case sy_keys::Up:
      if (KeyCode != sy_keys::Return && qobject_cast<QComboBox*>(ctrl)) return;
      sy_cont::CtrlKeyDown(chain_, ctrl, KeyCode, Shift);
      KeyCode = 0;
      break;
    case sy_keys::F2:
      KeyCode = 0;
      lookUp(ctrl);
      break;
    default:
      break;
  }
}

void CriteriaWindow::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
    if (doc.state() == ReportDocument::Building)
      requestBreak();
    else
      close();
    return;
  }
  if (e->key() == Qt::Key_F2 && e->modifiers() == Qt::NoModifier) {
    if (QWidget* f = focusWidget()) lookUp(f);
    return;
  }
  ReportWindow::keyPressEvent(e);
}

void CriteriaWindow::closeEvent(QCloseEvent* e) {
  if (running_) {
    // The running step stops at its next checkpoint; the window closes after it.
    closePending_ = true;
    requestBreak();
    e->ignore();
    return;
  }
  e->accept();
}

void CriteriaWindow::showEvent(QShowEvent* e) {
  ReportWindow::showEvent(e);
  if (!shown_ && !running_) PrikaziOpcije();
  shown_ = true;
}
