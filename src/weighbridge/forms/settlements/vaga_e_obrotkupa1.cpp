#include "weighbridge/forms/settlements/vaga_e_obrotkupa1.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "codes/codelookup.h"
#include "codes/sy_util_validators.h"
#include "company/dbfirstrow.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "core/sy_util_text.h"
#include "ui/formbinder.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/sygrid.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"
#include "weighbridge/forms/settlements/vaga_e_obrotkupa2.h"
#include "weighbridge/forms/settlements/vaga_e_obrotkupa3.h"
#include "weighbridge/forms/standards/vaga_e_dcij81.h"
#include "weighbridge/forms/standards/vaga_e_dcij9.h"
#include "weighbridge/reckoning/odvaga.h"
#include "weighbridge/reckoning/vaga_dart.h"
#include "weighbridge/reckoning/vaga_dcij.h"

using vaga_standard::kFactorProperties;
using vaga_standard::kProperties;
using vaga_standard::Property;

namespace {

const QString kModule = QStringLiteral("vaga_e_obrotkupa1");

QString umkic(int p) {
  return QStringLiteral("VAGAZOBR_DEF") + vaga_standard::PropertySuffix(Property(p)) +
         QStringLiteral("UMKIC");
}

QVector<SyGridColumn> rowColumns() {
  QVector<SyGridColumn> c = {
      {QStringLiteral("Poz."), QStringLiteral("VAGAPOBR_POZ"), 500},
      {QStringLiteral("Datum odvage"), QStringLiteral("VAGAPOBR_ODVDAT"), 1100},
      {QStringLiteral("Broj odvage"), QStringLiteral("VAGAPOBR_ODVRBR"), 900},
      {QStringLiteral("Naturalno (kg)"), QStringLiteral("VAGAPOBR_ODVNAT"), 1100},
      {QStringLiteral("Kalo (kg)"), QStringLiteral("VAGAPOBR_ODVKAL"), 900},
      {QStringLiteral("Obr.kol. (kg)"), QStringLiteral("VAGAPOBR_ODVOBK"), 1100}};
  c[1].numberFormat = QStringLiteral("dd.mm.yyyy");
  for (int i = 3; i < 6; ++i) c[i].numberFormat = QStringLiteral("########0");
  const char* captions[] = {"Vlaga (%)",  "Primjesa (%)", "C.primjesa (%)",  "B.primjesa (%)",
                            "Defekt (%)", "Lom (%)",      "Nagorjelost (%)", "Uljnost (%)",
                            "Hek.masa",   "Proteini (%)"};
  for (int p = 0; p < kProperties; ++p) {
    SyGridColumn col(QString::fromUtf8(captions[p]),
                     QStringLiteral("VAGAPOBR_ODV") + vaga_standard::PropertySuffix(Property(p)),
                     900);
    col.numberFormat = QStringLiteral("#0.00");
    c << col;
  }
  SyGridColumn price(QStringLiteral("Otk.cijena"), QStringLiteral("VAGAPOBR_OTKCIJ"), 1000);
  price.numberFormat = QStringLiteral("###,###,##0.0000");
  c << price;
  return c;
}

}  // namespace

vaga_e_obrotkupa1::vaga_e_obrotkupa1(QWidget* parent)
    : SettlementEditor(parent, kModule, QStringLiteral("VAGAZOBR"), vaga_obr::SaveRight,
                       vaga_obr::TmpRs991()) {
  layOut();
  bindRows(rowColumns(), QStringLiteral("VAGAPOBR"), vaga_obr::RowsTable());
  connect(tdbt_vagazobr_art, &QLineEdit::textChanged, this, &vaga_e_obrotkupa1::goodsChanged);
  connect(tdbt_vagazobr_parvla, &QLineEdit::textChanged, this, &vaga_e_obrotkupa1::ownerChanged);
  connect(tdbt_vagazobr_parisp, &QLineEdit::textChanged, this,
          [this] { partnerName(tdbt_vagazobr_parisp, tdbt_vagazobr_parnisp); });
  connect(tdbt_vagazobr_parpri, &QLineEdit::textChanged, this,
          [this] { partnerName(tdbt_vagazobr_parpri, tdbt_vagazobr_parnpri); });
  connect(tdbt_vagazobr_jed, &QLineEdit::textChanged, this, &vaga_e_obrotkupa1::unitOrKindChanged);
  connect(tdbt_vagazobr_isp, &QLineEdit::textChanged, this, &vaga_e_obrotkupa1::unitOrKindChanged);
  connect(tdbn_vagazobr_rbr, &QLineEdit::editingFinished, this, &vaga_e_obrotkupa1::numberLeft);
  connect(chkb_vagazobr_otkcijtabind, &QCheckBox::clicked, this, &vaga_e_obrotkupa1::priceSwitch);
  connect(cmdb_vagazobr_defvlatrs, &QPushButton::clicked, this, [this] { tableButton(false); });
  connect(cmdb_vagazobr_otkcijtabela, &QPushButton::clicked, this, [this] { tableButton(true); });
  for (TdbNumber* n :
       {tdbn_vagazobr_stdboncij, tdbn_obracun_ot_susenje_cij, tdbn_obracun_ot_susenje_izn})
    connect(n, &QLineEdit::editingFinished, this, [this] {
      if (!loading_) ObracunIzracun();
    });
  connect(TabOne1, &QTabWidget::currentChanged, this, [this](int tab) {
    if (tab != 2 || loading_) return;
    QApplication::processEvents();
    ObracunIzracun();
  });
  connect(cbox_vagazobr_tip, &QComboBox::currentIndexChanged, this,
          [this] { tdbn_obracun_ot_susenje_cij->setReadOnly(true); });
  tdbn_obracun_ot_susenje_cij->setReadOnly(true);
  if (DbConnection* c = connection())
    addLookup(tdbt_vagazobr_art, "VAGADART", vaga_dart::ListSql(*c), "VAGADART_SIF");
  for (TdbText* partner : {tdbt_vagazobr_parvla, tdbt_vagazobr_parisp, tdbt_vagazobr_parpri})
    addLookup(partner, "PART", QStringLiteral("SELECT * FROM PART ORDER BY PART_SIF"), "PART_SIF");
  addLookup(tdbt_vagazobr_jed, "PJED", QStringLiteral("SELECT * FROM PJED"), "PJED_SIF");
  addLookup(tdbt_vagazobr_isp, "RISP", QStringLiteral("SELECT * FROM RISP ORDER BY RISP_VRS"),
            "RISP_SIF");
  sy_cont::FormStyle(this);
  sy_util::FormSize(this, 11600, 9600, 1);
  sy_util::FormCenterTop(this);
}

vaga_e_obrotkupa1::~vaga_e_obrotkupa1() = default;

int vaga_e_obrotkupa1::year() const {
  return vaga_dcij::BusinessYear();
}

bool vaga_e_obrotkupa1::Isprava_Add(Recordset& list, Recordset& rows, const QString& unit,
                                    const QString& kind) {
  DbConnection* c = connection();
  if (!c) return false;
  header_ = {{"VAGAZOBR_JED", unit.left(4).trimmed()},
             {"VAGAZOBR_ISP", kind},
             {"VAGAZOBR_RBR", vaga_obr::SljedeciBroj(*c, unit, kind)},
             {"VAGAZOBR_DAT", QDate::currentDate()},
             {"VAGAZOBR_TIP", 1},
             {"VAGAZOBR_ROD", QString::number(year())}};
  const QString own = vaga_odv::OwnPartner(*c);
  header_.insert("VAGAZOBR_PARPRI", own);
  header_.insert("VAGAZOBR_PARNPRI", vaga_odv::PartnerName(*c, own));
  std::optional<vaga_standard::PurchaseStandard> none;
  vaga_obr::ApplyStandard(*c, header_, year(), &none, nullptr);
  return open(list, rows, int(vaga_obr::Mode::Add), QStringLiteral("Dodavanje..."));
}

bool vaga_e_obrotkupa1::open(Recordset& list, Recordset& rows, int mode, const QString& caption) {
  list_ = &list;
  listRows_ = &rows;
  mode_ = vaga_obr::Mode(mode);
  adding_ = mode_ == vaga_obr::Mode::Add;
  setWindowTitle(caption);
  DbConnection* c = connection();
  if (c && mode_ != vaga_obr::Mode::Add) {
    QString error;
    if (!vaga_obr::UcitajStavke(*c, header_.value("VAGAZOBR_JED").toString(),
                                header_.value("VAGAZOBR_ISP").toString(),
                                header_.value("VAGAZOBR_RBR").toLongLong(), *rows_, &error))
      app().err.Log(0, error, kModule, QStringLiteral("UcitajStavke"), kModule);
  }
  load();
  tdbn_vagazobr_rbr->setEnabled(adding_);
  return runEditor(mode_ != vaga_obr::Mode::View);
}

// The header into the controls; the goods' standard decides which properties are open.
void vaga_e_obrotkupa1::load() {
  loading_ = true;
  binder_->Load(header_);
  for (int p = 0; p < kFactorProperties; ++p) {
    const bool price = header_.value(umkic(p)).toInt() == 2;
    optb_umcij[p]->setChecked(price);
    optb_umkol[p]->setChecked(!price);
  }
  cbox_vagazobr_tip->setCurrentIndex(qBound(0, header_.value("VAGAZOBR_TIP").toInt() - 1, 1));
  std::optional<vaga_standard::PurchaseStandard> standard;
  if (DbConnection* c = connection()) {
    const vaga_odv::Goods g = vaga_odv::GoodsOf(*c, header_.value("VAGAZOBR_ART").toString());
    chkb_vagadart_zito->setChecked(g.grain);
    tdbn_vagazobr_rod->setVisible(g.grain);
    vaga_standard::PurchaseStandard s;
    if (vaga_dcij::Read(*c, header_.value("VAGAZOBR_JED").toString(),
                        header_.value("VAGAZOBR_ART").toString(), s,
                        nullptr) == vaga_dcij::Found::Yes)
      standard = s;
  }
  showStandard(standard);
  loading_ = false;
}

vaga_obr::Record vaga_e_obrotkupa1::header() {
  binder_->Store(header_);
  for (int p = 0; p < kFactorProperties; ++p)
    header_.insert(umkic(p), optb_umcij[p]->isChecked() ? 2 : 1);
  header_.insert("VAGAZOBR_TIP", cbox_vagazobr_tip->currentIndex() + 1);
  return header_;
}

bool vaga_e_obrotkupa1::propertyOpen(int p) const {
  return tdbn_def[size_t(p)]->isEnabled();
}

bool vaga_e_obrotkupa1::changed() const {
  return chkb_update->isChecked();
}

void vaga_e_obrotkupa1::showStandard(const std::optional<vaga_standard::PurchaseStandard>& s) {
  for (int p = 0; p < kProperties; ++p) {
    const bool open = vaga_standard::PropertyInUse(s, Property(p));
    tdbn_def[p]->setEnabled(open);
    if (p < kFactorProperties)
      for (QWidget* w :
           {static_cast<QWidget*>(optb_umkol[p]), static_cast<QWidget*>(optb_umcij[p]),
            static_cast<QWidget*>(chkb_bonus[p]), static_cast<QWidget*>(chkb_malus[p])})
        w->setEnabled(open);
    TDBGrid1->setColumnHidden(6 + p, !open);
  }
  const bool drying = s && s->DEF[vaga_standard::VLA].value != 0 && !s->DEFVLATRS.isEmpty();
  cmdb_vagazobr_defvlatrs->setVisible(drying);
  cmdb_vagazobr_defvlatrs->setEnabled(drying);
  TDBGrid1->setColumnHidden(6 + kProperties, !(s && s->OTKCIJTABIND));
  chkb_vagazobr_otkcijtabind->setChecked(header_.value("VAGAZOBR_OTKCIJTABIND").toInt() == 1);
  priceSwitch();
}

void vaga_e_obrotkupa1::priceSwitch() {
  const bool table = chkb_vagazobr_otkcijtabind->isChecked();
  tdbn_vagazobr_otkcij->setEnabled(!table);
  cmdb_vagazobr_otkcijtabela->setEnabled(table);
}

void vaga_e_obrotkupa1::tableButton(bool prices) {
  if (prices)
    vaga_standard_forms::EditPriceTable(tdbt_vagazobr_otkcijtabela, tdbt_vagazobr_art->text(),
                                        year());
  else
    vaga_e_dcij9::Form_Init(tdbt_vagazobr_defvlatrs);
}

void vaga_e_obrotkupa1::goodsChanged() {
  if (loading_) return;
  DbConnection* c = connection();
  if (!c) return;
  header();
  const vaga_odv::Goods g = vaga_odv::GoodsOf(*c, header_.value("VAGAZOBR_ART").toString());
  header_.insert("VAGAZOBR_NART", g.name.trimmed().left(80));
  std::optional<vaga_standard::PurchaseStandard> standard;
  QString error;
  if (!vaga_obr::ApplyStandard(*c, header_, year(), &standard, &error) && !error.isEmpty())
    codelookup::warn(error);
  const int cursor = tdbt_vagazobr_art->cursorPosition();
  load();
  tdbt_vagazobr_art->setCursorPosition(cursor);
}

void vaga_e_obrotkupa1::partnerName(TdbText* code, TdbText* name) {
  if (loading_) return;
  DbConnection* c = connection();
  name->setValue(c ? vaga_odv::PartnerName(*c, code->text()).trimmed() : QString());
}

void vaga_e_obrotkupa1::ownerChanged() {
  if (loading_) return;
  partnerName(tdbt_vagazobr_parvla, tdbt_vagazobr_parnvla);
  chkb_vagazobr_izjopnd->setChecked(false);
  DbConnection* c = connection();
  if (!c || tdbt_vagazobr_parnvla->text().isEmpty()) return;
  const DbFirstRow row =
      QueryFirstRow(*c, QStringLiteral("SELECT PART_VRN FROM PART WHERE PART_SIF = ?"),
                    {sy_util::FixLen(tdbt_vagazobr_parvla->text(), 10)});
  chkb_vagazobr_izjopnd->setChecked(row.value(0).toInt() < 1);
  if (adding_ && tdbt_vagazobr_parisp->text().trimmed().isEmpty())
    tdbt_vagazobr_parisp->setValue(tdbt_vagazobr_parvla->text().trimmed());
}

void vaga_e_obrotkupa1::unitOrKindChanged() {
  if (loading_ || !adding_) return;
  DbConnection* c = connection();
  if (!c) return;
  const QString unit = tdbt_vagazobr_jed->text().trimmed();
  const QString kind = tdbt_vagazobr_isp->text().trimmed();
  if (!QueryFirstRow(*c, QStringLiteral("SELECT PJED_SIF FROM PJED WHERE PJED_SIF = ?"),
                     {sy_util::FixLen(unit, 4)})
           .found() ||
      !QueryFirstRow(*c, QStringLiteral("SELECT RISP_SIF FROM RISP WHERE RISP_SIF = ?"),
                     {sy_util::FixLen(kind, 3)})
           .found())
    return;
  tdbn_vagazobr_rbr->setValue(vaga_obr::SljedeciBroj(*c, unit, kind));
}

void vaga_e_obrotkupa1::numberLeft() {
  const QString unit = tdbt_vagazobr_jed->text().trimmed();
  const QString kind = tdbt_vagazobr_isp->text().trimmed();
  SettlementEditor::numberLeft(
      tdbn_vagazobr_rbr,
      [&](DbConnection& c, qint64 number) { return vaga_obr::Postoji(c, unit, kind, number); },
      [&](DbConnection& c) { return qint64(vaga_obr::SljedeciBroj(c, unit, kind)); });
}

void vaga_e_obrotkupa1::ObracunUkupno() {
  const vaga_obracun::Totals t = vaga_obr::ObracunUkupno(*rows_);
  header_.insert("VAGAZOBR_UKNAT", t.UKNAT);
  header_.insert("VAGAZOBR_UKKAL", t.UKKAL);
  header_.insert("VAGAZOBR_UKOBK", t.UKOBK);
  QStringList shown = {
      QStringLiteral("Naturalno: ") + sy_format::Format(t.UKNAT, QStringLiteral("########0")),
      QStringLiteral("Kalo: ") + sy_format::Format(t.UKKAL, QStringLiteral("########0")),
      QStringLiteral("Obr.kol.: ") + sy_format::Format(t.UKOBK, QStringLiteral("########0"))};
  for (int p = 0; p < kProperties; ++p) {
    header_.insert(QStringLiteral("VAGAZOBR_UK") + vaga_standard::PropertySuffix(Property(p)),
                   t.UK[p]);
    // The properties the standard settles, and any other the notes carry.
    if (propertyOpen(p) || t.UK[p] != 0)
      shown << vaga_standard::PropertySuffix(Property(p)) + QStringLiteral(": ") +
                   sy_format::Format(t.UK[p], QStringLiteral("#0.00"));
  }
  lbl_ukupno->setText(shown.join(QStringLiteral("   ")));
}

bool vaga_e_obrotkupa1::ObracunIzracun() {
  DbConnection* c = connection();
  if (!c) return false;
  header();
  QString error;
  if (!vaga_obr::ObracunIzracun(*c, header_, *rows_, nullptr, &error)) {
    codelookup::warn(error);
    return false;
  }
  loading_ = true;
  binder_->Load(header_);
  loading_ = false;
  ObracunUkupno();
  return true;
}

void vaga_e_obrotkupa1::Odvage_Ucitaj() {
  if (mode_ == vaga_obr::Mode::View) return;
  header();
  const auto text = [this](const char* column) {
    return header_.value(QLatin1String(column)).toString().trimmed();
  };
  if (!sy_util::CheckSifRoba(text("VAGAZOBR_ART"), -1)) return refused("VAGAZOBR_ART");
  if (text("VAGAZOBR_PARVLA").isEmpty() && text("VAGAZOBR_PARISP").isEmpty() &&
      text("VAGAZOBR_PARPRI").isEmpty()) {
    codelookup::warn(QStringLiteral("Vlasnik, isporučitelj ili primatelj mora biti definiran!"));
    return refused("VAGAZOBR_PARVLA");
  }
  for (const char* partner : {"VAGAZOBR_PARVLA", "VAGAZOBR_PARISP", "VAGAZOBR_PARPRI"})
    if (!text(partner).isEmpty() && !sy_util::CheckSifPartner(text(partner), -1))
      return refused(partner);
  vaga_obr::Criteria crit{text("VAGAZOBR_JED"),
                          text("VAGAZOBR_ISP"),
                          text("VAGAZOBR_ART"),
                          text("VAGAZOBR_PARVLA"),
                          text("VAGAZOBR_PARISP"),
                          text("VAGAZOBR_PARPRI"),
                          mode_ == vaga_obr::Mode::Add
                              ? QString()
                              : vaga_obr::Mark(text("VAGAZOBR_JED"), text("VAGAZOBR_ISP"),
                                               header_.value("VAGAZOBR_RBR").toLongLong())};
  std::array<bool, kProperties> open{};
  for (int p = 0; p < kProperties; ++p) open[p] = propertyOpen(p);
  vaga_e_obrotkupa3 picker(this);
  std::unique_ptr<Recordset> picked = picker.vaga_e_obrotkupa3_Odvage(
      crit, text("VAGAZOBR_NART"), text("VAGAZOBR_PARNVLA"), text("VAGAZOBR_PARNISP"),
      text("VAGAZOBR_PARNPRI"), *rows_, open);
  if (picked) {
    vaga_standard::PurchaseStandard s;
    vaga_obr::StandardOf(header_, s);
    vaga_obr::AppendNotes(*picked, *rows_, s, text("VAGAZOBR_ART"), year());
  }
  ObracunUkupno();
}

void vaga_e_obrotkupa1::Stavka_Add() {
  if (mode_ == vaga_obr::Mode::View) return;
  editRow<vaga_e_obrotkupa2>(this, true);
}

void vaga_e_obrotkupa1::Stavka_Edit() {
  if (hasRow()) editRow<vaga_e_obrotkupa2>(this, false);
}

void vaga_e_obrotkupa1::Stavka_Del() {
  if (hasRow()) deleteRow();
}

std::optional<QString> vaga_e_obrotkupa1::check() {
  header();
  return vaga_obr::Provjera(header_);
}

bool vaga_e_obrotkupa1::store() {
  vaga_obr::Pohrana p{mode_, header_, rows_.get(), list_};
  if (!vaga_obr::Pohrani(p)) return false;
  header_ = p.header;
  return true;
}

void vaga_e_obrotkupa1::firstActivation() {
  if (rows_->RecordCount() > 0)
    TDBGrid1->setFocus();
  else
    tdbd_vagazobr_dat->setFocus();
}
