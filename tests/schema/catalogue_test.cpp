#include <gtest/gtest.h>
#include <QVector>
#include "company/recordset.h"
#include "schema/sy_catalogue.h"
#include "schema/sy_tabledef.h"

namespace {
struct CatalogueRow {
  QString code, name, description, database;
  float rows;
  int check, structure, selected;
  bool remarkNull;
};

// The catalogue recordset read row by row, from its current (first) row on.
QVector<CatalogueRow> CatalogueRows(const QString& year, const QString& suffix,
                                    const QStringList* existing) {
  const auto rs = sy_table_init::TableListFor(year, suffix, existing);
  QVector<CatalogueRow> rows;
  EXPECT_EQ(rs->FieldCount(), 9);
  EXPECT_EQ(rs->AbsolutePosition(), 1);
  for (; !rs->Eof(); rs->MoveNext()) {
    const auto v = [&](const char* f) { return rs->Fields(QString::fromLatin1(f)).Value(); };
    rows.push_back({v("TMP_SIFTAB").toString(), v("TMP_NAZTAB").toString(),
                    v("TMP_OPITAB").toString(), v("TMP_DBATAB").toString(),
                    v("TMP_RNOTAB").toFloat(), v("TMP_CHKTAB").toInt(), v("TMP_STRTAB").toInt(),
                    v("TMP_SELTAB").toInt(), v("TMP_NAPTAB").isNull()});
  }
  return rows;
}

int countName(const QVector<CatalogueRow>& rows, const QString& name) {
  int n = 0;
  for (const auto& r : rows) n += r.name == name;
  return n;
}
int indexOfName(const QVector<CatalogueRow>& rows, const QString& name, int from = 0) {
  for (int i = from; i < rows.size(); ++i)
    if (rows[i].name == name) return i;
  return -1;
}
}  // namespace

TEST(Catalogue, PlainYearHasTheFixedRowsInOrder) {
  const auto rows = CatalogueRows(QStringLiteral("2024"), QString(), nullptr);
  ASSERT_EQ(rows.size(), 358);
  EXPECT_EQ(rows.first().code, QStringLiteral("TABLE001"));
  EXPECT_EQ(rows.first().name, QStringLiteral("SUSR"));
  EXPECT_EQ(rows.first().description, QStringLiteral("Korisnici"));
  EXPECT_EQ(rows.last().code, QStringLiteral("Table956"));
  EXPECT_EQ(rows.last().name, QStringLiteral("GDPRKOOP"));
  EXPECT_EQ(rows.last().description,
            QStringLiteral("GDPR - Šifrarnik kategorija obrada osobnih podataka"));

  const int fzgp = indexOfName(rows, QStringLiteral("FZGP2024"));
  ASSERT_GE(fzgp, 0);
  EXPECT_EQ(rows[fzgp].code, QStringLiteral("TABLE201"));
  EXPECT_EQ(rows[fzgp + 2].code, QStringLiteral("TABLE203"));
  EXPECT_EQ(rows[fzgp + 2].name, QStringLiteral("FZGP2023"));
  EXPECT_EQ(rows[fzgp + 3].name, QStringLiteral("FPGP2023"));

  // The order is not ascending: 341 follows 389, 750 follows 751, 740 follows 768.
  const int odanzp = indexOfName(rows, QStringLiteral("ODANZP"));
  EXPECT_EQ(rows[odanzp + 1].code, QStringLiteral("TABLE341"));
  EXPECT_EQ(rows[indexOfName(rows, QStringLiteral("EDOK")) + 1].name, QStringLiteral("EDOKADD"));
  EXPECT_EQ(rows[indexOfName(rows, QStringLiteral("OTPADTVDJ")) + 1].code,
            QStringLiteral("TABLE740"));
  EXPECT_EQ(rows[indexOfName(rows, QStringLiteral("OTPADTVDJ")) + 1].name,
            QStringLiteral("OTPADTZUP"));

  // Every row: KVDAT, zero counters, selected except the day tables, no remark column.
  int unselected = 0;
  for (const auto& r : rows) {
    EXPECT_EQ(r.database, QStringLiteral("KVDAT"));
    EXPECT_EQ(r.rows, 0.0f);
    EXPECT_EQ(r.check, 0);
    EXPECT_EQ(r.structure, 0);
    EXPECT_TRUE(r.remarkNull);
    EXPECT_TRUE(r.code.startsWith(QStringLiteral("TABLE")) ||
                r.code.startsWith(QStringLiteral("Table")));
    EXPECT_EQ(r.code.size(), 8) << r.code.toStdString();
    if (r.selected == 0) {
      ++unselected;
      EXPECT_EQ(r.code, QStringLiteral("TABLE245"));
      EXPECT_EQ(r.name, QStringLiteral("TYYMMDD"));
      EXPECT_EQ(r.description, QStringLiteral("POS - pozicije"));
    }
  }
  EXPECT_EQ(unselected, 1);
}

TEST(Catalogue, CodesAndDescriptionsOfTellingRows) {
  const auto rows = CatalogueRows(QStringLiteral("2024"), QString(), nullptr);
  struct Case {
    const char* name;
    const char* code;
    const char* description;
  };
  const Case cases[] = {
      {"SRWD", "TABLE002", "Korisnička prava"},
      {"SUSRJED", "TABLE012", "Korisnička prava"},
      {"SFRN2024", "TABLE007", "SFRNXXXX"},
      {"SFPNP2024", "TABLE015", "SFPNPXXXX"},
      {"DCFG", "TABLE132", "Konfiguracija"},
      {"KPIO2024", "TABLE206", "Knjiga potraživanja i obveza"},
      {"KUOK2024", "TABLE227", "obračun kamata - pozicije"},
      {"SRNL2024", "TABLE250", "Radni nalozi - pozicije"},
      {"TIPL", "TABLE274", "Uvoz/Izvoz - instrumenti plaćanja"},
      {"WEBPNAR", "TABLE296", "Evidencija narudžbi - pozicije"},
      {"OTPADONTOP2024", "TABLE779", "ROREDOV - Očevidnici(ONTO)"},
      {"VAGADODV2024", "TABLE832", "Vaga - Evidencija odvaga"},
      {"GDPRIZV", "Table953", "GDPR - Evidencija izvršitelja"},
      {"DZSKPD", "TABLE191", "Nacionalna klasifikacija proizvoda u RH"},
  };
  for (const auto& c : cases) {
    const int i = indexOfName(rows, QString::fromLatin1(c.name));
    ASSERT_GE(i, 0) << c.name;
    EXPECT_EQ(rows[i].code, QString::fromLatin1(c.code)) << c.name;
    EXPECT_EQ(rows[i].description, QString::fromUtf8(c.description)) << c.name;
  }
}

TEST(Catalogue, NewerChartAddsASecondChartRow) {
  const auto rows = CatalogueRows(QStringLiteral("2024"), QStringLiteral("2023"), nullptr);
  ASSERT_EQ(rows.size(), 359);
  const int fkon = indexOfName(rows, QStringLiteral("FKON"));
  ASSERT_GE(fkon, 0);
  EXPECT_EQ(rows[fkon + 1].code, QStringLiteral("TABLE102"));
  EXPECT_EQ(rows[fkon + 1].name, QStringLiteral("FKON2023"));
  EXPECT_EQ(rows[fkon + 1].description, QStringLiteral("Kontni plan(2023)"));
  EXPECT_EQ(rows[fkon + 2].name, QStringLiteral("PART"));
}

TEST(Catalogue, ExistingTablesAddConsecutiveEarlierYears) {
  const QStringList existing{QStringLiteral("ZPRO2024"), QStringLiteral("ZPRO2023"),
                             QStringLiteral("ZPRO2022"), QStringLiteral("ZDOK2023"),
                             QStringLiteral("ZDOK2021"), QStringLiteral("KPIO2023"),
                             QStringLiteral("FZGP2023"), QStringLiteral("zpis2023")};
  const auto rows = CatalogueRows(QStringLiteral("2024"), QString(), &existing);
  const int zpro = indexOfName(rows, QStringLiteral("ZPRO2024"));
  ASSERT_GE(zpro, 0);
  EXPECT_EQ(rows[zpro + 1].name, QStringLiteral("ZPRO2023"));
  EXPECT_EQ(rows[zpro + 1].code, QStringLiteral("TABLE233"));
  EXPECT_EQ(rows[zpro + 1].description, QStringLiteral("Prodaja - zaglavlja"));
  EXPECT_EQ(rows[zpro + 1].selected, 1);
  EXPECT_EQ(rows[zpro + 2].name, QStringLiteral("ZPRO2022"));
  EXPECT_EQ(rows[zpro + 3].name, QStringLiteral("PPRO2024"));

  // A gap ends the walk; KPIO is never walked; letter case does not matter (the server
  // keeps names in lower case).
  EXPECT_EQ(countName(rows, QStringLiteral("ZDOK2023")), 1);
  EXPECT_EQ(countName(rows, QStringLiteral("ZDOK2021")), 0);
  EXPECT_EQ(countName(rows, QStringLiteral("KPIO2023")), 0);
  EXPECT_EQ(rows[indexOfName(rows, QStringLiteral("ZPIS2024")) + 1].name,
            QStringLiteral("ZPIS2023"));
  // FZGP2023 comes once from the walk (TABLE201) and once as the previous-year row (TABLE203).
  const int first = indexOfName(rows, QStringLiteral("FZGP2023"));
  const int second = indexOfName(rows, QStringLiteral("FZGP2023"), first + 1);
  ASSERT_GE(second, 0);
  EXPECT_EQ(rows[first].code, QStringLiteral("TABLE201"));
  EXPECT_EQ(rows[first - 1].name, QStringLiteral("FZGP2024"));
  EXPECT_EQ(rows[second].code, QStringLiteral("TABLE203"));
  EXPECT_EQ(rows.size(), 358 + 5);

  // Without the list (mode 1) no earlier year is listed.
  EXPECT_EQ(CatalogueRows(QStringLiteral("2024"), QString(), nullptr).size(), 358);
}

// No code of the catalogue is passed over by the dispatcher: each has its definition, under
// the catalogue's table name.
TEST(Catalogue, EveryCodeHasItsDefinition) {
  for (const auto& e : sy_table_init::CatalogueEntries()) {
    const sy_table::TableDef* def =
        sy_table::Definition(QString::fromLatin1(e.code).mid(5).toInt());
    ASSERT_NE(def, nullptr) << e.code;
    if (e.kind != sy_table_init::CatalogueKind::Day) {
      EXPECT_STREQ(def->code, e.name) << e.code;
    }
  }
}
