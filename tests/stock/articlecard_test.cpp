#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include "../report/reporttools.h"
#include "company/recordset.h"
#include "schema/sy_table.h"
#include "stock/forms/rk_i_aka.h"
#include "stock/forms/rk_i_knj.h"
#include "stock/forms/rk_p_aka.h"
#include "stock/registerforms.h"
#include "stocktestdb.h"
#include "ui/formregistry.h"
#include "ui/tdbdate.h"
#include "ui/tdbtext.h"

namespace {

QDate D(int m, int d) {
  return QDate(2024, m, d);
}

// Units P1 (wholesale), P5 (retail) and P7 (type 7); articles A (wheat), B and a few of the
// groups 1, 10, 11, 2; partners K1 and K2.
class ArticleCard : public StockTest {
 protected:
  void SetUp() override {
    StockTest::SetUp();
    for (int n : {12, 103, 122, 124})
      ASSERT_TRUE(sy_table::TableByNumber(d->db, n, QString())) << n;
    d->company.CompanyGodROd = QStringLiteral("01.01.2024");
    d->company.CompanyGodRDo = QStringLiteral("31.12.2024");
    stock::RegisterForms(FormRegistry::Current());
    for (const auto& [code, type] : {std::pair{"P1", 4}, std::pair{"P5", 5}, std::pair{"P7", 7}})
      d->insert(QStringLiteral("PJED"), {{"PJED_SIF", QLatin1String(code)},
                                         {"PJED_NAZ", QStringLiteral("Silos ") + code},
                                         {"PJED_TIP", type}});
    const std::tuple<const char*, const char*, const char*> articles[] = {{"A", "Pšenica", "1"},
                                                                          {"B", "Kukuruz", "10"},
                                                                          {"C", "Ječam", "11"},
                                                                          {"E", "Zob", "2"},
                                                                          {"F", "Soja", "21"}};
    for (const auto& [code, name, group] : articles)
      d->insert(QStringLiteral("DART"), {{"DART_SIF", QLatin1String(code)},
                                         {"DART_NAZ", QString::fromUtf8(name)},
                                         {"DART_JM", QStringLiteral("kg")},
                                         {"DART_TIP", QStringLiteral("R")},
                                         {"DART_GRU", QLatin1String(group)}});
    for (const char* p : {"K1", "K2"})
      d->insert(QStringLiteral("PART"),
                {{"PART_SIF", QLatin1String(p)}, {"PART_NAZ", QStringLiteral("Partner ") + p}});
  }
  int number = 0;
  // A line of its own document with a posting text.
  void move(const char* art, const QDate& day, int dir, double qty, const char* nv,
            const QHash<QString, QVariant>& extra = {}, const char* unit = "P1",
            const QString& text = QStringLiteral("Primka")) {
    ++number;
    d->insert(QStringLiteral("ZDOK2024"), {{"ZDOK_JED", QLatin1String(unit)},
                                           {"ZDOK_ISP", QStringLiteral("ULZ")},
                                           {"ZDOK_RBR", number},
                                           {"ZDOK_DAT", day},
                                           {"ZDOK_TXT", text}});
    d->line(QLatin1String(unit), QStringLiteral("ULZ"), number, 1, day, dir, QLatin1String(art),
            qty, "1.00", nv, extra);
  }
  void wheat() {
    move("A", D(1, 1), 1, 10000000.123, "1000.00", {{"PDOK_PAR", QStringLiteral("K1")}});
    move("A", D(2, 1), 2, 0.001, "0.10", {{"PDOK_PAR", QStringLiteral("K2")}});
    move("A", D(3, 1), 3, 5, "5.00", {{"PDOK_PAR", QStringLiteral("K1")}});
    move("A", D(4, 1), 4, 5, "5.00", {{"PDOK_TIME", QStringLiteral("10:15:00")}});
    move("A", D(5, 1), 2, 1000, "100.00",
         {{"PDOK_PAR", QStringLiteral("K2")},
          {"PDOK_BLR", 1234},
          {"PDOK_CSP", CurV("2.50")},
          {"PDOK_VSP", CurV("2500.00")}},
         "P1", QStringLiteral("Prodaja žitarica kupcima s područja Slavonije"));
  }
  QStringList column(Recordset* rs, const char* field) {
    QStringList out;
    if (!rs) return out;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
      const QVariant v = rs->Fields(QLatin1String(field)).Value();
      out << (v.userType() == qMetaTypeId<Currency>()
                  ? QString::number(v.value<Currency>().toDouble())
                  : v.toString());
    }
    return out;
  }
};

}  // namespace

TEST_P(ArticleCard, CardSidesBalancesFiltersAndFooters) {
  wheat();
  rk_p_aka w(0, QStringLiteral("P1"), QStringLiteral("A"));
  w.show();
  QApplication::processEvents();
  ASSERT_TRUE(w.resultState());
  EXPECT_FALSE(w.tdbt_krit_jed->isEnabled());
  Recordset* rs = w.workTable();
  ASSERT_NE(rs, nullptr);
  // The storno of an entry shows -5 on the entry side and lowers the stock; the storno of an
  // exit shows -5 on the exit side and raises it; no kilogram of the grain stock is lost.
  EXPECT_EQ(column(rs, "TMP_XX"), QStringList({"1", "2", "3", "4", "2"}));
  EXPECT_EQ(column(rs, "TMP_UKOL"), QStringList({"10000000.123", "0", "-5", "0", "0"}));
  EXPECT_EQ(column(rs, "TMP_IKOL"), QStringList({"0", "0.001", "0", "-5", "1000"}));
  EXPECT_EQ(column(rs, "TMP_SKOL"), QStringList({"10000000.123", "10000000.122", "9999995.122",
                                                 "10000000.122", "9999000.122"}));
  EXPECT_EQ(column(rs, "TMP_SIZN"), QStringList({"1000", "999.9", "994.9", "999.9", "899.9"}));
  EXPECT_EQ(column(rs, "TMP_TIME"),
            QStringList({"00:00:00", "00:00:00", "00:00:00", "10:15:00", "00:00:00"}));
  // The posting text and the receipt number, cut to 40 characters.
  const QStringList texts = column(rs, "TMP_TXT");
  EXPECT_EQ(texts[0], QStringLiteral("Primka"));
  EXPECT_EQ(texts[4], QStringLiteral("Prodaja žitarica kupcima s područja Slav"));
  EXPECT_EQ(column(rs, "TMP_NPAR")[0], QStringLiteral("Partner K1"));
  EXPECT_EQ(w.footer("TMP_DAT"), QStringLiteral("UKUPNO:"));
  EXPECT_EQ(w.footer("TMP_UKOL"), QStringLiteral("9999995,123"));
  EXPECT_EQ(w.footer("TMP_IKOL"), QStringLiteral("995,001"));
  EXPECT_EQ(w.footer("TMP_SKOL"), QStringLiteral("9999000,122"));
  EXPECT_EQ(w.footer("TMP_SIZN"), QStringLiteral("899,90"));
  EXPECT_EQ(w.cbox_krit_par->count(), 4);  // "<Sve>", K1, K2 and the blank partner

  // "2-Izlaz": exit lines only, the balance covers them alone, the lists stay.
  w.cbox_krit_vp->setCurrentIndex(2);
  Q_EMIT w.cbox_krit_vp->activated(2);
  rs = w.workTable();
  EXPECT_EQ(column(rs, "TMP_SKOL"), QStringList({"-0.001", "-1000.001"}));
  EXPECT_EQ(w.cbox_krit_par->count(), 4);
  EXPECT_EQ(w.footer("TMP_SKOL"), QStringLiteral("-1000,001"));

  // The blank partner selects exactly the lines without one.
  w.cbox_krit_vp->setCurrentIndex(0);
  w.cbox_krit_par->setCurrentIndex(3);
  Q_EMIT w.cbox_krit_par->activated(3);
  EXPECT_EQ(column(w.workTable(), "TMP_XX"), QStringList({"4"}));

  // With the filter bar a column filter narrows the rows, the footers keep the run's totals.
  w.cbox_krit_par->setCurrentIndex(0);
  Q_EMIT w.cbox_krit_par->activated(0);
  w.FilterUkljuci();
  ASSERT_TRUE(w.workTable()->SetFilter(QStringLiteral("TMP_XX = 2")));
  EXPECT_EQ(w.workTable()->RecordCount(), 2);
  EXPECT_EQ(w.footer("TMP_UKOL"), QStringLiteral("9999995,123"));

  // "&Novi upit" empties the grid and every footer, and collects the lists again.
  w.cmdb_uredu->click();
  EXPECT_FALSE(w.resultState());
  EXPECT_EQ(w.workTable(), nullptr);
  EXPECT_TRUE(w.footer("TMP_UKOL").isEmpty());
  EXPECT_EQ(w.cbox_krit_par->count(), 1);
  EXPECT_TRUE(w.tdbt_krit_art->isEnabled());
  EXPECT_EQ(w.cmdb_uredu->text(), QStringLiteral("&Prikaži"));
}

TEST_P(ArticleCard, CardAtSellingPricesAndAMissingYear) {
  wheat();
  rk_p_aka w(5, QStringLiteral("P1"), QStringLiteral("A"));
  w.show();
  QApplication::processEvents();
  Recordset* rs = w.workTable();
  ASSERT_NE(rs, nullptr);
  // Call mode 5: the price with tax and its value; the purchase values stay in their columns.
  EXPECT_EQ(column(rs, "TMP_CIJ").last(), QStringLiteral("2.5"));
  EXPECT_EQ(column(rs, "TMP_IIZN").last(), QStringLiteral("2500"));
  EXPECT_EQ(column(rs, "TMP_NV").last(), QStringLiteral("100"));
  w.cmdb_uredu->click();
  w.cbox_krit_god->setCurrentText(QStringLiteral("2019"));
  w.cmdb_uredu->click();
  EXPECT_EQ(d->t.prompts().last(),
            QStringLiteral("Tabela prometa PDOK2019 nije pronađena u bazi podataka!"));
  EXPECT_FALSE(w.resultState());
}

// The card print: what is brought forward, what is printed and the sums.
TEST_P(ArticleCard, CardPrintPeriods) {
  wheat();
  struct Case {
    QDate from, to;
    const char* partner;  // nullptr: "Sve"
    bool donos;
    int printed;
    double before, period, total;
  };
  const Case cases[] = {
      {D(1, 1), D(12, 31), nullptr, false, 5, 0, 9999000.122, 9999000.122},
      {D(6, 1), D(12, 31), nullptr, true, 0, 9999000.122, 0, 9999000.122},  // all before
      {D(1, 1), QDate(2023, 12, 31), nullptr, false, 0, 0, 0, 0},           // all after
      {D(2, 1), D(3, 31), nullptr, true, 2, 10000000.123, -5.001, 9999995.122},
      {D(1, 1), D(12, 31), "K1", false, 2, 0, 9999995.123, 9999995.123},
  };
  for (const Case& c : cases) {
    rk_i_aka w(0, QStringLiteral("P1"), QStringLiteral("A"));
    w.show();
    w.tdbd_krit_raz_od->setValue(c.from);
    w.tdbd_krit_raz_do->setValue(c.to);
    if (c.partner) {
      w.cbox_par_tip->setCurrentIndex(0);
      w.tdbt_krit_par->setValue(QLatin1String(c.partner));
    }
    w.cmdb_uredu->click();
    const QString label = c.from.toString() + " " + c.to.toString();
    ASSERT_TRUE(w.previewShown()) << label.toStdString();
    const auto& t = w.totals();
    EXPECT_EQ(t.broughtForward, c.donos) << label.toStdString();
    EXPECT_EQ(t.printed, c.printed) << label.toStdString();
    EXPECT_DOUBLE_EQ(t.before.qty, c.before) << label.toStdString();
    EXPECT_DOUBLE_EQ(t.period.qty, c.period) << label.toStdString();
    EXPECT_DOUBLE_EQ(t.total.qty, c.total) << label.toStdString();
    const QString pdf = d->t.path(QStringLiteral("card.pdf"));
    ASSERT_TRUE(w.doc.writePdf(pdf));
    const QString text = pdfText(pdf);
    EXPECT_EQ(text.contains(QLatin1String("DONOS")), c.donos) << text.toStdString();
    EXPECT_EQ(text.contains(QLatin1String("PROMET")), c.donos);
    EXPECT_TRUE(text.contains(QLatin1String("UKUPNO")));
    EXPECT_TRUE(text.contains(QStringLiteral("Analitička kartica artikla")));
    EXPECT_EQ(text.contains(QStringLiteral("za partnera: K1 - Partner K1")), c.partner != nullptr);
  }
}

TEST_P(ArticleCard, CardPrintPriceKindsNoRowsAndTheSpreadsheet) {
  wheat();
  // The unit's type decides the price kind; type 7 keeps what the call mode chose.
  const std::tuple<int, const char*, int> kinds[] = {
      {5, "P7", 2}, {0, "P7", 0}, {5, "P1", 0}, {0, "P5", 2}};
  for (const auto& [mode, unit, kind] : kinds) {
    rk_i_aka w(mode, QLatin1String(unit), QStringLiteral("A"));
    EXPECT_EQ(w.cbox_krit_nvm->currentIndex(), kind) << mode << unit;
  }
  rk_i_aka none(0, QStringLiteral("P1"), QStringLiteral("B"));
  none.show();
  none.cmdb_uredu->click();
  EXPECT_EQ(d->t.prompts().last(), QStringLiteral("Nema slogova za zadane uvjete."));
  EXPECT_FALSE(none.previewShown());

  d->t.ctx.options.Ispis_CreateXls = 1;
  rk_i_aka w(0, QStringLiteral("P1"), QStringLiteral("A"));
  w.show();
  w.tdbd_krit_raz_od->setValue(D(2, 1));
  w.cmdb_uredu->click();
  ASSERT_TRUE(w.previewShown());
  EXPECT_TRUE(w.button(QStringLiteral("tbxls"))->isEnabled());
  const auto cells = sheetCells(w.sheetPath());
  const auto cell = [&](const char* ref) {
    const auto it = cells.find(QLatin1String(ref));
    return it == cells.end() ? QString() : it->second.second;
  };
  EXPECT_EQ(cell("A1"), QStringLiteral("DatumIsprave"));
  EXPECT_EQ(cell("A2"), QStringLiteral("Artikl:A-Pšenica-kg"));
  EXPECT_EQ(cell("D3"), QStringLiteral("Donos:"));
  EXPECT_EQ(cell("G3"), QStringLiteral("10000000.123"));
  EXPECT_EQ(cell("A4"), QStringLiteral("01.02.2024"));
  EXPECT_EQ(cell("H4"), QStringLiteral("1"));
  EXPECT_EQ(cell("D8"), QStringLiteral("Promet:"));
  EXPECT_EQ(cell("D9"), QStringLiteral("Ukupno:"));
  EXPECT_EQ(cell("G9"), QStringLiteral("9999000.122"));
  // "tbxls" copies it where the user says.
  w.cdlg_vsp.responder = [&](ReportFileDialog& dlg) {
    dlg.InitDir = d->t.dataDir();
    dlg.FileName = QStringLiteral("kartica.xlsx");
    return true;
  };
  w.PohraniXls();
  EXPECT_TRUE(QFile::exists(d->t.path(QStringLiteral("kartica.xlsx"))));
}

// The analytical book: a group code takes the groups that extend it; a period that starts
// after it ends brings everything forward.
TEST_P(ArticleCard, BookByGroupAndPeriod) {
  move("A", D(2, 1), 1, 10, "10.00");
  move("B", D(2, 1), 1, 20, "20.00");
  move("C", D(3, 1), 1, 30, "30.00");
  move("C", D(5, 1), 2, 5, "5.00");
  move("E", D(2, 1), 1, 40, "40.00");
  move("F", D(2, 1), 1, 50, "50.00");
  move("A", D(2, 2), 1, 7, "7.00", {{"PDOK_VP", QStringLiteral("N")}});  // a normative line
  for (const char* g : {"1", "10", "11", "2", "21"})
    d->insert(QStringLiteral("DGRU"), {{"DGRU_SIF", QLatin1String(g)}});
  rk_i_knj w(0, QStringLiteral("P1"), QString());
  w.show();
  w.cbox_gru_tip->setCurrentIndex(0);
  w.tdbt_krit_gru->setValue(QStringLiteral("1"));
  w.tdbd_krit_raz_od->setValue(D(4, 1));
  w.tdbd_krit_raz_do->setValue(D(3, 1));
  w.cmdb_uredu->click();
  ASSERT_TRUE(w.previewShown());
  ASSERT_EQ(w.articles().size(), 3u);
  const QStringList codes{w.articles()[0].first, w.articles()[1].first, w.articles()[2].first};
  EXPECT_EQ(codes, QStringList({"A", "B", "C"}));
  const auto& c = w.articles()[2].second;
  EXPECT_TRUE(c.broughtForward);
  EXPECT_DOUBLE_EQ(c.before.qty, 30);
  EXPECT_DOUBLE_EQ(c.period.qty, 0);
  EXPECT_DOUBLE_EQ(c.total.qty, 30);
  EXPECT_EQ(c.printed, 0);
  EXPECT_DOUBLE_EQ(w.articles()[0].second.total.qty, 10);  // the normative line left out
  const QString pdf = d->t.path(QStringLiteral("book.pdf"));
  ASSERT_TRUE(w.doc.writePdf(pdf));
  const QString text = pdfText(pdf);
  for (const char* part :
       {"Analitička knjiga robnog/materijalnog knjigovodstva",
        "za poslovnu jedinicu: P1 - Silos P1", "za razdoblje od 01.04.2024 do 01.03.2024",
        "za grupu artikala: 1", "DONOS", "PROMET", "UKUPNO", "Ječam"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
  EXPECT_FALSE(text.contains(QLatin1String("Zob")));
}

// The window the stock prints share: month chooser, type combos, Esc and close while building,
// and the RTF copy of its own.
TEST_P(ArticleCard, PrintWindowMonthsBreakAndClose) {
  for (const char* art : {"A", "B", "C"}) move(art, D(2, 1), 1, 10, "10.00");
  {
    rk_i_aka w(0, QStringLiteral("P1"), QStringLiteral("A"));
    w.show();
    ASSERT_EQ(w.cbox_raz_tip->count(), 13);
    EXPECT_EQ(w.cbox_raz_tip->itemText(7), QStringLiteral("07/2024"));
    const std::tuple<int, QDate, QDate> months[] = {{7, D(7, 1), D(7, 31)}, {2, D(2, 1), D(2, 29)}};
    for (const auto& [m, from, to] : months) {
      w.cbox_raz_tip->setCurrentIndex(m);
      w.cbox_raz_tip_Click();
      EXPECT_EQ(w.tdbd_krit_raz_od->date(), from);
      EXPECT_EQ(w.tdbd_krit_raz_do->date(), to);
    }
    w.cbox_raz_tip->setCurrentIndex(0);
    w.cbox_raz_tip_Click();
    EXPECT_EQ(w.tdbd_krit_raz_do->date(), D(2, 29));
    // "Sve" empties and disables the partner, "=" gives back an empty field.
    w.cbox_par_tip->setCurrentIndex(0);
    w.tdbt_krit_par->setValue(QStringLiteral("K1"));
    w.cbox_par_tip->setCurrentIndex(1);
    EXPECT_TRUE(w.tdbt_krit_par->text().isEmpty());
    EXPECT_FALSE(w.tdbt_krit_par->isEnabled());
    w.cbox_par_tip->setCurrentIndex(0);
    EXPECT_TRUE(w.tdbt_krit_par->isEnabled());
    // PDF while the criteria are shown does nothing; after a build the RTF copy is the window's
    // own.
    bool asked = false;
    w.cdlg_vsp.responder = [&](ReportFileDialog&) { return asked = true; };
    w.PohraniKao();
    EXPECT_FALSE(asked);
    w.tdbd_krit_raz_od->setValue(D(1, 1));
    w.tdbd_krit_raz_do->setValue(D(12, 31));
    w.cmdb_uredu->click();
    ASSERT_TRUE(w.previewShown());
    EXPECT_TRUE(QFile::exists(w.doc.exportFile));
    EXPECT_FALSE(w.doc.exportFile.startsWith(QCoreApplication::applicationDirPath()));
    rk_i_aka other(0, QStringLiteral("P1"), QStringLiteral("A"));
    EXPECT_NE(other.workFile(QStringLiteral("report.rtf")), w.doc.exportFile);
    // Back to the criteria: the criteria keep their values.
    w.button(QStringLiteral("tboptions"))->trigger();
    EXPECT_FALSE(w.previewShown());
    EXPECT_EQ(w.tdbt_krit_art->text(), QStringLiteral("A"));
  }
  {
    // Esc while the book is built stops it after the article in hand and keeps the window.
    rk_i_knj w(0, QStringLiteral("P1"), QString());
    w.show();
    bool pressed = false;
    QObject::connect(&w.doc, &ReportDocument::stateChanged, &w, [&](int state) {
      if (state != ReportDocument::Building || pressed) return;
      pressed = true;
      QTest::keyClick(&w, Qt::Key_Escape);
    });
    w.cmdb_uredu->click();
    EXPECT_TRUE(pressed);
    EXPECT_TRUE(w.breakRequested());
    EXPECT_TRUE(w.isVisible());
    EXPECT_LT(w.articles().size(), 3u);
    // While building only the help button stays; afterwards Esc closes.
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
  }
  {
    // A close request while building waits for the body, then the window closes.
    rk_i_knj w(0, QStringLiteral("P1"), QString());
    w.show();
    bool stillOpen = false;
    QObject::connect(&w.doc, &ReportDocument::stateChanged, &w, [&](int state) {
      if (state != ReportDocument::Building) return;
      w.close();
      stillOpen = w.isVisible();
    });
    w.cmdb_uredu->click();
    EXPECT_TRUE(stillOpen);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.doc.state(), ReportDocument::Done);
  }
}

// Lines of one day come by time, then inputs before outputs, then as written, whatever order
// the database keeps them in.
TEST_P(ArticleCard, LinesOfADayInPostingOrder) {
  const std::pair<const char*, int> written[] = {{"08:00:00", 2}, {"", 4}, {"08:00:00", 1},
                                                 {"07:30:00", 2}, {"", 1}, {"08:00:00", 2}};
  for (const auto& [time, dir] : written)
    move("A", D(6, 1), dir, 1, "1.00", {{"PDOK_TIME", QLatin1String(time)}});
  move("A", D(5, 31), 2, 1, "1.00", {{"PDOK_TIME", QStringLiteral("23:00:00")}});
  std::vector<articleledger::Line> lines;
  articleledger::Selection s;
  s.unit = QStringLiteral("P1");
  s.article = QStringLiteral("A");
  ASSERT_TRUE(articleledger::Read(conn(), 2024, s, &lines));
  QStringList order;
  for (const auto& l : lines) order << QStringLiteral("%1/%2").arg(l.rbr).arg(l.xx);
  EXPECT_EQ(order, QStringList({"7/2", "5/1", "2/4", "4/2", "3/1", "1/2", "6/2"}));
}

// The line forms open the card by its registered name with their unit and article, the picker
// with the article row and the default retail unit: the card is shown at once.
TEST_P(ArticleCard, OpenedFromALineFormAndFromThePicker) {
  wheat();
  d->t.ctx.session.settings.DCFG_TRG_MAL_DEFJED = QStringLiteral("P1");
  QStringList seen;
  const auto look = [&](QWidget* w) {
    auto* card = qobject_cast<rk_p_aka*>(w);
    ASSERT_NE(card, nullptr);
    seen << card->tdbt_krit_jed->text() + QLatin1Char('/') + card->tdbt_krit_art->text() +
                QLatin1Char('/') + QString::number(card->resultState()) + QLatin1Char('/') +
                QString::number(card->workTable() ? card->workTable()->RecordCount() : -1);
    card->reject();
  };
  uitest::onModal(look);
  FormRegistry::Current().Run(QStringLiteral("rk_p_aka"),
                              {0, QStringLiteral("P1"), QStringLiteral("A")});
  Recordset list;
  ASSERT_TRUE(list.Open(QStringLiteral("SELECT * FROM DART WHERE DART_SIF = 'A'"), conn()));
  const auto* dialog = FormRegistry::Current().ListDialogOf(QStringLiteral("rk_p_aka.Form_Init"));
  ASSERT_NE(dialog, nullptr);
  uitest::onModal(look);
  (*dialog)(list, QStringLiteral("P1"));
  // From the menu neither is given: the query state, the focus in the unit box.
  uitest::onModal(look);
  FormRegistry::Current().Run(QStringLiteral("rk_p_aka"), {1, QString(), QString()});
  EXPECT_EQ(seen, QStringList({"P1/A/1/5", "P1/A/1/5", "//0/-1"}));
}

INSTANTIATE_TEST_SUITE_P(Engines, ArticleCard, ::testing::ValuesIn(testProviders()), providerName);
