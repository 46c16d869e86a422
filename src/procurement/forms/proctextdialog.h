#pragma once
#include <QString>
#include <functional>

#include "ui/syformdialog.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QPushButton;
class TdbText;

// What the import and the export dialog of procurement lines share: the file with its chooser,
// the format, the names-line box and the separator in a frame, the action button with
// "&Zatvori" and "&Pomoć" under it, and a run that may not be interrupted by closing.
class ProcTextDialog : public SyFormDialog {
  Q_OBJECT
 public:
  TdbText* tdbt_ascii_file;
  QPushButton* cmdb_ascii_file;
  TdbText* format;      // tdbt_importfile_format, tdbt_exportfile_format
  QCheckBox* header;    // chkb_importfile_header, chkb_exportfile_header
  QComboBox* divider;   // cbox_importfile_delimiter, cbox_exportfile_delimiter
  QPushButton* action;  // cmdb_ascii_import, cmdb_ascii_export
  QPushButton* cmdb_ascii_zatvori;
  QPushButton* cmdb_ascii_pomoc;

 protected:
  // kind: "import" or "export" (the names of the controls); caption: of the action button.
  ProcTextDialog(QWidget* parent, const char* name, const QString& title, const char* kind,
                 const QString& caption);

  // Nothing confirms these dialogs: PgDn and Shift+F2 do nothing.
  void Confirm() override {}
  // Refused while a run lasts.
  void Cancel() override;
  void resizeEvent(QResizeEvent* e) override;

  // Size, place and height as the other dialogs of the lines; the folder of the files made.
  void place();
  static QString tempFolder();
  // The separator chosen.
  QString separator() const;
  // The file chooser (open or save) in the dialog's style; empty when cancelled.
  QString choose(bool save, const QString& title, const QString& dir, const QString& file,
                 const QString& filter);
  // A run: the buttons off and closing refused; the end enables "&Zatvori" and "&Pomoć"
  // again (the action stays off), clears the path and gives it the focus.
  void beginRun();
  void endRun();
  static bool underHourglass(const std::function<bool()>& work);
  void focusPath();

  QFrame* frame;
  QGridLayout* grid;  // the frame's controls; a dialog adds its own below them

 private:
  bool running_ = false;
};
