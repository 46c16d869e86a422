#include "ledger/bank/izvodcitanje.h"

#include <gtest/gtest.h>

#include "support/qtprint.h"
#include "uzorci.h"

using namespace izvod;

namespace {

// The amount as exact text from the raw ten-thousandths.
QString exact(const Currency& c) {
  const qint64 raw = c.raw();
  const qint64 a = raw < 0 ? -raw : raw;
  return QStringLiteral("%1%2.%3")
      .arg(raw < 0 ? "-" : "")
      .arg(a / 10000)
      .arg(a % 10000, 4, 10, QLatin1Char('0'));
}

TEST(IzvodIznos, EachFormatReadsItsOwnNotation) {
  struct Case {
    int format;  // 0 camt, 1 national
    const char* text;
    const char* want;  // null: refused
  };
  const Case cases[] = {
      {0, "1234.56", "1234.5600"}, {0, "1234,56", "1234.5600"},
      {0, "100", "100.0000"},      {0, "0.5", "0.5000"},
      {0, "1.234,56", nullptr},    {0, "12.345", nullptr},
      {0, "-5.00", nullptr},       {0, "", nullptr},
      {0, "1 234.56", nullptr},    {0, "12.", nullptr},
      {0, "1e3", nullptr},         {1, "1.234,56", "1234.5600"},
      {1, "1234,56", "1234.5600"}, {1, "1250,50", "1250.5000"},
      {1, "1.234", "1234.0000"},   {1, "1.234.567,8", "1234567.8000"},
      {1, "1234.56", nullptr},     {1, "12.34,5", nullptr},
      {1, "1,234", nullptr},       {1, "1.234,56,7", nullptr},
      {1, ",5", nullptr},          {1, "1234,", nullptr},
      {1, "1234.567", nullptr},
  };
  for (const Case& c : cases) {
    Currency v;
    const bool ok = c.format == 0 ? IznosCamt(QString::fromUtf8(c.text), &v)
                                  : IznosNacionalni(QString::fromUtf8(c.text), &v);
    EXPECT_EQ(ok, c.want != nullptr) << c.format << " " << c.text;
    if (ok && c.want) EXPECT_EQ(exact(v), QLatin1String(c.want)) << c.text;
  }
  Currency v;
  ASSERT_TRUE(IznosHub3(" ", "000000000012550", &v));
  EXPECT_EQ(exact(v), "125.5000");
  ASSERT_TRUE(IznosHub3("-", "000000000012550", &v));
  EXPECT_EQ(exact(v), "-125.5000");
  ASSERT_TRUE(IznosHub3("+", "999999999999999", &v));
  EXPECT_EQ(exact(v), "9999999999999.9900");
  EXPECT_FALSE(IznosHub3(" ", "00000000001255A", &v));
  EXPECT_FALSE(IznosHub3(" ", "00000000012550", &v));
  EXPECT_FALSE(IznosHub3(" ", "        12550  ", &v));
}

TEST(IzvodIban, Mod97OfAnyCountry) {
  EXPECT_TRUE(IbanIspravan("HR1210010051863000160"));
  EXPECT_TRUE(IbanIspravan("hr12 1001 0051 8630 0016 0"));
  EXPECT_TRUE(IbanIspravan("DE89370400440532013000"));
  EXPECT_TRUE(IbanIspravan("GB82WEST12345698765432"));
  EXPECT_FALSE(IbanIspravan("HR1210010051863000161"));
  EXPECT_FALSE(IbanIspravan("DE89370400440532013001"));
  EXPECT_FALSE(IbanIspravan("1210010051863000160"));
  EXPECT_FALSE(IbanIspravan(""));
}

const QString kFirma = QStringLiteral("HR1210010051863000160");

// A prefix on every element reads as without; the counterparty of money in is the debtor,
// of money out the creditor; a missing value date takes the booking date, else the
// statement's; entries not booked are listed.
TEST(IzvodCamt, EntriesBecomeTransactions) {
  uzorci::Camt in;
  in.amt = "1234,56";
  in.dbtrNm = "Kupac d.o.o.";
  in.dbtrIban = "HR2323600001101234565";
  in.cdtrNm = "Tvrtka";
  in.cdtrIban = kFirma;
  in.ref = "HR011234-5678-90";
  in.text = "Racun 7";
  uzorci::Camt out;
  out.cdi = "DBIT";
  out.amt = "30.00";
  out.valDt.clear();
  out.bookDt = "2024-03-06";
  out.cdtrNm = "Dobavljac";
  out.cdtrIban = "DE89370400440532013000";
  out.dbtrIban = kFirma;
  uzorci::Camt bare;
  bare.valDt.clear();
  uzorci::Camt pending;
  pending.sts = "PDNG";
  for (const QString p : {QString(), QStringLiteral("ns:")}) {
    const QByteArray doc = uzorci::camtDocument(
        uzorci::camtStmt("S-1", "17", "2024-03-07T10:00:00", kFirma,
                         uzorci::camtNtry(in, p) + uzorci::camtNtry(out, p) +
                             uzorci::camtNtry(bare, p) + uzorci::camtNtry(pending, p),
                         p),
        p);
    const Datoteka d = UcitajIzvodCamt(doc, 2024);
    ASSERT_TRUE(d.greska.isEmpty()) << d.greska;
    ASSERT_EQ(d.izvodi.size(), 1);
    EXPECT_EQ(d.izvodi[0].kljuc, "S-1");
    EXPECT_EQ(d.izvodi[0].broj, "17");
    EXPECT_EQ(d.izvodi[0].racun, kFirma);
    EXPECT_EQ(d.izvodi[0].datum, QDate(2024, 3, 7));
    ASSERT_EQ(d.stavke.size(), 3);
    const Transakcija& a = d.stavke[0];
    EXPECT_EQ(a.strana, Strana::P);
    EXPECT_EQ(exact(a.iznos), "1234.5600");
    EXPECT_EQ(a.naziv, "Kupac d.o.o.");
    EXPECT_EQ(a.iban, "HR2323600001101234565");
    EXPECT_EQ(a.model, "HR01");
    EXPECT_EQ(a.broj, "1234-5678-90");
    EXPECT_EQ(a.opis, "Racun 7");
    EXPECT_EQ(a.datum, QDate(2024, 3, 5));
    const Transakcija& b = d.stavke[1];
    EXPECT_EQ(b.strana, Strana::D);
    EXPECT_EQ(b.naziv, "Dobavljac");
    EXPECT_EQ(b.iban, "DE89370400440532013000");
    EXPECT_EQ(b.datum, QDate(2024, 3, 6));
    EXPECT_EQ(d.stavke[2].datum, QDate(2024, 3, 7));
    ASSERT_EQ(d.neknjizene.size(), 1);
    EXPECT_TRUE(d.neknjizene[0].endsWith(": PDNG")) << d.neknjizene[0];
  }
}

TEST(IzvodCamt, SeveralTransactionsOfOneEntry) {
  uzorci::Camt split;
  split.amt = "150.00";
  split.txAmt = "100.00";
  split.dbtrIban = "HR2323600001101234565";
  split.more = {{"50.00", "DE89370400440532013000"}};
  uzorci::Camt unsplit;
  unsplit.dbtrIban = "HR2323600001101234565";
  unsplit.more = {{"", "DE89370400440532013000"}};
  uzorci::Camt wrongSum = split;
  wrongSum.amt = "151.00";
  const auto read = [](const uzorci::Camt& e) {
    return UcitajIzvodCamt(
        uzorci::camtDocument(uzorci::camtStmt("S", "1", "2024-03-07", kFirma, uzorci::camtNtry(e))),
        2024);
  };
  const Datoteka a = read(split);
  ASSERT_TRUE(a.greska.isEmpty()) << a.greska;
  ASSERT_EQ(a.stavke.size(), 2);
  EXPECT_EQ(exact(a.stavke[0].iznos), "100.0000");
  EXPECT_EQ(a.stavke[0].iban, "HR2323600001101234565");
  EXPECT_EQ(exact(a.stavke[1].iznos), "50.0000");
  EXPECT_EQ(a.stavke[1].iban, "DE89370400440532013000");
  const Datoteka b = read(unsplit);
  ASSERT_EQ(b.stavke.size(), 1);
  EXPECT_TRUE(b.stavke[0].nerazdvojena);
  EXPECT_EQ(exact(b.stavke[0].iznos), "100.0000");
  EXPECT_FALSE(read(wrongSum).greska.isEmpty());
}

// The second statement writes its status as the newer layout does (Sts/Cd).
TEST(IzvodCamt, TwoStatementsAndTheirKeys) {
  uzorci::Camt e;
  uzorci::Camt coded;
  coded.sts = "<Cd>BOOK</Cd>";
  const Datoteka d = UcitajIzvodCamt(
      uzorci::camtDocument(
          uzorci::camtStmt("A", "1", "2024-03-01", kFirma, uzorci::camtNtry(e)) +
          uzorci::camtStmt("B", "2", "2024-03-02", kFirma, uzorci::camtNtry(coded))),
      2024);
  ASSERT_TRUE(d.greska.isEmpty()) << d.greska;
  ASSERT_EQ(d.izvodi.size(), 2);
  EXPECT_EQ(d.izvodi[1].kljuc, "B");
  ASSERT_EQ(d.stavke.size(), 2);
  EXPECT_EQ(d.stavke[0].izvod, 0);
  EXPECT_EQ(d.stavke[1].izvod, 1);
}

// Whatever cannot be read exactly refuses the file, naming the entry's line.
TEST(IzvodCamt, RefusalsNameTheLine) {
  struct Case {
    const char* what;
    uzorci::Camt e;
    const char* says;
  };
  uzorci::Camt base;
  std::vector<Case> cases;
  auto add = [&](const char* what, auto change, const char* says) {
    uzorci::Camt e = base;
    change(e);
    cases.push_back({what, e, says});
  };
  add(
      "currency", [](uzorci::Camt& e) { e.ccy = "USD"; }, "valuta \"USD\"");
  add(
      "side", [](uzorci::Camt& e) { e.cdi = "dbit"; }, "strana \"dbit\"");
  add(
      "amount", [](uzorci::Camt& e) { e.amt = "1.234,56"; }, "iznos \"1.234,56\"");
  add(
      "decimals", [](uzorci::Camt& e) { e.amt = "12.345"; }, "iznos \"12.345\"");
  add(
      "month 13", [](uzorci::Camt& e) { e.valDt = "2024-13-01"; }, "datum \"2024-13-01\"");
  add(
      "30 February", [](uzorci::Camt& e) { e.valDt = "2024-02-30"; }, "datum \"2024-02-30\"");
  for (const Case& c : cases) {
    const QByteArray doc = uzorci::camtDocument(uzorci::camtStmt(
        "S", "1", "2024-03-07", kFirma, uzorci::camtNtry(base) + uzorci::camtNtry(c.e)));
    const Datoteka d = UcitajIzvodCamt(doc, 2024);
    EXPECT_TRUE(d.greska.contains(QLatin1String("retku 12"))) << c.what << ": " << d.greska;
    EXPECT_TRUE(d.greska.contains(QString::fromUtf8(c.says))) << c.what << ": " << d.greska;
  }
  // Kuna was the home currency before 2023.
  EXPECT_TRUE(UcitajIzvodCamt(uzorci::camtDocument(uzorci::camtStmt("S", "1", "2022-03-07", kFirma,
                                                                    uzorci::camtNtry(base))),
                              2022)
                  .greska.contains("HRK"));
}

TEST(IzvodCamt, DoctypeAndForeignRootsAreNotRead) {
  uzorci::Camt e;
  QByteArray doc =
      uzorci::camtDocument(uzorci::camtStmt("S", "1", "2024-03-07", kFirma, uzorci::camtNtry(e)));
  QByteArray withDtd = doc;
  withDtd.insert(withDtd.indexOf("<Document"),
                 "<!DOCTYPE Document [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>\n");
  const Datoteka refused = UcitajIzvodCamt(withDtd, 2024);
  EXPECT_TRUE(refused.greska.contains("DOCTYPE")) << refused.greska;
  EXPECT_TRUE(refused.stavke.isEmpty());
  QByteArray lower = doc;
  lower.replace("<Document", "<document").replace("</Document", "</document");
  const Datoteka none = UcitajIzvodCamt(lower, 2024);
  EXPECT_TRUE(none.greska.isEmpty());
  EXPECT_TRUE(none.stavke.isEmpty());
  EXPECT_FALSE(UcitajIzvodCamt("<Document><BkToCstmrStmt>", 2024).greska.isEmpty());
}

TEST(IzvodXml, TransactionsOfTheNationalStatement) {
  uzorci::Promet p;
  p.iznos = "1.234,56";
  p.naziv = "Kupac";
  p.partija = "HR2323600001101234565";
  p.opis = "Uplata";
  p.model = "HR00";
  p.broj = "55";
  uzorci::Promet d = p;
  d.oznaka = "D";
  d.iznos = "1250,50";
  d.datum = "20240229";
  const Datoteka x = UcitajIzvodXml(
      uzorci::xmlDocument(uzorci::xmlIzvod("12", "20240301", kFirma, uzorci::xmlPromet(p)) +
                          uzorci::xmlIzvod("13", "20240302", kFirma, uzorci::xmlPromet(d))),
      2024);
  ASSERT_TRUE(x.greska.isEmpty()) << x.greska;
  ASSERT_EQ(x.izvodi.size(), 2);
  EXPECT_EQ(x.izvodi[0].kljuc, "12");
  EXPECT_EQ(x.izvodi[1].datum, QDate(2024, 3, 2));
  ASSERT_EQ(x.stavke.size(), 2);
  EXPECT_EQ(x.stavke[0].strana, Strana::P);
  EXPECT_EQ(exact(x.stavke[0].iznos), "1234.5600");
  EXPECT_EQ(x.stavke[0].model, "HR00");
  EXPECT_EQ(x.stavke[0].broj, "55");
  EXPECT_EQ(x.stavke[1].strana, Strana::D);
  EXPECT_EQ(exact(x.stavke[1].iznos), "1250.5000");
  EXPECT_EQ(x.stavke[1].datum, QDate(2024, 2, 29));
  EXPECT_EQ(x.stavke[1].izvod, 1);
  // Element names below the root in any case; the root itself exactly.
  QByteArray upper =
      uzorci::xmlDocument(uzorci::xmlIzvod("1", "20240301", kFirma, uzorci::xmlPromet(p)));
  upper.replace("Promet>", "PROMET>");
  EXPECT_EQ(UcitajIzvodXml(upper, 2024).stavke.size(), 1);
  EXPECT_TRUE(
      UcitajIzvodXml(uzorci::xmlDocument(
                         uzorci::xmlIzvod("1", "20240301", kFirma, uzorci::xmlPromet(p)), "IZVODI"),
                     2024)
          .stavke.isEmpty());
}

TEST(IzvodXml, RefusalsNameTheLine) {
  struct Case {
    const char* what;
    uzorci::Promet p;
    const char* valuta;
    const char* says;
    const char* line;
  };
  uzorci::Promet base;
  const auto with = [&](auto change) {
    uzorci::Promet p = base;
    change(p);
    return p;
  };
  const Case cases[] = {
      {"side", with([](uzorci::Promet& p) { p.oznaka = "X"; }), "EUR", "strana \"X\"", "Redak 6:"},
      {"point decimal", with([](uzorci::Promet& p) { p.iznos = "1234.56"; }), "EUR",
       "iznos \"1234.56\"", "Redak 6:"},
      {"month 13", with([](uzorci::Promet& p) { p.datum = "20241301"; }), "EUR",
       "datum \"20241301\"", "Redak 6:"},
      {"currency", base, "HRK", "valuta \"HRK\"", "Redak 5:"},
  };
  for (const Case& c : cases) {
    const Datoteka d =
        UcitajIzvodXml(uzorci::xmlDocument(uzorci::xmlIzvod("1", "20240301", kFirma,
                                                            uzorci::xmlPromet(c.p), c.valuta)),
                       2024);
    EXPECT_TRUE(d.greska.contains(QString::fromUtf8(c.says))) << c.what << ": " << d.greska;
    EXPECT_TRUE(d.greska.startsWith(QLatin1String(c.line))) << c.what << ": " << d.greska;
  }
}

TEST(IzvodHub3, RecordsAndStatements) {
  using uzorci::hub3;
  const QStringList file = {hub3("900"),
                            uzorci::hub3Izvod("20240305"),
                            uzorci::hub3Promet("10", "HR2323600001101234565", "Dobavljac", " ",
                                               12550, "HR011234-5678", "Placanje racuna"),
                            uzorci::hub3Promet("20", "", "Kupac", "-", 12550, "", "Povrat"),
                            hub3("907"),
                            uzorci::hub3Izvod("20240306"),
                            hub3("907"),
                            hub3("909"),
                            hub3("999"),
                            uzorci::hub3Promet("20", "", "Poslije kraja", " ", 100, "", "")};
  const Datoteka d = UcitajIzvodTxt(file);
  ASSERT_TRUE(d.greska.isEmpty()) << d.greska;
  ASSERT_EQ(d.izvodi.size(), 2);
  EXPECT_EQ(d.izvodi[0].zavrsetak, 5);
  EXPECT_EQ(d.izvodi[1].zavrsetak, 7);
  EXPECT_EQ(d.izvodi[0].kljuc.size(), 64);
  EXPECT_NE(d.izvodi[0].kljuc, d.izvodi[1].kljuc);
  ASSERT_EQ(d.stavke.size(), 2);
  EXPECT_EQ(d.stavke[0].strana, Strana::D);
  EXPECT_EQ(exact(d.stavke[0].iznos), "125.5000");
  EXPECT_EQ(d.stavke[0].iban, "HR2323600001101234565");
  EXPECT_EQ(d.stavke[0].model, "HR01");
  EXPECT_EQ(d.stavke[0].broj, "1234-5678");
  EXPECT_EQ(d.stavke[0].opis, "Placanje racuna");
  EXPECT_EQ(d.stavke[0].linija, 3);
  EXPECT_EQ(d.stavke[0].datum, QDate(2024, 3, 5));
  EXPECT_EQ(exact(d.stavke[1].iznos), "-125.5000");
  // The same statement read again has the same key.
  EXPECT_EQ(UcitajIzvodTxt(file).izvodi[1].kljuc, d.izvodi[1].kljuc);
}

TEST(IzvodHub3, RefusedAndUnrecognisedFiles) {
  using uzorci::hub3;
  const QString ok = uzorci::hub3Promet("10", "", "A", " ", 100, "", "");
  struct Case {
    const char* what;
    QStringList file;
    const char* says;
  };
  const Case cases[] = {
      {"905 before 903", {hub3("900"), ok}, "Slog u retku 2: promet prije zaglavlja"},
      {"direction",
       {hub3("900"), uzorci::hub3Izvod("20240305"),
        uzorci::hub3Promet("30", "", "A", " ", 100, "", "")},
       "Slog u retku 3: smjer \"30\""},
      {"amount",
       {hub3("900"), uzorci::hub3Izvod("20240305"),
        hub3("905", {{1, "10"}, {228, "00000000001X550"}})},
       "Slog u retku 3: iznos"},
      {"date", {hub3("900"), uzorci::hub3Izvod("20241301"), ok}, "Slog u retku 2: datum"},
  };
  for (const Case& c : cases) {
    const Datoteka d = UcitajIzvodTxt(c.file);
    EXPECT_TRUE(d.greska.startsWith(QString::fromUtf8(c.says))) << c.what << ": " << d.greska;
  }
  EXPECT_TRUE(UcitajIzvodTxt({}).neprepoznata);
  EXPECT_TRUE(UcitajIzvodTxt({hub3("900").left(999)}).neprepoznata);
  EXPECT_TRUE(UcitajIzvodTxt({hub3("903")}).neprepoznata);
}

TEST(IzvodPregled, LinesNumbered) {
  EXPECT_EQ(Pregled({"a", "b"}), "0001:a\r\n0002:b\r\n");
  EXPECT_EQ(Retci("x\r\ny\n", Vrsta::Xml), QStringList({"x", "y"}));
  EXPECT_EQ(Retci("\xe8\n", Vrsta::Hub3), QStringList({QString::fromUtf8("č")}));
}

}  // namespace
