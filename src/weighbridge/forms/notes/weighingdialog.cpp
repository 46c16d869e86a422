#include "weighbridge/forms/notes/weighingdialog.h"

#include <QCheckBox>
#include <QDateTime>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "company/recordset.h"
#include "core/appcontext.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/tdbdate.h"
#include "ui/tdbinputbox.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"
#include "ui/tdbtime.h"
#include "weighbridge/forms/notes/vaga_e_odvage0.h"

using form_parts::Named;

WeighingDialog::WeighingDialog(const QString& module, const QString& heading, QWidget* parent)
    : SyFormDialog(parent), module_(module) {
  setObjectName(module);
  MSCommVaga = new weighbridge::ScaleReader(this);
  MSCommVaga->setObjectName(QStringLiteral("MSCommVaga"));
  box_ = new QVBoxLayout(this);
  box_->addWidget(form_parts::TitleBand(this, heading));
  grid_ = new QGridLayout;
  box_->addLayout(grid_);
  const auto text = [this](const char* name) {
    auto* t = Named<TdbText>(this, name);
    t->setReadOnly(true);
    return t;
  };
  tdbn_vagadodv_rbr = Named<TdbNumber>(this, "tdbn_vagadodv_rbr");
  tdbn_vagadodv_rbr->setDisplayFormat(QStringLiteral("#####0"));
  tdbn_vagadodv_rbr->setReadOnly(true);
  tdbd_vagadodv_dat = Named<TdbDate>(this, "tdbd_vagadodv_dat");
  tdbd_vagadodv_dat->setReadOnly(true);
  tdbd_vagadodv_vri = Named<TdbTime>(this, "tdbd_vagadodv_vri");
  tdbd_vagadodv_vri->setDisplayFormat(QStringLiteral("hh:nn:ss"));
  tdbd_vagadodv_vri->setReadOnly(true);
  tdbt_vagadodv_nart = text("tdbt_vagadodv_nart");
  tdbt_vagadodv_parnvla = text("tdbt_vagadodv_parnvla");
  tdbt_vagadodv_parnisp = text("tdbt_vagadodv_parnisp");
  tdbt_vagadodv_parnpri = text("tdbt_vagadodv_parnpri");
  tdbt_vagadodv_parntra = text("tdbt_vagadodv_parntra");
  tdbt_vagadodv_reg1tra = text("tdbt_vagadodv_reg1tra");
  tdbt_vagadodv_reg2tra = text("tdbt_vagadodv_reg2tra");
  tdbt_vagadodv_voztra = text("tdbt_vagadodv_voztra");
  addRow(QStringLiteral("Broj odvage*"), {tdbn_vagadodv_rbr});
  addRow(QStringLiteral("Datum i vrijeme odvage*"), {tdbd_vagadodv_dat, tdbd_vagadodv_vri});
  addRow(QStringLiteral("Šifra i naziv robe"), {tdbt_vagadodv_nart});
  addRow(QStringLiteral("Vlasnik"), {tdbt_vagadodv_parnvla});
  addRow(QStringLiteral("Isporučitelj"), {tdbt_vagadodv_parnisp});
  addRow(QStringLiteral("Primatelj"), {tdbt_vagadodv_parnpri});
  addRow(QStringLiteral("Prijevoznik"), {tdbt_vagadodv_parntra});
  addRow(QStringLiteral("Registarski broj vozila"), {tdbt_vagadodv_reg1tra});
  addRow(QStringLiteral("Registarski broj prikolice"), {tdbt_vagadodv_reg2tra});
  addRow(QStringLiteral("Vozač"), {tdbt_vagadodv_voztra});

  label_vaga_chk = Named<QLabel>(this, "label_vaga_chk");
  label_vaga_chk->setText(QStringLiteral("0"));
  shape_vaga_display = Named<QFrame>(this, "shape_vaga_display");
  shape_vaga_display->setFrameShape(QFrame::Box);
  shape_vaga_display->setLineWidth(2);
  label_vaga_display = Named<QLabel>(this, "label_vaga_display");
  label_vaga_display->setText(QStringLiteral("0"));
  label_vaga_display->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QFont big = label_vaga_display->font();
  big.setPointSize(big.pointSize() * 2);
  big.setBold(true);
  label_vaga_display->setFont(big);
  (new QHBoxLayout(shape_vaga_display))->addWidget(label_vaga_display);
  label_vaga_status = Named<QLabel>(this, "label_vaga_status");
  label_vaga_status->setWordWrap(true);
  cmdb_odvaga = Named<QPushButton>(this, "cmdb_odvaga");
  cmdb_odvaga->setText(QStringLiteral("&Izvaži"));
  cmdb_odvaga->setAutoDefault(false);
  connect(cmdb_odvaga, &QPushButton::clicked, this, &WeighingDialog::cmdb_odvaga_Click);
  connect(MSCommVaga, &weighbridge::ScaleReader::readingChanged, this,
          &WeighingDialog::showReading);
  connect(MSCommVaga, &weighbridge::ScaleReader::staleChanged, this, &WeighingDialog::showReading);
  connect(MSCommVaga, &weighbridge::ScaleReader::portFailed, this, [this](const QString& message) {
    label_vaga_status->setText(message);
    showReading();
  });
}

WeighingDialog::~WeighingDialog() = default;

int WeighingDialog::addRow(const QString& caption, std::initializer_list<QWidget*> widgets) {
  grid_->addWidget(new QLabel(caption + QStringLiteral(" ......"), this), row_, 0);
  int col = 1;
  for (QWidget* w : widgets) grid_->addWidget(w, row_, col++);
  return row_++;
}

void WeighingDialog::finishLayout() {
  auto* scale = new QHBoxLayout;
  scale->addWidget(shape_vaga_display, 1);
  scale->addWidget(cmdb_odvaga);
  box_->addLayout(scale);
  box_->addWidget(label_vaga_status);
  box_->addWidget(label_vaga_chk);
  const auto buttons = form_parts::ButtonRow(
      this, box_,
      {{"cmdb_uredu", QStringLiteral("&U redu")}, {"cmdb_odustani", QStringLiteral("&Odustani")}});
  cmdb_uredu = buttons[0];
  cmdb_odustani = buttons[1];
  CtrlArray.Add(cmdb_uredu);
  connect(cmdb_uredu, &QPushButton::clicked, this, &WeighingDialog::Confirm);
  connect(cmdb_odustani, &QPushButton::clicked, this, &WeighingDialog::reject);
  sy_util::FormSize(this, 11600, 9200, 1);
  sy_util::FormCenterTop(this);
}

QVariant WeighingDialog::noteValue(const char* column) {
  return note_.Fields(QStringLiteral("VAGADODV_") + QLatin1String(column)).Value();
}

void WeighingDialog::showStamp(TdbDate* date, TdbTime* time, const QVariant& d, const QVariant& t) {
  date->setValue(d.isNull() ? QVariant() : QVariant(d.toDateTime().date()));
  time->setValue(t.isNull() ? QVariant() : QVariant(t.toDateTime().time()));
}

bool WeighingDialog::load(Recordset& notes, qint64 autoId, vaga_e_odvage0* list,
                          TdbNumber* weight) {
  notes_ = &notes;
  weight_ = weight;
  vaga_odv::NoteKey wanted;
  wanted.autoId = autoId;
  if (!vaga_odv::GoTo(notes, wanted)) return false;
  key_ = vaga_odv::KeyOf(notes);
  QString error;
  if (!key_ || !notes.ActiveConnection()) return false;
  if (!vaga_odv::ReadNote(*notes.ActiveConnection(), autoId, note_, &error)) {
    app().err.Log(note_.LastErrorNumber(), error, module_, QStringLiteral("Form_Load"), module_);
    return false;
  }
  const auto text = [this](const char* column) { return noteValue(column).toString().trimmed(); };
  tdbn_vagadodv_rbr->setValue(key_->number);
  showStamp(tdbd_vagadodv_dat, tdbd_vagadodv_vri, noteValue("DAT"), noteValue("VRI"));
  const std::pair<TdbText*, const char*> shown[] = {
      {tdbt_vagadodv_nart, "NART"},       {tdbt_vagadodv_parnvla, "PARNVLA"},
      {tdbt_vagadodv_parnisp, "PARNISP"}, {tdbt_vagadodv_parnpri, "PARNPRI"},
      {tdbt_vagadodv_parntra, "PARNTRA"}, {tdbt_vagadodv_reg1tra, "REG1TRA"},
      {tdbt_vagadodv_reg2tra, "REG2TRA"}, {tdbt_vagadodv_voztra, "VOZTRA"}};
  for (const auto& [box, column] : shown) box->setValue(text(column));
  weight_->setValue(0);
  openScale(list);
  return true;
}

void WeighingDialog::openScale(vaga_e_odvage0* list) {
  const bool connected = list && list->chkb_vagadvag_on->isChecked();
  shape_vaga_display->setVisible(connected);
  label_vaga_display->setVisible(connected);
  label_vaga_status->setVisible(connected);
  label_vaga_chk->setVisible(connected && list->chkb_vagadvag_chk->isChecked());
  cmdb_odvaga->setVisible(connected);
  cmdb_odvaga->setEnabled(connected);
  weight_->setReadOnly(connected);
  if (!connected) return;
  const auto t = [](TdbText* box) { return box->value().toString().trimmed(); };
  const weighbridge::FrameRule rule = weighbridge::FrameRule::FromScale(
      t(list->tdbt_vagadvag_tip), int(list->tdbn_vagadvag_lentxt->toDouble()),
      t(list->tdbt_vagadvag_prefix), t(list->tdbt_vagadvag_sufix));
  const weighbridge::ScalePort port{t(list->tdbt_vagadvag_comport), t(list->tdbt_vagadvag_baudrate),
                                    t(list->tdbt_vagadvag_databits), t(list->tdbt_vagadvag_parity),
                                    t(list->tdbt_vagadvag_stopbits)};
  MSCommVaga->Open(rule, port);
  showReading();
}

void WeighingDialog::showReading() {
  const weighbridge::ScaleReading& r = MSCommVaga->reading();
  label_vaga_display->setText(r.display);
  label_vaga_chk->setText(r.check);
  // A stale reading stays in sight but greyed: it can no longer be taken.
  label_vaga_display->setEnabled(!MSCommVaga->isStale());
  if (MSCommVaga->lastError().isEmpty())
    label_vaga_status->setText(MSCommVaga->isStale() && MSCommVaga->receivedCount() > 0
                                   ? QStringLiteral("Vaga ne šalje očitanje.")
                                   : QString());
}

void WeighingDialog::cmdb_odvaga_Click() {
  if (!MSCommVaga->isOpen() || MSCommVaga->isStale()) {
    app().msg.MsgBox(QStringLiteral("Nema svježeg očitanja vage: masa nije preuzeta."),
                     SyLibClsMsg::Exclamation, app().appTitle);
    return;
  }
  // A frame whose weight field is no number (noise on the line) gives no weight.
  const std::optional<double> w = MSCommVaga->weight();
  if (!w) {
    app().msg.MsgBox(QStringLiteral("Vaga nije poslala ispravnu masu (očitano \"%1\"): masa nije "
                                    "preuzeta.")
                         .arg(MSCommVaga->reading().display),
                     SyLibClsMsg::Exclamation, app().appTitle);
    return;
  }
  weight_->setValue(*w);
  if (!weight_->isReadOnly()) weight_->setFocus();
}

bool WeighingDialog::weightAccepted() {
  if (weight_->toDouble() > 0) return true;
  app().msg.MsgBox(QStringLiteral("Izvagana masa mora biti veća od nule!"),
                   SyLibClsMsg::Exclamation, app().appTitle);
  if (weight_->isEnabled() && !weight_->isReadOnly()) weight_->setFocus();
  return false;
}

bool WeighingDialog::saved(const codelist::Result& r) {
  switch (r.status) {
    case codelist::Result::Saved:
      return true;
    case codelist::Result::Refused:
      if (!r.refusal.text.isEmpty())
        app().msg.MsgBox(r.refusal.text, r.refusal.style, app().appTitle);
      return false;
    case codelist::Result::Failed:
      app().err.Log(0, r.error, module_, QStringLiteral("cmdb_uredu_Click"), module_, true);
      return false;
  }
  return false;
}

QVariantList WeighingDialog::inputs() const {
  QVariantList values;
  for (QWidget* c : CtrlArray) {
    if (auto* box = qobject_cast<TdbInputBox*>(c))
      values << box->value();
    else if (auto* text = qobject_cast<QLineEdit*>(c))
      values << text->text();
  }
  return values;
}

bool WeighingDialog::changed() const {
  return inputs() != shown_;
}

void WeighingDialog::Cancel() {
  if (changed() &&
      app().msg.MsgBox(QStringLiteral("Izvagana masa i upisani podaci nisu spremljeni.\r\nŽelite "
                                      "li odustati od vaganja?"),
                       SyLibClsMsg::YesNo | SyLibClsMsg::Question | SyLibClsMsg::DefaultButton2,
                       app().appTitle) != SyLibClsMsg::Yes)
    return;
  SyFormDialog::Cancel();
}

void WeighingDialog::present() {
  shown_ = inputs();
  if (app().options.ShowStyle == 1) {
    exec();
    return;
  }
  setAttribute(Qt::WA_DeleteOnClose);
  show();
}

void WeighingDialog::firstActivation() {
  if (!weight_->isReadOnly()) weight_->setFocus();
}

void WeighingDialog::done(int result) {
  MSCommVaga->Close();
  SyFormDialog::done(result);
}
