#include "company/recordset.h"
#include "weighbridge/reckoning/vaga_dart.h"
#include "weighbridge/reckoning/vaga_dist.h"
#include "weighbridge/reckoning/vaga_vag.h"
#include "weighbridge/registerforms.h"
#include "weighbridgetest.h"

namespace {

class Registers : public WeighbridgeTest {
 protected:
  void SetUp() override {
    WeighbridgeTest::SetUp();
    ASSERT_TRUE(vaga_vag::Tables(db()) && vaga_dart::Tables(db()) && vaga_dist::Tables(db()));
  }
};

codelist::Record scale() {
  return {{"VAGADVAG_JED", "01"},
          {"VAGADVAG_SIF", "1"},
          {"VAGADVAG_NAZ", "Ulaz"},
          {"VAGADVAG_ON", 1},
          {"VAGADVAG_TIP", "ZM510"},
          {"VAGADVAG_COMPORT", "COM3"},
          {"VAGADVAG_BAUDRATE", "9600"},
          {"VAGADVAG_DATABITS", "8"},
          {"VAGADVAG_PARITY", "None"},
          {"VAGADVAG_STOPBITS", "1"},
          {"VAGADVAG_LENTXT", 12},
          {"VAGADVAG_PREFIX", "2"},
          {"VAGADVAG_SUFIX", "13,10"},
          {"VAGADVAG_CHK", 0},
          {"VAGADVAG_AKT", 0}};
}

}  // namespace

// What a weighing dialog could not read is refused when the scale is saved, on its field.
TEST_P(Registers, ScaleSettingsAreCheckedAsTheIndicatorReadsThem) {
  struct Case {
    const char* field;
    QVariant value;
    const char* refusedOn;  // nullptr: accepted
    const char* text;       // the start of the message
  };
  const Case cases[] = {
      {"VAGADVAG_COMPORT", "/dev/ttyUSB0", nullptr, ""},
      {"VAGADVAG_COMPORT", "com12", nullptr, ""},
      {"VAGADVAG_COMPORT", "", nullptr, ""},
      {"VAGADVAG_COMPORT", "ttyUSB0", "VAGADVAG_COMPORT",
       "Serijski port \"ttyUSB0\" nije ispravan"},
      {"VAGADVAG_SIF", " ", "VAGADVAG_SIF", "Šifra vage mora biti popunjena!"},
      {"VAGADVAG_NAZ", QVariant(), "VAGADVAG_NAZ", "Naziv vage mora biti popunjen!"},
      {"VAGADVAG_NAZ", QString(41, QLatin1Char('x')), "VAGADVAG_NAZ", "Upisani tekst je predug"},
      {"VAGADVAG_PREFIX", "2,x", "VAGADVAG_PREFIX", "Prefiks zapisa upisuje se"},
      {"VAGADVAG_SUFIX", "13,256", "VAGADVAG_SUFIX", "Sufiks zapisa upisuje se"},
      {"VAGADVAG_LENTXT", -1, "VAGADVAG_LENTXT", "Duljina zapisa ne može biti negativna."},
      // A connected ZM510 needs its frame longer than prefix and suffix together.
      {"VAGADVAG_LENTXT", 3, "VAGADVAG_LENTXT", "Duljina zapisa vage (3)"},
      {"VAGADVAG_ON", 0, nullptr, ""},
  };
  for (const Case& c : cases) {
    codelist::Record r = scale();
    r.insert(QLatin1String(c.field), c.value);
    if (QLatin1String(c.field) == QLatin1String("VAGADVAG_ON")) r.insert("VAGADVAG_LENTXT", 3);
    const auto refusal = vaga_vag::Check(r);
    const std::string what = std::string(c.field) + "=" + c.value.toString().toStdString();
    if (!c.refusedOn) {
      EXPECT_FALSE(refusal) << what << ": " << refusal->text.toStdString();
      continue;
    }
    ASSERT_TRUE(refusal) << what;
    EXPECT_EQ(refusal->field, QLatin1String(c.refusedOn)) << what;
    EXPECT_TRUE(refusal->text.startsWith(QString::fromUtf8(c.text))) << refusal->text.toStdString();
  }
  // A unit the user does not have is told by its check.
  codelist::Record other = scale();
  other.insert("VAGADVAG_JED", "09");
  ASSERT_TRUE(vaga_vag::Check(other));
  EXPECT_EQ(
      d->t.prompts().last(),
      QStringLiteral(
          "Šifra poslovne jedinice ne postoji u matičnim podacima ili korisniku nije dodjeljana!"));
}

// A scale is keyed by unit and code: the same code in another unit is another scale. A save
// the database refuses stores nothing and names the field.
TEST_P(Registers, ScaleSaveKeepsOneScaleAUnitAndCode) {
  Recordset list;
  ASSERT_TRUE(list.Open(vaga_vag::ListSql(), db()));
  codelist::Record r = scale();
  r.insert("VAGADVAG_SIF", " 1 ");
  EXPECT_EQ(vaga_vag::Save(list, r, true).status, codelist::Result::Saved);
  EXPECT_TRUE(vaga_vag::IsDuplicate(vaga_vag::Save(list, scale(), true)));
  r = scale();
  r.insert("VAGADVAG_JED", "02");
  EXPECT_EQ(vaga_vag::Save(list, r, true).status, codelist::Result::Saved);
  EXPECT_EQ(d->column(QStringLiteral(
                "SELECT VAGADVAG_JED || '/' || VAGADVAG_SIF || '/' || VAGADVAG_USR FROM VAGADVAG "
                "ORDER BY VAGADVAG_JED")),
            (QStringList{"01/1/admin", "02/1/admin"}));

  r = scale();
  r.insert("VAGADVAG_SIF", "2");
  r.insert("VAGADVAG_LENTXT", 5000000000LL);
  const codelist::Result failed = vaga_vag::Save(list, r, true);
  EXPECT_EQ(failed.status, codelist::Result::Failed);
  EXPECT_TRUE(failed.error.contains(QStringLiteral("VAGADVAG_LENTXT")))
      << failed.error.toStdString();
  EXPECT_EQ(d->rowCount(QStringLiteral("VAGADVAG")), 2);
  EXPECT_EQ(conn().transactionDepth(), 0);
}

TEST_P(Registers, GoodsNeedAnActiveTaxGroup) {
  struct Case {
    const char* code;
    const char* tax;
    const char* refusedOn;
  };
  const Case cases[] = {
      {"", "P13", "VAGADART_SIF"},  {"9", "", "VAGADART_POR"}, {"9", "P99", "VAGADART_POR"},
      {"9", "P05", "VAGADART_POR"}, {"9", "p13", nullptr},
  };
  for (const Case& c : cases) {
    const auto refusal = vaga_dart::Check(
        {{"VAGADART_SIF", QLatin1String(c.code)}, {"VAGADART_POR", QLatin1String(c.tax)}});
    if (!c.refusedOn) {
      EXPECT_FALSE(refusal) << c.tax;
      continue;
    }
    ASSERT_TRUE(refusal) << c.code << "/" << c.tax;
    EXPECT_EQ(refusal->field, QLatin1String(c.refusedOn));
  }
  EXPECT_EQ(d->t.prompts().first(), QStringLiteral("Obvezan je ispravan unos šifre grupe poreza."));
  EXPECT_TRUE(d->t.prompts().last().contains(QStringLiteral("Šifra grupe poreza nije aktivna!!!")))
      << d->t.prompts().last().toStdString();

  const vaga_dart::TaxGroup group = vaga_dart::TaxGroupOf(conn(), QStringLiteral("p05"));
  EXPECT_TRUE(group.found && group.inactive);
  EXPECT_EQ(group.code, QStringLiteral("P05"));
  EXPECT_FALSE(vaga_dart::TaxGroupOf(conn(), QStringLiteral("P99")).found);
}

// Numeric codes list in number order on the embedded database, in text order on the server.
TEST_P(Registers, GoodsListInTheEnginesOrder) {
  ASSERT_TRUE(d->exec(QStringLiteral("INSERT INTO VAGADART (VAGADART_SIF) VALUES ('10')")));
  Recordset list;
  ASSERT_TRUE(list.Open(vaga_dart::ListSql(conn()), db()));
  QStringList codes;
  for (; !list.Eof(); list.MoveNext()) codes << list.Fields("VAGADART_SIF").Value().toString();
  ASSERT_EQ(codes.size(), 9);
  EXPECT_EQ(codes.indexOf(QStringLiteral("10")) < codes.indexOf(QStringLiteral("2")), d->isServer())
      << codes.join(",").toStdString();
}

TEST_P(Registers, APlaceNeedsItsCode) {
  Recordset list;
  ASSERT_TRUE(list.Open(vaga_dist::ListSql(), db()));
  const codelist::Result empty = vaga_dist::Save(list, {{"VAGADIST_SIF", " "}}, true);
  EXPECT_EQ(empty.status, codelist::Result::Refused);
  EXPECT_EQ(empty.refusal.text, QStringLiteral("Šifra mjesta istovara mora biti popunjena!"));
  EXPECT_EQ(
      vaga_dist::Save(list, {{"VAGADIST_SIF", "C1"}, {"VAGADIST_NAZ", " Ćelija 1 "}}, true).status,
      codelist::Result::Saved);
  const codelist::Result taken = vaga_dist::Save(list, {{"VAGADIST_SIF", "c1"}}, true);
  EXPECT_EQ(taken.refusal.text, QStringLiteral("Šifra postoji u evidenciji!"));
  EXPECT_FALSE(taken.refusal.clearField);
  EXPECT_EQ(d->scalar(QStringLiteral("SELECT VAGADIST_NAZ FROM VAGADIST")).toString(),
            QStringLiteral("Ćelija 1"));
}

INSTANTIATE_TEST_SUITE_P(Engines, Registers, ::testing::ValuesIn(testProviders()), providerName);
