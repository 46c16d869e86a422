#pragma once
#include "ui/syformdialog.h"

class QPushButton;
class TdbText;

// A business unit the user may work in: its code, with F2 the list of units. OK takes a
// unit that exists and is not among the user's units yet.
class mp_e_user2 : public SyFormDialog {
  Q_OBJECT
 public:
  explicit mp_e_user2(QWidget* parent = nullptr);

  // Shows the dialog on the code; true with the code chosen. taken: the user's other units.
  bool Stavka(const QString& caption, const QString& current, const QStringList& taken,
              QString* chosen);

  TdbText* tdbt_susrjed_jed;
  QPushButton* cmdb_uredu;
  QPushButton* cmdb_odustani;

 protected:
  void Confirm() override;
  void LookUp(QWidget* ctrl) override;
  void firstActivation() override;

 private:
  QStringList taken_;
};
