#pragma once
#include "dbtools/forms/filechoice.h"
#include "ui/syformdialog.h"

class QBoxLayout;
class QPushButton;
class TdbText;

// What the two partner imports from a spreadsheet share: the file box with its "...",
// "&Učitaj", "&Import" (enabled by a good load only, disabled again after an import),
// "&Pomoć" and "&Zatvori"; the window does not close while an import runs.
class PartnerImportWindow : public SyFormDialog {
  Q_OBJECT
 public:
  TdbText* tdbt_file;
  QPushButton* cmdb_file;  // "..."
  QPushButton* cmdb_file_ucitaj;
  QPushButton* cmdb_import;
  QPushButton* cmdb_pomoc;
  QPushButton* cmdb_zatvori;

  filechoice::Chooser ChooseFile;

  virtual void Ucitaj() = 0;
  virtual void Import() = 0;

 protected:
  PartnerImportWindow(QWidget* parent, const char* module, const QString& title,
                      const QString& fileCaption);
  // The body between the file row and the buttons.
  QBoxLayout* body() const { return body_; }
  // The path of the file box, or empty (focus on the box) when it is empty or the file is
  // missing (after the message).
  QString existingFile(const QString& missing);
  // The buttons while an import runs, and after it.
  void busy(bool on);
  void failed(const QString& procedure, const QString& error);
  // A warning with a heading and one line per row: the first rows, the rest counted.
  static void tellRows(const QString& heading, const QStringList& rows);
  void Confirm() override {}
  void reject() override;

  const QString module_;

 private:
  QBoxLayout* body_;
  bool busy_ = false;
};
