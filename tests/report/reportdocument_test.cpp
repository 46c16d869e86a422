#include "report/reportdocument.h"
#include <gtest/gtest.h>
#include <QFile>
#include <QFontMetricsF>
#include <QPdfWriter>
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

namespace {

// A grouped list of the weighing kind over many pages: page texts, a caption from the
// page-start hook, two-row notes whose names now and then wrap in their narrow column,
// a group heading and total every 40 notes and a wrapped paragraph between groups.
void buildGroupedList(ReportDocument& doc) {
  const QString format = QStringLiteral("<6%|<9%|<12%|<12%|>8%|>8%|>8%|<37%");
  doc.pageSetup.landscape = true;
  doc.setHeaderText(QStringLiteral("Žitar d.o.o.\nHR-31000 Osijek||Stranica: %d"));
  doc.setFooterText(QStringLiteral("|Nostrel 1.0.0|"));
  doc.onPageStart = [format](ReportDocument& d) {
    ReportTable t(format, TableBorder::BoxColumns);
    t.fill = QColor(191, 191, 191);
    t.addRow({QStringLiteral("Datum"), QStringLiteral("Broj odvage"), QStringLiteral("Vlasnik"),
              QStringLiteral("Isporučitelj"), QStringLiteral("Bruto"), QStringLiteral("Tara"),
              QStringLiteral("Neto"), QStringLiteral("Napomena")});
    t.row(0).font.size = 7;
    d.addTable(t);
  };
  doc.startDoc();
  const QStringList owners{QStringLiteral("OPG Horvat"),
                           QStringLiteral("Poljoprivredna zadruga Čepin-Đakovo-Županja"),
                           QStringLiteral("Agro Sava € 1.000"), QStringLiteral("MSSQL.PostgreSQL"),
                           QStringLiteral("Obrt \"Šljivić\"\nvl. Ivan Šljivić")};
  double group = 0;
  for (int i = 1; i <= 600; ++i) {
    ReportTable t(format, TableBorder::BoxColumns);
    const double net = 14000 + (i * 37) % 1000;
    group += net;
    t.addRow({QStringLiteral("05.03.2024"), QStringLiteral("01/1/%1").arg(i),
              owners[i % owners.size()], owners[(i / 3) % owners.size()],
              QString::number(net + 10000), QStringLiteral("10000"), QString::number(net),
              i % 9 ? QString() : QStringLiteral("Vlaga iznad standarda, sušeno u sušari 2")});
    t.addRow({QString(), QStringLiteral("OB-%1").arg(i), QStringLiteral("Osijek"),
              QStringLiteral("Đakovo"), QString(), QString(), QString(), QString()});
    t.row(0).font.size = 7;
    t.row(1).font.size = 7;
    doc.addTable(t);
    if (i % 40 == 0) {
      ReportTable sum(QStringLiteral("<47%|>8%|>8%|>8%|<29%"), TableBorder::Box);
      sum.addRow({QStringLiteral("Ukupno"), QString(), QString(), QString::number(group)})
          .font.bold = 1;
      doc.addTable(sum);
      group = 0;
      doc.paragraph(QStringLiteral("Grupa %1 je zaključena; sljedeća grupa počinje na novom "
                                   "retku, a ovaj dugi tekst se lomi preko širine stranice kako "
                                   "bi i odlomci u dva retka bili u popisu. Kraj.")
                        .arg(i / 40));
    }
  }
  doc.endDoc();
}

}  // namespace

// Where the pages of a long list break is what the printer and the PDF show: the count and
// the note that opens each page stay as they were when every text was measured by Qt.
TEST(ReportDocument, LongListBreaksItsPagesWhereItAlwaysDid) {
  ReportDocument doc;
  buildGroupedList(doc);
  QStringList firstNotes;
  for (int p = 0; p < doc.pageCount(); ++p) {
    for (const ReportOp& op : doc.page(p).ops)
      if (op.kind == ReportOp::Text && op.text.startsWith(QLatin1String("01/1/"))) {
        firstNotes << op.text.mid(5);
        break;
      }
  }
  EXPECT_EQ(doc.pageCount(), 38);
  EXPECT_EQ(firstNotes.join(QLatin1Char(',')),
            QStringLiteral("1,18,34,50,66,82,99,115,131,147,163,179,196,211,228,243,259,275,291,"
                           "307,323,339,356,371,387,403,419,436,451,468,483,499,515,531,547,563,"
                           "579,596"));
  // And the last page ends where it did.
  double bottom = 0;
  for (const ReportOp& op : doc.page(doc.pageCount() - 1).ops)
    bottom = std::max(bottom, op.rect.bottom());
  EXPECT_NEAR(bottom, 5107.5, 0.01);
}

// The measures page breaks rest on: the engine's heights of cell texts are Qt's own for
// short and long texts, letters of the face and of fallback fonts, and widths around the
// point where a text starts to wrap.
TEST(ReportDocument, TextHeightsAreQtsOwn) {
  ReportDocument doc;
  const QStringList texts{QStringLiteral("0"),
                          QStringLiteral("05.03.2024"),
                          QStringLiteral("0001/V01/79999"),
                          QStringLiteral("Žitopromet d.o.o. Čepin-Đakovo"),
                          QStringLiteral("Količina(kg)"),
                          QStringLiteral("  razmaci  na  krajevima  "),
                          QStringLiteral("Cijena € / t — 12,5 ½"),
                          QStringLiteral("Ωmega ΣΔ 漢字"),
                          QStringLiteral("dva\nretka"),
                          QStringLiteral("tab\tu tekstu"),
                          QStringLiteral("MSSQL.PostgreSQL.ReportDocument"),
                          QStringLiteral("WWWWWWWWWW fffff jjjjj")};
  std::vector<ReportFont> fonts{ReportFont{QStringLiteral("Arial"), 7},
                                ReportFont{QStringLiteral("Arial"), 8, true},
                                ReportFont{QStringLiteral("Courier New"), 10, false, true},
                                ReportFont{QStringLiteral("Times New Roman"), 12, true, true}};
  for (const ReportFont& f : fonts) {
    const QFontMetricsF fm(f.qfont());
    for (const QString& text : texts) {
      const double w = fm.horizontalAdvance(text);
      for (double width : {w * 0.3, w * 0.7, w - 1, w, w + 0.5, w + 1, w + 20, w + 200, 1e5}) {
        for (bool wrap : {true, false}) {
          const int flag = wrap ? doc.wrapFlag(text, f, width) : 0;
          const double qt =
              fm.boundingRect(QRectF(0, 0, width, 1e9), Qt::AlignLeft | Qt::AlignTop | flag, text)
                  .height();
          EXPECT_DOUBLE_EQ(doc.textHeight(text, f, width, wrap), qt)
              << qPrintable(f.key()) << " \"" << qPrintable(text) << "\" in " << width
              << (wrap ? " wrapped" : "");
        }
      }
    }
  }
}

namespace {

struct PdfWord {
  QString text;
  double x0, y0, x1, y1;
};

// The words of pages first..last as pdftotext finds them, with their boxes in points.
std::vector<PdfWord> pdfWords(const QString& pdf, int first, int last) {
  const QString html = QString::fromUtf8(
      runTool(QStringLiteral("pdftotext"),
              {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(first),
               QStringLiteral("-l"), QString::number(last), pdf, QStringLiteral("-")}));
  static const QRegularExpression word(
      QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                     "yMax=\"([0-9.]+)\">([^<]*)</word>"));
  std::vector<PdfWord> words;
  for (auto it = word.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    words.push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                     m.captured(3).toDouble(), m.captured(4).toDouble()});
  }
  return words;
}

// The gray pixels of a page at a low resolution (pdftoppm's PGM).
QByteArray pdfPixels(const QString& pdf, int page, const QString& base) {
  runTool(QStringLiteral("pdftoppm"),
          {QStringLiteral("-gray"), QStringLiteral("-r"), QStringLiteral("50"),
           QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
           QStringLiteral("-singlefile"), pdf, base});
  QFile f(base + QStringLiteral(".pgm"));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Free drawings of every kind beside the flow: aligned and clipped boxes, a picture,
// fonts of other families and styles, coloured text, boxes and lines.
void drawFreely(ReportDocument& doc) {
  doc.setHeaderText(QStringLiteral("Žitar d.o.o.\nHR-31000 Osijek|Popis\nzaliha|Stranica: %d"));
  doc.setFooterText(QStringLiteral("IZV100261||Nostrel 1.0.0"));
  doc.startDoc();
  doc.paragraph(QStringLiteral("Odlomak s čćđšž ČĆĐŠŽ, € i znakovima fi fl ffi."));
  const QImage img = [] {
    QImage i(40, 20, QImage::Format_RGB32);
    i.fill(QColor(30, 120, 200));
    for (int x = 0; x < 20; ++x) i.setPixelColor(x, x / 2, Qt::yellow);
    return i;
  }();
  doc.picture(img, QRectF(7000, 3000, 2000, 1000));
  doc.rectangle(QRectF(1440, 4500, 4000, 800), QColor(230, 200, 200), 30, Qt::darkGreen);
  doc.line(1440, 5600, 9000, 5800, 45, Qt::red);
  doc.font = ReportFont{QStringLiteral("Times New Roman"), 12, true, true, false, Qt::blue};
  doc.textBox(QStringLiteral("Desno i u sredini"), QRectF(1440, 6000, 6000, 800),
              Qt::AlignRight | Qt::AlignVCenter);
  doc.font = ReportFont{QStringLiteral("Courier New"), 10};
  doc.textBox(QStringLiteral("Centrirano\nu dva retka"), QRectF(1440, 7000, 6000, 800),
              Qt::AlignHCenter | Qt::AlignBottom);
  // Too long for its box: cut off at the box's edge.
  doc.textBox(QStringLiteral("Predugačak tekst koji ne stane u svoj okvir ni u dva retka"),
              QRectF(1440, 8000, 1500, 300));
  doc.endDoc();
}

}  // namespace

// The engine writes the PDF itself: every word stands where the painter's PDF puts it, and
// the pages look the same, on every page of a long list (the later pages written without
// Qt's layout of each number) and on free drawings of every kind.
TEST(ReportDocument, PdfShowsWhatThePainterDraws) {
  TestContext tc;
  struct Case {
    const char* name;
    void (*build)(ReportDocument&);
  };
  const Case cases[] = {{"list", buildGroupedList}, {"free", drawFreely}};
  for (const Case& c : cases) {
    ReportDocument doc;
    c.build(doc);
    const QString name = QString::fromLatin1(c.name);
    const QString own = tc.path(name + QStringLiteral("-own.pdf"));
    const QString painted = tc.path(name + QStringLiteral("-painted.pdf"));
    ASSERT_TRUE(doc.writePdf(own)) << c.name;
    {
      QPdfWriter w(painted);
      w.setResolution(1200);
      ASSERT_TRUE(doc.render(w)) << c.name;
    }
    EXPECT_EQ(pdfPageCount(own), doc.pageCount()) << c.name;
    // Written by the engine, not by the painter's PDF.
    EXPECT_TRUE(QString::fromUtf8(runTool(QStringLiteral("pdfinfo"), {own}))
                    .contains(QRegularExpression(QStringLiteral("Producer: +Korvena"))))
        << c.name;
    const std::vector<PdfWord> mine = pdfWords(own, 1, doc.pageCount());
    const std::vector<PdfWord> qt = pdfWords(painted, 1, doc.pageCount());
    ASSERT_GT(qt.size(), size_t(10)) << c.name;
    ASSERT_EQ(mine.size(), qt.size()) << c.name;
    for (size_t i = 0; i < qt.size(); ++i) {
      EXPECT_EQ(mine[i].text, qt[i].text) << c.name << " word " << i;
      EXPECT_NEAR(mine[i].x0, qt[i].x0, 0.05) << c.name << " " << qPrintable(qt[i].text);
      EXPECT_NEAR(mine[i].y0, qt[i].y0, 0.05) << c.name << " " << qPrintable(qt[i].text);
      EXPECT_NEAR(mine[i].x1, qt[i].x1, 0.05) << c.name << " " << qPrintable(qt[i].text);
      EXPECT_NEAR(mine[i].y1, qt[i].y1, 0.05) << c.name << " " << qPrintable(qt[i].text);
    }
    for (int p : {1, doc.pageCount()}) {
      const QByteArray a = pdfPixels(own, p, tc.path(name + QStringLiteral("-own")));
      const QByteArray b = pdfPixels(painted, p, tc.path(name + QStringLiteral("-painted")));
      ASSERT_EQ(a.size(), b.size()) << c.name << " page " << p;
      ASSERT_GT(a.size(), 1000) << c.name << " page " << p;
      int differ = 0;
      for (qsizetype i = 0; i < a.size(); ++i)
        if (std::abs(int(uchar(a[i])) - int(uchar(b[i]))) > 60) ++differ;
      EXPECT_LT(differ, a.size() / 1000) << c.name << " page " << p;
    }
  }
}

// Rich text and underlined words only the painter draws: such a document's PDF is the
// painter's, with all of its text.
TEST(ReportDocument, PdfOfRichTextIsThePaintersOwn) {
  TestContext tc;
  ReportDocument doc;
  doc.startDoc();
  doc.paragraph(QStringLiteral("Prije okvira"));
  doc.richText(QStringLiteral("<p>Napomena: <b>isporuka</b> u <i>Đakovu</i></p>"),
               QRectF(1440, 4000, 8000, 1000));
  doc.font.underline = true;
  doc.textBox(QStringLiteral("Potpis"), QRectF(1440, 6000, 4000, 400));
  doc.endDoc();
  const QString pdf = tc.path(QStringLiteral("rich.pdf"));
  ASSERT_TRUE(doc.writePdf(pdf));
  const QString text = pdfText(pdf).simplified();
  for (const char* word : {"Prije okvira", "Napomena: isporuka u Đakovu", "Potpis"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << word << " in " << qPrintable(text);
  EXPECT_FALSE(QString::fromUtf8(runTool(QStringLiteral("pdfinfo"), {pdf}))
                   .contains(QRegularExpression(QStringLiteral("Producer: +Korvena"))));
}
