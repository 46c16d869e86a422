#pragma once
#include <QByteArray>
#include <optional>

#include "masterdata/reckoning/codelist.h"

class DbConnection;
class Recordset;
class ReportDocument;

// The purchase block: the one-page purchase document of a settlement that buyer and farmer
// sign, with the national payment barcode when the form settings "VAGAOBR" ask for it.
namespace otkblok {

struct Options {
  bool printDate = false;  // "Štampano: " and the time in the page foot
  int year = 0;            // the business year: currency, conversion row
};

// The payment barcode's data of the current settlement; empty when nothing is payable.
QByteArray BarcodePayload(DbConnection& conn, Recordset& settlement, int year);

// The document set-up, then one page for every settlement of the recordset (opened by
// obrblok::OpenSettlements).
void Build(ReportDocument& doc, DbConnection& conn, Recordset& settlements,
           const std::optional<codelist::Record>& settings, const Options& options);

}  // namespace otkblok
