#include "core/sy_util_codepage.h"
#include <gtest/gtest.h>
#include "support/testcontext.h"

using namespace sy_util;

namespace {
const QString kLetters = QStringLiteral("ČčĆćĐđŠšŽž");
}

TEST(SyUtilCodePage, CroatianLettersInEachCodePage) {
  struct Case {
    const char* codePage;
    QByteArray bytes;
  };
  const Case cases[] = {
      {CpWin1250, QByteArray::fromHex("c8e8c6e6d0f08a9a8e9e")},
      {Cp852, QByteArray::fromHex("ac9f8f86d1d0e6e7a6a7")},
      {Cp437, QByteArray("??????????")},
      {CpUtf8, kLetters.toUtf8()},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TextToCodePage(kLetters, c.codePage).toHex(), c.bytes.toHex()) << c.codePage;
    if (qstrcmp(c.codePage, Cp437) != 0) {
      EXPECT_EQ(CodePageToText(c.bytes, c.codePage), kLetters) << c.codePage;
    }
  }
  EXPECT_EQ(TextToCodePage(QStringLiteral("a€b"), Cp852), "a?b");
  EXPECT_EQ(TekstUBajtove(QStringLiteral("Ča")), QByteArray("\xC8"
                                                            "a"));
  EXPECT_EQ(BajtoviUTekst(QByteArray("\xC8"
                                     "a")),
            QStringLiteral("Ča"));
}

TEST(SyUtilCodePage, EveryWindows1250ByteComesBack) {
  QByteArray all;
  for (int b = 0; b < 256; ++b) all.append(char(b));
  const QString text = CodePageToText(all, CpWin1250);
  EXPECT_EQ(text.size(), 256);
  EXPECT_EQ(text.at(0x90).unicode(), 0x90);  // a byte without a character
  EXPECT_EQ(text.at(0x80).unicode(), 0x20AC);
  EXPECT_EQ(TextToCodePage(text, CpWin1250), all);
  // U+0080 is not the byte 0x80 (that is the euro sign), so it has no byte.
  EXPECT_EQ(TextToCodePage(QString(QChar(0x80)), CpWin1250), "?");
}

TEST(SyUtilCodePage, BadInput) {
  EXPECT_EQ(CodePageToText(QByteArray("a\xC5"), CpUtf8), QStringLiteral("a\uFFFD"));
  EXPECT_EQ(CodePageToText(QByteArray("\xFF"
                                      "b"),
                           CpUtf8),
            QStringLiteral("\uFFFD"
                           "b"));
  bool ok = true;
  EXPECT_TRUE(TextToCodePage("x", "NO-SUCH-PAGE", &ok).isEmpty());
  EXPECT_FALSE(ok);
  EXPECT_TRUE(CodePageToText("x", "NO-SUCH-PAGE", &ok).isEmpty());
  EXPECT_FALSE(ok);
  EXPECT_EQ(CodePageToText(QByteArray(), CpWin1250), QString());
  EXPECT_EQ(TextToCodePage(QString(), CpWin1250), QByteArray());
}

TEST(SyUtilCodePage, PrintConversions) {
  struct Case {
    QString (*fn)(const QString&);
    const char* name;
    const char* out;  // of "ČčĆćĐđŠšŽž" followed by "@[\]^`{|}~"
  };
  const Case cases[] = {
      {TekstUAscii, "TekstUAscii", "CcCcĐdŠšŽž@[\\]^`{|}~"},
      {TekstU7bit, "TekstU7bit", "^~]}\\|[{@`@[\\]^`{|}~"},
      {TekstUKodnuStranicu, "TekstUKodnuStranicu", "+RAŠd\u00ADO\u00DC\u00C4\u00D7@[\\]^`{|}~"},
      {TekstBezKvacica, "TekstBezKvacica", "CcCcDdSsZzZSDCCzsdcc"},
      {Tekst7bitUHr, "Tekst7bitUHr", "ČčĆćĐđŠšŽžŽŠĐĆČžšđćč"},
  };
  const QString in = kLetters + QStringLiteral("@[\\]^`{|}~");
  for (const auto& c : cases) EXPECT_EQ(c.fn(in), QString::fromUtf8(c.out)) << c.name;
  EXPECT_EQ(TekstUAscii(QStringLiteral("ČAŠA")), QStringLiteral("CAŠA"));
  EXPECT_EQ(TekstBezKvacica(QStringLiteral("ivo@firma.hr")), QStringLiteral("ivoZfirma.hr"));
  // The bytes a text printer gets for the code-page form are its windows-1250 codes.
  EXPECT_EQ(TextToCodePage(TekstUKodnuStranicu(kLetters), CpWin1250).toHex(),
            QByteArray::fromHex("2b52418a64ad4fdcc4d7").toHex());
}

TEST(SyUtilCodePage, PrintConversionFollowsWorkstationOption) {
  TestContext t;
  struct Case {
    int option;
    const char* out;
  };
  const Case cases[] = {{0, "CAŠA"}, {1, "CAŠA"}, {2, "^A[A"},
                        {3, "+AOA"}, {4, "CASA"}, {9, "CAŠA"}};
  for (const auto& c : cases) {
    t.ctx.options.Ispis_Codepage = qint16(c.option);
    EXPECT_EQ(TekstZaIspis(QStringLiteral("ČAŠA")), QString::fromUtf8(c.out)) << c.option;
  }
}

TEST(SyUtilCodePage, Utf8BytesAsWindows1250Characters) {
  // Ž is C5 BD in UTF-8; as windows-1250 characters those are Ĺ and ˝.
  EXPECT_EQ(Utf8UWin1250(QStringLiteral("Žaba")), QStringLiteral("Ĺ˝aba"));
  EXPECT_EQ(Utf8UWin1250(QStringLiteral("A&B")), QStringLiteral("AB"));
  // The reverse gives the whole text back, its first three characters included.
  const QString text = QStringLiteral("Đuro Šimić, čaj & kava");
  EXPECT_EQ(Win1250UUtf8(Utf8UWin1250(text)), QStringLiteral("Đuro Šimić, čaj  kava"));
  EXPECT_EQ(Win1250UUtf8(QStringLiteral("abc")), QStringLiteral("abc"));

  EXPECT_TRUE(SadrziUtf8Parove(Utf8UWin1250(QStringLiteral("Đuro"))));
  EXPECT_FALSE(SadrziUtf8Parove(QStringLiteral("Đuro")));
  EXPECT_EQ(HrSlovaUUtf8Parove(QStringLiteral("A&č")), QStringLiteral("AÄŤ"));
  EXPECT_EQ(OcistiTekst(QStringLiteral("a&b''c'd<e>")), QStringLiteral("abcde"));
}
