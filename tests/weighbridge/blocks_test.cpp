#include <QPushButton>

#include "../report/reporttools.h"
#include "company/recordset.h"
#include "notestest.h"
#include "report/paymentbarcode.h"
#include "report/reportoutput.h"
#include "ui/tdbnumber.h"
#include "weighbridge/forms/blocks/vaga_i_obrotkupa_obrblok.h"
#include "weighbridge/forms/blocks/vaga_i_obrotkupa_otkblok.h"
#include "weighbridge/reports/purchaseblock.h"
#include "weighbridge/reports/settlementblock.h"

namespace {

// Purchase settlements of unit 01, kind 1, in 2024: number 7 with every standard, both
// shrinkages and both warehouse costs set, a table price and two notes; number 8 owing the
// farmer nothing.
class SettlementBlocks : public NotesTest {
 protected:
  void SetUp() override {
    NotesTest::SetUp();
    ctx().options.ShowStyle = 1;
    ASSERT_TRUE(sy_table::Table126(db()) && sy_table::Table259(db()) && sy_table::Table121(db()));
    ASSERT_TRUE(
        d->exec(QStringLiteral("UPDATE PART SET PART_NAZ = 'OPG Čičak & sin', PART_MBR = '123456', "
                               "PART_IBAN = 'HR1210010051863000160' WHERE PART_SIF = '100'")));
    settlement(7, "7627.45", 2);
    settlement(8, "-12.30", 0);
  }

  void settlement(int number, const char* amount, int rows) {
    QStringList columns = {
        "VAGAZOBR_JED",       "VAGAZOBR_ISP",          "VAGAZOBR_RBR",       "VAGAZOBR_DAT",
        "VAGAZOBR_TIP",       "VAGAZOBR_ART",          "VAGAZOBR_NART",      "VAGAZOBR_PARVLA",
        "VAGAZOBR_PARISP",    "VAGAZOBR_PARPRI",       "VAGAZOBR_ULKALO",    "VAGAZOBR_IZKALO",
        "VAGAZOBR_OTKCIJ",    "VAGAZOBR_OTKCIJTABIND", "VAGAZOBR_TROOTK",    "VAGAZOBR_TROIZL",
        "VAGAZOBR_UKNAT",     "VAGAZOBR_UKKAL",        "VAGAZOBR_UKOBK",     "VAGAZOBR_UKVLA",
        "VAGAZOBR_STDVLAKOL", "VAGAZOBR_STDVLACIJ",    "VAGAZOBR_STDUKKOL",  "VAGAZOBR_STDUKCIJ",
        "VAGAZOBR_RASUKKOL",  "VAGAZOBR_RASUKCIJ",     "VAGAZOBR_RASUKIZN",  "VAGAZOBR_RASPDVSIF",
        "VAGAZOBR_RASPDVSTO", "VAGAZOBR_RASPDVIZN",    "VAGAZOBR_RASSVEIZN", "VAGAZOBR_OOTPRIKOL",
        "VAGAZOBR_OOTPRICIJ", "VAGAZOBR_OOTPRIIZN",    "VAGAZOBR_OOTIZLKOL", "VAGAZOBR_OOTIZLCIJ",
        "VAGAZOBR_OOTIZLIZN", "VAGAZOBR_OOTPDVSTO",    "VAGAZOBR_OOTPDVIZN", "VAGAZOBR_OOTSVEIZN",
        "VAGAZOBR_IZJOPND",   "VAGAZOBR_IZJPROB"};
    QVariantList values = {"01",
                           "1",
                           number,
                           QDate(2024, 7, 14),
                           1,
                           "1",
                           "Kukuruz vlažni",
                           "100",
                           "100",
                           "200",
                           1.5,
                           0.5,
                           197.0204,
                           1,
                           5,
                           3,
                           40000,
                           300,
                           39700,
                           15.25,
                           -900,
                           4.25,
                           38800,
                           201.1,
                           38714,
                           197.0204,
                           QString::fromLatin1(amount),
                           "P13",
                           13,
                           991.57,
                           8619.02,
                           39700,
                           5,
                           198.5,
                           38714,
                           3,
                           116.14,
                           25,
                           78.66,
                           393.3,
                           1,
                           1};
    for (const char* p : {"VLA", "PRI", "CPRI", "BPRI", "DEF", "LOM", "NAG", "ULJ", "HEK", "PRO"}) {
      columns << QStringLiteral("VAGAZOBR_DEF") + QLatin1String(p);
      values << 2;
    }
    QStringList marks;
    for (int i = 0; i < columns.size(); ++i) marks << QStringLiteral("?");
    ASSERT_TRUE(d->exec(QStringLiteral("INSERT INTO VAGAZOBR2024 (") + columns.join(',') +
                            QStringLiteral(") VALUES (") + marks.join(',') + QLatin1Char(')'),
                        values));
    for (int r = 1; r <= rows; ++r)
      ASSERT_TRUE(d->exec(
          QStringLiteral("INSERT INTO VAGAPOBR2024 (VAGAPOBR_JED, VAGAPOBR_ISP, VAGAPOBR_RBR, "
                         "VAGAPOBR_POZ, VAGAPOBR_ODVJED, VAGAPOBR_ODVISP, VAGAPOBR_ODVRBR, "
                         "VAGAPOBR_ODVDAT, VAGAPOBR_ODVNAT, "
                         "VAGAPOBR_ODVKAL, VAGAPOBR_ODVOBK, VAGAPOBR_ODVVLA, VAGAPOBR_OTKCIJ) "
                         "VALUES ('01', '1', ?, ?, '01', '1', ?, ?, 20000, 150, 19850, ?, 197.25)"),
          {number, r, 40 + r, QDate(2024, 7, r), r == 1 ? 14.5 : 16.0}));
  }

  template <class Window>
  QString printed(int from, int to, int* pages = nullptr) {
    Window w(QStringLiteral("01"), QStringLiteral("1"), from, to);
    w.show();
    w.cmdb_uredu->click();
    if (pages) *pages = w.doc.pageCount();
    if (w.doc.pageCount() == 0) return QString();
    const QString pdf = d->t.path(QStringLiteral("block.pdf"));
    sy_util::ReportToPdfPath(w, pdf);
    return pdfText(pdf).simplified();
  }
};

// The settlement block prints the parties, every parameter (the exit cost too, past the
// sixteenth row), the notes with their amounts, the costs as amounts and both statements.
TEST_P(SettlementBlocks, SettlementBlockPrintsEveryBlock) {
  int pages = 0;
  const QString text = printed<vaga_i_obrotkupa_obrblok>(7, 7, &pages);
  for (const char* expected : {"OBRAČUNSKI BLOK broj: 01/1/7/2024",
                               "Parametri obračuna:",
                               "Mjesto: Osijek",
                               "1.obračun otkupa žitarice",
                               "Vlasnik:",
                               "100.OPG Čičak & sin",
                               "Isporučitelj:",
                               "Primatelj:",
                               "200.Žitopromet d.o.o.",
                               "Ulazni kalo:",
                               "Proteini:",
                               "Otkupna cijena:",
                               "197,020 EUR/tona",
                               "Trošak ulaza:",
                               "Trošak izlaza:",
                               "3,00 EUR/tona",
                               "Odvage",
                               "Naturalno (kg)",
                               "19850",
                               "Ukupno 40000 300 39700 15,25",
                               "Svođenje na standard",
                               "Na raspolaganju",
                               "7.627,45",
                               "PDV 13,00%:",
                               "Sveukupno:",
                               "8.619,02",
                               "Obračun troškova",
                               "Iznos (EUR)",
                               "Trošak izlaza",
                               "116,14",
                               "IZJAVA PRODAVATELJA O OBVEZI POREZA NA DOHODAK",
                               "KRATKOROČNA IZJAVA DOBAVLJAČA",
                               "Stranica: 1/"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
  EXPECT_FALSE(text.contains(QStringLiteral("Iznos (EUR/tona)")));
  EXPECT_GE(pages, 1);

  // With few analyses each note shows its price and amount: per tonne in a euro year.
  ASSERT_TRUE(d->exec(QStringLiteral(
      "UPDATE VAGAZOBR2024 SET VAGAZOBR_DEFPRI = 0, VAGAZOBR_DEFCPRI = 0, VAGAZOBR_DEFBPRI = 0, "
      "VAGAZOBR_DEFDEF = 0, VAGAZOBR_DEFLOM = 0, VAGAZOBR_DEFNAG = 0, VAGAZOBR_DEFULJ = 0, "
      "VAGAZOBR_DEFHEK = 0, VAGAZOBR_DEFPRO = 0 WHERE VAGAZOBR_RBR = 7")));
  const QString few = printed<vaga_i_obrotkupa_obrblok>(7, 7);
  for (const char* expected : {"Otkupni iznos", "3.915,41", "7.830,82"})
    EXPECT_TRUE(few.contains(QString::fromUtf8(expected))) << expected;
  EXPECT_FALSE(few.contains(QStringLiteral("Proteini:")));
}

TEST_P(SettlementBlocks, RangesAndRefusals) {
  int pages = 0;
  const QString both = printed<vaga_i_obrotkupa_obrblok>(7, 8, &pages);
  EXPECT_TRUE(both.contains(QStringLiteral("OBRAČUNSKI BLOK broj: 01/1/8/2024")));
  EXPECT_FALSE(both.contains(QStringLiteral("Stranica: 1/")));  // a range counts per settlement
  EXPECT_TRUE(both.contains(QStringLiteral("Stranica: 1")));

  EXPECT_TRUE(printed<vaga_i_obrotkupa_obrblok>(20, 30).isEmpty());
  EXPECT_EQ(d->t.prompts().value(d->t.prompts().size() - 1), "Nema slogova za zadane uvjete.");
  EXPECT_TRUE(printed<vaga_i_obrotkupa_otkblok>(0, 7).isEmpty());
  EXPECT_EQ(d->t.prompts().value(d->t.prompts().size() - 1),
            "Redni broj isprave mora biti popunjen!");
  EXPECT_TRUE(printed<vaga_i_obrotkupa_otkblok>(8, 7).isEmpty());
  EXPECT_EQ(d->t.prompts().value(d->t.prompts().size() - 1),
            "Redni broj isprave mora biti popunjen!");
}

// The purchase block's barcode, read back from the PDF, is the payment of what the block
// prints as payable; a settlement owing nothing gets no barcode, and none without the setting.
TEST_P(SettlementBlocks, PurchaseBlockCarriesThePaymentBarcode) {
  const QString without = printed<vaga_i_obrotkupa_otkblok>(7, 7);
  EXPECT_TRUE(without.contains(QStringLiteral("OTKUPNI BLOK")));
  EXPECT_TRUE(without.contains(QStringLiteral("Broj otkupa: 7/2024")));
  EXPECT_TRUE(without.contains(QStringLiteral("MIBPG: 123456 OIB: 12345678901")));
  EXPECT_TRUE(without.contains(QStringLiteral("UKUPNO: 7.627,45")));
  EXPECT_TRUE(without.contains(QStringLiteral("Svota u EUR")));
  EXPECT_FALSE(without.contains(QStringLiteral("2D kod za plaćanje")));

  ASSERT_TRUE(
      d->exec(QStringLiteral("INSERT INTO DOBR (DOBR_SIF, DOBR_CODZAPLA) VALUES ('VAGAOBR', 1)")));
  Recordset s;
  ASSERT_TRUE(obrblok::OpenSettlements(s, db().Connection(), QStringLiteral("01"),
                                       QStringLiteral("1"), 7, 7));
  const QByteArray payload = otkblok::BarcodePayload(db().Connection(), s, 2024);
  const QList<QByteArray> e = payload.split('\n');
  ASSERT_EQ(e.size(), 15);
  EXPECT_EQ(e[2], "000000000762745");
  EXPECT_EQ(e[3], QStringLiteral("Žitopromet d.o.o.").toUtf8());
  EXPECT_EQ(e[6], QStringLiteral("OPG Čičak  sin").toUtf8());
  EXPECT_EQ(e[9], "HR1210010051863000160");
  EXPECT_EQ(e[13], "Otkupni blok #7 od 14.07.2024");

  vaga_i_obrotkupa_otkblok w(QStringLiteral("01"), QStringLiteral("1"), 7, 7);
  w.show();
  w.cmdb_uredu->click();
  const QString pdf = d->t.path(QStringLiteral("otkblok.pdf"));
  sy_util::ReportToPdfPath(w, pdf);
  EXPECT_TRUE(pdfText(pdf).contains(QStringLiteral("2D kod za plaćanje")));
  const QString png = d->t.path(QStringLiteral("otkblok"));
  int rc = -1;
  runTool(QStringLiteral("pdftoppm"),
          {QStringLiteral("-r"), QStringLiteral("200"), QStringLiteral("-png"),
           QStringLiteral("-singlefile"), pdf, png},
          &rc);
  ASSERT_EQ(rc, 0);
  EXPECT_EQ(runTool(QStringLiteral("ZXingReader"),
                    {QStringLiteral("-format"), QStringLiteral("PDF417"), QStringLiteral("-bytes"),
                     png + QStringLiteral(".png")}),
            payload);

  Recordset none;
  ASSERT_TRUE(obrblok::OpenSettlements(none, db().Connection(), QStringLiteral("01"),
                                       QStringLiteral("1"), 8, 8));
  EXPECT_TRUE(otkblok::BarcodePayload(db().Connection(), none, 2024).isEmpty());
  EXPECT_FALSE(
      printed<vaga_i_obrotkupa_otkblok>(8, 8).contains(QStringLiteral("2D kod za plaćanje")));
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Engines, SettlementBlocks, ::testing::ValuesIn(testProviders()),
                         providerName);
