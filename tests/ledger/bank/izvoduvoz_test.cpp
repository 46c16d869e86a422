#include "ledger/bank/izvoduvoz.h"

#include "core/sy_util_codepage.h"
#include "ledger/documents/journalops.h"
#include "ledger/documents/journalsave.h"
#include "uvozdb.h"
#include "uzorci.h"

using izvod::Uvoz;

namespace {

const char* kKupac = "HR1723600001101234565";
const char* kDobavljac = "HR6023600001101234567";

// Rule 1 by side, rule 2 by IBAN (the partner's own or one of its bank accounts), rule 3 by
// the open amount, and the bank line that balances the entry.
TEST_P(UvozTest, PartnersAndInvoicesMatched) {
  ASSERT_TRUE(d->insert("DZRN", {{"DZRN_PAR", "100"}, {"DZRN_IBAN", kKupac}}));
  partner("200", kDobavljac);
  item(2, "1200", "100", "R-1", 50, 0);
  item(2, "1200", "100", "R-2", 100, 0);
  item(1, "2201", "200", "U-7", 0, 30);
  uzorci::Camt in;
  in.dbtrIban = kKupac;
  in.text = "Uplata";
  uzorci::Camt out;
  out.cdi = "DBIT";
  out.amt = "30.00";
  out.cdtrNm = "Dobavljač iz datoteke";
  out.cdtrIban = kDobavljac;
  uzorci::Camt unknown;
  unknown.amt = "1234,56";
  unknown.dbtrNm = "Nepoznat";
  unknown.dbtrIban = "DE89370400440532013000";
  const QString path = file(uzorci::camtDocument(
      uzorci::camtStmt("S-1", "17", "2024-03-07T10:00:00", kFirma,
                       uzorci::camtNtry(in) + uzorci::camtNtry(out) + uzorci::camtNtry(unknown))));
  Uvoz u(conn());
  u.Otvori("TEM");
  EXPECT_EQ(u.kriteriji.rbr, 1);
  EXPECT_EQ(u.Ucitaj(path), Uvoz::Polje::Grid);
  EXPECT_EQ(shown(), QStringList());
  EXPECT_EQ(grid(u.Stavke()),
            QStringList(
                {"1|4|1200|100|R-2|0.00|100.00|1|Kupac d.o.o.|" + QString(kKupac) + "|",
                 "2|3|2201|200|U-7|30.00|0.00|1|Dobavljač iz datoteke|" + QString(kDobavljac) + "|",
                 "3|4|1200|||0.00|1234.56|0|Nepoznat|DE89370400440532013000|",
                 "4|0|1000|||1334.56|30.00|1|||"}));
  EXPECT_EQ(u.UkupnoDug(), money(1364.56));
  EXPECT_EQ(u.UkupnoPot(), money(1364.56));
  EXPECT_EQ(u.kriteriji.rbr, 17);
  EXPECT_EQ(u.kriteriji.dat, QDate(2024, 3, 7));
  EXPECT_TRUE(u.Kreiranje());
  ASSERT_EQ(u.Izvodi().size(), 1);
  EXPECT_EQ(u.Izvodi()[0].kljuc, "S-1");
  EXPECT_TRUE(u.Pregled().startsWith("0001:<?xml")) << u.Pregled().left(40).toStdString();
}

// Foreign partners take the EU or third-country accounts; "hr" is domestic, "hrv" in small
// letters is not; an IBAN two partners hold names no partner.
TEST_P(UvozTest, CountriesAndSharedAccounts) {
  const char* ibans[] = {"HR6023600001101234567", "HR3323600001101234568", "HR0623600001101234569",
                         "HR5523600001101234560", "DE89370400440532013000"};
  partner("300", ibans[0], "hr");
  partner("400", ibans[1], "hrv");
  partner("500", ibans[2], "DE");
  partner("600", ibans[3], "");
  partner("601", ibans[3], "");
  QString entries;
  for (const char* iban : {ibans[0], ibans[1], ibans[2], ibans[3]}) {
    uzorci::Camt e;
    e.dbtrIban = iban;
    entries += uzorci::camtNtry(e);
  }
  uzorci::Camt out;
  out.cdi = "DBIT";
  out.cdtrIban = ibans[2];
  entries += uzorci::camtNtry(out);
  Uvoz u(conn());
  u.Otvori("TEM");
  ASSERT_EQ(u.Ucitaj(file(
                uzorci::camtDocument(uzorci::camtStmt("S", "1", "2024-03-07", kFirma, entries)))),
            Uvoz::Polje::Grid);
  QStringList accounts;
  for (const QString& l : grid(u.Stavke())) accounts << l.section('|', 2, 3);
  EXPECT_EQ(accounts,
            QStringList({"1200|300", "1220|400", "1210|500", "1200|", "2210|500", "1000|"}));
}

// The reference rules of DSKFP: field n of the payee's reference with the model; a later
// switch that finds a rule replaces an earlier one; an account without analytics makes a
// plain, green line.
TEST_P(UvozTest, ReferenceRulesChooseTheAccount) {
  for (const auto& [key, por, kon] : {std::tuple{"FISP_MNI_PNB1:TEM", "HR01 1234", "4000"},
                                      {"FISP_MNI_PNB2:TEM", "HR01 5678", "7800"},
                                      {"FISP_MNI_PNB2:TEM", "", "2201"}})
    ASSERT_TRUE(
        d->insert("DSKFP", {{"DSKFP_KEY", key}, {"DSKFP_KEY_POR", por}, {"DSKFP_KEY_KON", kon}}));
  uzorci::Camt e;
  e.ref = "HR011234-5678-90";
  uzorci::Camt noDash;
  noDash.ref = "HR011234";
  const QString path = file(uzorci::camtDocument(uzorci::camtStmt(
      "S", "1", "2024-03-07", kFirma, uzorci::camtNtry(e) + uzorci::camtNtry(noDash))));
  struct Case {
    std::array<bool, 3> pnb;
    const char* first;   // kind|account|status of the first line
    const char* second;  // the same of the reference without a dash
  };
  const Case cases[] = {{{false, false, false}, "4|1200|0", "4|1200|0"},
                        {{true, false, false}, "0|4000|1", "0|4000|1"},
                        {{false, true, false}, "0|7800|1", "4|2201|0"},
                        {{true, true, false}, "0|7800|1", "4|2201|0"}};
  for (const Case& c : cases) {
    Uvoz u(conn());
    u.Otvori("TEM");
    u.postavke.pnb = c.pnb;
    ASSERT_EQ(u.Ucitaj(path), Uvoz::Polje::Grid);
    const QStringList l = grid(u.Stavke());
    const auto pick = [](const QString& s) {
      return QStringList{s.section('|', 1, 1), s.section('|', 2, 2), s.section('|', 7, 7)}.join(
          '|');
    };
    EXPECT_EQ(pick(l[0]), c.first) << c.pnb[0] << c.pnb[1];
    EXPECT_EQ(pick(l[1]), c.second) << c.pnb[0] << c.pnb[1];
  }
}

// A statement stands in one entry only: the load names the entry that holds it, a save of
// another entry with it is refused, and deleting the entry frees it.
TEST_P(UvozTest, StatementNeverTakenTwice) {
  uzorci::Camt e;
  const QString path = file(uzorci::camtDocument(
      uzorci::camtStmt("S-9", "5", "2024-03-07", kFirma, uzorci::camtNtry(e))));
  Uvoz u(conn());
  u.Otvori("TEM");
  ASSERT_EQ(u.Ucitaj(path), Uvoz::Polje::Grid);
  const auto save = [&](qint32 rbr) {
    auto rs = lines();
    addLine(*rs, 1, 0, "1000", 100, 0);
    addLine(*rs, 2, 0, "4000", 0, 100);
    ledger::Pohrana p;
    p.zaglavlje.isp = "TEM";
    p.zaglavlje.rbr = rbr;
    p.zaglavlje.dat = QDate(2024, 3, 7);
    p.stavke = rs.get();
    p.izvodi = u.Izvodi();
    return ledger::Pohrani(conn(), p);
  };
  ASSERT_TRUE(save(5).ok) << shown().join('\n').toStdString();
  EXPECT_EQ(rows("FIZV2024", "FIZV_RAC, FIZV_KLJ, FIZV_ISP, FIZV_RBR"),
            QStringList({QString(kFirma) + ":S-9:TEM:5"}));
  shown();
  const QString taken =
      QStringLiteral("Izvod S-9 računa %1 od 07.03.2024 već je preuzet u temeljnicu TEM/5!")
          .arg(kFirma);
  Uvoz again(conn());
  again.Otvori("TEM");
  EXPECT_EQ(again.Ucitaj(path), Uvoz::Polje::Datoteka);
  EXPECT_EQ(shown(), QStringList({taken}));
  EXPECT_EQ(again.Stavke().RecordCount(), 0);
  EXPECT_FALSE(again.Kreiranje());
  // Another workstation took it between the load and the save.
  const ledger::Rezultat second = save(6);
  EXPECT_FALSE(second.ok);
  EXPECT_EQ(second.greska, taken);
  EXPECT_EQ(rows("FZGP2024", "FZGP_RBR"), QStringList({"5"}));
  shown();
  ASSERT_TRUE(journalops::Obrisi(conn(), "TEM", 5).ok);
  EXPECT_EQ(rows("FIZV2024", "FIZV_KLJ"), QStringList());
  EXPECT_EQ(again.Ucitaj(path), Uvoz::Polje::Grid);
}

// After "Kreiranje temeljnice izvoda banke?" the partners' IBANs are listed and asked once:
// an empty one is filled, a different one kept and the account added to the partner's bank
// accounts; an IBAN failing mod 97 is not offered.
TEST_P(UvozTest, PartnersLearnTheirIbansOnce) {
  partner("200", kDobavljac);
  ASSERT_TRUE(d->insert("DZRN", {{"DZRN_PAR", "100"}, {"DZRN_IBAN", kKupac}}));
  uzorci::Camt a;
  a.dbtrIban = kKupac;
  uzorci::Camt b;
  b.dbtrIban = "HR0623600001101234569";
  uzorci::Camt bad;
  bad.dbtrIban = "HR0723600001101234569";
  Uvoz u(conn());
  u.Otvori("TEM");
  ASSERT_EQ(u.Ucitaj(file(uzorci::camtDocument(uzorci::camtStmt(
                "S", "1", "2024-03-07", kFirma,
                uzorci::camtNtry(a) + uzorci::camtNtry(b) + uzorci::camtNtry(bad))))),
            Uvoz::Polje::Grid);
  // The user put the partners of the other two lines in the line dialog.
  Recordset& rs = u.Stavke();
  for (int pos : {2, 3}) {
    rs.MoveFirst();
    rs.Move(pos - 1);
    ASSERT_TRUE(rs.Fields("TMP_ANS").SetValue(pos == 2 ? "200" : "100"));
    ASSERT_TRUE(rs.Update());
  }
  shown();
  d->t.answers = {SyLibClsMsg::Yes, SyLibClsMsg::Yes};
  Uvoz::Polje focus = Uvoz::Polje::Nijedno;
  ASSERT_TRUE(u.Kreiraj(&focus));
  EXPECT_EQ(
      shown(),
      QStringList({"Kreiranje temeljnice izvoda banke?",
                   "Upisati partnerima IBAN iz izvoda?\r\n100 Kupac d.o.o.: " + QString(kKupac) +
                       "\r\n200 Partner 200: HR0623600001101234569 "
                       "(dodatni račun)"}));
  EXPECT_EQ(rows("PART", "PART_SIF, PART_IBAN"),
            QStringList({"100:" + QString(kKupac), "200:" + QString(kDobavljac)}));
  EXPECT_EQ(rows("DZRN", "DZRN_PAR, DZRN_IBAN"),
            QStringList({"100:" + QString(kKupac), "200:HR0623600001101234569"}));
  // The header values are written into every line.
  EXPECT_EQ(tradedb::whole(rs.Fields("TMP_ZRBR").Value()), 1);
  EXPECT_EQ(tradedb::text(rs.Fields("TMP_ZISP").Value()), "TEM");
}

// The national statement: decimal comma with thousands points, one bank line for the file;
// HUB3: a bank line per statement, at its end record.
TEST_P(UvozTest, NationalXmlAndHub3) {
  ASSERT_TRUE(conn().exec("UPDATE FISP SET FISP_MNI_TIPIZV = 'XML'"));
  uzorci::Promet p;
  p.iznos = "1250,50";
  uzorci::Promet q;
  q.iznos = "1.234,56";
  q.oznaka = "D";
  Uvoz u(conn());
  u.Otvori("TEM");
  ASSERT_EQ(u.Ucitaj(file(uzorci::xmlDocument(
                uzorci::xmlIzvod("3", "20240301", kFirma, uzorci::xmlPromet(p)) +
                uzorci::xmlIzvod("4", "20240302", kFirma, uzorci::xmlPromet(q))))),
            Uvoz::Polje::Grid);
  EXPECT_EQ(grid(u.Stavke()),
            QStringList({"1|4|1200|||0.00|1250.50|0|||", "2|3|2201|||1234.56|0.00|0|||",
                         "3|0|1000|||1250.50|1234.56|1|||"}));
  EXPECT_EQ(u.kriteriji.rbr, 4);

  ASSERT_TRUE(conn().exec("UPDATE FISP SET FISP_MNI_TIPIZV = 'HUB3'"));
  const QStringList hub = {uzorci::hub3("900"),
                           uzorci::hub3Izvod("20240305"),
                           uzorci::hub3Promet("10", "", "Dobavljač", " ", 12550, "", "Opis"),
                           uzorci::hub3Promet("20", "", "Kupac", " ", 3000, "", ""),
                           uzorci::hub3("907"),
                           uzorci::hub3Izvod("20240306"),
                           uzorci::hub3Promet("20", "", "Kupac", "-", 100, "", ""),
                           uzorci::hub3("907"),
                           uzorci::hub3("999")};
  Uvoz h(conn());
  h.Otvori("TEM");
  ASSERT_EQ(h.Ucitaj(file(sy_util::TekstUBajtove(hub.join("\r\n")), "izvod.txt")),
            Uvoz::Polje::Grid);
  EXPECT_EQ(grid(h.Stavke()),
            QStringList({"1|3|2201|||125.50|0.00|0|Dobavljač||0003",
                         "2|4|1200|||0.00|30.00|0|Kupac||0004", "3|0|1000|||30.00|125.50|1|||0005",
                         "4|4|1200|||0.00|-1.00|0|Kupac||0007", "5|0|1000|||-1.00|0.00|1|||0008"}));
  EXPECT_EQ(h.kriteriji.dat, QDate(2024, 3, 6));
  EXPECT_EQ(h.Izvodi().size(), 2);
}

// Customer profile 48: money in names the customer by the prefix and the payee's reference,
// and takes account and invoice from the customer's invoice line.
TEST_P(UvozTest, Hub3CustomerCodeFromTheReference) {
  ASSERT_TRUE(conn().exec("UPDATE FISP SET FISP_MNI_TIPIZV = 'HUB3'"));
  ctx().session.settings.DCFG_KOR = 48;
  partner("24-1234", "");
  item(2, "1200", "24-1234", "V-9", 5, 0);
  const QStringList hub = {uzorci::hub3("900"), uzorci::hub3Izvod("20240305"),
                           uzorci::hub3Promet("20", "", "Kupac", " ", 500, "HR011234", "Uplata"),
                           uzorci::hub3("907")};
  Uvoz u(conn());
  u.Otvori("TEM");
  u.postavke.velmorinka = "24";
  ASSERT_EQ(u.Ucitaj(file(hub.join("\n").toLatin1(), "izvod.txt")), Uvoz::Polje::Grid);
  EXPECT_EQ(grid(u.Stavke()), QStringList({"1|4|1200|24-1234|V-9|0.00|5.00|1|Partner 24-1234||0003",
                                           "2|0|1000|||5.00|0.00|1|||0004"}));
}

// A refused file leaves the earlier lines; another account asks first; a file without
// transactions gives no line and no creating.
TEST_P(UvozTest, RefusalsAndQuestions) {
  uzorci::Camt e;
  Uvoz u(conn());
  u.Otvori("TEM");
  ASSERT_EQ(u.Ucitaj(file(uzorci::camtDocument(
                uzorci::camtStmt("A", "1", "2024-03-07", kFirma, uzorci::camtNtry(e))))),
            Uvoz::Polje::Grid);
  uzorci::Camt bad;
  bad.amt = "12.345";
  const QString refused = file(
      uzorci::camtDocument(uzorci::camtStmt("B", "2", "2024-03-07", kFirma, uzorci::camtNtry(bad))),
      "b.xml");
  shown();
  EXPECT_EQ(u.Ucitaj(refused), Uvoz::Polje::Datoteka);
  EXPECT_EQ(shown(), QStringList({"Učitavanje datoteke " + refused +
                                  " nije uspjelo!\r\nStavka izvoda u retku 10: iznos \"12.345\" "
                                  "nije ispravan."}));
  EXPECT_EQ(u.Stavke().RecordCount(), 2);
  const QString other =
      file(uzorci::camtDocument(uzorci::camtStmt("C", "3", "2024-03-07", "DE89370400440532013000",
                                                 uzorci::camtNtry(e))),
           "c.xml");
  d->t.answers = {SyLibClsMsg::No};
  EXPECT_EQ(u.Ucitaj(other), Uvoz::Polje::Datoteka);
  EXPECT_EQ(shown(), QStringList({QStringLiteral("Račun izvoda DE89370400440532013000 nije račun "
                                                 "tvrtke %1!\r\nNastavak?")
                                      .arg(kFirma)}));
  EXPECT_EQ(u.Stavke().RecordCount(), 2);
  const QString empty = file(
      uzorci::camtDocument(uzorci::camtStmt("D", "4", "2024-03-07", kFirma, QString())), "d.xml");
  EXPECT_EQ(u.Ucitaj(empty), Uvoz::Polje::Datoteka);
  EXPECT_EQ(shown(),
            QStringList({"U učitanoj datoteci nije pronađen niti jedan zapis!\r\nProvjerite tip "
                         "i sadržaj datoteke!\r\n"}));
  EXPECT_FALSE(u.Kreiranje());
  EXPECT_EQ(u.Ucitaj(d->t.path("nema.xml")), Uvoz::Polje::Datoteka);
  EXPECT_EQ(shown(), QStringList({"Datoteka nije pronađena!"}));
}

INSTANTIATE_TEST_SUITE_P(Engines, UvozTest, ::testing::ValuesIn(testProviders()), providerName);

}  // namespace
