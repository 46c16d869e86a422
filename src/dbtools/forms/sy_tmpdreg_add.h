#pragma once
#include "dbtools/forms/filechoice.h"
#include "dbtools/forms/tmpdregdialog.h"

// The attachment dialog of the digital registry: one or several files chosen with the
// file dialog become rows of the document's temporary attachment recordset.
class sy_tmpdreg_add : public TmpDregDialog {
  Q_OBJECT
 public:
  explicit sy_tmpdreg_add(QWidget* parent = nullptr);

  filechoice::Chooser ChooseFiles;

 protected:
  QStringList chosenFiles() const override { return multiple_ ? files_ : QStringList(); }

 private:
  void browse();
  bool multiple_ = false;
  QStringList files_;
};
