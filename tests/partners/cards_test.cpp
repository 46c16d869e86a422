#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include "../report/reporttools.h"
#include "company/recordset.h"
#include "core/currency.h"
#include "partners/cards/cardscreen.h"
#include "partners/cards/kd_i_akp.h"
#include "partners/cards/kd_i_osp.h"
#include "partners/cards/kd_p_akp.h"
#include "partners/cards/kd_p_osp.h"
#include "partners/cards/openitemsreport.h"
#include "partnertest.h"
#include "report/reportdocument.h"
#include "report/reportsheet.h"
#include "schema/sy_table.h"
#include "ui/tdbdate.h"
#include "ui/tdbtext.h"

using uitest::onModal;

namespace {

QDate D(int m, int d, int y = 2024) {
  return QDate(y, m, d);
}

QVariant money(double v) {
  return QVariant::fromValue(Currency::fromDouble(v));
}

// Accounts 1200 "Kupci" and 2200 "Dobavljači" (analytic), 4000 (not analytic); partners 100,
// 200 and 300 in the business year 2024.
class PartnerCards : public PartnerDbTest {
 protected:
  void SetUp() override {
    PartnerDbTest::SetUp();
    ASSERT_TRUE(sy_table::Table101(db()) && sy_table::Table102(db()) && sy_table::Table202(db()));
    d->company.CompanyGodROd = QStringLiteral("01.01.2024");
    d->company.CompanyGodRDo = QStringLiteral("31.12.2024");
    add("FISP", {{"FISP_SIF", "PS"}, {"FISP_TIP", 0}});
    add("FISP", {{"FISP_SIF", "UR"}, {"FISP_TIP", 1}});
    add("FKON", {{"FKON_SIF", "1200"}, {"FKON_NAZ", "Kupci"}, {"FKON_ANA", 1}});
    add("FKON", {{"FKON_SIF", "2200"}, {"FKON_NAZ", "Dobavljači"}, {"FKON_ANA", 1}});
    add("FKON", {{"FKON_SIF", "4000"}, {"FKON_NAZ", "Troškovi"}, {"FKON_ANA", 0}});
    add("PART", {{"PART_SIF", "100"},
                 {"PART_NAZ", "Žitar d.o.o."},
                 {"PART_MJE", "Čakovec"},
                 {"PART_PTT", "40000"},
                 {"PART_DRZ", "HR"},
                 {"PART_ULI", "Glavna 1"},
                 {"PART_OIB", "12345678903"},
                 {"PART_VAL", "EUR"}});
    add("PART", {{"PART_SIF", "200"}, {"PART_NAZ", "Agro d.d."}, {"PART_VAL", "EUR"}});
    add("PART", {{"PART_SIF", "300"}, {"PART_NAZ", "Mlin j.d.o.o."}, {"PART_VAL", "EUR"}});
  }
  // A journal line of 2024 (or another year's table).
  void line(const char* partner, const char* account, const QDate& dat, double dug, double pot,
            const char* rac, int vpr = 1, const QDate& val = QDate(), const QString& table = {},
            const QVariantMap& more = {}) {
    QVariantMap v{{"FPGP_ISP", "UR"},       {"FPGP_RBR", ++entry_}, {"FPGP_POZ", 1},
                  {"FPGP_DAT", dat},        {"FPGP_KON", account},  {"FPGP_ANS", partner},
                  {"FPGP_RAC", rac},        {"FPGP_VPR", vpr},      {"FPGP_DUG", money(dug)},
                  {"FPGP_POT", money(pot)}, {"FPGP_DVO", dat},      {"FPGP_TXT", "Knjiženje"}};
    if (val.isValid()) v.insert("FPGP_VAL", val);
    for (auto it = more.cbegin(); it != more.cend(); ++it) v.insert(it.key(), it.value());
    add(table.isEmpty() ? QStringLiteral("FPGP2024") : table, v);
  }
  QString pdf(ReportDocument& doc, int* pages = nullptr) {
    const QString path = d->t.path(QStringLiteral("list.pdf"));
    EXPECT_TRUE(doc.writePdf(path));
    if (pages) *pages = pdfPageCount(path);
    return pdfText(path);
  }
  int entry_ = 0;
};

// The screen card: rows of the partner and account in date order, the totals and the balance
// on the larger side, a storno in red, sorting by a heading and back to the criteria.
TEST_P(PartnerCards, ScreenCardTotalsBalanceAndSort) {
  {
    kd_p_akp w(0, QStringLiteral("300"), QStringLiteral("1200"));
    w.Prikazi();
    EXPECT_EQ(w.list()->RecordCount(), 0);
    EXPECT_EQ(w.footer("TMP_DUG"), QStringLiteral("0,00\n0,00"));
    EXPECT_EQ(w.footer("TMP_POT"), QStringLiteral("0,00\n0,00"));
  }
  line("100", "1200", D(3, 1), 0, 250, "R-2", 3);
  line("100", "1200", D(2, 1), 100, 0, "R-1", 1, D(2, 15));
  line("100", "2200", D(2, 1), 999, 0, "X");      // another account
  line("200", "1200", D(2, 1), 999, 0, "Y");      // another partner
  line("100", "1200", D(1, 1, 2025), 5, 0, "Z");  // after the period
  kd_p_akp w(0, QStringLiteral("100"), QStringLiteral("1200"));
  EXPECT_EQ(w.tdbt_krit_npar->text(), QStringLiteral("Žitar d.o.o."));
  EXPECT_EQ(w.tdbt_krit_nkon->text(), QStringLiteral("Kupci"));
  w.cmdb_uredu->click();
  ASSERT_TRUE(w.resultState());
  Recordset* rs = w.list();
  ASSERT_EQ(rs->RecordCount(), 2);
  rs->MoveFirst();
  EXPECT_EQ(rs->Fields(QStringLiteral("TMP_DAT")).Value().toString(), QStringLiteral("01.02.2024"));
  EXPECT_EQ(rs->Fields(QStringLiteral("TMP_VAL")).Value().toString(), QStringLiteral("15.02.2024"));
  EXPECT_EQ(w.footer("TMP_TXT"), QStringLiteral("Ukupno:\nSaldo:"));
  EXPECT_EQ(w.footer("TMP_DUG"), QStringLiteral("100,00\n0,00"));
  EXPECT_EQ(w.footer("TMP_POT"), QStringLiteral("250,00\n150,00"));
  EXPECT_FALSE(w.tdbt_krit_par->isEnabled());
  EXPECT_EQ(w.cmdb_uredu->text(), QStringLiteral("&Novi upit"));
  // Two clicks on "Duguje": ascending, then descending.
  const int dug = 10;
  ASSERT_EQ(w.TDBGrid1->columns()[dug].dataField, QStringLiteral("TMP_DUG"));
  w.TDBGrid1->horizontalHeader()->sectionClicked(dug);
  EXPECT_EQ(rs->Sort(), QStringLiteral("TMP_DUG ASC"));
  w.TDBGrid1->horizontalHeader()->sectionClicked(dug);
  EXPECT_EQ(rs->Sort(), QStringLiteral("TMP_DUG DESC"));
  // A storno lowers the debit and shows red; the other cells keep the grid's colour.
  w.cmdb_uredu->click();
  EXPECT_TRUE(w.footer("TMP_DUG").isEmpty());
  EXPECT_TRUE(w.tdbt_krit_par->isEnabled());
  line("100", "1200", D(4, 1), -30, 0, "R-1");
  w.cmdb_uredu->click();
  EXPECT_EQ(w.footer("TMP_DUG"), QStringLiteral("70,00\n0,00"));
  EXPECT_EQ(w.footer("TMP_POT"), QStringLiteral("250,00\n180,00"));
  auto* red = qobject_cast<MinusRedDelegate*>(w.TDBGrid1->itemDelegateForColumn(dug));
  ASSERT_NE(red, nullptr);
  const QAbstractItemModel* m = w.TDBGrid1->model();
  EXPECT_EQ(red->textColor(m->index(2, dug)), QColor(Qt::red));
  EXPECT_NE(red->textColor(m->index(0, dug)), QColor(Qt::red));
}

// A year whose journal table is missing is named and the criteria stay; the period of a past
// year follows the business year's bounds.
TEST_P(PartnerCards, ScreenCardYearsAndChecks) {
  d->company.CompanyGodROd = QStringLiteral("01.07.2023");
  d->company.CompanyGodRDo = QStringLiteral("30.06.2024");
  kd_p_akp w(0, QStringLiteral("100"), QStringLiteral("1200"));
  ASSERT_EQ(w.cbox_krit_god->count(), 11);
  EXPECT_EQ(w.cbox_krit_god->itemText(0), QStringLiteral("2014"));
  w.cbox_krit_god->setCurrentText(QStringLiteral("2021"));
  w.cbox_krit_god_Click();
  EXPECT_EQ(w.tdbd_krit_raz_od->date(), D(7, 1, 2021));
  EXPECT_EQ(w.tdbd_krit_raz_do->date(), D(6, 30, 2022));
  w.cmdb_uredu->click();
  EXPECT_EQ(d->t.prompts(),
            QStringList{QStringLiteral("Tabela prometa FPGP2021 nije pronađena u bazi podataka!")});
  EXPECT_FALSE(w.resultState());
  EXPECT_TRUE(w.cbox_krit_god->isEnabled());
  d->t.messages.clear();
  w.cbox_krit_god->setCurrentText(QStringLiteral("2024"));
  const std::pair<TdbText*, const char*> empty[] = {
      {w.tdbt_krit_par, "Šifra partnera mora biti popunjena!"},
      {w.tdbt_krit_kon, "Broj konta mora biti popunjen!"}};
  for (const auto& [field, text] : empty) {
    const QString kept = field->text();
    field->setValue(QVariant());
    w.cmdb_uredu->click();
    EXPECT_EQ(d->t.prompts(), QStringList{QString::fromUtf8(text)});
    d->t.messages.clear();
    field->setValue(kept);
  }
  w.tdbd_krit_raz_do->setValue(QVariant());
  w.cmdb_uredu->click();
  EXPECT_EQ(d->t.prompts(), QStringList{QStringLiteral("Datum mora biti popunjen!")});
  EXPECT_FALSE(w.resultState());
}

// The printed card: one section per account, the opening of the lines before the period, the
// period's lines with the running balance, the period and total lines; the currency label of
// the year.
TEST_P(PartnerCards, PrintedCardSectionsOpeningAndTotals) {
  line("100", "1200", D(1, 10), 100, 0, "R-1");
  line("100", "1200", D(3, 5), 0, 40, "R-1", 3);
  line("100", "1200", D(4, 1), 20, 0, "R-2");
  line("100", "2200", D(3, 6), 0, 70, "U-1");
  line("200", "1200", D(3, 6), 500, 0, "Y");
  struct Case {
    int kontoType;  // 0 "=", 1 "Sve"
    QDate from;
    int sections;
    int lines;
    QStringList present, absent;
  };
  const Case cases[] = {
      {0,
       D(3, 1),
       1,
       2,
       {"Broj stavki: 1", "Promet do 01.03.2024", "Promet za razdoblje od 01.03.2024 do",
        "Broj stavki: 3", "Ukupno", "60,00", "80,00", "Žitar d.o.o.", "HR-40000 Čakovec, Glavna 1",
        "OIB: 12345678903", "1200", "Kupci", "Analitička kartica partnera",
        "od 01.03.2024 do 31.12.2024", "EUR"},
       {"Dobavljači", "500,00"}},
      // From 1 January: no opening line, no period line.
      {1, D(1, 1), 2, 4, {"Kupci", "Dobavljači", "-70,00"}, {"Promet do", "Promet za razdoblje"}},
  };
  for (const Case& c : cases) {
    kd_i_akp w(QString(), QStringLiteral("100"), QStringLiteral("1200"), c.from, D(12, 31));
    w.show();
    w.cbox_kon_tip->setCurrentIndex(c.kontoType);
    EXPECT_EQ(w.tdbt_krit_kon->isEnabled(), c.kontoType == 0);
    w.cmdb_uredu->click();
    ASSERT_TRUE(w.previewShown());
    EXPECT_EQ(w.printed().sections, c.sections);
    EXPECT_EQ(w.printed().lines, c.lines);
    EXPECT_TRUE(w.printed().complete);
    const QString text = pdf(w.doc);
    for (const QString& s : c.present)
      EXPECT_TRUE(text.contains(s)) << s.toStdString() << "\n" << text.toStdString();
    for (const QString& s : c.absent) EXPECT_FALSE(text.contains(s)) << s.toStdString();
  }
  // A past year prints its own currency label; its months are that year's.
  for (const auto& [year, label] : {std::pair{2022, "HRK"}, std::pair{2023, "EUR"}}) {
    ASSERT_TRUE(sy_table::Table202(db(), QStringLiteral("FPGP%1").arg(year)));
    line("100", "1200", D(3, 1, year), 10, 0, "S", 1, QDate(), QStringLiteral("FPGP%1").arg(year));
    kd_i_akp w(QString::number(year), QStringLiteral("100"), QString(), QDate(), QDate());
    w.show();
    EXPECT_EQ(w.tdbt_krit_kon->text(), QStringLiteral("1200"));
    EXPECT_EQ(w.cbox_raz_tip->itemText(3), QStringLiteral("03/%1").arg(year));
    w.cbox_raz_tip->setCurrentIndex(3);
    w.cbox_raz_tip_Click();
    EXPECT_EQ(w.tdbd_krit_raz_od->date(), D(3, 1, year));
    EXPECT_EQ(w.tdbd_krit_raz_do->date(), D(3, 31, year));
    w.cmdb_uredu->click();
    const QString text = pdf(w.doc);
    EXPECT_TRUE(text.contains(QLatin1String(label))) << text.toStdString();
    EXPECT_EQ(w.printed().lines, 1);
  }
}

// The print dialog's checks: an account outside the chart, empty dates, "Sve" unchecked; a
// journal that cannot be read is told and the preview marked incomplete; Esc while building
// closes the window after the line in hand.
TEST_P(PartnerCards, PrintedCardChecksAndFailures) {
  for (int day = 1; day <= 28; ++day) line("100", "1200", D(2, day), 10, 0, "R");
  kd_i_akp w(QString(), QStringLiteral("100"), QStringLiteral("9999"), QDate(), QDate());
  w.show();
  EXPECT_EQ(w.tdbd_krit_raz_od->date(), D(1, 1));
  EXPECT_EQ(w.tdbd_krit_raz_do->date(), D(12, 31));
  w.cbox_raz_tip->setCurrentIndex(2);
  w.cbox_raz_tip_Click();
  EXPECT_EQ(w.tdbd_krit_raz_do->date(), D(2, 29));
  w.cmdb_uredu->click();
  EXPECT_FALSE(w.previewShown());
  EXPECT_FALSE(d->t.prompts().isEmpty());
  d->t.messages.clear();
  w.cbox_kon_tip->setCurrentIndex(1);
  EXPECT_TRUE(w.tdbt_krit_kon->text().isEmpty());
  w.tdbd_krit_raz_od->setValue(QVariant());
  w.cmdb_uredu->click();
  EXPECT_EQ(d->t.prompts(), QStringList{QStringLiteral("Datum mora biti popunjen!")});
  d->t.messages.clear();
  w.tdbd_krit_raz_od->setValue(D(1, 1));
  // Esc while the lines are printed: the card stops, the window closes after it.
  int seen = 0;
  QObject::connect(&w.doc, &ReportDocument::stateChanged, &w, [&](int state) {
    if (state == ReportDocument::Building && !seen++) QTest::keyClick(&w, Qt::Key_Escape);
  });
  w.cmdb_uredu->click();
  EXPECT_TRUE(w.breakRequested());
  EXPECT_FALSE(w.printed().complete);
  EXPECT_LT(w.printed().lines, 28);
  // A journal that cannot be read: the error is shown and the list says it is not whole.
  kd_i_akp broken(QString(), QStringLiteral("100"), QStringLiteral("1200"), QDate(), QDate());
  broken.show();
  ASSERT_TRUE(d->exec(QStringLiteral("DROP TABLE FPGP2024")));
  broken.cmdb_uredu->click();
  ASSERT_TRUE(broken.previewShown());
  ASSERT_EQ(d->t.prompts().size(), 1);
  EXPECT_TRUE(d->t.prompts()[0].startsWith(QStringLiteral("Izrada liste nije uspjela: ")));
  EXPECT_TRUE(pdf(broken.doc).contains(QLatin1String("LISTA NIJE POTPUNA")));
}

// The open-items dialog's criteria: a partner given makes a range of it; due items keep the
// due-by date hidden until chosen; a from-code is copied to an empty to-code; an invoice period
// needs both dates; a kind of invoice not chosen finds nobody; no spreadsheet without the
// option.
TEST_P(PartnerCards, OpenItemsDialogCriteria) {
  line("100", "1200", D(1, 10), 500, 0, "R-1");
  kd_i_osp w(QStringLiteral("100"), QString(), QDate(), 2, 2);
  w.show();
  EXPECT_EQ(w.cbox_par_tip->currentText(), QStringLiteral("Od/Do"));
  EXPECT_EQ(w.tdbt_krit_par_do->text(), QStringLiteral("100"));
  EXPECT_EQ(w.tdbt_krit_kon_od->text(), QStringLiteral("1200"));
  EXPECT_EQ(w.tdbd_krit_dan->date(), QDate::currentDate());
  EXPECT_EQ(w.cbox_krit_otvdos->currentText(), QStringLiteral("Dospjele stavke"));
  EXPECT_EQ(w.cbox_krit_starac->currentText(), QStringLiteral("Samo računi"));
  EXPECT_FALSE(w.tdbd_krit_dval->isVisibleTo(&w));
  w.cbox_krit_otvdos->activated(1);
  EXPECT_TRUE(w.tdbd_krit_dval->isEnabled());
  w.tdbt_krit_kon_do->setValue(QVariant());
  w.tdbt_krit_kon_od->setValue(QStringLiteral("2200"));
  Q_EMIT w.tdbt_krit_kon_od->editingFinished();
  EXPECT_EQ(w.tdbt_krit_kon_do->text(), QStringLiteral("2200"));
  w.tdbt_krit_kon_od->setValue(QStringLiteral("1200"));
  w.tdbt_krit_kon_do->setValue(QStringLiteral("1200"));
  w.chkb_krit_datrac->setChecked(true);
  EXPECT_EQ(w.tdbd_krit_datrac_do->date(), D(12, 31));
  w.tdbd_krit_datrac_do->setValue(QVariant());
  w.cmdb_uredu->click();
  EXPECT_EQ(d->t.prompts(), QStringList{QStringLiteral("Razdoblje računa mora biti popunjeno!")});
  d->t.messages.clear();
  w.chkb_krit_datrac->setChecked(false);
  w.chkb_krit_part_vrn->setChecked(true);
  w.cmdb_uredu->click();
  EXPECT_EQ(d->t.prompts(),
            QStringList{QStringLiteral("Nema slogova koji zadovoljavaju kriterije!")});
  EXPECT_FALSE(w.previewShown());
  d->t.messages.clear();
  w.chkb_krit_part_vrn->setChecked(false);
  w.cmdb_uredu->click();
  ASSERT_TRUE(w.previewShown());
  QAction* xls = nullptr;
  for (QAction* a : w.tbar_vsp->actions())
    if (a->objectName() == QLatin1String("tbxls")) xls = a;
  ASSERT_NE(xls, nullptr);
  EXPECT_EQ(xls->text(), QStringLiteral("Izvoz(xls)"));
  EXPECT_FALSE(xls->isEnabled());
  EXPECT_FALSE(QFile::exists(w.sheetPath()));
}

// The screen's open items: the builder's items, the totals and the balance; due items keep an
// item without a due date; invoices only drop an open payment; a filter keeps the footers.
TEST_P(PartnerCards, ScreenOpenItems) {
  line("100", "1200", D(1, 10), 500, 0, "R-1", 1, D(1, 20));
  line("100", "1200", D(2, 10), 0, 800, "P-9", 3);
  line("100", "1200", D(3, 10), 300, 0, "R-2", 1, D(12, 31));
  line("100", "1200", D(3, 11), 200, 0, "R-3", 1);
  kd_p_osp w(0, QStringLiteral("100"), QStringLiteral("1200"));
  w.tdbd_krit_dan->setValue(D(6, 30));
  struct Case {
    bool due, invoices;
    int rows;
    const char *debit, *credit;
  };
  const Case cases[] = {
      {false, false, 4, "1.000,00\n200,00", "800,00\n0,00"},
      {true, false, 3, "700,00\n0,00", "800,00\n100,00"},  // R-2 not due yet, R-3 has no due date
      {false, true, 3, "1.000,00\n1.000,00", "0,00\n0,00"},
  };
  for (const Case& c : cases) {
    w.optb_krit_dos->setChecked(c.due);
    w.optb_krit_otv->setChecked(!c.due);
    w.optb_krit_rac->setChecked(c.invoices);
    w.optb_krit_sta->setChecked(!c.invoices);
    w.cmdb_uredu->click();
    ASSERT_TRUE(w.resultState());
    EXPECT_EQ(w.list()->RecordCount(), c.rows);
    EXPECT_EQ(w.footer("FOST_DUG"), QLatin1String(c.debit));
    EXPECT_EQ(w.footer("FOST_POT"), QLatin1String(c.credit));
    EXPECT_FALSE(w.fram_krit_otvdos->isEnabled());
    w.cmdb_uredu->click();
  }
  // A filter narrows the rows, not the footers.
  w.optb_krit_otv->setChecked(true);
  w.optb_krit_sta->setChecked(true);
  w.cmdb_uredu->click();
  w.FilterUkljuci();
  w.TDBGrid1->setFilterText(4, QStringLiteral("P-9"));
  Q_EMIT w.TDBGrid1->FilterChange();
  EXPECT_EQ(w.list()->VisibleRowCount(), 1);
  EXPECT_EQ(w.footer("FOST_DUG"), QStringLiteral("1.000,00\n200,00"));
  w.FilterIskljuci();
  EXPECT_EQ(w.list()->VisibleRowCount(), 4);
}

// The open-items print: partners with lines only, one account without headings or every
// account with them, partner and grand totals, a page per partner; the sheet of 14 columns.
TEST_P(PartnerCards, OpenItemsPrintAccountsTotalsAndSheet) {
  ctx().options.Ispis_CreateXls = 1;
  line("100", "1200", D(1, 10), 500, 0, "R-1", 1, D(6, 30));  // due on the day: 0 days
  line("100", "2200", D(1, 11), 0, 70, "U-1", 2, D(12, 31));  // not due
  line("200", "1200", D(2, 1), 120, 0, "R'7", 1, D(1, 1, 2025));
  struct Case {
    int kontoType;  // 0 "Od/Do" 1200-1200, 1 "Sve"
    bool perPage;
    int pages;
    QStringList present, absent;
  };
  const Case cases[] = {
      {0,
       false,
       1,
       {"Otvorene stavke", "Partneri:", "SVI", "Stanje na dan:", "30.06.2024",
        "100 - Žitar d.o.o. - Čakovec", "200 - Agro d.d.", "Partner: 100", "SVEUKUPNO", "Sveukupno",
        "620,00", "Broj stavki: 2"},
       {"Konto: 1200", "Mlin", "Dobavljači", "U-1"}},
      {1,
       true,
       2,
       {"1200 - Kupci", "2200 - Dobavljači", "Konto: 1200", "Konto: 2200", "U-1", "Broj stavki: 3"},
       {"Mlin"}},
  };
  for (const Case& c : cases) {
    kd_i_osp w(QString(), QStringLiteral("1200"), D(6, 30), 1, 1);
    w.show();
    EXPECT_EQ(w.cbox_par_tip->currentText(), QStringLiteral("Sve"));
    EXPECT_FALSE(w.tdbt_krit_par_od->isEnabled());
    EXPECT_EQ(w.tdbt_krit_kon_do->text(), QStringLiteral("1200"));
    w.cbox_kon_tip->setCurrentIndex(c.kontoType);
    w.chkb_krit_par_ns->setChecked(c.perPage);
    w.cmdb_uredu->click();
    ASSERT_TRUE(w.previewShown());
    EXPECT_EQ(w.partners().size(), 2u);  // 300 has no lines
    EXPECT_TRUE(w.result().ok);
    int pages = 0;
    const QString text = pdf(w.doc, &pages);
    EXPECT_EQ(pages, c.pages);
    for (const QString& s : c.present)
      EXPECT_TRUE(text.contains(s)) << s.toStdString() << "\n" << text.toStdString();
    for (const QString& s : c.absent) EXPECT_FALSE(text.contains(s)) << s.toStdString();
    // Due: 0 days counts as due.
    const auto& g = w.result().grand;
    if (c.kontoType == 0) {
      EXPECT_EQ(g.due.dug, Currency::fromInt(500));
      EXPECT_EQ(g.notDue.dug, Currency::fromInt(120));
    }
  }
  // The sheet of the last run: the partner's code, account and name on its first row only,
  // partner totals and balances, the grand rows; the copy under the chosen name.
  kd_i_osp w(QString(), QStringLiteral("1200"), D(6, 30), 1, 1);
  w.show();
  w.cbox_sort_vsp->setCurrentIndex(1);  // by name: Agro before Žitar
  w.cmdb_uredu->click();
  const auto cells = sheetCells(w.sheetPath());
  EXPECT_EQ(cells.at("A1").second, QStringLiteral("SifraPartnera"));
  EXPECT_EQ(cells.at("N1").second, QStringLiteral("Dana"));
  EXPECT_EQ(cells.count("O1"), 0u);
  EXPECT_EQ(cells.at("A2").second, QStringLiteral("200"));
  EXPECT_EQ(cells.at("G2").second, QStringLiteral("R'7"));
  EXPECT_EQ(cells.at("C3").second, QStringLiteral("Ukupno partner:"));
  EXPECT_EQ(cells.at("C4").second, QStringLiteral("Saldo partner:"));
  EXPECT_EQ(cells.at("A5").second, QStringLiteral("100"));
  EXPECT_EQ(cells.at("C8").second, QStringLiteral("Sveukupno:"));
  EXPECT_EQ(cells.at("L8").second.toDouble(), 620.0);
  EXPECT_EQ(cells.at("C9").second, QStringLiteral("Saldo:"));
  // Cancel writes nothing; a name given gets the copy.
  const QString target = d->t.path(QStringLiteral("OtvoreneStavke.xlsx"));
  w.cdlg_vsp.responder = [](ReportFileDialog&) { return false; };
  w.SpremiXls();
  EXPECT_FALSE(QFile::exists(target));
  w.cdlg_vsp.responder = [&](ReportFileDialog& f) {
    f.InitDir = d->t.dataDir();
    f.FileName = QStringLiteral("OtvoreneStavke.xlsx");
    return true;
  };
  w.SpremiXls();
  EXPECT_TRUE(QFile::exists(target));
  EXPECT_TRUE(d->t.prompts().isEmpty()) << d->t.prompts().join('|').toStdString();
}

// A break after the third partner: the document ends with the grand total of the three, and
// so does the sheet; with the foreign amounts the sheet has 17 columns.
TEST_P(PartnerCards, OpenItemsBreakAfterTheThirdPartner) {
  for (int p = 1; p <= 5; ++p) {
    const QString code = QStringLiteral("9%1").arg(p);
    add("PART", {{"PART_SIF", code}, {"PART_NAZ", QStringLiteral("Partner %1").arg(p)}});
    line(code.toLatin1().constData(), "1200", D(1, p), 10, 0, "R", 1, D(2, 1));
  }
  openitemsreport::Selection s;
  s.year = 2024;
  s.opening = true;
  s.allPartners = false;
  s.partnerFrom = QStringLiteral("91");
  s.partnerTo = QStringLiteral("95");
  s.accountFrom = s.accountTo = QStringLiteral("1200");
  std::vector<openitemsreport::PartnerRow> partners;
  std::vector<openitemsreport::AccountRow> accounts;
  QString why;
  ASSERT_TRUE(openitemsreport::SelectPartners(conn(), s, &partners, &why)) << why.toStdString();
  ASSERT_TRUE(openitemsreport::SelectAccounts(conn(), s, &accounts, &why));
  ASSERT_EQ(partners.size(), 5u);
  openitemsreport::Criteria k;
  k.day = D(6, 30);
  k.currency = 1;
  k.opening = true;
  ReportSheet sheet;
  const QString xlsx = d->t.path(QStringLiteral("REPORT.xlsx"));
  ASSERT_TRUE(sheet.create(xlsx, QStringLiteral("REPORT"), openitemsreport::SheetColumns(1)));
  ReportDocument doc;
  doc.startDoc();
  const auto r = openitemsreport::Run(conn(), doc, partners, accounts, k, &sheet,
                                      [](int done, int) { return done < 3; });
  doc.endDoc();
  sheet.close();
  ASSERT_TRUE(r.ok) << r.error.toStdString();
  EXPECT_TRUE(r.broken);
  EXPECT_EQ(r.partnersDone, 3);
  EXPECT_EQ(r.grand.count, 3);
  const QString text = pdf(doc);
  EXPECT_TRUE(text.contains(QLatin1String("SVEUKUPNO")));
  EXPECT_TRUE(text.contains(QLatin1String("Partner 3")));
  EXPECT_FALSE(text.contains(QLatin1String("Partner 4")));
  const auto cells = sheetCells(xlsx);
  EXPECT_EQ(cells.at("O1").second, QStringLiteral("PotrazujeDevizno"));
  EXPECT_EQ(cells.at("Q1").second, QStringLiteral("Dana"));
  EXPECT_EQ(cells.count("R1"), 0u);
  // Three partners of an item, a total and a balance row each, then the grand rows.
  EXPECT_EQ(cells.at("C11").second, QStringLiteral("Sveukupno:"));
  EXPECT_EQ(cells.at("L11").second.toDouble(), 30.0);
  EXPECT_EQ(cells.count("A13"), 0u);
}

// A builder that fails names its error and ends the list without a grand total.
TEST_P(PartnerCards, OpenItemsBuilderFailureStopsTheList) {
  line("100", "1200", D(1, 10), 500, 0, "R-1");
  openitemsreport::Selection s;
  s.year = 2024;
  s.opening = true;
  s.allAccounts = true;
  std::vector<openitemsreport::PartnerRow> partners;
  std::vector<openitemsreport::AccountRow> accounts;
  QString why;
  ASSERT_TRUE(openitemsreport::SelectPartners(conn(), s, &partners, &why)) << why.toStdString();
  ASSERT_TRUE(openitemsreport::SelectAccounts(conn(), s, &accounts, &why));
  ASSERT_EQ(partners.size(), 1u);
  EXPECT_EQ(accounts.size(), 2u);
  ASSERT_TRUE(d->exec(QStringLiteral("DROP TABLE FPGP2024")));
  openitemsreport::Criteria k;
  k.day = D(6, 30);
  ReportDocument doc;
  doc.startDoc();
  const auto r = openitemsreport::Run(conn(), doc, partners, accounts, k, nullptr, {});
  doc.endDoc();
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.error.isEmpty());
  EXPECT_FALSE(pdf(doc).contains(QLatin1String("SVEUKUPNO")));
}

// The partner list opens the card (F7) and the open items of the current partner on "1200".
TEST_P(PartnerCards, PartnerListOpensTheCardAndTheOpenItems) {
  for (const char* p : {"100", "200", "300"}) line(p, "1200", D(1, 10), 500, 0, "R-1");
  QStringList shown;
  openList([&](mp_e_part0* list) {
    list->tdbt_krit_npar->setFocus();
    uitest::key(Qt::Key_Return);
    const auto look = [&](QWidget* w) {
      auto* screen = qobject_cast<CardScreen*>(w);
      ASSERT_NE(screen, nullptr);
      QTRY_VERIFY(screen->resultState());
      shown << screen->objectName() + QLatin1Char(':') +
                   QString::number(screen->list()->RecordCount()) + QLatin1Char(':') +
                   uitest::child<TdbText>(screen, QStringLiteral("tdbt_krit_kon"))->text();
      screen->reject();
    };
    onModal(look);
    QTest::keyClick(list->tdbg_part(), Qt::Key_F7);
    onModal(look);
    uitest::child<QPushButton>(list, QStringLiteral("cmdb_sta_osp"))->click();
  });
  EXPECT_EQ(shown,
            (QStringList{QStringLiteral("kd_p_akp:1:1200"), QStringLiteral("kd_p_osp:1:1200")}));
}

INSTANTIATE_TEST_SUITE_P(Engines, PartnerCards, ::testing::ValuesIn(testProviders()), providerName);

}  // namespace
