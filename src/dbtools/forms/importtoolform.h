#pragma once
#include <functional>
#include "ui/syformdialog.h"

class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class TdbText;

// What the attribute and picture imports share: a frame with a path box, "..." and
// "&Učitaj" over the loaded list, a progress bar, and "&Import" (enabled once something is
// loaded), "&Zatvori" and "&Pomoć". While an import runs the window refuses to close.
class ImportToolForm : public SyFormDialog {
  Q_OBJECT
 public:
  QPushButton* cmdb_putanja;  // "..."
  QPushButton* cmdb_ucitaj;
  QPushButton* cmdb_import;
  QPushButton* cmdb_zatvori;
  QPushButton* cmdb_pomoc;
  QProgressBar* pbar_import;
  QLabel* label_progress;

 protected:
  ImportToolForm(const char* name, const QString& caption, const char* pathBox, QWidget* list,
                 QWidget* parent);
  // No confirming key: the import goes by its button.
  void Confirm() override {}
  void closeEvent(QCloseEvent* e) override;
  void Cancel() override;
  // The import with the buttons off and closing refused meanwhile; afterwards "&Import"
  // stays off until the next load and the path box is emptied.
  void runBusy(const std::function<void()>& work);
  void progress(int percent);

  TdbText* path_;
  bool busy_ = false;
};
