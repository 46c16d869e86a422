#include "report/reportdocument.h"
#include <gtest/gtest.h>
#include <QFile>
#include <QRegularExpression>
#include "report/reporttable.h"
#include "reporttools.h"
#include "support/testcontext.h"

namespace {

// A list of the kind every report prints: page texts with the page number, a caption
// table drawn by the page-start hook, then framed rows.
void buildList(ReportDocument& doc, int rows) {
  doc.setHeaderText(QStringLiteral("Žitar d.o.o.\nHR-31000 Osijek||Stranica: %d"));
  doc.setFooterText(QStringLiteral("IZV100261|Nostrel 1.0.0|"));
  doc.onPageStart = [](ReportDocument& d) {
    ReportTable caption(QStringLiteral("<+10%|<+20%|<+50%|>+20%"), TableBorder::BoxColumns);
    caption.fill = QColor(225, 225, 225);
    caption.addRow({QStringLiteral("Redni broj"), QStringLiteral("Naziv tabele"),
                    QStringLiteral("Opis tabele"), QStringLiteral("Broj zapisa")});
    d.addTable(caption);
  };
  doc.startDoc();
  for (int i = 1; i <= rows; ++i) {
    ReportTable t(QStringLiteral("<+10%|<+20%|<+50%|>+20%"), TableBorder::BoxColumns);
    t.addRow({QString::number(i) + QLatin1Char('.'), QStringLiteral("PART%1").arg(i),
              QStringLiteral("Partneri čćžšđ redak %1").arg(i), QString::number(i * 7)});
    doc.addTable(t);
  }
  doc.endDoc();
}

}  // namespace

TEST(ReportDocument, MultiPageListReadsBackFromPdf) {
  TestContext tc;
  ReportDocument doc;
  buildList(doc, 150);
  ASSERT_GE(doc.pageCount(), 3);
  const QString pdf = tc.path(QStringLiteral("lista.pdf"));
  ASSERT_TRUE(doc.writePdf(pdf));
  EXPECT_EQ(pdfPageCount(pdf), doc.pageCount());

  const QString text = pdfText(pdf);
  const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
  ASSERT_EQ(pages.size(), doc.pageCount());
  for (int p = 0; p < pages.size(); ++p) {
    EXPECT_TRUE(pages[p].contains(QStringLiteral("Stranica: %1").arg(p + 1))) << "page " << p + 1;
    EXPECT_TRUE(pages[p].contains(QStringLiteral("Žitar d.o.o."))) << "page " << p + 1;
    EXPECT_TRUE(pages[p].contains(QStringLiteral("Naziv tabele"))) << "caption on page " << p + 1;
    EXPECT_TRUE(pages[p].contains(QStringLiteral("Nostrel 1.0.0"))) << "footer on page " << p + 1;
  }
  // Every row once, in order, Croatian letters intact.
  int last = -1;
  for (int i = 1; i <= 150; ++i) {
    const QString row = QStringLiteral("Partneri čćžšđ redak %1 ").arg(i);
    const int at = text.indexOf(row);
    ASSERT_GE(at, 0) << "row " << i;
    EXPECT_GT(at, last) << "row " << i;
    EXPECT_EQ(text.count(row), 1) << "row " << i;
    last = at;
  }
}

TEST(ReportDocument, RowsStayWholeAndInsideTheBody) {
  ReportDocument doc;
  doc.startDoc();
  const QString tall = QStringLiteral("prvi red\ndrugi red\ntreći red\nčetvrti red");
  for (int i = 0; i < 60; ++i) {
    ReportTable t(QStringLiteral("<+30%|<+70%"), TableBorder::All);
    t.addRow({QStringLiteral("R%1").arg(i), tall});
    doc.addTable(t);
  }
  doc.endDoc();
  ASSERT_GT(doc.pageCount(), 1);
  int tallCells = 0;
  for (int p = 0; p < doc.pageCount(); ++p) {
    const ReportPage& pg = doc.page(p);
    for (const ReportOp& op : pg.ops) {
      EXPECT_GE(op.rect.top(), pg.bodyTop - 1) << "page " << p;
      EXPECT_LE(std::max(op.rect.top(), op.rect.bottom()), pg.bodyBottom + 1) << "page " << p;
      if (op.kind == ReportOp::Text && op.text == tall) ++tallCells;
    }
  }
  // The four-line cell is one piece on one page each time, never cut across a break.
  EXPECT_EQ(tallCells, 60);
}

TEST(ReportDocument, ColumnFormatStrings) {
  struct Case {
    const char* format;
    std::vector<double> widths;
    std::vector<bool> percent;
    std::vector<Qt::Alignment> align;
  };
  const Case cases[] = {
      {"<+6%|>9%", {6, 9}, {true, true}, {Qt::AlignLeft, Qt::AlignRight}},
      {"^+8%|<+32%|>+14%",
       {8, 32, 14},
       {true, true, true},
       {Qt::AlignHCenter, Qt::AlignLeft, Qt::AlignRight}},
      {"+<50%|+>50%", {50, 50}, {true, true}, {Qt::AlignLeft, Qt::AlignRight}},
      {">+5.4%|<1440|^1in",
       {5.4, 1440, 1440},
       {true, false, false},
       {Qt::AlignRight, Qt::AlignLeft, Qt::AlignHCenter}},
      {"<100%", {100}, {true}, {Qt::AlignLeft}},
  };
  for (const Case& c : cases) {
    const auto cols = ReportTable::parseFormat(QString::fromLatin1(c.format));
    ASSERT_EQ(cols.size(), c.widths.size()) << c.format;
    for (size_t i = 0; i < cols.size(); ++i) {
      EXPECT_DOUBLE_EQ(cols[i].width, c.widths[i]) << c.format << " col " << i;
      EXPECT_EQ(cols[i].percent, c.percent[i]) << c.format << " col " << i;
      EXPECT_EQ(cols[i].align, c.align[i]) << c.format << " col " << i;
    }
  }
}

TEST(ReportDocument, SpanCoversCellsAndWidthsFollowThePage) {
  ReportDocument doc;
  doc.pageSetup.marginLeft = 1000;
  doc.pageSetup.marginRight = 1000;
  doc.startDoc();
  ReportTable t(QStringLiteral("<25%|<25%|>50%"), TableBorder::BoxColumns);
  t.addRow({QStringLiteral("ANALIZA"), QStringLiteral("skriveno"), QStringLiteral("desno")});
  t.row(0).cells[0].span = 2;
  doc.addTable(t);
  doc.endDoc();
  const double body = doc.bodyWidth();
  bool sawSpan = false, sawRight = false;
  for (const ReportOp& op : doc.page(0).ops) {
    EXPECT_NE(op.text, QStringLiteral("skriveno"));
    if (op.text == QStringLiteral("ANALIZA")) {
      sawSpan = true;
      EXPECT_NEAR(op.rect.width(), body * 0.5 - 2 * t.padX, 1);
    }
    if (op.text == QStringLiteral("desno")) {
      sawRight = true;
      EXPECT_TRUE(op.flags & Qt::AlignRight);
      EXPECT_NEAR(op.rect.right(), 1000 + body - t.padX, 1);
    }
  }
  EXPECT_TRUE(sawSpan);
  EXPECT_TRUE(sawRight);
  // Box and one column line only (the span hides the line between its two columns).
  int lines = 0, boxes = 0;
  for (const ReportOp& op : doc.page(0).ops) {
    if (op.kind == ReportOp::Line) ++lines;
    if (op.kind == ReportOp::Rect && !op.fill.isValid()) ++boxes;
  }
  EXPECT_EQ(lines, 1);
  EXPECT_EQ(boxes, 1);
}

TEST(ReportDocument, OverlayAfterEndAndPageCountInText) {
  TestContext tc;
  ReportDocument doc;
  doc.startDoc();
  for (int i = 0; i < 3; ++i) {
    if (i) doc.newPage();
    doc.paragraph(QStringLiteral("Račun %1").arg(i + 1));
  }
  doc.endDoc();
  for (int p = 1; p <= doc.pageCount(); ++p) {
    doc.beginOverlay(p);
    doc.textBox(QStringLiteral("Stranica: %1/%2").arg(p).arg(doc.pageCount()),
                QRectF(1440, 15000, 8000, 400), Qt::AlignHCenter);
    doc.endOverlay();
  }
  const QString pdf = tc.path(QStringLiteral("o.pdf"));
  ASSERT_TRUE(doc.writePdf(pdf));
  const QStringList pages = pdfText(pdf).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
  ASSERT_EQ(pages.size(), 3);
  for (int p = 0; p < 3; ++p) {
    EXPECT_TRUE(pages[p].contains(QStringLiteral("Račun %1").arg(p + 1)));
    EXPECT_TRUE(pages[p].contains(QStringLiteral("Stranica: %1/3").arg(p + 1)));
  }
}

TEST(ReportDocument, EscStopsTheBuildAndKeepsWhatWasDrawn) {
  ReportDocument doc;
  doc.startDoc();
  int drawn = 0;
  for (int i = 0; i < 1000; ++i) {
    doc.paragraph(QStringLiteral("red %1").arg(i));
    ++drawn;
    if (i == 99) doc.requestAbort();
    if (!doc.keepGoing()) break;
  }
  doc.endDoc();
  EXPECT_EQ(drawn, 100);
  EXPECT_EQ(doc.state(), ReportDocument::Done);
  EXPECT_GE(doc.pageCount(), 1);
}

TEST(ReportDocument, LongWordBreaksInsideANarrowCell) {
  TestContext tc;
  ReportDocument doc;
  doc.startDoc();
  ReportTable t(QStringLiteral("<10%|<90%"), TableBorder::All);
  t.addRow({QStringLiteral("MSSQL.PostgreSQL"), QStringLiteral("x")});
  doc.addTable(t);
  doc.endDoc();
  const QString pdf = tc.path(QStringLiteral("w.pdf"));
  ASSERT_TRUE(doc.writePdf(pdf));
  // Nothing is cut off: every letter of the word is on the page, over more than one line.
  const QString text = pdfText(pdf);
  QString letters = text;
  letters.remove(QRegularExpression(QStringLiteral("\\s|x")));
  EXPECT_EQ(letters, QStringLiteral("MSSQL.PostgreSQL"));
  EXPECT_GT(text.trimmed().count(QLatin1Char('\n')), 0);
}
