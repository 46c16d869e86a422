#include <QPushButton>
#include <QTemporaryDir>

#include "company/sylibclscompany.h"
#include "core/appcontext.h"
#include "proctestdb.h"
#include "procurement/forms/na_e_ur0.h"
#include "procurement/forms/na_i_otkblok.h"
#include "procurement/reports/purchaseblock.h"
#include "report/reportdocument.h"
#include "report/reportoutput.h"
#include "report/reporttools.h"
#include "ui/sylibclspopupmenu.h"
#include "ui/tdbnumber.h"
#include "ui/uitest.h"

namespace {

// Documents 15 and 17 of unit 01, kind KAL, each with one line, sold by partner 1 with the
// farm's numbers.
void twoDocuments(ProcDb& d) {
  ASSERT_TRUE(
      d.exec("UPDATE PART SET PART_ULI = 'Poljska 3', PART_PTT = '31400', PART_MJE = "
             "'Đakovo', PART_OIB = '12345678903', PART_MBR = '778899' WHERE PART_SIF = '1'"));
  for (const auto& [rbr, kol, nc] : {std::tuple{15, 1200.0, 0.25}, {17, 800.5, 0.3}}) {
    ASSERT_TRUE(d.insert("ZNAB2024", {{"ZNAB_JED", "01"},
                                      {"ZNAB_ISP", "KAL"},
                                      {"ZNAB_RBR", rbr},
                                      {"ZNAB_DAT", QDateTime(QDate(2024, 7, 2), QTime(0, 0))},
                                      {"ZNAB_PAR", "1"}}));
    ASSERT_TRUE(d.insert("PNAB2024", {{"PNAB_JED", "01"},
                                      {"PNAB_ISP", "KAL"},
                                      {"PNAB_RBR", rbr},
                                      {"PNAB_POZ", 1},
                                      {"PNAB_NART", "Pšenica merkantilna"},
                                      {"PNAB_JART", "kg"},
                                      {"PNAB_KOL", kol},
                                      {"PNAB_NC", QVariant::fromValue(money(nc))},
                                      {"PNAB_NV", QVariant::fromValue(money(kol * nc))}}));
  }
}

}  // namespace

// Two documents in the range and a number without one: two pages, each with the buyer, the
// seller with the farm's numbers, the lines, the total and the statement, read back from the
// PDF.
TEST_P(ProcTest, PurchaseBlockReadBackFromThePdf) {
  twoDocuments(*d);
  SyLibClsCompany company;
  company.CompanyNaz = QStringLiteral("Žitar d.o.o.");
  company.CompanyUli = QStringLiteral("Silosna 1");
  company.CompanyPtt = QStringLiteral("31000");
  company.CompanyMje = QStringLiteral("Osijek");
  company.CompanyOib = QStringLiteral("98765432106");
  ReportDocument doc;
  int docs = 0;
  ASSERT_TRUE(purchaseblock::Build(doc, conn(), company, "01", "KAL", 15, 17, false, &docs));
  EXPECT_EQ(docs, 2);
  QTemporaryDir dir;
  const QString pdf = dir.filePath("blok.pdf");
  ASSERT_TRUE(doc.writePdf(pdf));
  EXPECT_EQ(pdfPageCount(pdf), 2);
  const QString text = pdfText(pdf).simplified();
  for (const char* expected :
       {"OTKUPNI BLOK", "za otkup poljoprivrednih proizvoda", "Broj otkupa: 15/2024",
        "Broj otkupa: 17/2024", "Datum otkupa: 02.07.2024", "Mjesto otkupa: Osijek",
        "Žitar d.o.o. Dobavljač d.o.o.", "OIB: 98765432106 MIBPG: 778899 OIB:12345678903",
        "Svota u EUR", "1. Pšenica merkantilna kg 1.200,00 0,25 300,00", "UKUPNO: 300,00",
        "UKUPNO: 240,15", "IZJAVA PRODAVATELJA", "Kupac (potpis i pečat) Prodavatelj"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                            << text.toStdString();
}

// The window prints the widened range, one page per document, each page's foot with the time of
// printing and page 1; bad ranges and empty ones are refused and nothing is drawn.
TEST_P(ProcTest, PurchaseBlockWindowPrintsTheRangeWithItsFoot) {
  twoDocuments(*d);
  app().options.Ispis_DatumListe = 1;
  for (const auto& [from, to, refusal] :
       {std::tuple{0, 17, "Redni broj isprave mora biti popunjen!"},
        {17, 15, "Redni broj isprave mora biti popunjen!"},
        {20, 30, "Nema slogova za zadane uvjete."}}) {
    na_i_otkblok w(QStringLiteral("01"), QStringLiteral("KAL"), from, from);
    w.tdbn_krit_rbr_do->setValue(to);
    w.show();
    w.cmdb_uredu->click();
    EXPECT_EQ(shown().value(0), QString::fromUtf8(refusal)) << from << "-" << to;
    EXPECT_FALSE(w.vsp->isVisible());
    EXPECT_EQ(w.doc.state(), ReportDocument::Empty) << from << "-" << to;
  }

  na_i_otkblok w(QStringLiteral("01"), QStringLiteral("KAL"), 15, 15);
  w.tdbn_krit_rbr_do->setValue(17);
  w.show();
  w.cmdb_uredu->click();
  EXPECT_TRUE(shown().isEmpty());
  QTemporaryDir dir;
  const QString pdf = dir.filePath("otkblok.pdf");
  sy_util::ReportToPdfPath(w, pdf);
  app().options.Ispis_DatumListe = 0;
  EXPECT_EQ(pdfPageCount(pdf), 2);
  const QString text = pdfText(pdf).simplified();
  EXPECT_EQ(text.count(QStringLiteral("str. 1")), 2) << text.toStdString();
  EXPECT_EQ(text.count(QStringLiteral("str. 2")), 0);
  EXPECT_EQ(text.count(QStringLiteral("Štampano: ") +
                       QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))),
            2);
  for (const char* expected : {"Broj otkupa: 15/2024", "Broj otkupa: 17/2024", "UKUPNO: 240,15"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
}

// From the list's pop-up the print opens on the current document's number alone.
TEST_P(ProcTest, PurchaseBlockOpensFromTheListOnTheCurrentDocument) {
  twoDocuments(*d);
  int opened = -1, from = -1, to = -1;
  uitest::onModal([&](QWidget* w) {
    auto* listForm = qobject_cast<na_e_ur0*>(w);
    ASSERT_NE(listForm, nullptr);
    ASSERT_EQ(listForm->List().RecordCount(), 2);
    opened = listForm->List().Fields(QStringLiteral("ZNAB_RBR")).Value().toInt();
    uitest::onModal([&](QWidget* p) {
      auto* print = qobject_cast<na_i_otkblok*>(p);
      ASSERT_NE(print, nullptr);
      from = print->tdbn_krit_rbr_od->value().toInt();
      to = print->tdbn_krit_rbr_do->value().toInt();
      print->close();
    });
    listForm->PopUpMenu1->ItemClick(QStringLiteral("print_otkblok"));
    listForm->close();
  });
  na_e_ur0::Form_Init();
  EXPECT_TRUE(opened == 15 || opened == 17) << opened;
  EXPECT_EQ(from, opened);
  EXPECT_EQ(to, opened);
}
