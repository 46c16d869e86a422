#include "ledger/documents/journallines.h"

#include <QFile>

#include "codes/sy_tmprs.h"
#include "company/currencyvalue.h"
#include "company/sylibclscompany.h"
#include "core/appcontext.h"
#include "ledgertestdb.h"

namespace {

using dbvalue::toCurrency;

const QDate kDay(2024, 3, 5);

QVariant field(Recordset& rs, const char* name) {
  return rs.Fields(QLatin1String(name)).Value();
}

double amount(Recordset& rs, const char* name) {
  return toCurrency(field(rs, name)).toDouble();
}

class JournalLinesTest : public LedgerTest {
 protected:
  // Open items as the builder gives them: invoice, kind, due date, debit, credit, text.
  struct Item {
    const char* rac;
    int vpr;
    QDate val;
    double dug, pot;
    const char* txt = "";
    int sel = 0;
  };
  std::unique_ptr<Recordset> items(const QVector<Item>& rows) {
    auto rs = sy_tmprs::TmpRsFOST();
    EXPECT_TRUE(rs->Open());
    for (const Item& i : rows) {
      EXPECT_TRUE(rs->AddNew());
      rs->Fields("FOST_RAC").SetValue(QString::fromLatin1(i.rac));
      rs->Fields("FOST_VPR").SetValue(i.vpr);
      rs->Fields("FOST_VAL").SetValue(i.val.isValid() ? i.val : QDate(1899, 12, 30));
      rs->Fields("FOST_DUG").SetValue(QVariant::fromValue(money(i.dug)));
      rs->Fields("FOST_POT").SetValue(QVariant::fromValue(money(i.pot)));
      rs->Fields("FOST_TXT").SetValue(QString::fromUtf8(i.txt));
      rs->Fields("FOST_KOM").SetValue(QStringLiteral("K1"));
      rs->Fields("SLOG_SEL").SetValue(i.sel);
      EXPECT_TRUE(rs->Update()) << rs->LastError().toStdString();
    }
    EXPECT_TRUE(rs->SetSort(QStringLiteral("FOST_VAL,FOST_RAC")));
    return rs;
  }
  ledger::Placanje payment(int vpr, int poz) {
    ledger::Placanje p;
    p.poz = poz;
    p.dat = kDay;
    p.vpr = vpr;
    p.kon = vpr == 3 ? QStringLiteral("2200") : QStringLiteral("1200");
    p.ans = QStringLiteral("100");
    p.dvo = kDay;
    return p;
  }
  // The lines as "POZ|RAC|DUG|POT|TXT" in the set's order.
  static QStringList written(Recordset& rs) {
    QStringList out;
    std::unique_ptr<Recordset> c = rs.Clone();
    for (c->MoveFirst(); !c->Eof(); c->MoveNext())
      out << QStringLiteral("%1|%2|%3|%4|%5")
                 .arg(field(*c, "FPGP_POZ").toInt())
                 .arg(field(*c, "FPGP_RAC").toString().trimmed())
                 .arg(amount(*c, "FPGP_DUG"), 0, 'f', 2)
                 .arg(amount(*c, "FPGP_POT"), 0, 'f', 2)
                 .arg(field(*c, "FPGP_TXT").toString());
    return out;
  }
  static QStringList marked(Recordset& rs) {
    QStringList out;
    std::unique_ptr<Recordset> c = rs.Clone();
    c->SetSort(rs.Sort());
    for (c->MoveFirst(); !c->Eof(); c->MoveNext())
      if (field(*c, "SLOG_SEL").toInt() == 1) out << field(*c, "FOST_RAC").toString();
    return out;
  }
};

// A new line follows the last one with its date and text; the first takes the header's.
TEST_P(JournalLinesTest, NewLineFollowsTheLastOne) {
  auto rs = lines();
  ledger::NoviRed n = ledger::NoviRedIza(*rs, QDate(2024, 3, 1), QStringLiteral("Zaglavlje"));
  EXPECT_EQ(n.poz, 1);
  EXPECT_EQ(n.dat, QDate(2024, 3, 1));
  EXPECT_EQ(n.txt, QStringLiteral("Zaglavlje"));
  addLine(*rs, 7, 0, "4000", 10, 0, {{"FPGP_TXT", "Sedma"}});
  rs->MoveFirst();
  n = ledger::NoviRedIza(*rs, QDate(2024, 3, 1), QStringLiteral("Zaglavlje"));
  EXPECT_EQ(n.poz, 8);
  EXPECT_EQ(n.dat, kDay);
  EXPECT_EQ(n.txt, QStringLiteral("Sedma"));
}

// An added line brings its whole amounts and no VAT-book mark; an edit brings the differences.
TEST_P(JournalLinesTest, WritingALineGivesTheTotalsTheirDifference) {
  auto rs = lines();
  ledger::Stavka s;
  s.poz = 1;
  s.dat = kDay;
  s.kon = QStringLiteral("4000");
  s.iznosi.dug = money(100);
  s.iznosi.ddug = money(12.5);
  s.pdvkPar = QStringLiteral("100");
  ledger::Iznosi d;
  QString why;
  ASSERT_TRUE(ledger::StavkaZapisi(*rs, s, true, &d, &why)) << why.toStdString();
  EXPECT_EQ(d.dug, money(100));
  EXPECT_EQ(d.ddug, money(12.5));
  EXPECT_EQ(field(*rs, "FPGP_PDV").toString(), QString());
  EXPECT_EQ(field(*rs, "FPGP_DVO").toDate(), QDate(1899, 12, 30));
  EXPECT_EQ(field(*rs, "PDVK_PAR").toString(), QStringLiteral("100"));
  ASSERT_TRUE(rs->Fields("FPGP_PDV").SetValue(QStringLiteral("U")) && rs->Update());

  s.iznosi.dug = money(60);
  ASSERT_TRUE(ledger::StavkaZapisi(*rs, s, false, &d, &why)) << why.toStdString();
  EXPECT_EQ(d.dug, money(-40));
  EXPECT_EQ(d.ddug, Currency());
  EXPECT_EQ(rs->RecordCount(), 1);
  EXPECT_EQ(field(*rs, "FPGP_PDV").toString(), QStringLiteral("U"));
  EXPECT_EQ(amount(*rs, "FPGP_DUG"), 60);
}

// The save checks of a line, each with its message and the field it goes back to.
TEST_P(JournalLinesTest, LineChecksRefuseWithTheirMessages) {
  struct Case {
    const char* what;
    int vpr;
    const char* kon;
    const char* rac;
    QDate dat, dvo, val;
    const char* message;  // "" when accepted
    const char* field;
  };
  const QDate none;
  const Case cases[] = {
      {"no date", 2, "1200", "R-1", none, kDay, kDay, "Datum knjiženja mora biti popunjen!",
       "tdbd_fpgp_dat"},
      {"issued on a supplier account", 2, "2200", "R-1", kDay, kDay, kDay,
       "Vrsta prometa i broj konta!!!", "cbox_fpgp_vpr"},
      {"no invoice", 2, "1200", "", kDay, kDay, kDay, "Broj računa mora biti popunjen!",
       "tdbt_fpgp_rac"},
      {"apostrophe", 2, "1200", "R'1", kDay, kDay, kDay, "Znak ' nije dozvoljen u broju računa!",
       "tdbt_fpgp_rac"},
      {"no invoice date", 2, "1200", "R-1/2", kDay, none, kDay, "Datum računa mora biti popunjen!",
       "tdbd_fpgp_dvo"},
      {"no due date", 2, "1200", "R-1", kDay, kDay, none, "Valuta računa mora biti popunjena!",
       "tdbd_fpgp_val"},
      {"due before invoice", 2, "1200", "R-1", kDay, kDay, kDay.addDays(-1),
       "Datum valute računa mora biti veći ili isti datumu računa!", "tdbd_fpgp_val"},
      {"due on the invoice day, hyphen and slash", 2, "1200", "R-1/2", kDay, kDay, kDay, "", ""},
      {"payment of issued on a customer account", 4, "1200", "R-1", kDay, kDay, none, "", ""},
  };
  ctx().session.settings.DCFG_FIN_CUKON = 1;
  const ledger::Partner partner = ledger::PartnerUcitaj(conn(), QStringLiteral("100"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ledger::Stavka s;
    s.dat = c.dat;
    s.vpr = c.vpr;
    s.kon = QString::fromLatin1(c.kon);
    s.ans = QStringLiteral("100");
    s.rac = QString::fromLatin1(c.rac);
    s.dvo = c.dvo;
    s.val = c.val;
    const ledger::Konto k = ledger::KontoUcitaj(conn(), s.kon);
    const ledger::Polja p = ledger::OtvorenaPolja(c.vpr, k, ctx().session.settings, false);
    EXPECT_EQ(ledger::StavkaProvjera(s, p, k, partner, ctx().session.settings, true),
              QLatin1String(c.field));
    EXPECT_EQ(shown(), *c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList());
  }
}

// In edit mode a changed partner or invoice number carries over into the VAT-book link; an
// empty link stays empty.
TEST_P(JournalLinesTest, EditedPartnerFollowsIntoTheVatBookLink) {
  const ledger::Partner partner = ledger::PartnerUcitaj(conn(), QStringLiteral("100"));
  const ledger::Konto k = ledger::KontoUcitaj(conn(), QStringLiteral("1200"));
  const ledger::Polja p = ledger::OtvorenaPolja(2, k, ctx().session.settings, false);
  ledger::Stavka s;
  s.dat = s.dvo = s.val = kDay;
  s.vpr = 2;
  s.kon = QStringLiteral("1200");
  s.ans = QStringLiteral("100");
  s.rac = QStringLiteral("R-2");
  s.pdvkPar = QStringLiteral("200");
  s.pdvkRac = QStringLiteral("R-1");
  ledger::Stavka empty = s;
  empty.pdvkPar.clear();
  empty.pdvkRac.clear();
  EXPECT_EQ(ledger::StavkaProvjera(s, p, k, partner, ctx().session.settings, false), QString());
  EXPECT_EQ(s.pdvkPar, QStringLiteral("100"));
  EXPECT_EQ(s.pdvkNpar, QStringLiteral("Kupac d.o.o."));
  EXPECT_EQ(s.pdvkRac, QStringLiteral("R-2"));
  EXPECT_EQ(ledger::StavkaProvjera(empty, p, k, partner, ctx().session.settings, false), QString());
  EXPECT_EQ(empty.pdvkPar, QString());
  EXPECT_EQ(empty.pdvkRac, QString());
}

// The kind opens the sides unless the entry's option leaves them to the account.
TEST_P(JournalLinesTest, KindDecidesTheSide) {
  ledger::Konto debitOnly;
  debitOnly.vrs = 1;
  struct Case {
    int vpr;
    bool chkir;
    bool dug, pot, rac, val, vpl;
  };
  const Case cases[] = {
      {0, false, true, false, false, false, false}, {1, false, false, true, true, true, false},
      {1, true, true, false, true, true, false},    {2, false, true, false, true, true, false},
      {3, false, true, false, true, false, true},   {4, false, false, true, true, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.vpr) + (c.chkir ? " chkir" : ""));
    const ledger::Polja p = ledger::OtvorenaPolja(c.vpr, debitOnly, {}, c.chkir);
    EXPECT_EQ(p.dug, c.dug);
    EXPECT_EQ(p.pot, c.pot);
    EXPECT_EQ(p.rac, c.rac);
    EXPECT_EQ(p.val, c.val);
    EXPECT_EQ(p.vpl, c.vpl);
  }
}

TEST_P(JournalLinesTest, DatesAndCurrency) {
  EXPECT_EQ(ledger::Dospijece(QDate(2024, 1, 15), 30), QDate(2024, 2, 14));
  EXPECT_TRUE(ledger::CudanDatum(QDate(2019, 12, 31), QDate(2024, 3, 5)));
  EXPECT_FALSE(ledger::CudanDatum(QDate(2021, 1, 1), QDate(2024, 3, 5)));
  EXPECT_FALSE(ledger::CudanDatum(QDate(), QDate(2024, 3, 5)));
  struct Case {
    int year;
    float rate;
    double foreign, home;
  };
  const Case cases[] = {{2024, 1.08f, 108, 100}, {2024, 0, 108, 0}, {2022, 7.5f, 100, 750}};
  for (const Case& c : cases)
    EXPECT_EQ(ledger::UDomacu(c.year, c.rate, money(c.foreign)), money(c.home)) << c.year;
}

// A picked item fills the opposite side, so a payment closes it; an item of the line's own
// kind is reversed on the line's side.
TEST_P(JournalLinesTest, PickedItemAmounts) {
  const ledger::Iznosi open{money(60), Currency(), money(6), Currency()};
  ledger::Iznosi r = ledger::IznosiIzOtvorene(4, 2, open);
  EXPECT_EQ(r.pot, money(60));
  EXPECT_EQ(r.dug, Currency());
  EXPECT_EQ(r.dpot, money(6));
  r = ledger::IznosiIzOtvorene(2, 2, open);
  EXPECT_EQ(r.dug, money(-60));
  EXPECT_EQ(r.pot, Currency());
  EXPECT_EQ(r.ddug, money(-6));
}

// Three marked invoices become lines at positions 5, 6 and 7 with mirrored amounts.
TEST_P(JournalLinesTest, MarkedInvoicesBecomeOneLineEach) {
  auto rs = lines();
  addLine(*rs, 4, 0, "4000", 10, 0);
  auto open = items({{"R-1", 2, QDate(2024, 2, 1), 100, 0, "Prvi", 1},
                     {"R-2", 2, QDate(2024, 2, 2), 50, 0, "Drugi", 0},
                     {"R-3", 2, QDate(2024, 2, 3), 30, 0, "Treći", 1},
                     {"R-4", 2, QDate(2024, 2, 4), 20, 0, "Četvrti", 1}});
  ledger::Iznosi sum;
  QString why;
  ASSERT_TRUE(ledger::OznaceneZapisi(*rs, *open, payment(4, 5), &sum, &why)) << why.toStdString();
  EXPECT_EQ(written(*rs), (QStringList{"4||10.00|0.00|", "5|R-1|0.00|100.00|Prvi",
                                       "6|R-3|0.00|30.00|Treći", "7|R-4|0.00|20.00|Četvrti"}));
  EXPECT_EQ(sum.pot, money(150));
  EXPECT_EQ(sum.dug, Currency());
}

// Closing by age: oldest due date first (an invoice without one first of all, equal dates by
// number), the last one reached in part, a remainder line without an invoice.
TEST_P(JournalLinesTest, ClosingByAge) {
  const QVector<Item> open = {{"B-2", 1, QDate(2024, 2, 1), 0, 40},
                              {"B-1", 1, QDate(2024, 2, 1), 0, 30},
                              {"A-9", 1, QDate(), 0, 20},
                              {"C-1", 2, QDate(2024, 1, 1), 90, 0},
                              {"D-1", 1, QDate(2024, 3, 1), 0, 50}};
  struct Case {
    double amount;
    QStringList marked;
    QStringList lines;
  };
  const Case cases[] = {
      {70,
       {"A-9", "B-1", "B-2"},
       {"3|A-9|20.00|0.00|Plaćeno", "4|B-1|30.00|0.00|Plaćeno", "5|B-2|20.00|0.00|Plaćeno"}},
      {200,
       {"A-9", "B-1", "B-2", "D-1"},
       {"3|A-9|20.00|0.00|Plaćeno", "4|B-1|30.00|0.00|Plaćeno", "5|B-2|40.00|0.00|Plaćeno",
        "6|D-1|50.00|0.00|Plaćeno", "7||60.00|0.00|Plaćeno"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    auto rs = lines();
    auto items = this->items(open);
    ledger::OznaciPoStarosti(*items, 3, money(c.amount));
    EXPECT_EQ(marked(*items), c.marked);
    ledger::Iznosi sum;
    QString why;
    ASSERT_TRUE(ledger::ZatvaranjeZapisi(*rs, *items, payment(3, 3), money(c.amount),
                                         QStringLiteral("Plaćeno"), &sum, &why))
        << why.toStdString();
    EXPECT_EQ(written(*rs), c.lines);
    EXPECT_EQ(sum.dug, money(c.amount));
  }
}

// An item the kind does not close gets no line, even ticked: its share goes to the remainder.
// A line that cannot be written takes back every line of the run.
TEST_P(JournalLinesTest, ClosingWritesAllOrNone) {
  auto rs = lines();
  auto open = items({{"R-1", 2, QDate(2024, 1, 1), 0, 25, "", 1},
                     {"R-2", 2, QDate(2024, 2, 1), 40, 0, "Drugi", 1}});
  ledger::Iznosi sum;
  QString why;
  ASSERT_TRUE(
      ledger::ZatvaranjeZapisi(*rs, *open, payment(4, 1), money(65), QString(), &sum, &why));
  EXPECT_EQ(written(*rs), (QStringList{"1|R-2|0.00|40.00|Drugi", "2||0.00|25.00|"}));

  // A working set whose invoice column is too narrow for the second invoice.
  Recordset narrow;
  narrow.Fields().Append(QStringLiteral("FPGP_POZ"), 3);
  narrow.Fields().Append(QStringLiteral("FPGP_RAC"), 202, 3);
  narrow.Fields().Append(QStringLiteral("FPGP_DUG"), 6);
  narrow.Fields().Append(QStringLiteral("FPGP_POT"), 6);
  ASSERT_TRUE(narrow.Open());
  auto two = items({{"R-1", 2, QDate(2024, 1, 1), 10, 0, "", 1},
                    {"R-12345", 2, QDate(2024, 2, 1), 40, 0, "", 1}});
  EXPECT_FALSE(
      ledger::ZatvaranjeZapisi(narrow, *two, payment(4, 1), money(50), QString(), &sum, &why));
  EXPECT_FALSE(why.isEmpty());
  EXPECT_EQ(narrow.RecordCount(), 0);
  EXPECT_FALSE(ledger::OznaceneZapisi(narrow, *two, payment(4, 1), &sum, &why));
  EXPECT_EQ(narrow.RecordCount(), 0);
}

// Dropping a line's VAT-book or KPI row empties its link in the working set only.
TEST_P(JournalLinesTest, DroppingTheLinkedRowsEmptiesTheLinks) {
  auto rs = lines();
  addLine(*rs, 1, 1, "2200", 0, 100,
          {{"FPGP_PDV", "U"},
           {"PDVK_FIN", "TEM/15/1"},
           {"PDVK_TISP", "TEM"},
           {"PDVK_TRBR", 15},
           {"PDVK_TPOZ", 1},
           {"PDVK_PAR", "100"},
           {"PDVK_DAT", day(2024, 3, 5)},
           {"PDVK_IOSN", QVariant::fromValue(money(80))},
           {"KPII_FIN", "TEM/15/1"},
           {"FPGP_KPI", "I"}});
  ASSERT_TRUE(ledger::PdvkVezaObrisi(*rs));
  for (const char* f : {"FPGP_PDV", "PDVK_FIN", "PDVK_TISP", "PDVK_PAR"})
    EXPECT_EQ(field(*rs, f).toString(), QString()) << f;
  EXPECT_EQ(field(*rs, "PDVK_TRBR").toInt(), 0);
  EXPECT_EQ(amount(*rs, "PDVK_IOSN"), 0);
  EXPECT_EQ(field(*rs, "PDVK_DAT").toDate(), QDate(1899, 12, 30));
  EXPECT_EQ(field(*rs, "KPII_FIN").toString(), QStringLiteral("TEM/15/1"));
  ASSERT_TRUE(ledger::KpiVezaObrisi(*rs));
  EXPECT_EQ(field(*rs, "KPII_FIN").toString(), QString());
  EXPECT_EQ(field(*rs, "FPGP_KPI").toString(), QStringLiteral("I"));
}

// The file keeps the last state; a restore adds its lines with the sums, and takes only the
// columns the working set has.
TEST_P(JournalLinesTest, TemporaryFileOfTheLines) {
  const QString path = d->t.path(QStringLiteral("TMP/TMP991FPGP2024.xml"));
  auto rs = lines();
  ASSERT_TRUE(ledger::TmpSpremi(*rs, path));
  auto back = lines();
  ledger::Iznosi sum;
  QString why;
  ASSERT_TRUE(ledger::TmpUcitaj(*back, path, &sum, &why)) << why.toStdString();
  EXPECT_EQ(back->RecordCount(), 0);
  EXPECT_EQ(sum.dug, Currency());

  addLine(*rs, 1, 1, "2200", 0, 100, {{"PDVK_FIN", "TEM/15/1"}, {"FPGP_DDUG", 0}});
  addLine(*rs, 2, 0, "4000", 100, 0, {{"FPGP_DDUG", QVariant::fromValue(money(13.3))}});
  ASSERT_TRUE(rs->SetSort(QStringLiteral("FPGP_POZ DESC")));
  ASSERT_TRUE(ledger::TmpSpremi(*rs, path));

  // A working set made without the VAT-book and KPI columns.
  ctx().session.settings.DCFG_FIN_APDVK = 0;
  ctx().session.settings.FINAKPII = 0;
  back = lines();
  ASSERT_EQ(back->FieldIndex(QStringLiteral("PDVK_FIN")), -1);
  ASSERT_TRUE(ledger::TmpUcitaj(*back, path, &sum, &why)) << why.toStdString();
  EXPECT_EQ(written(*back), (QStringList{"1||0.00|100.00|", "2||100.00|0.00|"}));
  EXPECT_EQ(sum.dug, money(100));
  EXPECT_EQ(sum.pot, money(100));
  EXPECT_EQ(sum.ddug, money(13.3));

  ledger::Iznosi none;
  EXPECT_FALSE(ledger::TmpUcitaj(*back, d->t.path(QStringLiteral("none.xml")), &none, &why));
  EXPECT_EQ(back->RecordCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(Engines, JournalLinesTest, ::testing::ValuesIn(testProviders()),
                         providerName);

}  // namespace
