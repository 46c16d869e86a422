#include "codes/codeusage.h"

#include "codestestdb.h"
#include "company/recordset.h"
#include "schema/sy_table.h"

namespace {

QStringList holderNames(const char* list, const char* kind = "") {
  QStringList names;
  for (const code_usage::Holder& h :
       code_usage::HoldersOf(QLatin1String(list), QLatin1String(kind)))
    names << QLatin1String(h.column->name);
  return names;
}

}  // namespace

// Which columns hold a list's codes, from the definitions: the ending and the width decide,
// a kind column needs its unit beside it, a few are named outright.
TEST(CodeUsageHolders, FollowTheDefinitions) {
  struct Case {
    const char* list;
    const char* kind;
    QStringList in, out;
  };
  const Case cases[] = {
      {"DJMJ", "", {"DART_JM", "DART_2SJM", "PPRO_JART", "MINV_JMART"}, {"DJMJ_SIF", "ISNOME_JM"}},
      {"PJED",
       "",
       {"PPRO_JED", "ZDOK_JED", "SUSRJED_JED", "DOBR_DEFJED", "RISP_IJED", "DCFG_TRG_MAL_DEFJED"},
       {"PJED_SIF", "PJED_LOGJED", "ODAPAR_JED"}},
      {"DPOR", "", {"DART_POR", "PPRO_POR", "PZAP_NEW_POR"}, {"ODADJE_POR", "DSKFP_KEY_POR"}},
      {"RISP",
       "",
       {"ZPRO_ISP", "PDOK_ISP", "RISP_IISP", "DOBR_DEFISP", "RISP_APC"},
       {"RISP_SIF", "FZGP_ISP", "DSKF_FISP", "RISP_FINISP"}},
      {"DTXT", "", {"RISP_TXT", "DOBR_DEFTXT1", "ZPRO_TXT"}, {"ZDOK_TXT", "DART_TXT"}},
      {"DSIF", "PART_GRU", {"PART_GRU", "DPPP_PART_GRU"}, {"DART_GRU", "DSIF_SIF"}},
      {"DSIF", "PRO", {"ZPRO_COLOR"}, {"ZOTP_COLOR", "ZPRO_JED"}},
      {"DSIF", "DART_EDT1", {"DART_EDT1"}, {"DART_EDT2"}},
      {"VAGADART", "", {"VAGADODV_ART", "VAGADCIJ_ART", "VAGAPOBS_UART"}, {"PPRO_ART"}},
      {"VAGADVAG", "", {"VAGADODV_ISP", "VAGAPOBR_ODVISP"}, {"VAGAZOBR_ISP", "ZPRO_ISP"}},
  };
  for (const Case& c : cases) {
    const QStringList names = holderNames(c.list, c.kind);
    for (const QString& n : c.in)
      EXPECT_TRUE(names.contains(n)) << c.list << " " << n.toStdString();
    for (const QString& n : c.out)
      EXPECT_FALSE(names.contains(n)) << c.list << " " << n.toStdString();
  }
  EXPECT_TRUE(code_usage::HoldersOf(QStringLiteral("DLIN")).empty());
}

namespace {

class CodeUsageTest : public CodesTest {
 protected:
  void SetUp() override {
    CodesTest::SetUp();
    ASSERT_TRUE(d->define({"DJMJ", "DART", "RISP", "DSIF"}));
    // The invoice lines of the year and of the year before.
    ASSERT_TRUE(sy_table::Table234(db()));
    ASSERT_TRUE(sy_table::Table234(db(), QStringLiteral("PPRO2023")));
    ASSERT_TRUE(sy_table::Table233(db()));
  }
  code_usage::Status use(const char* list, const char* code, const char* kind = "") {
    found = {};
    QString error;
    const code_usage::Status s = code_usage::FirstUse(
        conn(), QLatin1String(list), QString::fromUtf8(code), QLatin1String(kind), &found, &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    return s;
  }
  code_usage::Use found;
};

}  // namespace

TEST_P(CodeUsageTest, FindsTheFirstRowThatHoldsACode) {
  using code_usage::Status;
  ASSERT_TRUE(d->exec(QStringLiteral("INSERT INTO DART (DART_SIF, DART_JM) VALUES ('A1', 'KG')")));
  const auto line = [&](const char* table, int number) {
    return d->exec(
        QStringLiteral("INSERT INTO ") + table +
            QStringLiteral(" (PPRO_JED, PPRO_ISP, PPRO_RBR, PPRO_DAT, PPRO_XX, PPRO_POZ, "
                           "PPRO_VP, PPRO_ART, PPRO_JART) "
                           "VALUES ('0001', 'RAC', ?, ?, 2, 1, 'R', 'A1', 'L')"),
        {number, QDateTime(QDate(2024, 5, 2), QTime())});
  };
  ASSERT_TRUE(line("PPRO2023", 7));
  ASSERT_TRUE(line("PPRO2024", 15));

  EXPECT_EQ(use("DJMJ", "kg "), Status::Used);  // letter case and blanks as the keys compare
  EXPECT_EQ(found.table, QStringLiteral("DART"));
  EXPECT_EQ(found.column, QStringLiteral("DART_JM"));
  EXPECT_EQ(found.key, QStringLiteral("A1"));
  EXPECT_EQ(found.description, QStringLiteral("Artikli"));

  EXPECT_EQ(use("DJMJ", "L"), Status::Used);
  EXPECT_EQ(found.table.toUpper(), QStringLiteral("PPRO2024"));  // the latest year first
  EXPECT_EQ(found.column, QStringLiteral("PPRO_JART"));
  EXPECT_EQ(found.key, QStringLiteral("0001/RAC/15"));
  EXPECT_EQ(code_usage::Message(found), QStringLiteral("Šifra L se koristi u tabeli ") +
                                            found.table + " (" + found.description + "), zapis " +
                                            found.key + ".\r\nBrisanje nije moguće!");

  EXPECT_EQ(use("DJMJ", "M3"), Status::Free);
  EXPECT_EQ(use("DJMJ", ""), Status::Free);
  EXPECT_EQ(use("DLIN", "L"), Status::Free);  // a list without holders
}

// A document kind named by another kind counts; one named only by its own row does not.
TEST_P(CodeUsageTest, TheListsOwnRowIsNoUse) {
  ASSERT_TRUE(d->exec(QStringLiteral(
      "INSERT INTO RISP (RISP_SIF, RISP_IISP, RISP_UISP) VALUES ('MSI', 'MSI', 'MSU')")));
  ASSERT_TRUE(d->exec(QStringLiteral("INSERT INTO RISP (RISP_SIF) VALUES ('MSU')")));
  EXPECT_EQ(use("RISP", "MSI"), code_usage::Status::Free);
  EXPECT_EQ(use("RISP", "MSU"), code_usage::Status::Used);
  EXPECT_EQ(found.table, QStringLiteral("RISP"));
  EXPECT_EQ(found.column, QStringLiteral("RISP_UISP"));
  EXPECT_EQ(found.key, QStringLiteral("MSI"));
}

// The colour codes of documents are numbers: a code that is no number is in no such column,
// and looking for it fails no query.
TEST_P(CodeUsageTest, NumberColumnsHoldWholeNumberCodesOnly) {
  ASSERT_TRUE(d->exec(
      QStringLiteral("INSERT INTO ZPRO2024 (ZPRO_JED, ZPRO_ISP, ZPRO_RBR, ZPRO_DAT, ZPRO_COLOR) "
                     "VALUES ('0001', 'RAC', 3, ?, 12)"),
      {QDateTime(QDate(2024, 5, 2), QTime())}));
  EXPECT_EQ(use("DSIF", "12", "PRO"), code_usage::Status::Used);
  EXPECT_EQ(found.column, QStringLiteral("ZPRO_COLOR"));
  EXPECT_EQ(use("DSIF", "12", "OTP"), code_usage::Status::Free);
  EXPECT_EQ(use("DSIF", "CRV", "PRO"), code_usage::Status::Free);
}

// An older table that lacks a holder column is passed over, inside a transaction too.
TEST_P(CodeUsageTest, ATableWithoutTheColumnIsPassedOver) {
  ASSERT_TRUE(d->exec(QStringLiteral("DROP TABLE DART")));
  ASSERT_TRUE(
      d->table(QStringLiteral("DART"), {{QStringLiteral("DART_SIF"), AdoType::VarWChar, 25},
                                        {QStringLiteral("DART_2SJM"), AdoType::VarWChar, 4}}));
  ASSERT_TRUE(
      d->exec(QStringLiteral("INSERT INTO DART (DART_SIF, DART_2SJM) VALUES ('A', 'KOM')")));
  DbTransaction tx(conn());
  EXPECT_EQ(use("DJMJ", "KOM"), code_usage::Status::Used);
  EXPECT_EQ(found.column, QStringLiteral("DART_2SJM"));
  EXPECT_EQ(use("DJMJ", "KG"), code_usage::Status::Free);
  EXPECT_TRUE(tx.commit());
}

TEST_P(CodeUsageTest, RemoveDeletesOnlyAnUnusedCode) {
  using code_usage::Removal;
  ASSERT_TRUE(d->exec(QStringLiteral(
      "INSERT INTO DJMJ (DJMJ_SIF, DJMJ_NAZ) VALUES ('KG', 'Kilogram'), ('L', 'Litra'), "
      "('M', 'Metar')")));
  ASSERT_TRUE(d->exec(QStringLiteral("INSERT INTO DART (DART_SIF, DART_JM) VALUES ('A1', 'KG')")));
  Recordset units;
  ASSERT_TRUE(units.Open(QStringLiteral("SELECT * FROM DJMJ ORDER BY DJMJ_SIF"), db()));
  QString message;
  EXPECT_EQ(code_usage::RemoveUnused(units, QStringLiteral("DJMJ"), &message), Removal::InUse);
  EXPECT_TRUE(message.startsWith(QStringLiteral("Šifra KG se koristi u tabeli DART (Artikli)")))
      << message.toStdString();
  EXPECT_EQ(d->rowCount(QStringLiteral("DJMJ")), 3);

  // What the removal also does runs in its transaction: its failure keeps the row.
  ASSERT_TRUE(units.MoveNext());
  EXPECT_EQ(code_usage::RemoveUnused(units, QStringLiteral("DJMJ"), &message,
                                     [](DbConnection& c) {
                                       return c.exec(QStringLiteral("DELETE FROM DART"), {}) &&
                                              c.exec(QStringLiteral("DELETE FROM NO_SUCH_TABLE"),
                                                     {});
                                     }),
            Removal::Failed);
  EXPECT_FALSE(message.isEmpty());
  EXPECT_EQ(d->rowCount(QStringLiteral("DJMJ")), 3);
  EXPECT_EQ(d->rowCount(QStringLiteral("DART")), 1);
  EXPECT_EQ(conn().transactionDepth(), 0);

  EXPECT_EQ(code_usage::RemoveUnused(units, QStringLiteral("DJMJ"), &message), Removal::Removed);
  EXPECT_EQ(d->column(QStringLiteral("SELECT DJMJ_SIF FROM DJMJ ORDER BY DJMJ_SIF")),
            (QStringList{"KG", "M"}));
  EXPECT_EQ(units.Fields("DJMJ_SIF").Value().toString(), QStringLiteral("M"));
}

// A scale's code is kept within its unit: a note of another unit's scale of that code is no
// use of it. Goods and unloading places are held by the notes' own columns.
TEST_P(CodeUsageTest, WeighingNotesHoldTheirScaleGoodsAndPlace) {
  ASSERT_TRUE(sy_table::Table832(db()));
  ASSERT_TRUE(d->exec(QStringLiteral(
      "INSERT INTO VAGADODV2024 (VAGADODV_JED, VAGADODV_ISP, VAGADODV_RBR, VAGADODV_ART, "
      "VAGADODV_MJEIST) VALUES ('01', '1', 4, '3', 'C1')")));
  EXPECT_EQ(use("VAGADVAG", "1", "01"), code_usage::Status::Used);
  EXPECT_EQ(found.column, QStringLiteral("VAGADODV_ISP"));
  EXPECT_EQ(found.key, QStringLiteral("01/1/4"));
  EXPECT_EQ(use("VAGADVAG", "1", "02"), code_usage::Status::Free);
  EXPECT_EQ(use("VAGADVAG", "2", "01"), code_usage::Status::Free);
  EXPECT_EQ(use("VAGADART", "3"), code_usage::Status::Used);
  EXPECT_EQ(found.column, QStringLiteral("VAGADODV_ART"));
  EXPECT_EQ(use("VAGADART", "4"), code_usage::Status::Free);
  EXPECT_EQ(use("VAGADIST", "c1"), code_usage::Status::Used);
  EXPECT_EQ(use("VAGADIST", "C2"), code_usage::Status::Free);
}

INSTANTIATE_TEST_SUITE_P(Engines, CodeUsageTest, ::testing::ValuesIn(testProviders()),
                         providerName);
