#include "company/recordset.h"
#include "weighbridge/reckoning/vaga_dcij.h"
#include "weighbridgetest.h"

namespace {

using vaga_standard::PriceUnit;

class Standards : public WeighbridgeTest {
 protected:
  void SetUp() override {
    WeighbridgeTest::SetUp();
    ASSERT_TRUE(vaga_dcij::Tables(db()));
    ASSERT_TRUE(list.Open(vaga_dcij::ListSql(), db(), {QStringLiteral("01")}));
  }
  // A standard of unit 01 and goods 1 as the editor holds it.
  static codelist::Record standard() {
    codelist::Record r{{"VAGADCIJ_JED", "01"},
                       {"VAGADCIJ_ART", "1"},
                       {"VAGADCIJ_ULKALO", 1.5},
                       {"VAGADCIJ_DEFVLA", 14.0},
                       {"VAGADCIJ_DEFVLAUMKIC", 2},
                       {"VAGADCIJ_DEFVLABONUS", 0},
                       {"VAGADCIJ_DEFVLAMALUS", 1},
                       {"VAGADCIJ_DEFHEK", 72.0},
                       {"VAGADCIJ_OTKCIJ", 185.5},
                       {"VAGADCIJ_TROOTK", 3.0},
                       {"VAGADCIJ_DEFVLATRS", "16010000;14005500"},
                       {"VAGADCIJ_OTKCIJTABELA", ""},
                       {"VAGADCIJ_OTKCIJTABIND", 0}};
    return r;
  }
  Recordset list;
};

}  // namespace

// What a settlement could not compute with is refused on its field, with nothing stored.
TEST_P(Standards, ValuesASettlementCannotUseAreRefused) {
  struct Case {
    const char* field;
    QVariant value;
    const char* refusedOn;
    const char* text;
  };
  // One step more than the column holds: refused whole, not cut or stored in part.
  QStringList steps;
  for (int m = 1; m <= 29; ++m) steps << QStringLiteral("%1000100").arg(m, 2, 10, QChar('0'));
  const Case cases[] = {
      {"VAGADCIJ_DEFVLATRS", steps.join(u';'), "VAGADCIJ_DEFVLATRS",
       "Tablica troška sušenja može imati najviše 28 stavki."},
      {"VAGADCIJ_DEFVLA", 100.0, "VAGADCIJ_DEFVLA",
       "Standard \"Vlaga (%)\" mora biti od 0 do manje od 100."},
      {"VAGADCIJ_DEFULJ", -1.0, "VAGADCIJ_DEFULJ",
       "Standard \"Uljnost (%)\" mora biti od 0 do manje od 100."},
      {"VAGADCIJ_IZKALO", 101.0, "VAGADCIJ_IZKALO", "Izlazni kalo mora biti od 0 do 100 %."},
      {"VAGADCIJ_OTKCIJ", -0.01, "VAGADCIJ_OTKCIJ", "Otkupna cijena ne smije biti negativna."},
      {"VAGADCIJ_TROIZL", -5.0, "VAGADCIJ_TROIZL", "Trošak izlaza ne smije biti negativan."},
      {"VAGADCIJ_OTKCIJ", 1e15, "VAGADCIJ_OTKCIJ", "Upisani iznos je prevelik."},
      {"VAGADCIJ_DEFVLATRS", "1400550", "VAGADCIJ_DEFVLATRS",
       "Tablica troška sušenja nije ispravna: stavka 1 (\"1400550\")."},
      {"VAGADCIJ_OTKCIJTABELA", "10-12-14  0000012000", "VAGADCIJ_OTKCIJTABELA",
       "Raspon vlage \"10-12-14\" nije ispravan"},
      {"VAGADCIJ_ART", "99", "VAGADCIJ_ART", ""},
      {"VAGADCIJ_JED", "09", "VAGADCIJ_JED", ""},
  };
  for (const Case& c : cases) {
    codelist::Record r = standard();
    r.insert(QLatin1String(c.field), c.value);
    const codelist::Result result = vaga_dcij::Save(list, r, true, 2024);
    ASSERT_EQ(result.status, codelist::Result::Refused) << c.field;
    EXPECT_EQ(result.refusal.field, QLatin1String(c.refusedOn));
    // An empty text: the check told the user itself.
    EXPECT_TRUE(*c.text ? result.refusal.text.startsWith(QString::fromUtf8(c.text))
                        : result.refusal.text.isEmpty())
        << c.field << ": " << result.refusal.text.toStdString();
  }
  // The code checks told the user themselves.
  EXPECT_EQ(d->t.prompts(),
            (QStringList{QStringLiteral("Šifra robe ne postoji u matičnim podacima!"),
                         QStringLiteral("Šifra poslovne jedinice ne postoji u matičnim podacima "
                                        "ili korisniku nije dodjeljana!")}));
  EXPECT_EQ(d->rowCount(QStringLiteral("VAGADCIJ")), 0);
}

// The row keeps the unit of its prices; read in a year of the other unit it is refused by
// the settlement and emptied by the editor.
TEST_P(Standards, SaveKeepsTheUnitOfThePricesAndTheStepsInOrder) {
  ASSERT_EQ(vaga_dcij::Save(list, standard(), true, 2024).status, codelist::Result::Saved);
  const QVariantMap row = d->row(QStringLiteral("SELECT * FROM VAGADCIJ"));
  EXPECT_EQ(row.value("VAGADCIJ_DEFVLATRS").toString(), QStringLiteral("14005500;16010000"));
  EXPECT_EQ(row.value("VAGADCIJ_JMCIJ").toInt(), 2);
  EXPECT_EQ(row.value("VAGADCIJ_AKT").toInt(), 0);
  EXPECT_EQ(row.value("VAGADCIJ_USR").toString(), QStringLiteral("admin"));
  EXPECT_EQ(row.value("VAGADCIJ_DEFPRIUMKIC").toInt(), 1);  // not given: on the quantity

  vaga_standard::PurchaseStandard s;
  QString error;
  ASSERT_EQ(vaga_dcij::Read(conn(), QStringLiteral("01"), QStringLiteral("1"), s, &error),
            vaga_dcij::Found::Yes)
      << error.toStdString();
  EXPECT_EQ(s.unit, PriceUnit::EuroPerTonne);
  EXPECT_FLOAT_EQ(s.ULKALO, 1.5f);
  EXPECT_EQ(s.DEF[vaga_standard::VLA].UMKIC, vaga_standard::SettleOn::Price);
  EXPECT_FALSE(s.DEF[vaga_standard::VLA].BONUS);
  EXPECT_TRUE(s.DEF[vaga_standard::VLA].MALUS);
  EXPECT_EQ(s.OTKCIJ, Currency::fromDouble(185.5));
  EXPECT_EQ(vaga_dcij::Read(conn(), QStringLiteral("02"), QStringLiteral("1"), s, &error),
            vaga_dcij::Found::No);

  const codelist::Result again = vaga_dcij::Save(list, standard(), true, 2024);
  EXPECT_EQ(again.refusal.text, QStringLiteral("Cijena za artikla postoji u cjeniku."));
  EXPECT_EQ(again.refusal.field, QStringLiteral("VAGADCIJ_ART"));

  const codelist::Record stored{{"VAGADCIJ_JMCIJ", 2}};
  EXPECT_FALSE(vaga_dcij::PricesInOtherUnit(stored, 2023));
  EXPECT_TRUE(vaga_dcij::PricesInOtherUnit(stored, 2022));
  EXPECT_FALSE(vaga_dcij::PricesInOtherUnit({{"VAGADCIJ_JMCIJ", QVariant()}}, 2022));
  EXPECT_EQ(vaga_dcij::OtherUnitText(stored, 2022),
            QStringLiteral("Cijene ovog standarda upisane su u EUR/tona, a poslovna godina 2022 "
                           "računa u kn/kg.\r\nOtkupna cijena, troškovi i tablice cijena i troška "
                           "sušenja su ispražnjeni: upišite ih u kn/kg. Odustanete li, standard "
                           "ostaje kakav je bio."));
}

// The register offers each unit that has scales once, by the unit's name, or by the scale's
// when the unit is not in the business units.
TEST_P(Standards, UnitsAreThoseOfTheScales) {
  ASSERT_TRUE(d->exec(
      QStringLiteral("INSERT INTO VAGADVAG (VAGADVAG_JED, VAGADVAG_SIF, VAGADVAG_NAZ) VALUES "
                     "('01', '1', 'Ulaz'), ('01', '2', 'Izlaz'), ('07', '1', 'Vaga Luka')")));
  const auto units = vaga_dcij::Units(conn());
  ASSERT_EQ(units.size(), 2);
  EXPECT_EQ(units[0].first, QStringLiteral("01"));
  EXPECT_EQ(units[0].second, QStringLiteral("01   - Silos Sjever"));
  EXPECT_EQ(units[1].second, QStringLiteral("07   - Vaga Luka"));
}

INSTANTIATE_TEST_SUITE_P(Engines, Standards, ::testing::ValuesIn(testProviders()), providerName);
