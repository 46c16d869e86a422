#include "weighbridge/forms/drying/vaga_e_obrsusenja1.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include "codes/sy_util_validators.h"
#include "company/dbfirstrow.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "core/sy_util_text.h"
#include "ui/formbinder.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/sygrid.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"
#include "weighbridge/forms/documenteditor.h"
#include "weighbridge/forms/drying/vaga_e_obrsusenja2.h"
#include "weighbridge/forms/drying/vaga_e_obrsusenja3.h"
#include "weighbridge/reckoning/odvaga.h"
#include "weighbridge/reckoning/settlement.h"
#include "weighbridge/reckoning/vaga_dart.h"

using form_parts::Named;

namespace {

const QString kModule = QStringLiteral("vaga_e_obrsusenja1");

QVector<SyGridColumn> rowColumns() {
  QVector<SyGridColumn> c = {
      {QStringLiteral("Rb."), QStringLiteral("VAGAPOBS_POZ"), 500},
      {QStringLiteral("Datum odvage"), QStringLiteral("VAGAPOBS_ODVDAT"), 1100},
      {QStringLiteral("Broj odvage"), QStringLiteral("VAGAPOBS_ODVRBR"), 900},
      {QString::fromUtf8("Količina (kg)"), QStringLiteral("VAGAPOBS_ODVKOL"), 1200},
      {QStringLiteral("Vlaga (%)"), QStringLiteral("VAGAPOBS_ODVVLA"), 900}};
  c[1].numberFormat = QStringLiteral("dd.mm.yyyy");
  c[3].numberFormat = QStringLiteral("########0");
  c[4].numberFormat = QStringLiteral("##0.00");
  return c;
}

TdbText* shown(QWidget* parent, const char* name) {
  auto* t = Named<TdbText>(parent, name);
  t->setReadOnly(true);
  return t;
}

}  // namespace

vaga_e_obrsusenja1::vaga_e_obrsusenja1(QWidget* parent)
    : SettlementEditor(parent, kModule, QStringLiteral("VAGAZOBS"), vaga_obs::SaveRight,
                       vaga_obs::TmpRs991()) {
  layOut();
  bindRows(rowColumns(), QStringLiteral("VAGAPOBS"), vaga_obs::RowsTable());
  connect(tdbt_vagazobs_ijed, &QLineEdit::textChanged, this,
          [this] { unitName(tdbt_vagazobs_ijed, tdbt_vagazobs_nijed); });
  connect(tdbt_vagazobs_ujed, &QLineEdit::textChanged, this,
          [this] { unitName(tdbt_vagazobs_ujed, tdbt_vagazobs_nujed); });
  connect(tdbt_vagazobs_iart, &QLineEdit::textChanged, this, [this] {
    goodsChanged(tdbt_vagazobs_iart, tdbt_vagazobs_niart, tdbt_work_poriart);
    tdbt_work_nart->setValue(tdbt_vagazobs_niart->text());
  });
  connect(tdbt_vagazobs_uart, &QLineEdit::textChanged, this,
          [this] { goodsChanged(tdbt_vagazobs_uart, tdbt_vagazobs_nuart, tdbt_work_poruart); });
  connect(tdbn_vagazobs_rbr, &QLineEdit::editingFinished, this, &vaga_e_obrsusenja1::numberLeft);
  if (DbConnection* c = connection()) {
    addLookup(tdbt_vagazobs_iart, "VAGADART", vaga_dart::ListSql(*c), "VAGADART_SIF");
    addLookup(tdbt_vagazobs_uart, "VAGADART", vaga_dart::ListSql(*c), "VAGADART_SIF");
  }
  addLookup(tdbt_vagazobs_ujed, "PJED", QStringLiteral("SELECT * FROM PJED"), "PJED_SIF");
  addLookup(tdbt_vagazobs_txt, "DTXT", QStringLiteral("SELECT * FROM DTXT ORDER BY DTXT_SIF"),
            "DTXT_SIF");
  sy_cont::FormStyle(this);
  sy_util::FormSize(this, 11600, 9800, 1);
  sy_util::FormCenterTop(this);
}

vaga_e_obrsusenja1::~vaga_e_obrsusenja1() = default;

void vaga_e_obrsusenja1::layOut() {
  auto* box = new QVBoxLayout(this);
  TabOne1 = Named<QTabWidget>(this, "TabOne1");
  box->addWidget(TabOne1, 1);
  layOutHeader(TabOne1);
  layOutRows(
      [this](QWidget* page, QVBoxLayout* left) {
        tdbt_work_nart = shown(page, "tdbt_work_nart");
        left->addWidget(tdbt_work_nart);
      },
      [this](QWidget* page, QVBoxLayout* left) {
        auto* totals = new QHBoxLayout;
        tdbn_vagazobs_ukkol = Named<TdbNumber>(page, "tdbn_vagazobs_ukkol");
        tdbn_vagazobs_ukkol->setDisplayFormat(QStringLiteral("###,###,##0"));
        tdbn_vagazobs_ukvla = Named<TdbNumber>(page, "tdbn_vagazobs_ukvla");
        tdbn_vagazobs_ukvla->setDisplayFormat(QStringLiteral("########0.00"));
        for (TdbNumber* n : {tdbn_vagazobs_ukkol, tdbn_vagazobs_ukvla}) n->setReadOnly(true);
        totals->addWidget(new QLabel(QString::fromUtf8("Ukupno količina (kg):")));
        totals->addWidget(tdbn_vagazobs_ukkol);
        totals->addWidget(new QLabel(QStringLiteral("Vlaga (%):")));
        totals->addWidget(tdbn_vagazobs_ukvla);
        left->addLayout(totals);
      });
  auto* calculation = new QWidget;
  auto* heading = new QVBoxLayout(calculation);
  heading->addWidget(new QLabel(QString::fromUtf8("OBRAČUN SUŠENJA")));
  heading->addStretch(1);
  TabOne1->addTab(calculation, QString::fromUtf8("&Obračun"));

  layOutNote(QStringLiteral("VAGAZOBS"), &tdbt_vagazobs_txt, &tdbt_vagazobs_mtxt);
  layOutSaveBar(box);
}

void vaga_e_obrsusenja1::layOutHeader(QTabWidget* tabs) {
  auto* page = new QWidget;
  tabs->addTab(page, QString::fromUtf8("&Općenito"));
  auto* grid = new QGridLayout(page);
  int row = 0;
  const auto add = [&](const char* caption, QWidget* w, QWidget* second = nullptr,
                       QWidget* third = nullptr) {
    grid->addWidget(new QLabel(QString::fromUtf8(caption)), row, 0);
    grid->addWidget(w, row, 1);
    if (second) grid->addWidget(second, row, 2);
    if (third) grid->addWidget(third, row, 3);
    ++row;
  };
  const auto text = [&](const char* name, const char* field) {
    auto* t = Named<TdbText>(this, name);
    bind(t, field);
    return t;
  };
  tdbt_vagazobs_jed = text("tdbt_vagazobs_jed", "VAGAZOBS_JED");
  add("Šifra jedinice*:", tdbt_vagazobs_jed);
  tdbt_vagazobs_isp = text("tdbt_vagazobs_isp", "VAGAZOBS_ISP");
  add("Šifra isprave*:", tdbt_vagazobs_isp);
  tdbn_vagazobs_rbr = Named<TdbNumber>(this, "tdbn_vagazobs_rbr");
  tdbn_vagazobs_rbr->setDisplayFormat(QStringLiteral("#####0"));
  bind(tdbn_vagazobs_rbr, "VAGAZOBS_RBR");
  add("Broj obračuna*", tdbn_vagazobs_rbr);
  tdbd_vagazobs_dat = Named<TdbDate>(this, "tdbd_vagazobs_dat");
  bind(tdbd_vagazobs_dat, "VAGAZOBS_DAT");
  add("Datum obračuna", tdbd_vagazobs_dat);
  cbox_vagazobs_tip = Named<QComboBox>(this, "cbox_vagazobs_tip");
  cbox_vagazobs_tip->addItem(QString::fromUtf8("1-obračun sušenja žitarice"));
  CtrlArray.Add(cbox_vagazobs_tip);
  add("Tip obračuna:", cbox_vagazobs_tip);
  tdbt_vagazobs_ijed = text("tdbt_vagazobs_ijed", "VAGAZOBS_IJED");
  tdbt_vagazobs_nijed = shown(this, "tdbt_vagazobs_nijed");
  add("Skladište izdavanja robe", tdbt_vagazobs_ijed, tdbt_vagazobs_nijed);
  tdbt_vagazobs_iart = text("tdbt_vagazobs_iart", "VAGAZOBS_IART");
  tdbt_vagazobs_niart = shown(this, "tdbt_vagazobs_niart");
  binder_->Bind(tdbt_vagazobs_niart, QStringLiteral("VAGAZOBS_NIART"));
  tdbt_work_poriart = shown(this, "tdbt_work_poriart");
  add("Roba", tdbt_vagazobs_iart, tdbt_vagazobs_niart, tdbt_work_poriart);
  tdbt_vagazobs_ujed = text("tdbt_vagazobs_ujed", "VAGAZOBS_UJED");
  tdbt_vagazobs_nujed = shown(this, "tdbt_vagazobs_nujed");
  add("Skladište zaprimanja robe", tdbt_vagazobs_ujed, tdbt_vagazobs_nujed);
  tdbt_vagazobs_uart = text("tdbt_vagazobs_uart", "VAGAZOBS_UART");
  tdbt_vagazobs_nuart = shown(this, "tdbt_vagazobs_nuart");
  binder_->Bind(tdbt_vagazobs_nuart, QStringLiteral("VAGAZOBS_NUART"));
  tdbt_work_poruart = shown(this, "tdbt_work_poruart");
  add("Roba", tdbt_vagazobs_uart, tdbt_vagazobs_nuart, tdbt_work_poruart);
  for (QWidget* never : {tdbt_vagazobs_jed, tdbt_vagazobs_isp, tdbt_vagazobs_ijed})
    never->setEnabled(false);
  grid->setRowStretch(row, 1);
}

bool vaga_e_obrsusenja1::Isprava_Add(Recordset& list, Recordset& rows, const QString& unit,
                                     const QString& goods) {
  DbConnection* c = connection();
  if (!c) return false;
  const QString u = unit.left(4).trimmed(), g = goods.trimmed();
  header_ = {{"VAGAZOBS_JED", u},
             {"VAGAZOBS_ISP", QLatin1String(vaga_obs::Kind)},
             {"VAGAZOBS_RBR", vaga_obs::SljedeciBroj(*c, u)},
             {"VAGAZOBS_DAT", QDate::currentDate()},
             {"VAGAZOBS_TIP", 1},
             {"VAGAZOBS_IJED", u},
             {"VAGAZOBS_IART", g},
             {"VAGAZOBS_UJED", u},
             {"VAGAZOBS_UART", g}};
  const QString name = vaga_odv::GoodsOf(*c, g).name.trimmed().left(80);
  header_.insert("VAGAZOBS_NIART", name);
  header_.insert("VAGAZOBS_NUART", name);
  return open(list, rows, int(vaga_obs::Mode::Add), QStringLiteral("Dodavanje..."));
}

bool vaga_e_obrsusenja1::open(Recordset& list, Recordset&, int mode, const QString& caption) {
  list_ = &list;
  mode_ = vaga_obs::Mode(mode);
  adding_ = mode_ == vaga_obs::Mode::Add;
  setWindowTitle(caption);
  DbConnection* c = connection();
  if (c && !adding_) {
    QString error;
    if (!vaga_obs::UcitajStavke(*c, header_.value("VAGAZOBS_JED").toString(),
                                header_.value("VAGAZOBS_RBR").toLongLong(), *rows_, &error))
      app().err.Log(0, error, kModule, QStringLiteral("UcitajStavke"), kModule);
  }
  // Stored names win over the names the codes would look up.
  loading_ = true;
  binder_->Load(header_);
  cbox_vagazobs_tip->setCurrentIndex(0);
  loading_ = false;
  unitName(tdbt_vagazobs_ijed, tdbt_vagazobs_nijed);
  unitName(tdbt_vagazobs_ujed, tdbt_vagazobs_nujed);
  for (auto [code, tax] : {std::pair{tdbt_vagazobs_iart, tdbt_work_poriart},
                           std::pair{tdbt_vagazobs_uart, tdbt_work_poruart}}) {
    const DbFirstRow row =
        c ? QueryFirstRow(
                *c, QStringLiteral("SELECT VAGADART_POR FROM VAGADART WHERE VAGADART_SIF = ?"),
                {sy_util::FixLen(code->text().trimmed(), 25)})
          : DbFirstRow();
    tax->setValue(row.value(0).toString().trimmed());
  }
  tdbt_work_nart->setValue(tdbt_vagazobs_niart->text());
  tdbn_vagazobs_rbr->setEnabled(adding_);
  tdbt_vagazobs_iart->setEnabled(adding_);
  return runEditor(mode_ != vaga_obs::Mode::View);
}

vaga_obs::Record vaga_e_obrsusenja1::header() {
  binder_->Store(header_);
  header_.insert("VAGAZOBS_TIP", cbox_vagazobs_tip->currentIndex() + 1);
  return header_;
}

void vaga_e_obrsusenja1::unitName(TdbText* code, TdbText* name) {
  DbConnection* c = connection();
  name->setValue(QString());
  if (!c || code->text().trimmed().isEmpty()) return;
  const DbFirstRow row =
      QueryFirstRow(*c, QStringLiteral("SELECT PJED_NAZ FROM PJED WHERE PJED_SIF = ?"),
                    {sy_util::FixLen(code->text().trimmed(), 4)});
  name->setValue(row.value(0).toString().trimmed());
}

void vaga_e_obrsusenja1::goodsChanged(TdbText* code, TdbText* name, TdbText* tax) {
  if (loading_) return;
  DbConnection* c = connection();
  name->setValue(QString());
  tax->setValue(QString());
  if (!c || code->text().trimmed().isEmpty()) return;
  const DbFirstRow row = QueryFirstRow(
      *c, QStringLiteral("SELECT VAGADART_NAZ, VAGADART_POR FROM VAGADART WHERE VAGADART_SIF = ?"),
      {sy_util::FixLen(code->text().trimmed(), 25)});
  if (!row.found()) return;
  name->setValue(row.value(0).toString().trimmed());
  tax->setValue(row.value(1).toString().trimmed());
}

void vaga_e_obrsusenja1::numberLeft() {
  const QString unit = tdbt_vagazobs_jed->text().trimmed();
  SettlementEditor::numberLeft(
      tdbn_vagazobs_rbr,
      [&unit](DbConnection& c, qint64 number) { return vaga_obs::Postoji(c, unit, number); },
      [&unit](DbConnection& c) { return qint64(vaga_obs::SljedeciBroj(c, unit)); });
}

void vaga_e_obrsusenja1::ObracunUkupno() {
  const vaga_obs::Totals t = vaga_obs::Ukupno(*rows_);
  tdbn_vagazobs_ukkol->setValue(t.quantity);
  tdbn_vagazobs_ukvla->setValue(t.moisture);
}

void vaga_e_obrsusenja1::Odvage_Ucitaj() {
  if (mode_ == vaga_obs::Mode::View) return;
  header();
  const QString goods = header_.value("VAGAZOBS_IART").toString().trimmed();
  if (!sy_util::CheckSifRoba(goods, -1)) return refused("VAGAZOBS_IART");
  vaga_e_obrsusenja3 picker(this);
  std::unique_ptr<Recordset> picked = picker.vaga_e_obrsusenja3_Odvage(
      header_.value("VAGAZOBS_IJED").toString(), goods, tdbt_vagazobs_niart->text());
  if (picked) vaga_obs::AppendNotes(*picked, *rows_);
  ObracunUkupno();
}

void vaga_e_obrsusenja1::Stavka_Add() {
  if (mode_ == vaga_obs::Mode::View) return;
  editRow<vaga_e_obrsusenja2>(this, true);
}

void vaga_e_obrsusenja1::Stavka_Edit() {
  if (mode_ != vaga_obs::Mode::View && hasRow()) editRow<vaga_e_obrsusenja2>(this, false);
}

void vaga_e_obrsusenja1::Stavka_Del() {
  if (mode_ != vaga_obs::Mode::View && hasRow()) deleteRow();
}

std::optional<QString> vaga_e_obrsusenja1::check() {
  header();
  return vaga_obs::Provjera(header_);
}

bool vaga_e_obrsusenja1::store() {
  vaga_obs::Pohrana p{mode_, header_, rows_.get(), list_};
  if (!vaga_obs::Pohrani(p)) return false;
  header_ = p.header;
  TabOne1->setCurrentIndex(0);
  return true;
}

void vaga_e_obrsusenja1::firstActivation() {
  if (rows_->RecordCount() > 0) {
    rows_->MoveLast();
    TDBGrid1->setFocus();
  } else {
    tdbd_vagazobs_dat->setFocus();
  }
}

void vaga_e_obrsusenja1::CtrlArray_KeyDown(QWidget* ctrl, int& KeyCode, int& Shift) {
  // Enter in an empty receiving warehouse or goods box opens its lookup.
  if ((ctrl == tdbt_vagazobs_ujed || ctrl == tdbt_vagazobs_iart || ctrl == tdbt_vagazobs_uart) &&
      document_editor::EnterOnEmpty(static_cast<QLineEdit*>(ctrl), KeyCode, Shift)) {
    LookUp(ctrl);
    return;
  }
  SettlementEditor::CtrlArray_KeyDown(ctrl, KeyCode, Shift);
}
