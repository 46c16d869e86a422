#include <QTextDocument>
#include "ui/sy_rtf.h"
#include "uitest.h"

namespace {

using sy_rtf::CharFormat;
using sy_rtf::Document;

CharFormat fmt(const char* font, double size, bool bold = false, bool italic = false,
               int color = -1) {
  CharFormat f;
  f.font = QString::fromLatin1(font);
  f.size = size;
  f.bold = bold;
  f.italic = italic;
  f.color = color;
  return f;
}

// What a rich text box of the old system stored for two formatted paragraphs.
const char* const kStored =
    "{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1050{\\fonttbl{"
    "\\f0\\fswiss\\fcharset238 Arial;}"
    "{\\f1\\fnil\\fcharset0 Tahoma;}}\r\n"
    "{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
    "{\\*\\generator Riched20 5.50.99.2014;}{\\info{\\title Napomena}}"
    "\\viewkind4\\uc1\\pard\\lang1050\\f0\\fs20 Po\\'e8etak \\b masno\\b0  i "
    "\\cf1\\i crveno\\cf0\\i0\\par\r\n"
    "\\pard\\qc\\f1\\fs17 Sredina \\u269?\\{x\\}\\tab kraj\\par\r\n"
    "}\r\n";

TEST(Rtf, ReadsTheStoredSubset) {
  const Document d = sy_rtf::Read(QString::fromLatin1(kStored));
  ASSERT_EQ(d.paragraphs.size(), 2);
  const auto& p0 = d.paragraphs[0];
  EXPECT_EQ(p0.text(), QStringLiteral("Početak masno i crveno"));
  EXPECT_EQ(p0.align, sy_rtf::AlignLeft);
  ASSERT_EQ(p0.runs.size(), 4);
  EXPECT_EQ(p0.runs[0].format, fmt("Arial", 10));
  EXPECT_EQ(p0.runs[1].text, QStringLiteral("masno"));
  EXPECT_EQ(p0.runs[1].format, fmt("Arial", 10, true));
  EXPECT_EQ(p0.runs[3].text, QStringLiteral("crveno"));
  EXPECT_EQ(p0.runs[3].format, fmt("Arial", 10, false, true, 255));
  const auto& p1 = d.paragraphs[1];
  EXPECT_EQ(p1.align, sy_rtf::AlignCenter);
  EXPECT_EQ(p1.text(), QStringLiteral("Sredina č{x}\tkraj"));
  EXPECT_EQ(p1.runs[0].format, fmt("Tahoma", 8.5));
  EXPECT_EQ(d.plainText(), QStringLiteral("Početak masno i crveno\r\nSredina č{x}\tkraj"));
}

TEST(Rtf, WritesWhatItReadsBack) {
  Document d;
  sy_rtf::Paragraph a;
  a.runs = {{QStringLiteral("Žitarice {ječam} \\ 5 €"), fmt("Arial", 10)},
            {QStringLiteral(" → masno"), fmt("Arial", 10, true, false, 0x0000FF)},
            {QStringLiteral("\tdrugi red") + QChar(QChar::LineSeparator) + QStringLiteral("x"),
             fmt("Courier New", 12, false, true)}};
  a.runs[2].format.underline = true;
  a.runs[2].format.strike = true;
  sy_rtf::Paragraph empty;
  sy_rtf::Paragraph c;
  c.align = sy_rtf::AlignRight;
  c.runs = {{QStringLiteral("desno"), fmt("Arial", 10.5)}};
  d.paragraphs = {a, empty, c};

  const QString rtf = sy_rtf::Write(d);
  EXPECT_TRUE(sy_rtf::IsRtf(rtf));
  EXPECT_TRUE(rtf.contains(QStringLiteral("\\'8eitarice")));  // Ž in windows-1250
  EXPECT_TRUE(rtf.contains(QStringLiteral("\\u8594?")));      // → has no windows-1250 byte
  EXPECT_TRUE(rtf.contains(QStringLiteral("\\{je\\'e8am\\}")));
  for (QChar ch : rtf) EXPECT_LT(ch.unicode(), 128) << "RTF is 7-bit text";
  const Document back = sy_rtf::Read(rtf);
  ASSERT_EQ(back.paragraphs.size(), 3);
  EXPECT_EQ(back.paragraphs[0].runs.size(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(back.paragraphs[0].runs[i].text, a.runs[i].text) << i;
    EXPECT_EQ(back.paragraphs[0].runs[i].format, a.runs[i].format) << i;
  }
  EXPECT_TRUE(back.paragraphs[1].runs.isEmpty());
  EXPECT_EQ(back.paragraphs[2].align, sy_rtf::AlignRight);
  EXPECT_EQ(back.paragraphs[2].runs[0].format, c.runs[0].format);
  EXPECT_EQ(sy_rtf::Write(back), rtf);
}

TEST(Rtf, PlainTextAndEmptyTexts) {
  EXPECT_FALSE(sy_rtf::IsRtf(QStringLiteral("obični tekst")));
  const Document plain = sy_rtf::FromPlainText(QStringLiteral("a\r\nb"), fmt("Arial", 10));
  EXPECT_EQ(plain.plainText(), QStringLiteral("a\r\nb"));
  EXPECT_TRUE(sy_rtf::Read(QString()).paragraphs.isEmpty());
  // An unterminated group or escape stops the reader without losing what came
  // before.
  EXPECT_EQ(sy_rtf::Read(QStringLiteral("{\\rtf1 abc\\'e")).plainText(), QStringLiteral("abc"));
  Document one;
  one.paragraphs.resize(1);
  EXPECT_EQ(sy_rtf::Read(sy_rtf::Write(one)).paragraphs.size(), 1);
}

TEST(Rtf, TextDocumentBridgeKeepsFormatsAndAlignment) {
  const Document d = sy_rtf::Read(QString::fromLatin1(kStored));
  QTextDocument doc;
  sy_rtf::ToTextDocument(d, doc);
  EXPECT_EQ(doc.toPlainText(), QStringLiteral("Početak masno i crveno\nSredina č{x}\tkraj"));
  const Document back = sy_rtf::FromTextDocument(doc);
  ASSERT_EQ(back.paragraphs.size(), 2);
  EXPECT_EQ(back.paragraphs[1].align, sy_rtf::AlignCenter);
  ASSERT_EQ(back.paragraphs[0].runs.size(), d.paragraphs[0].runs.size());
  for (int i = 0; i < back.paragraphs[0].runs.size(); ++i)
    EXPECT_EQ(back.paragraphs[0].runs[i].format, d.paragraphs[0].runs[i].format) << i;
}

}  // namespace
