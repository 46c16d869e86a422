#pragma once
#include <QColor>

#include "masterdata/forms/codeeditform.h"

class QFormLayout;
class QVBoxLayout;
class TdbDate;
class TdbNumber;

// What the row forms of the settlement editors (purchase and drying) share: the rows of
// position, note number and date, the lookup of the note number on Enter in its empty box, OK
// and Cancel. A row form returns its row into the editor's recordset and never saves. Modal.
class SettlementRowForm : public CodeEditForm {
  Q_OBJECT

 protected:
  // table: the rows' table ("VAGAPOBR"), whose POZ, ODVRBR and ODVDAT the first rows show.
  SettlementRowForm(QWidget* parent, const QString& module, const QString& table);

  // A row of the form, its caption in the colour given (none: the usual one).
  void row(const QString& caption, QWidget* field, const QColor& colour = QColor());
  // OK and Cancel under the rows, and the form's size and place.
  void finishLayout();

  bool mayWrite() override { return true; }
  void CtrlArray_KeyDown(QWidget* ctrl, int& KeyCode, int& Shift) override;

  TdbNumber* position_;
  TdbNumber* noteNumber_;
  TdbDate* noteDate_;
  // The settlement's unit and goods: the lookup of the note number offers their notes.
  QString unit_, goods_;

 private:
  QVBoxLayout* box_;
  QFormLayout* form_;
};
