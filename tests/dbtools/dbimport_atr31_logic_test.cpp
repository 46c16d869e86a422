// The web attribute import: the work list read from a sheet and its import into DWAP,
// DWAA and the article's flag.
#include <gtest/gtest.h>
#include "company/recordset.h"
#include "dbtools/reckoning/sy_dbimport_atr31_logic.h"
#include "exchangefiles.h"
#include "support/db/testdatabase.h"

namespace logic = sy_dbimport_atr31_logic;

namespace {

QString cell(const QString& ref, const QString& text) {
  return QStringLiteral("<c r=\"%1\" t=\"inlineStr\"><is><t>%2</t></is></c>").arg(ref, text);
}

// Rows of four cells; an empty text leaves the cell out.
QString sheet(const QList<QStringList>& rows) {
  QString x;
  for (int r = 0; r < rows.size(); ++r) {
    x += QStringLiteral("<row r=\"%1\">").arg(r + 1);
    for (int c = 0; c < rows[r].size(); ++c)
      if (!rows[r][c].isEmpty())
        x += cell(QStringLiteral("%1%2").arg(QChar(u'A' + c)).arg(r + 1), rows[r][c]);
    x += QStringLiteral("</row>");
  }
  return x;
}

QStringList work(Recordset& rs) {
  QStringList l;
  for (int r = 0; r < rs.VisibleRowCount(); ++r) {
    QStringList v;
    for (int c = 0; c < 4; ++c) v << rs.ValueAt(r, c).toString();
    l << v.join(u'|');
  }
  return l;
}

TEST(AttributeSheet, BlanksTakeTheValueAboveAndABlankFourthCellEndsTheList) {
  TestContext t;
  const QString p = t.path(QStringLiteral("atr.xlsx"));
  ASSERT_TRUE(exchangefiles::WriteXlsx(
      p,
      sheet({{"Artikl", "Razina 1", "Razina 2", "Razina 3"},
             {"A1", "Odjeća", "Majice", "Crvena"},
             {"", "", "", "Plava"},
             {"", "", "Hlače", "Crna"},
             {"A2", "Obuća", "Čizme", "Smeđa"},
             {"A3", "x", "y", ""},
             {"A4", "z", "w", "v"}}),
      {}, QStringLiteral("<xf numFmtId=\"0\"/>"),
      QStringLiteral("<mergeCells><mergeCell ref=\"A2:A4\"/></mergeCells>")));
  auto rs = logic::crTMPIMPORT();
  QString error;
  ASSERT_TRUE(logic::LoadWorkList(p, *rs, &error)) << error.toStdString();
  EXPECT_EQ(work(*rs), (QStringList{"A1|Odjeća|Majice|Crvena", "A1|Odjeća|Majice|Plava",
                                    "A1|Odjeća|Hlače|Crna", "A2|Obuća|Čizme|Smeđa"}));
}

class AttributeImport : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    ASSERT_TRUE(d->table(QStringLiteral("DART"), {{"AUTOID", AdoType::Integer, 0, 0},
                                                  {"DART_SIF", AdoType::VarWChar, 25, 2},
                                                  {"DART_WEBNOA", AdoType::SmallInt, 0, 2}}));
    ASSERT_TRUE(d->table(QStringLiteral("DWAT"), {{"AUTOID", AdoType::Integer, 0, 0},
                                                  {"DWAT_SIF", AdoType::VarWChar, 20, 2},
                                                  {"DWAT_NAZ", AdoType::VarWChar, 40, 2}}));
    QList<DbFieldDef> dwap = {{"AUTOID", AdoType::Integer, 0, 0}};
    for (const char* f : {"DWAP_ATR", "DWAP_TERM", "DWAP_RODATR1", "DWAP_RODTERM1", "DWAP_RODATR2",
                          "DWAP_RODTERM2", "DWAP_TIMESTAMP"})
      dwap.push_back({QString::fromLatin1(f), AdoType::VarWChar, 20, 2});
    dwap.push_back({"DWAP_NTERM", AdoType::VarWChar, 120, 2});
    dwap.push_back({"DWAP_WEBID", AdoType::Integer, 0, 2});
    ASSERT_TRUE(db().DatabaseTable_Create(QStringLiteral("DWAP"),
                                          DbTableStruct(dwap.begin(), dwap.end()), {}));
    ASSERT_TRUE(d->table(QStringLiteral("DWAA"), {{"AUTOID", AdoType::Integer, 0, 0},
                                                  {"DWAA_ART", AdoType::VarWChar, 25, 2},
                                                  {"DWAA_ATR", AdoType::VarWChar, 20, 2},
                                                  {"DWAA_NATR", AdoType::VarWChar, 40, 2},
                                                  {"DWAA_TERM", AdoType::VarWChar, 250, 2},
                                                  {"DWAA_NTERM", AdoType::VarWChar, 250, 2},
                                                  {"DWAA_TIMESTAMP", AdoType::VarWChar, 20, 2}}));
    ASSERT_TRUE(
        d->exec(QStringLiteral("INSERT INTO DART (DART_SIF, DART_WEBNOA) VALUES ('A1', 0)")));
    ASSERT_TRUE(d->exec(
        QStringLiteral("INSERT INTO DWAT (DWAT_SIF, DWAT_NAZ) VALUES ('1', 'Kategorija')")));
    for (int i = 1; i <= 10; ++i)
      ASSERT_TRUE(d->exec(
          QStringLiteral("INSERT INTO DWAP (DWAP_ATR, DWAP_TERM, DWAP_NTERM) VALUES ('3', ?, ?)"),
          {QString::number(i), QStringLiteral("Stara %1").arg(i)}));
  }
  void import(const QList<QStringList>& rows) {
    auto rs = logic::crTMPIMPORT();
    for (const QStringList& r : rows) {
      rs->AddNew();
      for (int c = 0; c < 4; ++c) rs->Fields(c).SetValue(r[c]);
      rs->Update();
    }
    QString error;
    ASSERT_TRUE(
        logic::Import(conn(), *rs, QDateTime(QDate(2024, 2, 3), QTime(4, 5, 6)), {}, &error))
        << error.toStdString();
  }
  QStringList dwaa(const char* art) {
    return d->column(
        QStringLiteral("SELECT DWAA_ATR || ':' || DWAA_NATR || ':' || DWAA_TERM || ':' || "
                       "DWAA_NTERM FROM DWAA WHERE DWAA_ART = ? ORDER BY DWAA_ATR, AUTOID"),
        {QString::fromLatin1(art)});
  }
};

TEST_P(AttributeImport, ValuesLevelsAndArticleRowsAreWrittenAndReplacedOnASecondRun) {
  const QList<QStringList> rows = {{"A1", "Odjeća", "Majice", "Crvena"},
                                   {"A1", "Odjeća", "Hlače", "Crvena"},
                                   {"A1", "Odjeća", "Majice", "Stara 4"},
                                   {"B9", "Obuća", "Čizme", "Crvena"}};
  import(rows);
  EXPECT_EQ(dwaa("A1"), (QStringList{"1:Kategorija:Odjeća:Odjeća", "2:2:Hlače|Majice:Hlače|Majice",
                                     "3:3:11|4:Crvena|Stara 4"}));
  // An article missing from DART still gets its rows; only the flag is not set.
  EXPECT_EQ(dwaa("B9").size(), 3);
  EXPECT_EQ(d->scalar(QStringLiteral("SELECT DART_WEBNOA FROM DART WHERE DART_SIF = 'A1'")).toInt(),
            1);
  EXPECT_EQ(d->row(QStringLiteral("SELECT * FROM DWAP WHERE DWAP_ATR = '3' AND DWAP_TERM = '11'"))
                .value("DWAP_TIMESTAMP")
                .toString(),
            QStringLiteral("20240203T040506"));
  const QVariantMap lvl2 =
      d->row(QStringLiteral("SELECT * FROM DWAP WHERE DWAP_ATR = '2' AND DWAP_TERM = 'Majice'"));
  EXPECT_EQ(lvl2.value("DWAP_RODTERM1").toString(), QStringLiteral("Odjeća"));

  const int values = d->rowCount(QStringLiteral("DWAP"));
  import(rows);
  EXPECT_EQ(d->rowCount(QStringLiteral("DWAP")), values);  // no duplicate values
  EXPECT_EQ(dwaa("A1").size(), 3);                         // replaced, not added
  EXPECT_EQ(d->column(QStringLiteral("SELECT DWAP_TERM FROM DWAP WHERE DWAP_NTERM = 'Crvena'")),
            QStringList{"11"});
}

TEST_P(AttributeImport, LongValueListsAreSplitAt250Characters) {
  QList<QStringList> rows;
  for (int i = 0; i < 20; ++i)
    rows << QStringList{
        "A1", QStringLiteral("Vrijednost-%1-xxxxxx").arg(i, 2, 10, QLatin1Char('0')), "", "z"};
  import(rows);
  const QStringList l =
      d->column(QStringLiteral("SELECT DWAA_TERM FROM DWAA WHERE DWAA_ATR = '1' ORDER BY AUTOID"));
  ASSERT_EQ(l.size(), 2);
  EXPECT_EQ(l[0].count(u'|'), 10);  // 11 codes of 20 characters fit into 250
  EXPECT_EQ(l[1].count(u'|'), 8);
}

INSTANTIATE_TEST_SUITE_P(Engines, AttributeImport, ::testing::ValuesIn(testProviders()),
                         providerName);

}  // namespace
