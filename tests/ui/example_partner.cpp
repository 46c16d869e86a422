#include "example_partner.h"
#include <QFormLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include "company/recordset.h"
#include "core/appcontext.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/sy_gridutil.h"
#include "ui/sy_keys.h"
#include "ui/sygrid.h"
#include "ui/sylibclspopupmenu.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"

namespace ex_part_logic {

QString Check(const Partner& p, Recordset& list, bool adding) {
  const QString sif = p.sif.toString().trimmed();
  if (sif.isEmpty()) return QStringLiteral("Šifra partnera nije upisana!");
  if (p.naz.toString().trimmed().isEmpty()) return QStringLiteral("Naziv partnera nije upisan!");
  if (adding) {
    auto clone = list.Clone();
    clone->SetFilter(QString());
    if (clone->Find(QStringLiteral("PART_SIF = '") +
                    QString(sif).replace(QLatin1Char('\''), QLatin1String("''")) +
                    QLatin1Char('\'')))
      return QStringLiteral("Partner sa šifrom ") + sif + QStringLiteral(" već postoji!");
  }
  if (p.rab.isValid() && (p.rab.toDouble() < 0 || p.rab.toDouble() > 100))
    return QStringLiteral("Rabat mora biti između 0 i 100!");
  return QString();
}

bool Save(const Partner& p, Recordset& list, bool adding) {
  if (adding && !list.AddNew()) return false;
  const bool ok = list.Fields(QStringLiteral("PART_SIF")).SetValue(p.sif.toString().trimmed()) &&
                  list.Fields(QStringLiteral("PART_NAZ")).SetValue(p.naz) &&
                  list.Fields(QStringLiteral("PART_RAB")).SetValue(p.rab) &&
                  list.Fields(QStringLiteral("PART_DAT")).SetValue(p.dat);
  if (!ok || !list.Update()) {
    list.CancelUpdate();
    return false;
  }
  return true;
}

}  // namespace ex_part_logic

ex_e_part1::ex_e_part1(QWidget* parent) : SyFormDialog(parent) {
  setObjectName(QStringLiteral("ex_e_part1"));
  setWindowTitle(QStringLiteral("Partner"));
  auto* form = new QFormLayout(this);
  tdbt_part_sif = new TdbText(this);
  tdbt_part_naz = new TdbText(this);
  tdbn_part_rab = new TdbNumber(this);
  tdbd_part_dat = new TdbDate(this);
  cmdb_uredu = new QPushButton(QStringLiteral("U redu"), this);
  cmdb_odustani = new QPushButton(QStringLiteral("Odustani"), this);
  const std::pair<QWidget*, const char*> named[] = {
      {tdbt_part_sif, "tdbt_part_sif"}, {tdbt_part_naz, "tdbt_part_naz"},
      {tdbn_part_rab, "tdbn_part_rab"}, {tdbd_part_dat, "tdbd_part_dat"},
      {cmdb_uredu, "cmdb_uredu"},       {cmdb_odustani, "cmdb_odustani"}};
  for (const auto& [w, name] : named) w->setObjectName(QString::fromLatin1(name));
  tdbt_part_sif->setMaxLength(10);
  tdbt_part_naz->setMaxLength(40);
  tdbn_part_rab->setDisplayFormat(QStringLiteral("##0.00"));
  form->addRow(QStringLiteral("Šifra:"), tdbt_part_sif);
  form->addRow(QStringLiteral("Naziv:"), tdbt_part_naz);
  form->addRow(QStringLiteral("Rabat:"), tdbn_part_rab);
  form->addRow(QStringLiteral("Datum:"), tdbd_part_dat);
  form->addRow(cmdb_uredu, cmdb_odustani);
  for (QPushButton* b : {cmdb_uredu, cmdb_odustani}) b->setAutoDefault(false);
  connect(cmdb_uredu, &QPushButton::clicked, this, &ex_e_part1::save);
  connect(cmdb_odustani, &QPushButton::clicked, this, &QDialog::reject);

  // Style first, then the controls in the order Enter walks them.
  sy_cont::FormStyle(this);
  for (QWidget* w : {(QWidget*)tdbt_part_sif, (QWidget*)tdbt_part_naz, (QWidget*)tdbn_part_rab,
                     (QWidget*)tdbd_part_dat, (QWidget*)cmdb_uredu})
    CtrlArray.Add(w);
  sy_util::FormSize(this, 6000, 3000, 0);
  sy_util::FormCenter(this);
}

bool ex_e_part1::Stavka_Add(Recordset* rs) {
  return run(rs, true);
}
bool ex_e_part1::Stavka_Edit(Recordset* rs) {
  return run(rs, false);
}

bool ex_e_part1::run(Recordset* rs, bool adding) {
  rs_ = rs;
  adding_ = adding;
  tdbt_part_sif->setReadOnly(!adding);
  if (!adding) {
    tdbt_part_sif->setValue(rs->Fields(QStringLiteral("PART_SIF")).Value());
    tdbt_part_naz->setValue(rs->Fields(QStringLiteral("PART_NAZ")).Value());
    tdbn_part_rab->setValue(rs->Fields(QStringLiteral("PART_RAB")).Value());
    tdbd_part_dat->setValue(rs->Fields(QStringLiteral("PART_DAT")).Value());
  }
  (adding ? tdbt_part_sif : tdbt_part_naz)->setFocus();
  return exec() == QDialog::Accepted;
}

void ex_e_part1::save() {
  const ex_part_logic::Partner p{tdbt_part_sif->value(), tdbt_part_naz->value(),
                                 tdbn_part_rab->value(), tdbd_part_dat->value()};
  const QString refusal = ex_part_logic::Check(p, *rs_, adding_);
  if (!refusal.isEmpty()) {
    app().msg.MsgBox(refusal, 48, app().appTitle);
    return;
  }
  if (!ex_part_logic::Save(p, *rs_, adding_)) {
    app().msg.MsgBox(rs_->LastError(), 48, app().appTitle);
    return;
  }
  accept();
}

void ex_e_part1::LookUp(QWidget* ctrl) {
  if (ctrl != tdbt_part_sif || !lookUpSif) return;
  const QString chosen = lookUpSif();
  if (!chosen.isEmpty()) tdbt_part_sif->setValue(chosen);
}

ex_e_part0::ex_e_part0(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("ex_e_part0"));
  setWindowTitle(QStringLiteral("Partneri"));
  tdbg_part = new SyGrid(this);
  tdbg_part->setObjectName(QStringLiteral("tdbg_part"));
  tdbg_part->setContextMenuPolicy(Qt::CustomContextMenu);
  auto* lay = new QVBoxLayout(this);
  lay->addWidget(tdbg_part);
  PopUpMenu1 = new syLibClsPopUpMenu(this);
  PopUpMenu1->AddItem(QStringLiteral("add"), QStringLiteral("&Dodaj novog partnera [F9]"));
  PopUpMenu1->AddItem(QStringLiteral("edit"), QStringLiteral("&Ispravi označenog partnera [F4]"));
  PopUpMenu1->AddItem(QStringLiteral("del"), QStringLiteral("&Obriši označenog partnera [F8]"));
  connect(PopUpMenu1, &syLibClsPopUpMenu::ItemClick, this, &ex_e_part0::PopUpMenu1_ItemClick);
  connect(tdbg_part, &QWidget::customContextMenuRequested, this,
          [this] { PopUpMenu1->PopupMenu(this); });
  sy_cont::FormStyle(this);
  sy_util::FormSize(this, 9000, 6000, 0);
  sy_util::FormCenterTop(this);
}

void ex_e_part0::Form_Init(Recordset* rs) {
  rs_ = rs;
  tdbg_part->setRecordset(rs);
  SyGridColumn rab("Rabat", "PART_RAB", 900);
  rab.numberFormat = QStringLiteral("##0.00");
  tdbg_part->setColumns(
      {{"Šifra", "PART_SIF", 1000}, {"Naziv", "PART_NAZ", 3500}, rab, {"Datum", "PART_DAT", 1200}});
  tdbg_part->setFilterBar(true);
  connect(tdbg_part, &SyGrid::FilterChange, this,
          [this] { sy_util::GridRebind(tdbg_part, rs_, 3); });
  tdbg_part->setLayoutKey(QStringLiteral("EXPART"), QStringLiteral("PART"));
  show();
}

void ex_e_part0::Add() {
  ex_e_part1 dlg(this);
  if (prepareEdit) prepareEdit(dlg);
  dlg.Stavka_Add(rs_);
}

void ex_e_part0::Edit() {
  if (rs_->Eof() || rs_->Bof()) return;
  ex_e_part1 dlg(this);
  if (prepareEdit) prepareEdit(dlg);
  dlg.Stavka_Edit(rs_);
}

void ex_e_part0::Remove() {
  if (rs_->Eof() || rs_->Bof()) return;
  const QString prompt = QStringLiteral("Obrisati partnera ") +
                         rs_->Fields(QStringLiteral("PART_NAZ")).Value().toString() +
                         QStringLiteral("?");
  if (app().msg.MsgBox(prompt, 36, app().appTitle) != SyLibClsMsg::Yes) return;
  if (!rs_->Delete())
    app().msg.MsgBox(rs_->LastError(), 48, app().appTitle);
  else if (!rs_->MoveNext() || rs_->Eof())
    rs_->MoveLast();
}

void ex_e_part0::PopUpMenu1_ItemClick(const QString& key) {
  if (key == QLatin1String("add"))
    Add();
  else if (key == QLatin1String("edit"))
    Edit();
  else if (key == QLatin1String("del"))
    Remove();
}

void ex_e_part0::keyPressEvent(QKeyEvent* e) {
  if (sy_keys::ShiftState(e->modifiers()) == 0) {
    switch (sy_keys::KeyCode(e->key())) {
      case sy_keys::F9:
        Add();
        return;
      case sy_keys::F4:
        Edit();
        return;
      case sy_keys::F8:
        Remove();
        return;
      default:
        break;
    }
  }
  QDialog::keyPressEvent(e);
}
