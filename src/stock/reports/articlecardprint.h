#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>
#include "stock/reports/articleledger.h"

class ReportDocument;
class ReportSheet;

// The article's movements as the article card print and the analytical book draw them:
// the article block, the column titles, the lines of the period with the rows before it
// brought forward into "DONOS", then "PROMET" and "UKUPNO".
namespace articlecardprint {

struct Options {
  bool pieces = false;       // DCFG_TRG_KOMADI: the piece columns have width
  bool sizes = false;        // DCFG_TRG_SIZE: size rows under a line (card print)
  bool generalDonos = true;  // the card print shows the balances of "DONOS" in general form
  articleledger::PriceKind kind = articleledger::PriceKind::Purchase;
};

// What a sum line carries.
struct Totals {
  articleledger::Sums before, period, total;
  bool broughtForward = false;
  int printed = 0;  // lines of the period
};

void ArticleBlock(ReportDocument& doc, const QString& code, const QString& name,
                  const QString& unitOfMeasure);
void ColumnTitles(ReportDocument& doc, const Options& o);

// The period's part of the rows (dates as "yyyymmdd": before `from` brought forward, after
// `to` left out). The sheet (may be null) receives the article row first and a row per
// printed line. sizeTexts, when set, gives the size labels and quantities of a row.
Totals Article(ReportDocument& doc, const std::vector<articleledger::PrintRow>& rows,
               const QDate& from, const QDate& to, const Options& o, ReportSheet* sheet,
               const QString& articleCaption);

// The columns of the spreadsheet copy of the card print.
QStringList SheetColumns();

}  // namespace articlecardprint
