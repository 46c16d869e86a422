#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "../../report/reporttools.h"
#include "company/sylibclscompany.h"
#include "report/reportdocument.h"
#include "report/reportsheet.h"
#include "stock/forms/rk_i_isp.h"
#include "stock/registerforms.h"
#include "stock/reports/stockdocprint.h"
#include "stockdoctestdb.h"
#include "support/viewerstub.h"
#include "ui/formregistry.h"
#include "ui/tdbnumber.h"
#include "ui/uitest.h"

using stockdoc::TmpRs991;
using uitest::onModal;

namespace {

QDate D(int m, int d) {
  return QDate(2024, m, d);
}

class StockPrint : public StockDocTest {
 protected:
  void SetUp() override {
    StockDocTest::SetUp();
    company.CompanyNaz = "Žitar d.o.o.";
    company.CompanyUli = "Silosna 1";
    company.CompanyPtt = "31000";
    company.CompanyMje = "Osijek";
    auto one = TmpRs991();
    line(*one, 1, "R", "A1", 10, "2", "2.5", "3.125");
    line(*one, 2, "R", "A2", 0, "3");
    ASSERT_EQ(save(header("05", "PRI", 1, D(3, 10)), *one), 1);
    auto two = TmpRs991();
    line(*two, 1, "R", "A2", 4, "1.5", "2", "2.5");
    ASSERT_EQ(save(header("05", "PRI", 2, D(3, 11)), *two), 2);
    ASSERT_TRUE(d->exec(
        "UPDATE PDOK2024 SET PDOK_VBP = 25, PDOK_VSP = 31.25, PDOK_A01 = ?, "
        "PDOK_A02 = ? WHERE PDOK_ART = 'A1'",
        {QString("LOTA").leftJustified(20) + "1500", QString("LOTB").leftJustified(20) + "x"}));
    ASSERT_TRUE(
        d->exec("UPDATE PDOK2024 SET PDOK_VBP = 8, PDOK_VSP = 10 WHERE PDOK_ART = 'A2' "
                "AND PDOK_RBR = 2"));
  }
  // The run printed to a PDF and read back.
  QString print(const stockprint::Options& o, qint32 from, qint32 to, int* docs = nullptr,
                int* pages = nullptr) {
    ReportDocument doc;
    EXPECT_TRUE(stockprint::Build(doc, conn(), company, "05", "PRI", from, to, o, nullptr, docs));
    const QString pdf = dir.filePath("ispis.pdf");
    EXPECT_TRUE(doc.writePdf(pdf));
    if (pages) *pages = pdfPageCount(pdf);
    return pdfText(pdf);
  }
  DbConnection& conn() { return d->conn(); }
  SyLibClsCompany company;
  QTemporaryDir dir;
};

QString squeezed(QString s) {
  return s.simplified();
}

}  // namespace

// Two documents in one run: each on its own page numbered from 1, with the header block, the
// external lines at prices with tax, the totals, the tax recapitulation of a retail unit and the
// signature boxes; a line of quantity 0 is left out when asked but still counted.
TEST_P(StockPrint, ExternalLayoutTwoDocumentsReadBackFromThePdf) {
  settings().DCFG_TRG_ATRIB = 1;
  settings().DCFG_TRG_SIZE = 1;
  settings().DCFG_TRG_A01 = "Serija ";
  ASSERT_TRUE(d->exec("UPDATE DART SET DART_V01 = 'S', DART_V02 = 'XL' WHERE DART_SIF = 'A2'"));
  ASSERT_TRUE(d->exec("UPDATE PDOK2024 SET PDOK_V01 = 3, PDOK_V02 = 1 WHERE PDOK_RBR = 2"));
  stockprint::Options o = stockprint::FromSession(0, 3);
  o.skipZero = true;
  int docs = 0, pages = 0;
  const QString text = squeezed(print(o, 1, 2, &docs, &pages));
  EXPECT_EQ(docs, 2);
  EXPECT_EQ(pages, 2);
  for (const char* expected : {"Žitar d.o.o.",
                               "Silosna 1",
                               "31000 Osijek",
                               "Primka: 05/PRI/1",
                               "Posl.jed: 05 - Trgovina",
                               "Isprava: 05/PRI/1",
                               "Datum: 10.03.2024",
                               "Šifra artikla",
                               "Cijena s",
                               "1. A1 Artikl A1 kg R 10 3,13 31,25",
                               "UKUPNO 31,25",
                               "Rekapitulacija poreza",
                               "P25 25,00 25,00 6,25 31,25",
                               "primio",
                               "izdao",
                               "odobrio",
                               "Primka: 05/PRI/2",
                               "UKUPNO 10,00",
                               "Serija LOTA 1500",
                               "-----S----XL",
                               "3 1"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                            << text.toStdString();
  EXPECT_EQ(text.count("Stranica: 1"), 2);
  EXPECT_FALSE(text.contains("Artikl A2 kg R 0"));
  EXPECT_FALSE(text.contains("Serija(Lot)"));
}

// The internal layout at level 2: purchase, margin and value without tax, no tax columns; the
// lots of the line under it, an unreadable quantity as 0,000.
TEST_P(StockPrint, InternalLayoutWithLots) {
  ctx().session.settings.TRGLOT = 1;
  stockprint::Options o = stockprint::FromSession(1, 2);
  const QString text = squeezed(print(o, 1, 1));
  for (const char* expected : {"NABAVA", "MARŽA", "BEZ POREZA", "Serija(Lot):LOTA Kol:1,500",
                               "Serija(Lot):LOTB Kol:0,000", "UKUPNO 20,00 5,00 25,00"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                            << text.toStdString();
  EXPECT_FALSE(text.contains("31,25"));
  EXPECT_FALSE(text.contains("Rekapitulacija poreza"));
}

// A range without documents draws nothing of a document.
TEST_P(StockPrint, EmptyRangeDrawsNoDocument) {
  int docs = -1;
  const QString text = print(stockprint::Options{}, 7, 9, &docs);
  EXPECT_EQ(docs, 0);
  EXPECT_FALSE(text.contains("UKUPNO"));
  EXPECT_FALSE(text.contains("primio"));
}

INSTANTIATE_TEST_SUITE_P(Engines, StockPrint, ::testing::ValuesIn(testProviders()), providerName);

// The print form: a "to" number below the "from" number is refused; the run fills the preview
// and the spreadsheet of its lines, and the layout chosen is remembered.
TEST_P(StockPrint, ThroughTheForm) {
  stock::RegisterForms(FormRegistry::Current());
  ctx().dataDir = dir.path();
  ctx().options.Ispis_CreateXls = 1;
  onModal([&](QWidget* w) {
    auto* f = qobject_cast<rk_i_isp*>(w);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->tdbn_krit_rbr_do->toDouble(), 1);
    f->tdbn_krit_rbr_do->setValue(0);
    f->cmdb_uredu_Click();
    EXPECT_EQ(shown(), QStringList{"Redni broj isprave mora biti popunjen!"});
    f->tdbn_krit_rbr_do->setValue(2);
    f->cbox_krit_oblik->setCurrentIndex(1);
    f->cmdb_uredu_Click();
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_TRUE(f->vsp->isVisible());
    EXPECT_EQ(f->doc.pageCount(), 2);
    f->close();
  });
  FormRegistry::Current().Run("rk_i_isp", {5, "05", "PRI", 1, 1});
  EXPECT_EQ(ctx().options.Dok_IspUpo, 1);
  EXPECT_TRUE(QFile::exists(rk_i_isp::SheetPath()));
  const QString sheet =
      QString::fromUtf8(runTool("unzip", {"-p", rk_i_isp::SheetPath(), "xl/sharedStrings.xml"}));
  EXPECT_TRUE(sheet.contains("Artikl A2"));
}

// Without the spreadsheet option a preview writes nothing; the PDF saved from it under a name
// typed without its suffix gets ".pdf" and is the only file left in TEMP.
TEST_P(StockPrint, PreviewLeavesOnlyTheSavedPdf) {
  stock::RegisterForms(FormRegistry::Current());
  ctx().dataDir = dir.path();
  ctx().options.Ispis_CreateXls = 0;
  onModal([&](QWidget* w) {
    auto* f = qobject_cast<rk_i_isp*>(w);
    ASSERT_NE(f, nullptr);
    f->pdfViewer = writeViewerStub(dir.path());
    f->cmdb_uredu_Click();
    ASSERT_TRUE(f->vsp->isVisible());
    EXPECT_FALSE(f->button(QStringLiteral("tbxls"))->isEnabled());
    f->cdlg_vsp.responder = [](ReportFileDialog& d) {
      d.FileName = QStringLiteral("primka");
      d.FilterIndex = 1;
      return true;
    };
    f->button(QStringLiteral("tbpdf"))->trigger();
    f->close();
  });
  FormRegistry::Current().Run("rk_i_isp", {5, "05", "PRI", 1, 1});
  const QString pdf = QDir(dir.path()).filePath("TEMP/primka.pdf");
  EXPECT_EQ(QDir(dir.filePath("TEMP")).entryList(QDir::Files), QStringList{"primka.pdf"});
  EXPECT_TRUE(pdfText(pdf).contains("Artikl A2"));
  EXPECT_EQ(viewerArgs(dir.path()), QStringList{pdf});
}
