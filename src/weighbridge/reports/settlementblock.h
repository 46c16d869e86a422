#pragma once
#include <QString>
#include <optional>

#include "masterdata/reckoning/codelist.h"

class DbConnection;
class Recordset;
class ReportDocument;

// The settlement block: the printed account of a purchase settlement for the farmer (parties
// and parameters, every weighing note, the reduction to the standard, what is paid with tax,
// the warehouse costs and the statements), between the rich-text blocks of "VAGAOBR".
namespace obrblok {

inline constexpr const char* SettingsCode = "VAGAOBR";
inline constexpr const char* Right = "920833";  // the settlement list's

// "VAGAZOBR" / "VAGAPOBR" and the business year.
QString HeaderTable();
QString RowTable();

// The settlements of a unit and kind numbered from..to, in number order.
bool OpenSettlements(Recordset& settlements, DbConnection& conn, const QString& unit,
                     const QString& kind, int from, int to);

struct Options {
  bool leaveOutDeliverer = false;  // customer profile 70
  bool printDate = false;          // "Tiskano: " and the time in the page foot
  int year = 0;                    // the business year: captions and units by year
};

// The document set-up, then a block for every settlement of the recordset, each from a new
// page; one settlement is counted "Stranica: i/n", a range per settlement.
void Build(ReportDocument& doc, DbConnection& conn, Recordset& settlements,
           const std::optional<codelist::Record>& settings, const Options& options);

}  // namespace obrblok
