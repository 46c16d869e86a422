#include <QRegularExpression>

#include "core/sy_util_iban.h"
#include "fillers_testdb.h"
#include "schema/sy_table.h"
#include "schema/sy_table_init.h"

using sy_table_init::FillerByName;

namespace {

DbFieldDef text(const QString& name, int size, int attr = 2) {
  return {name, AdoType::VarWChar, size, attr};
}
DbFieldDef number(const QString& name, int type = AdoType::SmallInt) {
  return {name, type, 0, 2};
}
const DbFieldDef kAutoId{QStringLiteral("AUTOID"), AdoType::Integer, 0, 0};

// Intrastat, fixed-asset and VAT-form tables of another area, with the columns their fillers
// write (and an amount for the forms); the first column after AUTOID is the key.
DbTableStruct otherAreaTable(const QString& table) {
  const QString p = table.at(table.size() - 1).isDigit() ? table.left(table.size() - 4) : table;
  const auto c = [&](const char* suffix) { return p + QLatin1String(suffix); };
  if (p == QLatin1String("ISJMJE"))
    return {kAutoId,           text(c("_SIF"), 2, 0), text(c("_NAZ"), 250), text(c("_TXT"), 250),
            number(c("_AKT")), text(c("_USR"), 20)};
  if (p == QLatin1String("ISNOME"))
    return {kAutoId, text(c("_SIF"), 20), text(c("_NAZ"), 250), text(c("_JM"), 2),
            text(c("_USR"), 20)};
  if (p == QLatin1String("TOSI"))
    return {kAutoId,           text(c("_SIF"), 3, 0), text(c("_NAZ"), 40), number(c("_VRS")),
            number(c("_SYS")), number(c("_AKT")),     text(c("_USR"), 20)};
  if (p == QLatin1String("TOSJ"))
    return {kAutoId,
            text(c("_SIF"), 4, 0),
            text(c("_NAZ"), 40),
            text(c("_ULI"), 100),
            text(c("_DRZ"), 3),
            text(c("_PTT"), 5),
            text(c("_MJE"), 20),
            number(c("_AKT")),
            text(c("_USR"), 20)};
  if (p == QLatin1String("ZPZO"))
    return {kAutoId,
            text(c("_RBR"), 2, 0),
            {c("_OD"), AdoType::Date, 0, 2},
            {c("_DO"), AdoType::Date, 0, 2},
            text(c("_1NAZ"), 40),
            text(c("_2NAZ"), 40),
            number(c("_IZN"), AdoType::Currency),
            number(c("_OBR"), AdoType::Integer)};
  return {kAutoId, text(c("_RBR"), 1, 0), text(c("_NAZ"), 40), number(c("_IZN"), AdoType::Currency),
          number(c("_OBR"), AdoType::Integer)};
}

}  // namespace

class PayrollFillersTest : public FillersDbTest {
 protected:
  bool createOther(const QString& table) {
    const DbTableStruct fields = otherAreaTable(table);
    return db().DatabaseTable_Create(table, fields,
                                     {{table + QStringLiteral("1"), fields[1].name, true, true}});
  }
  void addBusinessUnit(const QString& code, const QString& name, const QString& street,
                       const QString& place) {
    ASSERT_TRUE(d->exec(QStringLiteral("INSERT INTO PJED (PJED_SIF, PJED_NAZ, PJED_ULI, PJED_DRZ, "
                                       "PJED_PTT, PJED_MJE, PJED_AKT, PJED_USR) VALUES "
                                       "(?, ?, ?, 'HR', '31000', ?, 0, 'ANA')"),
                        {code, name, street, place}));
  }
};

// Each list is written once, a user's row stays through a second run, and the second run
// writes the same rows again without doubling any.
TEST_P(PayrollFillersTest, EachListFillsTwiceWithoutDuplicatesAndKeepsUsersRows) {
  struct Case {
    const char* filler;
    int definition;  // 0: a table of another area
    const char* table;
    int rows;
    const char* userRow;  // columns and values of a row a user added
  };
  const Case cases[] = {
      {"InitODTPRI", 302, "ODTPRI", 46, "(ODTPRI_SIF, ODTPRI_NAZ) VALUES (99, 'MOJ PRIHOD')"},
      {"InitODTDOP", 303, "ODTDOP", 4, "(ODTDOP_SIF, ODTDOP_NAZ) VALUES (99, 'MOJ DOPRINOS')"},
      {"InitODTOLA", 304, "ODTOLA", 14, "(ODTOLA_SIF, ODTOLA_NAZ) VALUES (99, 'MOJA')"},
      {"InitODTNIO", 307, "ODTNIO", 1, "(ODTNIO_SIF, ODTNIO_NAZ) VALUES (99, 'MOJA')"},
      {"InitODSRVD", 340, "ODSRVD", 21, "(ODSRVD_POZ, ODSRVD_OZN) VALUES (22, 'SXX')"},
      {"InitODTOPC", 301, "ODTOPC", 1, "(ODTOPC_SIF, ODTOPC_NAZ) VALUES ('999', 'MOJA')"},
      {"InitODTJED", 300, "ODTJED", 2, "(ODTJED_SIF, ODTJED_NAZ) VALUES ('RJ9', 'MOJA')"},
      {"InitJOPPDTPIZ", 851, "JOPPDTPIZ", 15, "(JOPPDTPIZ_SIF) VALUES (99)"},
      {"InitJOPPDTSPO", 852, "JOPPDTSPO", 112, "(JOPPDTSPO_SIF) VALUES ('9999')"},
      {"InitJOPPDTPOD", 853, "JOPPDTPOD", 245, "(JOPPDTPOD_SIF) VALUES ('9999')"},
      {"InitJOPPDTNPR", 854, "JOPPDTNPR", 75, "(JOPPDTNPR_SIF) VALUES ('99')"},
      {"InitJOPPDTNIO", 855, "JOPPDTNIO", 8, "(JOPPDTNIO_SIF) VALUES ('9')"},
      {"InitODVOBV", 312, "ODVOBV", 15, "(ODVOBV_SIF) VALUES ('99')"},
      {"InitODVOBR", 311, "ODVOBR", 14, "(ODVOBR_SIF) VALUES ('98')"},
      {"InitODVOSI", 313, "ODVOSI", 29, "(ODVOSI_SIF) VALUES ('99')"},
      {"InitODVSTA", 314, "ODVSTA", 6, "(ODVSTA_SIF) VALUES ('9')"},
      {"InitISJMJE", 0, "ISJMJE", 29, "(ISJMJE_SIF) VALUES ('99')"},
      {"InitISNOME", 0, "ISNOME", 1, "(ISNOME_SIF) VALUES ('99999999')"},
      {"InitTOSI", 0, "TOSI", 11, "(TOSI_SIF) VALUES ('XX')"},
      {"InitTOSJ", 0, "TOSJ", 2, "(TOSJ_SIF) VALUES ('X9')"},
  };
  ASSERT_TRUE(createTable(104));
  addBusinessUnit(QStringLiteral("01"), QStringLiteral("Silos Osijek"),
                  QStringLiteral("Vukovarska 1"), QStringLiteral("Osijek"));
  addBusinessUnit(QStringLiteral("02"), QStringLiteral("Silos Vinkovci"), QStringLiteral("Duga 7"),
                  QStringLiteral("Vinkovci"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.filler);
    const QString table = QString::fromLatin1(c.table);
    ASSERT_TRUE(c.definition ? createTable(c.definition) : createOther(table));
    const auto fill = FillerByName(QString::fromLatin1(c.filler));
    ASSERT_NE(fill, nullptr);
    EXPECT_TRUE(fill(db()));
    EXPECT_EQ(rowCount(table), c.rows);
    exec(QStringLiteral("INSERT INTO ") + table + QLatin1Char(' ') + QLatin1String(c.userRow));
    EXPECT_TRUE(fill(db()));
    EXPECT_EQ(rowCount(table), c.rows + 1);
  }
  EXPECT_TRUE(messages().empty()) << messages().join(QLatin1Char('\n')).toStdString();
}

TEST_P(PayrollFillersTest, IncomesContributionsReliefsAndWorkingTimeCellByCell) {
  for (int n : {302, 303, 304, 307, 340, 301}) ASSERT_TRUE(createTable(n));
  for (const char* f :
       {"InitODTPRI", "InitODTDOP", "InitODTOLA", "InitODTNIO", "InitODSRVD", "InitODTOPC"})
    ASSERT_TRUE(FillerByName(QString::fromLatin1(f))(db())) << f;

  EXPECT_EQ(column(QStringLiteral("SELECT ODTPRI_SIF FROM ODTPRI ORDER BY ODTPRI_SIF"))
                .join(QLatin1Char(',')),
            QStringLiteral("1,2,3,4,5,6,11,12,13,21,22,23,24,25,26,28,29,31,32,33,34,35,36,37,38,"
                           "39,41,42,43,44,48,49,51,52,53,54,55,56,57,58,59,60,61,62,63,65"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ODTPRI WHERE ODTPRI_TIP = ODTPRI_SIF AND "
                                  "ODTPRI_USR = 'admin' AND ODTPRI_AKT = 0 AND ODTPRI_UOMR = 1 AND "
                                  "ODTPRI_UZZS = 1 AND ODTPRI_RUCI = 0 AND ODTPRI_TIMESTAMP = ''"))
                .toInt(),
            46);
  const auto night = row(QStringLiteral("SELECT * FROM ODTPRI WHERE ODTPRI_SIF = 2"));
  expectRow(night, {{"ODTPRI_NAZ", "REDOVAN RAD NOĆU +40,00%"},
                    {"ODTPRI_RSAT", 1},
                    {"ODTPRI_RIZN", 0},
                    {"ODTPRI_TIZN", ""},
                    {"ODTPRI_UOZD", 1},
                    {"ODTPRI_JOPPD_OZNSPO", ""},
                    {"ODTPRI_IP1", ""},
                    {"ODTPRI_NAP", ""}});
  EXPECT_FLOAT_EQ(night.value(QStringLiteral("ODTPRI_KFC")).toFloat(), 1.4f);
  expectRow(row(QStringLiteral("SELECT * FROM ODTPRI WHERE ODTPRI_SIF = 22")),
            {{"ODTPRI_NAZ", "BOLOVANJE NA TERET FONDA"},
             {"ODTPRI_RSAT", 0},
             {"ODTPRI_RIZN", 1},
             {"ODTPRI_TIZN", "I"},
             {"ODTPRI_UOZD", 0},
             {"ODTPRI_JOPPD_OZNSPO", "5201"},
             {"ODTPRI_JOPPD_OZNPOD", "0000"}});
  expectRow(row(QStringLiteral("SELECT * FROM ODTPRI WHERE ODTPRI_SIF = 62")),
            {{"ODTPRI_NAP",
              "Primici po osnovi potpore za očuvanje radnih mjesta/skraćivanje radnog vremena "
              "Hrvatskog zavoda za zapošljavanje"},
             {"ODTPRI_JOPPD_OZNPOD", "0013"}});
  EXPECT_FLOAT_EQ(
      scalar(QStringLiteral("SELECT ODTPRI_UOZDKFC FROM ODTPRI WHERE ODTPRI_SIF = 60")).toFloat(),
      0.75f);

  const auto health = row(QStringLiteral("SELECT * FROM ODTDOP WHERE ODTDOP_SIF = 51"));
  expectRow(health, {{"ODTDOP_NAZ", "DOPRINOS ZA ZDRAVSTVENO OSIGURANJE"},
                     {"ODTDOP_TIP", 3},
                     {"ODTDOP_NZP", "DOP.51"},
                     {"ODTDOP_NZP_PNAZ",
                      "HRVATSKI ZAVOD ZA ZDRAVSTVENO OSIGURANJE-OBVEZNO ZDRAV. OSIGURANJE"},
                     {"ODTDOP_NZP_PMJE", "ZAGREB"},
                     {"ODTDOP_NZP_PADR", ""},
                     {"ODTDOP_NZP_PZRN", "1001005-1550100001"},
                     {"ODTDOP_NZP_PMOD", "68"},
                     {"ODTDOP_NZP_PBOVD", "8486"},
                     {"ODTDOP_NZP_SOPL", ""},
                     {"ODTDOP_NZP_OPIS", "DOPRINOS ZA ZDRAV. OSIGURANJE"},
                     {"ODTDOP_USR", "admin"}});
  EXPECT_FLOAT_EQ(health.value(QStringLiteral("ODTDOP_STO")).toFloat(), 16.5f);
  const QString iban = health.value(QStringLiteral("ODTDOP_NZP_PIBAN")).toString();
  EXPECT_TRUE(iban.endsWith(QLatin1String("10010051550100001"))) << iban.toStdString();
  EXPECT_EQ(sy_util::IbanNumericki(iban), QStringLiteral("1"));
  EXPECT_EQ(
      scalar(QStringLiteral("SELECT ODTDOP_NZP_PIBAN FROM ODTDOP WHERE ODTDOP_SIF = 3")).toString(),
      QStringLiteral("HR1210010051863000160"));
  EXPECT_EQ(column(QStringLiteral("SELECT ODTDOP_STO FROM ODTDOP ORDER BY ODTDOP_SIF")),
            QStringList({"15", "5", "20", "16.5"}));

  EXPECT_FLOAT_EQ(
      scalar(QStringLiteral("SELECT ODTOLA_KFC FROM ODTOLA WHERE ODTOLA_SIF = 24")).toFloat(),
      1.4f);
  expectRow(row(QStringLiteral("SELECT * FROM ODTOLA WHERE ODTOLA_SIF = 31")),
            {{"ODTOLA_NAZ", "DODATAK ZA INVALIDNOST"}, {"ODTOLA_USR", "admin"}});
  expectRow(row(QStringLiteral("SELECT * FROM ODTNIO")),
            {{"ODTNIO_SIF", 22},
             {"ODTNIO_NAZ", "BOLOVANJE NA TERET FONDA"},
             {"ODTNIO_TIP", 1},
             {"ODTNIO_STA", 0},
             {"ODTNIO_USR", "admin"}});

  const auto leave = row(QStringLiteral("SELECT * FROM ODSRVD WHERE ODSRVD_POZ = 12"));
  expectRow(leave, {{"ODSRVD_OZN", "SGO"},
                    {"ODSRVD_NAZ", "Godišnji odmor"},
                    {"ODSRVD_PRI", 31},
                    {"ODSRVD_AKT", 0},
                    {"ODSRVD_USR", ""}});
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^20\\d{12}$"))
                  .match(leave.value(QStringLiteral("ODSRVD_TIMESTAMP")).toString())
                  .hasMatch());
  EXPECT_EQ(column(QStringLiteral("SELECT ODSRVD_PRI FROM ODSRVD WHERE ODSRVD_PRI <> 0 ORDER BY "
                                  "ODSRVD_POZ")),
            QStringList({"1", "31", "38", "21"}));

  expectRow(row(QStringLiteral("SELECT * FROM ODTOPC")), {{"ODTOPC_SIF", "000"},
                                                          {"ODTOPC_NAZ", "NEMA OPĆINE"},
                                                          {"ODTOPC_DRZSIF", "000"},
                                                          {"ODTOPC_RSMSIF", "0000"},
                                                          {"ODTOPC_JOPPDSIF", "00000"},
                                                          {"ODTOPC_ZRN", ""},
                                                          {"ODTOPC_USR", "admin"},
                                                          {"ODTOPC_TIMESTAMP", ""}});
  EXPECT_TRUE(messages().empty());
}

TEST_P(PayrollFillersTest, JoppdReportAndOtherAreaListsCellByCell) {
  for (int n : {851, 852, 853, 854, 855, 311, 313, 314}) ASSERT_TRUE(createTable(n));
  for (const char* t : {"ISJMJE", "TOSI"}) ASSERT_TRUE(createOther(QString::fromLatin1(t)));
  for (const char* f :
       {"InitJOPPDTPIZ", "InitJOPPDTSPO", "InitJOPPDTPOD", "InitJOPPDTNPR", "InitJOPPDTNIO",
        "InitODVOBR", "InitODVOSI", "InitODVSTA", "InitISJMJE", "InitTOSI"})
    ASSERT_TRUE(FillerByName(QString::fromLatin1(f))(db())) << f;

  const QStringList spo =
      column(QStringLiteral("SELECT JOPPDTSPO_SIF FROM JOPPDTSPO ORDER BY AUTOID"));
  ASSERT_EQ(spo.size(), 112);
  EXPECT_EQ(spo.mid(0, 4), QStringList({"0001-0299", "0001-0019", "0000", "0001"}));
  EXPECT_EQ(spo.last(), QStringLiteral("5702"));
  EXPECT_EQ(
      scalar(QStringLiteral("SELECT COUNT(*) FROM JOPPDTSPO WHERE JOPPDTSPO_AKT = 1")).toInt(), 20);
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM JOPPDTPOD WHERE JOPPDTPOD_AKT = 1 AND "
                                  "JOPPDTPOD_SIF LIKE '%-%'"))
                .toInt(),
            20);
  EXPECT_EQ(column(QStringLiteral("SELECT JOPPDTPOD_SIF FROM JOPPDTPOD WHERE JOPPDTPOD_AKT = 0 AND "
                                  "JOPPDTPOD_SIF LIKE '%-%' ORDER BY AUTOID")),
            QStringList({"0041-0049", "0061-0069"}));
  expectRow(row(QStringLiteral("SELECT * FROM JOPPDTPOD WHERE JOPPDTPOD_SIF = '0000'")),
            {{"JOPPDTPOD_NAZ", "0000"}, {"JOPPDTPOD_AKT", 0}});
  // A published heading longer than the column is stored cut at 250 characters.
  const QString abroad =
      scalar(
          QStringLiteral("SELECT JOPPDTPOD_NAZ FROM JOPPDTPOD WHERE JOPPDTPOD_SIF = '0081-0099'"))
          .toString();
  EXPECT_EQ(abroad.size(), 250);
  EXPECT_TRUE(abroad.endsWith(QLatin1String("koje u Republ")));
  EXPECT_EQ(
      scalar(QStringLiteral("SELECT JOPPDTPOD_SIF FROM JOPPDTPOD ORDER BY AUTOID DESC")).toString(),
      QStringLiteral("5814"));
  const QStringList npr =
      column(QStringLiteral("SELECT JOPPDTNPR_SIF FROM JOPPDTNPR ORDER BY AUTOID"));
  ASSERT_EQ(npr.size(), 75);
  EXPECT_EQ(npr.mid(0, 2), QStringList({"0", "01"}));
  EXPECT_EQ(npr.last(), QStringLiteral("74"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM JOPPDTNPR WHERE JOPPDTNPR_NAZ = 'Brisano'"))
                .toInt(),
            19);
  expectRow(row(QStringLiteral("SELECT * FROM JOPPDTPIZ WHERE JOPPDTPIZ_SIF = 14")),
            {{"JOPPDTPIZ_NAZ", "Poslodavac digitalna radna platforma"}, {"JOPPDTPIZ_AKT", 0}});
  expectRow(row(QStringLiteral("SELECT * FROM JOPPDTNIO WHERE JOPPDTNIO_SIF = '7'")),
            {{"JOPPDTNIO_NAZ", "Isplate putem obračunskih plaćanja"}});
  // The JOPPD lists write code, description and mark only: the user stays Null.
  for (const char* t : {"JOPPDTPIZ", "JOPPDTSPO", "JOPPDTPOD", "JOPPDTNPR", "JOPPDTNIO"})
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %1_USR IS NOT NULL")
                         .arg(QLatin1String(t)))
                  .toInt(),
              0)
        << t;

  EXPECT_EQ(column(QStringLiteral("SELECT ODVOBR_SIF FROM ODVOBR ORDER BY AUTOID")).mid(10),
            QStringList({"21", "77", "88", "99"}));
  EXPECT_EQ(
      scalar(QStringLiteral("SELECT ODVOSI_NAZ FROM ODVOSI WHERE ODVOSI_SIF = '19'")).toString(),
      QStringLiteral("Za osobu za plaću, ostala primanja koja se smatraju plaćom ili drugi "
                     "dohodak ~ija je ukupna osnovica u toj godini viša od propisane najviše "
                     "godišnje osnovice"));
  EXPECT_EQ(column(QStringLiteral("SELECT ODVSTA_SIF FROM ODVSTA ORDER BY ODVSTA_SIF")),
            QStringList({"0", "1", "2", "3", "4", "5"}));
  expectRow(row(QStringLiteral("SELECT * FROM ODVSTA WHERE ODVSTA_SIF = '5'")),
            {{"ODVSTA_NAZ",
              "Staž s povećanim trajanjem u slučaju kada se svakih 12 mjeseci efektivnog rada "
              "računa kao 24 mjeseci staža osiguranja"}});

  // Leading blanks of a short name stay; trailing ones are not kept by the database.
  expectRow(row(QStringLiteral("SELECT * FROM ISJMJE WHERE ISJMJE_SIF = '37'")),
            {{"ISJMJE_NAZ", " l alk. 100%"}, {"ISJMJE_TXT", "litra čistog (100%) alkohola"}});
  EXPECT_EQ(scalar(QStringLiteral("SELECT ISJMJE_NAZ FROM ISJMJE WHERE ISJMJE_SIF = '52'"))
                .toString()
                .trimmed(),
            QStringLiteral("kg H2O2"));
  EXPECT_TRUE(row(QStringLiteral("SELECT * FROM ISJMJE WHERE ISJMJE_SIF = '11'"))
                  .value("ISJMJE_AKT")
                  .isNull());
  EXPECT_EQ(
      column(QStringLiteral("SELECT TOSI_SIF FROM TOSI WHERE TOSI_VRS = 191 ORDER BY AUTOID")),
      QStringList({"POA", "GOA", "KOA"}));
  expectRow(row(QStringLiteral("SELECT * FROM TOSI WHERE TOSI_SIF = 'KOA'")),
            {{"TOSI_NAZ", "Konačni obračun obračun amortizacije"},
             {"TOSI_SYS", 1},
             {"TOSI_AKT", 0},
             {"TOSI_USR", ""}});
}

// The contributions add a payment order for each of their order codes the company database
// lacks; an order a user already has under such a code stays as it is.
TEST_P(PayrollFillersTest, ContributionsAddTheirMissingPaymentOrders) {
  auto& co = d->company;
  co.CompanyNaz = QStringLiteral(
      "Poljoprivredna zadruga Slavonija za otkup, sušenje i skladištenje "
      "žitarica");  // longer than the 70 of the order
  co.CompanyUli = QStringLiteral("Vukovarska 12");
  co.CompanyPtt = QStringLiteral("31000");
  co.CompanyMje = QStringLiteral("Osijek");
  co.CompanyRac = QStringLiteral("2360000-1101234567");
  co.CompanyIban = QStringLiteral("HR12 1001 0051 8630 0016 0");
  ctx().euro.DCFG_VAL = QStringLiteral("EUR");
  ASSERT_TRUE(createTable(303));
  ASSERT_TRUE(createTable(309));
  exec(QStringLiteral("INSERT INTO ODTNZP (ODTNZP_SIF, ODTNZP_GRU) VALUES ('DOP.2', 'MOJE')"));

  ASSERT_TRUE(sy_table_init::InitODTDOP(db()));
  EXPECT_EQ(column(QStringLiteral("SELECT ODTNZP_SIF FROM ODTNZP ORDER BY ODTNZP_SIF")),
            QStringList({"DOP.1", "DOP.2", "DOP.51"}));
  EXPECT_EQ(
      scalar(QStringLiteral("SELECT ODTNZP_GRU FROM ODTNZP WHERE ODTNZP_SIF = 'DOP.2'")).toString(),
      QStringLiteral("MOJE"));
  const auto pension = row(QStringLiteral("SELECT * FROM ODTNZP WHERE ODTNZP_SIF = 'DOP.1'"));
  expectRow(pension, {{"ODTNZP_GRU", "DOP"},
                      {"ODTNZP_HNZP", 0},
                      {"ODTNZP_VNZP", 1},
                      {"ODTNZP_VPNZP", "EUR"},
                      {"ODTNZP_UNAZ", co.CompanyNaz.left(70)},
                      {"ODTNZP_UADR", "Vukovarska 12"},
                      {"ODTNZP_UKBR", ""},
                      {"ODTNZP_UPTT", "31000"},
                      {"ODTNZP_UMJE", "Osijek"},
                      {"ODTNZP_UZRN", "2360000-1101234567"},
                      {"ODTNZP_UIBAN", "HR1210010051863000160"},
                      {"ODTNZP_UDMOD", "HR"},
                      {"ODTNZP_UMOD", "99"},
                      {"ODTNZP_UPNB", ""},
                      {"ODTNZP_PNAZ", "DRŽAVNI PRORAČUN REPUBLIKE HRVATSKE"},
                      {"ODTNZP_PMJE", "ZAGREB"},
                      {"ODTNZP_PZRN", "1001005-1863000160"},
                      {"ODTNZP_PIBAN", "HR1210010051863000160"},
                      {"ODTNZP_PDMOD", "HR"},
                      {"ODTNZP_PMOD", "68"},
                      {"ODTNZP_PPNB", "8168-&OIB&-&JO&"},
                      {"ODTNZP_OPIS", "DOPRINOS ZA MIO I STUP"},
                      {"ODTNZP_SEL", 0},
                      {"ODTNZP_AKT", 0},
                      {"ODTNZP_USR", ""}});
  EXPECT_TRUE(pension.value(QStringLiteral("ODTNZP_DVAL")).isNull());

  ASSERT_TRUE(sy_table_init::InitODTDOP(db()));
  EXPECT_EQ(rowCount(QStringLiteral("ODTNZP")), 3);

  // Before the euro the orders are in kuna.
  co.CompanyGod = QStringLiteral("2022");
  exec(QStringLiteral("DELETE FROM ODTNZP"));
  ASSERT_TRUE(sy_table_init::InitODTDOP(db()));
  EXPECT_EQ(
      scalar(QStringLiteral("SELECT COUNT(*) FROM ODTNZP WHERE ODTNZP_VPNZP = 'HRK'")).toInt(), 3);
  EXPECT_TRUE(messages().empty());
}

// Work units and fixed-asset units copy the business units; a value that does not fit its
// column stops the copy as a whole, and the work units' definition then fails.
TEST_P(PayrollFillersTest, UnitsCopyTheBusinessUnitsOrNothing) {
  ASSERT_TRUE(createTable(104));
  ASSERT_TRUE(createTable(300));
  ASSERT_TRUE(createOther(QStringLiteral("TOSJ")));
  addBusinessUnit(QStringLiteral("01"), QStringLiteral("Silos Osijek"),
                  QStringLiteral("Vukovarska 1"), QStringLiteral("Osijek"));
  addBusinessUnit(QStringLiteral("02"), QStringLiteral("Sušara Donji Miholjac"),
                  QStringLiteral("Duga 7"), QStringLiteral("Donji Miholjac"));
  ASSERT_TRUE(sy_table_init::InitODTJED(db()));
  ASSERT_TRUE(sy_table_init::InitTOSJ(db()));
  expectRow(row(QStringLiteral("SELECT * FROM ODTJED WHERE ODTJED_SIF = '01'")),
            {{"ODTJED_NAZ", "Silos Osijek"},
             {"ODTJED_ULI", "Vukovarska 1"},
             {"ODTJED_DRZ", "HR"},
             {"ODTJED_PTT", "31000"},
             {"ODTJED_MJE", "Osijek"},
             {"ODTJED_AKT", 0},
             {"ODTJED_USR", "ANA"},
             {"ODTJED_JOPPD_OPCRAD", ""}});
  expectRow(row(QStringLiteral("SELECT * FROM TOSJ WHERE TOSJ_SIF = '02'")),
            {{"TOSJ_NAZ", "Sušara Donji Miholjac"},
             {"TOSJ_ULI", "Duga 7"},
             {"TOSJ_MJE", "Donji Miholjac"},
             {"TOSJ_USR", "ANA"}});

  // A 40-character street does not fit the work unit, a 25-character place not the asset unit.
  addBusinessUnit(QStringLiteral("03"), QStringLiteral("Skladište"),
                  QStringLiteral("Ulica kralja Petra Krešimira IV. broj 10"),
                  QStringLiteral("Đakovo"));
  addBusinessUnit(QStringLiteral("04"), QStringLiteral("Vaga"), QStringLiteral("Polje 1"),
                  QStringLiteral("Slavonski Brod - Zapadni d"));
  EXPECT_FALSE(sy_table_init::InitODTJED(db()));
  EXPECT_FALSE(sy_table_init::InitTOSJ(db()));
  EXPECT_EQ(rowCount(QStringLiteral("ODTJED")), 2);
  EXPECT_EQ(rowCount(QStringLiteral("TOSJ")), 2);
  EXPECT_TRUE(errorLog().contains(QStringLiteral("InitODTJED")));
  EXPECT_TRUE(errorLog().contains(QStringLiteral("InitTOSJ")));

  // A failed filler fails its definition and leaves no table behind: the next run makes it
  // again, with its rows. Its message comes after the table's transaction is rolled back.
  db().DatabaseTable_Delete(QStringLiteral("ODTJED"));
  ctx().CheckTableExist = 1;
  std::vector<int> openWhenShown;
  ctx().msg.setResponder([&](const QString&, int, const QString&) {
    openWhenShown.push_back(db().Connection().transactionDepth());
    return 0;
  });
  EXPECT_FALSE(sy_table::TableByNumber(db(), 300, QString()));
  EXPECT_FALSE(db().DatabaseTable_Exist(QStringLiteral("ODTJED")));
  ASSERT_FALSE(openWhenShown.empty());
  for (int depth : openWhenShown) EXPECT_EQ(depth, 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, PayrollFillersTest, ::testing::ValuesIn(schemaProviders()),
                         schemaProviderName);
