#pragma once
#include "ui/syformdialog.h"

class QGroupBox;
class QLabel;
class QPushButton;

// "Sažimanje baze": compacts the open company's database (dbcompact), showing its size
// before and after. Reserved to the administrator; refuses to close while it works.
class sy_dbcom : public SyFormDialog {
  Q_OBJECT
 public:
  explicit sy_dbcom(QWidget* parent = nullptr);

  static void Form_Init();
  void cmdb_start_Click();
  bool Busy() const { return busy_; }

  QGroupBox* frame_compact;
  QLabel* label_baza_naziv;
  QLabel* label_prije_size;
  QLabel* label_nakon_size;
  QLabel* label_poruka;
  QPushButton* cmdb_start;
  QPushButton* cmdb_zatvori;
  QPushButton* cmdb_pomoc;

 public Q_SLOTS:
  void reject() override;

 protected:
  void Confirm() override {}
  void closeEvent(QCloseEvent* e) override;

 private:
  void say(const QString& text);
  bool busy_ = false;
};
