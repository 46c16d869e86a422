#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

// Files the exchange tests read: zip archives and small workbooks built part by part, so a
// test can shape exactly the case it needs (inline strings, merged cells, a cut-off file).
namespace exchangefiles {

using Parts = std::vector<std::pair<QString, QByteArray>>;

// A zip archive of the parts (deflated); false when it cannot be written.
bool WriteZip(const QString& path, const Parts& parts);

// A workbook whose first sheet has the given sheetData rows (the <row> elements), shared
// strings and cell formats (the <xf> elements of cellXfs); extra goes after sheetData.
bool WriteXlsx(const QString& path, const QString& rows, const QStringList& shared = {},
               const QString& cellXfs = QStringLiteral("<xf numFmtId=\"0\"/>"),
               const QString& extra = {});

// Runs python3 with the script and arguments; its standard output, or an empty text with
// a test failure when it did not exit with 0.
QString Python(const QString& script, const QStringList& args = {});

bool WriteFile(const QString& path, const QByteArray& bytes);

}  // namespace exchangefiles
