#pragma once
#include <memory>
#include "services/update/updateclient.h"
#include "ui/syformdialog.h"

class QLabel;
class QPushButton;

// "Informacija o novoj verziji programa...": asks the update server for the current version on
// every activation and, on "&Ažuriraj", puts the signed program file in place of the running
// one. Every step is shown on the label in Croatian (what the network library said goes to
// the error log); there are no message boxes.
class sy_update : public SyFormDialog {
  Q_OBJECT
 public:
  explicit sy_update(QWidget* parent = nullptr);

  // Shows the window without blocking the caller.
  static void Form_Init();

  // The version check; "&Ažuriraj" follows its result.
  void Provjera();
  void cmdb_update_Click();

  // The endpoint, the public key and the program file the download replaces.
  update::Settings settings;

  QLabel* label_update_msg;
  QPushButton* cmdb_update;
  QPushButton* cmdb_odustani;

 protected:
  void Confirm() override {}
  bool event(QEvent* e) override;

 private:
  void show(const QString& text);
  std::unique_ptr<update::UpdateClient> newClient();

  std::unique_ptr<update::UpdateClient> client_;
  bool busy_ = false;
};
