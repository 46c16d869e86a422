#include "weighbridge/reckoning/standardrows.h"

#include "core/format.h"

namespace vaga_standard {

namespace {

QString cell(const TableRow& row, int i) {
  return row.value(i).trimmed();
}

bool zeroOrEmpty(const QString& text) {
  double v = 0;
  return text.isEmpty() || (sy_format::ParseNumber(text, v) && v == 0);
}

// An empty cell is 0.
bool number(const QString& text, double& out) {
  out = 0;
  return text.isEmpty() || sy_format::ParseNumber(text, out);
}

bool amount(const QString& text, Currency& out) {
  out = Currency();
  return text.isEmpty() || sy_format::ParseCurrency(text, out);
}

QString notANumber(const QString& what, const QString& text, int item) {
  return QStringLiteral("%1 \"%2\" nije broj (stavka %3).").arg(what, text).arg(item);
}

std::vector<TableRow> itemsOf(const TableRows& rows) {
  std::vector<TableRow> items;
  for (const TableRow& r : rows)
    if (!IsEmptyRow(r)) items.push_back(r);
  return items;
}

}  // namespace

TableRows DryingRows(const DryingTable& table) {
  TableRows rows;
  for (const DryingStep& s : table)
    rows.push_back(
        {QString::number(s.moisture), sy_format::Format(s.cost, QStringLiteral("##0.000"))});
  return rows;
}

TableRows PriceRows(const PriceTable& table) {
  TableRows rows;
  for (const MoisturePrice& m : table.ranges)
    rows.push_back({NumberText(m.lower) + QLatin1Char('-') + NumberText(m.upper),
                    sy_format::Format(m.price, QStringLiteral("##0.00"))});
  for (const ClassPrice& c : table.classes)
    rows.push_back({c.grade, NumberText(c.hek), NumberText(c.pro),
                    sy_format::Format(c.price, QStringLiteral("######0.00"))});
  return rows;
}

bool IsEmptyRow(const TableRow& row) {
  for (int i = 0; i < row.size(); ++i)
    if (!zeroOrEmpty(cell(row, i))) return false;
  return true;
}

bool PackDryingRows(const TableRows& rows, QString& text, QString& error, int* item) {
  text.clear();
  if (item) *item = 0;
  const std::vector<TableRow> items = itemsOf(rows);
  DryingTable steps;
  for (size_t i = 0; i < items.size(); ++i) {
    const int index = int(i) + 1;
    double moisture = 0;
    DryingStep step;
    const QString m = cell(items[i], 0), c = cell(items[i], 1);
    if (!number(m, moisture) || !amount(c, step.cost)) {
      error = !number(m, moisture) ? notANumber(QStringLiteral("Ulazna vlaga"), m, index)
                                   : notANumber(QStringLiteral("Trošak sušenja"), c, index);
      if (item) *item = index;
      return false;
    }
    step.moisture = sy_format::Format(moisture, QStringLiteral("#0")).toInt();
    steps.push_back(step);
  }
  return PackDryingTable(steps, text, error, item);
}

bool PackPriceRows(PriceLayout layout, const TableRows& rows, QString& text, QString& error,
                   int* item) {
  text.clear();
  if (item) *item = 0;
  const std::vector<TableRow> items = itemsOf(rows);
  PriceTable table;
  table.layout = layout;
  const auto refuse = [&](int index, const QString& why) {
    error = why;
    if (item) *item = index;
    return false;
  };
  for (size_t i = 0; i < items.size(); ++i) {
    const int index = int(i) + 1;
    const TableRow& r = items[i];
    if (layout == PriceLayout::Moisture) {
      MoisturePrice m;
      const QString range = cell(r, 0);
      const QStringList bounds = range.split(QLatin1Char('-'));
      if (bounds.size() != 2 || bounds[0].trimmed().isEmpty() || bounds[1].trimmed().isEmpty() ||
          !number(bounds[0].trimmed(), m.lower) || !number(bounds[1].trimmed(), m.upper))
        return refuse(index, QStringLiteral("Raspon vlage \"%1\" nije ispravan: upišite donju i "
                                            "gornju granicu, npr. 10-12 (stavka %2).")
                                 .arg(range)
                                 .arg(index));
      if (!amount(cell(r, 1), m.price))
        return refuse(index, notANumber(QStringLiteral("Otkupna cijena"), cell(r, 1), index));
      table.ranges.push_back(m);
    } else {
      ClassPrice c;
      c.grade = cell(r, 0);
      if (c.grade.isEmpty())
        return refuse(index, QStringLiteral("Klasa mora biti upisana (stavka %1).").arg(index));
      if (!number(cell(r, 1), c.hek))
        return refuse(index, notANumber(QStringLiteral("Hektolitarska masa"), cell(r, 1), index));
      if (!number(cell(r, 2), c.pro))
        return refuse(index, notANumber(QStringLiteral("Proteini"), cell(r, 2), index));
      if (!amount(cell(r, 3), c.price))
        return refuse(index, notANumber(QStringLiteral("Otkupna cijena"), cell(r, 3), index));
      table.classes.push_back(c);
    }
  }
  return PackPriceTable(table, text, error, item);
}

}  // namespace vaga_standard
