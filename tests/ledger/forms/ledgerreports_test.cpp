#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolBar>

#include "../../report/reporttools.h"
#include "company/recordset.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "dbtools/exchange/xlsxsource.h"
#include "ledger/reports/accountcard.h"
#include "ledger/reports/accountcardprint.h"
#include "ledger/reports/gk_i_akk.h"
#include "ledger/reports/gk_i_isp.h"
#include "ledger/reports/gk_i_ztem.h"
#include "ledger/reports/gk_p_akk.h"
#include "ledger/reports/gk_p_ztem.h"
#include "ledger/reports/registerforms.h"
#include "ledger/reports/reportforms.h"
#include "ledger/reports/summaryjournal.h"
#include "ledgerformdb.h"
#include "report/reportdocument.h"
#include "schema/sy_table.h"
#include "ui/formregistry.h"
#include "ui/sygrid.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"

namespace {

QDate D(int m, int d, int y = 2024) {
  return QDate(y, m, d);
}

QVariant money(double v) {
  return QVariant::fromValue(Currency::fromDouble(v));
}

// Beside the fixture's TEM/15 and TEM/16 (10.03.2024, accounts 1200 and 7500): the chart
// (4000 without analytics, 1200 partners and foreign currency, 2200 analytic kind 2), partners
// 100 and 200, analytic code 7, and on 4000 an opening entry PS/1 of 1 January, TEM/20 to
// TEM/23 spread over the year (one of them -100 debit, one a description with an apostrophe).
class LedgerReportsTest : public LedgerFormTest {
 protected:
  void SetUp() override {
    LedgerFormTest::SetUp();
    ledger_reports::RegisterForms(FormRegistry::Current());
    const std::tuple<const char*, const char*, int, int> accounts[] = {
        {"4000", "Troškovi", 0, 0}, {"1200", "Kupci", 1, 1}, {"2200", "Dobavljači", 2, 0}};
    for (const auto& [sif, naz, ana, dev] : accounts)
      d->insert("FKON",
                {{"FKON_SIF", sif}, {"FKON_NAZ", naz}, {"FKON_ANA", ana}, {"FKON_DEV", dev}});
    d->insert("PART", {{"PART_SIF", "100"},
                       {"PART_NAZ", "Kupac d.o.o."},
                       {"PART_ULI", "Ilica 1"},
                       {"PART_DRZ", "HR"},
                       {"PART_PTT", "10000"},
                       {"PART_MJE", "Zagreb"},
                       {"PART_OIB", "12345678903"}});
    d->insert("PART", {{"PART_SIF", "200"}, {"PART_NAZ", "Drugi d.o.o."}});
    d->insert("FANS", {{"FANS_ANA", 2}, {"FANS_SIF", "7"}, {"FANS_NAZ", "Posebni"}});
    line("PS", 1, 1, D(1, 1), "4000", "", 1000, 0, "Početno");
    line("TEM", 20, 1, D(1, 5), "4000", "", 200, 0, "Račun 'A' d.o.o.");
    line("TEM", 21, 1, D(2, 15), "4000", "", 0, 50, "Plaćanje");
    line("TEM", 22, 1, D(4, 10), "4000", "", -100, 0, "Storno");
    line("TEM", 23, 1, D(5, 10), "4000", "", 0, 30, "Odobrenje", 1);
  }
  void line(const char* isp, int rbr, int poz, const QDate& dat, const char* kon, const char* ans,
            double dug, double pot, const QString& txt, int vpr = 0,
            const QVector<QPair<QString, QVariant>>& more = {}) {
    QVector<QPair<QString, QVariant>> v{
        {"FPGP_ISP", isp},        {"FPGP_RBR", rbr},        {"FPGP_POZ", poz},    {"FPGP_DAT", dat},
        {"FPGP_VPR", vpr},        {"FPGP_KON", kon},        {"FPGP_ANS", ans},    {"FPGP_TXT", txt},
        {"FPGP_DUG", money(dug)}, {"FPGP_POT", money(pot)}, {"FPGP_USR", "marko"}};
    d->insert("FPGP2024", v + more);
  }
  QString pdfOf(ReportDocument& doc, const char* name) {
    const QString pdf = d->t.path(QLatin1String(name));
    EXPECT_TRUE(doc.writePdf(pdf));
    return pdfText(pdf);
  }
  // The screen card of 4000 for a period of 2024.
  std::unique_ptr<gk_p_akk> screenCard(const QString& kon, const QDate& from, const QDate& to) {
    auto w = std::make_unique<gk_p_akk>(0, kon, QString());
    w->show();
    w->tdbd_krit_raz_od->setValue(from);
    w->tdbd_krit_raz_do->setValue(to);
    w->KarticaPrikazi();
    return w;
  }
  static QStringList column(Recordset& rs, const char* field) {
    QStringList out;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
      const QVariant v = rs.Fields(QLatin1String(field)).Value();
      out << (v.canConvert<Currency>() && v.userType() == qMetaTypeId<Currency>()
                  ? v.value<Currency>().toPlainString()
                  : v.toString().trimmed());
    }
    return out;
  }
};

// The passes over the lines and the balance rule of both cards.
TEST_P(LedgerReportsTest, CardSumsAndBalanceRule) {
  accountcard::Lines lines;
  QString error;
  accountcard::Query q{2024, QStringLiteral("4000"), std::nullopt, QDate(), D(12, 31)};
  ASSERT_TRUE(accountcard::Read(d->conn(), q, &lines, &error)) << error.toStdString();
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_TRUE(lines[0].opening);
  EXPECT_FALSE(lines[1].opening);
  EXPECT_EQ(lines[1].txt, QStringLiteral("Račun 'A' d.o.o."));
  accountcard::Passes p(lines, D(4, 1), D(12, 31), false);
  EXPECT_TRUE(p.hasOpening && p.hasTurnover);
  EXPECT_EQ(p.openingBefore.debit, Currency::fromInt(1000));
  EXPECT_EQ(p.before.debit, Currency::fromInt(200));
  EXPECT_EQ(p.before.credit, Currency::fromInt(50));
  int n = 0;
  while (p.next()) ++n;
  EXPECT_EQ(n, 2);
  EXPECT_EQ(p.period.debit, Currency::fromInt(-100));
  EXPECT_EQ(p.running.debit, Currency::fromInt(1100));
  EXPECT_EQ(p.running.credit, Currency::fromInt(80));
  // The magnitudes choose the side; the print gives a tie to both.
  struct Case {
    double d, c;
    double sd, sc, pd, pc;
  } cases[] = {{-100, 0, -100, 0, -100, 0},
               {50, 80, 0, 30, 0, 30},
               {40, 40, 0, 0, 0, 0},
               {-40, 40, -80, 0, -80, 80}};
  for (const Case& k : cases) {
    const accountcard::Sides s{Currency::fromDouble(k.d), Currency::fromDouble(k.c)};
    const auto screen = accountcard::BalanceOf(s), print = accountcard::BalanceOf(s, true);
    EXPECT_DOUBLE_EQ(screen.debit.toDouble(), k.sd) << k.d << " " << k.c;
    EXPECT_DOUBLE_EQ(screen.credit.toDouble(), k.sc) << k.d << " " << k.c;
    EXPECT_DOUBLE_EQ(print.debit.toDouble(), k.pd) << k.d << " " << k.c;
    EXPECT_DOUBLE_EQ(print.credit.toDouble(), k.pc) << k.d << " " << k.c;
  }
  // A period over the turn of the year moves its end into the next year.
  const auto turn = accountcard::PeriodOfYear(2020, 2024, QStringLiteral("01.07.2024"),
                                              QStringLiteral("30.06.2025"));
  EXPECT_EQ(turn.first, D(7, 1, 2020));
  EXPECT_EQ(turn.second, D(6, 30, 2021));
}

// The screen card: summary rows, running balance, footer lines, and its edge cases.
TEST_P(LedgerReportsTest, ScreenCard) {
  auto w = screenCard(QStringLiteral("4000"), D(4, 1), D(12, 31));
  ASSERT_TRUE(w->cardShown());
  Recordset& rs = *w->card();
  EXPECT_EQ(column(rs, "TMP_TXT"),
            (QStringList{QStringLiteral("Početno stanje:"),
                         QStringLiteral("Promet(01.01.2024-31.03.2024):"), QStringLiteral("Storno"),
                         QStringLiteral("Odobrenje")}));
  EXPECT_EQ(column(rs, "TMP_SDUG"), (QStringList{"1000", "150", "1050", "1020"}));
  EXPECT_EQ(column(rs, "TMP_VPR"), (QStringList{"", "", "", "1"}));
  EXPECT_EQ(w->footer(QStringLiteral("TMP_TXT")).split(QStringLiteral("\r\n")),
            (QStringList{
                QStringLiteral("Početno stanje:"), QStringLiteral("Promet(01.01.2024-31.03.2024):"),
                QStringLiteral("Promet(01.04.2024-31.12.2024):"), QStringLiteral("Ukupno:")}));
  const QStringList debit = w->footer(QStringLiteral("TMP_SDUG")).split(QStringLiteral("\r\n"));
  ASSERT_EQ(debit.size(), 4);
  EXPECT_EQ(debit[3], sy_format::Format(Currency::fromInt(1020), QStringLiteral("###,###,##0.00")));
  // The -100 debit of "Storno" is drawn red.
  w->resize(1300, 600);
  const QImage shot = w->TDBGrid1->viewport()->grab().toImage();
  bool red = false;
  for (int y = 0; y < shot.height() && !red; ++y)
    for (int x = 0; x < shot.width() && !red; ++x) {
      const QColor c = shot.pixelColor(x, y);
      red = c.red() > 180 && c.green() < 90 && c.blue() < 90;
    }
  EXPECT_TRUE(red);

  // From 1 January: no summary rows, the opening entry is a line, three footer lines.
  auto jan = screenCard(QStringLiteral("4000"), D(1, 1), D(12, 31));
  EXPECT_EQ(jan->card()->RecordCount(), 5);
  EXPECT_EQ(jan->footer(QStringLiteral("TMP_TXT")).count(QStringLiteral("\r\n")), 2);
  EXPECT_EQ(jan->footer(QStringLiteral("TMP_DUG")).split(QStringLiteral("\r\n")).first(),
            sy_format::Format(Currency::fromInt(1000), QStringLiteral("###,###,##0.00")));

  // All lines before the period: only the summary rows, an empty period line.
  auto late = screenCard(QStringLiteral("4000"), D(6, 1), D(12, 31));
  EXPECT_EQ(column(*late->card(), "TMP_TXT").size(), 2);
  EXPECT_EQ(late->footer(QStringLiteral("TMP_DUG")).split(QStringLiteral("\r\n"))[2], QString());

  // An account with analytics and no analytic code: the validator's message, no build.
  shown();
  auto none = screenCard(QStringLiteral("2200"), D(1, 1), D(12, 31));
  EXPECT_EQ(shown().size(), 1);
  EXPECT_FALSE(none->cardShown());
  // No lines: the message and the criteria state.
  auto empty = screenCard(QStringLiteral("7500"), D(1, 1), D(2, 1));
  EXPECT_EQ(shown(), QStringList{QStringLiteral("Nema slogova koji zadovoljava kriterije!")});
  EXPECT_FALSE(empty->cardShown());

  // An earlier year without its table is named; nothing is built.
  gk_p_akk old(0, QStringLiteral("4000"), QString());
  old.show();
  old.cbox_krit_god->setCurrentText(QStringLiteral("2019"));
  old.KarticaPrikazi();
  EXPECT_EQ(shown(),
            QStringList{QStringLiteral("Tabela prometa FPGP2019 nije pronađena u bazi podataka!")});
  EXPECT_FALSE(old.cardShown());

  // Filter twice leaves the key "tbfilter_off" and every row.
  w->FilterUkljuci();
  w->FilterIskljuci();
  EXPECT_EQ(w->card()->RecordCount(), 4);
  EXPECT_NE(w->Toolbar1->findChild<QAction*>(QStringLiteral("tbfilter_off")), nullptr);
}

// The printed card: its sums, the month entries of the chosen year, all analytic codes, the
// foreign-currency amounts and the partner band.
TEST_P(LedgerReportsTest, PrintedCard) {
  line("TEM", 24, 1, D(3, 20), "1200", "100", 500, 0, "Račun R-24", 1,
       {{"FPGP_DDUG", money(66.36)}, {"FPGP_RAC", "R-24"}, {"FPGP_DVO", D(3, 20)}});
  line("TEM", 24, 2, D(3, 21), "1200", "200", 0, 60, "Uplata", 0);
  gk_i_akk w(QStringLiteral("2024"), QStringLiteral("4000"), QString(), D(4, 1), D(12, 31));
  w.show();
  w.cmdb_uredu->click();
  ASSERT_TRUE(w.previewShown());
  const auto& s = w.written();
  EXPECT_EQ(s.lines, 2);
  const accountcard::Sides sum = s.opening + s.before + s.period;
  EXPECT_EQ(sum.debit, s.running.debit);
  EXPECT_EQ(sum.credit, s.running.credit);
  EXPECT_EQ(s.running.debit, Currency::fromInt(1100));
  QString text = pdfOf(w.doc, "card.pdf");
  for (const char* part : {"Analitička kartica konta", "od 01.04.2024 do 31.12.2024", "Troškovi",
                           "Početno stanje:", "Promet(01.01.2024-31.03.2024):",
                           "Promet(01.04.2024-31.12.2024):", "Ukupno:", "Storno", "EUR"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("Anal.šifra")));

  // The month entries follow the chosen year: February 2024 has 29 days, 2023 has 28.
  w.PrikaziOpcije();
  w.cbox_raz_tip->setCurrentIndex(2);
  w.cbox_raz_tip_Click();
  EXPECT_EQ(w.tdbd_krit_raz_od->date(), D(2, 1));
  EXPECT_EQ(w.tdbd_krit_raz_do->date(), D(2, 29));
  const int y2023 = w.cbox_krit_god->findText(QStringLiteral("2023"));
  w.cbox_krit_god->setCurrentIndex(y2023);
  Q_EMIT w.cbox_krit_god->activated(y2023);
  EXPECT_EQ(w.tdbd_krit_raz_od->date(), D(1, 1, 2023));
  w.cbox_raz_tip->setCurrentIndex(2);
  w.cbox_raz_tip_Click();
  EXPECT_EQ(w.tdbd_krit_raz_do->date(), D(2, 28, 2023));
  const int y2019 = w.cbox_krit_god->findText(QStringLiteral("2019"));
  w.cbox_krit_god->setCurrentIndex(y2019);
  Q_EMIT w.cbox_krit_god->activated(y2019);
  w.cmdb_uredu->click();
  EXPECT_EQ(shown(),
            QStringList{QStringLiteral("Tabela prometa FPGP2019 nije pronađena u bazi podataka!")});
  EXPECT_FALSE(w.previewShown());

  // Every analytic code of 1200: the code under each line and "Anal.šifra" in the heading;
  // with foreign-currency amounts the title says so.
  gk_i_akk all(QStringLiteral("2024"), QStringLiteral("1200"), QString(), D(1, 1), D(12, 31));
  all.show();
  all.cbox_ans_tip->setCurrentIndex(1);
  all.cmdb_uredu->click();
  text = pdfOf(all.doc, "all.pdf");
  for (const char* part : {"Sve analitičke šifre", "Anal.šifra", "R-24", "20.03.24"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
  EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\\b200\\b"))));
  all.PrikaziOpcije();
  ASSERT_TRUE(all.cbox_krit_valuta->isEnabled());
  all.cbox_krit_valuta->setCurrentIndex(1);
  all.cmdb_uredu->click();
  text = pdfOf(all.doc, "foreign.pdf");
  EXPECT_TRUE(text.contains(QStringLiteral("(devizni iznosi)")));
  EXPECT_TRUE(text.contains(QStringLiteral("66,36")));
  EXPECT_FALSE(text.contains(QStringLiteral("500,00")));
  EXPECT_FALSE(text.contains(QStringLiteral("EUR")));

  // One partner: its address and OIB in the band.
  gk_i_akk one(QStringLiteral("2024"), QStringLiteral("1200"), QStringLiteral("100"), D(1, 1),
               D(12, 31));
  one.show();
  one.cmdb_uredu->click();
  text = pdfOf(one.doc, "one.pdf");
  EXPECT_TRUE(text.contains(QStringLiteral("HR-10000 Zagreb, Ilica 1"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("OIB: 12345678903")));
  EXPECT_FALSE(text.contains(QStringLiteral("Uplata")));
}

// The spreadsheet copy: one row per document row, texts as they are; none for a card without
// lines, so that "Izvoz(xls)" offers nothing then.
TEST_P(LedgerReportsTest, CardSpreadsheet) {
  d->t.ctx.options.Ispis_CreateXls = 1;
  gk_i_akk w(QStringLiteral("2024"), QStringLiteral("4000"), QString(), D(1, 1), D(12, 31));
  w.show();
  w.cmdb_uredu->click();
  ASSERT_TRUE(w.previewShown());
  EXPECT_TRUE(w.button(QStringLiteral("tbxls"))->isEnabled());
  ASSERT_FALSE(w.sheetFile().isEmpty());
  exchange::XlsxSource x(w.sheetFile(), exchange::SourceOptions{});
  ASSERT_TRUE(x.open()) << x.error().toStdString();
  EXPECT_EQ(x.fields().size(), 17);
  EXPECT_EQ(x.fields().value(12), QStringLiteral("OpisKnjizenja"));
  QStringList texts;
  QVector<QVariant> row;
  double lastBalance = 0;
  while (x.next(row)) {
    texts << row.value(12).toString();
    lastBalance = row.value(15).toDouble();
  }
  // Five lines and three totals (no turnover before 1 January).
  EXPECT_EQ(texts, (QStringList{QStringLiteral("Početno"), QStringLiteral("Račun 'A' d.o.o."),
                                QStringLiteral("Plaćanje"), QStringLiteral("Storno"),
                                QStringLiteral("Odobrenje"), QStringLiteral("Početno stanje:"),
                                QStringLiteral("Promet(01.01.2024-31.12.2024):"),
                                QStringLiteral("Ukupno:")}));
  EXPECT_DOUBLE_EQ(lastBalance, 1020.0);

  gk_i_akk none(QStringLiteral("2024"), QStringLiteral("7500"), QString(), D(1, 1), D(2, 1));
  none.show();
  none.cmdb_uredu->click();
  EXPECT_TRUE(none.previewShown());
  EXPECT_TRUE(none.sheetFile().isEmpty());
}

// The journal entry print: one entry from the list, a range with a page series per entry,
// the refused numbers and both layouts.
TEST_P(LedgerReportsTest, JournalEntryPrint) {
  gk_i_isp one(QStringLiteral("TEM"), 15, 15);
  one.show();
  one.cmdb_uredu->click();
  ASSERT_TRUE(one.previewShown());
  EXPECT_EQ(one.printedEntries(), 1);
  QString text = pdfOf(one.doc, "one.pdf");
  for (const char* part : {"TEMELJNICA: TEM/15", "Ulazni račun 15", "datum: 10.03.2024", "Ukupno",
                           "Stavka 2", "Stranica: 1"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("Saldo")));
  EXPECT_FALSE(text.contains(QStringLiteral("TEM/16")));

  gk_i_isp range(QStringLiteral("TEM"), 15, 16);
  range.show();
  range.cmdb_uredu->click();
  EXPECT_EQ(range.printedEntries(), 2);
  const QString pdf = d->t.path(QStringLiteral("range.pdf"));
  ASSERT_TRUE(range.doc.writePdf(pdf));
  EXPECT_EQ(pdfPageCount(pdf), 2);
  text = pdfText(pdf);
  EXPECT_EQ(text.count(QStringLiteral("Stranica: 1")), 2);
  EXPECT_FALSE(text.contains(QStringLiteral("Stranica: 2")));
  EXPECT_EQ(text.count(QStringLiteral("Saldo")), 1);  // TEM/16: 40.00 debit only

  shown();
  const std::tuple<const char*, int, int, const char*> refused[] = {
      {"", 1, 1, "Šifra isprave mora biti popunjena!"},
      {"TEM", 0, 5, "Redni broj isprave mora biti popunjen!"},
      {"TEM", 16, 15, "Redni broj isprave mora biti popunjen!"}};
  for (const auto& [kind, first, last, message] : refused) {
    gk_i_isp w(QLatin1String(kind), first, last);
    w.show();
    w.cmdb_uredu->click();
    EXPECT_EQ(shown(), QStringList{QString::fromUtf8(message)}) << kind << first << last;
    EXPECT_FALSE(w.previewShown());
  }

  line("TEM", 24, 1, D(3, 20), "1200", "100", 500, 0, "Račun R-24", 1, {{"FPGP_RAC", "R-24"}});
  d->insert("FZGP2024", {{"FZGP_ISP", "TEM"}, {"FZGP_RBR", 24}, {"FZGP_DAT", D(3, 20)}});
  gk_i_isp layouts(QStringLiteral("TEM"), 24, 24);
  layouts.show();
  layouts.cmdb_uredu->click();
  text = pdfOf(layouts.doc, "extended.pdf");
  for (const char* part : {"Anal.šifra", "Kupac d.o.o.", "R-24"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("1200/100")));
  layouts.PrikaziOpcije();
  layouts.cbox_krit_ispis->setCurrentIndex(1);
  layouts.cmdb_uredu->click();
  text = pdfOf(layouts.doc, "short.pdf");
  EXPECT_TRUE(text.contains(QStringLiteral("1200/100")));
  EXPECT_FALSE(text.contains(QStringLiteral("Kupac d.o.o.")));
}

// The summary journal: every kind or one, the period by the lines' own dates, an account
// missing from the chart; on screen with its totals and in print.
TEST_P(LedgerReportsTest, SummaryJournal) {
  line("TEM", 24, 1, D(3, 20), "1200", "100", 500, 0, "Račun", 1);
  line("TEM", 24, 2, D(3, 21), "7500", "", 0, 500, "Prihod");
  const auto read = [&](const char* kind, const QDate& from, const QDate& to) {
    std::vector<summaryjournal::Row> rows;
    QString error;
    EXPECT_TRUE(summaryjournal::Read(d->conn(), 2024, {QLatin1String(kind), 1, 999999, from, to},
                                     &rows, &error))
        << error.toStdString();
    QStringList out;
    for (const auto& r : rows)
      out << r.kon + QLatin1Char(':') + r.name + QLatin1Char(':') + r.dug.toPlainString() +
                 QLatin1Char(':') + r.pot.toPlainString();
    return out;
  };
  EXPECT_EQ(read("", D(1, 1), D(12, 31)),
            (QStringList{"1200:Kupci:640:0", "4000:Troškovi:1100:80", "7500::0:600"}));
  EXPECT_EQ(read("PS", D(1, 1), D(12, 31)), (QStringList{"4000:Troškovi:1000:0"}));
  // TEM/24 is counted in part: only its line of 20 March.
  EXPECT_EQ(read("TEM", D(3, 11), D(3, 20)), (QStringList{"1200:Kupci:500:0"}));

  const auto year = ledgerreports::BusinessPeriod();
  gk_p_ztem screen(QString(), 1, 999999, year.first, year.second);
  screen.show();
  screen.ZbrojnaTemeljnicaPrikazi();
  ASSERT_TRUE(screen.resultState());
  EXPECT_EQ(screen.result()->RecordCount(), 3);
  EXPECT_EQ(screen.footer_dug->text(),
            sy_format::Format(Currency::fromInt(1740), QStringLiteral("###,###,##0.00")));
  EXPECT_EQ(screen.footer_pot->text(),
            sy_format::Format(Currency::fromInt(680), QStringLiteral("###,###,##0.00")));
  shown();
  gk_p_ztem empty(QString(), 1, 999999, D(12, 1), D(12, 31));
  empty.show();
  empty.ZbrojnaTemeljnicaPrikazi();
  EXPECT_EQ(shown(), QStringList{QStringLiteral("Nema slogova koji zadovoljavaju kriterije!")});
  EXPECT_FALSE(empty.resultState());

  gk_i_ztem print(QString(), 1, 999999, year.first, year.second);
  print.show();
  EXPECT_EQ(print.cbox_isp_tip->currentText(), QStringLiteral("Sve"));
  print.cmdb_uredu->click();
  ASSERT_TRUE(print.previewShown());
  QString text = pdfOf(print.doc, "summary.pdf");
  for (const char* part :
       {"Zbrojna temeljnica", "Za ispravu:", "Sve", "1 - 999999", "01.01.2024 - 31.12.2024",
        "Naziv konta", "Troškovi", "Ukupno", "1.740,00"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
  // February of a leap year; an empty result prints "Ukupno" without amounts.
  print.PrikaziOpcije();
  print.cbox_raz_tip->setCurrentIndex(2);
  print.cbox_raz_tip_Click();
  EXPECT_EQ(print.tdbd_krit_raz_do->date(), D(2, 29));
  print.cbox_raz_tip->setCurrentIndex(12);
  print.cbox_raz_tip_Click();
  print.cmdb_uredu->click();
  ASSERT_TRUE(print.previewShown());
  EXPECT_TRUE(print.rows().empty());
  text = pdfOf(print.doc, "empty.pdf");
  EXPECT_TRUE(text.contains(QStringLiteral("Ukupno")));
  EXPECT_FALSE(text.contains(QStringLiteral(",00")));
}

// A stopped card ends without its totals; a journal print whose read fails says that its
// document is incomplete.
TEST_P(LedgerReportsTest, StoppedAndFailedBuilds) {
  accountcard::Lines lines;
  ASSERT_TRUE(accountcard::Read(d->conn(),
                                {2024, QStringLiteral("4000"), std::nullopt, QDate(), D(12, 31)},
                                &lines, nullptr));
  accountcardprint::Heading h;
  h.from = D(1, 1);
  h.to = D(12, 31);
  h.account = QStringLiteral("4000");
  ReportDocument doc;
  doc.startDoc();
  int asked = 0;
  const auto w = accountcardprint::Body(doc, lines, h, 2024, nullptr, [&] { return ++asked < 2; });
  doc.endDoc();
  EXPECT_TRUE(w.stopped);
  EXPECT_EQ(w.lines, 2);
  const QString text = pdfOf(doc, "stopped.pdf");
  EXPECT_TRUE(text.contains(QStringLiteral("Račun 'A' d.o.o.")));
  EXPECT_FALSE(text.contains(QStringLiteral("Plaćanje")));
  EXPECT_FALSE(text.contains(QStringLiteral("Ukupno:")));

  ASSERT_TRUE(d->conn().exec(QStringLiteral("DROP TABLE FKON")));
  shown();
  gk_i_isp print(QStringLiteral("TEM"), 15, 15);
  print.show();
  print.cmdb_uredu->click();
  ASSERT_TRUE(print.previewShown());
  const QStringList messages = shown();
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Ispis nije dovršen zbog greške:")));
  EXPECT_TRUE(print.statusText().startsWith(QStringLiteral("Dokument nije potpun")));
}

INSTANTIATE_TEST_SUITE_P(Engines, LedgerReportsTest, ::testing::ValuesIn(testProviders()),
                         providerName);

}  // namespace
