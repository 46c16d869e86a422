#pragma once
#include <QApplication>
#include <QHash>
#include <QPointer>
#include <functional>
#include <optional>

#include "codes/sy_util_rights.h"
#include "masterdata/forms/codeeditform.h"
#include "masterdata/reckoning/codelist.h"
#include "ui/settingsform.h"
#include "ui/syformdialog.h"

class QGroupBox;
class QLineEdit;
class QTabWidget;
class SyLibClsDataBase;

// What the company's settings dialogs share: pages of named controls bound to columns and
// keys (SettingsForm), password boxes that never show the stored secret, and OK and Cancel.
// A dialog loads its reckoning's values, and on OK hands the values back to the reckoning's
// save; a refusal is told and its field gets the focus. The dialogs are for administrators:
// they hold the company's identity and the secrets of its services.
class CompanySettingsDialog : public SyFormDialog {
  Q_OBJECT
 public:
  QPushButton* cmdb_uredu = nullptr;
  QPushButton* cmdb_odustani = nullptr;

  // The administrator right, the tables, then the dialog, modal.
  template <class Dialog>
  static void Open(const std::function<bool(SyLibClsDataBase&)>& tables) {
    if (!sy_util::CheckPravoAdmin()) return;
    if (!codelist_forms::TablesReady(tables)) return;
    Dialog dlg(QApplication::activeWindow());
    if (dlg.loadValues()) dlg.exec();
  }

 protected:
  CompanySettingsDialog(QWidget* parent, const QString& module, const QString& caption);

  // A text box bound to a column or key, as wide as the column when one is given.
  QLineEdit* text(QGroupBox* f, const QString& name, const QString& label, const QString& key,
                  int width = 0);
  // A box that only shows a value.
  QLineEdit* shown(QGroupBox* f, const QString& name, const QString& label, const QString& key);
  // A password box for the secret of a key: empty whatever is stored; a stored secret is said in
  // the box's hint. Only what is typed in it replaces the secret.
  QLineEdit* secret(QGroupBox* f, const QString& name, const QString& label, const QString& key);
  void setStored(QLineEdit* box, bool stored);
  // The typed secret, none when the box was left untouched.
  static std::optional<QString> typed(const QLineEdit* box);
  // A file box with its "..." button choosing a certificate file.
  QLineEdit* certificateFile(QGroupBox* f, const QString& name, const QString& key);
  // OK and Cancel under the tabs.
  void finish(QTabWidget* tabs);

  // Reads the values into the controls; false (told and logged) when they cannot be read.
  bool loadValues();
  virtual bool load(SettingsForm::Values* values, QString* error) = 0;
  virtual codelist::Result save(const SettingsForm::Values& values) = 0;

  void Confirm() override;

  SettingsForm* form_;
  const QString module_;

 private:
  QHash<QString, QWidget*> byKey_;
};
