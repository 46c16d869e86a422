// Export of a table's recordset and import of the file into an empty twin of the table,
// for every format the import reads, on both engines; JSON and XML also read by python3.
#include <gtest/gtest.h>
#include <QDir>
#include <cmath>
#include "company/recordset.h"
#include "core/currency.h"
#include "dbtools/exchange/recordsetexport.h"
#include "dbtools/exchange/rowsource.h"
#include "dbtools/exchange/tableimport.h"
#include "exchangefiles.h"
#include "support/db/testdatabase.h"

using namespace exchange;

namespace {

QString longText() {
  QString s;
  for (int i = 0; s.size() < 3000; ++i)
    s += QStringLiteral("Redak %1: \"navodnici\", tab\tzarez, kvačice čćžšđ & <oznaka>\r\n").arg(i);
  return s + QStringLiteral("kraj");
}

class RoundTrip : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    for (const char* t : {"TEXC", "TEXC2"})
      ASSERT_TRUE(
          d->table(QString::fromLatin1(t),
                   {{"AUTOID", AdoType::Integer, 0, 0},
                    {"X_SIF", AdoType::VarWChar, 10, 2},
                    {"X_NAZ", AdoType::VarWChar, 80, 2},
                    {"X_OPIS", AdoType::LongVarWChar, 0, 2},
                    {"X_DAT", db().DateType(), 0, 2},
                    {"X_IZN", AdoType::Currency, 0, 2},
                    {"X_KOL", AdoType::Double, 0, 2},
                    {"X_BR", AdoType::Integer, 0, 2},
                    {"X_MALI", AdoType::SmallInt, 0, 2}},
                   {{QString::fromLatin1(t) + QStringLiteral("_SIF"), "X_SIF", false, true}}))
          << (d->errors.empty() ? std::string() : d->errors.back().toStdString());
    const QString ins = QStringLiteral(
        "INSERT INTO TEXC (X_SIF, X_NAZ, X_OPIS, X_DAT, X_IZN, X_KOL, X_BR, X_MALI) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    ASSERT_TRUE(
        d->exec(ins, {QStringLiteral("Č001"), QStringLiteral("Šišmiš d.o.o. „Đurđevac“ \"x\""),
                      longText(), QDateTime(QDate(2024, 2, 29), QTime(0, 0)),
                      QVariant::fromValue(Currency::fromRaw(12345678)), 0.1, 42, -7}));
    ASSERT_TRUE(d->exec(ins, {QStringLiteral("A'2"), QStringLiteral("Sve prazno"), QVariant(),
                              QVariant(), QVariant(), QVariant(), QVariant(), QVariant()}));
    ASSERT_TRUE(d->exec(ins, {QStringLiteral("Z3"), QStringLiteral("čćžšđ ČĆŽŠĐ €"),
                              QStringLiteral("kratko"), QDateTime(QDate(1899, 12, 30), QTime(0, 0)),
                              QVariant::fromValue(Currency::fromRaw(-1)), -12.5, 0, 32767}));
    ASSERT_TRUE(rs.Open(QStringLiteral("SELECT * FROM TEXC ORDER BY X_SIF"), db()));
    for (int i = 0; i < rs.FieldCount(); ++i)
      if (rs.FieldName(i).toUpper() != QLatin1String("AUTOID")) fields << rs.FieldName(i);
  }

  QString exportTo(ExportFormat f, const QString& name) {
    const QString path = d->t.path(name);
    const ExportResult r = ExportRecordset(rs, {f, path, fields, QStringLiteral("TEXC")});
    EXPECT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.rows, 3);
    return path;
  }

  void importAndCompare(const QString& path) {
    TableImport imp(conn());
    ASSERT_TRUE(imp.prepare(QStringLiteral("TEXC2"))) << imp.error().toStdString();
    auto src = OpenSource(path);
    const ImportResult r = imp.run(*src, {{QStringLiteral("X_SIF")}});
    ASSERT_TRUE(r.ok) << r.errors.join(u'\n').toStdString();
    EXPECT_EQ(r.added, 3);
    Recordset a, b;
    ASSERT_TRUE(a.Open(QStringLiteral("SELECT * FROM TEXC ORDER BY X_SIF"), db()));
    ASSERT_TRUE(b.Open(QStringLiteral("SELECT * FROM TEXC2 ORDER BY X_SIF"), db()));
    ASSERT_EQ(a.RecordCount(), b.RecordCount());
    for (int r = 0; r < a.VisibleRowCount(); ++r)
      for (const QString& f : fields) {
        const QVariant va = a.ValueAt(r, a.FieldIndex(f)), vb = b.ValueAt(r, b.FieldIndex(f));
        const std::string where =
            QStringLiteral("%1 row %2 %3").arg(path).arg(r).arg(f).toStdString();
        ASSERT_EQ(va.isValid(), vb.isValid()) << where;
        if (!va.isValid()) continue;
        if (va.typeId() == QMetaType::Double)
          EXPECT_DOUBLE_EQ(va.toDouble(), vb.toDouble()) << where;
        else if (va.canConvert<Currency>() && vb.canConvert<Currency>() &&
                 va.userType() == qMetaTypeId<Currency>())
          EXPECT_EQ(va.value<Currency>().raw(), vb.value<Currency>().raw()) << where;
        else
          EXPECT_EQ(va, vb) << where << " " << va.toString().left(60).toStdString() << " / "
                            << vb.toString().left(60).toStdString();
      }
  }

  Recordset rs;
  QStringList fields;
};

TEST_P(RoundTrip, XmlTextAndSpreadsheetComeBackUnchanged) {
  for (const auto& [format, name] :
       {std::pair{ExportFormat::Xml, "t.xml"}, std::pair{ExportFormat::Txt, "t.txt"},
        std::pair{ExportFormat::Xlsx, "t.xlsx"}}) {
    SCOPED_TRACE(name);
    const QString path = exportTo(format, QString::fromLatin1(name));
    importAndCompare(path);
    ASSERT_TRUE(d->exec(QStringLiteral("DELETE FROM TEXC2")));
  }
}

TEST_P(RoundTrip, JsonAndXmlAreReadByAnIndependentParser) {
  ASSERT_TRUE(exchangefiles::WriteFile(d->t.path(QStringLiteral("long.txt")), longText().toUtf8()));
  const QString json = exportTo(ExportFormat::Json, QStringLiteral("t.json"));
  const QString out =
      exchangefiles::Python(QStringLiteral(R"(
import json, sys
rows = json.load(open(sys.argv[1], encoding='utf-8'))
r = {x['X_SIF']: x for x in rows}
print(len(rows))
print(repr(r['Č001']['X_IZN']), repr(r['Č001']['X_KOL']), r['Č001']['X_BR'], r['Č001']['X_DAT'])
print(r['Č001']['X_NAZ'])
print(r['Č001']['X_OPIS'] == open(sys.argv[2], encoding='utf-8', newline='').read())
print(repr(r["A'2"]['X_OPIS']), r["A'2"]['X_IZN'], r["A'2"]['X_DAT'], r["A'2"]['X_BR'])
print(list(rows[0].keys()) == sys.argv[3].split(','))
)"),
                            {json, d->t.path(QStringLiteral("long.txt")), fields.join(u',')});
  const QStringList lines = out.split(u'\n');
  ASSERT_GE(lines.size(), 6) << out.toStdString();
  EXPECT_EQ(lines[0], QStringLiteral("3"));
  EXPECT_EQ(lines[1], QStringLiteral("1234.5678 0.1 42 29.02.2024"));
  EXPECT_EQ(lines[2], QStringLiteral("Šišmiš d.o.o. „Đurđevac“ \"x\""));
  EXPECT_EQ(lines[3], QStringLiteral("True"));
  EXPECT_EQ(lines[4], QStringLiteral("'' None None None"));
  EXPECT_EQ(lines[5], QStringLiteral("True"));

  const QString xml = exportTo(ExportFormat::Xml, QStringLiteral("t.xml"));
  const QString x = exchangefiles::Python(QStringLiteral(R"(
import sys, xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
rows = root.findall('{urn:schemas-microsoft-com:rowset}data/{#RowsetSchema}row')
print(len(rows))
r = {x.get('X_SIF'): x for x in rows}
print(r['Č001'].get('X_IZN'), r['Č001'].get('X_DAT'), r['Č001'].get('X_NAZ'))
print(r['Č001'].get('X_OPIS') == open(sys.argv[2], encoding='utf-8', newline='').read())
print(r["A'2"].get('X_OPIS'))
)"),
                                          {xml, d->t.path(QStringLiteral("long.txt"))});
  EXPECT_EQ(x,
            QStringLiteral(
                "3\n1234.5678 2024-02-29T00:00:00 Šišmiš d.o.o. „Đurđevac“ \"x\"\nTrue\nNone\n"));
}

TEST_P(RoundTrip, EmptyRecordsetGivesTheShapesOfAnEmptyExport) {
  rs.SetFilter(QStringLiteral("X_SIF = 'nema'"));
  ASSERT_EQ(rs.VisibleRowCount(), 0);
  const QString txt = d->t.path(QStringLiteral("e.txt")),
                json = d->t.path(QStringLiteral("e.json"));
  ASSERT_TRUE(ExportRecordset(rs, {ExportFormat::Txt, txt, fields}).ok);
  ASSERT_TRUE(ExportRecordset(rs, {ExportFormat::Json, json, fields}).ok);
  QFile t(txt), j(json);
  ASSERT_TRUE(t.open(QIODevice::ReadOnly) && j.open(QIODevice::ReadOnly));
  EXPECT_EQ(t.size(), 0);
  EXPECT_EQ(j.readAll(), QByteArray("[\r\n]\r\n"));
}

INSTANTIATE_TEST_SUITE_P(Engines, RoundTrip, ::testing::ValuesIn(testProviders()), providerName);

}  // namespace
