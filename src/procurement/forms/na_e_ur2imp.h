#pragma once
#include "procurement/forms/proctextdialog.h"

class QTreeWidget;
class na_e_ur1;

// "Uvoz pozicija iz datoteke": article codes (or EANs) and quantities read from a text file,
// shown against the article table and added as lines to the header form's working lines.
class na_e_ur2imp : public ProcTextDialog {
  Q_OBJECT
 public:
  explicit na_e_ur2imp(na_e_ur1& header);

  // Shows the dialog modally over the header form, whose lines and totals the import changes.
  static void Form_Init(na_e_ur1& header);

  // "&Učitaj": the file read into the preview and checked.
  void Ucitaj();
  // "&Import": asks, then adds the lines.
  void Import();
  // The lines of the file added to the header's working lines; false after a logged failure.
  bool Pozicije_Uvezi();

  QPushButton* cmdb_ascii_file_ucitaj;
  QTreeWidget* lview_ascii_file;

 private:
  void chooseFile();
  bool fileExists();
  bool read(QStringList* text, QString* error) const;

  na_e_ur1& header_;
  QString filter_;
  QString startDir_;
};
