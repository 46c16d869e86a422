#include "trade/taxdifference.h"

#include "company/recordset.h"
#include "tradetestdb.h"

using namespace sy_utrg;

namespace {

const char* const kMoney[] = {"PVBP", "PCBP", "IR", "VBP", "CBP", "IP", "VPN", "VSP", "CSP"};

struct L {
  const char* vp;
  const char* por;
  float stp, kol;
  // PVBP, PCBP, IR, VBP, CBP, IP, VPN, VSP, CSP
  std::array<const char*, 9> money;
};

// Invoice lines as the save holds them, in memory.
void fill(Recordset& rs, std::initializer_list<L> lines) {
  rs.Fields().Append("PPRO_VP", AdoType::VarWChar, 1);
  rs.Fields().Append("PPRO_POR", AdoType::VarWChar, 3);
  rs.Fields().Append("PPRO_STP", AdoType::Single);
  rs.Fields().Append("PPRO_KOL", AdoType::Single);
  for (const char* m : kMoney) rs.Fields().Append(QStringLiteral("PPRO_") + m, AdoType::Currency);
  ASSERT_TRUE(rs.Open());
  for (const L& l : lines) {
    ASSERT_TRUE(rs.AddNew());
    rs.Fields("PPRO_VP").SetValue(QString::fromLatin1(l.vp));
    rs.Fields("PPRO_POR").SetValue(QString::fromLatin1(l.por));
    rs.Fields("PPRO_STP").SetValue(l.stp);
    rs.Fields("PPRO_KOL").SetValue(l.kol);
    for (size_t i = 0; i < 9; ++i)
      rs.Fields(QStringLiteral("PPRO_") + kMoney[i]).SetValue(QVariant::fromValue(c(l.money[i])));
    ASSERT_TRUE(rs.Update());
  }
}

// The money fields of line n (1-based), in the order of kMoney.
std::vector<Currency> money(Recordset& rs, int n) {
  std::vector<Currency> v;
  EXPECT_TRUE(rs.SetAbsolutePosition(n));
  for (const char* m : kMoney)
    v.push_back(rs.Fields(QStringLiteral("PPRO_") + m).Value().value<Currency>());
  return v;
}

std::vector<Currency> cs(std::array<const char*, 9> t) {
  std::vector<Currency> v;
  for (const char* s : t) v.push_back(c(s));
  return v;
}

// Both summaries of the lines, the second recomputed on its totals.
std::pair<PorezRekap, PorezRekap> summaries(Recordset& rs, const QString& mode) {
  PorezRekap kept, recomputed;
  for (int r = 0; r < rs.VisibleRowCount(); ++r) {
    const QString por = rs.ValueAt(r, rs.FieldIndex("PPRO_POR")).toString();
    const float stp = rs.ValueAt(r, rs.FieldIndex("PPRO_STP")).toFloat();
    const Currency vbp = rs.ValueAt(r, rs.FieldIndex("PPRO_VBP")).value<Currency>();
    const Currency ip = rs.ValueAt(r, rs.FieldIndex("PPRO_IP")).value<Currency>();
    PorezRekap_Dodaj(kept, por, stp, vbp, ip);
    PorezRekap_Dodaj(recomputed, por, stp, vbp, ip);
  }
  PorezRekap_Reobracun(recomputed, mode);
  return {recomputed, kept};
}

}  // namespace

// Three lines of 0.33 at 25 % carry 0.08 of tax each; on the total of 0.99 it is 0.25.
TEST(TaxDifference, WithoutTaxTheFirstLineTakesTheCent) {
  const L line{
      "R", "P25", 25, 1, {"0.33", "0.33", "0", "0.33", "0.33", "0.08", "0", "0.41", "0.41"}};
  Recordset rs;
  fill(rs, {line, line, line});
  const auto [recomputed, kept] = summaries(rs, "V");
  ASSERT_TRUE(PorezRekap_Razlikuje(recomputed, kept));
  QString error;
  ASSERT_TRUE(PorezRazlika_Ppro(rs, recomputed, kept, "V", &error)) << error.toStdString();
  EXPECT_EQ(money(rs, 1), cs({"0.33", "0.33", "0", "0.33", "0.33", "0.09", "0", "0.42", "0.42"}));
  EXPECT_EQ(money(rs, 2), cs(line.money));
  EXPECT_EQ(money(rs, 3), cs(line.money));

  // Summaries that agree change nothing.
  const auto [again, same] = summaries(rs, "V");
  ASSERT_TRUE(PorezRazlika_Ppro(rs, same, same, "V"));
  EXPECT_EQ(money(rs, 1), cs({"0.33", "0.33", "0", "0.33", "0.33", "0.09", "0", "0.42", "0.42"}));
}

TEST(TaxDifference, TheLineThatTakesIt) {
  // An advance payment line comes first but cannot take the difference; a line of the same
  // code at another rate is another row; a quantity of 0 leaves the prices.
  Recordset rs;
  fill(rs,
       {{"Z", "P25", 25, 1, {"0.33", "0.33", "0", "0.33", "0.33", "0.08", "0", "0.41", "0.41"}},
        {"R", "P25", 13, 1, {"1", "1", "0", "1", "1", "0.13", "0", "1.13", "1.13"}},
        {"M", "P25", 25, 0, {"0.33", "0", "0", "0.33", "0", "0.08", "0.10", "0.51", "0"}},
        {"R", "P25", 25, 1, {"0.33", "0.33", "0", "0.33", "0.33", "0.08", "0", "0.41", "0.41"}}});
  const auto [recomputed, kept] = summaries(rs, "V");
  ASSERT_TRUE(PorezRazlika_Ppro(rs, recomputed, kept, "V"));
  EXPECT_EQ(money(rs, 1)[5], c("0.08"));
  EXPECT_EQ(money(rs, 2)[5], c("0.13"));
  EXPECT_EQ(money(rs, 3), cs({"0.33", "0", "0", "0.33", "0", "0.09", "0.10", "0.52", "0"}));
  EXPECT_EQ(money(rs, 4)[5], c("0.08"));

  // Only advance payments of a code: the difference still lands, on its first line.
  Recordset advances;
  fill(advances,
       {{"Z", "P5", 5, 1, {"0.33", "0.33", "0", "0.33", "0.33", "0.02", "0", "0.35", "0.35"}},
        {"Z", "P5", 5, 1, {"0.33", "0.33", "0", "0.33", "0.33", "0.02", "0", "0.35", "0.35"}},
        {"Z", "P5", 5, 1, {"0.33", "0.33", "0", "0.33", "0.33", "0.02", "0", "0.35", "0.35"}}});
  const auto [r2, k2] = summaries(advances, "V");
  ASSERT_EQ(r2[0].porez, c("0.05"));
  ASSERT_TRUE(PorezRazlika_Ppro(advances, r2, k2, "V"));
  EXPECT_EQ(money(advances, 1)[5], c("0.01"));
  EXPECT_EQ(money(advances, 2)[5], c("0.02"));
}

TEST(TaxDifference, WithTaxTheBaseTakesIt) {
  // Gross 0.42 at 25 % holds 0.08 of tax by the factor 20; the lines say 0.09.
  Recordset rs;
  fill(rs,
       {{"R", "P25", 25, 3, {"0.40", "0.133", "0.07", "0.33", "0.11", "0.09", "0", "0.42", "0.14"}},
        {"U", "P13", 13, 3, {"0.33", "0.11", "0", "0.33", "0.11", "0.05", "0", "0.38", "0.127"}}});
  auto [recomputed, kept] = summaries(rs, "M");
  ASSERT_EQ(recomputed[0].porez, c("0.08"));
  ASSERT_EQ(recomputed[1].porez, c("0.04"));
  ASSERT_TRUE(PorezRazlika_Ppro(rs, recomputed, kept, "M"));
  // Discounted: the discount grows and the base shrinks by the difference.
  EXPECT_EQ(money(rs, 1),
            cs({"0.40", "0.133", "0.06", "0.34", "0.11", "0.08", "0", "0.42", "0.14"}));
  // Not discounted: the list price to 3 decimals, the net price to 2.
  EXPECT_EQ(money(rs, 2), cs({"0.34", "0.113", "0", "0.34", "0.11", "0.04", "0", "0.38", "0.127"}));
}

TEST(TaxDifference, RefusesWhatItCannotPlace) {
  Recordset rs;
  fill(rs, {{"R", "P25", 25, 1, {"1", "1", "0", "1", "1", "0.25", "0", "1.25", "1.25"}}});
  PorezRekap kept, recomputed;
  PorezRekap_Dodaj(kept, "P13", 13, c("1"), c("0.12"));
  PorezRekap_Dodaj(recomputed, "P13", 13, c("1"), c("0.13"));
  QString error;
  EXPECT_FALSE(PorezRazlika_Ppro(rs, recomputed, kept, "V", &error));
  EXPECT_EQ(error, "Razlika poreza šifre P13 nema stavku u koju bi se upisala.");
  EXPECT_FALSE(PorezRazlika_Ppro(rs, recomputed, {}, "V", &error));
  EXPECT_EQ(money(rs, 1)[5], c("0.25"));
}

// The invoice's saved lines, read ordered by position, take the difference and keep it.
TEST_P(TradeTest, InvoiceLinesAreWrittenBack) {
  ASSERT_TRUE(d->define({"PPRO"}));
  for (int poz : {2, 1, 3})
    ASSERT_TRUE(d->insert("PPRO2024", {{"PPRO_JED", "01"},
                                       {"PPRO_ISP", "R1"},
                                       {"PPRO_RBR", 5},
                                       {"PPRO_POZ", poz},
                                       {"PPRO_VP", "R"},
                                       {"PPRO_ART", "A"},
                                       {"PPRO_POR", "P25"},
                                       {"PPRO_STP", 25.0},
                                       {"PPRO_KOL", 1.0},
                                       {"PPRO_VBP", QVariant::fromValue(c("0.33"))},
                                       {"PPRO_IP", QVariant::fromValue(c("0.08"))},
                                       {"PPRO_VSP", QVariant::fromValue(c("0.41"))},
                                       {"PPRO_CSP", QVariant::fromValue(c("0.41"))}}));
  Recordset lines;
  ASSERT_TRUE(lines.Open("SELECT * FROM PPRO2024 WHERE PPRO_RBR = 5 ORDER BY PPRO_POZ", d->db));
  const auto [recomputed, kept] = summaries(lines, "V");
  DbTransaction tx(d->conn());
  QString error;
  ASSERT_TRUE(PorezRazlika_Ppro(lines, recomputed, kept, "V", &error)) << error.toStdString();
  ASSERT_TRUE(tx.commit());
  const char* const taxes[] = {"0.09", "0.08", "0.08"};
  for (int poz = 1; poz <= 3; ++poz)
    EXPECT_EQ(d->scalar("SELECT PPRO_IP FROM PPRO2024 WHERE PPRO_POZ = ?", {poz}).value<Currency>(),
              c(taxes[poz - 1]))
        << poz;
  EXPECT_EQ(d->scalar("SELECT PPRO_CSP FROM PPRO2024 WHERE PPRO_POZ = 1").value<Currency>(),
            c("0.42"));
}
