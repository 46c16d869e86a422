#include "partners/reckoning/codechange.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include "codes/codeusage.h"
#include "company/dbconnection.h"
#include "partners/forms/mp_e_part1.h"
#include "schema/sy_table.h"
#include "support/db/codeholders.h"

namespace {

using partner_codechange::Pair;

// A company with a row of partner "A" and one of partner "C" in every table that holds partner
// codes, in the business year 2024 and in 2023 and 2021.
class CodeChangeTest : public CodeHoldersTest {
 protected:
  CodeChangeTest() : CodeHoldersTest("PART") {}

  void SetUp() override {
    CodeHoldersTest::SetUp();
    ctx().CheckTableExist = 1;
    ctx().session.user.SUSR_LOG = QStringLiteral("pero");
    ASSERT_TRUE(mp_e_part1::Tables(db()));
    for (const char* code : {"A", "B", "C"})
      ASSERT_TRUE(d->exec(QStringLiteral("INSERT INTO PART (PART_SIF, PART_NAZ) VALUES (?, ?)"),
                          {QLatin1String(code), QStringLiteral("Žitar ") + QLatin1String(code)}));
    ASSERT_NO_FATAL_FAILURE(fillHolders([](const sy_table::TableDef& def) {
      if (QLatin1String(def.code) == QLatin1String("PART")) return QStringList();
      return perYear(def) ? years(def) : QStringList{QString()};
    }));
    ASSERT_TRUE(sy_table::TableByNumber(db(), sysl(), QString()));
  }
  static int sysl() {
    for (const sy_table::TableDef& def : sy_table::Definitions())
      if (QLatin1String(def.code) == QLatin1String("SYSL")) return def.number;
    return 0;
  }
  partner_codechange::Options options(int years) {
    partner_codechange::Options o;
    o.businessYear = 2024;
    o.years = years;
    o.user = QStringLiteral("pero");
    o.progress = [this](int percent, const QString&) { progress << percent; };
    return o;
  }
};

// A rename with one earlier year: every column of 2024 and 2023 moves to the new code, 2021 and
// the other partner's rows stay, the partner row carries the trail, the audit log has the year.
TEST_P(CodeChangeTest, RenameMovesEveryReferenceOfTheYearsAsked) {
  const QMap<QString, int> before = census(QStringLiteral("A"));
  const QMap<QString, int> others = census(QStringLiteral("C"));
  ASSERT_GT(before.size(), 40);
  const auto r = partner_codechange::Change(
      conn(), {Pair{QStringLiteral("A"), QStringLiteral("N")}}, options(1));
  ASSERT_TRUE(r.ok) << r.error.toStdString();
  EXPECT_EQ(r.merged, 0);
  EXPECT_EQ(r.closedYears, QStringList{QStringLiteral("2023")});
  EXPECT_EQ(progress.last(), 100);
  const QMap<QString, int> after = census(QStringLiteral("N"));
  const QMap<QString, int> left = census(QStringLiteral("A"));
  for (auto it = before.cbegin(); it != before.cend(); ++it) {
    const bool old = it.key().contains(QLatin1String("2021"));
    EXPECT_EQ(after[it.key()], old ? 0 : it.value()) << it.key().toStdString();
    EXPECT_EQ(left[it.key()], old ? it.value() : 0) << it.key().toStdString();
  }
  EXPECT_EQ(census(QStringLiteral("C")), others);
  EXPECT_EQ(d->column(QStringLiteral("SELECT PART_SIF, PART_CHID_OLDSIF, PART_CHID_NEWSIF FROM "
                                     "PART WHERE PART_NAZ = ?"),
                      {QStringLiteral("Žitar A")}),
            QStringList{QStringLiteral("N")});
  EXPECT_EQ(d->column(QStringLiteral("SELECT PART_CHID_OLDSIF FROM PART WHERE PART_SIF = 'N'")),
            QStringList{QStringLiteral("A")});
  EXPECT_EQ(d->column(QStringLiteral("SELECT SYSL_ID FROM SYSL2024 WHERE SYSL_MODUL = ?"),
                      {QStringLiteral("mp_e_part92")}),
            QStringList{QStringLiteral("A -> N")});
}

// A merge into an existing partner: the references move, the old partner row stays, and a row
// whose key the other partner already has stays with the old code instead of failing.
TEST_P(CodeChangeTest, MergeKeepsRowsWhoseKeyTheOtherPartnerHas) {
  ASSERT_TRUE(d->exec(QStringLiteral("DELETE FROM SYSL2024")));
  // Partner prices are unique per partner and article: A has articles "1" and "2", C has "2".
  // So are delivery address codes and bank accounts within a partner, without a unique index.
  for (const sy_table::TableDef& def : sy_table::Definitions())
    for (const char* t : {"DCZP", "DAOT", "DZRN"})
      if (QLatin1String(def.code) == QLatin1String(t))
        insertRow(def, QLatin1String(t), QStringLiteral("A"), 2);
  const QMap<QString, int> before = census(QStringLiteral("A"));
  const auto r = partner_codechange::Change(
      conn(), {Pair{QStringLiteral("A"), QStringLiteral("C")}}, options(0));
  ASSERT_TRUE(r.ok) << r.error.toStdString();
  EXPECT_EQ(r.merged, 1);
  EXPECT_TRUE(r.closedYears.isEmpty());
  QStringList kept = r.kept;
  kept.sort();
  EXPECT_EQ(kept, (QStringList{"DAOT: 1", "DCZP: 1", "DZRN: 1"}));
  EXPECT_EQ(d->column(QStringLiteral("SELECT PART_SIF FROM PART ORDER BY PART_SIF")),
            (QStringList{"A", "B", "C"}));
  EXPECT_EQ(d->column(QStringLiteral("SELECT DCZP_PAR FROM DCZP ORDER BY DCZP_ART, DCZP_PAR")),
            (QStringList{"C", "A", "C"}));
  const QMap<QString, int> left = census(QStringLiteral("A"));
  for (auto it = before.cbegin(); it != before.cend(); ++it) {
    const bool earlier =
        it.key().contains(QLatin1String("2023")) || it.key().contains(QLatin1String("2021"));
    const bool sameKey = it.key() == QLatin1String("DCZP.DCZP_PAR") ||
                         it.key() == QLatin1String("DAOT.DAOT_PAR") ||
                         it.key() == QLatin1String("DZRN.DZRN_PAR");
    const int stays = earlier ? it.value() : sameKey ? 1 : 0;
    EXPECT_EQ(left[it.key()], stays) << it.key().toStdString();
  }
  EXPECT_EQ(d->rowCount(QStringLiteral("SYSL2024")), 0);
}

// A statement failing at the very end (the partner row) leaves every table as it was; bad pairs
// are refused before anything is written.
TEST_P(CodeChangeTest, AFailureOrABadPairChangesNothing) {
  const QMap<QString, int> before = census(QStringLiteral("A"));
  struct Case {
    const char* from;
    const char* to;
    const char* error;
  };
  const Case cases[] = {{"A", "", "Stara i nova šifra partnera moraju biti upisane!"},
                        {"  ", "N", "Stara i nova šifra partnera moraju biti upisane!"},
                        {"A", "12345678901", "najviše 10 znakova"},
                        {"X", "N", "Partner sa šifrom X ne postoji!"},
                        {"A", "a", "su iste"}};
  for (const Case& c : cases) {
    const auto r = partner_codechange::Change(
        conn(), {Pair{QStringLiteral("B"), QStringLiteral("N")}, Pair{c.from, c.to}}, options(5));
    EXPECT_FALSE(r.ok) << c.from;
    EXPECT_TRUE(r.error.contains(QString::fromUtf8(c.error))) << r.error.toStdString();
  }
  ASSERT_NO_FATAL_FAILURE(refuseUpdates());
  const auto r = partner_codechange::Change(
      conn(), {Pair{QStringLiteral("A"), QStringLiteral("N")}}, options(5));
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.error.contains(QStringLiteral("zabranjeno"))) << r.error.toStdString();
  EXPECT_EQ(census(QStringLiteral("A")), before);
  EXPECT_EQ(d->column(QStringLiteral("SELECT PART_SIF FROM PART ORDER BY PART_SIF")),
            (QStringList{"A", "B", "C"}));
  EXPECT_EQ(d->rowCount(QStringLiteral("SYSL2024")), 0);
}

// A code file: a header, chained pairs and a merge run in one transaction; bad lines are named
// one by one and keep the file from running.
TEST_P(CodeChangeTest, CodeFileRowsAreCheckedOneByOne) {
  QTemporaryDir dir;
  const auto write = [&](const QByteArray& text) {
    const QString path = dir.filePath(QStringLiteral("sifre.txt"));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
    return path;
  };
  auto file = partner_codechange::ReadCodeFile(
      conn(), write("Stara \x9Aifra\tNova \x9Aifra\r\nA\tN\r\nN\tC\r\n"), QStringLiteral("\t"));
  EXPECT_TRUE(file.header);
  ASSERT_TRUE(file.usable()) << file.error.toStdString();
  std::vector<Pair> pairs;
  for (const auto& row : file.rows) pairs.push_back({row.oldCode, row.newCode});
  const auto r = partner_codechange::Change(conn(), pairs, options(0));
  ASSERT_TRUE(r.ok) << r.error.toStdString();
  EXPECT_EQ(r.merged, 1);
  EXPECT_EQ(census(QStringLiteral("C")).value(QStringLiteral("ZDOK2024.ZDOK_PAR")), 2);
  EXPECT_EQ(d->column(QStringLiteral("SELECT PART_SIF FROM PART ORDER BY PART_SIF")),
            (QStringList{"B", "C", "N"}));

  file = partner_codechange::ReadCodeFile(conn(), write("POLJE1;POLJE2\n"), QStringLiteral(";"));
  EXPECT_TRUE(file.header);
  EXPECT_FALSE(file.usable());
  EXPECT_EQ(file.error, QStringLiteral("Datoteka ne sadrži nijednu promjenu šifre!"));

  file = partner_codechange::ReadCodeFile(
      conn(), write("B;D\nB\nQ;\"\"\nB;E\nC;12345678901\n\"C\";\"Ž\";x\n"), QStringLiteral(";"));
  EXPECT_FALSE(file.header);
  ASSERT_EQ(file.rows.size(), 6u);
  const QStringList checks = {
      QString(),
      QStringLiteral("GREŠKA - redak mora sadržavati staru i novu šifru"),
      QStringLiteral("GREŠKA - stara šifra partnera nije pronađen u datoteci partnera GREŠKA - "
                     "nova šifra partnera nepoznata"),
      QStringLiteral("GREŠKA - stara šifra partnera nije pronađen u datoteci partnera GREŠKA - "
                     "stara šifra se ponavlja u datoteci"),
      QStringLiteral("GREŠKA - nova šifra partnera duža od 10 znakova"),
      QStringLiteral("GREŠKA - stara šifra se ponavlja u datoteci")};
  for (int i = 0; i < checks.size(); ++i) EXPECT_EQ(file.rows[i].check, checks[i]) << i;
  EXPECT_EQ(file.rows[5].newCode, QStringLiteral("Ž"));
  EXPECT_FALSE(file.usable());
  EXPECT_EQ(partner_codechange::ReadCodeFile(conn(), dir.filePath(QStringLiteral("nema.txt")),
                                             QStringLiteral(";"))
                .error,
            QStringLiteral("Tekst datoteka ne postoji!"));
}

INSTANTIATE_TEST_SUITE_P(Engines, CodeChangeTest, ::testing::ValuesIn(testProviders()),
                         providerName);

}  // namespace
