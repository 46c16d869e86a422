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
  // A dialog of its own name that takes one file at a time with the given filter.
  sy_tmpdreg_add(const char* name, const QString& filter, QWidget* parent);

  QStringList chosenFiles() const override { return multiple_ ? files_ : QStringList(); }

 private:
  void browse();
  QString filter_;
  bool multiple_ = false;
  QStringList files_;
};
