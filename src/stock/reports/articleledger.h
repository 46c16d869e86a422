#pragma once
#include <QDate>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>
#include "core/currency.h"

class DbConnection;

// The stock ledger of one business unit as the article cards and the analytical book read
// it: the lines of the year in posting order with their document's posting text, split
// into entry and exit sides with running balances. Quantities are doubles rounded to 3
// decimals after every addition (a grain store's stock runs to tens of millions of
// kilograms, which single precision cannot hold), pieces to 2, money Currency to 2.
namespace articleledger {

struct Line {
  QString jed, art, nor, vp, por, isp, par, kik, time, trid, job;
  float stp = 0, pak = 0;
  QDate dat;
  qint32 rbr = 0, poz = 0, blr = 0;
  qint64 id = 0;  // AUTOID
  int xx = 0;
  double kol = 0;
  Currency nc, cbp, cpn, csp, nv, vbp, vpn, vsp, mpvsp, mpvbp;
  std::array<QString, 8> a;
  std::array<float, 10> v{};
  QString posting;  // ZDOK_TXT of the line's document, empty without one
  QString partnerName;
};

// Which lines: one unit, then one article or a range of articles (and a group), and the
// card's filters. Codes are bound, never spliced.
struct Selection {
  QString unit;
  std::optional<QString> article;
  std::optional<std::pair<QString, QString>> range;
  std::optional<QString> group;  // DART_GRU starts with it
  bool withoutKits = false;      // leaves out the kinds N (normative) and S (composite)
  std::optional<int> direction;
  std::optional<QString> kind, partner, commission;  // an empty partner: lines without one
  bool partnerNames = false;
  bool narrow = false;  // only the columns the prints use (no attributes, sizes, lots)
};

// Reads the lines of the year's PDOK ordered by unit, article, date, time, direction and
// AUTOID (letter case and trailing blanks ignored in codes and times, as the databases compare).
// checkpoint (may be empty) is asked every 1,000 lines; false stops the read. False, with the
// reason, when the read failed or was stopped.
bool Read(DbConnection& c, int year, const Selection& s, std::vector<Line>* out,
          QString* error = nullptr, const std::function<bool()>& checkpoint = {});

// The price kinds of the prints: "1 - nabavne cijene", "2 - cijene bez poreza",
// "3 - cijene s porezom".
enum class PriceKind { Purchase = 0, WithoutTax = 1, WithTax = 2 };
QStringList PriceKindItems();
Currency PriceOf(const Line& l, PriceKind k);
Currency ValueOf(const Line& l, PriceKind k);
// The kind a unit type selects: types 1 to 4 and 6 the purchase price, 5 (retail) the price
// with tax; any other leaves the current one.
PriceKind PriceKindForUnitType(int type, PriceKind current);

// One line split by its direction: 0 and 1 enter, 2 leaves, 3 and 4 are stornos on the
// side of what they cancel, with negated quantity, pieces and value.
struct Sides {
  double inQty = 0, outQty = 0, inPcs = 0, outPcs = 0;
  Currency inVal, outVal;
};
Sides Split(int direction, double quantity, double pieces, Currency value);

// Running sums, each rounded at once after every addition.
struct Sums {
  double inQty = 0, outQty = 0, qty = 0;
  double inPcs = 0, outPcs = 0, pcs = 0;
  Currency inVal, outVal, val;
  // pieceDecimals: 2 on the card, 3 in the print's sum lines.
  void add(const Sides& s, int pieceDecimals = 2);
};

// A row of the on-screen card (the working table's computed fields).
struct CardRow {
  Sides sides;
  Currency price;
  double qty = 0, pcs = 0;  // running
  Currency val;
  double margin = 0;
  QString text;  // at most 40 characters
};
struct CardTotals {
  Sums sums;
  Currency nv, vbp, vsp, mpvsp;  // net sums, entry side minus exit side
};

// The card of the lines in their order: call mode 5 values at the price with tax, any other
// at the purchase price; profile is the company's customer profile (DCFG_KOR).
std::vector<CardRow> Card(const std::vector<Line>& lines, int callMode, int profile,
                          CardTotals* totals);
// The description of a card row.
QString CardText(const Line& l, int profile);

// A row of the prints: the line's sides at the price kind and the running balances of the
// article from its first line of the year.
struct PrintRow {
  const Line* line = nullptr;
  Sides sides;
  Currency price;
  double qty = 0, pcs = 0;
  Currency val;
};
std::vector<PrintRow> PrintRows(const Line* first, const Line* last, PriceKind kind);

}  // namespace articleledger
