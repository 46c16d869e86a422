#pragma once
#include <QDialog>
#include <QVector>

class QCheckBox;
class QLineEdit;
class QPushButton;

// The on-screen keyboard with the Croatian letters: keys on the screen that type into one
// text box. Caps Lock is the keyboard's own state (a program cannot switch the computer's
// Caps Lock here); Shift only shows the state of the physical key and changes nothing typed.
class sy_alfnumtas : public QDialog {
  Q_OBJECT
 public:
  sy_alfnumtas(const QString& p_cap, const QString& p_old_alfnum, const QString& p_passwordchar,
               QWidget* parent = nullptr);

  // Shows the keyboard modally over the text; answers the edited text after "&U redu" (or
  // Enter), the text as it was after "&Odustani" (or Esc).
  static QString Edit(const QString& p_cap, const QString& p_old_alfnum,
                      const QString& p_passwordchar);

  // What a character key types, and what it shows (0 to 46): the letters in upper case
  // while Caps Lock is on; the key "¸" types nothing.
  static QString KeyText(int index, bool capsLock);
  static QString KeyCaption(int index, bool capsLock);

  QString Result() const { return result_; }
  bool CapsLock() const { return capsLock_; }

  void cmd_key_Click(int index);
  void cmdb_key_space_Click();
  void cmdb_key_backspace_Click();
  void cmdb_key_capslock_Click();
  void cmdb_uredu_Click();
  void cmdb_odustani_Click();

 protected:
  void reject() override { cmdb_odustani_Click(); }
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  QPushButton* key(const char* name, const QString& caption);
  void refreshCapsLock();
  void refreshShift();

  QLineEdit* tdbt_alfnum;
  QVector<QPushButton*> cmdb_cmd_key;
  QPushButton* cmdb_key_capslock;
  QPushButton* cmdb_key_leftshift;
  QPushButton* cmdb_key_rightshift;
  QCheckBox* chkb_capslock;
  QCheckBox* chkb_shift;
  QString p_old_alfnum_;
  QString result_;
  bool capsLock_ = false;
  bool activated_ = false;
};
