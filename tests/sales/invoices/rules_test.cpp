#include <QDateTime>

#include "company/recordset.h"
#include "core/appcontext.h"
#include "docfamily/documents/doclist.h"
#include "sales/invoices/invoicedocument.h"
#include "salestestdb.h"

namespace {

constexpr int rgb(int r, int g, int b) {
  return r | (g << 8) | (b << 16);
}

int count(const QVector<salesinv::MenuItem>& menu) {
  int n = 0;
  for (const salesinv::MenuItem& m : menu) n += m.separator ? 0 : 1;
  return n;
}

}  // namespace

TEST(SalesInvoiceRules, StatusAndRowColours) {
  struct Case {
    const char* status;
    std::optional<int> colour;
  };
  const Case cases[] = {{"10 - zaprimljen", rgb(250, 250, 0)},
                        {"2-", rgb(250, 250, 0)},
                        {"30", rgb(0, 172, 229)},
                        {"AP", rgb(28, 186, 99)},
                        {"45", rgb(120, 120, 120)},
                        {"6-", rgb(255, 0, 0)},
                        {"REJECTED", rgb(255, 0, 0)},
                        {"RECEIVED", rgb(28, 186, 99)},
                        {"", std::nullopt},
                        {"99", std::nullopt}};
  for (const Case& c : cases)
    EXPECT_EQ(salesinv::BojaStatusa(QLatin1String(c.status)), c.colour) << c.status;
  EXPECT_EQ(salesinv::BojaRetka(1), rgb(0, 255, 0));
  EXPECT_EQ(salesinv::BojaRetka(2), rgb(255, 0, 0));
  EXPECT_EQ(salesinv::BojaRetka(3), rgb(0, 0, 255));
  EXPECT_EQ(salesinv::BojaRetka(7), rgb(255, 255, 255));
}

TEST(SalesInvoiceRules, PopUpMenu) {
  const QVector<salesinv::MenuItem> plain = salesinv::Izbornik(false, false, false, false, {});
  EXPECT_EQ(count(plain), 32);
  EXPECT_EQ(count(salesinv::Izbornik(true, true, true, true, {})), 40);
  // The fiscalisation entry is there greyed without fiscalisation; with the command list
  // given, only the commands the program lacks are greyed.
  const QVector<salesinv::MenuItem> menu =
      salesinv::Izbornik(false, false, false, false, {QStringLiteral("add")});
  for (const salesinv::MenuItem& m : menu)
    if (!m.separator) EXPECT_EQ(m.greyed, m.key != QLatin1String("add")) << m.key.toStdString();
  for (const salesinv::MenuItem& m :
       salesinv::Izbornik(true, false, false, false, {QStringLiteral("racun_fr_b2c")}))
    if (m.key == QLatin1String("racun_fr_b2c")) EXPECT_FALSE(m.greyed);
  EXPECT_EQ(plain.first().caption, QStringLiteral("&Dodaj novu ispravu [F9]"));
  EXPECT_EQ(plain.last().caption, QStringLiteral("&Osvježi tabelu"));
}

TEST(SalesInvoiceRules, DayOfTheBusinessYear) {
  EXPECT_EQ(salesinv::DanUGodini(QDate(2026, 3, 5), 2024), QDate(2024, 3, 5));
  // 29 February in a year without it rolls over to 1 March.
  EXPECT_EQ(salesinv::DanUGodini(QDate(2024, 2, 29), 2023), QDate(2023, 3, 1));
}

TEST(SalesInvoiceRules, PriceFormatOfTheLines) {
  struct Case {
    int decimals;
    const char* format;
  };
  const Case cases[] = {{0, "###,###,##0.00##;;#;#"},
                        {2, "###,###,##0.00##;;#;#"},
                        {4, "###,###,##0.00##;;#;#"},
                        {6, "###,###,##0.00####;;#;#"},
                        {1, ""}};
  for (const Case& c : cases)
    EXPECT_EQ(salesinv::FormatCijene(c.decimals), QLatin1String(c.format)) << c.decimals;
}

TEST(SalesInvoiceRules, ContractsAndVatRow) {
  EXPECT_EQ(salesinv::Ugovori(QStringLiteral(" U-1 | \"U-2\" ")),
            (QStringList{QStringLiteral("U-1"), QStringLiteral("U-2")}));
  EXPECT_TRUE(salesinv::Ugovori(QString()).isEmpty());
  struct Case {
    int kind;
    const char* drz;
    std::optional<int> eur;
    int row;
  };
  const Case cases[] = {{0, "", std::nullopt, 0},
                        {0, " hr ", std::nullopt, 0},
                        {0, "HRV", std::nullopt, 0},
                        {0, "hrv", std::nullopt, 0},
                        {0, "DE", 1, 3},
                        {0, "CH", 0, 9},
                        {0, "XX", std::nullopt, 9},
                        {8, "DE", 1, 8}};
  for (const Case& c : cases)
    EXPECT_EQ(salesinv::PdvObracun(c.kind, QLatin1String(c.drz), c.eur, false), c.row) << c.drz;
  EXPECT_EQ(salesinv::PdvObracun(0, QStringLiteral("DE"), std::nullopt, true), 3);
  EXPECT_EQ(salesinv::PdvOdbitak(QStringLiteral("2")), 1);
  EXPECT_EQ(salesinv::PdvOdbitak(QStringLiteral("1")), 0);
  EXPECT_EQ(salesinv::PdvOdbitak(QStringLiteral("x")), std::nullopt);
}

// The register's query by unit, kind and period: February of the business year lists 1 to 29
// February, "Slije. dan" the invoices of tomorrow by the calendar.
TEST_P(SalesTest, RegisterFilters) {
  const QDate tomorrow = QDate::currentDate().addDays(1);
  ASSERT_TRUE(d->invoice("01", "R1", 1, QDate(2024, 1, 31)));
  ASSERT_TRUE(d->invoice("01", "R1", 2, QDate(2024, 2, 1)));
  ASSERT_TRUE(d->invoice("01", "R1", 3, QDate(2024, 2, 29)));
  ASSERT_TRUE(d->invoice("01", "R2", 4, QDate(2024, 2, 15)));
  ASSERT_TRUE(d->invoice("05", "R1", 5, QDate(2024, 3, 1)));
  ASSERT_TRUE(d->invoice("05", "R1", 6, tomorrow));
  const auto numbers = [&](const doclist::Filter& f) {
    const doclist::Query q = doclist::Upit(salesinv::Family, f);
    Recordset rs;
    EXPECT_TRUE(rs.Open(q.sql, d->db, q.params));
    QStringList out;
    for (int i = 0; i < rs.VisibleRowCount(); ++i)
      out << rs.ValueAt(i, rs.FieldIndex(QStringLiteral("ZPRO_RBR"))).toString();
    return out.join(',');
  };
  EXPECT_EQ(numbers({{}, {}, 5}), QStringLiteral("2,3,4"));
  EXPECT_EQ(numbers({QStringLiteral("01"), QStringLiteral("R1"), 5}), QStringLiteral("2,3"));
  EXPECT_EQ(numbers({{}, {}, 3}), QStringLiteral("6"));
  EXPECT_EQ(numbers({QStringLiteral("05"), {}, 0}), QStringLiteral("5,6"));
}

TEST_P(SalesTest, KindsOfTheFilterAndNextNumber) {
  // The kinds come in the order the database gives them.
  QStringList kinds = salesinv::IspraveFiltera();
  std::sort(kinds.begin(), kinds.end());
  EXPECT_EQ(kinds,
            (QStringList{QStringLiteral("<Sve>"), QStringLiteral("R1  - Račun R1 "),
                         QStringLiteral("R2  - Račun R2 (Maloprodaja)(B2C)"),
                         QStringLiteral("R3  - Račun R3 "), QStringLiteral("RP  - Račun RP ")}));
  EXPECT_EQ(salesinv::SljedeciBroj(QStringLiteral("01"), QStringLiteral("R3")), 101);
  EXPECT_EQ(salesinv::SljedeciBroj(QStringLiteral("01"), QStringLiteral("R1")), 1);
  for (int n : {1, 2, 7}) ASSERT_TRUE(d->invoice("01", "R1", n, QDate(2024, 3, 1)));
  EXPECT_EQ(salesinv::SljedeciBroj(QStringLiteral("01"), QStringLiteral("R1")), 8);
  EXPECT_TRUE(salesinv::BrojPostoji(QStringLiteral("01"), QStringLiteral("R1"), 7));
  EXPECT_FALSE(salesinv::BrojPostoji(QStringLiteral("05"), QStringLiteral("R1"), 7));
}

TEST_P(SalesTest, UnitKindAndPartnerDefaults) {
  struct Unit {
    const char* jed;
    int tip, nic;
    const char* vpl;
  };
  for (const Unit& u : {Unit{"01", 4, 1, "Transakcijski račun"}, Unit{"05", 5, 2, "Gotovina"},
                        Unit{"77", 1, 1, "Transakcijski račun"}}) {
    const salesinv::Jedinica j = salesinv::JedinicaPodaci(QLatin1String(u.jed));
    EXPECT_EQ(j.tip, u.tip) << u.jed;
    EXPECT_EQ(j.nic, u.nic) << u.jed;
    EXPECT_EQ(j.vpl, QString::fromUtf8(u.vpl)) << u.jed;
  }
  EXPECT_EQ(salesinv::VrstaPodaci(QStringLiteral("OT"), QStringLiteral("01")).ishod,
            salesinv::Vrsta::Nedozvoljena);
  EXPECT_EQ(salesinv::VrstaPodaci(QStringLiteral("RP"), QStringLiteral("01")).ishod,
            salesinv::Vrsta::Prezaduzenje);
  EXPECT_EQ(salesinv::VrstaPodaci(QStringLiteral("RP"), QStringLiteral("02")).ishod,
            salesinv::Vrsta::Dozvoljena);
  EXPECT_EQ(salesinv::VrstaPodaci(QStringLiteral("ZZ"), QStringLiteral("01")).ishod,
            salesinv::Vrsta::Nema);
  EXPECT_TRUE(salesinv::VrstaNeaktivna(QStringLiteral("RX")));
  EXPECT_TRUE(salesinv::PartnerNeaktivan(QStringLiteral("4")));
  EXPECT_FALSE(salesinv::PartnerNeaktivan(QStringLiteral("1")));

  struct Buyer {
    const char *par, *isp;
    int row;
  };
  for (const Buyer& b : {Buyer{"1", "R1", 0}, Buyer{"2", "R1", 3}, Buyer{"3", "R1", 9},
                         Buyer{"5", "R1", 0}, Buyer{"2", "R3", 8}})
    EXPECT_EQ(salesinv::PartnerPodaci(QLatin1String(b.par), QLatin1String(b.isp)).pdvObr, b.row)
        << b.par << " " << b.isp;
  const salesinv::Partner p = salesinv::PartnerPodaci(QStringLiteral("1"), QStringLiteral("R1"));
  EXPECT_EQ(p.naz, QStringLiteral("Kupac d.o.o."));
  EXPECT_EQ(p.pri, QStringLiteral("A1"));
  EXPECT_EQ(p.bdan, 15);
  EXPECT_FALSE(salesinv::PartnerPodaci(QStringLiteral("99"), QStringLiteral("R1")).found);

  EXPECT_NEAR(salesinv::Tecaj(QStringLiteral("USD")), 0.92, 1e-6);
  EXPECT_EQ(salesinv::Tecaj(QStringLiteral("XYZ")), 1);
  EXPECT_EQ(salesinv::BojaOznake(QStringLiteral("2")), 0x00FF00);
  EXPECT_EQ(salesinv::BojaOznake(QStringLiteral("3")), std::nullopt);
}

TEST_P(SalesTest, OrderAndPreviousInvoiceReferences) {
  const std::optional<salesinv::Narudzba> n = salesinv::NarudzbaReferenca(QStringLiteral("15"));
  ASSERT_TRUE(n.has_value());
  EXPECT_EQ(n->referenca, QStringLiteral("0001/300/15"));
  EXPECT_EQ(n->datum.toDate(), QDate(2024, 3, 4));
  for (const char* typed : {"1000000", "16", "R-15"})
    EXPECT_FALSE(salesinv::NarudzbaReferenca(QLatin1String(typed)).has_value()) << typed;

  QString message;
  EXPECT_EQ(salesinv::ReferencaTablica(QDate(2024, 5, 1), &message), QStringLiteral("ZPRO2024"));
  EXPECT_EQ(salesinv::ReferencaTablica(QDate(), &message), QStringLiteral("ZPRO2024"));
  EXPECT_TRUE(salesinv::ReferencaTablica(QDate(2019, 5, 1), &message).isEmpty());
  EXPECT_EQ(message, QStringLiteral("Tabela ZPRO2019 ne postoji!"));
}

// The settings row of the form code is added once, with the invoice's defaults.
TEST_P(SalesTest, SettingsRowOfTheFormCode) {
  ASSERT_TRUE(salesinv::DobrRed(QStringLiteral("RAC")));
  ASSERT_TRUE(salesinv::DobrRed(QStringLiteral("RAC")));
  EXPECT_EQ(d->scalar(QStringLiteral("SELECT COUNT(*) FROM DOBR")).toInt(), 1);
  const QVariantMap row = d->row(QStringLiteral("SELECT * FROM DOBR"));
  EXPECT_EQ(row.value(QStringLiteral("DOBR_NAZ")).toString(), QStringLiteral("Račun"));
  EXPECT_EQ(row.value(QStringLiteral("DOBR_HRTFH")).toDouble(), 2160);
  EXPECT_EQ(row.value(QStringLiteral("DOBR_BRTFW")).toDouble(), 12240);
}

INSTANTIATE_TEST_SUITE_P(Engines, SalesTest, ::testing::ValuesIn(testProviders()), providerName);
