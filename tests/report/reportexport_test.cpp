#include <gtest/gtest.h>
#include <QDate>
#include <QFile>
#include "report/reportdocument.h"
#include "report/reportsheet.h"
#include "report/reporttable.h"
#include "reporttools.h"
#include "support/testcontext.h"

TEST(ReportExport, RtfCopyWrittenAtTheEndHoldsTheRows) {
  TestContext tc;
  ReportDocument doc;
  doc.exportFile = tc.path(QStringLiteral("report.rtf"));
  doc.setHeaderText(QStringLiteral("Žitar d.o.o.||Stranica: %d"));
  doc.startDoc();
  doc.paragraph(QStringLiteral("Popis tabela: {važno} \\ kraj"));
  ReportTable t(QStringLiteral("<+10%|<+40%|>+50%"), TableBorder::BoxColumns);
  t.fill = QColor(225, 225, 225);
  // Rows enough for the copy to be written in many blocks at once.
  const int rows = 2100;
  for (int i = 1; i <= rows; ++i)
    t.addRow({QStringLiteral("%1.").arg(i), QStringLiteral("Đurđevac %1").arg(i),
              QString::number(i * 3)});
  doc.addTable(t);
  doc.endDoc();
  ASSERT_GT(doc.pageCount(), 1);
  ASSERT_TRUE(QFile::exists(doc.exportFile));

  int rc = -1;
  const QString text = rtfText(doc.exportFile, &rc);
  ASSERT_EQ(rc, 0);
  EXPECT_TRUE(text.contains(QStringLiteral("Popis tabela: {važno} \\ kraj")))
      << text.left(400).toStdString();
  int last = -1;
  for (int i = 1; i <= rows; ++i) {
    const int at = text.indexOf(QStringLiteral("Đurđevac %1\n").arg(i), last + 1);
    ASSERT_GT(at, last) << "row " << i;
    last = at;
  }
  EXPECT_TRUE(text.contains(QStringLiteral("240")));
}

TEST(ReportExport, SideTableKeepsTypedCells) {
  TestContext tc;
  const QString path = tc.path(QStringLiteral("TEMP/REPORT.xlsx"));
  ReportSheet sheet;
  ASSERT_TRUE(sheet.create(path, QStringLiteral("REPORT"),
                           {QStringLiteral("RedniBroj"), QStringLiteral("Naziv"),
                            QStringLiteral("Iznos"), QStringLiteral("Datum")}));
  ASSERT_TRUE(sheet.addRow(
      {QStringLiteral("00123"), QStringLiteral("O'Brien čž"), 1234.5, QDate(2024, 3, 1)}));
  ASSERT_TRUE(sheet.addRow({QStringLiteral("2."), QString(), -7, QVariant()}));
  ASSERT_TRUE(sheet.close());

  const auto cells = sheetCells(path);
  const std::map<QString, std::pair<QString, QString>> expected = {
      {"A1", {"s", "RedniBroj"}}, {"B1", {"s", "Naziv"}}, {"C1", {"s", "Iznos"}},
      {"D1", {"s", "Datum"}},     {"A2", {"s", "00123"}}, {"B2", {"s", "O'Brien čž"}},
      {"C2", {"n", "1234.5"}},    {"D2", {"n", "45352"}}, {"A3", {"s", "2."}},
      {"C3", {"n", "-7"}},
  };
  for (const auto& [ref, tv] : expected) {
    auto it = cells.find(ref);
    ASSERT_NE(it, cells.end()) << ref.toStdString();
    EXPECT_EQ(it->second.first, tv.first) << ref.toStdString();
    EXPECT_EQ(it->second.second, tv.second) << ref.toStdString();
  }
  // Null and the empty text leave the cell empty.
  EXPECT_EQ(cells.count(QStringLiteral("B3")), 0u);
  EXPECT_EQ(cells.count(QStringLiteral("D3")), 0u);

  // A second run replaces the file.
  ReportSheet again;
  ASSERT_TRUE(again.create(path, QStringLiteral("REPORT"), {QStringLiteral("X")}));
  ASSERT_TRUE(again.close());
  EXPECT_EQ(sheetCells(path).count(QStringLiteral("A2")), 0u);
}
