#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class DbConnection;

// The change of a partner's code in every table that holds partner codes, and the merge of two
// partners when the new code already belongs to one. The columns come from the code-usage rule
// of the partner list (code_usage::HoldersOf("PART")), so a table added to the definitions is
// never missed; tables and columns the database does not have are passed over. A change runs
// in one transaction: every table or none.
namespace partner_codechange {

struct Pair {
  QString oldCode;
  QString newCode;
};

struct Options {
  int businessYear = 0;
  // Earlier business years whose year tables change as well (0 to 100); later years always do.
  int years = 5;
  // Who asks, for the audit-log row of a change that reaches an earlier (closed) year.
  QString user;
  QString userName;
  // After each table: the share done (0 to 100) and the table being changed.
  std::function<void(int percent, const QString& table)> progress;
};

struct Result {
  bool ok = false;
  QString error;
  int merged = 0;   // pairs whose new code was another partner's
  qint64 rows = 0;  // references moved
  // Rows of the old code left in place because the new code already has a row with the same
  // key there (a bank account, a delivery address): "TABLE: n".
  QStringList kept;
  QStringList closedYears;  // earlier years reached, for which the audit log has a row
};

// Why a pair cannot be changed (empty when it can): an empty code, a new code longer than the
// partner code, an unknown old code, the same code twice.
QString CheckPair(DbConnection& conn, const Pair& pair);

// Changes every pair in order in one transaction (the new code of a pair may be the old code
// of a later one). A failing statement rolls everything back.
Result Change(DbConnection& conn, const std::vector<Pair>& pairs, const Options& options);

// One line of a code file with what is wrong with it (empty check when nothing).
struct FileRow {
  int line = 0;
  QString oldCode;
  QString newCode;
  QString check;
};

struct CodeFile {
  QString error;  // the file as a whole cannot be used
  bool header = false;
  std::vector<FileRow> rows;
  bool usable() const;  // no error and every row passes
};

// Reads a code file: the old and the new code on each line, separated by sep, a field in double
// quotes loses them; UTF-8 or else windows-1250. The first line is a header when it reads
// "POLJE1"/"POLJE2" or "Stara šifra"/"Nova šifra". Each row is checked against the partner
// table as the earlier rows of the file leave it.
CodeFile ReadCodeFile(DbConnection& conn, const QString& path, const QString& sep);

}  // namespace partner_codechange
