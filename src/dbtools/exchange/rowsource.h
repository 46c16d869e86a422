#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <memory>

namespace exchange {

// The code page of a text file: found from its bytes, or the one the user chose.
enum class CodePage { Auto, Win1250, Utf8 };

struct SourceOptions {
  CodePage codePage = CodePage::Auto;
  // Spreadsheets: merged cells are refused (the table import cannot tell which rows they
  // mean); a reader of blocks that fill blanks downwards may allow them.
  bool allowMergedCells = false;
  // Spreadsheets: at least this many fields, unnamed ones with an empty name, for a
  // reader that takes its columns by position.
  int minColumns = 0;
};

// The rows of one file. The first row names the fields; values are QVariant: text as
// QString, spreadsheet numbers as double, dates as QDateTime, booleans as bool, Null as
// an invalid QVariant. A file with typed fields (our XML) gives its values typed.
class RowSource {
 public:
  explicit RowSource(QString path) : path_(std::move(path)) {}
  virtual ~RowSource() = default;
  RowSource(const RowSource&) = delete;
  RowSource& operator=(const RowSource&) = delete;

  // Reads the field names and stands before the first data row; again from the start
  // when called a second time. False with error() set when the file cannot be read.
  virtual bool open() = 0;
  // The next data row, as many values as fields (missing cells Null). False at the end
  // (error() empty) or on a failure (error() names the file, row and column).
  virtual bool next(QVector<QVariant>& values) = 0;
  // How much of the file has been read, 0 to 100.
  virtual int progress() const = 0;
  // How a message names a column: its letters in a spreadsheet, its number elsewhere.
  virtual QString columnName(int index) const { return QString::number(index + 1); }

  const QString& path() const { return path_; }
  const QStringList& fields() const { return fields_; }
  // ADO type codes of the fields when the file carries them (our XML), else empty.
  const QVector<int>& fieldTypes() const { return types_; }
  const QString& error() const { return error_; }
  // A library's own text of what stopped the read (the XML parser's), for the error log;
  // empty when there is none.
  const QString& detail() const { return detail_; }
  // The file's row of the last row read (the field names are row 1 in text and sheets).
  int rowNumber() const { return row_; }

  // A message on one value: file, row, column (with its field name) and what is wrong.
  QString messageAt(int row, int column, const QString& what) const;
  // A message on the file as a whole.
  QString messageFile(const QString& what) const;

 protected:
  bool fail(const QString& message) {
    error_ = message;
    detail_.clear();
    return false;
  }
  bool failAt(int column, const QString& what) { return fail(messageAt(row_, column, what)); }
  // A failure told to the user in message, with the library's own text beside it.
  bool fail(const QString& message, const QString& detail) {
    fail(message);
    detail_ = detail;
    return false;
  }

  QString path_;
  QStringList fields_;
  QVector<int> types_;
  QString error_;
  QString detail_;
  int row_ = 0;
};

// The reader for the file's kind, by its extension: .xml (our XML), .xlsx, .xls, and text
// for every other extension (.txt, .csv, .tab ...).
std::unique_ptr<RowSource> OpenSource(const QString& path, const SourceOptions& options = {});

// A cell as text, trimmed: a whole number typed into a spreadsheet cell (an OIB, a code)
// reads back as a double and gives its digits without decimals; Null gives an empty text.
QString CellText(const QVariant& v);

// Writes a source's detail() to the error log under the module's name (nothing when empty).
void LogDetail(const RowSource& source, const QString& module);

// Spreadsheet column letters of a 0-based index: 0 "A", 25 "Z", 26 "AA".
QString ColumnLetters(int index);

// The last column a sheet has: XFD.
inline constexpr int kLastSheetColumn = 16383;
// The 0-based column of a cell reference ("C7" -> 2): letters A to Z (either case), then only
// digits. -1 for a reference without letters, with any other character, or past the sheet's
// last column (however long: the count stops there).
int CellColumn(QStringView ref);

}  // namespace exchange
