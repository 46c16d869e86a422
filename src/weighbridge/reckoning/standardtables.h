#pragma once
#include <QString>
#include <vector>
#include "core/currency.h"

// The drying-cost and price tables of a purchase standard, packed into one text column each:
// items separated by ";", fixed-width fields, amounts as digit strings scaled to whole units.
// Readers refuse what the packers would never write, so a damaged text is reported instead of
// being half applied.
namespace vaga_standard {

// Drying cost: "MMCCCCCC", moisture bound 01-99 and the cost times 1000 ("14005500": up to
// 14 % the cost is 5.5). The column holds 255 characters, so 28 items.
struct DryingStep {
  int moisture = 0;  // whole percent, 1 to 99
  Currency cost;     // three decimals, 0 to 999.999
};
using DryingTable = std::vector<DryingStep>;
constexpr int kDryingTextSize = 255;
constexpr int kDryingStepsMax = 28;

// Steps in ascending order of moisture (a text written out of order is sorted), each moisture
// once. An empty text is an empty table.
bool ReadDryingTable(const QString& text, DryingTable& out, QString& error);
// The costs are rounded to thousandths as the text keeps them; the steps are sorted. A step
// refused is told in item (1-based, in the order given).
bool PackDryingTable(const DryingTable& steps, QString& out, QString& error, int* item = nullptr);

// The step that applies to an average moisture: the first whose bound is not below it. Null
// above the last bound and for an empty table: no drying cost.
const DryingStep* DryingStepFor(const DryingTable& table, float moisture);

// Price tables. Moisture layout, 20 characters an item: the range "10-12" padded to 10 and
// the price times 100 in 10 digits. Class layout, 25 characters an item: class, hectolitre
// weight and protein padded to 5 each and the price times 100 in 10 digits. The width of the
// items tells the layouts apart, so a table is read as it was written in any year.
enum class PriceLayout { Moisture, Class };
constexpr int kPriceTextSize = 800;

struct MoisturePrice {
  double lower = 0;  // moisture range, %, bounds included
  double upper = 0;
  Currency price;  // two decimals, 0 to 999
};
struct ClassPrice {
  QString grade;   // the class the user names the line by, a number of up to 5 characters
  double hek = 0;  // hectolitre weight, kg/hl; 0 when not given
  double pro = 0;  // protein, %; 0 when not given
  Currency price;  // two decimals, 0 to 999999
};
struct PriceTable {
  PriceLayout layout = PriceLayout::Moisture;
  std::vector<MoisturePrice> ranges;  // the moisture layout
  std::vector<ClassPrice> classes;    // the class layout
};

// The layout a new table of the goods gets in a business year: classes for goods "5" in
// 2023, moisture ranges in every other case.
PriceLayout PriceLayoutOfYear(const QString& goodsCode, int year);
// The layout of a stored text; an empty (or unreadable) text takes the year's layout.
PriceLayout PriceLayoutFor(const QString& text, const QString& goodsCode, int year);

// Reads the text in the layout it was written in; an empty text gives an empty table in the
// year's layout.
bool ReadPriceTable(const QString& text, const QString& goodsCode, int year, PriceTable& out,
                    QString& error);
// Packs the items of the table's layout in their order; prices rounded to cents. An item
// refused is told in item (1-based); a text too long for the column in none (0).
bool PackPriceTable(const PriceTable& table, QString& out, QString& error, int* item = nullptr);

// A number as the tables write a moisture bound, hectolitre weight or protein: the shortest
// text with the decimal comma ("10", "12,5").
QString NumberText(double v);

}  // namespace vaga_standard
