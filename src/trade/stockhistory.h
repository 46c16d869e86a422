#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>
#include <array>
#include <vector>
#include "core/currency.h"

class Recordset;

// The movement history of one business unit and article that the open-item lists of
// transactions, lots and attributes walk.
namespace stockhistory {

struct Line {
  QString jed, isp, par, art, trid, job, usr;
  qint32 rbr = 0, poz = 0;
  int xx = 0;
  QDateTime dat;
  double kol = 0;
  Currency nc;
  std::array<QString, 8> a;  // PDOK_A01 .. PDOK_A08
};

struct Request {
  QString jed, art;
  QDate date;    // last date of the current year that counts
  QString trid;  // a transaction id, or empty for all
  // Before the year's opening balance of the unit and article exists, the previous year's
  // movements of both count too.
  bool previousYear = false;
  // The document being edited: its saved lines are left out (the caller counts the lines on
  // screen instead).
  QString editJed, editIsp;
  qint32 editRbr = 0;
};

struct History {
  std::vector<Line> previous;  // the whole previous year, when it counts
  std::vector<Line> current;   // the current year up to the date, the edited document left out
};

// Reads the history; a step that fails is logged under the procedure's name (shown to the
// user) and the rest is still read. Lines come by date, then as written.
History Read(const Request& request, const QString& procedure);

// The direction's sign as the lists book it: quantities of the storno directions are
// negated and rounded to three decimals.
double Negated(double q);

// Partner names (PART_NAZ, first 80 characters) by partner code, for the rows' codes.
QString PartnerName(const QString& par);

// Writes the fields of a new row of the result recordset; false, logged, when refused.
bool AddRow(Recordset& rs, const std::vector<std::pair<const char*, QVariant>>& fields,
            const QString& procedure);

// Logs a failure of an open-item list.
void Log(int number, const QString& description, const QString& procedure);

}  // namespace stockhistory
