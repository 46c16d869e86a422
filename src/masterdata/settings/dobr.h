#pragma once
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

#include "masterdata/reckoning/choices.h"
#include "masterdata/reckoning/codelist.h"

class DbConnection;
class Recordset;
class SyLibClsDataBase;

// The settings of a document form (table DOBR, one row per form code): what the settings
// dialog shows and keeps for each code, and the units of work of the settings dialog and of
// the print-form dialog.
namespace dobr {

// A business unit and a document kind that documents of the form start with (or that it
// writes), under the caption of their frame. A scale names the unit and the code of a scale
// (VAGADVAG) instead of a kind.
struct Defaults {
  const char* unit;  // the DOBR column, nullptr: none
  const char* kind;  // the DOBR column, nullptr: none
  QString caption;
  bool scale = false;
};

// One more setting of a code: a check box, a number, a choice of a fixed list or a text
// (the code of a list, or a text of the settings row DCFG when its column is one of DCFG).
struct Option {
  enum Kind { Check, Number, Choice, Text };
  const char* column;
  Kind kind;
  QString caption;
  const choices::Choices& (*items)() = nullptr;  // Choice
  const char* list = nullptr;                    // Text: the list its codes come from
};

struct Form {
  QVector<Defaults> defaults;
  QVector<Option> options;
};

// What the dialog shows for a code; a code of no special kind keeps the default unit and
// kind only.
Form FormOf(const QString& code);

// The columns of DOBR (and of DCFG) that the dialog of the code writes.
QStringList Columns(const Form& form);

// The values of the settings the dialog holds, checked: the codes named (unit, kind, scale,
// text) exist, numbers fit their column, texts their width.
std::optional<codelist::Refusal> Check(DbConnection& conn, const Form& form,
                                       const codelist::Record& row);

// The settings row of a code ("SELECT * FROM DOBR WHERE DOBR_SIF = ?") and the tables the
// dialogs need.
QString RowSql();
bool Tables(SyLibClsDataBase& db);

// The values a row gets when its code is first saved: no name, the coded layout, empty rich
// texts, header 12240 x 2160 and body and footer 12240 x 1440 twips.
codelist::Record NewRow();

// The texts of DCFG the dialog of the code shows (the captions of the dependent costs).
codelist::Record SettingsRowValues(DbConnection& conn, const Form& form, QString* error);

// The save of the settings dialog, one unit of work: the row of the code (a new one with the
// values of NewRow where the dialog left them empty) with the values of the dialog's DOBR columns,
// and the DCFG texts of the code in the same transaction. Either all of it is stored or nothing.
codelist::Result Save(Recordset& row, const QString& code, codelist::Record values, bool adding);

// The save of the print-form dialog: its values on the row of the code; with headerToAll the
// header (DOBR_HRTF with its width and height) is also written into the stored rows of the
// other document forms.
codelist::Result SavePrint(Recordset& row, const QString& code, codelist::Record values,
                           bool adding, bool headerToAll);

// The document forms whose header the print-form dialog writes on request.
QStringList HeaderCodes();

}  // namespace dobr
