#include "weighbridge/reckoning/standardtables.h"
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include "core/format.h"

namespace vaga_standard {

namespace {

constexpr int kMoistureItem = 20;
constexpr int kClassItem = 25;
constexpr int kPriceDigits = 10;
constexpr int64_t kMoisturePriceMax = 999;
constexpr int64_t kClassPriceMax = 999999;

QString rightTrimmed(const QString& text) {
  qsizetype n = text.size();
  while (n > 0 && text.at(n - 1).isSpace()) --n;
  return text.left(n);
}

// The items of a packed text; a separator at the very end gives no empty last item.
QStringList itemsOf(const QString& text) {
  const QString t = rightTrimmed(text);
  if (t.trimmed().isEmpty()) return {};
  QStringList items = t.split(QLatin1Char(';'));
  if (items.size() > 1 && items.last().isEmpty()) items.removeLast();
  return items;
}

bool allDigits(const QString& s) {
  if (s.isEmpty()) return false;
  for (QChar c : s)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  return true;
}

// A number as the table editors accept it: digits with an optional decimal comma (or point),
// no sign, no thousands separator.
bool readNumber(const QString& text, double& out) {
  static const QRegularExpression re(QStringLiteral("^[0-9]+(?:[.,][0-9]+)?$"));
  const QString t = text.trimmed();
  if (!re.match(t).hasMatch()) return false;
  QString p = t;
  p.replace(QLatin1Char(','), QLatin1Char('.'));
  bool ok = false;
  out = p.toDouble(&ok);
  return ok;
}

// An amount scaled to whole units in a fixed count of digits, rounded as the format rounds;
// false when it is negative or above max units.
bool scaledDigits(Currency amount, int scale, int digits, int64_t maxUnits, QString& out) {
  // Checked before scaling, so that no amount can overflow the multiplication.
  if (amount < Currency() || amount > Currency::fromInt(maxUnits / scale + 1)) return false;
  const QString d = sy_format::Format(amount * scale, QString(digits, QLatin1Char('0')));
  if (d.size() != digits || d.toLongLong() > maxUnits) return false;
  out = d;
  return true;
}

QString itemError(const QString& table, int index, const QString& item) {
  return QStringLiteral("%1 nije ispravna: stavka %2 (\"%3\").").arg(table).arg(index).arg(item);
}

const QString kDryingName = QStringLiteral("Tablica troška sušenja");
const QString kPriceName = QStringLiteral("Tablica otkupnih cijena");

QString dryingCostRange(int index) {
  return QStringLiteral("Trošak sušenja mora biti od 0 do 999,999 (stavka %1).").arg(index);
}

QString dryingMoistureRange(int index) {
  return QStringLiteral("Vlaga u tablici troška sušenja mora biti od 1 do 99 (stavka %1).")
      .arg(index);
}

// Sorts the steps by moisture; a moisture given twice is refused, as the table could not say
// which cost applies.
bool sortSteps(DryingTable& steps, QString& error) {
  std::stable_sort(steps.begin(), steps.end(), [](const DryingStep& a, const DryingStep& b) {
    return a.moisture < b.moisture;
  });
  for (size_t i = 1; i < steps.size(); ++i)
    if (steps[i].moisture == steps[i - 1].moisture) {
      error = QStringLiteral("Vlaga %1 upisana je više puta u tablici troška sušenja.")
                  .arg(steps[i].moisture);
      return false;
    }
  return true;
}

QString tooManySteps() {
  return QStringLiteral("Tablica troška sušenja može imati najviše %1 stavki.")
      .arg(kDryingStepsMax);
}

QString priceRange(PriceLayout layout, int index) {
  return QStringLiteral("Otkupna cijena u tablici mora biti od 0 do %1 (stavka %2).")
      .arg(layout == PriceLayout::Moisture ? QStringLiteral("999") : QStringLiteral("999.999"))
      .arg(index);
}

QString moistureRangeError(const QString& range) {
  return QStringLiteral(
             "Raspon vlage \"%1\" nije ispravan: upišite donju i gornju granicu od 0 do 100, "
             "npr. 10-12.")
      .arg(range);
}

bool readMoistureRange(const QString& text, double& lower, double& upper) {
  const QStringList parts = text.split(QLatin1Char('-'));
  if (parts.size() != 2) return false;
  if (!readNumber(parts[0], lower) || !readNumber(parts[1], upper)) return false;
  return lower <= upper && upper <= 100;
}

bool validRange(double lower, double upper) {
  return std::isfinite(lower) && std::isfinite(upper) && lower >= 0 && lower <= upper &&
         upper <= 100;
}

QString classFieldsError(int index) {
  return QStringLiteral(
             "Klasa, hektolitarska masa i proteini u tablici moraju biti brojevi od najviše 5 "
             "znakova; klasa mora biti upisana (stavka %1).")
      .arg(index);
}

QString priceTextTooLong(PriceLayout layout) {
  const int width = layout == PriceLayout::Moisture ? kMoistureItem : kClassItem;
  return QStringLiteral("Tablica otkupnih cijena ne stane u %1 znakova: najviše %2 stavki.")
      .arg(kPriceTextSize)
      .arg((kPriceTextSize + 1) / (width + 1));
}

Currency priceFromDigits(const QString& digits) {
  return Currency::fromRaw(digits.toLongLong() * (Currency::Scale / 100));
}

}  // namespace

QString NumberText(double v) {
  QString s = QString::number(v, 'f', 6);
  while (s.endsWith(QLatin1Char('0'))) s.chop(1);
  if (s.endsWith(QLatin1Char('.'))) s.chop(1);
  s.replace(QLatin1Char('.'), QLatin1Char(','));
  return s;
}

bool ReadDryingTable(const QString& text, DryingTable& out, QString& error) {
  out.clear();
  error.clear();
  const QStringList items = itemsOf(text);
  if (items.size() > kDryingStepsMax) {
    error = tooManySteps();
    return false;
  }
  DryingTable steps;
  for (int i = 0; i < items.size(); ++i) {
    const QString& item = items[i];
    if (item.size() != 8 || !allDigits(item)) {
      error = itemError(kDryingName, i + 1, item);
      return false;
    }
    DryingStep s;
    s.moisture = item.left(2).toInt();
    if (s.moisture < 1) {
      error = dryingMoistureRange(i + 1);
      return false;
    }
    s.cost = Currency::fromRaw(item.mid(2).toLongLong() * (Currency::Scale / 1000));
    steps.push_back(s);
  }
  if (!sortSteps(steps, error)) return false;
  out = std::move(steps);
  return true;
}

bool PackDryingTable(const DryingTable& steps, QString& out, QString& error, int* item) {
  out.clear();
  error.clear();
  if (item) *item = 0;
  if (int(steps.size()) > kDryingStepsMax) {
    error = tooManySteps();
    return false;
  }
  const auto refuse = [&](int index, const QString& why) {
    if (item) *item = index;
    error = why;
    return false;
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    const int index = int(i) + 1;
    if (steps[i].moisture < 1 || steps[i].moisture > 99)
      return refuse(index, dryingMoistureRange(index));
    QString digits;
    if (!scaledDigits(steps[i].cost, 1000, 6, 999999, digits))
      return refuse(index, dryingCostRange(index));
    for (size_t j = 0; j < i; ++j)
      if (steps[j].moisture == steps[i].moisture)
        return refuse(index,
                      QStringLiteral("Vlaga %1 upisana je više puta u tablici troška sušenja.")
                          .arg(steps[i].moisture));
  }
  DryingTable sorted = steps;
  if (!sortSteps(sorted, error)) return false;
  QStringList items;
  for (const DryingStep& s : sorted) {
    QString digits;
    scaledDigits(s.cost, 1000, 6, 999999, digits);
    items << sy_format::Format(s.moisture, QStringLiteral("00")) + digits;
  }
  out = items.join(QLatin1Char(';'));
  return true;
}

const DryingStep* DryingStepFor(const DryingTable& table, float moisture) {
  for (const DryingStep& s : table)
    if (moisture <= float(s.moisture)) return &s;
  return nullptr;
}

PriceLayout PriceLayoutOfYear(const QString& goodsCode, int year) {
  return rightTrimmed(goodsCode) == QLatin1String("5") && year == 2023 ? PriceLayout::Class
                                                                       : PriceLayout::Moisture;
}

PriceLayout PriceLayoutFor(const QString& text, const QString& goodsCode, int year) {
  const QStringList items = itemsOf(text);
  if (!items.isEmpty()) {
    if (items.first().size() == kMoistureItem) return PriceLayout::Moisture;
    if (items.first().size() == kClassItem) return PriceLayout::Class;
  }
  return PriceLayoutOfYear(goodsCode, year);
}

bool ReadPriceTable(const QString& text, const QString& goodsCode, int year, PriceTable& out,
                    QString& error) {
  out = PriceTable{};
  error.clear();
  PriceTable table;
  table.layout = PriceLayoutFor(text, goodsCode, year);
  // A text the column could not hold is none the packer wrote.
  if (rightTrimmed(text).size() > kPriceTextSize) {
    error = priceTextTooLong(table.layout);
    return false;
  }
  const QStringList items = itemsOf(text);
  const int width = table.layout == PriceLayout::Moisture ? kMoistureItem : kClassItem;
  for (int i = 0; i < items.size(); ++i) {
    const QString& item = items[i];
    const int index = i + 1;
    const QString digits = item.right(kPriceDigits);
    if (item.size() != width || !allDigits(digits)) {
      error = itemError(kPriceName, index, item);
      return false;
    }
    const Currency price = priceFromDigits(digits);
    if (table.layout == PriceLayout::Moisture) {
      MoisturePrice m;
      const QString range = item.left(10).trimmed();
      if (!readMoistureRange(range, m.lower, m.upper)) {
        error = moistureRangeError(range);
        return false;
      }
      if (price > Currency::fromInt(kMoisturePriceMax)) {
        error = priceRange(table.layout, index);
        return false;
      }
      m.price = price;
      table.ranges.push_back(m);
    } else {
      ClassPrice c;
      c.grade = item.left(5).trimmed();
      const QString hek = item.mid(5, 5).trimmed();
      const QString pro = item.mid(10, 5).trimmed();
      double grade = 0;
      if (!readNumber(c.grade, grade) || (!hek.isEmpty() && !readNumber(hek, c.hek)) ||
          (!pro.isEmpty() && !readNumber(pro, c.pro))) {
        error = classFieldsError(index);
        return false;
      }
      if (price > Currency::fromInt(kClassPriceMax)) {
        error = priceRange(table.layout, index);
        return false;
      }
      c.price = price;
      table.classes.push_back(c);
    }
  }
  out = std::move(table);
  return true;
}

bool PackPriceTable(const PriceTable& table, QString& out, QString& error, int* item) {
  out.clear();
  error.clear();
  if (item) *item = 0;
  QStringList items;
  const bool moisture = table.layout == PriceLayout::Moisture;
  const int64_t maxUnits = (moisture ? kMoisturePriceMax : kClassPriceMax) * 100;
  auto priceDigits = [&](Currency price, int index, QString& digits) {
    if (scaledDigits(price, 100, kPriceDigits, maxUnits, digits)) return true;
    error = priceRange(table.layout, index);
    if (item) *item = index;
    return false;
  };
  if (moisture) {
    for (size_t i = 0; i < table.ranges.size(); ++i) {
      const MoisturePrice& m = table.ranges[i];
      const QString range = NumberText(m.lower) + QLatin1Char('-') + NumberText(m.upper);
      if (!validRange(m.lower, m.upper) || range.size() > 10) {
        error = moistureRangeError(range);
        if (item) *item = int(i) + 1;
        return false;
      }
      QString digits;
      if (!priceDigits(m.price, int(i) + 1, digits)) return false;
      items << range.leftJustified(10, QLatin1Char(' ')) + digits;
    }
  } else {
    for (size_t i = 0; i < table.classes.size(); ++i) {
      const ClassPrice& c = table.classes[i];
      const int index = int(i) + 1;
      const QString grade = c.grade.trimmed();
      const QString hek = NumberText(c.hek);
      const QString pro = NumberText(c.pro);
      double g = 0;
      if (!readNumber(grade, g) || grade.size() > 5 || !std::isfinite(c.hek) || c.hek < 0 ||
          !std::isfinite(c.pro) || c.pro < 0 || hek.size() > 5 || pro.size() > 5) {
        error = classFieldsError(index);
        if (item) *item = index;
        return false;
      }
      QString digits;
      if (!priceDigits(c.price, index, digits)) return false;
      items << grade.leftJustified(5, QLatin1Char(' ')) + hek.leftJustified(5, QLatin1Char(' ')) +
                   pro.leftJustified(5, QLatin1Char(' ')) + digits;
    }
  }
  const QString text = items.join(QLatin1Char(';'));
  if (text.size() > kPriceTextSize) {
    error = priceTextTooLong(table.layout);
    return false;
  }
  out = text;
  return true;
}

}  // namespace vaga_standard
