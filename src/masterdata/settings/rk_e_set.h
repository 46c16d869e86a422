#pragma once
#include "masterdata/settings/documentformdialog.h"

// The settings dialog of a document form: the row of DOBR of one form code with what that
// code keeps (the default business units and document kinds in their frames, the option
// check boxes, numbers, choices and texts of dobr::FormOf). The row is made when the code is
// first saved.
class rk_e_set : public DocumentFormDialog {
  Q_OBJECT
 public:
  rk_e_set(QWidget* parent, const QString& code);

  // The read right, the tables, then the dialog on the row of the code, modal. Failures are
  // logged under "rk_e_set" and "Form_Init" and shown.
  static void Form_Init(const QString& code);

 protected:
  codelist::Result save(const codelist::Record& row) override;
  void loaded() override;
  // The row has no code box: the first input control takes the focus.
  void firstActivation() override;

 private:
  void addDefaults(QBoxLayout* box, const dobr::Defaults& d);
  void addOption(QFormLayout* form, const dobr::Option& o);

  const dobr::Form form_;
};
