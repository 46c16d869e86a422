#include "core/sy_util_text.h"
#include <gtest/gtest.h>
#include <QSet>

using namespace sy_util;

TEST(SyUtilText, FixedWidth) {
  struct Case {
    const char* text;
    int width;
    const char* left;
    const char* right;
  };
  const Case cases[] = {
      {"AB", 4, "AB  ", "  AB"}, {"ABCDEF", 4, "ABCD", "ABCD"},
      {"", 4, "    ", "    "},   {"AB", 0, "", ""},
      {"AB", -1, "", ""},        {"12", 5, "12   ", "   12"},
      {"ŽABA", 3, "ŽAB", "ŽAB"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FixLen(QString::fromUtf8(c.text), c.width), QString::fromUtf8(c.left))
        << c.text << c.width;
    EXPECT_EQ(FixLenRight(QString::fromUtf8(c.text), c.width), QString::fromUtf8(c.right))
        << c.text << c.width;
  }
}

TEST(SyUtilText, CenterTextRoundsLeftPaddingHalfToEven) {
  struct Case {
    const char* text;
    int width;
    const char* out;
  };
  const Case cases[] = {
      {"ab", 3, "ab "},        // d = 1: 0 in front
      {"ab", 5, "  ab "},      // d = 3: 2 in front
      {"ab", 7, "  ab   "},    // d = 5: 2 in front
      {"ab", 9, "    ab   "},  // d = 7: 4 in front
      {"ab", 2, "ab"},        {"abc", 2, ""}, {"", 2, "  "},
  };
  for (const auto& c : cases) EXPECT_EQ(CenterText(c.text, c.width), c.out) << c.text << c.width;
}

TEST(SyUtilText, NextCode) {
  struct Case {
    const char* last;
    int width;
    const char* next;
  };
  const Case cases[] = {
      {"0012", 10, "0013"},
      {"0099", 10, "0100"},
      {"0999", 10, "1000"},
      {"0009", 10, "0010"},
      {"9", 10, "10"},
      {"99", 10, "100"},
      {"0", 4, "1"},
      {"", 10, ""},
      {"ABC", 10, ""},
      {"P0009", 10, "P0010"},
      {"1234567890123456789012345", 25, "1234567890123456789012346"},
      {"99999999999999999999", 25, "100000000000000000000"},
      {"12345", 3, "124"},  // positions beyond the width are not part of the code
      {"7", 0, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ZnamenkeFixLen(c.last, c.width), c.next) << c.last << " " << c.width;
}

TEST(SyUtilText, SplitText) {
  struct Case {
    const char* text;
    const char* sep;
    QStringList pieces;
  };
  const Case cases[] = {
      {"a;;b;", ";", {"a", "", "b"}},
      {"  a/b  ", "/", {"a", "b"}},
      {"\"x,y\",z", ",", {"x,y", "z"}},
      {"\"x,y", ",", {"\"x,y"}},  // an unclosed quoted field runs to the end, quote kept
      {"\"q\",r", ",", {"q", "r"}},
      {"\",a", ",", {"\"", "a"}},
      {"Grad Zagreb / Zagreb", "/", {"Grad Zagreb ", " Zagreb"}},
      {"abc", ";", {"abc"}},
      {"", ";", {}},
      {"   ", ";", {}},
      {"a;b", "", {"a;b"}},
      {"a::b::c", "::", {"a", "b", "c"}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitText(c.text, c.sep), c.pieces) << c.text;
}

TEST(SyUtilText, IsEmail) {
  struct Case {
    const char* text;
    bool ok;
  };
  const Case cases[] = {
      {"a@b.c", true},   {"ivo.ivic@tvrtka.hr", true},
      {"a@.bc", false},  {"a@b..c", false},
      {"a@b.c.", false}, {"ab.c", false},
      {"", false},       {"a.b..c@d.e", true},
      {"a@bc", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsEmail(c.text), c.ok) << c.text;
}

TEST(SyUtilText, GuidIsThirtyTwoHexDigitsAndNew) {
  const QString a = NoviGuid(), b = NoviGuid();
  EXPECT_EQ(a.size(), 32);
  for (QChar c : a) EXPECT_TRUE(c.isDigit() || (c >= 'A' && c <= 'F')) << a.toStdString();
  EXPECT_NE(a, b);
}

TEST(SyUtilText, Base64OfWindows1250Bytes) {
  // č is 0xE8 in windows-1250, so "čaj" is E8 61 6A.
  EXPECT_EQ(TekstUBase64(QStringLiteral("čaj")), "6GFq");
  bool ok = false;
  EXPECT_EQ(Base64UTekst(QStringLiteral("6G\r\nFq"), &ok), QStringLiteral("čaj"));
  EXPECT_TRUE(ok);
  const QString all = QStringLiteral("ŽŠĐĆČžšđćč <?xml?>");
  EXPECT_EQ(Base64UTekst(TekstUBase64(all)), all);
  Base64UTekst(QStringLiteral("6G*q"), &ok);
  EXPECT_FALSE(ok);
  // A text cut or padded wrongly is refused, not decoded to fewer bytes.
  for (const char* bad : {"AAAAA", "Q", "6GF", "6GFq6", "6G=q", "6G==6GFq", "6GFq==="}) {
    ok = true;
    EXPECT_TRUE(Base64UTekst(QString::fromLatin1(bad), &ok).isEmpty()) << bad;
    EXPECT_FALSE(ok) << bad;
  }
  EXPECT_EQ(Base64UTekst(QStringLiteral("6A=="), &ok), QStringLiteral("č"));
  EXPECT_TRUE(ok);
  EXPECT_EQ(Base64UTekst(QString(), &ok), QString());
  EXPECT_TRUE(ok);
}

TEST(SyUtilText, DigitsToNumberAndRandom) {
  EXPECT_EQ(ZnamenkeUBroj("HR-12/34"), 1234);
  EXPECT_EQ(ZnamenkeUBroj("abc"), 1);
  EXPECT_EQ(ZnamenkeUBroj("99999999999"), 0);
  QSet<int> seen;
  for (int i = 0; i < 200; ++i) {
    const int r = SlucajniBroj(3, 5);
    ASSERT_GE(r, 3);
    ASSERT_LE(r, 5);
    seen.insert(r);
  }
  EXPECT_EQ(seen.size(), 3);
  EXPECT_EQ(SlucajniBroj(7, 7), 7);
}

TEST(SyUtilText, DomesticCountry) {
  for (const char* home : {"", "  ", "HR", "hr", " HRV ", "hrv"})
    EXPECT_TRUE(DomesticCountry(QString::fromLatin1(home))) << home;
  for (const char* foreign : {"DE", "HRX", "H", "CH", "BIH"})
    EXPECT_FALSE(DomesticCountry(QString::fromLatin1(foreign))) << foreign;
}
