#include "masterdata/forms/codelistform.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "codes/codeusage.h"
#include "codes/sy_util_rights.h"
#include "company/recordset.h"
#include "core/appcontext.h"
#include "masterdata/reckoning/codelist.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/formregistry.h"
#include "ui/sy_cont.h"
#include "ui/sy_gridutil.h"
#include "ui/sy_keys.h"
#include "ui/sygrid.h"
#include "ui/sylibclspopupmenu.h"

using form_parts::Named;

CodeListForm::CodeListForm(QWidget* parent, Names names, int width, int height)
    : SyFormDialog(parent), names_(std::move(names)) {
  SetPageDownConfirms(false);
  setObjectName(names_.module);
  setWindowTitle(names_.title);
  auto* box = new QVBoxLayout(this);
  toolbar_ = Named<QToolBar>(this, names_.toolbar);
  toolbar_->addAction(QStringLiteral("Zatvori"))->setObjectName(QStringLiteral("tbclose"));
  for (const auto& [key, caption] : names_.tools)
    toolbar_->addAction(caption)->setObjectName(QLatin1String(key));
  connect(toolbar_, &QToolBar::actionTriggered, this, [this](QAction* a) {
    const QString key = a->objectName();
    if (key == QLatin1String("tbclose"))
      reject();
    else if (key == QLatin1String("tbfilter_off"))
      FilterBarOn();
    else if (key == QLatin1String("tbfilter_on"))
      FilterBarOff();
    else if (!moveByTool(key))
      toolAction(key);
  });
  box->addWidget(toolbar_);

  auto* row = new QHBoxLayout;
  grid_ = Named<SyGrid>(this, names_.grid);
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  row->addWidget(grid_, 1);
  auto* buttons = new QVBoxLayout;
  cmdb_dodaj = Named<QPushButton>(this, "cmdb_dodaj");
  cmdb_dodaj->setText(QStringLiteral("&Dodaj [F9]"));
  cmdb_ispravi = Named<QPushButton>(this, "cmdb_ispravi");
  cmdb_ispravi->setText(QStringLiteral("&Ispravi [F4]"));
  cmdb_obrisi = Named<QPushButton>(this, "cmdb_obrisi");
  cmdb_obrisi->setText(QStringLiteral("&Obriši [F8]"));
  for (QPushButton* b : {cmdb_dodaj, cmdb_ispravi, cmdb_obrisi}) buttons->addWidget(b);
  buttons->addStretch(1);
  row->addLayout(buttons);
  box->addLayout(row, 1);
  connect(cmdb_dodaj, &QPushButton::clicked, this, [this] { Stavka_Add(); });
  connect(cmdb_ispravi, &QPushButton::clicked, this, [this] { Stavka_Edit(); });
  connect(cmdb_obrisi, &QPushButton::clicked, this, &CodeListForm::Stavka_Del);
  connect(grid_, &SyGrid::doubleClicked, this, [this] { Stavka_Edit(); });

  PopUpMenu1 = new syLibClsPopUpMenu(this);
  PopUpMenu1->AddItem(QStringLiteral("add"),
                      QStringLiteral("&Dodaj ") + names_.whatNew + QStringLiteral(" [F9]"));
  PopUpMenu1->AddItem(QStringLiteral("edit"),
                      QStringLiteral("&Ispravi ") + names_.what + QStringLiteral(" [F4]"));
  PopUpMenu1->AddItem(QStringLiteral("del"),
                      QStringLiteral("&Obriši ") + names_.what + QStringLiteral(" [F8]"));
  connect(PopUpMenu1, &syLibClsPopUpMenu::ItemClick, this, &CodeListForm::PopUpMenu1_ItemClick);
  connect(grid_, &QWidget::customContextMenuRequested, this,
          [this] { PopUpMenu1->PopupMenu(this); });
  filterMode_ = app().options.FilterText;
  connect(grid_, &SyGrid::FilterChange, this,
          [this] { sy_util::GridRebind(grid_, list_, filterMode_); });

  sy_cont::FormStyle(this);
  sy_util::FormSize(this, width, height, 0);
  sy_util::FormCenterTop(this);
}

void CodeListForm::Show(Recordset& list) {
  list_ = &list;
  grid_->setRecordset(&list);
  grid_->setColumns(names_.columns);
  grid_->setFocus();
  exec();
}

void CodeListForm::setFocusToGrid() {
  grid_->setFocus();
}

bool CodeListForm::hasRow() const {
  return list_ && list_->IsOpen() && !list_->Eof() && !list_->Bof();
}

void CodeListForm::Stavka_Del() {
  if (!hasRow()) return;
  const QString writer = list_->Fields(names_.table + QStringLiteral("_USR")).Value().toString();
  if (!sy_util::CheckPravoBrisanje(QLatin1String(names_.right), writer)) return;
  if (app().msg.MsgBox(QStringLiteral("Jeste li sigurni da želite obrisati ovu stavku?"),
                       SyLibClsMsg::YesNo + SyLibClsMsg::Information,
                       app().appTitle) != SyLibClsMsg::Yes)
    return;
  QString message;
  switch (code_usage::RemoveUnused(*list_, names_.table, &message, alsoOnDelete())) {
    case code_usage::Removal::Removed:
      break;
    case code_usage::Removal::InUse:
      app().msg.MsgBox(message, SyLibClsMsg::Exclamation, app().appTitle);
      break;
    case code_usage::Removal::Failed:
      app().err.Log(0, message, names_.module, QStringLiteral("Stavka_Del"), names_.module);
      break;
  }
  grid_->setFocus();
}

QVector<std::pair<const char*, QString>> CodeListForm::MasterListTools() {
  return {{"tbfilter_off", QStringLiteral("Filter")},  {"tbgraph", QStringLiteral("Stanje")},
          {"tbprint", QStringLiteral("Ispis")},        {"tbfirst", QStringLiteral("Početak")},
          {"tbprevious", QStringLiteral("Prethodni")}, {"tbnext", QStringLiteral("Slijedeći")},
          {"tblast", QStringLiteral("Kraj")},          {"tbkey", QStringLiteral("Prom.ID")},
          {"tbexport", QStringLiteral("Export")},      {"tbimport", QStringLiteral("Import")},
          {"tbhelp", QStringLiteral("Pomoć")}};
}

void CodeListForm::addProgressBar() {
  ProgressBar1 = Named<QProgressBar>(this, "ProgressBar1");
  ProgressBar1->setRange(0, 100);
  ProgressBar1->hide();
  layout()->addWidget(ProgressBar1);
}

bool CodeListForm::askAndRun(const QString& question, const QString& proc, const Work& work,
                             const std::function<void()>& then) {
  if (app().msg.MsgBox(question, SyLibClsMsg::YesNo + SyLibClsMsg::Information, app().appTitle) !=
      SyLibClsMsg::Yes)
    return false;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  ProgressBar1->setValue(0);
  ProgressBar1->show();
  QString error;
  if (!work(
          [this](int percent) {
            if (percent == ProgressBar1->value()) return;
            ProgressBar1->setValue(percent);
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
          },
          &error))
    app().err.Log(0, error, names_.module, proc, names_.module);
  ProgressBar1->hide();
  if (then) then();
  QApplication::restoreOverrideCursor();
  return true;
}

void CodeListForm::showColumns(const QStringList& fields, double width) {
  QVector<SyGridColumn> columns = grid_->columns();
  for (SyGridColumn& c : columns)
    if (fields.contains(c.dataField, Qt::CaseInsensitive)) {
      c.visible = true;
      if (width > 0) c.width = width;
    }
  grid_->setColumns(columns);
}

void CodeListForm::addFilterModes(const QString& contains, const QString& beginsWith) {
  QAction* filter = toolbar_->findChild<QAction*>(QStringLiteral("tbfilter_off"));
  if (!filter) return;
  auto* menu = new QMenu(this);
  menu->addAction(contains)->setObjectName(QStringLiteral("SADRZI"));
  menu->addAction(beginsWith)->setObjectName(QStringLiteral("POCIMA"));
  filter->setMenu(menu);
  connect(menu, &QMenu::triggered, this, [this](QAction* a) {
    SetFilterMode(a->objectName() == QLatin1String("POCIMA") ? 1 : 0);
  });
}

void CodeListForm::FilterBarOn() {
  if (auto* a = toolbar_->findChild<QAction*>(QStringLiteral("tbfilter_off")))
    a->setObjectName(QStringLiteral("tbfilter_on"));
  filterBarSwitched(true);
  grid_->setFilterBar(true);
  if (grid_->isEnabled()) grid_->setFocus();
}

void CodeListForm::FilterBarOff() {
  if (auto* a = toolbar_->findChild<QAction*>(QStringLiteral("tbfilter_on")))
    a->setObjectName(QStringLiteral("tbfilter_off"));
  grid_->setFilterBar(false);
  if (list_) sy_util::GridClearFilter(grid_, list_);
  filterBarSwitched(false);
}

void CodeListForm::FilterBarToggle() {
  filterBarFlag_ = !filterBarFlag_;
  if (!filterBarFlag_ && list_) sy_util::GridClearFilter(grid_, list_);
  grid_->setFilterBar(filterBarFlag_);
}

void CodeListForm::SetFilterMode(int mode) {
  filterMode_ = mode;
  if (toolbar_->findChild<QAction*>(QStringLiteral("tbfilter_on"))) FilterBarOff();
  FilterBarOn();
}

bool CodeListForm::moveByTool(const QString& key) {
  const bool move = key == QLatin1String("tbfirst") || key == QLatin1String("tbprevious") ||
                    key == QLatin1String("tbnext") || key == QLatin1String("tblast");
  if (!move || !list_ || !list_->IsOpen() || list_->RecordCount() == 0) return move;
  if (key == QLatin1String("tbfirst")) list_->MoveFirst();
  if (key == QLatin1String("tblast")) list_->MoveLast();
  if (key == QLatin1String("tbprevious") && (!list_->MovePrevious() || list_->Bof()))
    list_->MoveFirst();
  if (key == QLatin1String("tbnext") && (!list_->MoveNext() || list_->Eof())) list_->MoveLast();
  return true;
}

bool CodeListForm::exchange(const QString& key, Recordset& whole, const QString& keyField) {
  const QVariant rows = QVariant::fromValue(static_cast<QObject*>(&whole));
  FormRegistry& forms = FormRegistry::Current();
  if (key == QLatin1String("tbexport") && forms.Has(QStringLiteral("sy_dbexport.Form_Init"))) {
    forms.Run(QStringLiteral("sy_dbexport.Form_Init"), {names_.table, rows});
    return true;
  }
  if (key == QLatin1String("tbimport") && forms.Has(QStringLiteral("sy_dbimport.Form_Init"))) {
    forms.Run(
        QStringLiteral("sy_dbimport.Form_Init"),
        {names_.table, rows, keyField, QVariant::fromValue(static_cast<QObject*>(grid_)), true});
    return true;
  }
  return false;
}

void CodeListForm::PopUpMenu1_ItemClick(const QString& key) {
  if (key == QLatin1String("add"))
    Stavka_Add();
  else if (key == QLatin1String("edit"))
    Stavka_Edit();
  else if (key == QLatin1String("del"))
    Stavka_Del();
}

void CodeListForm::keyPressEvent(QKeyEvent* e) {
  if (sy_keys::ShiftState(e->modifiers() & ~Qt::KeypadModifier) == 0) {
    if (e->key() == Qt::Key_Plus && (e->modifiers() & Qt::KeypadModifier)) {
      Stavka_Add();
      return;
    }
    switch (sy_keys::KeyCode(e->key())) {
      case sy_keys::F9:
        Stavka_Add();
        return;
      case sy_keys::F4:
        Stavka_Edit();
        return;
      case sy_keys::F8:
        Stavka_Del();
        return;
      default:
        break;
    }
  }
  SyFormDialog::keyPressEvent(e);
}
