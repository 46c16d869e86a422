#include "weighbridge/reckoning/standardrows.h"
#include <gtest/gtest.h>

namespace {

using namespace vaga_standard;

enum Kind { Drying, Moisture, Class };

bool pack(Kind kind, const TableRows& rows, QString& text, QString& error, int* item) {
  if (kind == Drying) return PackDryingRows(rows, text, error, item);
  return PackPriceRows(kind == Moisture ? PriceLayout::Moisture : PriceLayout::Class, rows, text,
                       error, item);
}

}  // namespace

// The rows as typed, Croatian decimal comma and all; rows never filled are no items.
TEST(StandardRows, RowsPackAsTheTablesStoreThem) {
  struct Case {
    Kind kind;
    TableRows rows;
    const char* text;
  };
  const Case cases[] = {
      {Drying, {{"16", "10"}, {"", ""}, {"14", "12,3456"}, {"0", "0"}}, "14012346;16010000"},
      {Drying, {{"13,6", "5,5"}}, "14005500"},
      {Drying, {}, ""},
      {Moisture,
       {{"10-12", "120"}, {" 12,5 - 14 ", "99,5"}},
       "10-12     0000012000;12,5-14   0000009950"},
      {Class,
       {{"1", "78", "", "150"}, {"2", "", "12,5", "1.250,00"}},
       "1    78   0    0000015000;2    0    12,5 0000125000"},
  };
  for (const Case& c : cases) {
    QString text, error;
    int item = -1;
    EXPECT_TRUE(pack(c.kind, c.rows, text, error, &item)) << error.toStdString();
    EXPECT_EQ(text, QLatin1String(c.text));
  }
}

// A table read back shows the rows it was packed from, so an editor opened again shows
// what was stored.
TEST(StandardRows, StoredTablesShowAsRows) {
  DryingTable drying;
  QString error;
  ASSERT_TRUE(ReadDryingTable(QStringLiteral("14012346;16010000"), drying, error));
  EXPECT_EQ(DryingRows(drying), (TableRows{{"14", "12,346"}, {"16", "10,000"}}));
  PriceTable prices;
  ASSERT_TRUE(
      ReadPriceTable(QStringLiteral("1    78   0    0000015000"), QString(), 2024, prices, error));
  EXPECT_EQ(PriceRows(prices), (TableRows{{"1", "78", "0", "150,00"}}));
  ASSERT_TRUE(
      ReadPriceTable(QStringLiteral("10-12,5   0000012000"), QString(), 2023, prices, error));
  EXPECT_EQ(PriceRows(prices), (TableRows{{"10-12,5", "120,00"}}));
}

// Each row that does not fit is refused with its item, counted among the rows that are not
// empty, instead of being dropped or blanked.
TEST(StandardRows, RowsThatDoNotFitAreRefusedWithTheirItem) {
  struct Case {
    Kind kind;
    TableRows rows;
    int item;
    const char* message;
  };
  const Case cases[] = {
      {Drying, {{"abc", "1"}}, 1, "Ulazna vlaga \"abc\" nije broj (stavka 1)."},
      {Drying,
       {{"14", "1"}, {"", ""}, {"15", "1x"}},
       2,
       "Trošak sušenja \"1x\" nije broj (stavka 2)."},
      {Drying,
       {{"14", "1"}, {"150", "1"}},
       2,
       "Vlaga u tablici troška sušenja mora biti od 1 do 99 (stavka 2)."},
      {Drying, {{"0", "5"}}, 1, "Vlaga u tablici troška sušenja mora biti od 1 do 99 (stavka 1)."},
      {Drying,
       {{"14", "1"}, {"14", "2"}},
       2,
       "Vlaga 14 upisana je više puta u tablici troška sušenja."},
      {Drying, {{"14", "1000"}}, 1, "Trošak sušenja mora biti od 0 do 999,999 (stavka 1)."},
      {Drying, {{"14", "-1"}}, 1, "Trošak sušenja mora biti od 0 do 999,999 (stavka 1)."},
      {Moisture,
       {{"10-12-14", "1"}},
       1,
       "Raspon vlage \"10-12-14\" nije ispravan: upišite donju i gornju granicu, npr. 10-12 "
       "(stavka 1)."},
      {Moisture,
       {{"10-12", "1"}, {"a-b", "1"}},
       2,
       "Raspon vlage \"a-b\" nije ispravan: upišite donju i gornju granicu, npr. 10-12 (stavka "
       "2)."},
      {Moisture,
       {{"", "120"}},
       1,
       "Raspon vlage \"\" nije ispravan: upišite donju i gornju granicu, npr. 10-12 (stavka 1)."},
      {Moisture,
       {{"12-10", "1"}},
       1,
       "Raspon vlage \"12-10\" nije ispravan: upišite donju i gornju granicu od 0 do 100, npr. "
       "10-12."},
      {Moisture,
       {{"10-12", "1000"}},
       1,
       "Otkupna cijena u tablici mora biti od 0 do 999 (stavka 1)."},
      {Class, {{"", "78", "12", "100"}}, 1, "Klasa mora biti upisana (stavka 1)."},
      {Class, {{"1", "x", "", "1"}}, 1, "Hektolitarska masa \"x\" nije broj (stavka 1)."},
      {Class,
       {{"1", "78", "", "1000000"}},
       1,
       "Otkupna cijena u tablici mora biti od 0 do 999.999 (stavka 1)."},
  };
  for (const Case& c : cases) {
    QString text = QStringLiteral("old"), error;
    int item = -1;
    EXPECT_FALSE(pack(c.kind, c.rows, text, error, &item)) << c.message;
    EXPECT_EQ(error, QString::fromUtf8(c.message));
    EXPECT_EQ(item, c.item) << c.message;
    EXPECT_TRUE(text.isEmpty());
  }

  // 28 steps fit the column, a 29th does not.
  TableRows steps;
  for (int m = 1; m <= 29; ++m) steps.push_back({QString::number(m), QStringLiteral("1")});
  QString text, error;
  int item = -1;
  EXPECT_FALSE(PackDryingRows(steps, text, error, &item));
  EXPECT_EQ(item, 0);
  steps.pop_back();
  EXPECT_TRUE(PackDryingRows(steps, text, error, &item));
  EXPECT_EQ(text.size(), 251);
}
