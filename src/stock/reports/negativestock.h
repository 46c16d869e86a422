#pragma once
#include <QDate>
#include <QString>
#include <QVector>
#include "company/dbconnection.h"

class ReportDocument;

// The days on which an article's stock in one unit, as its stock lines add up day by day,
// ends below zero.
namespace negativestock {

struct Criteria {
  QString unit;
  QDate from, to;
  QString kind;             // article kind letter; empty: every kind but S, K and N
  QString kindText;         // the kind as the list shows it ("R - Roba"); empty: "Sve"
  bool byArticles = false;  // "2 - po artiklima"
};

// One day of one article that ends below zero, with the line that closed it.
struct Day {
  QString jed, isp;
  qint32 rbr = 0;
  qint32 poz = 0;
  QDate dat;
  QString art, nart, jart;
  double before = 0;
  double after = 0;
};

// The days of the period in the listing's order. The stock is counted from the start of the
// business year, so a period that starts later begins with the stock of its first day. False,
// with the reason, when the read failed.
bool Lista_Kreiraj(DbConnection& c, int year, const Criteria& k, QVector<Day>& out,
                   QString* why = nullptr);

// The report: title and criteria on the first page, the column header on every page, the
// days grouped by document or by article.
void Ispis(ReportDocument& doc, const Criteria& k, const QString& unitName,
           const QVector<Day>& days, int borderHeader, int borderDetails);

}  // namespace negativestock
