#include "weighbridge/reckoning/standardtables.h"
#include <gtest/gtest.h>
#include <QStringList>

namespace {

using namespace vaga_standard;

Currency money(const char* text) {
  Currency c;
  EXPECT_TRUE(Currency::fromPlainString(QString::fromLatin1(text), c)) << text;
  return c;
}

QString packDrying(const DryingTable& steps) {
  QString text, error;
  EXPECT_TRUE(PackDryingTable(steps, text, error)) << error.toStdString();
  return text;
}

TEST(StandardTables, DryingTableReadsAndPacksTheStoredForm) {
  DryingTable t;
  QString error;
  ASSERT_TRUE(ReadDryingTable(QStringLiteral("14005500;16012346;"), t, error));
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].moisture, 14);
  EXPECT_EQ(t[0].cost, money("5.5"));
  EXPECT_EQ(t[1].moisture, 16);
  EXPECT_EQ(t[1].cost, money("12.346"));

  // The cost keeps thousandths: 12.3456 is stored as 012346 and reads back as 12.346.
  const QString packed = packDrying({{16, money("12.3456")}, {9, money("0")}, {14, money("5.5")}});
  EXPECT_EQ(packed, QStringLiteral("09000000;14005500;16012346"));  // in ascending order
  ASSERT_TRUE(ReadDryingTable(packed, t, error));
  EXPECT_EQ(t[2].cost, money("12.346"));

  // A text written out of order is read in ascending order.
  ASSERT_TRUE(ReadDryingTable(QStringLiteral("18009000;14005500"), t, error));
  EXPECT_EQ(t[0].moisture, 14);
  EXPECT_EQ(t[1].moisture, 18);

  ASSERT_TRUE(ReadDryingTable(QStringLiteral("  "), t, error));
  EXPECT_TRUE(t.empty());
  EXPECT_EQ(packDrying({}), QString());
}

TEST(StandardTables, DryingTableRefusesWhatItCannotHold) {
  struct ReadCase {
    const char* text;
    const char* message;
  };
  const ReadCase reads[] = {
      {"1400550", "Tablica troška sušenja nije ispravna: stavka 1 (\"1400550\")."},
      {"14005500;16a12346", "Tablica troška sušenja nije ispravna: stavka 2 (\"16a12346\")."},
      {"14005500;;16012346", "Tablica troška sušenja nije ispravna: stavka 2 (\"\")."},
      {"00005500", "Vlaga u tablici troška sušenja mora biti od 1 do 99 (stavka 1)."},
      {"14005500;14006000", "Vlaga 14 upisana je više puta u tablici troška sušenja."},
  };
  for (const ReadCase& c : reads) {
    DryingTable t{{1, Currency()}};
    QString error;
    EXPECT_FALSE(ReadDryingTable(QString::fromLatin1(c.text), t, error)) << c.text;
    EXPECT_EQ(error, QString::fromUtf8(c.message)) << c.text;
    EXPECT_TRUE(t.empty()) << c.text;
  }

  struct PackCase {
    DryingTable steps;
    const char* message;
  };
  const PackCase packs[] = {
      {{{14, money("1")}, {0, money("1")}},
       "Vlaga u tablici troška sušenja mora biti od 1 do 99 (stavka 2)."},
      {{{100, money("1")}}, "Vlaga u tablici troška sušenja mora biti od 1 do 99 (stavka 1)."},
      {{{14, money("-0.001")}}, "Trošak sušenja mora biti od 0 do 999,999 (stavka 1)."},
      {{{14, money("999.9996")}}, "Trošak sušenja mora biti od 0 do 999,999 (stavka 1)."},
      {{{14, Currency::max()}}, "Trošak sušenja mora biti od 0 do 999,999 (stavka 1)."},
      {{{16, money("1")}, {16, money("2")}},
       "Vlaga 16 upisana je više puta u tablici troška sušenja."},
  };
  for (const PackCase& c : packs) {
    QString text = QStringLiteral("old"), error;
    EXPECT_FALSE(PackDryingTable(c.steps, text, error)) << c.message;
    EXPECT_EQ(error, QString::fromUtf8(c.message));
    EXPECT_TRUE(text.isEmpty());
  }
}

TEST(StandardTables, DryingTableHoldsAtMost28Steps) {
  DryingTable steps;
  for (int m = 1; m <= 28; ++m) steps.push_back({m, money("999.999")});
  const QString packed = packDrying(steps);
  EXPECT_EQ(packed.size(), 251);
  EXPECT_LE(packed.size(), kDryingTextSize);
  DryingTable back;
  QString error;
  ASSERT_TRUE(ReadDryingTable(packed, back, error));
  EXPECT_EQ(back.size(), 28u);

  steps.push_back({29, money("1")});
  QString text;
  EXPECT_FALSE(PackDryingTable(steps, text, error));
  EXPECT_EQ(error, QStringLiteral("Tablica troška sušenja može imati najviše 28 stavki."));
  EXPECT_FALSE(ReadDryingTable(packed + QStringLiteral(";29000001"), back, error));
}

TEST(StandardTables, DryingStepForAnAverageMoisture) {
  const DryingTable t{{14, money("0")}, {16, money("4.5")}, {18, money("9")}};
  struct Case {
    float moisture;
    int step;  // 0: no step, no drying cost
  };
  const Case cases[] = {{9.5f, 14},   {14, 14}, {14.01f, 16}, {16, 16},
                        {17.99f, 18}, {18, 18}, {18.01f, 0}};
  for (const Case& c : cases) {
    const DryingStep* s = DryingStepFor(t, c.moisture);
    EXPECT_EQ(s ? s->moisture : 0, c.step) << c.moisture;
  }
  EXPECT_EQ(DryingStepFor({}, 0), nullptr);
}

TEST(StandardTables, PriceTablesRoundTripInBothLayouts) {
  const QString ranges = QStringLiteral("10-12     0000015000;12,5-14   0000014550");
  PriceTable t;
  QString error;
  ASSERT_TRUE(ReadPriceTable(ranges, QStringLiteral("3"), 2025, t, error));
  EXPECT_EQ(t.layout, PriceLayout::Moisture);
  ASSERT_EQ(t.ranges.size(), 2u);
  EXPECT_EQ(t.ranges[1].lower, 12.5);
  EXPECT_EQ(t.ranges[1].upper, 14);
  EXPECT_EQ(t.ranges[1].price, money("145.5"));
  QString packed;
  ASSERT_TRUE(PackPriceTable(t, packed, error)) << error.toStdString();
  EXPECT_EQ(packed, ranges);

  // A range typed with a decimal point is written back with the comma.
  ASSERT_TRUE(ReadPriceTable(QStringLiteral("9.5-10    0000000125"), QString(), 2022, t, error));
  EXPECT_EQ(t.ranges[0].lower, 9.5);
  EXPECT_EQ(t.ranges[0].price, money("1.25"));
  ASSERT_TRUE(PackPriceTable(t, packed, error));
  EXPECT_EQ(packed, QStringLiteral("9,5-10    0000000125"));

  // Classes: an empty hectolitre weight or protein is kept as 0.
  const QString classes = QStringLiteral("1    78   12,5 0000021000;2         0    0000019550");
  ASSERT_TRUE(ReadPriceTable(classes, QStringLiteral("5"), 2023, t, error)) << error.toStdString();
  EXPECT_EQ(t.layout, PriceLayout::Class);
  ASSERT_EQ(t.classes.size(), 2u);
  EXPECT_EQ(t.classes[0].grade, QStringLiteral("1"));
  EXPECT_EQ(t.classes[0].hek, 78);
  EXPECT_EQ(t.classes[0].pro, 12.5);
  EXPECT_EQ(t.classes[1].hek, 0);
  EXPECT_EQ(t.classes[1].price, money("195.5"));
  ASSERT_TRUE(PackPriceTable(t, packed, error));
  EXPECT_EQ(packed, QStringLiteral("1    78   12,5 0000021000;2    0    0    0000019550"));

  ASSERT_TRUE(ReadPriceTable(QString(), QStringLiteral("5"), 2023, t, error));
  EXPECT_EQ(t.layout, PriceLayout::Class);
  EXPECT_TRUE(t.classes.empty());
  ASSERT_TRUE(PackPriceTable(t, packed, error));
  EXPECT_TRUE(packed.isEmpty());
}

TEST(StandardTables, PriceTableKeepsTheLayoutItWasWrittenIn) {
  const QString classes = QStringLiteral("1    78   0    0000021000");
  const QString ranges = QStringLiteral("10-12     0000015000");
  struct Case {
    const char* name;
    QString text;
    const char* goods;
    int year;
    PriceLayout layout;
  };
  const Case cases[] = {
      {"new table, goods 5 in 2023", QString(), "5", 2023, PriceLayout::Class},
      {"new table, goods 5 in 2024", QString(), "5", 2024, PriceLayout::Moisture},
      {"new table, goods 5 in 2022", QString(), "5", 2022, PriceLayout::Moisture},
      {"new table, other goods in 2023", QString(), "15", 2023, PriceLayout::Moisture},
      {"class table edited in 2023, read in 2024", classes, "5", 2024, PriceLayout::Class},
      {"class table, other goods", classes, "7", 2025, PriceLayout::Class},
      {"moisture table, goods 5 in 2023", ranges, "5", 2023, PriceLayout::Moisture},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PriceLayoutFor(c.text, QString::fromLatin1(c.goods), c.year), c.layout);
    PriceTable t;
    QString error;
    ASSERT_TRUE(ReadPriceTable(c.text, QString::fromLatin1(c.goods), c.year, t, error));
    EXPECT_EQ(t.layout, c.layout);
    EXPECT_EQ(t.ranges.size() + t.classes.size(), c.text.isEmpty() ? 0u : 1u);
  }
}

TEST(StandardTables, PriceTableRefusesMalformedItems) {
  const QString range = QStringLiteral(
      "Raspon vlage \"%1\" nije ispravan: upišite donju i gornju granicu od 0 do 100, npr. 10-12.");
  struct ReadCase {
    const char* text;
    QString message;
  };
  const ReadCase reads[] = {
      {"10-12-14  0000015000", range.arg(QStringLiteral("10-12-14"))},
      {"vlaga     0000015000", range.arg(QStringLiteral("vlaga"))},
      {"14-12     0000015000", range.arg(QStringLiteral("14-12"))},
      {"10-       0000015000", range.arg(QStringLiteral("10-"))},
      {"          0000015000", range.arg(QString())},
      {"10-120    0000015000", range.arg(QStringLiteral("10-120"))},
      {"10-12     00000150x0",
       QStringLiteral(
           "Tablica otkupnih cijena nije ispravna: stavka 1 (\"10-12     00000150x0\").")},
      {"10-12     0000015000;1    78   0    0000021000",
       QStringLiteral("Tablica otkupnih cijena nije ispravna: stavka 2 (\"1    78   0    "
                      "0000021000\").")},
      {"10-12     0000100000",
       QStringLiteral("Otkupna cijena u tablici mora biti od 0 do 999 (stavka 1).")},
      {"     78   0    0000021000",
       QStringLiteral("Klasa, hektolitarska masa i proteini u tablici moraju biti brojevi od "
                      "najviše 5 znakova; klasa mora biti upisana (stavka 1).")},
      {"1    7a   0    0000021000",
       QStringLiteral("Klasa, hektolitarska masa i proteini u tablici moraju biti brojevi od "
                      "najviše 5 znakova; klasa mora biti upisana (stavka 1).")},
  };
  for (const ReadCase& c : reads) {
    PriceTable t;
    t.ranges.push_back({});
    QString error;
    EXPECT_FALSE(ReadPriceTable(QString::fromLatin1(c.text), QString(), 2025, t, error)) << c.text;
    EXPECT_EQ(error, c.message) << c.text;
    EXPECT_TRUE(t.ranges.empty() && t.classes.empty()) << c.text;
  }
  // Items past what the column holds are refused as the packer refuses them; 38 still read.
  for (int count : {38, 39}) {
    PriceTable t;
    QString error;
    const QString text = QStringList(count, QStringLiteral("10-12     0000015000")).join(u';');
    EXPECT_EQ(ReadPriceTable(text, QString(), 2025, t, error), count == 38) << count;
    EXPECT_EQ(error, count == 38 ? QString()
                                 : QStringLiteral("Tablica otkupnih cijena ne stane u 800 znakova: "
                                                  "najviše 38 stavki."));
  }

  // A price of 1000 fits the class layout only.
  PriceTable ranges;
  ranges.ranges = {{10, 12, money("1000")}};
  PriceTable classes;
  classes.layout = PriceLayout::Class;
  classes.classes = {{QStringLiteral("1"), 78, 0, money("1000")}};
  QString text, error;
  EXPECT_FALSE(PackPriceTable(ranges, text, error));
  EXPECT_EQ(error, QStringLiteral("Otkupna cijena u tablici mora biti od 0 do 999 (stavka 1)."));
  EXPECT_TRUE(PackPriceTable(classes, text, error));
  EXPECT_EQ(text, QStringLiteral("1    78   0    0000100000"));

  struct PackCase {
    PriceTable table;
    QString message;
  };
  const PackCase packs[] = {
      {{PriceLayout::Moisture, {{10, 12, money("-0.01")}}, {}},
       QStringLiteral("Otkupna cijena u tablici mora biti od 0 do 999 (stavka 1).")},
      {{PriceLayout::Class, {}, {{QStringLiteral("1"), 0, 0, money("1000000")}}},
       QStringLiteral("Otkupna cijena u tablici mora biti od 0 do 999.999 (stavka 1).")},
      {{PriceLayout::Moisture, {{10.25, 12.75, money("1")}}, {}},
       range.arg(QStringLiteral("10,25-12,75"))},  // does not fit 10 characters
      {{PriceLayout::Moisture, {{12, 10, money("1")}}, {}}, range.arg(QStringLiteral("12-10"))},
      {{PriceLayout::Class, {}, {{QString(), 78, 0, money("1")}}},
       QStringLiteral("Klasa, hektolitarska masa i proteini u tablici moraju biti brojevi od "
                      "najviše 5 znakova; klasa mora biti upisana (stavka 1).")},
      {{PriceLayout::Moisture, std::vector<MoisturePrice>(39, {10, 12, money("1")}), {}},
       QStringLiteral("Tablica otkupnih cijena ne stane u 800 znakova: najviše 38 stavki.")},
  };
  for (const PackCase& c : packs) {
    EXPECT_FALSE(PackPriceTable(c.table, text, error)) << c.message.toStdString();
    EXPECT_EQ(error, c.message);
  }
}

}  // namespace
