#include "weighbridge/forms/standards/vaga_e_dcij0.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "codes/sy_util_rights.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "ui/formparts.h"
#include "ui/sy_gridutil.h"
#include "ui/sygrid.h"
#include "ui/tdbtext.h"
#include "weighbridge/forms/listfilter.h"
#include "weighbridge/forms/listopen.h"
#include "weighbridge/forms/listparts.h"
#include "weighbridge/forms/standards/vaga_e_dcij1.h"
#include "weighbridge/reckoning/vaga_dcij.h"

namespace {

const QString kModule = QStringLiteral("vaga_e_dcij0");

QVector<SyGridColumn> columns() {
  return list_parts::Columns({
      {"Šifra artikla", "VAGADCIJ_ART", 1200, ""},
      {"Naziv artikla", "VAGADART_NAZ", 3000, ""},
      {"JM", "VAGADART_JM", 600, ""},
      {"Ulazni kalo(%)", "VAGADCIJ_ULKALO", 1200, "##0.00"},
      {"Izlazni kalo(%)", "VAGADCIJ_IZKALO", 1200, "##0.00"},
      {"Vlaga (%)", "VAGADCIJ_DEFVLA", 1000, "##0.00"},
      {"Primjese (%)", "VAGADCIJ_DEFPRI", 1000, "##0.00"},
      {"Crna primjesa (%)", "VAGADCIJ_DEFCPRI", 1000, "##0.00"},
      {"Bijela primjesa (%)", "VAGADCIJ_DEFBPRI", 1000, "##0.00"},
      {"Defekt (%)", "VAGADCIJ_DEFDEF", 1000, "##0.00"},
      {"Lom (%)", "VAGADCIJ_DEFLOM", 1000, "##0.00"},
      {"Nagorjelost (%)", "VAGADCIJ_DEFNAG", 1000, "##0.00"},
      {"Uljnost (%)", "VAGADCIJ_DEFULJ", 1000, "##0.00"},
      {"Hekt. masa (kg/hl)", "VAGADCIJ_DEFHEK", 1200, "##0.00"},
      {"Proteini (%)", "VAGADCIJ_DEFPRO", 1000, "##0.00"},
      {"Otkupna cijena", "VAGADCIJ_OTKCIJ", 1400, "###,###,##0.000"},
      {"Trošak ulaza", "VAGADCIJ_TROOTK", 1200, "###,###,##0.00"},
      {"Trošak izlaza", "VAGADCIJ_TROIZL", 1200, "###,###,##0.00"},
  });
}

}  // namespace

vaga_e_dcij0::vaga_e_dcij0(QWidget* parent)
    : CodeListForm(parent,
                   {kModule,
                    QStringLiteral("Standardi"),
                    QStringLiteral("VAGADCIJ"),
                    "Toolbar1",
                    "TDBGrid1",
                    QStringLiteral("označenu cijenu"),
                    QStringLiteral("novu cijenu"),
                    columns(),
                    {{"tbfilter", QStringLiteral("Filter")}},
                    vaga_dcij::Right},
                   14000, 7000),
      TDBGrid1(grid_),
      Toolbar1(toolbar_) {
  auto* row = new QHBoxLayout;
  cbox_filter_jed = form_parts::Named<QComboBox>(this, "cbox_filter_jed");
  row->addWidget(new QLabel(QStringLiteral("Jedinica:")));
  row->addWidget(cbox_filter_jed, 1);
  static_cast<QVBoxLayout*>(layout())->insertLayout(1, row);
  if (SyLibClsDataBase* db = app().dbCompany)
    for (const auto& [code, text] : vaga_dcij::Units(db->Connection()))
      cbox_filter_jed->addItem(text, code);
  connect(cbox_filter_jed, &QComboBox::activated, this, &vaga_e_dcij0::LoadList);
  list_ = &own_;
  list_filter::Connect(grid_, &list_);
  grid_->setLayoutKey(QStringLiteral("VAGADCIJ"), QStringLiteral("VAGADCIJ"));
}

void vaga_e_dcij0::Form_Init() {
  list_open::Open<vaga_e_dcij0>(
      kModule, vaga_dcij::Right, vaga_dcij::Tables, [](vaga_e_dcij0* form) {
        form->grid_->setRecordset(form->list_);
        form->grid_->setColumns(form->names_.columns);
        form->cbox_filter_jed->setCurrentIndex(form->cbox_filter_jed->count() > 0 ? 0 : -1);
        form->LoadList();
      });
}

QString vaga_e_dcij0::unit() const {
  return cbox_filter_jed->currentIndex() < 0 ? QString()
                                             : cbox_filter_jed->currentData().toString();
}

void vaga_e_dcij0::LoadList() {
  SyLibClsDataBase* db = app().dbCompany;
  if (unit().isEmpty()) {
    // No unit has a scale: nothing to list.
    if (isVisible())
      app().msg.MsgBox(QStringLiteral("Jedinica mora biti popunjen!"), SyLibClsMsg::Exclamation,
                       app().appTitle);
    cbox_filter_jed->setFocus();
    return;
  }
  if (!db) return;
  if (!own_.Open(vaga_dcij::ListSql(), *db, {unit()})) {
    app().err.Log(own_.LastErrorNumber(), own_.LastError(), kModule, QStringLiteral("LoadList"),
                  kModule);
    return;
  }
  if (grid_->filterBar()) sy_util::GridRebind(grid_, list_, 3);
  grid_->setFocus();
}

void vaga_e_dcij0::reloadOn(const QString& goods) {
  own_.Requery();
  for (own_.MoveFirst(); !own_.Eof(); own_.MoveNext())
    if (own_.Fields(QStringLiteral("VAGADCIJ_ART")).Value().toString().trimmed() == goods) return;
  own_.MoveFirst();
}

void vaga_e_dcij0::Stavka_Add() {
  if (unit().isEmpty()) {
    LoadList();
    return;
  }
  vaga_e_dcij1 dlg(this);
  if (dlg.Stavka_Add(unit(), own_)) reloadOn(dlg.tdbt_vagadcij_art->text().trimmed());
  setFocusToGrid();
}

void vaga_e_dcij0::Stavka_Edit() {
  vaga_e_dcij1 dlg(this);
  if (dlg.Stavka_Edit(unit(), own_)) reloadOn(dlg.tdbt_vagadcij_art->text().trimmed());
  setFocusToGrid();
}

void vaga_e_dcij0::toolAction(const QString& key) {
  if (key == QLatin1String("tbfilter")) list_filter::Toggle(grid_, list_);
}

void vaga_e_dcij0::keyPressEvent(QKeyEvent* e) {
  if (list_filter::IsToggleKey(e)) {
    list_filter::Toggle(grid_, list_);
    return;
  }
  CodeListForm::keyPressEvent(e);
}
