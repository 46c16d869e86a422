#include "masterdata/forms/codelistform.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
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
#include "ui/sy_cont.h"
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
    if (a->objectName() == QLatin1String("tbclose"))
      reject();
    else
      toolAction(a->objectName());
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

listcommands::Commands CodeListForm::commands() {
  return {[this] { Stavka_Add(); }, [this] { Stavka_Edit(); }, [this] { Stavka_Del(); }, {}};
}

void CodeListForm::PopUpMenu1_ItemClick(const QString& key) {
  listcommands::RunItem(key, commands());
}

void CodeListForm::keyPressEvent(QKeyEvent* e) {
  if (!listcommands::RunKey(e, commands())) SyFormDialog::keyPressEvent(e);
}
