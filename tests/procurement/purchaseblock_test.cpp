#include <QTemporaryDir>

#include "company/sylibclscompany.h"
#include "proctestdb.h"
#include "procurement/reports/purchaseblock.h"
#include "report/reportdocument.h"
#include "report/reporttools.h"

// Two documents in the range and a number without one: two pages, each with the buyer, the
// seller with the farm's numbers, the lines, the total and the statement, read back from the
// PDF.
TEST_P(ProcTest, PurchaseBlockReadBackFromThePdf) {
  ASSERT_TRUE(
      d->exec("UPDATE PART SET PART_ULI = 'Poljska 3', PART_PTT = '31400', PART_MJE = "
              "'Đakovo', PART_OIB = '12345678903', PART_MBR = '778899' WHERE PART_SIF = '1'"));
  for (const auto& [rbr, kol, nc] : {std::tuple{15, 1200.0, 0.25}, {17, 800.5, 0.3}}) {
    ASSERT_TRUE(d->insert("ZNAB2024", {{"ZNAB_JED", "01"},
                                       {"ZNAB_ISP", "KAL"},
                                       {"ZNAB_RBR", rbr},
                                       {"ZNAB_DAT", QDateTime(QDate(2024, 7, 2), QTime(0, 0))},
                                       {"ZNAB_PAR", "1"}}));
    ASSERT_TRUE(d->insert("PNAB2024", {{"PNAB_JED", "01"},
                                       {"PNAB_ISP", "KAL"},
                                       {"PNAB_RBR", rbr},
                                       {"PNAB_POZ", 1},
                                       {"PNAB_NART", "Pšenica merkantilna"},
                                       {"PNAB_JART", "kg"},
                                       {"PNAB_KOL", kol},
                                       {"PNAB_NC", QVariant::fromValue(money(nc))},
                                       {"PNAB_NV", QVariant::fromValue(money(kol * nc))}}));
  }
  SyLibClsCompany company;
  company.CompanyNaz = QStringLiteral("Žitar d.o.o.");
  company.CompanyUli = QStringLiteral("Silosna 1");
  company.CompanyPtt = QStringLiteral("31000");
  company.CompanyMje = QStringLiteral("Osijek");
  company.CompanyOib = QStringLiteral("98765432106");
  ReportDocument doc;
  int docs = 0;
  ASSERT_TRUE(purchaseblock::Build(doc, conn(), company, "01", "KAL", 15, 17, &docs));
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
