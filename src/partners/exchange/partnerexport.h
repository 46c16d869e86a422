#pragma once
#include <QString>
#include <QVector>
#include <functional>
#include <memory>

class DbConnection;
class Recordset;

// The partner exports with a column choice: one for the web shop, one for e-invoice
// exchange. Each builds an in-memory table of the chosen columns over the partners of a
// list, which the export wizard then writes to a file.
namespace partner_export {

enum class Kind { Web, Eracun };

struct Column {
  const char* caption;
  const char* field;
  int width;    // characters of a text column, 0 for a number
  bool ticked;  // the e-invoice export's start value
};

const QVector<Column>& Columns(Kind kind);
// The partner's mark of the channel: PART_WEB or PART_ERACUN.
QString MarkField(Kind kind);
// The export wizard's name: PARTWEB or PARTERACUN.
QString FileName(Kind kind);
// The web shop's password is never handed on, whatever a stored choice says.
bool Exportable(const Column& c);

// Box i ticked when the i-th character of the stored choice is "1".
QVector<bool> ChoiceFromSetting(const QString& setting, int count);
QString SettingFromChoice(const QVector<bool>& choice);

// The export table: one field per chosen column in list order, one row per partner of
// the list (in its order; marked partners only when asked), values read whole from PART.
// A text longer than its column keeps its full length (the field is made wide enough),
// so nothing is cut on the way out. Null when no column is chosen or on a failure
// (error set then).
std::unique_ptr<Recordset> Build(DbConnection& conn, Kind kind, Recordset& partners,
                                 const QVector<bool>& chosen, bool onlyMarked,
                                 const std::function<void(int)>& progress, QString* error);

// Stores the web export's column choice in SCFG under EXPORTWEBPAR.
bool StoreWebChoice(DbConnection& conn, const QString& choice, QString* error);

}  // namespace partner_export
