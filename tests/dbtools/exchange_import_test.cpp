// The table import: bad files leave the table as it was (the emptying included), good
// ones of every shape come in; the key test skips rows already present.
#include <gtest/gtest.h>
#include <QFile>
#include <functional>
#include "core/currency.h"
#include "core/sy_util_codepage.h"
#include "dbtools/exchange/rowsource.h"
#include "dbtools/exchange/tableimport.h"
#include "exchangefiles.h"
#include "support/db/testdatabase.h"
#include "support/testcontext.h"

using namespace exchange;
using exchangefiles::WriteFile;
using exchangefiles::WriteXlsx;

namespace {

QString inl(const QString& ref, const QString& text) {
  return QStringLiteral("<c r=\"%1\" t=\"inlineStr\"><is><t>%2</t></is></c>").arg(ref, text);
}
QString num(const QString& ref, const QString& v, int style = 0) {
  return QStringLiteral("<c r=\"%1\" s=\"%2\"><v>%3</v></c>").arg(ref).arg(style).arg(v);
}
const QString kHeader = QStringLiteral("<row r=\"1\">") + inl("A1", "X_SIF") + inl("B1", "X_NAZ") +
                        inl("C1", "X_DAT") + inl("D1", "X_IZN") + QStringLiteral("</row>");

class Import : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    ASSERT_TRUE(d->table(QStringLiteral("TEXC"), {{"AUTOID", AdoType::Integer, 0, 0},
                                                  {"X_SIF", AdoType::VarWChar, 10, 2},
                                                  {"X_NAZ", AdoType::VarWChar, 40, 2},
                                                  {"X_DAT", db().DateType(), 0, 2},
                                                  {"X_IZN", AdoType::Currency, 0, 2},
                                                  {"X_BR", AdoType::Integer, 0, 2}}));
    ASSERT_TRUE(d->exec(QStringLiteral("INSERT INTO TEXC (X_SIF, X_NAZ, X_IZN) VALUES (?, ?, ?)"),
                        {QStringLiteral("A'B"), QStringLiteral("stari"),
                         QVariant::fromValue(Currency::fromRaw(123450))}));
  }
  ImportResult run(const QString& path, ImportOptions o, const SourceOptions& so = {}) {
    TableImport imp(conn());
    EXPECT_TRUE(imp.prepare(QStringLiteral("TEXC")));
    auto src = OpenSource(path, so);
    return imp.run(*src, o);
  }
  QString path(const char* name) { return d->t.path(QString::fromUtf8(name)); }
  QStringList rows() { return d->column(QStringLiteral("SELECT X_SIF FROM TEXC ORDER BY X_SIF")); }
};

struct BadCase {
  const char* name;
  const char* file;
  std::function<bool(const QString& path)> make;
  QStringList expected;  // parts of the message
  SourceOptions options = {};
};

TEST_P(Import, BadFilesAreRefusedWithFileRowAndColumnAndTheTableStaysAsItWas) {
  const QByteArray header = "X_SIF\tX_NAZ\tX_IZN\tX_BR\r\n";
  const std::vector<BadCase> cases = {
      {"number column holding letters (text)",
       "slova.txt",
       [&](const QString& p) {
         return WriteFile(p, header + "N1\tprvi\t12,5\t1\r\nN2\tdrugi\t12,5a\t2\r\n");
       },
       {"\"slova.txt\"", "redak 3", "stupac 3 (X_IZN)", "\"12,5a\" nije iznos"}},
      {"number column holding letters (sheet)",
       "slova.xlsx",
       [&](const QString& p) {
         return WriteXlsx(
             p, kHeader + "<row r=\"2\">" + inl("A2", "N1") + inl("D2", "sto") + "</row>");
       },
       {"\"slova.xlsx\"", "redak 2", "stupac D (X_IZN)", "\"sto\" nije iznos"}},
      {"text longer than its column",
       "dugo.txt",
       [&](const QString& p) { return WriteFile(p, header + "N1234567890\tx\t1\t1\r\n"); },
       {"redak 2", "stupac 1 (X_SIF)", "11 znakova", "najviše 10"}},
      {"UTF-16 without byte order mark",
       "utf16.txt",
       [&](const QString& p) {
         const QString t = QString::fromLatin1(header);
         return WriteFile(p, QByteArray(reinterpret_cast<const char*>(t.utf16()), t.size() * 2));
       },
       {"\"utf16.txt\"", "redak 1", "kodnoj stranici"}},
      {"windows-1250 read as the chosen UTF-8",
       "cp.txt",
       [&](const QString& p) {
         return WriteFile(p,
                          header + sy_util::TekstUBajtove(QStringLiteral("N1\tŠećer\t1\t1\r\n")));
       },
       {"\"cp.txt\"", "redak 2", "stupac 2 (X_NAZ)", "kodnoj stranici"},
       {CodePage::Utf8}},
      {"truncated workbook",
       "kratko.xlsx",
       [&](const QString& p) {
         if (!WriteXlsx(p, kHeader + "<row r=\"2\">" + inl("A2", "N1") + "</row>")) return false;
         QFile f(p);
         return f.resize(f.size() / 2);
       },
       {"\"kratko.xlsx\"", "oštećena ili nepotpuna"}},
      {"zip bomb",
       "bomba.xlsx",
       [&](const QString& p) {
         return WriteXlsx(p,
                          kHeader + QString::fromLatin1(QByteArray("<row/>").repeated(11 << 20)));
       },
       {"\"bomba.xlsx\"", "zip bomba"}},
      {"merged cells",
       "spojeno.xlsx",
       [&](const QString& p) {
         return WriteXlsx(p,
                          kHeader + "<row r=\"2\">" + inl("A2", "N1") + inl("B2", "x") +
                              "</row><row r=\"3\">" + inl("B3", "y") + "</row>",
                          {}, "<xf numFmtId=\"0\"/>",
                          "<mergeCells count=\"1\"><mergeCell ref=\"A2:A3\"/></mergeCells>");
       },
       {"\"spojeno.xlsx\"", "redak 2", "stupac A (X_SIF)", "spojene ćelije A2:A3"}},
      {"formula without a stored result",
       "formula.xlsx",
       [&](const QString& p) {
         return WriteXlsx(
             p, kHeader + "<row r=\"2\">" + inl("A2", "N1") + "<c r=\"D2\"><f>1+1</f></c></row>");
       },
       {"redak 2", "stupac D (X_IZN)", "formula nema izračunatu vrijednost"}},
      {"XML with DOCTYPE and an external entity",
       "entitet.xml",
       [&](const QString& p) {
         return WriteFile(p,
                          "<?xml version=\"1.0\"?><!DOCTYPE xml [<!ENTITY e SYSTEM "
                          "\"file:///etc/passwd\">]><xml xmlns:rs=\"urn:schemas-microsoft-com:"
                          "rowset\" xmlns:z=\"#RowsetSchema\"><rs:data><z:row X_SIF=\"&e;\"/>"
                          "</rs:data></xml>");
       },
       {"\"entitet.xml\"", "DOCTYPE"}},
      {"XML that is no recordset",
       "drugo.xml",
       [&](const QString& p) { return WriteFile(p, "<racun><stavka/></racun>"); },
       {"\"drugo.xml\"", "nije izvoz skupa zapisa"}},
      {"not a workbook at all",
       "krivo.xls",
       [&](const QString& p) { return WriteFile(p, "ovo nije radna knjiga"); },
       {"\"krivo.xls\"", "nije ispravna radna knjiga .xls"}},
  };
  const QStringList before = rows();
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.name);
    const QString p = path(c.file);
    ASSERT_TRUE(c.make(p));
    const ImportResult r =
        run(p, {{QStringLiteral("X_SIF")}, true, /*replaceAll=*/true}, c.options);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.added, 0);
    ASSERT_FALSE(r.errors.isEmpty());
    for (const QString& part : c.expected)
      EXPECT_TRUE(r.errors.first().contains(part))
          << r.errors.first().toStdString() << " / " << part.toStdString();
    EXPECT_EQ(rows(), before);
  }
}

TEST_P(Import, SpreadsheetDatesAsTextAsNumbersAndStoredFormulaResultsComeIn) {
  const QString p = path("dobro.xlsx");
  ASSERT_TRUE(WriteXlsx(
      p,
      kHeader + "<row r=\"2\">" + inl("A2", "T1") + "<c r=\"B2\" t=\"s\"><v>0</v></c>" +
          inl("C2", "31.01.2024") + num("D2", "10.5") + "</row>" + "<row r=\"3\"/>" +
          "<row r=\"4\">" + inl("A4", "T2") + "<c r=\"B4\" t=\"s\"><v>1</v></c>" +
          num("C4", "45322", 1) + "<c r=\"D4\"><f>2*3</f><v>6</v></c></row>" + "<row r=\"5\">" +
          num("A5", "7") + "<c r=\"B5\" t=\"str\"><f>\"a\"&amp;\"b\"</f><v>ab</v></c>" +
          inl("C5", "2024-01-31") + inl("D5", "1.234,56") + "</row>",
      {QStringLiteral("Čokolada"),
       QStringLiteral("<r><t>Bo</t></r><r><t>ld</t></r><rPh><t>x</t></rPh>")},
      "<xf numFmtId=\"0\"/><xf numFmtId=\"164\"/>"));
  const ImportResult r = run(p, {{QStringLiteral("X_SIF")}});
  ASSERT_TRUE(r.ok) << r.errors.join(u'\n').toStdString();
  EXPECT_EQ(r.added, 3);
  for (const auto& [sif, naz, izn] :
       {std::tuple{"T1", "Čokolada", 105000}, std::tuple{"T2", "Bold", 60000},
        std::tuple{"7", "ab", 12345600}}) {
    const QVariantMap m =
        d->row(QStringLiteral("SELECT * FROM TEXC WHERE X_SIF = ?"), {QString::fromLatin1(sif)});
    EXPECT_EQ(m.value("X_NAZ").toString(), QString::fromUtf8(naz)) << sif;
    EXPECT_EQ(m.value("X_DAT").toDateTime().date(), QDate(2024, 1, 31)) << sif;
    EXPECT_EQ(m.value("X_IZN").value<Currency>().raw(), izn) << sif;
  }
}

TEST_P(Import, OlderWorkbooksAreReadToo) {
  const QString script = QStringLiteral(R"(
import sys, datetime, xlwt
b = xlwt.Workbook(encoding='utf-8')
s = b.add_sheet('List1')
for c, n in enumerate(['X_SIF', 'X_NAZ', 'X_DAT', 'X_IZN']): s.write(0, c, n)
d = xlwt.easyxf(num_format_str='DD.MM.YYYY')
s.write(1, 0, 'Š1'); s.write(1, 1, 'Žuta kruška'); s.write(1, 2, datetime.date(2024, 3, 1), d)
s.write(1, 3, 7.25)
s.write(3, 0, 42); s.write(3, 3, sys.argv[2])
b.save(sys.argv[1])
)");
  const QString good = path("stara.xls"), bad = path("losa.xls");
  exchangefiles::Python(script, {good, QStringLiteral("1,5")});
  exchangefiles::Python(script, {bad, QStringLiteral("x")});
  const ImportResult r = run(good, {{QStringLiteral("X_SIF")}});
  ASSERT_TRUE(r.ok) << r.errors.join(u'\n').toStdString();
  EXPECT_EQ(r.added, 2);
  const QVariantMap m =
      d->row(QStringLiteral("SELECT * FROM TEXC WHERE X_SIF = ?"), {QStringLiteral("Š1")});
  EXPECT_EQ(m.value("X_NAZ").toString(), QStringLiteral("Žuta kruška"));
  EXPECT_EQ(m.value("X_DAT").toDateTime().date(), QDate(2024, 3, 1));
  EXPECT_EQ(m.value("X_IZN").value<Currency>().raw(), 72500);
  EXPECT_EQ(d->scalar(QStringLiteral("SELECT X_IZN FROM TEXC WHERE X_SIF = '42'"))
                .value<Currency>()
                .raw(),
            15000);

  const ImportResult e = run(bad, {{QStringLiteral("X_SIF")}, true, true});
  ASSERT_FALSE(e.ok);
  EXPECT_EQ(e.errors.first(),
            QStringLiteral("Datoteka \"losa.xls\", redak 4, stupac D (X_IZN): \"x\" nije iznos"));
  EXPECT_EQ(rows().size(), 3);
}

TEST_P(Import, KeyTestSkipsRowsAlreadyPresentAndBindsTheValues) {
  // Text keys match whatever their letter case and trailing blanks; an apostrophe is a
  // plain character. Once the table has rows, a key repeated in the file is skipped too.
  const QString p = path("kljuc.txt");
  ASSERT_TRUE(
      WriteFile(p, "x_sif\tX_NAZ\r\na'b \tnovi\r\nN1\tprvi\r\nn1\tponovo\r\nX' OR 1=1\tz\r\n"));
  const ImportResult r = run(p, {{QStringLiteral("X_SIF")}});
  ASSERT_TRUE(r.ok) << r.errors.join(u'\n').toStdString();
  EXPECT_EQ(r.added, 2);
  EXPECT_EQ(r.skipped, 2);
  EXPECT_EQ(rows(), (QStringList{QStringLiteral("A'B"), QStringLiteral("N1"),
                                 QStringLiteral("X' OR 1=1")}));
  EXPECT_EQ(d->scalar(QStringLiteral("SELECT X_NAZ FROM TEXC WHERE X_SIF = 'A''B'")).toString(),
            QStringLiteral("stari"));

  // Amounts as keys agree when their first two decimals do: 12.345 is there, 12.349 too.
  const QString q = path("iznos.txt");
  ASSERT_TRUE(WriteFile(q, "X_IZN\tX_SIF\r\n12,349\tI1\r\n12,351\tI2\r\n"));
  const ImportResult a = run(q, {{QStringLiteral("X_IZN")}});
  ASSERT_TRUE(a.ok) << a.errors.join(u'\n').toStdString();
  EXPECT_EQ(a.added, 1);
  EXPECT_EQ(d->column(QStringLiteral("SELECT X_SIF FROM TEXC WHERE X_SIF LIKE 'I%'")),
            QStringList{"I2"});
}

// A key of a date, a whole number and a text: each part compares as the engine compares it,
// an empty date matches a Null one, and a repeat within the file is skipped too.
TEST_P(Import, KeyOfADateANumberAndATextMatchesAsTheEngineCompares) {
  const QVariant march = QDateTime(QDate(2024, 3, 1), QTime(0, 0));
  ASSERT_TRUE(d->exec(QStringLiteral("INSERT INTO TEXC (X_SIF, X_DAT, X_BR) VALUES ('K1', ?, 7), "
                                     "('K2', NULL, 8)"),
                      {march}));
  const QString p = path("slozeni.txt");
  ASSERT_TRUE(WriteFile(p,
                        "X_DAT\tX_BR\tX_SIF\tX_NAZ\r\n"
                        "01.03.2024\t7\tk1 \tpostoji\r\n"
                        "\t8\tK2\tpostoji bez datuma\r\n"
                        "01.03.2024\t8\tK1\tnovi\r\n"
                        "02.03.2024\t7\tK1\tnovi\r\n"
                        "01.03.2024\t8\tK1\tponovljeni\r\n"));
  const ImportResult r =
      run(p, {{QStringLiteral("X_DAT"), QStringLiteral("X_BR"), QStringLiteral("X_SIF")}});
  ASSERT_TRUE(r.ok) << r.errors.join(u'\n').toStdString();
  EXPECT_EQ(r.added, 2);
  EXPECT_EQ(r.skipped, 3);
  EXPECT_EQ(d->scalar(QStringLiteral("SELECT COUNT(*) FROM TEXC WHERE X_NAZ = 'novi'")).toInt(), 2);
}

TEST_P(Import, EmptyOrEmptiedTableTakesEveryRowAndAutoIdIsNeverWritten) {
  const QString p = path("sve.txt");
  ASSERT_TRUE(WriteFile(p, "AUTOID\tX_SIF\tNEPOZNATO\r\n999\tN1\tx\r\n998\tN1\ty\r\n"));
  const ImportResult r = run(p, {{QStringLiteral("X_SIF")}, true, /*replaceAll=*/true});
  ASSERT_TRUE(r.ok) << r.errors.join(u'\n').toStdString();
  EXPECT_EQ(r.added, 2);
  EXPECT_EQ(rows(), (QStringList{QStringLiteral("N1"), QStringLiteral("N1")}));
  EXPECT_EQ(d->scalar(QStringLiteral("SELECT COUNT(*) FROM TEXC WHERE AUTOID >= 998")).toInt(), 0);
  // Columns the file does not fill get their type's default.
  EXPECT_EQ(d->scalar(QStringLiteral("SELECT MAX(X_BR) FROM TEXC")).toInt(), 0);
}

TEST_P(Import, FileWithoutKeyFieldChangesNothing) {
  const QString p = path("bezkljuca.txt");
  ASSERT_TRUE(WriteFile(p, "X_NAZ\r\nnovi\r\n"));
  const ImportResult r = run(p, {{QStringLiteral("X_SIF")}, true, true});
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.noKeyField);
  EXPECT_EQ(rows(), QStringList{"A'B"});
}

// A row the database refuses (a unique index the key test was not asked to keep) is told with
// the file and the lines of its write, on both engines, and nothing of the file is written.
TEST_P(Import, ARefusedWriteNamesItsLinesAndLeavesTheTable) {
  ASSERT_TRUE(d->exec(QStringLiteral("CREATE UNIQUE INDEX TEXC_SIF ON TEXC (X_SIF)")));
  QByteArray text = "X_SIF\tX_NAZ\r\n";
  for (int i = 0; i < 250; ++i)
    text += (i == 120 ? QByteArray("A'B") : "N" + QByteArray::number(i)) + "\tnovi\r\n";
  const QString p = path("odbijeni.txt");
  ASSERT_TRUE(WriteFile(p, text));
  const ImportResult r = run(p, {{QStringLiteral("X_SIF")}, /*skipExisting=*/false});
  ASSERT_FALSE(r.ok);
  ASSERT_EQ(r.errors.size(), 1);
  EXPECT_TRUE(r.errors.first().startsWith(
      QStringLiteral("Datoteka \"odbijeni.txt\": redci 102 do 201: baza podataka je odbila upis")))
      << r.errors.first().toStdString();
  EXPECT_EQ(r.added, 0);
  EXPECT_EQ(rows(), QStringList{"A'B"});

  // Inside a caller's transaction the refusal is told too, and the caller's rollback leaves
  // the table as it was.
  {
    DbTransaction outer(conn());
    const ImportResult nested = run(p, {{QStringLiteral("X_SIF")}, false});
    ASSERT_FALSE(nested.ok);
    ASSERT_EQ(nested.errors.size(), 1);
    EXPECT_TRUE(nested.errors.first().startsWith(QStringLiteral("Datoteka \"odbijeni.txt\": ")));
    EXPECT_TRUE(nested.errors.first().contains(QStringLiteral("baza podataka je odbila upis")));
  }
  EXPECT_EQ(rows(), QStringList{"A'B"});
}

INSTANTIATE_TEST_SUITE_P(Engines, Import, ::testing::ValuesIn(testProviders()), providerName);

// A file that is no well-formed XML is told in Croatian with its name and line; the parser's
// own words go to the error log only.
TEST(XmlFaults, ToldWithFileAndLineTheParsersWordsLogged) {
  TestContext t;
  struct Case {
    const char* file;
    QByteArray bytes;
    const char* message;
  };
  const QByteArray sheet =
      "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>X_SIF</t></is></c></row>\n"
      "<row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>&#0;</t></is></c></row>";
  const Case cases[] = {
      {"nula.xml",
       "<?xml version=\"1.0\"?>\n<xml xmlns:rs=\"urn:schemas-microsoft-com:rowset\" "
       "xmlns:z=\"#RowsetSchema\">\n<rs:data>\n<z:row X_SIF=\"&#0;\"/>\n</rs:data></xml>",
       "Datoteka \"nula.xml\": XML nije ispravan (redak 4)"},
      {"nula.xlsx", {}, "Datoteka \"nula.xlsx\": XML nije ispravan (redak 2)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const QString p = t.path(QString::fromLatin1(c.file));
    ASSERT_TRUE(c.bytes.isEmpty() ? WriteXlsx(p, QString::fromUtf8(sheet)) : WriteFile(p, c.bytes));
    auto src = OpenSource(p);
    QVector<QVariant> row;
    if (src->open())
      while (src->next(row)) {
      }
    EXPECT_EQ(src->error().toStdString(), c.message);
    EXPECT_TRUE(src->detail().contains(QStringLiteral("xmlParseCharRef")))
        << src->detail().toStdString();
    LogDetail(*src, QStringLiteral("sy_dbimport"));
    EXPECT_TRUE(t.errorLog().contains(src->detail())) << t.errorLog().toStdString();
  }
}

// Cell references of a workbook: letters A to Z up to the sheet's last column XFD; anything
// else, however long or crafted to wrap, is refused.
TEST(CellReferences, LettersAToZUpToTheLastColumn) {
  struct Case {
    const char* ref;
    int column;
  };
  const Case cases[] = {
      {"A1", 0},
      {"c7", 2},
      {"Z9", 25},
      {"AA1", 26},
      {"XFD1048576", 16383},
      {"XFE1", -1},
      {"AAAA1", -1},
      {"ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ1", -1},
      {"MWLQKWW1", -1},  // 2^32 + 1 columns: wraps to "A" in 32 bits
      {"\xc5\xbd"
       "2",
       -1},  // "Ž2"
      {"1", -1},
      {"", -1},
      {"A1B", -1},
      {"A-1", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(CellColumn(QString::fromUtf8(c.ref)), c.column) << c.ref;
}

// Whole numbers typed into a cell give their digits; one past what a whole number holds, or
// no number at all, gives its text without a conversion that would be undefined.
TEST(CellTexts, WholeNumbersAsDigitsOthersAsTheirText) {
  EXPECT_EQ(CellText(QVariant(12345678901.0)), QStringLiteral("12345678901"));
  EXPECT_EQ(CellText(QVariant(2.5)), QStringLiteral("2.5"));
  EXPECT_EQ(CellText(QVariant(1e21)), QStringLiteral("1e+21"));
  EXPECT_EQ(CellText(QVariant(-1e300)), QStringLiteral("-1e+300"));
  EXPECT_EQ(CellText(QVariant()), QString());
}

// A million rows: the last one holds letters in a number column; nothing stays written.
TEST(ImportLarge, MillionRowsWithABadLastRowLeaveTheTableEmpty) {
  TestDatabase d("ACCESS");
  ASSERT_TRUE(d.open());
  ASSERT_TRUE(d.table(QStringLiteral("TBIG"), {{"AUTOID", AdoType::Integer, 0, 0},
                                               {"B_SIF", AdoType::VarWChar, 10, 2},
                                               {"B_BR", AdoType::Integer, 0, 2}}));
  QByteArray text = "B_SIF\tB_BR\n";
  text.reserve(16 << 20);
  for (int i = 1; i < 1000000; ++i)
    text += "S" + QByteArray::number(i) + '\t' + QByteArray::number(i) + '\n';
  text += "KRAJ\tabc\n";
  const QString p = d.t.path(QStringLiteral("milijun.txt"));
  ASSERT_TRUE(WriteFile(p, text));
  TableImport imp(d.conn());
  ASSERT_TRUE(imp.prepare(QStringLiteral("TBIG")));
  auto src = OpenSource(p);
  const ImportResult r = imp.run(*src, {{QStringLiteral("B_SIF")}});
  EXPECT_FALSE(r.ok);
  ASSERT_EQ(r.errors.size(), 1);
  EXPECT_EQ(r.errors.first(),
            QStringLiteral(
                "Datoteka \"milijun.txt\", redak 1000001, stupac 2 (B_BR): \"abc\" nije broj"));
  EXPECT_EQ(d.rowCount(QStringLiteral("TBIG")), 0);
}

}  // namespace
