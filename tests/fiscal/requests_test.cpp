// The texts of the fiscal requests as written before signing.
#include <gtest/gtest.h>
#include <QLocale>
#include "company/dbconnection.h"
#include "company/recordset.h"
#include "fiscal/fiscalxml.h"
#include "fiscal/sylibfiskalizacija.h"
#include "support/testcontext.h"

namespace {

const QDateTime kNow(QDate(2025, 3, 5), QTime(14, 7, 9));

QString crlf(const char* text) {
  return QString::fromUtf8(text).replace(QLatin1String("\n"), QLatin1String("\r\n"));
}

std::unique_ptr<SyLibFiskalizacija> client() {
  auto c = std::make_unique<SyLibFiskalizacija>(
      CisPostavke{}, [](const CisPostavke& p) { return std::make_unique<CisKomponenta>(p); });
  c->Fiskalizacija_Cert_Apl_SubjectName_Oib = QStringLiteral("12345678903");
  c->Fiskalizacija_Sys_Uuid = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e");
  return c;
}

// A receipt with every block: VAT, consumption and other taxes, an exempt cent, a fee.
std::unique_ptr<SyLibFiskalizacija> receipt() {
  auto c = client();
  c->Fiskalizacija_Racun_USustPdv = QStringLiteral("true");
  c->Fiskalizacija_Racun_Dat = QDate(2025, 3, 5);
  c->Fiskalizacija_Racun_Vrijeme = QStringLiteral("14:07:09");
  c->Fiskalizacija_Racun_OznSlijed = QStringLiteral("P");
  c->Fiskalizacija_Racun_BrOznRac = 1234567890;
  c->Fiskalizacija_Racun_OznPosPr = QStringLiteral("POS1");
  c->Fiskalizacija_Racun_OznNapUr = QStringLiteral("2");
  c->Fiskalizacija_Racun_Pdv_Stopa = {25, 13};
  c->Fiskalizacija_Racun_Pdv_Osnovica = {Currency::fromDouble(100), Currency::fromDouble(10)};
  c->Fiskalizacija_Racun_Pdv_Iznos = {Currency::fromDouble(25), Currency::fromDouble(1.3)};
  c->Fiskalizacija_Racun_Pnp_Stopa = {3};
  c->Fiskalizacija_Racun_Pnp_Osnovica = {Currency::fromDouble(50)};
  c->Fiskalizacija_Racun_Pnp_Iznos = {Currency::fromDouble(1.5)};
  c->Fiskalizacija_Racun_OstaliPor_Naziv = {QStringLiteral("Porez na luksuz")};
  c->Fiskalizacija_Racun_OstaliPor_Stopa = {10};
  c->Fiskalizacija_Racun_OstaliPor_Osnovica = {Currency::fromDouble(20)};
  c->Fiskalizacija_Racun_OstaliPor_Iznos = {Currency::fromDouble(2)};
  c->Fiskalizacija_Racun_IznosOslobPdv = Currency::fromDouble(0.01);
  c->Fiskalizacija_Racun_Naknade_NazivN = {QStringLiteral("Povratna naknada")};
  c->Fiskalizacija_Racun_Naknade_IznosN = {Currency::fromDouble(0.5)};
  c->Fiskalizacija_Racun_IznosUkupno = Currency::fromDouble(190.31);
  c->Fiskalizacija_Racun_NacinPlac = QStringLiteral("G");
  c->Fiskalizacija_Racun_OibOper = QStringLiteral("98765432106");
  c->Fiskalizacija_Racun_ZastKod = QStringLiteral("e4d909c290d0fb1ca068ffaddf22cbd0");
  c->Fiskalizacija_Racun_OibPrimateljaRacuna = QStringLiteral("11111111119");
  return c;
}

TEST(FiscalRequestText, ReceiptWithEveryBlockLineByLine) {
  TestContext t;
  EXPECT_EQ(receipt()->RacunZahtjevTekst(kNow), crlf(R"(<?xml version='1.0' encoding='UTF-8'?>
<tns:RacunZahtjev xmlns:tns='http://www.apis-it.hr/fin/2012/types/f73' xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance' Id='signXmlId'>
  <tns:Zaglavlje>
    <tns:IdPoruke>0f8fad5b-d9cb-469f-a165-70867728950e</tns:IdPoruke>
    <tns:DatumVrijeme>05.03.2025T14:07:09</tns:DatumVrijeme>
  </tns:Zaglavlje>
  <tns:Racun>
    <tns:Oib>12345678903</tns:Oib>
    <tns:USustPdv>true</tns:USustPdv>
    <tns:DatVrijeme>05.03.2025T14:07:09</tns:DatVrijeme>
    <tns:OznSlijed>P</tns:OznSlijed>
    <tns:BrRac>
      <tns:BrOznRac>1234567890</tns:BrOznRac>
      <tns:OznPosPr>POS1</tns:OznPosPr>
      <tns:OznNapUr>2</tns:OznNapUr>
    </tns:BrRac>
    <tns:Pdv>
      <tns:Porez>
        <tns:Stopa>25.00</tns:Stopa>
        <tns:Osnovica>100.00</tns:Osnovica>
        <tns:Iznos>25.00</tns:Iznos>
      </tns:Porez>
      <tns:Porez>
        <tns:Stopa>13.00</tns:Stopa>
        <tns:Osnovica>10.00</tns:Osnovica>
        <tns:Iznos>1.30</tns:Iznos>
      </tns:Porez>
    </tns:Pdv>
    <tns:Pnp>
      <tns:Porez>
        <tns:Stopa>3.00</tns:Stopa>
        <tns:Osnovica>50.00</tns:Osnovica>
        <tns:Iznos>1.50</tns:Iznos>
      </tns:Porez>
    </tns:Pnp>
    <tns:OstaliPor>
      <tns:Porez>
        <tns:Naziv>Porez na luksuz</tns:Naziv>
        <tns:Stopa>10.00</tns:Stopa>
        <tns:Osnovica>20.00</tns:Osnovica>
        <tns:Iznos>2.00</tns:Iznos>
      </tns:Porez>
    </tns:OstaliPor>
    <tns:IznosOslobPdv>0.01</tns:IznosOslobPdv>
    <tns:Naknade>
      <tns:Naknada>
        <tns:NazivN>Povratna naknada</tns:NazivN>
        <tns:IznosN>0.50</tns:IznosN>
      </tns:Naknada>
    </tns:Naknade>
    <tns:IznosUkupno>190.31</tns:IznosUkupno>
    <tns:NacinPlac>G</tns:NacinPlac>
    <tns:OibOper>98765432106</tns:OibOper>
    <tns:ZastKod>e4d909c290d0fb1ca068ffaddf22cbd0</tns:ZastKod>
    <tns:NakDost>false</tns:NakDost>
  </tns:Racun>
</tns:RacunZahtjev>
)"));
}

TEST(FiscalRequestText, ConditionalLinesOfTheReceipt) {
  TestContext t;
  // Amounts are written with a point whatever the locale.
  QLocale::setDefault(QLocale(QLocale::Croatian, QLocale::Croatia));
  struct Case {
    const char* what;
    std::function<void(SyLibFiskalizacija&)> change;
    QStringList present, absent;
  };
  const Case cases[] = {
      {"no tax arrays",
       [](SyLibFiskalizacija& c) {
         c.Fiskalizacija_Racun_Pdv_Stopa.clear();
         c.Fiskalizacija_Racun_Pnp_Stopa.clear();
         c.Fiskalizacija_Racun_OstaliPor_Naziv.clear();
         c.Fiskalizacija_Racun_Naknade_NazivN.clear();
       },
       {},
       {"<tns:Pdv>", "<tns:Pnp>", "<tns:OstaliPor>", "<tns:Naknade>", "<tns:Porez>"}},
      {"exempt amount zero",
       [](SyLibFiskalizacija& c) { c.Fiskalizacija_Racun_IznosOslobPdv = {}; },
       {},
       {"IznosOslobPdv"}},
      {"margin and not taxable",
       [](SyLibFiskalizacija& c) {
         c.Fiskalizacija_Racun_IznosMarza = Currency::fromDouble(3);
         c.Fiskalizacija_Racun_IznosNePodlOpor = Currency::fromDouble(-0.5);
       },
       {"    <tns:IznosMarza>3.00</tns:IznosMarza>\r\n",
        "    <tns:IznosNePodlOpor>-0.50</tns:IznosNePodlOpor>\r\n"},
       {}},
      {"negative total under a comma locale",
       [](SyLibFiskalizacija& c) {
         c.Fiskalizacija_Racun_IznosUkupno = Currency::fromDouble(-12.5);
       },
       {"    <tns:IznosUkupno>-12.50</tns:IznosUkupno>\r\n"},
       {"-12,50"}},
      {"empty operator OIB",
       [](SyLibFiskalizacija& c) { c.Fiskalizacija_Racun_OibOper.clear(); },
       {"    <tns:OibOper>12345678903</tns:OibOper>\r\n"},
       {}},
      {"buyer OIB on 31.12.2025",
       [](SyLibFiskalizacija& c) { c.Fiskalizacija_Racun_Dat = QDate(2025, 12, 31); },
       {"<tns:DatVrijeme>31.12.2025T14:07:09</tns:DatVrijeme>"},
       {"OibPrimateljaRacuna"}},
      {"buyer OIB on 01.01.2026",
       [](SyLibFiskalizacija& c) { c.Fiskalizacija_Racun_Dat = QDate(2026, 1, 1); },
       {"    <tns:NakDost>false</tns:NakDost>\r\n"
        "    <tns:OibPrimateljaRacuna>11111111119</tns:OibPrimateljaRacuna>\r\n"
        "  </tns:Racun>\r\n"},
       {}},
      {"no buyer OIB in 2026",
       [](SyLibFiskalizacija& c) {
         c.Fiskalizacija_Racun_Dat = QDate(2026, 1, 1);
         c.Fiskalizacija_Racun_OibPrimateljaRacuna.clear();
       },
       {},
       {"OibPrimateljaRacuna"}},
      {"subsequent delivery",
       [](SyLibFiskalizacija& c) { c.Fiskalizacija_Racun_NakDost = true; },
       {"    <tns:NakDost>true</tns:NakDost>\r\n"},
       {"false"}},
      {"hand-written block and special purpose",
       [](SyLibFiskalizacija& c) {
         c.Fiskalizacija_Racun_ParagonBrRac = QStringLiteral("12/34");
         c.Fiskalizacija_Racun_Specnamj = QStringLiteral("98765432106");
       },
       {"    <tns:NakDost>false</tns:NakDost>\r\n"
        "    <tns:ParagonBrRac>12/34</tns:ParagonBrRac>\r\n"
        "    <tns:SpecNamj>98765432106</tns:SpecNamj>\r\n"},
       {}},
      {"a number beyond single precision",
       [](SyLibFiskalizacija& c) { c.Fiskalizacija_Racun_BrOznRac = 16777217; },
       {"<tns:BrOznRac>16777217</tns:BrOznRac>"},
       {}},
      {"values with characters special to XML",
       [](SyLibFiskalizacija& c) {
         c.Fiskalizacija_Racun_OznPosPr = QStringLiteral("A&B<1>");
         c.Fiskalizacija_Racun_Naknade_NazivN = {QStringLiteral("\"Ambalaža\" 'x'")};
       },
       {"<tns:OznPosPr>A&amp;B&lt;1&gt;</tns:OznPosPr>",
        "<tns:NazivN>&quot;Ambalaža&quot; &apos;x&apos;</tns:NazivN>"},
       {"A&B"}},
  };
  for (const Case& c : cases) {
    auto r = receipt();
    c.change(*r);
    const QString text = r->RacunZahtjevTekst(kNow);
    for (const QString& p : c.present)
      EXPECT_TRUE(text.contains(p)) << c.what << ": " << p.toStdString();
    for (const QString& a : c.absent)
      EXPECT_FALSE(text.contains(a)) << c.what << ": " << a.toStdString();
    EXPECT_TRUE(fiscal_xml::Parse(text.toUtf8())) << c.what;
  }
  QLocale::setDefault(QLocale::c());
}

TEST(FiscalRequestText, TipAndPaymentChangeFollowTheReceipt) {
  TestContext t;
  auto r = receipt();
  r->Fiskalizacija_Racun_Dat = QDate(2026, 2, 1);
  r->Fiskalizacija_Racun_ParagonBrRac = QStringLiteral("7/1");
  r->Fiskalizacija_Racun_ZastKod.clear();  // as on an instance that fiscalised nothing
  r->Fiskalizacija_Napojnica_IznosNapojnice = Currency::fromDouble(2.5);
  r->Fiskalizacija_Napojnica_NacinPlacanjaNapojnice = QStringLiteral("K");
  r->Fiskalizacija_PromijeniNacPlac_PromijenjeniNacinPlac = QStringLiteral("T");

  const QString tip = r->NapojnicaZahtjevTekst(kNow);
  EXPECT_TRUE(tip.startsWith(crlf(R"(<?xml version='1.0' encoding='UTF-8'?>
<tns:NapojnicaZahtjev xmlns:tns='http://www.apis-it.hr/fin/2012/types/f73' xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance' Id='signXmlId'>
)")));
  EXPECT_TRUE(tip.endsWith(crlf(R"(    <tns:ZastKod></tns:ZastKod>
    <tns:NakDost>false</tns:NakDost>
    <tns:Napojnica>
      <tns:iznosNapojnice>2.50</tns:iznosNapojnice>
      <tns:nacinPlacanjaNapojnice>K</tns:nacinPlacanjaNapojnice>
    </tns:Napojnica>
  </tns:Racun>
</tns:NapojnicaZahtjev>
)"))) << tip.toStdString();

  const QString change = r->PromijeniNacPlacZahtjevTekst(kNow);
  EXPECT_TRUE(change.endsWith(crlf(R"(    <tns:NakDost>false</tns:NakDost>
    <tns:ParagonBrRac>7/1</tns:ParagonBrRac>
    <tns:PromijenjeniNacinPlac>T</tns:PromijenjeniNacinPlac>
  </tns:Racun>
</tns:PromijeniNacPlacZahtjev>
)"))) << change.toStdString();
  EXPECT_FALSE(change.contains(QLatin1String("OibPrimateljaRacuna")));
}

TEST(FiscalRequestText, Premises) {
  TestContext t;
  auto c = client();
  c->Fiskalizacija_PoslovniProstor_Oznaka = QStringLiteral("SILOS1");
  c->Fiskalizacija_PoslovniProstor_Ulica = QStringLiteral("Šećerana");
  c->Fiskalizacija_PoslovniProstor_KucniBroj = QStringLiteral("12");
  c->Fiskalizacija_PoslovniProstor_KucniBrojDodatak = QStringLiteral("a");
  c->Fiskalizacija_PoslovniProstor_BrojPoste = QStringLiteral("31400");
  c->Fiskalizacija_PoslovniProstor_Naselje = QStringLiteral("Đakovo");
  c->Fiskalizacija_PoslovniProstor_Opcina = QStringLiteral("Đakovo");
  c->Fiskalizacija_PoslovniProstor_RadnoVrijeme = QStringLiteral("Pon-Pet 7-15 & Sub 7-12");
  c->Fiskalizacija_PoslovniProstor_DatumPocetkaPrimjene = QStringLiteral("01.04.2025");
  c->Fiskalizacija_PoslovniProstor_OznakaZatvaranja = QStringLiteral("Z");
  c->Fiskalizacija_PoslovniProstor_SpecNamj = QStringLiteral("98765432106");
  EXPECT_EQ(c->PoslovniProstorZahtjevTekst(kNow), crlf(R"(<?xml version='1.0' encoding='UTF-8'?>
<tns:PoslovniProstorZahtjev xmlns:tns='http://www.apis-it.hr/fin/2012/types/f73' Id='signXmlId'>
  <tns:Zaglavlje>
    <tns:IdPoruke>0f8fad5b-d9cb-469f-a165-70867728950e</tns:IdPoruke>
    <tns:DatumVrijeme>05.03.2025T14:07:09</tns:DatumVrijeme>
  </tns:Zaglavlje>
  <tns:PoslovniProstor>
    <tns:Oib>12345678903</tns:Oib>
    <tns:OznPoslProstora>SILOS1</tns:OznPoslProstora>
    <tns:AdresniPodatak>
      <tns:Adresa>
        <tns:Ulica>Šećerana</tns:Ulica>
        <tns:KucniBroj>12</tns:KucniBroj>
        <tns:KucniBrojDodatak>a</tns:KucniBrojDodatak>
        <tns:BrojPoste>31400</tns:BrojPoste>
        <tns:Naselje>Đakovo</tns:Naselje>
       <tns:Opcina>Đakovo</tns:Opcina>
      </tns:Adresa>
    </tns:AdresniPodatak>
    <tns:RadnoVrijeme>Pon-Pet 7-15 &amp; Sub 7-12</tns:RadnoVrijeme>
    <tns:DatumPocetkaPrimjene>01.04.2025</tns:DatumPocetkaPrimjene>
       <tns:OznakaZatvaranja>Z</tns:OznakaZatvaranja>
       <tns:SpecNamj>98765432106</tns:SpecNamj>
  </tns:PoslovniProstor>
</tns:PoslovniProstorZahtjev>
)"));

  // Only the street, no closing mark and no special purpose.
  auto bare = client();
  bare->Fiskalizacija_PoslovniProstor_DatumPocetkaPrimjene = QStringLiteral("01.04.2025");
  EXPECT_TRUE(bare->PoslovniProstorZahtjevTekst(kNow).contains(crlf(R"(      <tns:Adresa>
        <tns:Ulica></tns:Ulica>
      </tns:Adresa>
    </tns:AdresniPodatak>
    <tns:RadnoVrijeme></tns:RadnoVrijeme>
    <tns:DatumPocetkaPrimjene>01.04.2025</tns:DatumPocetkaPrimjene>
  </tns:PoslovniProstor>
)")));
}

// A fabricated recordset of text, date and number columns with the rows given.
std::unique_ptr<Recordset> rows(const QList<QPair<const char*, int>>& columns,
                                const QList<QVariantList>& values) {
  auto rs = std::make_unique<Recordset>();
  for (const auto& [name, type] : columns)
    rs->Fields().Append(QLatin1String(name), type, type == AdoType::VarWChar ? 80 : 0);
  rs->Open();
  for (const QVariantList& row : values) {
    rs->AddNew();
    for (int i = 0; i < row.size(); ++i) rs->Fields(i).SetValue(row.at(i));
    rs->Update();
  }
  return rs;
}

TEST(FiscalRequestText, PaymentReportCarriesEveryRowInOrder) {
  TestContext t;
  auto c = client();
  auto pay = rows({{"NAPLATA_BROJDOKUMENTA", AdoType::VarWChar},
                   {"NAPLATA_DATUMIZDAVANJA", AdoType::Date},
                   {"NAPLATA_OIBPOREZNIBROJIZDAVATELJA", AdoType::VarWChar},
                   {"NAPLATA_OIBPOREZNIBROJPRIMATELJA", AdoType::VarWChar},
                   {"NAPLATA_DATUMNAPLATE", AdoType::Date},
                   {"NAPLATA_NAPLACENIIZNOS", AdoType::Currency},
                   {"NAPLATA_NACINPLACANJA", AdoType::VarWChar}},
                  {{"1-1-1", QDate(2026, 1, 2), "12345678903", "98765432106", QDate(2026, 1, 5),
                    QVariant::fromValue(Currency::fromDouble(100.5)), "T"},
                   {"2-1-1", QDate(2026, 1, 3), "12345678903", "98765432106", QDate(2026, 1, 6),
                    QVariant::fromValue(Currency::fromDouble(-3)), "G"},
                   {"3<1", QDate(2026, 1, 4), "12345678903", "98765432106", QDate(2026, 1, 7),
                    QVariant::fromValue(Currency::fromDouble(0.1234)), "K"}});
  c->Fiskalizacija_eIzv_Naplata = pay.get();
  const QDateTime sent(QDate(2026, 1, 2), QTime(9, 5, 3));
  const QString text = c->IzvjesceTekst(SyLibFiskalizacija::Izvjesce::Naplata, sent);
  EXPECT_TRUE(text.startsWith(crlf(R"(<?xml version='1.0' encoding='UTF-8' standalone='no'?>
<soapenv:Envelope xmlns:soapenv='http://schemas.xmlsoap.org/soap/envelope/' xmlns:eiz='http://www.porezna-uprava.gov.hr/fin/2024/types/eIzvjestavanje'>
  <soapenv:Header/>
  <soapenv:Body>
    <eiz:EvidentirajNaplatuZahtjev eiz:id='id-0f8fad5b-d9cb-469f-a165-70867728950e'>
      <eiz:Zaglavlje>
        <eiz:datumVrijemeSlanja>2026-01-02T09:05:03.1234</eiz:datumVrijemeSlanja>
      </eiz:Zaglavlje>
      <eiz:Naplata>
        <eiz:brojDokumenta>1-1-1</eiz:brojDokumenta>
        <eiz:datumIzdavanja>2026-01-02</eiz:datumIzdavanja>
        <eiz:oibPorezniBrojIzdavatelja>12345678903</eiz:oibPorezniBrojIzdavatelja>
        <eiz:oibPorezniBrojPrimatelja>98765432106</eiz:oibPorezniBrojPrimatelja>
        <eiz:datumNaplate>2026-01-05</eiz:datumNaplate>
        <eiz:naplaceniIznos>100.50</eiz:naplaceniIznos>
        <eiz:nacinPlacanja>T</eiz:nacinPlacanja>
      </eiz:Naplata>
)"))) << text.toStdString();
  EXPECT_TRUE(text.endsWith(crlf(R"(        <eiz:brojDokumenta>3&lt;1</eiz:brojDokumenta>
        <eiz:datumIzdavanja>2026-01-04</eiz:datumIzdavanja>
        <eiz:oibPorezniBrojIzdavatelja>12345678903</eiz:oibPorezniBrojIzdavatelja>
        <eiz:oibPorezniBrojPrimatelja>98765432106</eiz:oibPorezniBrojPrimatelja>
        <eiz:datumNaplate>2026-01-07</eiz:datumNaplate>
        <eiz:naplaceniIznos>0.12</eiz:naplaceniIznos>
        <eiz:nacinPlacanja>K</eiz:nacinPlacanja>
      </eiz:Naplata>
   </eiz:EvidentirajNaplatuZahtjev>
  </soapenv:Body>
</soapenv:Envelope>
)"))) << text.toStdString();
  EXPECT_EQ(text.count(QLatin1String("<eiz:Naplata>")), 3);
  EXPECT_LT(text.indexOf(QLatin1String("1-1-1")), text.indexOf(QLatin1String("2-1-1")));
  EXPECT_TRUE(text.contains(QLatin1String("<eiz:naplaceniIznos>-3.00</eiz:naplaceniIznos>")));
}

TEST(FiscalRequestText, EInvoiceAndDeliveryReports) {
  TestContext t;
  auto c = client();
  auto zag = rows({{"ZAG_VRSTAERACUNA", AdoType::VarWChar},
                   {"ZAG_BROJDOKUMENTA", AdoType::VarWChar},
                   {"ZAG_DATUMIZDAVANJA", AdoType::Date},
                   {"ZAG_DATUMDOSPIJECAPLACANJA", AdoType::Date},
                   {"ZAG_DOKUMENTUKUPANIZNOS_NETO", AdoType::Currency},
                   {"ZAG_DOKUMENTUKUPANIZNOS_PLACENIIZNOS", AdoType::Currency}},
                  {{"I", "15-1-1", QDate(2026, 3, 1), QDate(2026, 3, 31),
                    QVariant::fromValue(Currency::fromDouble(1234.5)),
                    QVariant::fromValue(Currency::fromDouble(0))}});
  auto pdv = rows({{"PDV_KATEGORIJAPDV", AdoType::VarWChar}, {"PDV_STOPA", AdoType::Double}},
                  {{"S", 25.0}});
  auto poz = rows({{"POZ_KOLICINA", AdoType::Double},
                   {"POZ_ARTIKLNETOCIJENA", AdoType::Double},
                   {"POZ_ARTIKLNAZIV", AdoType::VarWChar}},
                  {{1.5, 0.123456, "Pšenica & ječam"}});
  auto none = rows({{"PDV_KATEGORIJAPDV", AdoType::VarWChar}}, {});
  c->Fiskalizacija_eRacun_Zag = zag.get();
  c->Fiskalizacija_eRacun_Pdv = pdv.get();
  c->Fiskalizacija_eRacun_Poz = poz.get();
  zag->MoveFirst();
  const QString e = c->IzvjesceTekst(SyLibFiskalizacija::Izvjesce::ERacun, kNow);
  for (const char* line :
       {"    <fis:EvidentirajERacunZahtjev fis:id='id-0f8fad5b-d9cb-469f-a165-70867728950e'>\r\n",
        "        <fis:datumVrijemeSlanja>2025-03-05T14:07:09.1234</fis:datumVrijemeSlanja>\r\n"
        "        <fis:vrstaERacuna>I</fis:vrstaERacuna>\r\n",
        "        <fis:datumIzdavanja>2026-03-01</fis:datumIzdavanja>\r\n",
        "        <fis:datumDospijecaPlacanja>2026-03-31</fis:datumDospijecaPlacanja>\r\n",
        "          <fis:neto>1234.50</fis:neto>\r\n",
        "          <fis:placeniIznos>0.00</fis:placeniIznos>\r\n",
        "        <fis:RaspodjelaPdv>\r\n          <fis:kategorijaPdv>S</fis:kategorijaPdv>\r\n",
        "          <fis:stopa>25.00</fis:stopa>\r\n",
        "          <fis:kolicina>1.500</fis:kolicina>\r\n",
        "          <fis:neto>0.12</fis:neto>\r\n"
        "          <fis:artiklNetoCijena>0.123456</fis:artiklNetoCijena>\r\n"
        "          <fis:artiklOsnovnaKolicina>1.000</fis:artiklOsnovnaKolicina>\r\n",
        "          <fis:artiklNaziv>Pšenica &amp; ječam</fis:artiklNaziv>\r\n",
        "            <fis:verzijaSheme>1</fis:verzijaSheme>\r\n",
        "        <fis:indikatorKopije>false</fis:indikatorKopije>\r\n      </fis:ERacun>\r\n"})
    EXPECT_TRUE(e.contains(QString::fromUtf8(line))) << line;
  EXPECT_TRUE(fiscal_xml::Parse(e.toUtf8()));

  c->Fiskalizacija_eRacun_Pdv = none.get();
  const QString d = c->IzvjesceTekst(SyLibFiskalizacija::Izvjesce::Isporuka, kNow);
  EXPECT_TRUE(d.contains(QLatin1String("        <eiz:vrstaRacuna>IR</eiz:vrstaRacuna>\r\n")));
  EXPECT_TRUE(d.contains(QLatin1String("<eiz:StavkaRacuna>")));
  for (const char* absent :
       {"RaspodjelaPdv", "datumDospijecaPlacanja", "oibOperatera", "PrijenosSredstava",
        "placeniIznos", "artiklOsnovnaKolicina", "<eiz:neto>0.12", "fis:"})
    EXPECT_FALSE(d.contains(QLatin1String(absent))) << absent;
  EXPECT_TRUE(fiscal_xml::Parse(d.toUtf8()));
}

TEST(FiscalReplyReaders, MessageCodeEchoAndReportAnswers) {
  TestContext t;
  const QByteArray two =
      "<r xmlns:tns='urn:x'><tns:SifraPoruke>p002</tns:SifraPoruke>"
      "<tns:SifraPoruke>p003</tns:SifraPoruke></r>";
  EXPECT_EQ(SyLibFiskalizacija::Fiskalizacija_Cis_NapojnicaOdgovor(two), QStringLiteral("p002"));
  EXPECT_EQ(SyLibFiskalizacija::Fiskalizacija_Cis_PromijeniNacPlacOdgovor(
                "<r xmlns:f='urn:x'><f:SifraPoruke>p002</f:SifraPoruke></r>"),
            QString());
  EXPECT_EQ(SyLibFiskalizacija::Fiskalizacija_Cis_NapojnicaOdgovor("<r><unclosed>"), QString());
  EXPECT_EQ(SyLibFiskalizacija::Fiskalizacija_Cis_EchoOdgovor(
                "<e:Envelope xmlns:e='urn:e'><e:Body><t:EchoResponse xmlns:t='urn:t'>proba š"
                "</t:EchoResponse></e:Body></e:Envelope>"),
            QStringLiteral("proba š"));
  // An entity of an internal DTD is never expanded: such a reply is not read at all.
  EXPECT_EQ(SyLibFiskalizacija::Fiskalizacija_Cis_EchoOdgovor(
                "<!DOCTYPE r [<!ENTITY x SYSTEM 'file:///etc/passwd'>]><r>&x;</r>"),
            QString());
  const QByteArray answer =
      "<s:Envelope xmlns:s='urn:s'><s:Body><eizv:EvidentirajNaplatuOdgovor xmlns:eizv='urn:e'>"
      "<eizv:datumVrijemeSlanja>2026-01-02T09:05:03</eizv:datumVrijemeSlanja>"
      "<eizv:idZahtjeva>abc</eizv:idZahtjeva><eizv:prihvacenZahtjev>true</eizv:prihvacenZahtjev>"
      "</eizv:EvidentirajNaplatuOdgovor></s:Body></s:Envelope>";
  EXPECT_EQ(SyLibFiskalizacija::Fiskalizacija_Cis_EvidentirajNaplatuOdgovor(answer),
            (QStringList{QStringLiteral("2026-01-02T09:05:03"), QStringLiteral("abc"),
                         QStringLiteral("true"), QString()}));
  EXPECT_EQ(SyLibFiskalizacija::Fiskalizacija_Cis_EvidentirajERacunOdgovor(answer),
            (QStringList{QString(), QString(), QString(), QString()}));
}

}  // namespace
