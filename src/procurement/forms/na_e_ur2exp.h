#pragma once
#include <memory>

#include "procurement/forms/proctextdialog.h"

class Recordset;

// "Izvoz pozicija u txt datoteku": the article codes and quantities of a document's lines
// written to a text file that the import dialog reads.
class na_e_ur2exp : public ProcTextDialog {
  Q_OBJECT
 public:
  na_e_ur2exp(QWidget* parent, const QString& jed, const QString& isp, qint32 rbr,
              Recordset& lines);
  ~na_e_ur2exp() override;

  // Shows the dialog modally for the document's lines (a copy of the cursor is kept).
  static void Form_Init(const QString& jed, const QString& isp, qint32 rbr, Recordset& lines);

  // "&Export": asks, then writes the file and reports it.
  void Export();
  // The file written; false after a logged failure. count: the lines written.
  bool Pozicije_Izvezi(int* count);

 private:
  void chooseFile();

  std::unique_ptr<Recordset> lines_;
  QString defaultName_;
};
