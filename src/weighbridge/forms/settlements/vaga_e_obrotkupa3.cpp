#include "weighbridge/forms/settlements/vaga_e_obrotkupa3.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/sygrid.h"
#include "ui/sylibclspopupmenu.h"
#include "ui/tdbtext.h"

using form_parts::Named;
using vaga_standard::kProperties;
using vaga_standard::Property;

namespace {

const QString kModule = QStringLiteral("vaga_e_obrotkupa3");

QVector<SyGridColumn> columns(const std::array<bool, kProperties>& open) {
  QVector<SyGridColumn> c = {
      {QString(), QStringLiteral("TMP_SEL"), 400},
      {QStringLiteral("Datum odvage"), QStringLiteral("TMP_ODVDAT"), 1100},
      {QStringLiteral("Broj odvage"), QStringLiteral("TMP_ODVRBR"), 900},
      {QStringLiteral("Naturalno (kg)"), QStringLiteral("TMP_ODVNAT"), 1100}};
  c[1].numberFormat = QStringLiteral("dd.mm.yyyy");
  c[3].numberFormat = QStringLiteral("########0");
  const char* captions[] = {
      "Vlaga (%)", "Primjesa (%)",    "Crna primjesa (%)", "Bijela primjesa (%)",  "Defekt (%)",
      "Lom (%)",   "Nagorjelost (%)", "Uljnost (%)",       "Hektol. masa (kg/hl)", "Proteini (%)"};
  for (int p = 0; p < kProperties; ++p) {
    SyGridColumn col(QString::fromUtf8(captions[p]),
                     QStringLiteral("TMP_ODV") + vaga_standard::PropertySuffix(Property(p)), 900);
    col.numberFormat = QStringLiteral("#0.00");
    col.visible = open[p];
    c << col;
  }
  c << SyGridColumn(QStringLiteral("Obračun"), QStringLiteral("TMP_OBRACUN"), 1200);
  return c;
}

}  // namespace

vaga_e_obrotkupa3::vaga_e_obrotkupa3(QWidget* parent) : vaga_e_obrotkupa3(parent, kModule, true) {}

vaga_e_obrotkupa3::vaga_e_obrotkupa3(QWidget* parent, const QString& module, bool partners)
    : SyFormDialog(parent), module_(module) {
  setObjectName(module);
  setWindowTitle(QStringLiteral("Učitavanje odvaga..."));
  auto* box = new QVBoxLayout(this);
  auto* criteria = new QGridLayout;
  box->addLayout(criteria);
  const char* names[] = {"tdbt_krit_art",     "tdbt_krit_nart",   "tdbt_krit_parvla",
                         "tdbt_krit_parnvla", "tdbt_krit_parisp", "tdbt_krit_parnisp",
                         "tdbt_krit_parpri",  "tdbt_krit_parnpri"};
  const char* captions[] = {"Roba:", "Vlasnik:", "Isporučitelj:", "Primatelj:"};
  for (int i = 0; i < 8; ++i) {
    shown_[i] = Named<TdbText>(this, names[i]);
    shown_[i]->setReadOnly(true);
    if (i >= 2 && !partners) {
      shown_[i]->hide();
      continue;
    }
    if (i % 2 == 0) criteria->addWidget(new QLabel(QString::fromUtf8(captions[i / 2])), i / 2, 0);
    criteria->addWidget(shown_[i], i / 2, 1 + i % 2);
  }
  auto* status = new QGroupBox(QStringLiteral("Isprave (status)"), this);
  auto* statusBox = new QHBoxLayout(status);
  const char* options[] = {"neobračunate", "obračunate", "sve"};
  for (int i = 0; i < 3; ++i) {
    optb_status[i] =
        Named<QRadioButton>(this, ("optb_status_" + QByteArray::number(i)).constData());
    optb_status[i]->setText(QString::fromUtf8(options[i]));
    statusBox->addWidget(optb_status[i]);
    connect(optb_status[i], &QRadioButton::clicked, this, &vaga_e_obrotkupa3::UcitajOdvage);
  }
  optb_status[0]->setChecked(true);
  box->addWidget(status);
  auto* row = new QHBoxLayout;
  TDBGrid1 = Named<SyGrid>(this, "TDBGrid1");
  TDBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
  row->addWidget(TDBGrid1, 1);
  auto* buttons = new QVBoxLayout;
  cmdb_uredu = Named<QPushButton>(this, "cmdb_uredu");
  cmdb_uredu->setText(QStringLiteral("&U redu"));
  cmdb_odustani = Named<QPushButton>(this, "cmdb_odustani");
  cmdb_odustani->setText(QStringLiteral("&Odustani"));
  buttons->addWidget(cmdb_uredu);
  buttons->addWidget(cmdb_odustani);
  buttons->addStretch(1);
  row->addLayout(buttons);
  box->addLayout(row, 1);
  connect(cmdb_uredu, &QPushButton::clicked, this, &QDialog::accept);
  connect(cmdb_odustani, &QPushButton::clicked, this, [this] {
    notes_ = vaga_obr::PickerRs();
    QDialog::reject();
  });
  connect(TDBGrid1, &SyGrid::doubleClicked, this, &vaga_e_obrotkupa3::Oznaci);
  PopUpMenu1 = new syLibClsPopUpMenu(this);
  PopUpMenu1->AddItem(QStringLiteral("select"), QStringLiteral("&Označi sve odvage"));
  PopUpMenu1->AddItem(QStringLiteral("unselect"), QStringLiteral("&Odznači sve odvage"));
  connect(PopUpMenu1, &syLibClsPopUpMenu::ItemClick, this, [this](const QString& key) {
    if (key == QLatin1String("select"))
      OznaciSve();
    else if (key == QLatin1String("unselect"))
      OdznaciSve();
  });
  connect(TDBGrid1, &QWidget::customContextMenuRequested, this,
          [this] { PopUpMenu1->PopupMenu(this); });
  sy_cont::FormStyle(this);
  sy_util::FormSize(this, 11600, 7800, 1);
  sy_util::FormCenterTop(this);
}

vaga_e_obrotkupa3::~vaga_e_obrotkupa3() = default;

std::unique_ptr<Recordset> vaga_e_obrotkupa3::vaga_e_obrotkupa3_Odvage(
    const vaga_obr::Criteria& c, const QString& goodsName, const QString& ownerName,
    const QString& supplierName, const QString& receiverName, Recordset& rows,
    const std::array<bool, kProperties>& open) {
  criteria_ = c;
  rows_ = &rows;
  const QString shown[] = {c.goods,    goodsName,    c.owner,    ownerName,
                           c.supplier, supplierName, c.receiver, receiverName};
  for (int i = 0; i < 8; ++i) shown_[i]->setValue(shown[i]);
  return pick(open);
}

std::unique_ptr<Recordset> vaga_e_obrotkupa3::pick(const std::array<bool, kProperties>& open) {
  notes_ = vaga_obr::PickerRs();
  TDBGrid1->setRecordset(notes_.get());
  TDBGrid1->setColumns(columns(open));
  UcitajOdvage();
  exec();
  TDBGrid1->setRecordset(nullptr);
  return std::move(notes_);
}

void vaga_e_obrotkupa3::UcitajOdvage() {
  DbConnection* c = app().dbCompany ? &app().dbCompany->Connection() : nullptr;
  if (!c) return;
  vaga_obr::Status status = vaga_obr::Status::Unsettled;
  if (optb_status[1]->isChecked()) status = vaga_obr::Status::Settled;
  if (optb_status[2]->isChecked()) status = vaga_obr::Status::All;
  auto fresh = vaga_obr::PickerRs();
  QString error;
  if (!read(*c, status, *fresh, &error))
    app().err.Log(0, error, module_, QStringLiteral("UcitajOdvage"), module_);
  TDBGrid1->setRecordset(fresh.get());
  notes_ = std::move(fresh);
  TDBGrid1->setFocus();
}

void vaga_e_obrotkupa3::showCriteria(int index, const QString& value) {
  shown_[size_t(index)]->setValue(value);
}

bool vaga_e_obrotkupa3::read(DbConnection& c, vaga_obr::Status status, Recordset& out,
                             QString* error) {
  return rows_ && vaga_obr::UcitajOdvage(c, criteria_, status, *rows_, out, error);
}

void vaga_e_obrotkupa3::markAll(int value) {
  if (!notes_ || notes_->RecordCount() == 0) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const RsBookmark at = notes_->Bookmark();
  for (notes_->MoveFirst(); !notes_->Eof(); notes_->MoveNext())
    if (notes_->Fields(QStringLiteral("TMP_SEL")).SetValue(value)) notes_->Update();
  notes_->SetBookmark(at);
  QApplication::restoreOverrideCursor();
  TDBGrid1->setFocus();
}

void vaga_e_obrotkupa3::OznaciSve() {
  markAll(1);
}

void vaga_e_obrotkupa3::OdznaciSve() {
  markAll(0);
}

void vaga_e_obrotkupa3::Oznaci() {
  if (!notes_ || notes_->Eof() || notes_->Bof()) return;
  const int now = notes_->Fields(QStringLiteral("TMP_SEL")).Value().toInt() ? 0 : 1;
  if (notes_->Fields(QStringLiteral("TMP_SEL")).SetValue(now)) notes_->Update();
}

void vaga_e_obrotkupa3::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Space && e->modifiers() == Qt::NoModifier) {
    Oznaci();
    return;
  }
  // Esc hands back the ticks as "U redu" does.
  if (e->key() == Qt::Key_Escape) {
    accept();
    return;
  }
  SyFormDialog::keyPressEvent(e);
}
