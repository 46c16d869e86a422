#include "proctestdb.h"
#include "procurement/documents/procimport.h"
#include "procurement/documents/procline.h"
#include "procurement/documents/proctextfile.h"

namespace {

Currency at(const Recordset& rs, int row, const char* field) {
  const QVariant v = rs.ValueAt(row, rs.FieldIndex(QLatin1String(field)));
  return v.userType() == qMetaTypeId<Currency>() ? v.value<Currency>()
                                                 : Currency::fromDouble(v.toDouble());
}

}  // namespace

// A mobile list's rows become lines after the last position: without a price-list row its price
// is the price with tax; with one the row's prices win; quantity 0 divides nothing.
TEST_P(ProcTest, MobileListImport) {
  for (const auto& [name, art, kol, price] : {std::tuple{"L1", "A1", 2.0, 12.5},
                                              {"L1", "A6", 3.0, 99.0},
                                              {"L1", "A1", 0.0, 12.5},
                                              {"L1", "ZZ", 1.0, 1.0}})
    ASSERT_TRUE(d->insert("MINV", {{"MINV_LISTA", name},
                                   {"MINV_SIFART", art},
                                   {"MINV_KOLART", kol},
                                   {"MINV_CIJART", QVariant::fromValue(money(price))}}));
  for (int tip : {4, 5}) {
    SCOPED_TRACE(tip);
    auto lines = procdoc::TmpRs991();
    procline::Stavka seven;
    seven.poz = 7;
    ASSERT_TRUE(procline::Upisi(*lines, seven, true, {}));
    QString error;
    const procdoc::Totals t = procimport::MobilnaLista_Uvoz(*lines, "01", tip, "L1", &error);
    EXPECT_EQ(error, QString());
    ASSERT_EQ(lines->RecordCount(), 5);
    EXPECT_EQ(at(*lines, 1, "PNAB_POZ"), money(8));
    EXPECT_EQ(at(*lines, 4, "PNAB_POZ"), money(11));
    // A1: no price-list row, 25 %, 12.50 with tax.
    EXPECT_EQ(at(*lines, 1, "PNAB_BFC"), money(10));
    EXPECT_EQ(at(*lines, 1, "PNAB_CBP"), money(10));
    EXPECT_EQ(at(*lines, 1, "PNAB_BFV"), money(20));
    EXPECT_EQ(at(*lines, 1, "PNAB_NV"), money(20));
    EXPECT_EQ(at(*lines, 1, "PNAB_NC"), money(10));
    EXPECT_EQ(at(*lines, 1, "PNAB_VBP"), money(20));
    EXPECT_EQ(at(*lines, 1, "PNAB_IP"), money(5));
    EXPECT_EQ(at(*lines, 1, "PNAB_CSP"), money(12.5));
    EXPECT_EQ(at(*lines, 1, "PNAB_VSP"), money(25));
    EXPECT_EQ(at(*lines, 1, "PNAB_IM"), Currency());
    // A6: the unit's price-list row (BFC 12.00, NFC 10.80, CBP 13.00), not the list's price.
    EXPECT_EQ(at(*lines, 2, "PNAB_BFC"), money(12));
    EXPECT_FLOAT_EQ(float(at(*lines, 2, "PNAB_SR").toDouble()), 10.0f);
    EXPECT_EQ(at(*lines, 2, "PNAB_NV"), money(32.4));
    EXPECT_EQ(at(*lines, 2, "PNAB_CBP"), money(13));
    // Quantity 0: no division, the margin from the unit prices (0 with NC 0).
    EXPECT_EQ(at(*lines, 3, "PNAB_NC"), Currency());
    EXPECT_EQ(at(*lines, 3, "PNAB_SM"), Currency());
    // An unknown article still gives a line with the list's code.
    EXPECT_EQ(lines->ValueAt(4, lines->FieldIndex("PNAB_ART")).toString(), QStringLiteral("ZZ"));
    EXPECT_EQ(t[procdoc::Nv], money(20 + 32.4 + 0 + 1));
    EXPECT_EQ(t[procdoc::Bfvv], Currency());
  }
}

// A text file's quantity is read with a decimal point or the workstation's decimal comma; what
// is no number gives the number it starts with (0 when none); a file's unknown article gives no
// line.
TEST_P(ProcTest, TextFileLines) {
  struct Case {
    const char* quantity;
    double expected;
  };
  for (const Case& c : {Case{"1,5", 1.5}, Case{"1.5", 1.5}, Case{"2.25", 2.25}, Case{" 7 ", 7},
                        Case{"1.234", 1.234}, Case{"12kg", 12}, Case{"x4", 0}, Case{"", 0}})
    EXPECT_DOUBLE_EQ(proctext::Kolicina(QLatin1String(c.quantity)), c.expected) << c.quantity;
  EXPECT_FALSE(procimport::Kolicina(QStringLiteral("1,5"), QLatin1Char('.')));

  auto lines = procdoc::TmpRs991();
  EXPECT_FALSE(procimport::DodajStavku(*lines, "01", 4, "ZZ", 1, {}, procimport::Izvor::Datoteka));
  // Found by its EAN, kept under its own code; without a price-list row every price is 0.
  const auto t =
      procimport::DodajStavku(*lines, "01", 4, "385000A1", 1.5, {}, procimport::Izvor::Datoteka);
  ASSERT_TRUE(t);
  EXPECT_EQ(lines->ValueAt(0, lines->FieldIndex("PNAB_ART")).toString(), QStringLiteral("A1"));
  EXPECT_FLOAT_EQ(lines->ValueAt(0, lines->FieldIndex("PNAB_KOL")).toFloat(), 1.5f);
  EXPECT_EQ(at(*lines, 0, "PNAB_CSP"), Currency());
  EXPECT_EQ(lines->ValueAt(0, lines->FieldIndex("PNAB_POR")).toString(), QStringLiteral("P25"));
}
