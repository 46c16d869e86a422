#pragma once
#include <QHash>
#include "stock/yearend/runlog.h"

// The article, partner and stock checks of the data check; they only report.
namespace datacheck {

class ArticleChecks {
 public:
  ArticleChecks(stock::yearend::RunLog& log, int year) : log_(log), year_(year) {}

  // Kinds written on the stock lines against the article table, prices with tax of composite
  // articles against their norms (with TRGPROCIJSLOART 2), duplicate article codes.
  bool Provjera_DART();
  // Duplicate partner codes.
  bool Provjera_PART();
  // The stock the year's lines add up to against the price list's.
  bool Provjera_ZAL();
  // The prices of each article's last input against the price list's; articles missing from
  // the article table.
  bool Provjera_CIJ();

 private:
  // Article kinds by code, the first row of a doubled code.
  bool loadKinds();
  void heading(const QString& text);
  void finding(const QStringList& columns);
  QString y() const { return QString::number(year_); }

  stock::yearend::RunLog& log_;
  int year_;
  QHash<QString, QString> kinds_;
};

}  // namespace datacheck
