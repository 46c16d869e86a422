#include "stock/documents/lotslots.h"
#include <gtest/gtest.h>
#include "company/recordset.h"
#include "support/testcontext.h"

namespace {

QString slot(const char* code, const char* thousandths) {
  return QString::fromLatin1(code).leftJustified(20) + QLatin1String(thousandths);
}

}  // namespace

// Slots as the list reads and writes them: blank and "0" slots hold no lot, an unreadable
// quantity reads as 0, and a quantity keeps the whole thousandths below it.
TEST(LotSlots, ReadAndWrite) {
  TestContext t;
  auto set = lotslots::TmpRs991();
  ASSERT_NE(set, nullptr);
  lotslots::Load(
      *set, {slot("LOTA", "2500"), QString(), slot("LOTB", "500"), "0", "   ", slot("LOTC", "x1")});
  ASSERT_EQ(set->RecordCount(), 3);
  EXPECT_DOUBLE_EQ(lotslots::Ukupno(*set), 3.0);
  EXPECT_EQ(lotslots::Slots(*set), (QStringList{slot("LOTA", "2500"), slot("LOTB", "500"),
                                                slot("LOTC", "0"), "", "", "", "", ""}));
  const struct {
    double kol;
    const char* written;
  } cases[] = {{1.2345, "1234"}, {-1.2345, "-1235"}, {4.35, "4350"}, {0, "0"}};
  for (const auto& c : cases) EXPECT_EQ(lotslots::Write("L", c.kol), slot("L", c.written)) << c.kol;
  EXPECT_EQ(lotslots::Read(slot("L", "-1235")).kol, -1.235);
}

// Storing a lot: an empty code, a sum above the line's quantity (signed) and a ninth lot are
// refused with their messages; a change does not count the row's old quantity twice.
TEST(LotSlots, StoringChecksTheLine) {
  TestContext t;
  auto set = lotslots::TmpRs991();
  ASSERT_NE(set, nullptr);
  EXPECT_FALSE(lotslots::Pohrani(*set, false, 1, " ", 1, 5));
  EXPECT_TRUE(lotslots::Pohrani(*set, false, 1, "A", 3, 5));
  EXPECT_FALSE(lotslots::Pohrani(*set, false, 2, "B", 2.5, 5));
  EXPECT_TRUE(lotslots::Pohrani(*set, true, 1, "A", 5, 5));  // 3 becomes 5, not 3 + 5
  EXPECT_EQ(t.prompts(),
            (QStringList{"Obvezan je unos serije.",
                         "Količina po serijama ne može biti veća od ukupne količine."}));
  t.messages.clear();

  auto neg = lotslots::TmpRs991();
  EXPECT_FALSE(lotslots::Pohrani(*neg, false, 1, "A", -3, -5));
  EXPECT_TRUE(lotslots::Pohrani(*neg, false, 1, "A", -5, -5));

  auto full = lotslots::TmpRs991();
  for (int i = 1; i <= 8; ++i)
    ASSERT_TRUE(lotslots::Pohrani(*full, false, i, QString::number(i), 1, 100));
  t.messages.clear();
  EXPECT_FALSE(lotslots::Pohrani(*full, false, 9, "9", 1, 100));
  EXPECT_EQ(t.prompts(), QStringList{"Stavka može imati najviše 8 serija."});
  EXPECT_EQ(full->RecordCount(), 8);
}

TEST(SerialNumbers, TextRoundTrip) {
  EXPECT_TRUE(serialnumbers::Read(QString()).isEmpty());
  EXPECT_EQ(serialnumbers::Read("SB: 111\r\nSB:   222\r\nXYZ333"),
            (QStringList{"111", "222", "333"}));
  EXPECT_EQ(serialnumbers::Write({"111", "", "222"}), "SB: 111\r\nSB: 222");
  EXPECT_EQ(serialnumbers::Write({"111", ""}), "SB: 111\r\n");
  EXPECT_EQ(serialnumbers::Write({"", ""}), QString());
}
