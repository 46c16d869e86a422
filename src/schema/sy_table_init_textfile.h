#pragma once
#include <QStringList>
#include <QVector>

namespace sy_table_init {
// What reading an init text file found.
enum class InitFileError { None, Missing, Empty, CodePage, ShortLine };

struct InitFileContent {
  InitFileError error = InitFileError::None;
  int line = 0;               // the first short line, counted from 1
  QVector<QStringList> rows;  // the fields of every data line
};

// The path of a table's init file: SYSTEM/INIT/<table>.TXT in the program's read-only folder.
QString InitFilePath(const QString& table);

// Reads a windows-1250, tab-separated init file whole. Blank lines and lines whose first
// field is the header word are passed over; a line with fewer than minFields fields makes the
// whole file bad, as does text that is not windows-1250 (UTF-8, UTF-16, bytes windows-1250
// leaves undefined) and a file without data lines.
InitFileContent ReadInitFile(const QString& path, const QString& header, int minFields);

// Shows why a file was not loaded; the table keeps its rows.
void ReportInitFile(const QString& path, const InitFileContent& content);
}  // namespace sy_table_init
