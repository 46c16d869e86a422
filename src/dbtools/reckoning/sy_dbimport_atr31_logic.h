#pragma once
#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>

class DbConnection;
class Recordset;

// The reckoning of the web attribute import: the work list read from the first sheet of
// a workbook and its import into the attribute values DWAP, the values of each article
// DWAA and the article's flag DART_WEBNOA.
namespace sy_dbimport_atr31_logic {

// The empty work list: TMP_F1 to TMP_F4, texts of 255 characters.
std::unique_ptr<Recordset> crTMPIMPORT();

// The sheet's rows after the header, by position: article code, level-1, level-2 and
// level-3 value. A blank in the first three columns takes the value above; the first row
// whose fourth cell is blank ends the list. False with the reason (file, row, column).
bool LoadWorkList(const QString& path, Recordset& work, QString* error);

// Writes the work list into the attribute tables in one transaction; false with the
// reason when nothing was written.
bool Import(DbConnection& conn, Recordset& work, const QDateTime& now,
            const std::function<void(int)>& progress, QString* error);

}  // namespace sy_dbimport_atr31_logic
