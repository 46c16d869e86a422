#include "weighbridge/forms/standards/vaga_e_dcij1.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "ui/formbinder.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"
#include "weighbridge/forms/standards/vaga_e_dcij81.h"
#include "weighbridge/forms/standards/vaga_e_dcij9.h"
#include "weighbridge/reckoning/vaga_dart.h"
#include "weighbridge/reckoning/vaga_dcij.h"

using form_parts::Named;
using vaga_standard::kFactorProperties;
using vaga_standard::Property;

namespace {

const QString kModule = QStringLiteral("vaga_e_dcij1");
const QString kPercent = QStringLiteral("##0.00");

QByteArray nameOf(const char* kind, Property p, const char* tail = "") {
  return (QLatin1String(kind) + QStringLiteral("vagadcij_def") +
          vaga_standard::PropertySuffix(p).toLower() + QLatin1String(tail))
      .toLatin1();
}

QString fieldOf(Property p, const char* tail = "") {
  return QStringLiteral("VAGADCIJ_DEF") + vaga_standard::PropertySuffix(p) + QLatin1String(tail);
}

}  // namespace

vaga_e_dcij1::vaga_e_dcij1(QWidget* parent)
    : CodeEditForm(parent, kModule, QStringLiteral("VAGADCIJ"), vaga_dcij::Right),
      year_(vaga_dcij::BusinessYear()) {
  setWindowTitle(QStringLiteral("Cijena artikala..."));
  layOut();
  bindAll();
  setCodeBoxes(tdbt_vagadcij_jed, tdbn_vagadcij_ulkalo);
  for (TdbText* key : {tdbt_vagadcij_jed, tdbt_vagadcij_art})
    connect(key, &QLineEdit::textChanged, this, &vaga_e_dcij1::refreshNames);
  connect(chkb_vagadcij_otkcijtabind, &QCheckBox::clicked, this, &vaga_e_dcij1::applyPriceTable);
  connect(cmdb_vagadcij_defvlatrs, &QPushButton::clicked, this,
          [this] { vaga_e_dcij9::Form_Init(tdbt_vagadcij_defvlatrs); });
  connect(cmdb_vagadcij_otkcijtabela, &QPushButton::clicked, this, [this] {
    vaga_standard_forms::EditPriceTable(tdbt_vagadcij_otkcijtabela, tdbt_vagadcij_art->text(),
                                        year_);
  });
  if (SyLibClsDataBase* db = app().dbCompany)
    addLookup(tdbt_vagadcij_art, "VAGADART", vaga_dart::ListSql(db->Connection()), "VAGADART_SIF");
  sy_cont::FormStyle(this);
  sy_util::FormSize(this, 11600, 9600, 1);
  sy_util::FormCenterTop(this);
}

TdbNumber* vaga_e_dcij1::number(const char* name, const char* format) {
  auto* n = Named<TdbNumber>(this, name);
  n->setDisplayFormat(QLatin1String(format));
  return n;
}

void vaga_e_dcij1::layOut() {
  auto* box = new QVBoxLayout(this);
  box->addWidget(form_parts::TitleBand(this, QStringLiteral("podaci o standardu artikla")));
  auto* keys = new QGridLayout;
  box->addLayout(keys);
  tdbt_vagadcij_jed = Named<TdbText>(this, "tdbt_vagadcij_jed");
  tdbt_work_njed = Named<TdbText>(this, "tdbt_work_njed");
  tdbt_vagadcij_art = Named<TdbText>(this, "tdbt_vagadcij_art");
  tdbt_work_nart = Named<TdbText>(this, "tdbt_work_nart");
  tdbt_work_jart = Named<TdbText>(this, "tdbt_work_jart");
  for (TdbText* shown : {tdbt_work_njed, tdbt_work_nart, tdbt_work_jart}) shown->setReadOnly(true);
  keys->addWidget(new QLabel(QStringLiteral("Šifra posl.jedinice*")), 0, 0);
  keys->addWidget(tdbt_vagadcij_jed, 0, 1);
  keys->addWidget(tdbt_work_njed, 0, 2, 1, 2);
  keys->addWidget(new QLabel(QStringLiteral("Šifra artikla*")), 1, 0);
  keys->addWidget(tdbt_vagadcij_art, 1, 1);
  keys->addWidget(tdbt_work_nart, 1, 2);
  keys->addWidget(tdbt_work_jart, 1, 3);

  auto* top = new QFormLayout;
  box->addLayout(top);
  tdbn_vagadcij_ulkalo = number("tdbn_vagadcij_ulkalo", "##0.00");
  tdbn_vagadcij_izkalo = number("tdbn_vagadcij_izkalo", "##0.00");
  top->addRow(QStringLiteral("Ulazni kalo (%):"), tdbn_vagadcij_ulkalo);
  top->addRow(QStringLiteral("Izlazni kalo (%):"), tdbn_vagadcij_izkalo);

  // A property a row: its standard, how a deviation is settled, bonus and malus.
  auto* props = new QGridLayout;
  box->addLayout(props);
  const choices::Choices settleOn = {{1, QStringLiteral("Um.količinu")},
                                     {2, QStringLiteral("Um.cijenu")}};
  for (int i = 0; i < kFactorProperties; ++i) {
    const Property p = Property(i);
    tdbn_def[i] = number(nameOf("tdbn_", p).constData(), "##0.00");
    cbox_umkic[i] = Named<QComboBox>(this, nameOf("cbox_", p, "umkic").constData());
    codelist_forms::FillItems(cbox_umkic[i], settleOn, false);
    chkb_bonus[i] = Named<QCheckBox>(this, nameOf("chkb_", p, "bonus").constData());
    chkb_bonus[i]->setText(QStringLiteral("Bonus"));
    chkb_malus[i] = Named<QCheckBox>(this, nameOf("chkb_", p, "malus").constData());
    chkb_malus[i]->setText(QStringLiteral("Malus"));
    props->addWidget(new QLabel(vaga_standard::PropertyCaption(p)), i, 0);
    props->addWidget(tdbn_def[i], i, 1);
    props->addWidget(cbox_umkic[i], i, 2);
    props->addWidget(chkb_bonus[i], i, 3);
    props->addWidget(chkb_malus[i], i, 4);
  }
  tdbn_vagadcij_defhek = number("tdbn_vagadcij_defhek", "##0.00");
  tdbn_vagadcij_defpro = number("tdbn_vagadcij_defpro", "##0.00");
  props->addWidget(new QLabel(QStringLiteral("Hekt. masa (kg/hl)")), kFactorProperties, 0);
  props->addWidget(tdbn_vagadcij_defhek, kFactorProperties, 1);
  props->addWidget(new QLabel(QStringLiteral("Proteini (%)")), kFactorProperties + 1, 0);
  props->addWidget(tdbn_vagadcij_defpro, kFactorProperties + 1, 1);

  auto* prices = new QGridLayout;
  box->addLayout(prices);
  cmdb_vagadcij_defvlatrs = Named<QPushButton>(this, "cmdb_vagadcij_defvlatrs");
  cmdb_vagadcij_defvlatrs->setText(QStringLiteral("Tr.sušenja"));
  tdbt_vagadcij_defvlatrs = Named<TdbText>(this, "tdbt_vagadcij_defvlatrs");
  prices->addWidget(cmdb_vagadcij_defvlatrs, 0, 0);
  prices->addWidget(tdbt_vagadcij_defvlatrs, 0, 1, 1, 2);
  const bool euro = year_ >= 2023;
  lbl_otkcij = new QLabel(euro ? QStringLiteral("Otkupna cijena (EUR/tona):")
                               : QStringLiteral("Otkupna cijena (kn/kg):"));
  tdbn_vagadcij_otkcij = number("tdbn_vagadcij_otkcij", "###,###,##0.0000");
  chkb_vagadcij_otkcijtabind = Named<QCheckBox>(this, "chkb_vagadcij_otkcijtabind");
  chkb_vagadcij_otkcijtabind->setText(QStringLiteral("&Otkupna cijena iz tabele"));
  prices->addWidget(lbl_otkcij, 1, 0);
  prices->addWidget(tdbn_vagadcij_otkcij, 1, 1);
  prices->addWidget(chkb_vagadcij_otkcijtabind, 1, 2);
  cmdb_vagadcij_otkcijtabela = Named<QPushButton>(this, "cmdb_vagadcij_otkcijtabela");
  cmdb_vagadcij_otkcijtabela->setText(QStringLiteral("Otkupna cijena iz tabela"));
  tdbt_vagadcij_otkcijtabela = Named<TdbText>(this, "tdbt_vagadcij_otkcijtabela");
  prices->addWidget(cmdb_vagadcij_otkcijtabela, 2, 0);
  prices->addWidget(tdbt_vagadcij_otkcijtabela, 2, 1, 1, 2);
  // The packed texts change only through their editors.
  for (TdbText* packed : {tdbt_vagadcij_defvlatrs, tdbt_vagadcij_otkcijtabela})
    packed->setReadOnly(true);
  lbl_trootk = new QLabel(euro ? QStringLiteral("Trošak ulaza (EUR/tona):")
                               : QStringLiteral("Trošak ulaza (kn/tona):"));
  lbl_troizl = new QLabel(euro ? QStringLiteral("Trošak izlaza (EUR/tona):")
                               : QStringLiteral("Trošak izlaza (kn/tona):"));
  tdbn_vagadcij_trootk = number("tdbn_vagadcij_trootk", "###,###,##0.00");
  tdbn_vagadcij_troizl = number("tdbn_vagadcij_troizl", "###,###,##0.00");
  prices->addWidget(lbl_trootk, 3, 0);
  prices->addWidget(tdbn_vagadcij_trootk, 3, 1);
  prices->addWidget(lbl_troizl, 4, 0);
  prices->addWidget(tdbn_vagadcij_troizl, 4, 1);
  chkb_vagadcij_prtstdcij = Named<QCheckBox>(this, "chkb_vagadcij_prtstdcij");
  chkb_vagadcij_prtstdcij->setText(QStringLiteral("Ne ispisuj std. za cijenu"));
  prices->addWidget(chkb_vagadcij_prtstdcij, 5, 0, 1, 2);
  addButtons(box);
}

void vaga_e_dcij1::bindAll() {
  // The Enter chain: goods, shrinkages, the standards, hectolitre weight, protein, price and
  // costs; the unit, the lists, the boxes and the packed texts are bound outside it.
  binder_->Bind(tdbt_vagadcij_jed, QStringLiteral("VAGADCIJ_JED"));
  tdbt_vagadcij_jed->setMaxLength(4);
  bind(tdbt_vagadcij_art, "VAGADCIJ_ART");
  bind(tdbn_vagadcij_ulkalo, "VAGADCIJ_ULKALO");
  bind(tdbn_vagadcij_izkalo, "VAGADCIJ_IZKALO");
  for (int i = 0; i < kFactorProperties; ++i) {
    const Property p = Property(i);
    bind(tdbn_def[i], fieldOf(p).toLatin1().constData());
    binder_->BindItems(cbox_umkic[i], fieldOf(p, "UMKIC"));
    binder_->Bind(chkb_bonus[i], fieldOf(p, "BONUS"));
    binder_->Bind(chkb_malus[i], fieldOf(p, "MALUS"));
  }
  bind(tdbn_vagadcij_defhek, "VAGADCIJ_DEFHEK");
  bind(tdbn_vagadcij_defpro, "VAGADCIJ_DEFPRO");
  bind(tdbn_vagadcij_otkcij, "VAGADCIJ_OTKCIJ");
  bind(tdbn_vagadcij_trootk, "VAGADCIJ_TROOTK");
  bind(tdbn_vagadcij_troizl, "VAGADCIJ_TROIZL");
  binder_->Bind(tdbt_vagadcij_defvlatrs, QStringLiteral("VAGADCIJ_DEFVLATRS"));
  binder_->Bind(tdbt_vagadcij_otkcijtabela, QStringLiteral("VAGADCIJ_OTKCIJTABELA"));
  binder_->Bind(chkb_vagadcij_otkcijtabind, QStringLiteral("VAGADCIJ_OTKCIJTABIND"));
  binder_->Bind(chkb_vagadcij_prtstdcij, QStringLiteral("VAGADCIJ_PRTSTDCIJ"));
}

bool vaga_e_dcij1::Stavka_Add(const QString& pvarJedSif, Recordset& prsVAGADCIJ) {
  unit_ = pvarJedSif.left(4).trimmed();
  return run(prsVAGADCIJ, true, QStringLiteral("Dodavanje..."));
}

bool vaga_e_dcij1::Stavka_Edit(const QString& pvarJedSif, Recordset& prsVAGADCIJ) {
  unit_ = pvarJedSif.left(4).trimmed();
  if (!prsVAGADCIJ.IsOpen() || prsVAGADCIJ.Eof() || prsVAGADCIJ.Bof()) {
    QApplication::beep();
    return false;
  }
  return run(prsVAGADCIJ, false, QStringLiteral("Ispravak..."));
}

void vaga_e_dcij1::loaded() {
  tdbt_vagadcij_art->setEnabled(adding_);
  if (adding_) {
    // A new standard: every value 0, settled on the quantity with bonus and malus.
    tdbt_vagadcij_jed->setValue(unit_);
    for (TdbNumber* n : findChildren<TdbNumber*>()) n->setValue(0);
    for (int i = 0; i < kFactorProperties; ++i) {
      chkb_bonus[i]->setChecked(true);
      chkb_malus[i]->setChecked(true);
    }
  }
  if (!adding_) {
    codelist::Record row =
        FormBinder::Row(*list_, binder_->Keys() << QStringLiteral("VAGADCIJ_JMCIJ"));
    if (vaga_dcij::PricesInOtherUnit(row, year_)) {
      app().msg.MsgBox(vaga_dcij::OtherUnitText(row, year_), SyLibClsMsg::Information,
                       app().appTitle);
      vaga_dcij::ClearPrices(row);
      binder_->Load(row);
    }
  }
  // A settle-on code other than 2 reads as the quantity.
  for (QComboBox* c : cbox_umkic)
    if (c->currentIndex() < 0) c->setCurrentIndex(0);
  refreshNames();
  applyPriceTable();
}

void vaga_e_dcij1::refreshNames() {
  SyLibClsDataBase* db = app().dbCompany;
  if (!db) return;
  const vaga_dcij::Names n =
      vaga_dcij::NamesOf(db->Connection(), tdbt_vagadcij_jed->text(), tdbt_vagadcij_art->text());
  tdbt_work_njed->setValue(n.unit);
  tdbt_work_nart->setValue(n.goods);
  tdbt_work_jart->setValue(n.goodsUnit);
}

void vaga_e_dcij1::applyPriceTable() {
  // The single price keeps its value while the table applies; it is stored all the same.
  const bool table = chkb_vagadcij_otkcijtabind->isChecked();
  tdbn_vagadcij_otkcij->setEnabled(!table);
  cmdb_vagadcij_otkcijtabela->setEnabled(table);
}

codelist::Result vaga_e_dcij1::save(const codelist::Record& row) {
  return vaga_dcij::Save(*list_, row, adding_, year_);
}
