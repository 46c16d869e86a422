#include "stock/documents/stockline.h"
#include <QDateTime>
#include "stockdoctestdb.h"

using namespace stockline;

namespace {

// The header of a receipt of unit 01, number 12, dated 5 March 2024.
stockdoc::Header receipt() {
  stockdoc::Header h;
  h.jed = QStringLiteral("01");
  h.isp = QStringLiteral("PRI");
  h.rbr = 12;
  h.dat = QDate(2024, 3, 5);
  h.smjer = 1;
  return h;
}

}  // namespace

// The article is found by code, by its EAN or by an additional EAN; a service is refused; the
// price list of the unit gives the defaults.
TEST_P(StockDocTest, TheArticleAndItsPriceListDefaults) {
  ASSERT_TRUE(d->exec("UPDATE DART SET DART_EAN = '3850001' WHERE DART_SIF = 'A2'"));
  ASSERT_TRUE(d->insert("DEAN", {{"DEAN_ART", "A1"}, {"DEAN_EAN", "9990001"}}));
  settings().DCFG_TRG_ADDEAN = 1;
  struct Case {
    const char* typed;
    Unos found;
    const char* code;
  };
  const Case cases[] = {{"A1", Unos::Nadjen, "A1"},
                        {"3850001", Unos::Nadjen, "A2"},
                        {"9990001", Unos::Nadjen, "A1"},
                        {"NEMA", Unos::NemaArtikla, ""},
                        {"U1", Unos::VrstaNedozvoljena, "U1"},
                        {" ", Unos::Prazno, ""}};
  for (const Case& c : cases) {
    Artikl a;
    EXPECT_EQ(Artikl_Ucitaj(QString::fromLatin1(c.typed), &a), c.found) << c.typed;
    EXPECT_EQ(a.sif.trimmed(), QLatin1String(c.code)) << c.typed;
  }
  ASSERT_TRUE(d->insert("DCIJ", {{"DCIJ_JED", "01"},
                                 {"DCIJ_ART", "A1"},
                                 {"DCIJ_NC", QVariant::fromValue(money("4.5"))},
                                 {"DCIJ_NC2", QVariant::fromValue(money("4"))},
                                 {"DCIJ_CBP", QVariant::fromValue(money("6"))},
                                 {"DCIJ_ZAL", 17.5}}));
  const Cjenik p = Cjenik_Ucitaj("01", "A1");
  EXPECT_TRUE(p.found);
  EXPECT_EQ(p.nc, money("4.5"));
  EXPECT_EQ(p.nc2, money("4"));
  EXPECT_EQ(p.zal, 17.5);
  EXPECT_FALSE(Cjenik_Ucitaj("05", "A1").found);
  EXPECT_EQ(StopaPoreza("P25"), 25);
  EXPECT_EQ(StopaPoreza("XXX"), 0);
}

// Positions follow the last line; a transaction id of a receipt is unit, kind, number, date
// and time, a second later while a line of the document holds it; a composite article brings
// its components at its own position with the quantities of its normative.
TEST_P(StockDocTest, NewLinesAndTheComponentsOfACompositeArticle) {
  auto lines = stockdoc::TmpRs991();
  EXPECT_EQ(SljedecaPozicija(*lines), 1);
  for (int poz : {1, 5, 3}) line(*lines, poz, "R", "A1", 1);
  EXPECT_EQ(SljedecaPozicija(*lines), 4);
  const QString id = NoviTrid(receipt(), *lines);
  EXPECT_TRUE(id.startsWith(QStringLiteral("01/PRI/12/20240305/"))) << id.toStdString();
  EXPECT_EQ(id.size(), QStringLiteral("01/PRI/12/20240305/hhmmss").size());
  lines->MoveFirst();
  ASSERT_TRUE(lines->Fields("PDOK_TRID").SetValue(id) && lines->Update());
  EXPECT_NE(NoviTrid(receipt(), *lines), id);

  ASSERT_TRUE(d->insert(
      "DCIJ",
      {{"DCIJ_JED", "01"}, {"DCIJ_ART", "A2"}, {"DCIJ_NC", QVariant::fromValue(money("3.333"))}}));
  auto doc = stockdoc::TmpRs991();
  Stavka s;
  s.poz = 1;
  s.vp = "S";
  s.art = "S1";
  s.kol = 2;
  s.vsp = money("50");
  const stockdoc::Totals change = Pohrani(*doc, s, true, receipt());
  ASSERT_EQ(doc->RecordCount(), 3);
  QStringList rows;
  for (int i = 0; i < 3; ++i)
    rows << QStringLiteral("%1 %2 %3 %4 %5")
                .arg(doc->ValueAt(i, doc->FieldIndex("PDOK_POZ")).toInt())
                .arg(doc->ValueAt(i, doc->FieldIndex("PDOK_VP")).toString(),
                     doc->ValueAt(i, doc->FieldIndex("PDOK_ART")).toString(),
                     doc->ValueAt(i, doc->FieldIndex("PDOK_NOR")).toString())
                .arg(doc->ValueAt(i, doc->FieldIndex("PDOK_KOL")).toDouble());
  EXPECT_EQ(rows, (QStringList{"1 S S1  2", "1 P A1 S1 4", "1 P A2 S1 1"}));
  EXPECT_EQ(doc->ValueAt(2, doc->FieldIndex("PDOK_NV")).value<Currency>(), money("3.333"));
  EXPECT_EQ(change.nv, money("3.33"));
  EXPECT_EQ(change.vsp, money("50"));

  // Editing the composite line adds no components; the totals change by the difference.
  doc->MoveFirst();
  s.vsp = money("60");
  EXPECT_EQ(Pohrani(*doc, s, false, receipt()).vsp, money("10"));
  EXPECT_EQ(doc->RecordCount(), 3);
}

// A stored document loads with the old quantity of each article summed over its stock lines
// (components of a composite article included, the composite itself not); the totals round the
// quantity after every line, so 0.1 + 0.2 is 0.3.
TEST_P(StockDocTest, StoredLinesAndTheirTotals) {
  auto lines = stockdoc::TmpRs991();
  line(*lines, 1, "R", "A1", 3, "1");
  line(*lines, 2, "R", "A1", 4, "1");
  line(*lines, 3, "S", "S1", 1);
  line(*lines, 3, "P", "A1", 2);
  line(*lines, 3, "P", "A2", 0.1);
  line(*lines, 4, "R", "A2", 0.2, "2");
  ASSERT_EQ(save(receipt(), *lines), 12);

  auto stored = stockdoc::TmpRs991();
  auto quantities = stockdoc::TmpRs992();
  stockdoc::Totals t;
  ASSERT_TRUE(stockdoc::Stavke_Ucitaj("01", "PRI", 12, *stored, quantities.get(), &t));
  EXPECT_EQ(stored->RecordCount(), 6);
  QStringList old;
  for (int i = 0; i < quantities->VisibleRowCount(); ++i)
    old << quantities->ValueAt(i, quantities->FieldIndex("TMP_ART")).toString().trimmed() +
               QLatin1Char('=') +
               QString::number(
                   quantities->ValueAt(i, quantities->FieldIndex("TMP_OLDKOL")).toDouble());
  old.sort();
  EXPECT_EQ(old, (QStringList{"A1=9", "A2=0.3"}));
  EXPECT_EQ(t.nv, money("7.4"));

  auto small = stockdoc::TmpRs991();
  line(*small, 1, "R", "A1", 0.1);
  line(*small, 2, "R", "A2", 0.2);
  EXPECT_EQ(stockdoc::Zbroj(*small).kol, 0.3);
  // A clone takes the lines without old quantities.
  auto clone = stockdoc::TmpRs991();
  ASSERT_TRUE(stockdoc::Stavke_Ucitaj("01", "PRI", 12, *clone, nullptr, nullptr));
  EXPECT_EQ(clone->RecordCount(), 6);
}
