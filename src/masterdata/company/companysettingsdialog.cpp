#include "masterdata/company/companysettingsdialog.h"

#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"

CompanySettingsDialog::CompanySettingsDialog(QWidget* parent, const QString& module,
                                             const QString& caption)
    : SyFormDialog(parent), form_(new SettingsForm(this)), module_(module) {
  setObjectName(module);
  setWindowTitle(caption);
  new QVBoxLayout(this);
}

QLineEdit* CompanySettingsDialog::text(QGroupBox* f, const QString& name, const QString& label,
                                       const QString& key, int width) {
  QLineEdit* t = form_->text(f, name, label, key, width);
  byKey_.insert(key, t);
  CtrlArray.Add(t);
  return t;
}

QLineEdit* CompanySettingsDialog::shown(QGroupBox* f, const QString& name, const QString& label,
                                        const QString& key) {
  QLineEdit* t = text(f, name, label, key);
  t->setReadOnly(true);
  t->setFocusPolicy(Qt::NoFocus);
  return t;
}

QLineEdit* CompanySettingsDialog::secret(QGroupBox* f, const QString& name, const QString& label,
                                         const QString& key) {
  auto* t = new QLineEdit(f);
  t->setObjectName(name);
  t->setEchoMode(QLineEdit::Password);
  form_->row(f, label, t);
  byKey_.insert(key, t);
  CtrlArray.Add(t);
  return t;
}

void CompanySettingsDialog::setStored(QLineEdit* box, bool stored) {
  box->clear();
  box->setModified(false);
  box->setPlaceholderText(stored ? QStringLiteral("(spremljena - upišite samo za promjenu)")
                                 : QString());
}

std::optional<QString> CompanySettingsDialog::typed(const QLineEdit* box) {
  if (!box->isModified()) return std::nullopt;
  return box->text();
}

QLineEdit* CompanySettingsDialog::certificateFile(QGroupBox* f, const QString& name,
                                                  const QString& key) {
  QLineEdit* file = text(f, name, QStringLiteral("Datoteka certifikata:"), key, 240);
  QPushButton* browse =
      form_->button(f, QString(name).replace(QLatin1String("tdbt_"), QLatin1String("cmdb_")),
                    QStringLiteral("..."));
  connect(browse, &QPushButton::clicked, this, [this, file] {
    const QString chosen =
        QFileDialog::getOpenFileName(this, QStringLiteral("Odabir certifikata"), file->text(),
                                     QStringLiteral("Certifikati (*.p12 *.pfx);;Sve datoteke (*)"));
    if (!chosen.isEmpty()) {
      file->setText(chosen);
      file->setModified(true);
    }
  });
  return file;
}

void CompanySettingsDialog::finish(QTabWidget* tabs) {
  auto* box = qobject_cast<QVBoxLayout*>(layout());
  box->addWidget(tabs);
  const auto buttons = form_parts::ButtonRow(
      this, box,
      {{"cmdb_uredu", QStringLiteral("U redu")}, {"cmdb_odustani", QStringLiteral("Odustani")}});
  cmdb_uredu = buttons[0];
  cmdb_odustani = buttons[1];
  connect(cmdb_uredu, &QPushButton::clicked, this, [this] { Confirm(); });
  connect(cmdb_odustani, &QPushButton::clicked, this, [this] { Cancel(); });
  sy_cont::FormStyle(this);
  resize(760, 620);
  sy_util::FormCenterTop(this);
}

bool CompanySettingsDialog::loadValues() {
  SettingsForm::Values values;
  QString error;
  if (!app().dbCompany || !load(&values, &error)) {
    app().err.Log(0, error, module_, QStringLiteral("Form_Init"), module_);
    return false;
  }
  form_->Load(values);
  return true;
}

void CompanySettingsDialog::Confirm() {
  SettingsForm::Values values;
  form_->Store(values);
  const codelist::Result r = save(values);
  switch (r.status) {
    case codelist::Result::Saved:
      accept();
      return;
    case codelist::Result::Failed:
      app().err.Log(0, r.error, module_, QStringLiteral("Pohrani"), module_);
      return;
    case codelist::Result::Refused:
      break;
  }
  if (!r.refusal.text.isEmpty()) app().msg.MsgBox(r.refusal.text, r.refusal.style, app().appTitle);
  if (QWidget* w = byKey_.value(r.refusal.field)) codelist_forms::FocusField(this, w);
}
