#include "trade/mobilelists.h"

#include <QDateTime>
#include <thread>
#include "company/dbconnection.h"
#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "tradetestdb.h"

using namespace mobilelists;

namespace {

class MobileLists : public TradeTest {
 protected:
  void SetUp() override {
    TradeTest::SetUp();
    ASSERT_TRUE(d->define({"MINV"}));
  }
  static std::vector<Stavka> lines(int n) {
    std::vector<Stavka> out;
    for (int i = 1; i <= n; ++i)
      out.push_back({QStringLiteral("A%1").arg(i), QStringLiteral("Artikl %1").arg(i), "kg", "385",
                     "", double(i) / 2, Currency::fromDouble(i * 1.25), "napomena"});
    return out;
  }
};
INSTANTIATE_TEST_SUITE_P(Engines, MobileLists, ::testing::ValuesIn(testProviders()), providerName);

}  // namespace

// A list written from an export set reads back in the picker's summary and article sets with
// its header and lines; a second export under the same name is refused and changes nothing;
// deleting removes every row of the list only.
TEST_P(MobileLists, RoundTrip) {
  auto set = TmpRsMINV();
  ASSERT_NE(set, nullptr);
  for (const Stavka& s : lines(2)) {
    ASSERT_TRUE(set->AddNew());
    set->Fields("TMP_SIFART").SetValue(s.sifart);
    set->Fields("TMP_NAZART").SetValue(s.nazart);
    set->Fields("TMP_KOLART").SetValue(float(s.kol));
    set->Fields("TMP_CIJART").SetValue(QVariant::fromValue(s.cij));
    ASSERT_TRUE(set->Update());
  }
  ASSERT_TRUE(set->SetFilter("TMP_SIFART = 'A2'"));
  const std::vector<Stavka> all = Stavke(*set);
  ASSERT_EQ(all.size(), 2u);  // the filter does not hide lines from the export
  const QDateTime when(QDate(2024, 3, 1), QTime(10, 30, 0));
  QString error;
  ASSERT_EQ(Lista_Spremi(d->conn(), {"Lista #01/PRI/12/2024", when, "za brojanje"}, all, &error),
            Spremanje::Spremljeno)
      << error.toStdString();
  ASSERT_EQ(Lista_Spremi(d->conn(), {"DRUGA", when.addDays(1), ""}, lines(1), &error),
            Spremanje::Spremljeno);
  ASSERT_TRUE(d->exec("UPDATE MINV SET MINV_STATUS = 1 WHERE MINV_LISTA = 'DRUGA'"));

  auto tinv = crTINV();
  ASSERT_TRUE(Liste_Ucitaj(d->conn(), *tinv, &error)) << error.toStdString();
  ASSERT_EQ(tinv->RecordCount(), 2);
  EXPECT_EQ(tinv->Fields("TINV_LISTA").Value().toString(), "Lista #01/PRI/12/2024");
  EXPECT_EQ(tinv->Fields("TINV_NAPOMENA").Value().toString(), "za brojanje");
  EXPECT_EQ(StatusTekst(tinv->Fields("TINV_STATUS").Value()), QString());
  tinv->MoveNext();
  EXPECT_EQ(StatusTekst(tinv->Fields("TINV_STATUS").Value()), "1-učitano");

  Recordset articles;
  ASSERT_TRUE(Artikli_Ucitaj(d->conn(), "Lista #01/PRI/12/2024", articles, &error));
  ASSERT_EQ(articles.RecordCount(), 2);
  EXPECT_EQ(articles.Fields("MINV_SIFART").Value().toString(), "A1");
  EXPECT_EQ(articles.Fields("MINV_DATUM").Value().toDateTime(), when);
  EXPECT_EQ(articles.Fields("MINV_STATUS").Value().toInt(), 0);
  EXPECT_EQ(articles.Fields("MINV_TIMESTAMP").Value().toString().size(), 14);
  articles.MoveLast();
  EXPECT_EQ(articles.Fields("MINV_KOLART").Value().toDouble(), 1);
  EXPECT_EQ(articles.Fields("MINV_CIJART").Value().value<Currency>(), Currency::fromDouble(2.5));

  EXPECT_EQ(Lista_Spremi(d->conn(), {"Lista #01/PRI/12/2024", when, "x"}, lines(5), &error),
            Spremanje::Postoji);
  EXPECT_EQ(d->rowCount("MINV"), 3);

  ASSERT_TRUE(Lista_Obrisi(d->conn(), "Lista #01/PRI/12/2024", &error));
  EXPECT_EQ(d->rowCount("MINV"), 1);
}

// Two workstations export under one name at the same moment: one list is written whole, the
// other export is refused, and no rows of the two are mixed.
TEST_P(MobileLists, ConcurrentExportsOfOneNameDoNotMix) {
  for (int round = 0; round < 5; ++round) {
    const QString listName = QStringLiteral("ISTA %1").arg(round);
    Spremanje results[2];
    auto exportList = [&](int who) {
      SyLibClsDataBase db;
      d->configure(db);
      ASSERT_TRUE(db.Connection_Open());
      QString error;
      results[who] = Lista_Spremi(db.Connection(), {listName, QDateTime::currentDateTime(), ""},
                                  lines(who == 0 ? 30 : 40), &error);
      EXPECT_NE(results[who], Spremanje::Greska) << error.toStdString();
    };
    std::thread a(exportList, 0), b(exportList, 1);
    a.join();
    b.join();
    const int written = results[0] == Spremanje::Spremljeno ? 30 : 40;
    EXPECT_NE(results[0], results[1]) << round;
    EXPECT_EQ(d->scalar("SELECT COUNT(*) FROM MINV WHERE MINV_LISTA = ?", {listName}).toInt(),
              written)
        << round;
  }
}
