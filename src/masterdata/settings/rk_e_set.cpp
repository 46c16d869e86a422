#include "masterdata/settings/rk_e_set.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "codes/sy_util_rights.h"
#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"

using form_parts::Named;

namespace {

const QString kModule = QStringLiteral("rk_e_set");

// The control of a column: its kind's prefix and the column in lower case.
QByteArray nameOf(const char* prefix, const char* column) {
  return QByteArray(prefix) + QByteArray(column).toLower();
}

QString listSql(const char* table, const char* order) {
  return QStringLiteral("SELECT * FROM %1 ORDER BY %2")
      .arg(QLatin1String(table), QLatin1String(order));
}

}  // namespace

rk_e_set::rk_e_set(QWidget* parent, const QString& code)
    : DocumentFormDialog(parent, kModule, code, QStringLiteral("Postavke - ")),
      form_(dobr::FormOf(code)) {
  auto* box = new QVBoxLayout(this);
  auto* title = Named<QLabel>(this, "lbl_dobr_sif");
  title->setText(QStringLiteral("Obrazac: ") + code_);
  box->addWidget(title);
  for (const dobr::Defaults& d : form_.defaults) addDefaults(box, d);
  auto* form = new QFormLayout;
  for (const dobr::Option& o : form_.options) addOption(form, o);
  box->addLayout(form);
  box->addStretch(1);
  addButtons(box);
  sy_cont::FormStyle(this);
  sy_util::FormSize(this, 8400,
                    1800 + 1300 * int(form_.defaults.size()) + 400 * int(form_.options.size()), 1);
  sy_util::FormCenterTop(this);
}

void rk_e_set::addDefaults(QBoxLayout* box, const dobr::Defaults& d) {
  auto* frame = new QGroupBox(d.caption, this);
  auto* form = new QFormLayout(frame);
  box->addWidget(frame);
  TdbText* unit = nullptr;
  if (d.unit) {
    unit = addText(form, nameOf("tdbt_", d.unit).constData(), d.unit,
                   QStringLiteral("Poslovna jedinica:"));
    if (!d.scale) addLookup(unit, "PJED", listSql("PJED", "PJED_SIF"), "PJED_SIF");
  }
  if (!d.kind) return;
  TdbText* kind = addText(form, nameOf("tdbt_", d.kind).constData(), d.kind,
                          d.scale ? QStringLiteral("Vaga:") : QStringLiteral("Isprava:"));
  if (d.scale)
    addLookup(kind, "VAGADVAG", listSql("VAGADVAG", "VAGADVAG_JED, VAGADVAG_SIF"), "VAGADVAG_SIF",
              {{unit, "VAGADVAG_JED"}});
  else
    addLookup(kind, "RISP", listSql("RISP", "RISP_SIF"), "RISP_SIF");
}

void rk_e_set::addOption(QFormLayout* form, const dobr::Option& o) {
  switch (o.kind) {
    case dobr::Option::Check:
      addCheck(form, nameOf("chkb_", o.column).constData(), o.column, o.caption);
      break;
    case dobr::Option::Number: {
      auto* n = Named<TdbNumber>(this, nameOf("tdbn_", o.column).constData());
      // The quantity factor of the depot documents may have decimals; the rest are twips.
      n->setDisplayFormat(QLatin1String(o.column) == QLatin1String("DOBR_HRTFW")
                              ? QStringLiteral("#####0.00")
                              : QStringLiteral("#####0"));
      form->addRow(o.caption, n);
      bind(n, o.column);
      break;
    }
    case dobr::Option::Choice:
      addItems(form, nameOf("cbox_", o.column).constData(), o.column, o.caption, o.items(),
               QLatin1String(o.column) == QLatin1String("DOBR_PNB"));
      break;
    case dobr::Option::Text: {
      TdbText* t = addText(form, nameOf("tdbt_", o.column).constData(), o.column, o.caption);
      if (o.list) addLookup(t, o.list, listSql(o.list, "DTXT_SIF"), "DTXT_SIF");
      break;
    }
  }
}

void rk_e_set::Form_Init(const QString& code) {
  Open<rk_e_set>(kModule, code);
}

void rk_e_set::loaded() {
  QString error;
  const codelist::Record values =
      dobr::SettingsRowValues(app().dbCompany->Connection(), form_, &error);
  if (!error.isEmpty()) app().err.Log(0, error, kModule, QStringLiteral("Form_Init"), kModule);
  for (auto it = values.cbegin(); it != values.cend(); ++it)
    if (auto* t = qobject_cast<TdbText*>(control(it.key()))) t->setValue(it.value());
}

void rk_e_set::firstActivation() {
  if (QWidget* first = CtrlArray.Item(1)) first->setFocus();
}

codelist::Result rk_e_set::save(const codelist::Record& row) {
  return dobr::Save(*list_, code_, row, adding_);
}
