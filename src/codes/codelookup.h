#pragma once
#include <QString>
#include <QVariant>
#include <QVector>

// The one-row reads of the code validators, guards and value lookups on the company
// database, and their warning. Values are always bound; table and column names come only
// from the callers' constants and the validated business year.
namespace codelookup {

enum class Found { Row, NoRow, Failed };

// The first row of "SELECT columns FROM table WHERE condition" (the condition holds the
// "?" marks of params). Failed when there is no open company database or the statement
// fails (a missing table, a lost connection); nothing is shown or logged then.
Found firstRow(const QString& columns, const QString& table, const QString& condition,
               const QVariantList& params, QVector<QVariant>* row);

// Runs one changing statement on the company database; false when it could not run.
bool exec(const QString& sql, const QVariantList& params);

// A key as the lookups compare it: padded or cut to the column width, as FixLen writes it.
// Binding drops the padding again, as the old engines ignored trailing blanks.
QString key(const QString& code, int width);

// The value of a small-integer flag column; Null and anything not a number count as 0.
int flag(const QVariant& v);
// A text column's value; Null is the empty text.
QString text(const QVariant& v);

// The warning of every check routine: the exclamation style with OK, the program's title.
void warn(const QString& message);
// The warning, then false: how a check routine refuses.
bool refuse(const QString& message);
inline bool refuse(const char16_t* message) {
  return refuse(QString::fromUtf16(message));
}

// The open company's business year when it is four digits, else the empty text; table
// names of year tables are built only from it.
QString businessYear();

}  // namespace codelookup
