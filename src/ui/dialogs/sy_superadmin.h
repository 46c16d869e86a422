#pragma once
#include <QDialog>

class QLabel;
class QPushButton;
class TdbText;

// The administrator prompt "Kontrola pristupa" that guards sensitive operations: a form
// goes on only when sy_admin::sy_superadmin_login() answers true.
class sy_superadmin : public QDialog {
  Q_OBJECT
 public:
  explicit sy_superadmin(QWidget* parent = nullptr);
  bool Result() const { return result_; }

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void cmdb_uredu_Click();

  QLabel* label_superadmin;
  TdbText* tdbt_superadmin;
  QPushButton* cmdb_uredu;
  QPushButton* cmdb_odustani;
  bool result_ = false;
};

namespace sy_admin {

// True when the session user logged in with the administrator password; otherwise asks
// for it and answers whether the right one was given.
bool sy_superadmin_login();

}  // namespace sy_admin
