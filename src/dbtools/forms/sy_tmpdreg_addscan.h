#pragma once
#include "dbtools/forms/tmpdregdialog.h"

// The scanned attachment dialog: the scanner console (NAPS2) scans with the profile of
// the user's settings into TEMP/Scan<order>.pdf, and the PDF becomes a row of the
// document's temporary attachment recordset. Without the console on the PATH the scan
// command is disabled.
class sy_tmpdreg_addscan : public TmpDregDialog {
  Q_OBJECT
 public:
  explicit sy_tmpdreg_addscan(QWidget* parent = nullptr);

  // "&Skeniraj".
  void Skeniranje();
  // How often the dialog looks for the scanned file, and how many looks make one round
  // before it asks whether to wait on.
  int PollMs = 2000;
  int PollsPerRound = 101;

 protected:
  bool canSave() override;
  dreg::Viewer viewerFor(const QString& file) const override;

 private:
  QString program_;
};
