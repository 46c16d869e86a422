#include "dbtools/forms/dregpanel.h"
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>
#include "company/recordset.h"
#include "core/appcontext.h"
#include "dbtools/forms/sy_tmpdreg_add.h"
#include "dbtools/forms/sy_tmpdreg_addscan.h"
#include "dbtools/forms/tmpdregdialog.h"
#include "ui/formparts.h"
#include "ui/sy_gridutil.h"
#include "ui/sygrid.h"
#include "ui/sylibclspopupmenu.h"

DregPanel::DregPanel(QWidget* parent)
    : QWidget(parent), OpenViewer(dreg::OpenInViewer), ViewerFor(dreg::ViewerFor) {
  setObjectName(QStringLiteral("Frame_dreg"));
  auto* row = new QHBoxLayout(this);
  TDBGrid_DReg = form_parts::Named<SyGrid>(this, "TDBGrid_DReg");
  row->addWidget(TDBGrid_DReg, 1);
  auto* buttons = new QVBoxLayout;
  const auto button = [&](const char* name, const QString& caption) {
    auto* b = form_parts::Named<QPushButton>(this, name);
    b->setText(caption);
    buttons->addWidget(b);
    return b;
  };
  cmdb_dreg_poz_add = button("cmdb_dreg_poz_add", QStringLiteral("&Dodaj"));
  cmdb_dreg_poz_view = button("cmdb_dreg_poz_view", QStringLiteral("&Prikaži"));
  cmdb_dreg_poz_del = button("cmdb_dreg_poz_del", QStringLiteral("&Obriši"));
  cmdb_dreg_poz_addscan = button("cmdb_dreg_poz_addscan", QStringLiteral("&Dodaj skeniranjem"));
  cmdb_dreg_poz_addscan->hide();
  buttons->addStretch(1);
  row->addLayout(buttons);
  connect(cmdb_dreg_poz_add, &QPushButton::clicked, this, &DregPanel::Add);
  connect(cmdb_dreg_poz_view, &QPushButton::clicked, this, &DregPanel::View);
  connect(cmdb_dreg_poz_del, &QPushButton::clicked, this, &DregPanel::Del);
  connect(cmdb_dreg_poz_addscan, &QPushButton::clicked, this, &DregPanel::AddScan);
  connect(TDBGrid_DReg, &SyGrid::doubleClicked, this, &DregPanel::View);
  connect(TDBGrid_DReg->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
    if (list_) sy_util::GridSortBy(TDBGrid_DReg, *list_, c);
  });
  PopUpMenuDreg = new syLibClsPopUpMenu(this);
  connect(PopUpMenuDreg, &syLibClsPopUpMenu::ItemClick, this, &DregPanel::PopUpMenuDreg_ItemClick);
  TDBGrid_DReg->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(TDBGrid_DReg, &QWidget::customContextMenuRequested, this,
          [this] { PopUpMenuDreg->PopupMenu(this); });
  SetReadOnly(false);
}

void DregPanel::Bind(Recordset* list, const QString& tip, std::function<QString()> id) {
  list_ = list;
  tip_ = tip;
  id_ = std::move(id);
  TDBGrid_DReg->setRecordset(list);
  TDBGrid_DReg->setColumns({{QStringLiteral("R.br."), QStringLiteral("DREG_ORDER"), 700},
                            {QStringLiteral("Datoteka"), QStringLiteral("DREG_FILE"), 5000},
                            {QStringLiteral("Veličina"), QStringLiteral("DREG_DATALEN"), 1200},
                            {QStringLiteral("Vrijeme"), QStringLiteral("DREG_TIMESTAMP"), 1800}});
}

void DregPanel::SetReadOnly(bool readOnly) {
  readOnly_ = readOnly;
  cmdb_dreg_poz_add->setEnabled(!readOnly);
  cmdb_dreg_poz_del->setEnabled(!readOnly);
  cmdb_dreg_poz_addscan->setEnabled(!readOnly);
  delete PopUpMenuDreg;
  PopUpMenuDreg = new syLibClsPopUpMenu(this);
  connect(PopUpMenuDreg, &syLibClsPopUpMenu::ItemClick, this, &DregPanel::PopUpMenuDreg_ItemClick);
  const int greyed = readOnly ? syLibClsPopUpMenu::Greyed : syLibClsPopUpMenu::Enabled;
  PopUpMenuDreg->AddItem(QStringLiteral("dreg_add"), QStringLiteral("&Dodaj novu datoteku"),
                         syLibClsPopUpMenu::Text, greyed);
  PopUpMenuDreg->AddItem(QStringLiteral("dreg_view"), QStringLiteral("&Prikaži izabranu datoteku"));
  PopUpMenuDreg->AddItem(QStringLiteral("dreg_del"), QStringLiteral("&Izbriši izabranu datoteku"),
                         syLibClsPopUpMenu::Text, greyed);
  if (scanBefore_) {
    PopUpMenuDreg->AddItem({}, {}, syLibClsPopUpMenu::Separator);
    PopUpMenuDreg->AddItem(QStringLiteral("dreg_addscan"),
                           QStringLiteral("&Dodaj novu datoteku skeniranjem"),
                           syLibClsPopUpMenu::Text, greyed);
  }
}

void DregPanel::EnableScan(std::function<bool()> before) {
  scanBefore_ = before ? std::move(before) : [] { return true; };
  cmdb_dreg_poz_addscan->show();
  SetReadOnly(readOnly_);
}

void DregPanel::AddScan() {
  if (!list_ || readOnly_ || !scanBefore_ || !scanBefore_()) return;
  sy_tmpdreg_addscan dialog(this);
  if (dialog.Stavka_Add(*list_, tip_, id_ ? id_() : QString())) Q_EMIT changed();
  TDBGrid_DReg->setFocus();
}

void DregPanel::PopUpMenuDreg_ItemClick(const QString& key) {
  if (key == QLatin1String("dreg_add"))
    Add();
  else if (key == QLatin1String("dreg_view"))
    View();
  else if (key == QLatin1String("dreg_del"))
    Del();
  else if (key == QLatin1String("dreg_addscan"))
    AddScan();
}

void DregPanel::Add() {
  if (!list_ || readOnly_) return;
  sy_tmpdreg_add dialog(this);
  if (ChooseFiles) dialog.ChooseFiles = ChooseFiles;
  if (dialog.Stavka_Add(*list_, tip_, id_ ? id_() : QString())) Q_EMIT changed();
  TDBGrid_DReg->setFocus();
}

void DregPanel::View() {
  if (!list_ || list_->RecordCount() == 0 || list_->Eof() || list_->Bof()) return;
  const QString file = list_->Fields(QStringLiteral("DREG_FILE")).Value().toString();
  const QString path = dreg::FileToShow(
      tip_, id_ ? id_() : QString(), list_->Fields(QStringLiteral("DREG_ORDER")).Value().toInt(),
      file, list_->Fields(QStringLiteral("DREG_DATALEN")).Value().toInt());
  if (!path.isEmpty()) OpenViewer(path, ViewerFor(file));
}

void DregPanel::Del() {
  if (!list_ || readOnly_) return;
  if (list_->RecordCount() == 0 || list_->Eof() || list_->Bof()) {
    QApplication::beep();
    return;
  }
  if (app().msg.MsgBox(QStringLiteral("Jeste li sigurni da želite obrisati slog?"),
                       SyLibClsMsg::YesNo + SyLibClsMsg::Question,
                       app().appTitle) != SyLibClsMsg::Yes)
    return;
  if (!list_->Delete()) {
    app().err.Log(list_->LastErrorNumber(), list_->LastError(), app().appTitle,
                  QStringLiteral("Del"), QStringLiteral("DregPanel"), true);
    return;
  }
  if (!list_->MoveNext() || list_->Eof()) list_->MoveLast();
  Q_EMIT changed();
  TDBGrid_DReg->setFocus();
}
