#include "weighbridge/forms/notes/vaga_e_odvage4.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "company/recordset.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/tdbnumber.h"

using form_parts::Named;

namespace {
const QString kModule = QStringLiteral("vaga_e_odvage4");
}

vaga_e_odvage4::vaga_e_odvage4(QWidget* parent) : SyOkCancelDialog(parent) {
  setObjectName(kModule);
  auto* box = new QVBoxLayout(this);
  box->addWidget(form_parts::TitleBand(this, QStringLiteral("Analiza")));
  lbl_note = Named<QLabel>(this, "lbl_note");
  box->addWidget(lbl_note);
  auto* form = new QFormLayout;
  box->addLayout(form);
  const auto number = [&](const char* name, const char* caption) {
    auto* n = Named<TdbNumber>(this, name);
    n->setDisplayFormat(QStringLiteral("##.##"));
    form->addRow(QString::fromUtf8(caption), n);
    CtrlArray.Add(n);
    return n;
  };
  tdbn_vagadodv_anavla = number("tdbn_vagadodv_anavla", "1. Vlaga (%)");
  tdbn_vagadodv_anapri = number("tdbn_vagadodv_anapri", "2. Primjese (%)");
  tdbn_vagadodv_anadef = number("tdbn_vagadodv_anadef", "3. Defekt (%)");
  tdbn_vagadodv_analom = number("tdbn_vagadodv_analom", "4. Lom (%)");
  tdbn_vagadodv_ananag = number("tdbn_vagadodv_ananag", "5. Nagorjela (%)");
  OkCancelRow(box);
  sy_cont::FormStyle(this);
  sy_util::FormSize(this, 11600, 5600, 1);
  sy_util::FormCenterTop(this);
}

bool vaga_e_odvage4::Isprava_Analiza(Recordset& notes) {
  notes_ = &notes;
  key_ = vaga_odv::KeyOf(notes);
  QString error;
  if (!key_ || !notes.ActiveConnection()) return false;
  if (!vaga_odv::ReadNote(*notes.ActiveConnection(), key_->autoId, note_, &error)) {
    app().err.Log(note_.LastErrorNumber(), error, objectName(), QStringLiteral("Form_Load"),
                  objectName());
    return false;
  }
  setWindowTitle(QStringLiteral("Analiza..."));
  const auto v = [this](const char* name) {
    return note_.Fields(QStringLiteral("VAGADODV_") + QLatin1String(name)).Value();
  };
  const auto t = [&v](const char* name) { return v(name).toString().trimmed(); };
  const QVariant time = v("VRI");
  lbl_note->setText(
      QStringLiteral("Broj odvage*: %1\nDatum i vrijeme odvage*: %2 %3\nŠifra i naziv robe: %4\n"
                     "Vlasnik: %5\nIsporučitelj: %6\nPrimatelj: %7\nPrijevoznik: %8\n"
                     "Registarski broj vozila: %9\nRegistarski broj prikolice: %10\nVozač: %11")
          .arg(key_->number)
          .arg(sy_format::Format(v("DAT").toDateTime().date(), QStringLiteral("dd.mm.yyyy")),
               time.isValid() ? sy_format::Format(time.toDateTime(), QStringLiteral("hh:mm:ss"))
                              : QString(),
               t("NART"), t("PARNVLA"), t("PARNISP"), t("PARNPRI"), t("PARNTRA"), t("REG1TRA"))
          .arg(t("REG2TRA"), t("VOZTRA")));
  const std::pair<TdbNumber*, const char*> values[] = {{tdbn_vagadodv_anavla, "ANAVLA"},
                                                       {tdbn_vagadodv_anapri, "ANAPRI"},
                                                       {tdbn_vagadodv_anadef, "ANADEF"},
                                                       {tdbn_vagadodv_analom, "ANALOM"},
                                                       {tdbn_vagadodv_ananag, "ANANAG"}};
  for (const auto& [box, name] : values) box->setValue(v(name));
  exec();
  return saved_;
}

void vaga_e_odvage4::firstActivation() {
  tdbn_vagadodv_anavla->setFocus();
}

void vaga_e_odvage4::Confirm() {
  if (!notes_ || !key_ || !vaga_odv::GoTo(*notes_, *key_) ||
      !vaga_odv::Allowed(*notes_, vaga_odv::Command::Analysis))
    return;
  const vaga_odv::Record values{{QStringLiteral("VAGADODV_ANAVLA"), tdbn_vagadodv_anavla->value()},
                                {QStringLiteral("VAGADODV_ANAPRI"), tdbn_vagadodv_anapri->value()},
                                {QStringLiteral("VAGADODV_ANADEF"), tdbn_vagadodv_anadef->value()},
                                {QStringLiteral("VAGADODV_ANALOM"), tdbn_vagadodv_analom->value()},
                                {QStringLiteral("VAGADODV_ANANAG"), tdbn_vagadodv_ananag->value()}};
  const codelist::Result r = vaga_odv::SaveAnalysis(*notes_, *key_, values);
  if (r.status == codelist::Result::Failed) {
    app().err.Log(0, r.error, kModule, QStringLiteral("cmdStavkaUredu"), kModule);
    return;
  }
  saved_ = true;
  accept();
}
