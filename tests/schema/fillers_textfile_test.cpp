#include <QDir>
#include <QFile>
#include "core/sy_util_codepage.h"
#include "fillers_testdb.h"
#include "schema/sy_table_init.h"
#include "schema/sy_table_init_textfile.h"

namespace {
const QByteArray kNkdHeader =
    "DZSNKD_R1\tDZSNKD_R2\tDZSNKD_R3\tDZSNKD_R4\tDZSNKD_R5\tDZSNKD_SIF\tDZSNKD_NAZ1\t"
    "DZSNKD_NAZ2\tDZSNKD_NAZ3\tDZSNKD_NAZ4\tDZSNKD_NAZ5\r\n";
}  // namespace

// The init files of a test live in its own program folder.
class InitFilesTest : public FillersDbTest {
 protected:
  void SetUp() override {
    FillersDbTest::SetUp();
    ctx().systemDir = d->t.path(QStringLiteral("program"));
    ASSERT_TRUE(QDir().mkpath(ctx().systemDir + QStringLiteral("/SYSTEM/INIT")));
  }
  QString path(const char* table) {
    return sy_table_init::InitFilePath(QString::fromLatin1(table));
  }
  void write(const char* table, const QByteArray& bytes) {
    QFile f(path(table));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  // Text as the workstation writes it: windows-1250.
  static QByteArray ansi(const QString& text) {
    return sy_util::TextToCodePage(text, sy_util::CpWin1250);
  }
};

TEST_P(InitFilesTest, ClassificationLoadsWholeLinesAndKeepsOtherCodes) {
  ASSERT_TRUE(createTable(190));
  exec(QStringLiteral(
      "INSERT INTO DZSNKD (DZSNKD_SIF, DZSNKD_NAZ1) VALUES ('99.99', 'Korisnička šifra')"));
  exec(QStringLiteral(
      "INSERT INTO DZSNKD (DZSNKD_SIF, DZSNKD_NAZ1) VALUES ('01.11', 'Stari naziv')"));
  const QString lines = QStringLiteral(
      "A\t01\t01.1\t01.11\t01.11\t01.11\tPOLJOPRIVREDA\tBilinska proizvodnja\tUzgoj "
      "žitarica\tŽitarice\tUzgoj žita\r\n"
      "\r\n"
      "A\t01\t01.1\t01.13\t01.13\t01.13\tPOLJOPRIVREDA\t\"Povrće\tdinje\"\tUzgoj "
      "povrća\tPovrće\tKorijenje\tvišak\r\n"
      "  DZSNKD_R1\tponovljeno zaglavlje\r\n"
      "AB\t012\t01.12\t01.123\t01.1234\t01.12\tP\tB\tU\tR\tRiža\r\n");
  write("DZSNKD", kNkdHeader + ansi(lines));

  ASSERT_TRUE(sy_table_init::InitDZSNKD(db()));
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(rowCount(QStringLiteral("DZSNKD")), 4);
  expectRow(row(QStringLiteral("SELECT * FROM DZSNKD WHERE DZSNKD_SIF = '99.99'")),
            {{"DZSNKD_NAZ1", "Korisnička šifra"}});
  expectRow(row(QStringLiteral("SELECT * FROM DZSNKD WHERE DZSNKD_SIF = '01.11'")),
            {{"DZSNKD_R1", "A"},
             {"DZSNKD_R4", "01.1"},
             {"DZSNKD_R5", "01.11"},
             {"DZSNKD_NAZ3", "Uzgoj žitarica"},
             {"DZSNKD_NAZ4", "Žitarice"}});
  // A quoted field holds its tab; the twelfth field is ignored.
  expectRow(row(QStringLiteral("SELECT * FROM DZSNKD WHERE DZSNKD_SIF = '01.13'")),
            {{"DZSNKD_NAZ2", "Povrće\tdinje"}, {"DZSNKD_NAZ5", "Korijenje"}});
  // Each level keeps as many characters as its column.
  expectRow(row(QStringLiteral("SELECT * FROM DZSNKD WHERE DZSNKD_SIF = '01.12'")),
            {{"DZSNKD_R1", "A"},
             {"DZSNKD_R2", "01"},
             {"DZSNKD_R3", "01."},
             {"DZSNKD_R4", "01.1"},
             {"DZSNKD_R5", "01.12"}});
}

TEST_P(InitFilesTest, PostalPlacesKeepApostrophesAndDates) {
  ASSERT_TRUE(createTable(189));
  write("DPTT",
        ansi(QStringLiteral(
            "DPTT_BROJ\tDPTT_NAZIV\tDPTT_NASELJE\tDPTT_ZUPANIJA\tDPTT_DATUM\r\n"
            "21000\tSplit\tSplit\tSplitsko-dalmatinska\t01.01.2020\r\n"
            "52470\tUmag\tSv. Marija na Krasu\tIstarska\t15.06.2021\r\n"
            "20225\tBabino Polje\tPrijeko O'Neill\tDubrovačko-neretvanska\t2021-06-15\r\n")));
  ASSERT_TRUE(sy_table_init::InitDPTT(db())) << messages().join(QStringLiteral("\n")).toStdString();
  EXPECT_EQ(rowCount(QStringLiteral("DPTT")), 3);
  const auto place = row(QStringLiteral("SELECT * FROM DPTT WHERE DPTT_BROJ = '20225'"));
  expectRow(place,
            {{"DPTT_NASELJE", "Prijeko O'Neill"}, {"DPTT_ZUPANIJA", "Dubrovačko-neretvanska"}});
  EXPECT_EQ(place.value(QStringLiteral("DPTT_DATUM")).toDate(), QDate(2021, 6, 15));
  EXPECT_EQ(row(QStringLiteral("SELECT * FROM DPTT WHERE DPTT_BROJ = '21000'"))
                .value(QStringLiteral("DPTT_DATUM"))
                .toDate(),
            QDate(2020, 1, 1));
}

TEST_P(InitFilesTest, ChartOfAccountsGoesIntoTheChartOfTheBusinessYear) {
  ctx().session.user.SUSR_LOG = QStringLiteral("ANA");
  write("FKON", ansi(QStringLiteral("FKON_SIF\tFKON_NAZ\r\n"
                                    "120\tPotraživanja od kupaca\r\n"
                                    "1200\tKupci u zemlji\r\n"
                                    "2201\tDobavljači u inozemstvu\r\n")));
  ASSERT_TRUE(createTable(102));
  ASSERT_TRUE(sy_table_init::InitFKON(db()));
  EXPECT_EQ(rowCount(QStringLiteral("FKON")), 3);
  expectRow(row(QStringLiteral("SELECT * FROM FKON WHERE FKON_SIF = '120'")),
            {{"FKON_NAZ", "Potraživanja od kupaca"},
             {"FKON_TIP", 0},
             {"FKON_ANA", 0},
             {"FKON_USR", "ANA"}});
  expectRow(row(QStringLiteral("SELECT * FROM FKON WHERE FKON_SIF = '1200'")),
            {{"FKON_TIP", 1}, {"FKON_ANA", 1}});
  expectRow(row(QStringLiteral("SELECT * FROM FKON WHERE FKON_SIF = '2201'")),
            {{"FKON_TIP", 1}, {"FKON_ANA", 0}});
  EXPECT_EQ(scalar(QStringLiteral("SELECT FKON_TIMESTAMP FROM FKON WHERE FKON_SIF = '120'"))
                .toString()
                .size(),
            14);

  // The new chart from 2023 on: the load goes into FKON2023 and FKON stays as it is.
  ctx().session.settings.FINFKON16 = 2023;
  exec(QStringLiteral("UPDATE FKON SET FKON_NAZ = 'Stari plan'"));
  ASSERT_TRUE(createTable(102));
  ASSERT_TRUE(sy_table_init::InitFKON(db()));
  EXPECT_EQ(rowCount(QStringLiteral("FKON2023")), 3);
  EXPECT_EQ(
      scalar(QStringLiteral("SELECT COUNT(*) FROM FKON WHERE FKON_NAZ = 'Stari plan'")).toInt(), 3);
}

TEST_P(InitFilesTest, BadFilesAreReportedAndNothingOfThemIsLoaded) {
  ASSERT_TRUE(createTable(191));
  exec(QStringLiteral(
      "INSERT INTO DZSKPD (DZSKPD_SIF, DZSKPD_NAZ6) VALUES ('01.11.11', 'Pšenica')"));
  const QByteArray header =
      "DZSKPD_R1\tDZSKPD_R2\tDZSKPD_R3\tDZSKPD_R4\tDZSKPD_R5\tDZSKPD_R6\tDZSKPD_SIF\t"
      "DZSKPD_NAZ1\tDZSKPD_NAZ2\tDZSKPD_NAZ3\tDZSKPD_NAZ4\tDZSKPD_NAZ5\tDZSKPD_NAZ6\r\n";
  const QString good = QStringLiteral(
      "A\t01\t01.1\t01.11\t01.11.1\t011111\t01.11.11\tA\tB\tC\tD\tE\tDurum pšenica\r\n");
  const QString shortLine =
      QStringLiteral("A\t01\t01.1\t01.11\t01.11.1\t011112\t01.11.12\tA\tB\tC\tD\tE\r\n");
  const QString prefix = QStringLiteral("Init datoteka:") + path("DZSKPD");
  struct Case {
    const char* what;
    bool present;
    QByteArray bytes;
    QString message;
  };
  const Case cases[] = {
      {"missing", false, {}, prefix + QStringLiteral(" nije pronađena!")},
      {"empty", true, QByteArray(), prefix + QStringLiteral(" nema redova za učitavanje!")},
      {"header only", true, header + "\r\n",
       prefix + QStringLiteral(" nema redova za učitavanje!")},
      {"utf-8", true, header + good.toUtf8(),
       prefix + QStringLiteral(" nije zapisana u kodnoj stranici windows-1250!")},
      {"utf-8 mark", true, "\xEF\xBB\xBF" + header,
       prefix + QStringLiteral(" nije zapisana u kodnoj stranici windows-1250!")},
      {"utf-16", true, QByteArray(reinterpret_cast<const char*>(good.utf16()), good.size() * 2),
       prefix + QStringLiteral(" nije zapisana u kodnoj stranici windows-1250!")},
      {"cp852", true, header + sy_util::TextToCodePage(good, sy_util::Cp852),
       prefix + QStringLiteral(" nije zapisana u kodnoj stranici windows-1250!")},
      {"short line", true, header + ansi(good + shortLine + good),
       prefix + QStringLiteral(" ima nepotpun redak 3!")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QFile::remove(path("DZSKPD"));
    if (c.present) write("DZSKPD", c.bytes);
    const size_t before = d->t.messages.size();
    EXPECT_FALSE(sy_table_init::InitDZSKPD(db()));
    ASSERT_EQ(d->t.messages.size(), before + 1);
    EXPECT_EQ(d->t.messages.back().prompt.toStdString(), c.message.toStdString());
    EXPECT_EQ(d->t.messages.back().buttons, 48);
    EXPECT_EQ(d->t.messages.back().title, ctx().appTitle);
    EXPECT_EQ(rowCount(QStringLiteral("DZSKPD")), 1);
    expectRow(row(QStringLiteral("SELECT * FROM DZSKPD")), {{"DZSKPD_NAZ6", "Pšenica"}});
  }
  // The same file without its short line loads, replacing the row of the same code.
  write("DZSKPD", header + ansi(good));
  EXPECT_TRUE(sy_table_init::InitDZSKPD(db()));
  expectRow(row(QStringLiteral("SELECT * FROM DZSKPD")),
            {{"DZSKPD_NAZ6", "Durum pšenica"}, {"DZSKPD_R6", "011111"}});
}

TEST_P(InitFilesTest, ShippedFilesHoldTheFormatOnly) {
  ctx().systemDir = AppContext::defaultSystemDir();
  struct Case {
    const char* table;
    const char* header;
    int fields;
  };
  const Case cases[] = {{"DPTT", "DPTT_BROJ", 5},
                        {"FKON", "FKON_SIF", 2},
                        {"DZSNKD", "DZSNKD_R1", 11},
                        {"DZSKPD", "DZSKPD_R1", 13}};
  for (const auto& c : cases) {
    const QString file = path(c.table);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
    const QList<QByteArray> names = f.readLine().trimmed().split('\t');
    EXPECT_EQ(names.size(), c.fields) << c.table;
    EXPECT_EQ(names.front(), QByteArray(c.header));
    EXPECT_EQ(sy_table_init::ReadInitFile(file, QString::fromLatin1(c.header), c.fields).error,
              sy_table_init::InitFileError::Empty)
        << c.table;
  }
}

INSTANTIATE_TEST_SUITE_P(Engines, InitFilesTest, ::testing::ValuesIn(schemaProviders()),
                         schemaProviderName);
