#include <QDir>

#include "company/recordset.h"
#include "dbtools/exchange/recordsetexport.h"
#include "partners/exchange/partnerexport.h"
#include "partners/exchange/partnerimport.h"
#include "partners/forms/mp_e_part1.h"
#include "schema/sy_table.h"
#include "support/db/testcompanydb.h"

namespace {

using partner_export::Kind;

// OIBs with their check digits worked out by hand.
const QString kOib = QStringLiteral("12345678903");
const QString kOib2 = QStringLiteral("98765432106");

class PartnerExchange : public CompanyDbTest {
 protected:
  void SetUp() override {
    CompanyDbTest::SetUp();
    ctx().CheckTableExist = 1;
    ASSERT_TRUE(mp_e_part1::Tables(db()));
    ASSERT_TRUE(sy_table::Table005(db()) && sy_table::Table188(db()));
  }
  void partner(const QString& code, const QString& name, const QVariantMap& more = {}) {
    QVariantMap v{{"PART_SIF", code}, {"PART_NAZ", name}};
    for (auto it = more.cbegin(); it != more.cend(); ++it) v.insert(it.key(), it.value());
    QStringList cols = v.keys();
    ASSERT_TRUE(
        d->exec(QStringLiteral("INSERT INTO PART (%1) VALUES (%2)")
                    .arg(cols.join(QLatin1Char(',')),
                         QStringList(cols.size(), QStringLiteral("?")).join(QLatin1Char(','))),
                v.values()));
  }
  // The partner list as the list form holds it: a few columns, in the order given.
  void openList(const QString& order = QStringLiteral("PART_SIF")) {
    ASSERT_TRUE(list.Open(
        QStringLiteral("SELECT AUTOID, PART_SIF, PART_USR FROM PART ORDER BY ") + order, db()));
  }
  std::unique_ptr<Recordset> build(Kind kind, const QVector<bool>& chosen, bool onlyMarked) {
    QString error;
    auto rs = partner_export::Build(conn(), kind, list, chosen, onlyMarked, {}, &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    return rs;
  }
  static QStringList fields(Recordset& rs) {
    QStringList f;
    for (int i = 0; i < rs.FieldCount(); ++i) f << rs.FieldName(i);
    return f;
  }
  static QList<QStringList> rows(Recordset& rs) {
    QList<QStringList> out;
    for (int r = 0; r < rs.VisibleRowCount(); ++r) {
      QStringList row;
      for (int f = 0; f < rs.FieldCount(); ++f) row << rs.ValueAt(r, f).toString();
      out << row;
    }
    return out;
  }
  void fieldMap(const QStringList& names) {
    for (int i = 0; i < names.size(); ++i)
      ASSERT_TRUE(d->exec(QStringLiteral("INSERT INTO DXLS (DXLS_TABLENAME, DXLS_XLSCOLUMN, "
                                         "DXLS_FIELDNAME, DXLS_FIELDTYPE, DXLS_FIELDSIZE) "
                                         "VALUES ('PART', ?, ?, 202, 80)"),
                          {double(i), names[i]}));
  }
  // A snapshot of everything the imports may touch.
  QStringList contents() {
    QStringList all = d->column(QStringLiteral(
        "SELECT PART_SIF || '|' || COALESCE(PART_NAZ, '') || '|' || COALESCE(PART_OIB, '') || "
        "'|' || COALESCE(PART_EMA, '') FROM PART ORDER BY PART_SIF"));
    all << d->column(QStringLiteral(
        "SELECT DAOT_PAR || '|' || DAOT_SIF || '|' || COALESCE(DAOT_NAZ, '') FROM DAOT "
        "ORDER BY DAOT_PAR, DAOT_SIF"));
    return all;
  }
  Recordset list;
};

QVector<bool> only(int count, std::initializer_list<int> ticked) {
  QVector<bool> v(count, false);
  for (int i : ticked) v[i - 1] = true;
  return v;
}

}  // namespace

TEST_P(PartnerExchange, EracunExportTakesMarkedPartnersOfTheListInItsOrder) {
  partner("2", "Žitar d.o.o.", {{"PART_OIB", kOib}, {"PART_ERACUN", 1}});
  partner("1", "Đurđa Čavić", {{"PART_OIB", kOib2}, {"PART_ERACUN", 0}});
  partner("3", "Šljunak j.d.o.o.", {{"PART_ERACUN", 1}});
  openList(QStringLiteral("PART_SIF DESC"));
  QVector<bool> defaults;
  for (const auto& c : partner_export::Columns(Kind::Eracun)) defaults << c.ticked;

  auto marked = build(Kind::Eracun, defaults, true);
  ASSERT_TRUE(marked);
  EXPECT_EQ(fields(*marked), (QStringList{"PART_NAZ", "PART_OIB"}));
  EXPECT_EQ(rows(*marked), (QList<QStringList>{{"Šljunak j.d.o.o.", ""}, {"Žitar d.o.o.", kOib}}));

  auto all = build(Kind::Eracun, defaults, false);
  ASSERT_TRUE(all);
  EXPECT_EQ(all->RecordCount(), 3);
  EXPECT_EQ(rows(*all)[2], (QStringList{"Đurđa Čavić", kOib2}));

  EXPECT_EQ(build(Kind::Eracun, QVector<bool>(10, false), false), nullptr);
  // A list that does not read AUTOID finds its partners by code.
  Recordset byCode;
  ASSERT_TRUE(byCode.Open("SELECT PART_SIF FROM PART WHERE PART_SIF <> '3'", db()));
  QString error;
  auto found = partner_export::Build(conn(), Kind::Eracun, byCode, defaults, false, {}, &error);
  ASSERT_TRUE(found) << error.toStdString();
  EXPECT_EQ(found->RecordCount(), 2);
  EXPECT_EQ(list.Fields("PART_SIF").Value().toString(), "3") << "the list's row stays";
}

TEST_P(PartnerExchange, WebExportNeverHandsOnThePassword) {
  partner("1", "Žitar",
          {{"PART_OIB", kOib},
           {"PART_PDVID", "HR" + kOib},
           {"PART_WEB", 1},
           {"PART_WEBLOG", "zitar"},
           {"PART_WEBPAS", "tajna"},
           {"PART_ORAB", 2.5}});
  partner("2", "Čakovec", {{"PART_OIB", kOib2}, {"PART_WEB", 1}});
  partner("3", "Bez weba", {{"PART_WEB", 0}});
  // An address longer than its 40-character column reaches the file whole.
  const QString longStreet = QStringLiteral("Ulica kralja Petra Krešimira IV. br. 123, Đakovo");
  ASSERT_TRUE(d->exec("UPDATE PART SET PART_ULI = ? WHERE PART_SIF = '2'", {longStreet}));
  openList();

  auto rs = build(Kind::Web, QVector<bool>(13, true), true);
  ASSERT_TRUE(rs);
  EXPECT_FALSE(fields(*rs).contains("PART_WEBPAS"));
  EXPECT_EQ(fields(*rs).size(), 12);
  ASSERT_EQ(rs->RecordCount(), 2);
  rs->MoveFirst();
  EXPECT_EQ(rs->Fields("PART_PDVID").Value().toString(), "HR" + kOib);
  EXPECT_FLOAT_EQ(rs->Fields("PART_ORAB").Value().toFloat(), 2.5f);
  rs->MoveNext();
  EXPECT_EQ(rs->Fields("PART_PDVID").Value().toString(), kOib2) << "the OIB stands in";
  EXPECT_EQ(rs->Fields("PART_ULI").Value().toString(), longStreet);

  // The choice, stored and read back; a short setting leaves the boxes past its end clear.
  const QVector<bool> chosen = only(13, {1, 2, 11});
  const QString setting = partner_export::SettingFromChoice(chosen);
  EXPECT_EQ(setting, "1100000000100");
  QString error;
  ASSERT_TRUE(partner_export::StoreWebChoice(conn(), setting, &error)) << error.toStdString();
  ASSERT_TRUE(partner_export::StoreWebChoice(conn(), setting, &error)) << error.toStdString();
  EXPECT_EQ(d->column("SELECT SCFG_VALUE FROM SCFG WHERE SCFG_SIFRA = 'EXPORTWEBPAR'"),
            QStringList{setting});
  EXPECT_EQ(partner_export::ChoiceFromSetting(setting, 13), chosen);
  EXPECT_EQ(partner_export::ChoiceFromSetting("11", 13), only(13, {1, 2}));
}

TEST_P(PartnerExchange, EracunImportMarksEveryPartnerOfTheOib) {
  partner("1", "Prvi", {{"PART_OIB", kOib}});
  partner("2", "Drugi", {{"PART_OIB", kOib}, {"PART_EMA", "stara@firma.hr"}});
  partner("3", "Treći", {{"PART_OIB", kOib2}});
  const QString quoted = QStringLiteral("1' OR '1'='1");
  const QVector<partner_import::EracunRow> sheet = {
      {kOib, "Prvi", "racuni@žitar.hr", "x"},
      {kOib2, "Treći", "pogresno@firma..hr", ""},
      {kOib2, "Treći", "pogresno@firma.hr.", ""},
      {quoted, "Nitko", "netko@firma.hr", ""},
  };
  partner_import::EracunResult result;
  QString error;
  ASSERT_TRUE(partner_import::ImportEracun(conn(), sheet, &result, &error)) << error.toStdString();
  EXPECT_EQ(result.partners, 2);
  EXPECT_EQ(result.skipped,
            (QStringList{"Redak 3: e-mail adresa \"pogresno@firma..hr\" nije ispravna.",
                         "Redak 4: e-mail adresa \"pogresno@firma.hr.\" nije ispravna.",
                         "Redak 5: nijedan partner nema OIB " + quoted + "."}));
  EXPECT_EQ(d->column("SELECT PART_SIF || '|' || COALESCE(PART_ERACUN, 0) || '|' || "
                      "COALESCE(PART_ERACUNEMAIL, '') || '|' || COALESCE(PART_EMA, '') "
                      "FROM PART ORDER BY PART_SIF"),
            (QStringList{"1|1|racuni@žitar.hr|racuni@žitar.hr",
                         "2|1|racuni@žitar.hr|stara@firma.hr", "3|0||"}));
}

TEST_P(PartnerExchange, ExportedSheetImportsBackWithCroatianLetters) {
  partner("0001", "Žitar Đakovo d.o.o.",
          {{"PART_ULI", "Šetalište Čačića 5"}, {"PART_MJE", "Đakovo"}, {"PART_OIB", kOib}});
  partner("0002", "Ćiro i sin", {{"PART_MJE", "Čakovec"}, {"PART_OIB", kOib2}});
  ASSERT_TRUE(
      d->exec("INSERT INTO DAOT (DAOT_PAR, DAOT_SIF, DAOT_NAZ) VALUES ('0002', '001', "
              "'Silos')"));
  openList();
  auto table = build(Kind::Web, only(13, {1, 2, 4, 7}), false);
  ASSERT_TRUE(table);
  exchange::ExportOptions o;
  o.format = exchange::ExportFormat::Xlsx;
  o.path = d->t.path("PARTWEB.xlsx");
  o.fields = fields(*table);
  const exchange::ExportResult written = exchange::ExportRecordset(*table, o);
  ASSERT_TRUE(written.ok) << written.error.toStdString();
  const QStringList before = d->column(
      "SELECT PART_SIF || '|' || PART_NAZ || '|' || "
      "COALESCE(PART_ULI, '') || '|' || PART_MJE FROM PART "
      "ORDER BY PART_SIF");

  // One partner gone, one renamed: the import brings both back.
  ASSERT_TRUE(d->exec("DELETE FROM PART WHERE PART_SIF = '0001'"));
  ASSERT_TRUE(d->exec("UPDATE PART SET PART_NAZ = 'x', PART_OIB = '' WHERE PART_SIF = '0002'"));
  fieldMap({"PART_SIF", "PART_NAZ", "PART_ULI", "PART_MJE"});
  QStringList map;
  QString error;
  ASSERT_TRUE(partner_import::ReadFieldMap(conn(), &map, &error));
  QVector<QVector<QVariant>> sheet;
  int sheetColumns = 0;
  ASSERT_TRUE(partner_import::ReadSheet(o.path, int(map.size()), &sheet, &sheetColumns, &error))
      << error.toStdString();
  partner_import::PartnerResult result;
  ASSERT_TRUE(partner_import::ImportPartners(conn(), map, sheet, true, &result, &error))
      << error.toStdString();
  EXPECT_TRUE(result.refused.isEmpty()) << result.refused.join('\n').toStdString();
  EXPECT_EQ(sheetColumns, 4);
  EXPECT_EQ(result.added, 1);
  EXPECT_EQ(result.updated, 1);
  EXPECT_EQ(d->column("SELECT PART_SIF || '|' || PART_NAZ || '|' || COALESCE(PART_ULI, '') || "
                      "'|' || PART_MJE FROM PART ORDER BY PART_SIF"),
            before);
  EXPECT_EQ(d->scalar("SELECT COALESCE(PART_OIB, '') FROM PART WHERE PART_SIF = '0002'"), "")
      << "columns outside the map keep their values";
  // The new partner gets its own address "001"; the one that had an address gets none.
  EXPECT_EQ(d->column("SELECT DAOT_PAR || '|' || DAOT_SIF || '|' || DAOT_NAZ || '|' || "
                      "COALESCE(DAOT_MJE, '') FROM DAOT ORDER BY DAOT_PAR"),
            (QStringList{"0001|001|Žitar Đakovo d.o.o.|Đakovo", "0002|001|Silos|"}));
}

TEST_P(PartnerExchange, ImportRefusesBadRowsAndWritesNothing) {
  partner("0001", "Postoji");
  fieldMap({"PART_SIF", "PART_NAZ", "PART_OIB", "PART_ORAB", "NIJE_STUPAC"});
  const QStringList map = {"PART_SIF", "PART_NAZ", "PART_OIB", "PART_ORAB", "NIJE_STUPAC"};
  const QStringList before = contents();
  const QVector<QVector<QVariant>> sheet = {
      {"0001", "Ispravan", kOib, 1.5, "x"},
      {"", "Bez šifre", QVariant(), QVariant(), QVariant()},
      {"01234567890", "Preduga šifra", QVariant(), QVariant(), QVariant()},
      {"0001", "Opet prvi", QVariant(), QVariant(), QVariant()},
      {"0005", "Loš OIB", "12345678904", QVariant(), QVariant()},
      {"0006", "Loš rabat", QVariant(), "puno", QVariant()},
  };
  partner_import::PartnerResult result;
  QString error;
  ASSERT_TRUE(partner_import::ImportPartners(conn(), map, sheet, true, &result, &error));
  ASSERT_EQ(result.refused.size(), 5) << result.refused.join('\n').toStdString();
  EXPECT_TRUE(result.refused[0].startsWith("Redak 3: šifra partnera je prazna"));
  EXPECT_TRUE(result.refused[1].startsWith("Redak 4: šifra partnera 01234567890 dulja je od 10"));
  EXPECT_TRUE(result.refused[2].startsWith("Redak 5: šifra partnera 0001 već je u retku 2"));
  EXPECT_TRUE(result.refused[3].startsWith("Redak 6: OIB 12345678904 partnera 0005 nije"));
  EXPECT_TRUE(result.refused[4].startsWith("Redak 7: neispravna vrijednost: PART_ORAB"));
  EXPECT_EQ(result.ignored, QStringList{"NIJE_STUPAC"});
  EXPECT_EQ(contents(), before);

  // Without the OIB check the same OIB passes; without a code column nothing is done.
  ASSERT_TRUE(partner_import::ImportPartners(conn(), map, {sheet[4]}, false, &result, &error));
  EXPECT_TRUE(result.refused.isEmpty());
  EXPECT_EQ(result.added, 1);
  EXPECT_FALSE(
      partner_import::ImportPartners(conn(), {"PART_NAZ"}, {{"x"}}, true, &result, &error));
  EXPECT_TRUE(error.contains("PART_SIF"));
}

TEST_P(PartnerExchange, ImportFailingMidwayLeavesEverythingAsBefore) {
  partner("0001", "Stari naziv");
  // The delivery addresses cannot be written: the partners already written go back too.
  ASSERT_TRUE(d->exec("DROP TABLE DAOT"));
  partner_import::PartnerResult result;
  QString error;
  EXPECT_FALSE(partner_import::ImportPartners(conn(), {"PART_SIF", "PART_NAZ"},
                                              {{"0001", "Novi naziv"}, {"0002", "Drugi"}}, true,
                                              &result, &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(d->column("SELECT PART_SIF || '|' || PART_NAZ FROM PART"),
            QStringList{"0001|Stari naziv"});
}

INSTANTIATE_TEST_SUITE_P(Engines, PartnerExchange, ::testing::ValuesIn(testProviders()),
                         providerName);
