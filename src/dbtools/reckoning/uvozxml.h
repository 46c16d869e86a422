#pragma once
#include <QString>

class Recordset;

namespace sy_util {

// Appends the rows of one of our XML exports to the table the recordset reads (the base
// table of its fields), in one transaction, and re-queries the recordset. Fields of the
// file without a namesake in the table are left out, AUTOID is never written. False with
// the reason (file, row and column named) when nothing was written.
bool UvozXmlUTabeluDatoteka(const QString& path, Recordset& rs, QString* error);

}  // namespace sy_util
