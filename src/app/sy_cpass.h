#pragma once
#include <memory>
#include "ui/syformdialog.h"

class QPushButton;
class Recordset;
class TdbText;

// The password change "Promjena lozinke korisnika..." of the logged-in user. The new
// password is stored as its hash; the old one must be given, and an empty new one is
// refused.
class sy_cpass : public SyFormDialog {
  Q_OBJECT
 public:
  enum class Change { Changed, Mismatch, EmptyNew, WrongOld, NoUser, SaveFailed };

  explicit sy_cpass(std::unique_ptr<Recordset> users, QWidget* parent = nullptr);
  ~sy_cpass() override;

  // Shows the dialog when the company has user rows; the menu does not use the result.
  static bool sy_cpass_susr();
  // The change itself on the users recordset: the row of the login gets the hash of the
  // new password, and the session user the new password.
  static Change ChangePassword(Recordset& users, const QString& login, const QString& oldPassword,
                               const QString& newPassword, const QString& repeated);

  bool Result() const { return result_; }
  void cmdURedu_Click();

 protected:
  void Confirm() override { cmdURedu_Click(); }
  void Cancel() override;
  void showEvent(QShowEvent* e) override;

 private:
  std::unique_ptr<Recordset> users_;
  TdbText* tdbt_loginname;
  TdbText* tdbt_old_password;
  TdbText* tdbt_new_password;
  TdbText* tdbt_ver_password;
  QPushButton* cmdURedu;
  QPushButton* cmdOdustani;
  bool result_ = false;
};
