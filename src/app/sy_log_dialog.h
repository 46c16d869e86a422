#pragma once
#include <QStringList>
#include "ui/syformdialog.h"

class QComboBox;
class QLabel;
class QPushButton;
class Recordset;
class TdbText;

// The login dialog "Prijava korisnika (operatera)" over the list of active users. The
// check of what was typed is sy_log::CheckLogin; the dialog keeps the focus where the
// check points and closes on a login.
class sy_log_dialog : public SyFormDialog {
  Q_OBJECT
 public:
  explicit sy_log_dialog(Recordset& users, QWidget* parent = nullptr);

  // The dialog of the login sequence (sy_log::LoginDialog): true when a user logged in.
  static bool Show(Recordset& users);
  // The entries of the drop-down list, "login/name": in the list's order, or by number
  // when every login is a number.
  static QStringList UserEntries(Recordset& users);

  bool Result() const { return result_; }
  void cmdURedu_Click();

 protected:
  void Confirm() override { cmdURedu_Click(); }
  void Cancel() override;
  void CtrlArray_KeyDown(QWidget* ctrl, int& KeyCode, int& Shift) override;
  void showEvent(QShowEvent* e) override;

 private:
  void chooseEntry(int index);
  void keyboard(TdbText* box, const QString& caption, bool password);

  Recordset& users_;
  TdbText* tdbt_loginname;
  QComboBox* cbox_loginname;
  QPushButton* cmdb_loginname;
  TdbText* tdbt_password;
  QPushButton* cmdb_password;
  QPushButton* cmdURedu;
  QPushButton* cmdOdustani;
  QLabel* label_version;
  QLabel* Image_login;
  bool result_ = false;
};
