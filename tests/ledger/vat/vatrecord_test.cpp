#include <QFile>

#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "dbtools/attachments/dregattachments.h"
#include "support/db/failtrigger.h"
#include "trade/tradedb.h"
#include "vatdb.h"

using pdvk::Kontrole;

namespace {

using Row = QHash<QString, QVariant>;

pdvk::Postavke plain() {
  pdvk::Postavke p;
  p.godina = 2024;
  return p;
}

Kontrole loaded(const Row& row, const pdvk::Postavke& p = plain()) {
  Kontrole k = pdvk::Prazno();
  pdvk::UcitajStavku(row, p, k);
  return k;
}

QVariant column(const pdvk::Stupci& s, const char* name) {
  for (const auto& [n, v] : s)
    if (n == QLatin1String(name)) return v;
  return QStringLiteral("<none>");
}

// What a list shows: its item's text, "-" for no selection.
QString shows(const Kontrole& k, const char* list, const QStringList& items) {
  const QVariant v = k.value(QLatin1String(list));
  return v.isNull() ? QStringLiteral("-") : items.value(v.toInt(), QStringLiteral("?"));
}

}  // namespace

// How each stored value shows: the lists that count from 1 and from 0, the 234 of the tax
// exemption box, the cost share only on a paid slot, the empty date of a payment.
TEST(VatRecordLoad, StoredEncodingsShowAsTheBindingSays) {
  struct Case {
    const char* what;
    Row row;
    const char* list;
    QStringList items;
    QString shown;
  };
  const QStringList nacin = pdvk::ListaNacin(), udio = pdvk::ListaUdio();
  const Case cases[] = {
      {"PDVK_1PDVOBR 1",
       {{"PDVK_1PDVOBR", 1}},
       "cbox_pdvk_1pdvobr",
       pdvk::Lista1PdvObr(),
       "III.1. Pretporez od primljenih isporuka u tuzemstvu"},
      {"PDVK_1PDVOBR 8",
       {{"PDVK_1PDVOBR", 8}},
       "cbox_pdvk_1pdvobr",
       pdvk::Lista1PdvObr(),
       "III.8. Pretporez pri uvozu - obračunsko plaćanje PDV-a"},
      {"PDVK_1PDVOBR 0",
       {{"PDVK_1PDVOBR", 0}},
       "cbox_pdvk_1pdvobr",
       pdvk::Lista1PdvObr(),
       "III.1. Pretporez od primljenih isporuka u tuzemstvu"},
      {"PDVK_1PDVOBR 9",
       {{"PDVK_1PDVOBR", 9}},
       "cbox_pdvk_1pdvobr",
       pdvk::Lista1PdvObr(),
       "III.1. Pretporez od primljenih isporuka u tuzemstvu"},
      {"PDVK_2PDVOBR 0",
       {{"PDVK_2PDVOBR", 0}},
       "cbox_pdvk_2pdvobr",
       pdvk::Lista2PdvObr(),
       "II.  Oporezive transakcije"},
      {"PDVK_2PDVOBR 1",
       {{"PDVK_2PDVOBR", 1}},
       "cbox_pdvk_2pdvobr",
       pdvk::Lista2PdvObr(),
       "I.1. Isporuke u RH za koje pdv obračunava primatelj (tuzemni prijenos porezne obveze)"},
      {"PDVK_2PDVOBR -1",
       {{"PDVK_2PDVOBR", -1}},
       "cbox_pdvk_2pdvobr",
       pdvk::Lista2PdvObr(),
       "II.  Oporezive transakcije"},
      {"PDVK_Z 1", {{"PDVK_Z", 1}}, "cbox_pdvk_z", pdvk::ListaZ(), "1 - Može se odbiti"},
      {"PDVK_Z Null",
       {{"PDVK_Z", QVariant()}},
       "cbox_pdvk_z",
       pdvk::ListaZ(),
       "1 - Može se odbiti"},
      {"PDVK_Z 0", {{"PDVK_Z", 0}}, "cbox_pdvk_z", pdvk::ListaZ(), "-"},
      {"PDVK_ORAC 1", {{"PDVK_ORAC", 1}}, "cbox_pdvk_orac", pdvk::ListaOrac(), "1 - R1"},
      {"PDVK_ORAC 0",
       {{"PDVK_ORAC", 0}},
       "cbox_pdvk_orac",
       pdvk::ListaOrac(),
       "0 - Nije u sustavu PDV-a"},
      {"PDVK_ORAC Null", {{"PDVK_ORAC", QVariant()}}, "cbox_pdvk_orac", pdvk::ListaOrac(), "-"},
      {"share 4 paid",
       {{"PDVK_904I", money(120)}, {"PDVK_UNO04", 4}},
       "cbox_pdvk_uno04",
       udio,
       "50% priznati troškovi"},
      {"share 3 paid",
       {{"PDVK_904I", money(120)}, {"PDVK_UNO04", 3}},
       "cbox_pdvk_uno04",
       udio,
       "nepriznati troškovi"},
      {"share 5 unpaid",
       {{"PDVK_904I", money(0)}, {"PDVK_UNO04", 5}},
       "cbox_pdvk_uno04",
       udio,
       "-"},
      {"kind 2", {{"PDVK_902N", 2}}, "cbox_pdvk_902n", nacin, "2 - preko računa"},
      {"kind 0", {{"PDVK_902N", 0}}, "cbox_pdvk_902n", nacin, "-"},
  };
  for (const Case& c : cases) EXPECT_EQ(shows(loaded(c.row), c.list, c.items), c.shown) << c.what;

  for (const auto& [stored, ticked] : {std::pair{234, true}, {1, false}, {-1, false}, {0, false}})
    EXPECT_EQ(loaded({{"PDVK_UNO", stored}}).value("chkb_pdvk_uno").toBool(), ticked) << stored;
  EXPECT_TRUE(
      loaded({{"PDVK_901D", QDateTime(EmptyDate(), QTime())}}).value("tdbd_pdvk_901d").isNull());
  EXPECT_EQ(
      loaded({{"PDVK_901D", QDateTime(day(2024, 3, 9), QTime())}}).value("tdbd_pdvk_901d").toDate(),
      day(2024, 3, 9));
  // The posting date keeps a stored empty date (30.12.1899); only payment dates hide it.
  EXPECT_EQ(loaded({{"PDVK_DAT", QDateTime(EmptyDate(), QTime())}}).value("tdbd_pdvk_dat").toDate(),
            EmptyDate());
}

// The split of the non-taxable total is filled only when the record has none.
TEST(VatRecordLoad, NonTaxableSplitFilledByTheReturnRow) {
  struct Case {
    const char* what;
    Row row;
    std::map<int, double> parts;  // the parts that are not 0
  };
  const auto record = [](double total, int row, std::map<int, double> parts) {
    Row r{{"PDVK_2OSNNPO", money(total)}, {"PDVK_2PDVOBR", row}};
    for (const auto& [n, v] : parts)
      r.insert(QStringLiteral("PDVK_2OSNNPO%1").arg(n, 2, 10, QLatin1Char('0')), money(v));
    return r;
  };
  const Case cases[] = {
      {"row 5", record(1000, 5, {}), {{5, 1000}}},
      {"row 0", record(1000, 0, {}), {{8, 1000}}},
      {"row 12", record(1000, 12, {}), {}},
      {"no total", record(0, 0, {{3, 50}}), {}},
      {"split kept", record(1000, 0, {{1, 400}}), {{1, 400}}},
  };
  for (const Case& c : cases) {
    const Kontrole k = loaded(c.row);
    for (int n = 1; n <= 10; ++n)
      EXPECT_EQ(k.value(pdvk::Dio(n)).value<Currency>(),
                Currency::fromDouble(c.parts.count(n) ? c.parts.at(n) : 0))
          << c.what << " part " << n;
  }
}

// The posting lines and the margin scheme are read only under their settings.
TEST(VatRecordLoad, SettingsDecideWhatIsRead) {
  const Row row{{"PDVK_801KON", "4000"}, {"PDVK_PPOM", 1}, {"PDVK_PPOM_NAZDOB", "Traktor"}};
  const Kontrole off = loaded(row);
  EXPECT_EQ(off.value("tdbt_pdvk_801kon").toString(), QString());
  EXPECT_FALSE(off.value("chkb_pdvk_ppom").toBool());
  pdvk::Postavke on = plain();
  on.kontiranje = on.ppom = true;
  const Kontrole k = loaded(row, on);
  EXPECT_EQ(k.value("tdbt_pdvk_801kon").toString(), "4000");
  EXPECT_TRUE(k.value("chkb_pdvk_ppom").toBool());
  EXPECT_EQ(k.value("tdbt_pdvk_ppom_nazdob").toString(), "Traktor");
}

TEST(VatRecordWrite, StoredEncodings) {
  Kontrole k = pdvk::Prazno();
  k.insert("tdbt_pdvk_tisp", " UR ");
  k.insert("tdbt_pdvk_npar", " Kupac ");
  k.insert("chkb_pdvk_uno", true);
  k.insert("cbox_pdvk_1pdvobr", 2);
  k.insert("tdbn_pdvk_901i", money(50));
  k.insert("cbox_pdvk_901n", 1);
  k.insert("cbox_pdvk_uno01", 4);
  const pdvk::Stupci book = pdvk::UpisStavke(k, pdvk::Ura, plain(), false, 0, "marko");
  EXPECT_EQ(column(book, "PDVK_TISP").toString(), "UR");
  EXPECT_EQ(column(book, "PDVK_NPAR").toString(), " Kupac ");
  EXPECT_EQ(column(book, "PDVK_UNO").toInt(), 234);
  EXPECT_EQ(column(book, "PDVK_Y").toInt(), 1);
  EXPECT_EQ(column(book, "PDVK_1PDVOBR").toInt(), 3);
  EXPECT_EQ(column(book, "PDVK_2PDVOBR").toInt(), 0);
  EXPECT_EQ(column(book, "PDVK_901N").toInt(), 2);
  EXPECT_EQ(column(book, "PDVK_902N").toInt(), 0);
  EXPECT_EQ(column(book, "PDVK_UNO01").toInt(), 4);
  EXPECT_EQ(column(book, "PDVK_UNO02").toInt(), -1);
  EXPECT_EQ(column(book, "PDVK_902D").toDate(), EmptyDate());
  EXPECT_EQ(column(book, "PDVK_USR").toString(), "marko");
  EXPECT_EQ(column(book, "FPGP_PDV").toString(), "<none>");

  // A record loaded with 234 and saved unchanged keeps 234; unticked stores 0.
  const Kontrole again = loaded({{"PDVK_UNO", 234}});
  EXPECT_EQ(column(pdvk::UpisStavke(again, pdvk::Ura, plain(), false, 0, {}), "PDVK_UNO").toInt(),
            234);
  EXPECT_EQ(column(pdvk::UpisStavke(pdvk::Prazno(), pdvk::Ura, plain(), false, 0, {}), "PDVK_UNO")
                .toInt(),
            0);
  for (const auto& [vpr, mark] : {std::pair{1, "U"}, {2, "I"}, {3, ""}}) {
    const pdvk::Stupci line = pdvk::UpisStavke(k, pdvk::Ura, plain(), true, vpr, "marko");
    EXPECT_EQ(column(line, "FPGP_PDV").toString(), QLatin1String(mark)) << vpr;
    EXPECT_EQ(column(line, "PDVK_USR").toString(), "<none>");
  }
}

TEST(VatRecordProposal, PostingDateInTheBusinessYear) {
  EXPECT_EQ(pdvk::DatumPrijedlog(day(2024, 2, 29), 2023), day(2023, 3, 1));
  EXPECT_EQ(pdvk::DatumPrijedlog(day(2025, 1, 15), 2024), day(2024, 1, 15));
  EXPECT_EQ(pdvk::IdPriloga("UR ", 7, 1), "UR/7/1");
  EXPECT_FALSE(pdvk::CudanDatum(day(2022, 3, 5), day(2024, 3, 5)));
  EXPECT_TRUE(pdvk::CudanDatum(day(2020, 3, 5), day(2024, 3, 5)));
  EXPECT_TRUE(pdvk::ViesZaBroj("HR12345678901"));
  EXPECT_TRUE(pdvk::ViesZaBroj("DE123456789"));
  EXPECT_FALSE(pdvk::ViesZaBroj("12345678901"));
}

// The prefill from a journal line by the company's VAT system and the partner.
TEST(VatRecordProposal, FromAJournalLine) {
  const Row line{{"FPGP_POZ", 3},
                 {"FPGP_DAT", QDateTime(day(2024, 3, 5), QTime())},
                 {"FPGP_ANS", "200"},
                 {"FPGP_RAC", "R-1"},
                 {"FPGP_DVO", QDateTime(EmptyDate(), QTime())},
                 {"FPGP_VAL", QDateTime(day(2024, 4, 4), QTime())},
                 {"FPGP_DUG", money(60)},
                 {"FPGP_POT", money(40)}};
  const pdvk::Partner eu{"Lieferant GmbH", {}, {}, "DE123456789", {}};
  Kontrole k = pdvk::Prazno();
  pdvk::IzStavkeTemeljnice(line, "UR", 7, pdvk::Ura, plain(), &eu, true, k);
  EXPECT_EQ(k.value("tdbt_pdvk_fin").toString(), "UR/7/3");
  EXPECT_EQ(k.value("tdbn_pdvk_tpoz").toInt(), 3);
  EXPECT_EQ(k.value("tdbn_pdvk_1racuk").value<Currency>(), Currency::fromDouble(100));
  EXPECT_TRUE(k.value("tdbd_pdvk_drac").isNull());
  EXPECT_EQ(k.value("tdbd_pdvk_vrac").toDate(), day(2024, 4, 4));
  EXPECT_EQ(k.value("tdbt_pdvk_bpar").toString(), "DE123456789");
  EXPECT_EQ(k.value("cbox_pdvk_1pdvobr").toInt(), 2);

  // A partner in R2 of a company in R1: paid-basis deduction.
  const pdvk::Partner r2{"Obrt R2", {}, "98765432109", {}, "2"};
  Kontrole r = pdvk::Prazno();
  pdvk::IzStavkeTemeljnice(line, "UR", 7, pdvk::Ura, plain(), &r2, true, r);
  EXPECT_EQ(r.value("cbox_pdvk_z").toInt(), 1);
  EXPECT_EQ(r.value("tdbt_pdvk_bpar").toString(), "98765432109");
  EXPECT_EQ(r.value("cbox_pdvk_1pdvobr").toInt(), 0);

  // An issued invoice of a company outside the VAT system is all non-taxable.
  pdvk::Postavke outside = plain();
  outside.orac = 0;
  Kontrole i = pdvk::Prazno();
  pdvk::IzStavkeTemeljnice(line, "UR", 7, pdvk::Ira, outside, nullptr, true, i);
  EXPECT_EQ(i.value("cbox_pdvk_z").toInt(), 2);
  EXPECT_EQ(i.value("cbox_pdvk_orac").toInt(), 0);
  EXPECT_EQ(i.value("tdbn_pdvk_2osnnpo").value<Currency>(), Currency::fromDouble(100));
  EXPECT_EQ(i.value(pdvk::Dio(8)).value<Currency>(), Currency::fromDouble(100));

  // Issued: the EU row by the tax number, or I.8 for profile 39 on account 1130.
  Kontrole eus = pdvk::Prazno();
  pdvk::IzStavkeTemeljnice(line, "UR", 7, pdvk::Ira, plain(), &eu, true, eus);
  EXPECT_EQ(eus.value("cbox_pdvk_2pdvobr").toInt(), 3);
  EXPECT_EQ(eus.value("cbox_pdvk_z").toInt(), 0);
  pdvk::Postavke profile = plain();
  profile.kor = 39;
  Row own = line;
  own.insert("FPGP_KON", "1130");
  Kontrole home = pdvk::Prazno();
  pdvk::IzStavkeTemeljnice(own, "UR", 7, pdvk::Ira, profile, nullptr, true, home);
  EXPECT_EQ(home.value("cbox_pdvk_2pdvobr").toInt(), 8);
}

TEST(VatRecordProposal, DeductibilityMovesTheInputTax) {
  Kontrole k = pdvk::Prazno();
  k.insert("tdbn_pdvk_1p25mo", money(20));
  k.insert("tdbn_pdvk_1p05no", money(5));
  pdvk::PremjestiPretporez(2, k);
  EXPECT_EQ(k.value("tdbn_pdvk_1p25no").value<Currency>(), Currency::fromDouble(20));
  EXPECT_EQ(k.value("tdbn_pdvk_1p25mo").value<Currency>(), Currency());
  pdvk::PremjestiPretporez(0, k);
  EXPECT_EQ(k.value("tdbn_pdvk_1p25mo").value<Currency>(), Currency::fromDouble(20));
  EXPECT_EQ(k.value("tdbn_pdvk_1p05mo").value<Currency>(), Currency::fromDouble(5));
  EXPECT_EQ(k.value("tdbn_pdvk_1p05no").value<Currency>(), Currency());
}

// The refusals of the save, in their order, each with its message and field; nothing stored.
TEST_P(VatTest, ChecksRefuseInTheirOrder) {
  struct Case {
    const char* what;
    std::function<void(Kontrole&)> change;
    int book;
    const char* message;
    const char* field;
  };
  const Case cases[] = {
      {"number 0 before anything else",
       [](Kontrole& k) {
         k.insert("tdbn_pdvk_trbr", 0);
         k.insert("tdbt_pdvk_par", QString());
         k.insert("tdbd_pdvk_dat", QVariant());
       },
       pdvk::Ura, "Redni broj temeljnice mora biti popunjen!", "tdbn_pdvk_trbr"},
      {"position 0", [](Kontrole& k) { k.insert("tdbn_pdvk_tpoz", 0); }, pdvk::Ura,
       "Pozicija temeljnice mora biti popunjen!", "tdbn_pdvk_tpoz"},
      {"no posting date", [](Kontrole& k) { k.insert("tdbd_pdvk_dat", QVariant()); }, pdvk::Ura,
       "Datum knjiženja mora biti popunjen!", "tdbd_pdvk_dat"},
      {"unknown partner", [](Kontrole& k) { k.insert("tdbt_pdvk_par", "999"); }, pdvk::Ura,
       "Šifra partnera ne postoji u matičnim podacima!", "tdbt_pdvk_par"},
      {"no kind of invoice", [](Kontrole& k) { k.insert("cbox_pdvk_orac", QVariant()); }, pdvk::Ura,
       "Vrsta računa mora biti popunjena!", "cbox_pdvk_orac"},
      {"no due date", [](Kontrole& k) { k.insert("tdbd_pdvk_vrac", QVariant()); }, pdvk::Ura,
       "Valuta računa mora biti popunjen!", "tdbd_pdvk_vrac"},
      {"EU acquisition without the VAT id",
       [](Kontrole& k) {
         k.insert("tdbt_pdvk_par", "200");
         k.insert("tdbt_pdvk_bpar", "DE999");
         k.insert("cbox_pdvk_1pdvobr", 2);
       },
       pdvk::Ura,
       "Kod evidencije transakcije stjecanja dobara i usluga iz zemalja EU mora biti unešen PDV "
       "ident. broj!",
       "tdbt_pdvk_bpar"},
      {"EU supply without the VAT id",
       [](Kontrole& k) {
         k.insert("tdbt_pdvk_par", "200");
         k.insert("tdbt_pdvk_bpar", "DE999");
         k.insert("cbox_pdvk_2pdvobr", 4);
       },
       pdvk::Ira,
       "Kod evidencije transakcije isporuke dobara i usluga u zemlje EU mora biti unešen PDV "
       "ident. "
       "broj!",
       "tdbt_pdvk_bpar"},
      {"split 60.00 + 39.99 of 100.00",
       [](Kontrole& k) {
         k.insert("tdbn_pdvk_2osnnpo", money(100));
         k.insert(pdvk::Dio(1), money(60));
         k.insert(pdvk::Dio(2), money(39.99));
       },
       pdvk::Ira,
       "Zbroj pojedinačnih neoporezivih iznosa od 1 do 10 nije jednak ukupnom iznosu neoporezivih "
       "iznosa!",
       ""},
      {"paid slot without a date", [](Kontrole& k) { k.insert("tdbn_pdvk_905i", money(50)); },
       pdvk::Ura, "Datum mora biti popunjen!", "tdbd_pdvk_905d"},
      {"paid received slot without a cost share",
       [](Kontrole& k) {
         k.insert("tdbn_pdvk_905i", money(50));
         k.insert("tdbd_pdvk_905d", day(2024, 3, 9));
         k.insert("cbox_pdvk_905n", 1);
       },
       pdvk::Ura, "KPI - Priznati troškovi moraju biti izabrani!", "cbox_pdvk_uno05"},
  };
  for (const Case& c : cases) {
    auto rs = book();
    pdvk::Zahtjev z;
    z.poziv = 0;
    z.knjiga = c.book;
    z.nacin = pdvk::Nacin::Dodavanje;
    z.k = received();
    c.change(z.k);
    z.knjigaRs = rs.get();
    const pdvk::Rezultat r = pdvk::Pohrani(conn(), z);
    EXPECT_FALSE(r.ok) << c.what;
    EXPECT_EQ(shown(), QStringList{QString::fromUtf8(c.message)}) << c.what;
    EXPECT_EQ(r.polje, QLatin1String(c.field)) << c.what;
  }
  EXPECT_EQ(count("PDVK2024"), 0);

  // The same split 60.00 + 40.00 and a partner whose VAT id is typed pass.
  auto rs = book();
  pdvk::Zahtjev z;
  z.poziv = 0;
  z.knjiga = pdvk::Ira;
  z.nacin = pdvk::Nacin::Dodavanje;
  z.k = received();
  z.k.insert("tdbt_pdvk_par", "200");
  z.k.insert("tdbt_pdvk_bpar", "DE123456789");
  z.k.insert("cbox_pdvk_2pdvobr", 3);
  z.k.insert("tdbn_pdvk_2osnnpo", money(100));
  z.k.insert(pdvk::Dio(1), money(60));
  z.k.insert(pdvk::Dio(2), money(40));
  z.knjigaRs = rs.get();
  EXPECT_TRUE(pdvk::Pohrani(conn(), z).ok) << shown().join('|').toStdString();
  EXPECT_EQ(count("PDVK2024"), 1);
}

// A posting date in a period whose return is computed asks, unless the VAT is deducted on
// payment.
TEST_P(VatTest, ClosedPeriodAsks) {
  ASSERT_TRUE(d->insert("PDVO2024", {{"PDVO_RBR", "02"},
                                     {"PDVO_OD", day(2024, 2, 1)},
                                     {"PDVO_DO", day(2024, 2, 29)},
                                     {"PDVO_OBR", 0}}));
  ASSERT_TRUE(d->insert("PDVO2024", {{"PDVO_RBR", "03"},
                                     {"PDVO_OD", day(2024, 3, 1)},
                                     {"PDVO_DO", day(2024, 3, 31)},
                                     {"PDVO_OBR", 1}}));
  const QString question = QStringLiteral(
      "Datum knjiženja ulazi u razdoblje za koje je napravljen obračun PDV-a.\r\nNastavak?");
  auto rs = book();
  pdvk::Zahtjev z;
  z.poziv = 0;
  z.nacin = pdvk::Nacin::Dodavanje;
  z.k = received();
  z.knjigaRs = rs.get();
  d->t.answers = {SyLibClsMsg::No};
  EXPECT_FALSE(pdvk::Pohrani(conn(), z).ok);
  EXPECT_EQ(shown(), QStringList{question});
  z.k.insert("tdbd_pdvk_dat", day(2024, 2, 10));
  z.k.insert("tdbd_pdvk_drac", day(2024, 2, 10));
  EXPECT_TRUE(pdvk::Pohrani(conn(), z).ok);
  EXPECT_EQ(shown(), QStringList());
  z.k = received();
  z.k.insert("tdbn_pdvk_trbr", 8);
  z.k.insert("cbox_pdvk_z", 1);
  EXPECT_TRUE(pdvk::Pohrani(conn(), z).ok);
  EXPECT_EQ(shown(), QStringList());
  EXPECT_EQ(count("PDVK2024"), 2);
}

// A new record takes the first free number of its book, kind and position, and the caller's
// book shows it.
TEST_P(VatTest, NewRecordTakesTheFirstFreeNumber) {
  for (int n : {15, 16})
    ASSERT_TRUE(d->insert(
        "PDVK2024", {{"PDVK_X", 1}, {"PDVK_TISP", "UR"}, {"PDVK_TRBR", n}, {"PDVK_TPOZ", 1}}));
  ASSERT_TRUE(d->insert("PDVK2024",
                        {{"PDVK_X", 2}, {"PDVK_TISP", "UR"}, {"PDVK_TRBR", 17}, {"PDVK_TPOZ", 1}}));
  ASSERT_TRUE(d->insert("PDVK2024",
                        {{"PDVK_X", 1}, {"PDVK_TISP", "UR"}, {"PDVK_TRBR", 17}, {"PDVK_TPOZ", 2}}));
  qint32 next = 0;
  ASSERT_TRUE(pdvk::SljedeciBroj(conn(), pdvk::Ura, "UR", &next));
  EXPECT_EQ(next, 18);
  ASSERT_TRUE(pdvk::SljedeciBroj(conn(), pdvk::Ura, "TEM", &next));
  EXPECT_EQ(next, 1);
  EXPECT_EQ(pdvk::SljedecaPozicija(conn(), "UR", 17), 3);  // both books
  EXPECT_EQ(pdvk::SljedecaPozicija(conn(), "UR", 99), 0);
  EXPECT_TRUE(pdvk::KljucPostoji(conn(), pdvk::Ura, "UR", 16, 1));
  EXPECT_FALSE(pdvk::KljucPostoji(conn(), pdvk::Ira, "UR", 16, 1));

  auto rs = book();
  pdvk::Zahtjev z;
  z.poziv = 0;
  z.nacin = pdvk::Nacin::Dodavanje;
  z.k = received();
  z.k.insert("tdbn_pdvk_trbr", 15);
  z.knjigaRs = rs.get();
  const pdvk::Rezultat r = pdvk::Pohrani(conn(), z);
  ASSERT_TRUE(r.ok) << shown().join('|').toStdString();
  EXPECT_EQ(r.rbr, 17);
  EXPECT_EQ(z.k.value("tdbn_pdvk_trbr").toInt(), 17);
  EXPECT_EQ(rs->Fields("PDVK_TRBR").Value().toInt(), 17);
  EXPECT_EQ(tradedb::text(rs->Fields("PDVK_USR").Value()), "marko");
  EXPECT_EQ(
      d->scalar(
           "SELECT COUNT(*) FROM PDVK2024 WHERE PDVK_X = 1 AND PDVK_TRBR = 17 AND PDVK_TPOZ = 1")
          .toInt(),
      1);
}

// From a journal line the record goes into the line's row, keyed by the line whatever the
// boxes show, after the question about differing amounts; PDVK is not written.
TEST_P(VatTest, JournalLineRowTakesTheRecord) {
  auto rs = line(1, "100", 100, 0);
  pdvk::Zahtjev z;
  z.poziv = 1;
  z.linija = rs.get();
  z.isp = "UR";
  z.rbr = 7;
  z.k = received();
  z.k.insert("tdbn_pdvk_1racuk", money(99.99));
  z.k.insert("tdbt_pdvk_tisp", "TEM");
  z.k.insert("tdbn_pdvk_tpoz", 9);
  const QString question = QStringLiteral(
      "Iznosi računa u financijskoj evidenciji i poreznoj evidenciji nisu jednaki.\r\nU "
      "financijskoj =100,00 a u poreznoj = 99,99\r\nNastavak?");
  d->t.answers = {SyLibClsMsg::No};
  EXPECT_FALSE(pdvk::Pohrani(conn(), z).ok);
  EXPECT_EQ(shown(), QStringList{question});
  EXPECT_TRUE(rs->Fields("PDVK_TISP").IsNull());

  d->t.answers = {SyLibClsMsg::Yes};
  const pdvk::Rezultat r = pdvk::Pohrani(conn(), z);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(shown(), QStringList{question});
  EXPECT_EQ(tradedb::text(rs->Fields("PDVK_TISP").Value()), "UR");
  EXPECT_EQ(rs->Fields("PDVK_TRBR").Value().toInt(), 7);
  EXPECT_EQ(rs->Fields("PDVK_TPOZ").Value().toInt(), 3);
  EXPECT_EQ(tradedb::text(rs->Fields("FPGP_PDV").Value()), "U");
  EXPECT_EQ(tradedb::num(rs->Fields("PDVK_1RACUK").Value()), 99.99);
  EXPECT_EQ(rs->Fields("PDVK_UNO").Value().toInt(), 0);
  EXPECT_EQ(count("PDVK2024"), 0);

  // The line's partner binds the record's.
  z.k.insert("tdbn_pdvk_1racuk", money(100));
  z.k.insert("tdbt_pdvk_par", "300");
  z.k.insert("tdbt_pdvk_npar", "Obrt R2");
  EXPECT_FALSE(pdvk::Pohrani(conn(), z).ok);
  EXPECT_EQ(shown(), QStringList{"Šifra partnera mora biti 100"});
}

namespace {

QString file(TestContext& t, const QString& name, const QByteArray& bytes) {
  QFile f(t.path(name));
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
  return f.fileName();
}

}  // namespace

// A record of the book with its payments, KPI and turnover rows and two attachments, saved
// whole; a failure in any step leaves none of it.
TEST_P(VatTest, BookRecordSavedWholeOrNotAtAll) {
  const auto request = [&](Recordset& rs, Recordset& attachments) {
    pdvk::Zahtjev z;
    z.poziv = 0;
    z.knjiga = pdvk::Ira;
    z.nacin = pdvk::Nacin::Dodavanje;
    z.k = received();
    z.k.insert("tdbn_pdvk_1racuk", money(0));
    z.k.insert("tdbn_pdvk_2racuk", money(1300));
    z.k.insert("tdbn_pdvk_2osn25", money(1040));
    z.k.insert("tdbn_pdvk_2por25", money(260));
    for (int n = 901; n <= 913; ++n) {
      z.k.insert(QStringLiteral("tdbd_pdvk_%1d").arg(n), day(2024, 3, n - 895));
      z.k.insert(QStringLiteral("tdbn_pdvk_%1i").arg(n), money(100));
      z.k.insert(QStringLiteral("cbox_pdvk_%1n").arg(n), 1);
    }
    z.k.insert("tdbn_pdvk_9up", money(1300));
    z.knjigaRs = &rs;
    z.prilozi = &attachments;
    return z;
  };
  const auto attachments = [&] {
    auto a = dreg::NewTmpDreg();
    const QDateTime now = QDateTime::currentDateTime();
    EXPECT_TRUE(dreg::WriteRow(*a, true, 1, file(d->t, "racun.pdf", "%PDF-1"), 0, now));
    EXPECT_TRUE(dreg::WriteRow(*a, true, 2, file(d->t, "racun.xml", "<Invoice/>"), 0, now));
    return a;
  };
  for (const char* table : {"PDVK2024", "KPII2024", "KPRO2024", "DREG2024"}) {
    ASSERT_TRUE(FailOn(*d, table, "INSERT")) << table;
    auto rs = book();
    auto a = attachments();
    pdvk::Zahtjev z = request(*rs, *a);
    EXPECT_FALSE(pdvk::Pohrani(conn(), z).ok) << table;
    shown();
    ASSERT_TRUE(DropFail(*d, table, "INSERT")) << table;
    for (const char* t : {"PDVK2024", "KPII2024", "KPRO2024", "DREG2024"})
      EXPECT_EQ(count(t), 0) << t << " after a failure in " << table;
  }
  auto rs = book();
  auto a = attachments();
  pdvk::Zahtjev z = request(*rs, *a);
  const pdvk::Rezultat r = pdvk::Pohrani(conn(), z);
  ASSERT_TRUE(r.ok) << shown().join('|').toStdString();
  EXPECT_EQ(count("PDVK2024"), 1);
  EXPECT_EQ(d->scalar("SELECT PDVK_9UKI FROM PDVK2024").toDouble(), 1300);
  EXPECT_EQ(count("KPII2024"), 13);
  EXPECT_EQ(count("KPRO2024"), 13);
  EXPECT_EQ(d->column("SELECT DREG_FILE FROM DREG2024 WHERE DREG_TIP = 'PDVK' AND DREG_ID = "
                      "'UR/7/1' ORDER BY DREG_ORDER"),
            (QStringList{"racun.pdf", "racun.xml"}));
  EXPECT_EQ(d->column("SELECT DREG_DATALEN FROM DREG2024 ORDER BY DREG_ORDER"),
            (QStringList{"6", "10"}));
}

// Attachments kept in a registry database of their own are written after the commit: a
// failed save leaves none there, and a failure there leaves the record stored and says so.
TEST_P(VatTest, SeparateRegistryWrittenAfterTheCommit) {
  SyLibClsDataBase registry;  // a second connection: no share in the company transaction
  d->configure(registry);
  ASSERT_TRUE(registry.Connection_Open());
  ctx().dbRegistry = &registry;
  ctx().session.settings.KVDATDREG = 1;
  const auto saved = [&](pdvk::Rezultat* out) {
    auto rs = book();
    auto a = dreg::NewTmpDreg();
    EXPECT_TRUE(dreg::WriteRow(*a, true, 1, file(d->t, "racun.pdf", "%PDF-1"), 0,
                               QDateTime::currentDateTime()));
    pdvk::Zahtjev z;
    z.poziv = 0;
    z.nacin = pdvk::Nacin::Dodavanje;
    z.k = received();
    z.k.insert("tdbn_pdvk_901i", money(100));
    z.k.insert("tdbd_pdvk_901d", day(2024, 3, 9));
    z.k.insert("cbox_pdvk_901n", 1);
    z.k.insert("cbox_pdvk_uno01", 0);
    z.k.insert("tdbn_pdvk_9up", money(100));
    z.knjigaRs = rs.get();
    z.prilozi = a.get();
    *out = pdvk::Pohrani(conn(), z);
    shown();
    return out->ok;
  };
  pdvk::Rezultat r;
  ASSERT_TRUE(FailOn(*d, "KPII2024", "INSERT"));
  EXPECT_FALSE(saved(&r));
  ASSERT_TRUE(DropFail(*d, "KPII2024", "INSERT"));
  EXPECT_EQ(count("PDVK2024"), 0);
  EXPECT_EQ(count("DREG2024"), 0);

  ASSERT_TRUE(FailOn(*d, "DREG2024", "INSERT"));
  EXPECT_TRUE(saved(&r));
  ASSERT_TRUE(DropFail(*d, "DREG2024", "INSERT"));
  EXPECT_EQ(count("PDVK2024"), 1);
  EXPECT_EQ(count("KPII2024"), 1);
  EXPECT_EQ(count("DREG2024"), 0);
  EXPECT_TRUE(r.priloziGreska.startsWith("Stavka UR/7/1 je spremljena, ali njeni prilozi nisu:"))
      << r.priloziGreska.toStdString();
  ctx().dbRegistry = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Engines, VatTest, ::testing::ValuesIn(testProviders()), providerName);
