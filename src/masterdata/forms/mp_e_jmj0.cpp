#include "masterdata/forms/mp_e_jmj0.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "codes/sy_util_rights.h"
#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "masterdata/forms/mp_e_jmj1.h"
#include "masterdata/reckoning/jmj.h"
#include "schema/sy_table.h"
#include "ui/dialogs/sy_superadmin.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/sy_keys.h"
#include "ui/sygrid.h"
#include "ui/sylibclspopupmenu.h"

using form_parts::Named;

namespace {
const QString kModule = QStringLiteral("mp_e_jmj0");
}

mp_e_jmj0::mp_e_jmj0(QWidget* parent) : SyFormDialog(parent) {
  SetPageDownConfirms(false);
  setObjectName(kModule);
  setWindowTitle(QStringLiteral("Jedinice mjera"));
  auto* box = new QVBoxLayout(this);
  tbar_djmj = Named<QToolBar>(this, "tbar_djmj");
  for (const auto& [key, caption] : {std::pair{"tbclose", "Zatvori"}, std::pair{"tbinit", "Init"}})
    tbar_djmj->addAction(QString::fromUtf8(caption))->setObjectName(QLatin1String(key));
  connect(tbar_djmj, &QToolBar::actionTriggered, this, [this](QAction* a) {
    if (a->objectName() == QLatin1String("tbclose"))
      reject();
    else if (a->objectName() == QLatin1String("tbinit"))
      Stavka_Init();
  });
  box->addWidget(tbar_djmj);

  auto* row = new QHBoxLayout;
  tdbg_djmj = Named<SyGrid>(this, "tdbg_djmj");
  tdbg_djmj->setContextMenuPolicy(Qt::CustomContextMenu);
  row->addWidget(tdbg_djmj, 1);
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
  connect(cmdb_dodaj, &QPushButton::clicked, this, &mp_e_jmj0::Stavka_Add);
  connect(cmdb_ispravi, &QPushButton::clicked, this, &mp_e_jmj0::Stavka_Edit);
  connect(cmdb_obrisi, &QPushButton::clicked, this, &mp_e_jmj0::Stavka_Del);
  connect(tdbg_djmj, &SyGrid::doubleClicked, this, &mp_e_jmj0::Stavka_Edit);

  PopUpMenu1 = new syLibClsPopUpMenu(this);
  PopUpMenu1->AddItem(QStringLiteral("add"), QStringLiteral("&Dodaj novu jedinicu mjere [F9]"));
  PopUpMenu1->AddItem(QStringLiteral("edit"),
                      QStringLiteral("&Ispravi označenu jedinicu mjere [F4]"));
  PopUpMenu1->AddItem(QStringLiteral("del"),
                      QStringLiteral("&Obriši označenu jedinicu mjere [F8]"));
  connect(PopUpMenu1, &syLibClsPopUpMenu::ItemClick, this, &mp_e_jmj0::PopUpMenu1_ItemClick);
  connect(tdbg_djmj, &QWidget::customContextMenuRequested, this,
          [this] { PopUpMenu1->PopupMenu(this); });

  sy_cont::FormStyle(this);
  sy_util::FormSize(this, 9000, 6000, 0);
  sy_util::FormCenterTop(this);
}

mp_e_jmj0::~mp_e_jmj0() = default;

void mp_e_jmj0::Form_Init() {
  if (!sy_util::CheckPravoPristup(QLatin1String(jmj::Right))) return;
  SyLibClsDataBase* db = app().dbCompany;
  if (!db || !sy_table::Table140(*db)) {
    app().msg.MsgBox(QStringLiteral("Otvaranje baze podataka nije uspjelo!"),
                     SyLibClsMsg::Exclamation, app().appTitle);
    return;
  }
  Recordset list;
  if (!list.Open(QStringLiteral("SELECT * FROM DJMJ ORDER BY DJMJ_SIF"), *db)) {
    app().err.Log(list.LastErrorNumber(), list.LastError(), kModule, QStringLiteral("Form_Init"),
                  kModule);
    return;
  }
  mp_e_jmj0 form(QApplication::activeWindow());
  form.Show(list);
}

void mp_e_jmj0::Show(Recordset& list) {
  list_ = &list;
  tdbg_djmj->setRecordset(&list);
  tdbg_djmj->setColumns(
      {{QStringLiteral("Šifra"), QStringLiteral("DJMJ_SIF"), 1000},
       {QStringLiteral("Naziv"), QStringLiteral("DJMJ_NAZ"), 4000},
       {QStringLiteral("Cijeli broj?"), QStringLiteral("DJMJ_INT"), 1100},
       {QStringLiteral("e-Račun UN/ECE"), QStringLiteral("DJMJ_ERACUNTIP"), 1400}});
  tdbg_djmj->setFocus();
  exec();
}

bool mp_e_jmj0::hasRow() const {
  return list_ && list_->IsOpen() && !list_->Eof() && !list_->Bof();
}

void mp_e_jmj0::Stavka_Add() {
  mp_e_jmj1 dlg(this);
  dlg.Stavka_Add(*list_);
  tdbg_djmj->setFocus();
}

void mp_e_jmj0::Stavka_Edit() {
  if (!hasRow()) return;
  mp_e_jmj1 dlg(this);
  dlg.Stavka_Edit(*list_);
  tdbg_djmj->setFocus();
}

void mp_e_jmj0::Stavka_Del() {
  if (!hasRow()) return;
  const QString writer = list_->Fields(QStringLiteral("DJMJ_USR")).Value().toString();
  if (!sy_util::CheckPravoBrisanje(QLatin1String(jmj::Right), writer)) return;
  if (app().msg.MsgBox(QStringLiteral("Jeste li sigurni da želite obrisati ovu stavku?"),
                       SyLibClsMsg::YesNo + SyLibClsMsg::Information,
                       app().appTitle) != SyLibClsMsg::Yes)
    return;
  QString error;
  if (!jmj::Remove(*list_, &error))
    app().err.Log(0, error, kModule, QStringLiteral("Stavka_Del"), kModule);
  tdbg_djmj->setFocus();
}

void mp_e_jmj0::Stavka_Init() {
  // Guarded by the administrator password instead of a right.
  if (!sy_admin::sy_superadmin_login()) return;
  SyLibClsDataBase* db = app().dbCompany;
  if (db) jmj::Refill(*db, *list_);
  tdbg_djmj->setFocus();
}

void mp_e_jmj0::PopUpMenu1_ItemClick(const QString& key) {
  if (key == QLatin1String("add"))
    Stavka_Add();
  else if (key == QLatin1String("edit"))
    Stavka_Edit();
  else if (key == QLatin1String("del"))
    Stavka_Del();
}

void mp_e_jmj0::keyPressEvent(QKeyEvent* e) {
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
