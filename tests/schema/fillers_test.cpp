#include <QRegularExpression>
#include "core/currency.h"
#include "fillers_testdb.h"
#include "schema/sy_table.h"
#include "schema/sy_table_init.h"

using sy_table_init::FillerByName;

namespace {
struct FillerCase {
  const char* filler;
  int definition;  // the definition that makes its table
  const char* table;
  int rows;
};

const FillerCase kFillers[] = {
    {"InitSRWD", 2, "SRWD", 33},          {"InitDZEM", 107, "DZEM", 33},
    {"InitDVAL", 108, "DVAL", 15},        {"InitTGFI", 113, "TGFI", 1},
    {"InitDBAN", 115, "DBAN", 21},        {"InitDVPL", 117, "DVPL", 9},
    {"InitRISP", 121, "RISP", 26},        {"InitDGRU", 122, "DGRU", 8},
    {"InitDOBR", 127, "DOBR", 8},         {"InitDCFG", 132, "DCFG", 1},
    {"InitDJMJ", 140, "DJMJ", 19},        {"InitTBMP", 143, "TBMP", 128},
    {"InitDKEY", 145, "DKEY", 40},        {"InitTRDG", 146, "TRDG", 106},
    {"InitDLOK", 155, "DLOK", 2},         {"InitDRTG", 158, "DRTG", 6},
    {"InitDPRS", 159, "DPRS", 1},         {"InitFANA", 163, "FANA", 1},
    {"InitGDPRKOOP", 956, "GDPRKOOP", 6}, {"InitTIPL", 274, "TIPL", 10},
    {"InitVAGADART", 837, "VAGADART", 8},
};
}  // namespace

class FillersTest : public FillersDbTest {};

TEST_P(FillersTest, EachFillerWritesItsRowsOnceAndAgainTheSame) {
  for (const auto& c : kFillers) {
    SCOPED_TRACE(c.filler);
    const QString table = QString::fromLatin1(c.table);
    ASSERT_TRUE(createTable(c.definition));
    const auto fill = FillerByName(QString::fromLatin1(c.filler));
    ASSERT_NE(fill, nullptr);
    EXPECT_TRUE(fill(db()));
    EXPECT_EQ(rowCount(table), c.rows);
    EXPECT_TRUE(fill(db()));
    EXPECT_EQ(rowCount(table), c.rows);
  }
  EXPECT_TRUE(messages().empty()) << messages().front().toStdString();
  EXPECT_EQ(FillerByName(QStringLiteral("InitXXXX")), nullptr);
  EXPECT_EQ(FillerByName(QStringLiteral("initsrwd")), nullptr);
}

TEST_P(FillersTest, CountriesCurrenciesBanksAndUnitsColumnByColumn) {
  for (int n : {107, 108, 115, 140}) ASSERT_TRUE(createTable(n));
  ASSERT_TRUE(sy_table_init::InitDZEM(db()));
  ASSERT_TRUE(sy_table_init::InitDVAL(db()));
  ASSERT_TRUE(sy_table_init::InitDBAN(db()));
  ASSERT_TRUE(sy_table_init::InitDJMJ(db()));

  auto hr = row(QStringLiteral("SELECT * FROM DZEM WHERE DZEM_OZN = ?"), {QStringLiteral("HR")});
  expectRow(hr, {{"DZEM_SIF", "191"},
                 {"DZEM_OZ3", "HRV"},
                 {"DZEM_NAZ", "HRVATSKA"},
                 {"DZEM_VAL", "EUR"},
                 {"DZEM_DOM", 1},
                 {"DZEM_EUR", 1},
                 {"DZEM_USR", "ADMIN"}});
  EXPECT_EQ(hr.value(QStringLiteral("DZEM_VDN")).value<Currency>(), Currency::fromInt(30));
  expectRow(row(QStringLiteral("SELECT * FROM DZEM WHERE DZEM_OZN = ?"), {QStringLiteral("EU")}),
            {{"DZEM_SIF", "978"},
             {"DZEM_OZ3", "EEZ"},
             {"DZEM_VAL", "EUR"},
             {"DZEM_DOM", 0},
             {"DZEM_EUR", 1}});
  expectRow(row(QStringLiteral("SELECT * FROM DZEM WHERE DZEM_OZN = ?"), {QStringLiteral("BA")}),
            {{"DZEM_VAL", "KM"}, {"DZEM_EUR", 0}, {"DZEM_NAZ", "BOSNA I HERCEGOVINA"}});
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM DZEM WHERE DZEM_DOM = 1")).toInt(), 1);

  const auto kn =
      row(QStringLiteral("SELECT * FROM DVAL WHERE DVAL_OZN = ?"), {QStringLiteral("KN")});
  expectRow(kn, {{"DVAL_SIF", "191"},
                 {"DVAL_NAZ", "Hrvatska"},
                 {"DVAL_JED", 1},
                 {"DVAL_DOM", 1},
                 {"DVAL_DAT", ""},
                 {"DVAL_USR", ""}});
  for (const char* rate : {"DVAL_KTEC", "DVAL_STEC", "DVAL_PTEC"})
    EXPECT_EQ(kn.value(QString::fromLatin1(rate)).toFloat(), 1.0f) << rate;
  EXPECT_EQ(kn.value(QStringLiteral("DVAL_TEC")).toFloat(), 0.0f);
  expectRow(row(QStringLiteral("SELECT * FROM DVAL WHERE DVAL_OZN = ?"), {QStringLiteral("EUR")}),
            {{"DVAL_NAZ", "EMU"}, {"DVAL_DOM", 0}, {"DVAL_SIF", "978"}});
  expectRow(row(QStringLiteral("SELECT * FROM DVAL WHERE DVAL_OZN = ?"), {QStringLiteral("HUF")}),
            {{"DVAL_JED", 100}, {"DVAL_NAZ", "Mađarska"}});

  const auto zaba =
      row(QStringLiteral("SELECT * FROM DBAN WHERE DBAN_SIF = ?"), {QStringLiteral("ZABA")});
  expectRow(zaba, {{"DBAN_NAZ", "Zagrebačka banka d.d."},
                   {"DBAN_BIC", "ZABAHR2X"},
                   {"DBAN_VBDI", "2360000"},
                   {"DBAN_NBRN", ""},
                   {"DBAN_NIBAN", ""},
                   {"DBAN_REPO", ""},
                   {"DBAN_ULI", "Paromlinska 2"},
                   {"DBAN_DRZ", "HR"},
                   {"DBAN_PTT", "10000"},
                   {"DBAN_MJE", "Zagreb"},
                   {"DBAN_KOS", ""},
                   {"DBAN_TEL", ""},
                   {"DBAN_FAX", ""},
                   {"DBAN_OIB", "92963223473"},
                   {"DBAN_MBR", ""},
                   {"DBAN_EMA", ""},
                   {"DBAN_SEPANXD", ""},
                   {"DBAN_NOBOM", 0},
                   {"DBAN_AKT", 0},
                   {"DBAN_USR", "admin"}});
  EXPECT_EQ(
      scalar(QStringLiteral("SELECT COUNT(*) FROM DBAN WHERE DBAN_DRZ = 'HR' AND DBAN_WWW <> ''"))
          .toInt(),
      21);
  expectRow(
      row(QStringLiteral("SELECT * FROM DBAN WHERE DBAN_SIF = ?"), {QStringLiteral("BKS")}),
      {{"DBAN_OIB", "02138784111"}, {"DBAN_NAZ", "BKS BANK AG - Glavna podružnica Hrvatska"}});

  const auto kom =
      row(QStringLiteral("SELECT * FROM DJMJ WHERE DJMJ_SIF = ?"), {QStringLiteral("KOM")});
  expectRow(kom, {{"DJMJ_NAZ", "Komad"},
                  {"DJMJ_ERACUNTIP", "H87"},
                  {"DJMJ_SEU", ""},
                  {"DJMJ_INT", 0},
                  {"DJMJ_AKT", 0},
                  {"DJMJ_USR", ""}});
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^20\\d{12}$"))
                  .match(kom.value(QStringLiteral("DJMJ_TIMESTAMP")).toString())
                  .hasMatch());
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM DJMJ WHERE DJMJ_ERACUNTIP = ''")).toInt(),
            5);
  expectRow(row(QStringLiteral("SELECT * FROM DJMJ WHERE DJMJ_SIF = ?"), {QStringLiteral("IZN")}),
            {{"DJMJ_NAZ", "Iznos"}, {"DJMJ_ERACUNTIP", ""}});
}

TEST_P(FillersTest, RightsKeysRatingsAndGoods) {
  for (int n : {2, 145, 158, 837}) ASSERT_TRUE(createTable(n));
  ASSERT_TRUE(sy_table_init::InitSRWD(db()));
  ASSERT_TRUE(sy_table_init::InitDKEY(db()));
  ASSERT_TRUE(sy_table_init::InitDRTG(db()));
  ASSERT_TRUE(sy_table_init::InitVAGADART(db()));

  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM SRWD WHERE SRWD_PID = SRWD_MOD")).toInt(),
            11);
  EXPECT_EQ(
      column(QStringLiteral("SELECT SRWD_MOD FROM SRWD WHERE SRWD_PR4_R = 1 AND SRWD_PR4_W = 1 AND "
                            "SRWD_PR4_D = 1 ORDER BY SRWD_MOD")),
      QStringList({QStringLiteral("920000"), QStringLiteral("920832")}));
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM SRWD WHERE SRWD_PR4_R = 1")).toInt(), 2);
  expectRow(
      row(QStringLiteral("SELECT * FROM SRWD WHERE SRWD_MOD = ?"), {QStringLiteral("210000")}),
      {{"SRWD_PID", "200000"},
       {"SRWD_TXT", "Servis/Nalozi"},
       {"SRWD_PR2_R", 1},
       {"SRWD_PR2_W", 0},
       {"SRWD_PR3_R", 1},
       {"SRWD_PR3_W", 1},
       {"SRWD_PR3_D", 1},
       {"SRWD_PR4_R", 0}});
  EXPECT_EQ(column(QStringLiteral("SELECT SRWD_MOD FROM SRWD ORDER BY SRWD_MOD")).size(), 33);

  const QStringList keys = column(QStringLiteral("SELECT DKEY_SIF FROM DKEY ORDER BY DKEY_SIF"));
  ASSERT_EQ(keys.size(), 40);
  EXPECT_EQ(keys.first(), QStringLiteral("G01"));
  EXPECT_EQ(keys.last(), QStringLiteral("G40"));
  const int lightBlue = 179 + 256 * 179 + 65536 * 255, lightRed = 255 + 256 * 179 + 65536 * 179;
  EXPECT_EQ(
      scalar(QStringLiteral("SELECT COUNT(*) FROM DKEY WHERE DKEY_BCK = ?"), {lightBlue}).toInt(),
      10);
  EXPECT_EQ(
      scalar(QStringLiteral("SELECT COUNT(*) FROM DKEY WHERE DKEY_BCK = ? AND DKEY_SIF <= 'G10'"),
             {lightBlue})
          .toInt(),
      10);
  expectRow(row(QStringLiteral("SELECT * FROM DKEY WHERE DKEY_SIF = ?"), {QStringLiteral("G40")}),
            {{"DKEY_BCK", lightRed}, {"DKEY_TXT", ""}, {"DKEY_ART", ""}});

  const auto last = row(QStringLiteral("SELECT * FROM DRTG WHERE DRTG_SIF = 6"));
  EXPECT_EQ(last.value(QStringLiteral("DRTG_DOD")).toFloat(), 181.0f);
  EXPECT_EQ(last.value(QStringLiteral("DRTG_DDO")).toFloat(), 999999.0f);
  EXPECT_EQ(last.value(QStringLiteral("DRTG_USR")).toString(), QStringLiteral("ADMIN"));

  // The goods get their values only; the other columns stay as the database leaves them.
  const auto wheat =
      row(QStringLiteral("SELECT * FROM VAGADART WHERE VAGADART_SIF = ?"), {QStringLiteral("5")});
  expectRow(wheat, {{"VAGADART_NAZ", "Pšenica"}, {"VAGADART_JM", "KG"}, {"VAGADART_ZITO", 1}});
  EXPECT_TRUE(wheat.value(QStringLiteral("VAGADART_AKT")).isNull());
  EXPECT_TRUE(wheat.value(QStringLiteral("VAGADART_USR")).isNull());
}

// A new company's goods name only codes its initial rows create: units of DJMJ, and no tax
// group, as the tax groups start empty.
TEST_P(FillersTest, InitialGoodsNameOnlyCodesThatExist) {
  for (int n : {123, 140, 837}) ASSERT_TRUE(createTable(n));
  ASSERT_TRUE(sy_table_init::InitDJMJ(db()));
  ASSERT_TRUE(sy_table_init::InitVAGADART(db()));
  EXPECT_EQ(rowCount(QStringLiteral("VAGADART")), 8);
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM VAGADART WHERE VAGADART_JM NOT IN "
                                  "(SELECT DJMJ_SIF FROM DJMJ)"))
                .toInt(),
            0);
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM VAGADART WHERE COALESCE(VAGADART_POR, "
                                  "'') <> '' AND VAGADART_POR NOT IN (SELECT DPOR_SIF FROM DPOR)"))
                .toInt(),
            0);
}

TEST_P(FillersTest, DocumentKindsFormsAndStatementTemplates) {
  for (int n : {121, 127, 143, 146, 113}) ASSERT_TRUE(createTable(n));
  ASSERT_TRUE(sy_table_init::InitRISP(db()));
  ASSERT_TRUE(sy_table_init::InitDOBR(db()));
  ASSERT_TRUE(sy_table_init::InitTBMP(db()));
  ASSERT_TRUE(sy_table_init::InitTRDG(db()));
  ASSERT_TRUE(sy_table_init::InitTGFI(db()));

  const QStringList kinds = column(QStringLiteral("SELECT RISP_VRS FROM RISP ORDER BY AUTOID"));
  ASSERT_EQ(kinds.size(), 26);
  EXPECT_EQ(kinds.first(), QStringLiteral("110"));
  EXPECT_EQ(kinds.last(), QStringLiteral("199"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RISP WHERE RISP_NOKUR = 1")).toInt(), 7);
  EXPECT_EQ(
      scalar(QStringLiteral("SELECT COUNT(*) FROM RISP WHERE RISP_NOKUR = 1 AND RISP_VRS < 191"))
          .toInt(),
      0);
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RISP WHERE RISP_SYS = 1 AND RISP_AKT = 0"))
                .toInt(),
            26);
  expectRow(row(QStringLiteral("SELECT * FROM RISP WHERE RISP_SIF = ?"), {QStringLiteral("133")}),
            {{"RISP_NAZ", "Kalo,Rastep,Lom"},
             {"RISP_VRS", 133},
             {"RISP_TIP", 3},
             {"RISP_PAR", 1},
             {"RISP_USR", ""},
             {"RISP_OPI", ""}});

  const auto rac =
      row(QStringLiteral("SELECT * FROM DOBR WHERE DOBR_SIF = ?"), {QStringLiteral("RAC")});
  expectRow(rac, {{"DOBR_NAZ", "Račun"},
                  {"DOBR_TIP", 0},
                  {"DOBR_HRTF", ""},
                  {"DOBR_DEFJED", ""},
                  {"DOBR_DEFUISP", ""},
                  {"DOBR_DEFAPRE", 0},
                  {"DOBR_USR", ""}});
  EXPECT_EQ(rac.value(QStringLiteral("DOBR_HRTFW")).toFloat(), 12240.0f);
  EXPECT_EQ(rac.value(QStringLiteral("DOBR_HRTFH")).toFloat(), 2160.0f);
  EXPECT_EQ(rac.value(QStringLiteral("DOBR_FRTFH")).toFloat(), 1440.0f);

  // Balance sheet: AOP 001 to 126 without a gap, two caption rows, amounts 0.
  const QStringList aops =
      column(QStringLiteral("SELECT TBMP_AOP FROM TBMP WHERE TBMP_TIP <> 0 ORDER BY TBMP_SIF"));
  ASSERT_EQ(aops.size(), 126);
  for (int i = 0; i < aops.size(); ++i) EXPECT_EQ(aops[i].toInt(), i + 1);
  EXPECT_EQ(
      column(QStringLiteral("SELECT TBMP_NAZ FROM TBMP WHERE TBMP_TIP = 0 ORDER BY TBMP_SIF")),
      QStringList({QStringLiteral("AKTIVA"), QStringLiteral("PASIVA")}));
  expectRow(row(QStringLiteral("SELECT * FROM TBMP WHERE TBMP_SIF = 37")),
            {{"TBMP_AOP", "036"},
             {"TBMP_TIP", 2},
             {"TBMP_NAZ", "V. ODGOĐENA POREZNA IMOVINA"},
             {"TBMP_KON", ""}});
  expectRow(row(QStringLiteral("SELECT * FROM TBMP WHERE TBMP_SIF = 5")),
            {{"TBMP_NAZ", "   1. Izdaci za razvoj"}, {"TBMP_KON", "010"}});
  expectRow(row(QStringLiteral("SELECT * FROM TBMP WHERE TBMP_SIF = 127")),
            {{"TBMP_NAZ", "F) UKUPNO – PASIVA (AOP 067+090+097+109+124)"},
             {"TBMP_KON", "AOP067,AOP090,AOP097,AOP109,AOP124"}});
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM TBMP WHERE TBMP_IPG = 0 AND TBMP_ITG = 0"))
                .toInt(),
            128);

  // Profit and loss: AOP 127 to 227, five caption rows, irregular formulas kept.
  const QStringList pl =
      column(QStringLiteral("SELECT TRDG_AOP FROM TRDG WHERE TRDG_TIP <> 0 ORDER BY TRDG_SIF"));
  ASSERT_EQ(pl.size(), 101);
  for (int i = 0; i < pl.size(); ++i) EXPECT_EQ(pl[i].toInt(), 127 + i);
  EXPECT_EQ(
      column(QStringLiteral(
          "SELECT TRDG_SIF FROM TRDG WHERE TRDG_TIP = 0 AND TRDG_AOP = '' ORDER BY TRDG_SIF")),
      QStringList({"62", "69", "77", "81", "103"}));
  EXPECT_EQ(scalar(QStringLiteral("SELECT TRDG_KON FROM TRDG WHERE TRDG_AOP = '154'")).toString(),
            QStringLiteral("455,456,457,"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT TRDG_KON FROM TRDG WHERE TRDG_AOP = '224'")).toString(),
            QStringLiteral("AOP204,AOP223"));

  expectRow(row(QStringLiteral("SELECT * FROM TGFI")),
            {{"TGFI_SIF", 1},
             {"TGFI_AOP", "127"},
             {"TGFI_TIP", 1},
             {"TGFI_NAZ", "I. POSLOVNI PRIHODI (AOP 128 do 132)"},
             {"TGFI_KON", "AOP128,AOP129,AOP130,AOP131,AOP132"}});
  EXPECT_EQ(
      scalar(QStringLiteral("SELECT COUNT(*) FROM TGFI WHERE TGFI_BSPG = 0 AND TGFI_NSTG = 0"))
          .toInt(),
      1);
}

TEST_P(FillersTest, RowsUsersAddedStayAndChangedInitialRowsAreReset) {
  ASSERT_TRUE(createTable(140));
  ASSERT_TRUE(createTable(956));
  ASSERT_TRUE(sy_table_init::InitDJMJ(db()));
  ASSERT_TRUE(sy_table_init::InitGDPRKOOP(db()));
  exec(QStringLiteral(
      "INSERT INTO DJMJ (DJMJ_SIF, DJMJ_NAZ, DJMJ_USR) VALUES ('KUT', 'Kutija', 'ANA')"));
  exec(QStringLiteral("UPDATE DJMJ SET DJMJ_NAZ = 'Komadi', DJMJ_AKT = 1 WHERE DJMJ_SIF = 'KOM'"));
  exec(QStringLiteral("INSERT INTO GDPRKOOP (GDPRKOOP_TIP, GDPRKOOP_NAZ) VALUES ('KI', 'Kupci')"));
  exec(QStringLiteral("DELETE FROM GDPRKOOP WHERE GDPRKOOP_NAZ = 'Javna uprava'"));

  ASSERT_TRUE(sy_table_init::InitDJMJ(db()));
  ASSERT_TRUE(sy_table_init::InitGDPRKOOP(db()));
  EXPECT_EQ(rowCount(QStringLiteral("DJMJ")), 20);
  expectRow(row(QStringLiteral("SELECT * FROM DJMJ WHERE DJMJ_SIF = 'KUT'")),
            {{"DJMJ_NAZ", "Kutija"}, {"DJMJ_USR", "ANA"}});
  expectRow(row(QStringLiteral("SELECT * FROM DJMJ WHERE DJMJ_SIF = 'KOM'")),
            {{"DJMJ_NAZ", "Komad"}, {"DJMJ_AKT", 0}});
  EXPECT_EQ(rowCount(QStringLiteral("GDPRKOOP")), 7);
  EXPECT_EQ(
      scalar(QStringLiteral("SELECT COUNT(*) FROM GDPRKOOP WHERE GDPRKOOP_TIP = 'KSO'")).toInt(),
      2);
}

// The rights catalogue and the statement templates hold the program's rows only: a refill
// leaves exactly its list, so a right or a line the program dropped does not linger.
TEST_P(FillersTest, ProgramOwnedTablesEndWithExactlyTheirList) {
  struct Case {
    int definition;
    const char* filler;
    const char* table;
    const char* staleRow;  // columns and values of a row the list does not hold
    int rows;
  };
  const Case cases[] = {
      {2, "InitSRWD", "SRWD", "(SRWD_PID, SRWD_MOD) VALUES ('990000', '990000')", 33},
      {143, "InitTBMP", "TBMP", "(TBMP_SIF, TBMP_AOP, TBMP_NAZ) VALUES (500, '999', 'X')", 128},
      {146, "InitTRDG", "TRDG", "(TRDG_SIF, TRDG_AOP, TRDG_NAZ) VALUES (500, '999', 'X')", 106},
      {113, "InitTGFI", "TGFI", "(TGFI_SIF, TGFI_AOP, TGFI_NAZ) VALUES (500, '999', 'X')", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.table);
    const QString table = QString::fromLatin1(c.table);
    ASSERT_TRUE(createTable(c.definition));
    const auto fill = FillerByName(QString::fromLatin1(c.filler));
    ASSERT_TRUE(fill(db()));
    exec(QStringLiteral("INSERT INTO ") + table + QLatin1Char(' ') + QLatin1String(c.staleRow));
    ASSERT_EQ(rowCount(table), c.rows + 1);
    EXPECT_TRUE(fill(db()));
    EXPECT_EQ(rowCount(table), c.rows);
  }
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM SRWD WHERE SRWD_MOD = '990000'")).toInt(),
            0);
  EXPECT_TRUE(messages().empty());
}

TEST_P(FillersTest, AFailedFillKeepsTheOldRowsAndIsReported) {
  ASSERT_TRUE(createTable(107));
  exec(QStringLiteral(
      "INSERT INTO DZEM (DZEM_OZN, DZEM_NAZ, DZEM_VAL) VALUES ('HR', 'STARI NAZIV', 'HRK')"));
  exec(QStringLiteral(
      "INSERT INTO DZEM (DZEM_OZN, DZEM_NAZ, DZEM_VAL) VALUES ('XK', 'KOSOVO', 'XXX')"));
  // A second unique key that the initial rows break at their fourth row (EUR again).
  exec(QStringLiteral("CREATE UNIQUE INDEX DZEMVAL ON DZEM (DZEM_VAL)"));

  EXPECT_FALSE(sy_table_init::InitDZEM(db()));
  EXPECT_EQ(rowCount(QStringLiteral("DZEM")), 2);
  expectRow(row(QStringLiteral("SELECT * FROM DZEM WHERE DZEM_OZN = 'HR'")),
            {{"DZEM_NAZ", "STARI NAZIV"}, {"DZEM_VAL", "HRK"}});
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_TRUE(messages().front().contains(QStringLiteral("InitDZEM")))
      << messages().front().toStdString();
  EXPECT_TRUE(errorLog().contains(QStringLiteral("InitDZEM")));
  EXPECT_EQ(conn().transactionDepth(), 0);

  // A missing table and a value its column cannot hold fail before anything is written.
  EXPECT_FALSE(sy_table_init::InitDKEY(db()));
  DbTableStruct narrow{{QStringLiteral("AUTOID"), AdoType::Integer, 0, 0},
                       {QStringLiteral("DLOK_SIF"), AdoType::VarWChar, 20, 0},
                       {QStringLiteral("DLOK_NAZ"), AdoType::VarWChar, 5, 2}};
  ASSERT_TRUE(db().DatabaseTable_Create(QStringLiteral("DLOK"), narrow, {}));
  exec(QStringLiteral("INSERT INTO DLOK (DLOK_SIF, DLOK_NAZ) VALUES ('K', 'Stara')"));
  EXPECT_FALSE(sy_table_init::InitDLOK(db()));
  expectRow(row(QStringLiteral("SELECT * FROM DLOK")), {{"DLOK_SIF", "K"}, {"DLOK_NAZ", "Stara"}});
  EXPECT_EQ(messages().size(), 3u);
}

TEST_P(FillersTest, CompanySettingsGetOneBlankRowOnlyWhenThereIsNone) {
  ASSERT_TRUE(createTable(132));
  ASSERT_TRUE(sy_table_init::InitDCFG(db()));
  EXPECT_EQ(rowCount(QStringLiteral("DCFG")), 1);
  expectRow(row(QStringLiteral("SELECT * FROM DCFG")),
            {{"DCFG_SIF", ""}, {"DCFG_DRZ", 0}, {"DCFG_VAL", ""}});
  exec(QStringLiteral("UPDATE DCFG SET DCFG_VAL = 'EUR', DCFG_DRZ = 1"));
  ASSERT_TRUE(sy_table_init::InitDCFG(db()));
  EXPECT_EQ(rowCount(QStringLiteral("DCFG")), 1);
  expectRow(row(QStringLiteral("SELECT * FROM DCFG")), {{"DCFG_VAL", "EUR"}, {"DCFG_DRZ", 1}});
}

INSTANTIATE_TEST_SUITE_P(Engines, FillersTest, ::testing::ValuesIn(schemaProviders()),
                         schemaProviderName);
