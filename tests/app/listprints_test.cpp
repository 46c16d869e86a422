#include <gtest/gtest.h>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringEncoder>
#include "app/prints/sy_dbstr_print.h"
#include "app/prints/sylibfrmcompanyprint.h"
#include "report/listprintwindow.h"
#include "report/reportoutput.h"
#include "report/reporttools.h"
#include "support/testcontext.h"

namespace {

ListPrintSettings settings(int createXls) {
  ListPrintSettings s;
  s.createXls = createXls;
  s.copyright = 1;
  s.company.CompanyNaz = QStringLiteral("Žitar d.o.o.");
  s.company.CompanyUli = QStringLiteral("Vukovarska 12");
  s.company.CompanyPtt = QStringLiteral("31000");
  s.company.CompanyMje = QStringLiteral("Osijek");
  s.company.CompanyOib = QStringLiteral("12345678901");
  return s;
}

QString printed(ReportWindow& w, const QString& path) {
  sy_util::ReportToPdfPath(w, path);
  return pdfText(path);
}

}  // namespace

TEST(ListPrints, TableListInNameOrderWithSideTable) {
  TestContext tc;
  const std::vector<sy_dbstr_print::CatalogueRow> rows = {
      {QStringLiteral("PART"), QStringLiteral("Partneri"), 1250},
      {QStringLiteral("DART"), QStringLiteral("Artikli"), 37},
      {QStringLiteral("pjed"), QStringLiteral("Poslovne jedinice"), 3},
      {QStringLiteral("ZPRO2024"), QStringLiteral("Računi O'Neill"), 0},
  };
  sy_dbstr_print w(settings(1), rows,
                   {QStringLiteral("MSSQL"), QStringLiteral("srv01"), QStringLiteral("KORVENA")});
  w.show();
  w.refresh();
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Popis firmi - ispis"));
  EXPECT_TRUE(w.button(QStringLiteral("tbxls"))->isEnabled());

  const QString text = printed(w, tc.path(QStringLiteral("t.pdf")));
  for (const char* s :
       {"Žitar d.o.o.", "OIB: 12345678901", "Stranica: 1", "IZV100261", "Nostrel",
        "Baza podataka:", "srv01 (KORVENA)", "Popis tabela:", "Redni broj", "Broj zapisa"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(s))) << s;
  const QStringList order = {QStringLiteral("1.  DART"), QStringLiteral("2.  PART"),
                             QStringLiteral("3.  pjed"), QStringLiteral("4.  ZPRO2024")};
  int last = -1;
  for (const QString& o : order) {
    const int at = text.indexOf(QRegularExpression(
        QRegularExpression::escape(o).replace(QStringLiteral("\\ \\ "), QStringLiteral("\\s+"))));
    EXPECT_GT(at, last) << o.toStdString();
    last = at;
  }
  EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Partneri\\s+1250"))));

  const auto cells = sheetCells(ListPrintWindow::sideTablePath());
  EXPECT_EQ(cells.at(QStringLiteral("B1")).second, QStringLiteral("NazivTabele"));
  EXPECT_EQ(cells.at(QStringLiteral("A2")).second, QStringLiteral("1."));
  EXPECT_EQ(cells.at(QStringLiteral("B2")).second, QStringLiteral("DART"));
  EXPECT_EQ(cells.at(QStringLiteral("D3")).second, QStringLiteral("1250"));
  EXPECT_EQ(cells.at(QStringLiteral("C5")).second, QStringLiteral("Računi O'Neill"));

  // "tbxls" copies the side table under the chosen name; cancelling writes nothing.
  const QString chosen = tc.path(QStringLiteral("PopisTabela.xlsx"));
  QString proposed;
  w.cdlg_vsp.responder = [&](ReportFileDialog& d) {
    proposed = d.FileName;
    d.FileName = chosen;
    return true;
  };
  w.button(QStringLiteral("tbxls"))->trigger();
  EXPECT_EQ(proposed, QStringLiteral("PopisTabela"));
  EXPECT_EQ(sheetCells(chosen).at(QStringLiteral("B5")).second, QStringLiteral("ZPRO2024"));

  // "tboptions" hides the preview and switches the output buttons off.
  w.button(QStringLiteral("tboptions"))->trigger();
  EXPECT_FALSE(w.vsp->isVisible());
  EXPECT_FALSE(w.button(QStringLiteral("tbpdf"))->isEnabled());
  EXPECT_FALSE(w.button(QStringLiteral("tbprint"))->isEnabled());
}

TEST(ListPrints, TableListOfTheEmbeddedDatabaseWithoutSideTable) {
  TestContext tc;
  QFile::remove(ListPrintWindow::sideTablePath());
  sy_dbstr_print w(
      settings(0), {{QStringLiteral("PART"), QStringLiteral("Partneri"), 2}},
      {QStringLiteral("ACCESS"), QStringLiteral("/data/firma/KVDAT.db"), QStringLiteral("X")});
  w.show();
  w.refresh();
  EXPECT_FALSE(w.button(QStringLiteral("tbxls"))->isEnabled());
  const QString text = printed(w, tc.path(QStringLiteral("t.pdf")));
  EXPECT_TRUE(text.contains(QStringLiteral("/data/firma/KVDAT.db")));
  EXPECT_FALSE(text.contains(QStringLiteral("(X)")));
  EXPECT_FALSE(QFile::exists(ListPrintWindow::sideTablePath()));
}

TEST(ListPrints, RecentsEntriesAreReadNumberedAndGrouped) {
  const QStringList lines = {
      QStringLiteral("COMPANYNAZ=Arhiva 2019"),
      QStringLiteral("COMPANYPROVIDER=ACCESS"),
      QStringLiteral("COMPANYDATASOURCE=/firme/a2019/KVDAT.db"),
      QStringLiteral("COMPANYARHIVA=1"),
      QStringLiteral("COMPANYPASSWORD=tajna"),
      QStringLiteral("COMPANYDEF=0"),
      QStringLiteral("COMPANYPROVIDER=ACCESS"),
      QStringLiteral("COMPANYDEF=0"),  // no name: counted, not printed
      QStringLiteral("COMPANYNAZ = Žitar d.o.o. "),
      QStringLiteral("COMPANYPROVIDER=MSSQL"),
      QStringLiteral("COMPANYDRIVER=X"),
      QStringLiteral("COMPANYDATASOURCE=srv01"),
      QStringLiteral("COMPANYINITCATALOG=zitar"),
      QStringLiteral("COMPANYARHIVA=2"),
      QStringLiteral("COMPANYDEF=1"),
      QStringLiteral("COMPANYNAZ=O'Brien farma"),
      QStringLiteral("COMPANYPROVIDER=ACCESS"),
      QStringLiteral("COMPANYDATASOURCE=/firme/ob/KVDAT.db"),
      QStringLiteral("COMPANYDEF=0"),
  };
  const auto rows = syLibFrmCompanyPrint::crTMPRECENT(lines);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].TMP_RECENT_NAZ, QStringLiteral("Žitar d.o.o."));
  EXPECT_EQ(rows[0].TMP_RECENT_ID, 3);
  EXPECT_EQ(rows[0].TMP_RECENT_ARHIVA, QStringLiteral("0"));
  EXPECT_EQ(rows[1].TMP_RECENT_NAZ, QStringLiteral("O'Brien farma"));
  EXPECT_EQ(rows[1].TMP_RECENT_ID, 4);
  EXPECT_EQ(rows[2].TMP_RECENT_NAZ, QStringLiteral("Arhiva 2019"));
  EXPECT_EQ(rows[2].TMP_RECENT_ARHIVA, QStringLiteral("1"));

  TestContext tc;
  const QString file = tc.path(QStringLiteral("Recents.dat"));
  {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    QStringEncoder enc("windows-1250");
    f.write(enc.encode(lines.join(QStringLiteral("\r\n"))));
  }
  // Called from the company chooser, the print is a window of its own, not a part of it.
  QWidget chooser;
  chooser.resize(300, 200);
  syLibFrmCompanyPrint w(settings(1), file, &chooser);
  EXPECT_TRUE(w.isWindow());
  w.show();
  EXPECT_GE(w.width(), 600);
  w.refresh();
  const QString text = printed(w, tc.path(QStringLiteral("f.pdf")));
  EXPECT_TRUE(text.contains(file));
  EXPECT_TRUE(text.contains(QStringLiteral("Popis firmi")));
  const QStringList order = {QStringLiteral("Produkcija"), QStringLiteral("1. Žitar d.o.o."),
                             QStringLiteral("2. O'Brien farma"), QStringLiteral("Arhiva"),
                             QStringLiteral("3. Arhiva 2019")};
  int last = -1;
  for (const QString& o : order) {
    QString pattern = QRegularExpression::escape(o);
    pattern.replace(QStringLiteral("\\ "), QStringLiteral("\\s+"));
    const int at = text.indexOf(QRegularExpression(pattern), last + 1);
    EXPECT_GT(at, last) << o.toStdString();
    last = at;
  }
  EXPECT_TRUE(text.contains(QStringLiteral("poslužitelj"))) << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("MSSQL")));
  EXPECT_TRUE(text.contains(QStringLiteral("srv01(zitar)")));
  EXPECT_FALSE(text.contains(QStringLiteral("tajna")));

  const auto cells = sheetCells(ListPrintWindow::sideTablePath());
  EXPECT_EQ(cells.at(QStringLiteral("B3")).second, QStringLiteral("O'Brien farma"));
  EXPECT_EQ(cells.at(QStringLiteral("C2")).second, QStringLiteral("srv01(zitar)"));
  EXPECT_EQ(cells.at(QStringLiteral("A4")).second, QStringLiteral("3."));
}

TEST(ListPrints, MissingRecentsGivesAnEmptyList) {
  TestContext tc;
  syLibFrmCompanyPrint w(settings(0), tc.path(QStringLiteral("nema/Recents.dat")));
  w.show();
  w.refresh();
  EXPECT_EQ(w.doc.pageCount(), 1);
  const QString text = printed(w, tc.path(QStringLiteral("f.pdf")));
  EXPECT_TRUE(text.contains(QStringLiteral("Popis firmi")));
  EXPECT_FALSE(text.contains(QStringLiteral("Produkcija")));
}
