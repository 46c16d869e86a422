#include "docfamily/forms/docheaderform.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "codes/codelookup.h"
#include "codes/sy_util_validators.h"
#include "company/recordset.h"
#include "core/appcontext.h"
#include "ui/formparts.h"
#include "ui/listcommands.h"
#include "ui/sy_gridutil.h"
#include "ui/sygrid.h"
#include "ui/sylibclspopupmenu.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"

using form_parts::Named;

namespace {

QString textOf(const TdbText* t) {
  return t ? t->value().toString() : QString();
}

}  // namespace

DocHeaderForm::DocHeaderForm(const QString& module, int askStyle, QWidget* parent)
    : SyFormDialog(parent), module_(module), askStyle_(askStyle) {
  SetPageDownConfirms(false);
  setObjectName(module);
  chkb_update = Named<QCheckBox>(this, "chkb_update");
  chkb_update->setText(QStringLiteral("update"));
  chkb_update->hide();
}

DocHeaderForm::~DocHeaderForm() = default;

void DocHeaderForm::setKeyFields(TdbText* jed, TdbText* isp, TdbNumber* rbr, TdbDate* dat) {
  jed_ = jed;
  isp_ = isp;
  rbr_ = rbr;
  dat_ = dat;
}

QHBoxLayout* DocHeaderForm::linesRow(QWidget* parent,
                                     const QList<std::pair<const char*, QString>>& more,
                                     QList<QPushButton*>* made) {
  auto* row = new QHBoxLayout;
  TDBGrid1 = Named<SyGrid>(parent, "TDBGrid1");
  TDBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
  row->addWidget(TDBGrid1, 1);
  auto* buttons = new QVBoxLayout;
  const auto button = [&](const char* name, const QString& caption) {
    auto* b = Named<QPushButton>(parent, name);
    b->setText(caption);
    buttons->addWidget(b);
    return b;
  };
  cmdb_poz_add = button("cmdb_poz_add", QStringLiteral("&Dodaj [F9]"));
  cmdb_poz_edit = button("cmdb_poz_edit", QStringLiteral("&Ispravi [F4]"));
  cmdb_poz_del = button("cmdb_poz_del", QStringLiteral("&Obriši [F8]"));
  for (const auto& [name, caption] : more) {
    QPushButton* b = button(name, caption);
    if (made) *made << b;
  }
  buttons->addStretch(1);
  row->addLayout(buttons);
  connect(cmdb_poz_add, &QPushButton::clicked, this, &DocHeaderForm::Stavka_Add);
  connect(cmdb_poz_edit, &QPushButton::clicked, this, &DocHeaderForm::Stavka_Edit);
  connect(cmdb_poz_del, &QPushButton::clicked, this, &DocHeaderForm::Stavka_Del);
  connect(TDBGrid1, &SyGrid::doubleClicked, this, &DocHeaderForm::Stavka_Edit);
  PopUpMenuPoz = new syLibClsPopUpMenu(this);
  connect(PopUpMenuPoz, &syLibClsPopUpMenu::ItemClick, this,
          &DocHeaderForm::PopUpMenuPoz_ItemClick);
  connect(TDBGrid1, &QWidget::customContextMenuRequested, this,
          [this] { PopUpMenuPoz->PopupMenu(this); });
  return row;
}

void DocHeaderForm::beginOpen(int mode, Recordset& list) {
  mode_ = mode;
  list_ = &list;
  preparing_ = true;
}

void DocHeaderForm::finishOpen(bool changed) {
  for (QWidget* w : {(QWidget*)jed_, (QWidget*)isp_, (QWidget*)rbr_})
    if (w) w->setEnabled(mode_ == New);
  const bool view = mode_ == View;
  for (QPushButton* b : {cmdb_poz_add, cmdb_poz_edit, cmdb_poz_del}) b->setEnabled(!view);
  const int greyed = view ? syLibClsPopUpMenu::Greyed : 0;
  PopUpMenuPoz->AddItem(QStringLiteral("add"), QStringLiteral("&Dodaj novu stavku [F9]"), 0,
                        greyed);
  PopUpMenuPoz->AddItem(QStringLiteral("edit"), QStringLiteral("&Ispravi označenu stavku [F4]"), 0,
                        greyed);
  PopUpMenuPoz->AddItem(QStringLiteral("del"), QStringLiteral("&Obriši označenu stavku [F8]"), 0,
                        greyed);
  chkb_update->setChecked(changed);
  preparing_ = false;
  closing_ = false;
}

void DocHeaderForm::changed() {
  if (!preparing_ && mode_ != View) chkb_update->setChecked(true);
}

void DocHeaderForm::proposeNumber() {
  rbr_->setValue(sljedeciBroj(textOf(jed_), textOf(isp_)));
}

void DocHeaderForm::Isprava_Izlaz() {
  if (mode_ != View && chkb_update->isChecked()) {
    const int answer = app().msg.MsgBox(closeQuestion_, closeButtons_ + askStyle_, app().appTitle);
    if (answer == SyLibClsMsg::Yes) {
      Pohrani();
      return;
    }
    if (closeButtons_ == SyLibClsMsg::YesNoCancel && answer != SyLibClsMsg::No) return;
  }
  chkb_update->setChecked(false);
  closing_ = true;
  SyFormDialog::Cancel();
}

bool DocHeaderForm::Zaglavlje_Provjera() {
  const auto focus = [](QWidget* w) {
    if (w->isEnabled()) w->setFocus();
    return false;
  };
  if (jed_ && !sy_util::CheckSifJedinica(textOf(jed_), -1)) return focus(jed_);
  if (!sy_util::CheckSifIsprava(textOf(isp_), 0)) return focus(isp_);
  if (rbr_->toDouble() <= 0) {
    codelookup::warn(QStringLiteral("Obvezan je ispravan unos rednog broja isprave."));
    return focus(rbr_);
  }
  if (dat_->isNull()) {
    codelookup::warn(QStringLiteral("Obvezan je ispravan unos datuma isprave."));
    return focus(dat_);
  }
  return true;
}

void DocHeaderForm::stavka(int how) {
  if (mode_ == View) return;
  if (how != 0 && (lines_->RecordCount() == 0 || lines_->Eof() || lines_->Bof())) return;
  if (!Zaglavlje_Provjera()) return;
  if (Stavka_Otvori(how)) chkb_update->setChecked(true);
  TDBGrid1->setFocus();
}

void DocHeaderForm::Stavka_Add() {
  stavka(0);
}

void DocHeaderForm::Stavka_Edit() {
  stavka(1);
}

void DocHeaderForm::Stavka_Del() {
  if (mode_ == View || lines_->RecordCount() == 0 || lines_->Eof() || lines_->Bof()) return;
  if (!sy_util::AskWithRowRed(TDBGrid1, [this] {
        return app().msg.MsgBox(QStringLiteral("Jeste li sigurni da želite obrisati stavku?"),
                                SyLibClsMsg::YesNo + askStyle_, app().appTitle) == SyLibClsMsg::Yes;
      }))
    return;
  lineDeleting();
  if (!lines_->Delete()) {
    app().err.Log(lines_->LastErrorNumber(), lines_->LastError(), module_,
                  QStringLiteral("Stavka_Del"), module_);
    return;
  }
  if (!lines_->MoveNext() || lines_->Eof()) lines_->MoveLast();
  lineDeleted();
  chkb_update->setChecked(true);
  TDBGrid1->setFocus();
}

listcommands::Commands DocHeaderForm::lineCommands() {
  return {[this] { Stavka_Add(); }, [this] { Stavka_Edit(); }, [this] { Stavka_Del(); }, {}};
}

void DocHeaderForm::PopUpMenuPoz_ItemClick(const QString& key) {
  if (!listcommands::RunItem(key, lineCommands())) lineMenu(key);
}

void DocHeaderForm::CtrlArray_LostFocus(QWidget* ctrl) {
  if (preparing_ || closing_ || !isVisible() || mode_ != New) return;
  if (ctrl == rbr_) {
    const qint32 n = qint32(rbr_->toDouble());
    if (n == 0 || !brojPostoji(textOf(jed_), textOf(isp_), n)) return;
    codelookup::warn(brojPostojiPoruka());
    proposeNumber();
    rbr_->setFocus();
  } else if (jed_ && ctrl == jed_) {
    // An unknown unit is said while the user is still at it, not first at a line command or
    // the save; the message box is modal and takes the keys typed while it shows.
    const QString code = textOf(jed_).trimmed();
    if (!code.isEmpty() && !sy_util::CheckSifJedinica(code, -1)) jed_->setFocus();
  }
}

void DocHeaderForm::firstActivation() {
  if (lines_->RecordCount() > 0)
    TDBGrid1->setFocus();
  else
    dat_->setFocus();
}

void DocHeaderForm::keyPressEvent(QKeyEvent* e) {
  if (!listcommands::RunKey(e, lineCommands())) SyFormDialog::keyPressEvent(e);
}
