#pragma once
#include <QString>
#include <QStringList>
#include <functional>

class Recordset;

namespace exchange {

enum class ExportFormat { Xml, Xlsx, Txt, Json };

struct ExportOptions {
  ExportFormat format = ExportFormat::Xml;
  QString path;
  // The chosen fields in the order they are written (text and JSON); the spreadsheet
  // takes them in the recordset's order, XML writes every field.
  QStringList fields;
  // The spreadsheet's sheet name.
  QString sheetName;
};

struct ExportResult {
  bool ok = false;
  int rows = 0;
  QString error;
};

// Writes the visible rows of the recordset into a new file; the recordset's position and
// rows stay as they were. The file is written whole or not at all: it replaces an
// existing file only once it is complete.
//   XML   our recordset XML (every field), which the import reads back;
//   Xlsx  a sheet with a header row; numbers as numbers, dates as "dd.mm.yyyy" text, no
//         column for AUTOID, booleans or binary fields;
//   Txt   windows-1250, TAB between values, CR LF, a header line when there are rows;
//         numbers and dates in the Croatian format; a value holding a TAB, a line break
//         or starting with a double quote is quoted, its quotes doubled;
//   Json  UTF-8, an array of one object per row (RFC 8259): numbers with ".", dates as
//         "dd.mm.yyyy" text, a Null text as "", other Null values as null.
// progress gets the percentage of rows written.
ExportResult ExportRecordset(Recordset& rs, const ExportOptions& options,
                             const std::function<void(int percent)>& progress = {});

// A value as the text export writes it.
QString TextExportValue(const QVariant& v, int adoType);

}  // namespace exchange
