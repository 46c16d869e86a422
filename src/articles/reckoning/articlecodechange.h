#pragma once
#include <QString>
#include <functional>

#include "codes/codechange.h"

class DbConnection;

// The change of an article's code everywhere it is stored (the shared code change over DART),
// and the move of an article to another tax group, which recomputes the values and prices
// without tax of its lines and price rows from those with tax.
namespace article_codechange {

using code_change::CodeFile;
using code_change::FileRow;
using code_change::Options;
using code_change::Pair;
using code_change::Result;

// addEan: a code file's old code may also be an additional EAN (DEAN).
code_change::Owner Owner(bool addEan);

QString CheckPair(DbConnection& conn, const Pair& pair);
Result Change(DbConnection& conn, const std::vector<Pair>& pairs, const Options& options);
// The old code of a line may be an article's code or EAN (or additional EAN with addEan); the
// rows carry the article code it stands for.
CodeFile ReadCodeFile(DbConnection& conn, const QString& path, const QString& sep, bool addEan);

// The factor that takes a value with tax to the value without it, in single precision as the
// prices were always reckoned: 0.8 at 25 %, 0.8849558 at 13 %.
float TaxFactor(float rate);

struct TaxChange {
  QString article;   // DART_SIF
  QString newGroup;  // DPOR_SIF
  int businessYear = 0;
  // After each table: the share done (0 to 100) and the table.
  std::function<void(int percent, const QString& table)> progress;
};

// Moves the article's lines of the business year (purchase, delivery, sale, auxiliary
// documents, point-of-sale days, transfers, price-change records, the stock ledger), its price
// rows and the article itself to the group, in one transaction. Values without tax follow the
// values with tax less the deposit fee: to the cent below on the file database, rounded to the
// cent on the server. False with the reason on failure; nothing is changed then.
bool ChangeTaxGroup(DbConnection& conn, const TaxChange& change, QString* error);

}  // namespace article_codechange
