#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>

class DbConnection;
struct DbColumn;
class LayoutSettings;
class Recordset;
struct GridColumn;

// What the lookup browser does to its list, without the window: searching, sorting,
// marking, refreshing, and the cells that particular lists compute. Every operation works
// on the caller's recordset and keeps its current row where it says so.
namespace sy_brsif_logic {

// A lookup's query narrowed to the columns the list needs: in "SELECT * FROM <table> ..." the
// star becomes AUTOID (when the table has it) and the wanted fields that the table has, in the
// table's order, so a list of a million rows reads a few columns instead of all of them. Any
// other query, or one whose wanted fields the table lacks, comes back as given.
QString ShownColumnsSql(const QString& sql, const QStringList& wanted,
                        const QVector<DbColumn>& tableColumns);
// The table of such a query; empty for any other.
QString StarQueryTable(const QString& sql);

// The filter bar's texts (field, text typed) as a condition the database runs over the list's
// query, with its values, for the rows the list's own filter then takes: text and memo fields
// hold the text (textMode 1 on a text field: begin with it), "*" and "%" standing for any run of
// characters as in the list's filter. False when a text is typed in a field of another type or
// a field is no plain column name of the list (fieldType gives -1): that filter waits for
// the list's rows.
bool DatabaseCondition(const QVector<QPair<QString, QString>>& typed,
                       const std::function<int(const QString&)>& fieldType, int textMode,
                       QString* condition, QVariantList* values);

// The condition of the find dialog for a field of that ADO type and an operator
// (">=", "<=", "LIKE", "=", "<>", ">", "<"): text fields compare with the text (LIKE: the
// text anywhere), memo fields with the text anywhere, date fields with the date, every
// other field with the numeric value of the text.
QString FindCriteria(const QString& field, int adoType, const QString& op, const QString& text);

enum FindDirection { FindFirst = 0, FindNext = 1, FindPrevious = 2, FindLast = 3 };
// From the first row forward, the next forward, the previous backward or the last backward,
// the row it starts on included. A search that finds nothing, or fails, leaves the row that
// was current; returns whether a row was found.
bool FindRow(Recordset& rs, const QString& criteria, int direction);

// Sorts by the field ascending, or descending when the list is already sorted ascending by
// it; the current row stays current. Returns true when the order is now descending. An
// empty field changes nothing and counts as ascending.
bool SortByField(Recordset& rs, const QString& field);

// Quick search of a typed text on the search column: from the next row when the current
// row's text begins with one of the typed letters, else from the first row, the first row
// whose field begins with the text; none found leaves the current row.
bool QuickSearch(Recordset& rs, const QString& field, const QString& typed);

// The first row whose field is at least the value; the last row when there is none.
void GoToValue(Recordset& rs, const QString& field, const QString& value);

// SLOG_SEL of the current row, or of every row (the current row staying), set and saved.
bool Mark(Recordset& rs, bool marked);
bool MarkAll(Recordset& rs, bool marked);
// SLOG_SEL of the current row set to the value a ticked or cleared check box gives, and
// saved: the grid's -1 of a ticked box is stored as 1, any other value as given.
bool StoreTick(Recordset& rs, const QVariant& value);

// Runs the list's query again and makes the row that was current current again, found by
// AUTOID when the list has it, else by the key field given; the first row when it is gone.
bool Refresh(Recordset& rs, const QString& keyField = QString());

// A whole-number colour of a cell or a row (0x00BBGGRR); -1 for no colour: empty, not a
// number, 0 or the system colour of window backgrounds.
qint64 StoredColour(const QVariant& value);

// The text of a cell of the article price list ("DARTDCIJ") whose column hands its text to
// the list: quantities of 0 empty, the margin on the purchase price ("Marža") and the price
// less 5 % ("MPC-5%") computed from the row. rowValue gives a field of the cell's row.
// Other columns keep the value's own text.
QString DartDcijCellText(const GridColumn& column, const QVariant& value,
                         const std::function<QVariant(const QString& field)>& rowValue,
                         const LayoutSettings& settings);

// The grid caption of the currency list from the exchange-list date of its current row:
// "#" without a date; false (caption unchanged) for an empty list or a date that does not read.
bool DvalCaption(Recordset& rs, QString* caption);

// A window's place and size in twips.
struct Geometry {
  int left = 0, top = 0, width = 0, height = 0;
  bool operator==(const Geometry&) const = default;
};
// The browser's window: at the caller's position with the size its grid asks for, kept on
// the screen and stretched to its right edge and to 480 twips above its bottom; with the
// workstation option "Unos_ViewBrSif" 2 or 3 the right 95 % or 60 % of the screen.
Geometry WindowGeometry(const Geometry& natural, int screenWidth, int screenHeight, int viewOption);

// The chart of accounts of the business year with its balances recomputed from the year's
// journal: the stored balances of the whole chart are cleared, the chart opened anew
// (updatable, by account) and each account's debit, credit and balance added from the
// journal totals. Accounts saved before a failure keep their values; the error is returned.
std::unique_ptr<Recordset> FkonBalances(DbConnection& conn, const QString& year, QString* error);

}  // namespace sy_brsif_logic
