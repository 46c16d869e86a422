#pragma once
#include <QStringList>
#include <QVector>

#include "company/recordset.h"
#include "ui/syformdialog.h"
#include "ui/sygridcolumn.h"
#include "weighbridge/reckoning/standardrows.h"

class QLineEdit;
class QPushButton;
class SyGrid;
class syLibClsPopUpMenu;

// What the three table editors of a standard share: the packed text of the caller's field
// as rows of a grid, edited in place; rows are added, edited, deleted and moved from the
// grid's pop-up menu. OK (PgDn, Shift+F2) packs the rows into the caller's field; what does
// not fit the table's grammar is told with its row marked and the editor stays open. Cancel
// (Esc, Shift+F10) leaves the field as it was. Nothing reaches the database here: the
// caller stores the text with its own save.
class StandardTableForm : public SyFormDialog {
  Q_OBJECT
 public:
  // The rows of the field's text, shown modally; true when the field took a new text.
  bool Edit(QLineEdit* field);

  void PopUpMenu1_ItemClick(const QString& key);

  SyGrid* TDBGrid1;
  QPushButton* cmdb_uredu;
  QPushButton* cmdb_odustani;
  QPushButton* cmdb_help = nullptr;
  syLibClsPopUpMenu* PopUpMenu1;

 protected:
  // The grid's columns; each is a text field of the working rows, in this order. help: the
  // text of the "?" button, none without one.
  StandardTableForm(QWidget* parent, const QString& module, int width,
                    const QVector<SyGridColumn>& columns, const QString& help);

  // The rows of a stored text; false with the reason when it cannot be read.
  virtual bool read(const QString& text, vaga_standard::TableRows& rows, QString& error) = 0;
  virtual bool pack(const vaga_standard::TableRows& rows, QString& text, QString& error,
                    int* item) = 0;

  void Confirm() override;

 private:
  bool TmpRs991();
  vaga_standard::TableRows rows();
  void showRows(const vaga_standard::TableRows& rows);
  void addRow();
  void moveRow(int by);

  const QString module_;
  const QVector<SyGridColumn> columns_;
  Recordset rs_;
  QLineEdit* field_ = nullptr;
};
