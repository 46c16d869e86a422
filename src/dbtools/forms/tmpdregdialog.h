#pragma once
#include <functional>
#include "dbtools/attachments/dregattachments.h"
#include "ui/syformdialog.h"

class QLabel;
class QPushButton;
class Recordset;
class TdbNumber;
class TdbText;

namespace dreg {
// Starts the viewer of a file: the PDF or XML viewer, else the program the system opens
// the file with.
bool OpenInViewer(const QString& path, Viewer viewer);
}  // namespace dreg

// What the two attachment dialogs share: one row of a document's temporary attachment
// recordset, added ("Dodavanje...") or changed ("Ispravak..."), its file shown from disk
// or from the registry, and the save of order, file, length and stamp. Shift+F2 saves,
// Esc and Shift+F10 cancel.
class TmpDregDialog : public SyFormDialog {
  Q_OBJECT
 public:
  TdbText* tdbt_dreg_file;
  QPushButton* cmdb_dreg_file;
  QPushButton* cmdb_dreg_file_open;
  TdbNumber* tdbn_dreg_order;
  TdbNumber* tdbn_dreg_datalen;
  QPushButton* cmdb_uredu;
  QPushButton* cmdb_odustani;

  // Opens a file in its viewer; a test puts a recorder here.
  std::function<bool(const QString& path, dreg::Viewer viewer)> OpenViewer;

  bool Stavka_Add(Recordset& prsTMPDREG, const QString& pvar_dreg_tip, const QString& pvar_dreg_id);
  bool Stavka_Edit(Recordset& prsTMPDREG, const QString& pvar_dreg_tip,
                   const QString& pvar_dreg_id);
  // "&Prikaži".
  void Prikazi();
  // "U redu": the write right, the dialog's own checks, the row; closes when saved.
  void Pohrani();

 protected:
  TmpDregDialog(const char* name, const QString& fileButton, QWidget* parent);
  void Confirm() override { Pohrani(); }
  void firstActivation() override;
  // The dialog's own check before the save (false keeps it open).
  virtual bool canSave() { return true; }
  // Several files chosen at once (the file dialog's), else empty.
  virtual QStringList chosenFiles() const { return {}; }
  // The viewer of a file; the scan dialog has no XML viewer.
  virtual dreg::Viewer viewerFor(const QString& file) const { return dreg::ViewerFor(file); }
  bool adding() const { return adding_; }

  QLabel* label_napomena = nullptr;

 private:
  bool run(Recordset& rs, const QString& tip, const QString& id, bool adding);
  Recordset* rs_ = nullptr;
  QString tip_, id_;
  bool adding_ = true;
  bool saved_ = false;
};
