#pragma once
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "weighbridge/reckoning/purchasestandard.h"

class DbCells;
class DbConnection;
class ReportDocument;
class ReportSheet;

// What the four weighing and settlement reports share: their criteria, the lines that
// name the criteria on the first page, the sums with averages of the quality properties,
// and the number formats of their cells.
namespace vaga_izv {

enum class Report { NotesByGoods, NotesByPartners, SettlementsByGoods, SettlementsInOut };

// The form's name ("vaga_i_odvage_ppa" ...), which also names its spreadsheet file.
QString FormName(Report r);
// The right a report needs: the weighing notes' or the settlements'.
QString RightOf(Report r);
// The spreadsheet of the last list of the report, in the TEMP folder of the data folder.
QString SheetPath(Report r);

// The criteria of a run. A code criterion with a value stands for "=", none for "Sve".
struct Criteria {
  QString unit;
  QDate from;
  QDate to;
  std::optional<QString> scale;
  std::optional<QString> goods;
  std::optional<QString> owner;
  std::optional<QString> sender;
  std::optional<QString> receiver;
  std::optional<QString> place;
  std::optional<int> settlementType;  // 1 to 3; none: every type
  bool out = false;                   // "Izlaz"
  int sort = 0;                       // index of the order box
};

// Empty when the period can be reported, else why not.
QString CheckPeriod(const Criteria& c);

// The lines under the title of the first page, by the report's criteria rows.
QStringList CriteriaLines(DbConnection& conn, Report r, const Criteria& c);

struct Party {
  QString code;
  QString name;
  QString place;
};

// What every row of the four lists starts with.
struct RowHead {
  QString goods;
  QString goodsName;
  Party owner;
  Party sender;
  Party receiver;
  QDate date;
  QString unit;
  QString kind;  // the scale of a note, the document kind of a settlement
  double number = 0;
};

// "SELECT" the rows of a year table (prefix "VAGADODV" or "VAGAZOBR") with the names of
// their goods and partners joined, "WHERE" the unit is the first parameter.
QString JoinedSelect(const QString& table, const QString& prefix);
// The positions of the head's columns in such a result, found once by name (upper case).
struct HeadColumns {
  int goods = -1, goodsName = -1, date = -1, unit = -1, kind = -1, number = -1;
  std::array<std::array<int, 3>, 3> parties{};  // owner, sender, receiver: code, name, place
};
HeadColumns FindHead(const QHash<QString, int>& index, const QString& prefix);
// The head of a row, names cut to 80 and places to 20 characters.
void ReadHead(RowHead& h, const HeadColumns& c, const DbCells& cells);

using Quality = std::array<std::optional<float>, vaga_standard::kProperties>;

// Quantity sums and, per quality property, the sum of value × basis and the basis of the
// rows that measured the property: a row without a value does not pull the average down.
struct Sums {
  std::vector<double> quantity;
  std::array<double, vaga_standard::kProperties> weighted{};
  std::array<double, vaga_standard::kProperties> basis{};

  explicit Sums(int quantities = 0) : quantity(size_t(quantities), 0.0) {}
  void add(const std::vector<double>& q, double base, const Quality& values);
  void subtract(const Sums& o);
  // Weighted average, 2 decimals (half to even); none without a measured basis.
  std::optional<double> average(int property) const;
};

// How a build ended: false when stopped before its end; rows the spreadsheet could not
// take are counted.
struct Outcome {
  bool complete = true;
  int sheetRows = 0;
  int sheetFailures = 0;
};

// Codes compare as the databases compare them: trailing blanks and letter case ignored.
int CompareCodes(const QString& a, const QString& b);
// A spreadsheet row, counted as written or failed.
void WriteRow(ReportSheet* sheet, const QVariantList& row, Outcome& o);

// Cell texts: the general number format, empty for 0 where a cell stays empty then.
QString Number(double v, bool emptyWhenZero = true);
QString Date(const QDate& d);  // "dd.mm.yyyy", empty for the empty date
QString DocumentNumber(const QString& unit, const QString& kind, double number);
QString QualityCell(const Quality& q, int property);  // empty when not measured or 0
QString AverageCell(const Sums& s, int property);     // empty without a measured basis

// Two rows of a list in 7 points, boxed with lines between the columns: the first in format,
// the second in secondFormat (empty: the same); the cells of the ten properties come last,
// the first five in the first row and the others in the second.
void RowPair(ReportDocument& doc, const QString& format, QStringList one, QStringList two,
             const std::function<QString(int property)>& property,
             const QString& secondFormat = QString());

// The document set-up of every list: landscape, 10 points, page texts, the RTF copy.
void SetUpDocument(ReportDocument& doc);
// A table of one row, 100 % wide, no border, centred, in the given size.
void CentredLine(ReportDocument& doc, const QString& text, double size);
// The title, the criteria lines on the first page, an empty line.
void PageTitle(ReportDocument& doc, const QString& title, const QStringList& criteria);
// A heading of one row in "<100%" with border, 8 points bold.
void Caption(ReportDocument& doc, const QString& text, bool grey = false);
// Lets the window repaint and take Esc now and then inside a long group; the build still
// stops only between groups.
void Breathe(size_t row);
// An empty line.
void Gap(ReportDocument& doc);
// The end of a group: the window's events; false, and the list incomplete, when a stop was
// asked for.
bool GroupDone(ReportDocument& doc, Outcome& o);
// After the groups: an empty line and the grand total when the list ran to its end, else a
// line saying that it is not complete; then the document ends.
void Finish(ReportDocument& doc, const Outcome& o, const std::function<void()>& grandTotal);

// The body of a grouped list, after the document has started: for each run of rows with
// the same key an empty line, the group's heading, its rows and its total; then the grand
// total, or after a stop asked for at a group's end the mark of an incomplete list.
template <class Row>
void Groups(ReportDocument& doc, Outcome& o, const std::vector<Row>& rows, int quantities,
            const std::function<QString(const Row&)>& key,
            const std::function<void(const Row& first)>& heading,
            const std::function<void(const Row&, Sums& group, Sums& grand)>& row,
            const std::function<void(const QString& label, const Sums&)>& total) {
  Sums grand(quantities);
  for (size_t i = 0; i < rows.size();) {
    const Row& first = rows[i];
    const QString k = key(first);
    Sums group(quantities);
    Gap(doc);
    heading(first);
    for (; i < rows.size() && CompareCodes(key(rows[i]), k) == 0; ++i) {
      Breathe(i);
      row(rows[i], group, grand);
    }
    total(QStringLiteral("Ukupno"), group);
    if (!GroupDone(doc, o)) break;
  }
  Finish(doc, o, [&] { total(QStringLiteral("Sveukupno"), grand); });
}

}  // namespace vaga_izv
