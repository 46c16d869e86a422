// The lines of an auxiliary document without the forms: the article as typed, the unit whose
// prices it takes, the checks, the line written with its components and totals.
#include "auxtestdb.h"
#include "company/recordset.h"
#include "company/sy_util_rs.h"
#include "core/appcontext.h"
#include "sales/auxdocs/documents/auxline.h"
#include "trade/partnerprices.h"

namespace {

const QString kSizes = QStringLiteral("Obvezan je ispravan unos količina po veličinama.");

}  // namespace

class AuxLineTest : public AuxTest {
 protected:
  void SetUp() override {
    AuxTest::SetUp();
    ASSERT_TRUE(d->exec(QStringLiteral(
        "UPDATE DCIJ SET DCIJ_NC = 8, DCIJ_CBP = 10, DCIJ_CSP = 12.5, DCIJ_STP = 25, "
        "DCIJ_ZAL = 50, DCIJ_DSR = 12 WHERE DCIJ_ART = 'A1'")));
    ASSERT_TRUE(d->exec(
        QStringLiteral("UPDATE DCIJ SET DCIJ_NC = 4, DCIJ_CBP = 5, DCIJ_CSP = 6.25, DCIJ_STP = 25, "
                       "DCIJ_ZAL = 7 WHERE DCIJ_ART = 'A2'")));
    ASSERT_TRUE(d->exec(
        QStringLiteral("UPDATE DART SET DART_GRU = 'G1', DART_SN = 'K1' WHERE DART_SIF = 'A1'")));
    ASSERT_TRUE(d->exec(
        QStringLiteral("UPDATE DART SET DART_EAN = '3850000000001' WHERE DART_SIF = 'A2'")));
    for (const auto& [sif, tip] : {std::pair{"0012", "R"}, {"N1", "N"}})
      ASSERT_TRUE(d->insert("DART", {{"DART_SIF", sif},
                                     {"DART_NAZ", QStringLiteral("Artikl ") + sif},
                                     {"DART_TIP", tip},
                                     {"DART_POR", "P25"}}));
    ASSERT_TRUE(d->insert("DEAN", {{"DEAN_EAN", "9990000000002"}, {"DEAN_ART", "A1"}}));
    // A component the articles do not know.
    ASSERT_TRUE(d->insert("DNOR", {{"DNOR_SIF", "S1"}, {"DNOR_ART", "X9"}, {"DNOR_KOL", 1.0}}));
    doc.jed = QStringLiteral("01");
    doc.isp = QStringLiteral("P01");
    doc.rbr = 7;
    doc.dat = QDate(2024, 3, 1);
    doc.par = QStringLiteral("1");
    doc.pjedTip = 4;
    doc.nic = 1;
    doc.oval = QStringLiteral("EUR");
    lines = auxdoc::TmpRs991();
    components = auxdoc::TmpRs994();
    ASSERT_TRUE(lines && components);
  }

  auxline::Stavka line(const char* art, float kol, double pcbp, const char* vp = "R") {
    auxline::Stavka s;
    s.poz = auxline::SljedecaPozicija(*lines);
    s.vp = QLatin1String(vp);
    s.art = QLatin1String(art);
    s.por = QStringLiteral("P25");
    s.jart = QStringLiteral("kom");
    s.l.kol = kol;
    s.l.pcbp = pcbp;
    s.l.stp = 25;
    auxcalc::Remembered r;
    auxcalc::Izracun(s.l, r, auxline::Kontekst(doc, auxline::CjenikJedinica(doc)));
    return s;
  }

  auxline::Dokument doc;
  std::unique_ptr<Recordset> lines, components;
};

// By code, by the number of a numeric code, by EAN and by an additional EAN; a kind the
// documents do not take is named.
TEST_P(AuxLineTest, ArticleAsTyped) {
  ctx().session.settings.DCFG_TRG_TIPSIFART = 2;
  ctx().session.settings.DCFG_TRG_ADDEAN = 1;
  const struct {
    const char* typed;
    auxline::Unos found;
    const char* sif;
  } cases[] = {{"A1", auxline::Unos::Nadjen, "A1"},
               {"12", auxline::Unos::Nadjen, "0012"},
               {"3850000000001", auxline::Unos::Nadjen, "A2"},
               {"9990000000002", auxline::Unos::Nadjen, "A1"},
               {"N1", auxline::Unos::VrstaNedozvoljena, "N1"},
               {"ZZ", auxline::Unos::NemaArtikla, ""}};
  for (const auto& c : cases) {
    auxline::Artikl a;
    EXPECT_EQ(auxline::Artikl_Ucitaj(QLatin1String(c.typed), &a), c.found) << c.typed;
    EXPECT_EQ(a.sif, QLatin1String(c.sif)) << c.typed;
  }
  auxline::Artikl a;
  auxline::Artikl_Ucitaj(QStringLiteral("A1"), &a);
  EXPECT_EQ(a.gru, QStringLiteral("G1"));
}

// The checks in their order, with their messages: sizes that do not add up, a discount above
// the allowed one, a price without tax below the purchase price by TRGNEGRUC.
TEST_P(AuxLineTest, ChecksBeforeTheLineIsTaken) {
  SessionSettings& s = ctx().session.settings;
  s.DCFG_TRG_PROMCIJIZ = 2;
  s.DCFG_TRG_SIZE = 1;
  const auxline::Cjenik c = auxline::CjenikJedinica(doc);
  auxline::Stavka st = line("A1", 5, 10);
  auxline::Panel panel{20, 12, 8};
  EXPECT_EQ(auxline::Pohrani_Provjera(doc, c, st, panel, true, false, *lines, true),
            auxline::Polje::Kol);
  EXPECT_EQ(shown(), QStringList{kSizes});
  st.v[0] = 2;
  st.v[1] = 3;
  EXPECT_EQ(auxline::Pohrani_Provjera(doc, c, st, panel, true, false, *lines, true), std::nullopt);
  EXPECT_EQ(shown(), QStringList());

  s.DCFG_TRG_DSR = 1;
  st.l.sr = 10;
  st.l.ssr = 5;
  const QString allowed = QStringLiteral(
      "KONTROLA DOZVOLJENOG RABATA.\r\nDozvoljeni rabat: 12,00%\r\nDati rabat: 15,00%\r\n%1\r\n"
      "Nastavak?\r\n");
  for (const auto& [margin, why] : {std::pair{20.f, "Dati rabat je veći od dozvoljenog rabata!"},
                                    {14.f, "Dati rabat je veći od marže!"}}) {
    panel.ruc = margin;
    d->t.answers = {SyLibClsMsg::No};
    EXPECT_EQ(auxline::Pohrani_Provjera(doc, c, st, panel, true, false, *lines, true),
              auxline::Polje::Nijedno);
    EXPECT_EQ(shown(), QStringList{allowed.arg(QString::fromUtf8(why))});
  }
  s.DCFG_TRG_DSR = 0;

  // Net price 8.55 below a purchase price of 9.
  panel.znc = 9;
  st = line("A1", 1, 10);
  st.l.sr = 14.5f;
  auxcalc::Remembered r;
  auxcalc::Izracun(st.l, r, auxline::Kontekst(doc, c));
  s.TRGNEGRUC = 1;
  EXPECT_EQ(auxline::Pohrani_Provjera(doc, c, st, panel, false, false, *lines, true),
            auxline::Polje::Nijedno);
  ASSERT_EQ(shown().size(), 1);
  s.TRGNEGRUC = 2;
  EXPECT_EQ(auxline::Pohrani_Provjera(doc, c, st, panel, false, false, *lines, true), std::nullopt);
  EXPECT_EQ(shown(), QStringList());
}

// Accepted lines: a composite article gets its components under its own id (a component
// unknown to the articles is "R", one without a price row has none), the totals move by the
// line and then by an edit's difference, a retail discount is stored with its tax and a
// removed one leaves zeros; two lines opened in the same second get different ids.
TEST_P(AuxLineTest, AcceptedLinesComponentsAndTotals) {
  const auxline::Cjenik c = auxline::CjenikJedinica(doc);
  auxdoc::Totals totals{};
  const QTime second(10, 20, 30);
  auxline::Stavka s = line("S1", 2, 10, "S");
  s.trid = auxline::NoviTrid(doc, *lines, *components, second);
  EXPECT_EQ(s.trid, QStringLiteral("01/P01/7/20240301/102030"));
  QString error;
  ASSERT_TRUE(auxline::Prihvati(doc, c, s, true, *lines, *components, totals, &error))
      << error.toStdString();
  ASSERT_EQ(components->RecordCount(), 3);
  const auto comp = [&](int row, const char* f) {
    return components->ValueAt(row, components->FieldIndex(QLatin1String(f)));
  };
  const struct {
    const char* art;
    const char* vp;
    const char* por;
    double cbp;
  } expected[] = {{"A1", "R", "P25", 10}, {"A2", "R", "P25", 5}, {"X9", "R", "", 0}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(comp(i, "SRNL_I_ART").toString().trimmed(), QLatin1String(expected[i].art));
    EXPECT_EQ(comp(i, "SRNL_I_VP").toString().trimmed(), QLatin1String(expected[i].vp));
    EXPECT_EQ(comp(i, "SRNL_I_POR").toString().trimmed(), QLatin1String(expected[i].por));
    EXPECT_EQ(money(comp(i, "SRNL_I_CBP").toDouble()), money(expected[i].cbp));
    EXPECT_EQ(comp(i, "SRNL_TRID").toString(), s.trid);
  }
  // The same second again: the id the line holds is taken, the next second is free.
  EXPECT_EQ(auxline::NoviTrid(doc, *lines, *components, second),
            QStringLiteral("01/P01/7/20240301/102031"));
  EXPECT_EQ(totals[auxdoc::UkVsp], money(25.00));
  EXPECT_EQ(totals[auxdoc::UkPvbp], money(20.00));

  // An edit moves the totals by its difference.
  auxline::Stavka e = auxline::Procitaj(*lines);
  e.l.kol = 3;
  auxcalc::Remembered r;
  auxcalc::Izracun(e.l, r, auxline::Kontekst(doc, c));
  ASSERT_TRUE(auxline::Prihvati(doc, c, e, false, *lines, *components, totals, &error));
  EXPECT_EQ(totals[auxdoc::UkVsp], money(37.50));
  EXPECT_EQ(totals[auxdoc::UkIp], money(7.50));
  EXPECT_EQ(components->RecordCount(), 3);

  // A retail line: 125.00 less 10 % is 112.50; the discount 12.50 holds 2.50 of tax.
  doc.nic = 2;
  auxline::Stavka m;
  m.poz = auxline::SljedecaPozicija(*lines);
  EXPECT_EQ(m.poz, 2);
  m.vp = QStringLiteral("R");
  m.art = QStringLiteral("A2");
  m.l.kol = 1;
  m.l.pcsp = 125;
  m.l.smpr = 10;
  m.l.stp = 25;
  auxcalc::Izracun(m.l, r, auxline::Kontekst(doc, c));
  ASSERT_TRUE(auxline::Prihvati(doc, c, m, true, *lines, *components, totals, &error));
  const auto cell = [&](const char* f) {
    return money(lines->Fields(QLatin1String(f)).Value().toDouble());
  };
  EXPECT_EQ(cell("PPIS_VSP"), money(112.50));
  EXPECT_EQ(cell("PPIS_MPVSP"), money(12.50));
  EXPECT_EQ(cell("PPIS_MPIP"), money(2.50));
  EXPECT_EQ(cell("PPIS_MPVBP"), money(10.00));
  EXPECT_EQ(totals[auxdoc::UkPvsp], money(37.50 + 125.00));
  EXPECT_EQ(totals[auxdoc::UkImpr], money(12.50));
  // The discount taken away again: nothing of it stays on the line or in the totals.
  m = auxline::Procitaj(*lines);
  EXPECT_EQ(m.l.pvsp, 125.00);
  EXPECT_EQ(m.l.pcsp, 125.00);
  m.l.smpr = 0;
  auxcalc::Izracun(m.l, r, auxline::Kontekst(doc, c));
  ASSERT_TRUE(auxline::Prihvati(doc, c, m, false, *lines, *components, totals, &error));
  for (const char* f : {"PPIS_MPVSP", "PPIS_MPIP", "PPIS_MPVBP"})
    EXPECT_EQ(cell(f), Currency()) << f;
  EXPECT_EQ(lines->Fields(QStringLiteral("PPIS_MSR")).Value().toDouble(), 0.0);
  EXPECT_EQ(totals[auxdoc::UkImpr], Currency());
  EXPECT_EQ(totals[auxdoc::UkVsp], money(37.50 + 125.00));
}

// A kind that transfers to another unit takes that unit's prices; a rate of 0 counts as 1.
TEST_P(AuxLineTest, WhereTheLineTakesItsPrices) {
  ASSERT_TRUE(d->insert("DCIJ", {{"DCIJ_JED", "09"},
                                 {"DCIJ_ART", "A1"},
                                 {"DCIJ_POR", "P25"},
                                 {"DCIJ_CBP", QVariant::fromValue(money(11))}}));
  doc.isp = QStringLiteral("P03");
  doc.tval = 0;
  const auxline::Cjenik c = auxline::CjenikJedinica(doc);
  EXPECT_EQ(c.jed, QStringLiteral("09"));
  EXPECT_EQ(c.tip, 4);
  EXPECT_EQ(auxline::Kontekst(doc, c).rate, 1.0);
  sy_utrg::UlazCijena in;
  in.jed = c.jed;
  in.art = QStringLiteral("A1");
  in.dat = doc.dat;
  EXPECT_EQ(sy_utrg::CijeneArtikla_Ucitaj(in).pcbp, 11.0);
  doc.isp = QStringLiteral("P01");
  EXPECT_EQ(auxline::CjenikJedinica(doc).jed, QStringLiteral("01"));
}

INSTANTIATE_TEST_SUITE_P(Engines, AuxLineTest, ::testing::ValuesIn(testProviders()), providerName);
