#include "procurement/forms/na_e_ur0.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "codes/sy_util_rights.h"
#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "procurement/documents/procdocument.h"
#include "procurement/documents/procsave.h"
#include "procurement/forms/na_e_ur1.h"
#include "procurement/forms/na_e_ur9.h"
#include "procurement/forms/na_i_otkblok.h"
#include "trade/tradedb.h"
#include "ui/dialogs/sy_superadmin.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/sy_keys.h"
#include "ui/sygrid.h"
#include "ui/sylibclspopupmenu.h"

using form_parts::Named;

using doclist::Guard;

na_e_ur0::na_e_ur0(QWidget* parent)
    : DocListForm(procdoc::Family, QStringLiteral("na_e_ur0"), parent) {
  setWindowTitle(QStringLiteral("Kalkulacije"));
  auto* box = new QVBoxLayout(this);
  auto* filters = new QFormLayout;
  filters->addRow(QStringLiteral("Jedinica:"), cbox_filter_jed);
  filters->addRow(QStringLiteral("Isprava:"), cbox_filter_isp);
  filters->addRow(QStringLiteral("Razdoblje:"), cbox_filter_raz);
  box->addLayout(filters);
  auto* row = new QHBoxLayout;
  row->addWidget(TDBGrid1, 1);
  auto* buttons = new QVBoxLayout;
  const auto button = [&](const char* name, const char* caption) {
    auto* b = Named<QPushButton>(this, name);
    b->setText(QString::fromUtf8(caption));
    buttons->addWidget(b);
    return b;
  };
  cmdb_isprava_add = button("cmdb_isprava_add", "&Dodaj [F9]");
  cmdb_isprava_edit = button("cmdb_isprava_edit", "&Ispravi [F4]");
  cmdb_isprava_del = button("cmdb_isprava_del", "&Obriši [F8]");
  cmdb_isprava_view = button("cmdb_isprava_view", "&Uvid [F3]");
  cmdb_isprava_clone = button("cmdb_isprava_clone", "&Kloniraj [F2]");
  cmdb_isprava_clone_add = button("cmdb_isprava_clone_add", "...");
  cmdb_isprava_napomena = button("cmdb_isprava_napomena", "&Napomena");
  cmdb_isprava_azur_dcij = button("cmdb_isprava_azur_dcij", "&Ažuriraj cjenik");
  cmdb_isprava_print = button("cmdb_isprava_print", "&Ispiši [F5]");
  cmdb_isprava_ecij = button("cmdb_isprava_ecij", "&Ispiši etikete cijena");
  cmdb_isprava_edek = button("cmdb_isprava_edek", "&Ispiši etikete deklaracija");
  cmdb_isprava_addfin = button("cmdb_isprava_addfin", ">&Knjiženje u FIN");
  cmdb_isprava_editfin = button("cmdb_isprava_editfin", "&Ispravak temeljnica u FIN");
  cmdb_isprava_delfin = button("cmdb_isprava_delfin", "&Brisanje temeljnice u FIN");
  cmdb_isprava_prijemnilist =
      button("cmdb_isprava_prijemnilist", ">&Kreiraj prijemni list-kalkulaciju");
  cmdb_isprava_intrastat = button("cmdb_isprava_intrastat", ">&Kreiraj intrastat ispravu");
  cmdb_isprava_lock = button("cmdb_isprava_lock", "&Zaključaj ispravu");
  cmdb_isprava_unlock = button("cmdb_isprava_unlock", "&Otključaj ispravu");
  buttons->addStretch(1);
  row->addLayout(buttons);
  box->addLayout(row, 1);
  connect(cmdb_isprava_add, &QPushButton::clicked, this, &na_e_ur0::Isprava_Add);
  connect(cmdb_isprava_edit, &QPushButton::clicked, this, &na_e_ur0::Isprava_Edit);
  connect(cmdb_isprava_view, &QPushButton::clicked, this, &na_e_ur0::Isprava_View);
  connect(TDBGrid1, &SyGrid::doubleClicked, this, &na_e_ur0::Isprava_View);
  connect(cmdb_isprava_del, &QPushButton::clicked, this, &na_e_ur0::Isprava_Del);
  connect(cmdb_isprava_lock, &QPushButton::clicked, this, [this] { Isprava_Stanje(1); });
  connect(cmdb_isprava_unlock, &QPushButton::clicked, this, [this] { Isprava_Stanje(0); });
  connect(cmdb_isprava_azur_dcij, &QPushButton::clicked, this, &na_e_ur0::Isprava_AzurDcij);
  connect(cmdb_isprava_napomena, &QPushButton::clicked, this, [this] { Isprava_Napomena(false); });
  connect(cmdb_isprava_clone, &QPushButton::clicked, this, [this] { Isprava_Kloniraj(0); });
  auto* cloneMenu = new syLibClsPopUpMenu(this);
  cloneMenu->setObjectName(QStringLiteral("ptmenu_clone_add"));
  cloneMenu->AddItem(QStringLiteral("0"),
                     QStringLiteral("Kloniraj ispravu u TEKUĆU poslovnu godinu"));
  cloneMenu->AddItem(QStringLiteral("1"),
                     QStringLiteral("Kloniraj ispravu u SLIJEDEĆU poslovnu godinu"));
  connect(cloneMenu, &syLibClsPopUpMenu::ItemClick, this,
          [this](const QString& key) { Isprava_Kloniraj(key.toInt()); });
  connect(cmdb_isprava_clone_add, &QPushButton::clicked, this,
          [this, cloneMenu] { cloneMenu->PopupMenu(this); });
  connect(cmdb_isprava_print, &QPushButton::clicked, this, &na_e_ur0::Isprava_Print);
  connect(cmdb_isprava_ecij, &QPushButton::clicked, this,
          [this] { Isprava_Etikete(false, app().session.settings.TRGPROGDEFLABEL == 1); });
  connect(cmdb_isprava_edek, &QPushButton::clicked, this,
          [this] { Isprava_Etikete(true, app().session.settings.TRGPROGDEFLABEL == 1); });
  connect(cmdb_isprava_addfin, &QPushButton::clicked, this, &na_e_ur0::Isprava_AddFin);
  connect(cmdb_isprava_editfin, &QPushButton::clicked, this, &na_e_ur0::Isprava_EditFin);
  connect(cmdb_isprava_delfin, &QPushButton::clicked, this, &na_e_ur0::Isprava_DelFin);
  connect(cmdb_isprava_prijemnilist, &QPushButton::clicked, this,
          [this] { Isprava_Izvedena("na_k_kal_kal"); });
  connect(cmdb_isprava_intrastat, &QPushButton::clicked, this,
          [this] { Isprava_Izvedena("na_k_nab_intrastat"); });
  setUpCommands();
  TDBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(TDBGrid1, &QWidget::customContextMenuRequested, this,
          [this] { PopUpMenu1->PopupMenu(this); });
  sy_util::FormSize(this, 11600, 8200, 1);
  sy_util::FormCenterTop(this);
  sy_cont::FormStyle(this);
}

na_e_ur0::~na_e_ur0() = default;

void na_e_ur0::Form_Init() {
  if (!sy_util::CheckPravoPristup(QLatin1String(procdoc::Right))) return;
  if (!procdoc::TabliceOk()) {
    app().msg.MsgBox(QStringLiteral("Otvaranje baze podataka nije uspjelo!"),
                     SyLibClsMsg::Exclamation, app().appTitle);
    return;
  }
  na_e_ur0 form(QApplication::activeWindow());
  form.fillFilters(procdoc::IspraveFiltera());
  const QString amount = QStringLiteral("###,###,##0.00;;#;#");
  QVector<SyGridColumn> cols = {
      {QStringLiteral("JED."), QStringLiteral("ZNAB_JED"), 600},
      {QStringLiteral("ISP."), QStringLiteral("ZNAB_ISP"), 500},
      {QStringLiteral("BROJ"), QStringLiteral("ZNAB_RBR"), 800},
      {QStringLiteral("DATUM"), QStringLiteral("ZNAB_DAT"), 1100},
      {QStringLiteral("DOBAVLJAČ"), QStringLiteral("ZNAB_PAR"), 900},
      {QStringLiteral("NAZIV DOBAVLJAČA"), QStringLiteral("ZNAB_NPAR"), 2500},
      {QStringLiteral("BROJ UL.ISPRAVE"), QStringLiteral("ZNAB_BPI"), 1500},
      {QStringLiteral("DATUM UL.ISPRAVE"), QStringLiteral("ZNAB_DPI"), 1100},
      {QStringLiteral("IZNOS RAČUNA"), QStringLiteral("ZNAB_PDVK_1RACUK"), 1400},
      {QStringLiteral("STATUS"), QStringLiteral("ZNAB_STA"), 800},
      {QStringLiteral("KORISNIK"), QStringLiteral("ZNAB_USR"), 1000}};
  for (SyGridColumn& c : cols) {
    if (c.dataField.endsWith(QLatin1String("_DAT")) || c.dataField.endsWith(QLatin1String("_DPI")))
      c.numberFormat = QStringLiteral("dd.mm.yyyy");
    if (c.dataField == QLatin1String("ZNAB_PDVK_1RACUK")) {
      c.numberFormat = amount;
      c.alignment = SyGridColumn::AlignRight;
    }
  }
  form.TDBGrid1->setRecordset(form.list_.get());
  form.TDBGrid1->setColumns(cols);
  form.TDBGrid1->setLayoutKey(QStringLiteral("ZNAB"), procdoc::ZnabTable());
  form.defaultFilters(QStringLiteral("KAL"));
  form.exec();
}

void na_e_ur0::Isprava_Add() {
  if (!guards({Guard::WriteRight})) return;
  na_e_ur1 form(this);
  form.Isprava_Add(*list_, filterCode(cbox_filter_jed, 4), filterCode(cbox_filter_isp, 3));
}

void na_e_ur0::Isprava_Edit() {
  if (!guards(
          {Guard::Exists, Guard::NotPosted, Guard::NotLocked, Guard::OwnerWrite, Guard::InPeriod}))
    return;
  na_e_ur1 form(this);
  form.Isprava_Edit(*list_);
}

void na_e_ur0::Isprava_View() {
  if (!Postoji()) return;
  na_e_ur1 form(this);
  form.Isprava_View(*list_);
}

void na_e_ur0::Isprava_Del() {
  if (!guards(
          {Guard::Exists, Guard::NotPosted, Guard::NotLocked, Guard::OwnerDelete, Guard::InPeriod}))
    return;
  if (app().msg.MsgBox(QStringLiteral("Jeste li sigurni da želite obrisati kalkulaciju?"),
                       SyLibClsMsg::YesNo + SyLibClsMsg::Information,
                       app().appTitle) != SyLibClsMsg::Yes)
    return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  procsave::Obrisi(*list_);
  QApplication::restoreOverrideCursor();
  TDBGrid1->setFocus();
}

void na_e_ur0::Isprava_Stanje(int state) {
  if (!Postoji()) return;
  // Every row is checked on its own: a selection does not pass on the current row's rights.
  forEachSelected([&] {
    if (state == 0
            ? guards({Guard::OwnerWrite, Guard::NotPosted, Guard::InPeriod, Guard::UnlockRight})
            : guards({Guard::OwnerWrite}))
      setState(state);
  });
}

void na_e_ur0::Isprava_Kloniraj(int target) {
  if (!guards({Guard::WriteRight, Guard::Exists})) return;
  const QString question =
      target == 0
          ? QStringLiteral("Jeste li sigurni da želite klonirati ispravu u TEKUĆU poslovnu godinu?")
          : QStringLiteral(
                "Jeste li sigurni da želite klonirati ispravu u SLIJEDEĆU poslovnu godinu?");
  if (app().msg.MsgBox(question, SyLibClsMsg::YesNo + SyLibClsMsg::Information, app().appTitle) !=
      SyLibClsMsg::Yes)
    return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  procsave::Isprava_Kloniraj(*list_, target);
  QApplication::restoreOverrideCursor();
  TDBGrid1->setFocus();
}

void na_e_ur0::Isprava_AzurDcij() {
  if (!guards({Guard::Exists, Guard::OwnerWrite, Guard::NotLocked, Guard::InPeriod})) return;
  if (app().msg.MsgBox(QStringLiteral("Jeste li sigurni da želite ažurirati cijene u cjeniku?"),
                       SyLibClsMsg::YesNo + SyLibClsMsg::Information,
                       app().appTitle) != SyLibClsMsg::Yes)
    return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  procsave::CjenikIzIsprave(*list_);
  QApplication::restoreOverrideCursor();
}

void na_e_ur0::Isprava_Napomena(bool correction) {
  Recordset& l = *list_;
  if (!guards({Guard::Exists, Guard::OwnerWrite})) return;
  if (correction && !sy_admin::sy_superadmin_login()) return;
  na_e_ur9 form(this);
  if (correction)
    form.Isprava_Shift_Edit(l);
  else
    form.Isprava_Napomena(l);
  TDBGrid1->viewport()->update();
  TDBGrid1->setFocus();
}

void na_e_ur0::Isprava_OtkupniBlok() {
  Recordset& l = *list_;
  if (!Postoji()) return;
  const auto f = [&l](const char* name) { return l.Fields(QLatin1String(name)).Value(); };
  const int rbr = int(tradedb::whole(f("ZNAB_RBR")));
  na_i_otkblok::Form_Init(tradedb::text(f("ZNAB_JED")).trimmed(),
                          tradedb::text(f("ZNAB_ISP")).trimmed(), rbr, rbr);
}

void na_e_ur0::keyPressEvent(QKeyEvent* e) {
  const int shift = sy_keys::ShiftState(e->modifiers() & ~Qt::KeypadModifier);
  const int code = sy_keys::KeyCode(e->key());
  if (e->key() == Qt::Key_Plus && (e->modifiers() & Qt::KeypadModifier) && shift == 0)
    return Isprava_Add();
  if (shift == 0 && code == sy_keys::F9) return Isprava_Add();
  if (shift == 0 && code == sy_keys::F4) return Isprava_Edit();
  if (shift == sy_keys::ShiftMask && code == sy_keys::F4) return Isprava_Napomena(true);
  if (shift == 0 && code == sy_keys::F3) return Isprava_View();
  if (shift == 0 && code == sy_keys::F8) return Isprava_Del();
  if (shift == 0 && code == sy_keys::F2) return Isprava_Kloniraj(0);
  if (shift == 0 && code == sy_keys::F5) return Isprava_Print();
  SyFormDialog::keyPressEvent(e);
}
