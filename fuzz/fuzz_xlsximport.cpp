// Import of .xlsx workbooks: any bytes read without a crash. The first byte sets the reader's
// options (merged cells allowed, a least count of columns). The rest is a zip file when it
// starts with "PK", else the workbook's parts separated by byte 1 (the sheet, the shared
// strings, the styles, the workbook, its relationships, the content types), which are zipped
// here, so that the edits reach the XML that the zip's checksums would otherwise guard.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdlib>
#include <iterator>
#include "exchangefiles.h"
#include "importfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  exchange::SourceOptions options;
  options.allowMergedCells = data[0] & 1;
  options.minColumns = (data[0] >> 1) & 7;
  const QByteArray rest(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
  if (rest.startsWith("PK")) {
    fuzzimport::ReadFile(rest, QStringLiteral("xlsx"), options);
    return 0;
  }
  static const char* const names[] = {
      "xl/worksheets/sheet1.xml", "xl/sharedStrings.xml",       "xl/styles.xml",
      "xl/workbook.xml",          "xl/_rels/workbook.xml.rels", "[Content_Types].xml"};
  const QList<QByteArray> pieces = rest.split('\x01');
  exchangefiles::Parts parts;
  for (qsizetype i = 0; i < pieces.size() && i < qsizetype(std::size(names)); ++i)
    parts.emplace_back(QString::fromLatin1(names[i]), pieces[i]);
  const QString zip =
      QDir::tempPath() +
      QStringLiteral("/korvena-fuzz-%1-parts.zip").arg(QCoreApplication::applicationPid());
  QFile::remove(zip);
  if (!exchangefiles::WriteZip(zip, parts)) abort();
  QFile f(zip);
  if (!f.open(QIODevice::ReadOnly)) abort();
  fuzzimport::ReadFile(f.readAll(), QStringLiteral("xlsx"), options);
  f.close();
  QFile::remove(zip);
  return 0;
}
