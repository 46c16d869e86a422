#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include "company/recordset.h"
#include "core/currency.h"
#include "dbtools/exchange/tableimport.h"
#include "partners/forms/mp_e_part0.h"
#include "partners/forms/mp_e_part1.h"
#include "partners/forms/mp_e_part91.h"
#include "partners/reckoning/partnerstatus.h"
#include "partners/registerforms.h"
#include "partners/reports/mp_i_part913.h"
#include "partnertest.h"
#include "report/reportdocument.h"
#include "report/reporttools.h"
#include "schema/sy_table.h"
#include "support/db/testcompanydb.h"
#include "ui/formregistry.h"
#include "ui/sygrid.h"
#include "ui/sylibclspopupmenu.h"
#include "ui/tdbtext.h"
#include "ui/tdbtextmulti.h"
#include "ui/uitest.h"

using uitest::child;
using uitest::key;
using uitest::onModal;

namespace {

class PartnerStatusView : public PartnerDbTest {};

}  // namespace

// F3 on the list: the balances and open items of the partner, the procurement of the
// current year on its tab, and of every year once the oldest box is ticked.
TEST_P(PartnerStatusView, OpensOnTheListsPartner) {
  ASSERT_TRUE(sy_table::Table101(db()) && sy_table::Table102(db()) && sy_table::Table202(db()));
  ASSERT_TRUE(sy_table::Table232(db()) && sy_table::Table232(db(), QStringLiteral("PNAB2023")));
  add("PART", {{"PART_SIF", "100"}, {"PART_NAZ", "Žitar d.o.o."}, {"PART_MJE", "Čakovec"}});
  add("FKON", {{"FKON_SIF", "1200"}, {"FKON_NAZ", "Kupci"}});
  add("FPGP2024", {{"FPGP_ISP", "UR"},
                   {"FPGP_RBR", 1},
                   {"FPGP_DAT", QDate(2024, 2, 1)},
                   {"FPGP_KON", "1200"},
                   {"FPGP_ANS", "100"},
                   {"FPGP_RAC", "R-1"},
                   {"FPGP_DUG", QVariant::fromValue(Currency::fromInt(250))}});
  for (int year : {2023, 2024})
    add(QStringLiteral("PNAB%1").arg(year), {{"PNAB_JED", "01"},
                                             {"PNAB_ISP", "PR"},
                                             {"PNAB_RBR", year - 2020},
                                             {"PNAB_DAT", QDate(year, 7, 1)},
                                             {"PNAB_PAR", "100"},
                                             {"PNAB_ART", "PSE"},
                                             {"PNAB_NART", "Pšenica"}});
  int balances = -1, openItems = -1, thisYear = -1, allYears = -1;
  QString header, account;
  onModal([&](QWidget* w) {
    auto* list = qobject_cast<mp_e_part0*>(w);
    ASSERT_NE(list, nullptr);
    list->tdbt_krit_npar->setFocus();
    key(Qt::Key_Return);
    onModal([&](QWidget* v) {
      auto* view = qobject_cast<mp_e_part91*>(v);
      ASSERT_NE(view, nullptr);
      header = view->tdbt_work_npar->text() + QLatin1Char('|') + view->tdbt_work_mpar->text();
      balances = view->TDBGrid1->model()->rowCount();
      openItems = view->TDBGrid2->model()->rowCount();
      account = view->cbox_konto->currentText();
      view->TabOne1->setCurrentIndex(2);
      thisYear = view->TDBGrid3->model()->rowCount();
      child<QCheckBox>(view, "chkb_krit_nab_god10")->setChecked(true);
      child<QPushButton>(view, "cmdb_krit_nab_uredu")->click();
      allYears = view->TDBGrid3->model()->rowCount();
      view->reject();
    });
    QTest::keyClick(list->tdbg_part(), Qt::Key_F3);
    QTest::keyClick(list->tdbg_part(), Qt::Key_Escape);
  });
  EXPECT_TRUE(FormRegistry::Current().Run(QStringLiteral("mp_e_part0")).toBool());
  EXPECT_EQ(header, QStringLiteral("Žitar d.o.o.|Čakovec"));
  EXPECT_EQ(balances, 1);
  EXPECT_EQ(openItems, 2) << "the item and its account's total";
  EXPECT_EQ(account, QStringLiteral("1200     - Kupci"));
  EXPECT_EQ(thisYear, 1);
  EXPECT_EQ(allYears, 2);
}

// The notes tab: a note added through the note dialog is stored for the partner with its
// name and key; deleted after the question.
TEST_P(PartnerStatusView, NotesAreAddedAndDeleted) {
  ASSERT_TRUE(sy_table::Table138(db()));
  add("PART", {{"PART_SIF", "100"}, {"PART_NAZ", "Žitar d.o.o."}});
  Recordset partnerRs;
  ASSERT_TRUE(partnerRs.Open(QStringLiteral("SELECT * FROM PART"), db()));
  d->t.answers = {SyLibClsMsg::Yes};
  QString stored;
  onModal([&](QWidget* v) {
    auto* view = qobject_cast<mp_e_part91*>(v);
    ASSERT_NE(view, nullptr);
    view->TabOne1->setCurrentIndex(6);
    onModal([](QWidget* dlg) {
      child<TdbTextMulti>(dlg, "tdbt_dbil_mtxt")->setPlainText(QStringLiteral("Plaća uredno."));
      key(Qt::Key_PageDown);
      EXPECT_FALSE(dlg->isVisible());
    });
    child<QPushButton>(view, "cmdb_bilj_add")->click();
    EXPECT_EQ(view->TDBGrid5->model()->rowCount(), 1);
    stored = d->column(QStringLiteral("SELECT DBIL_PAR || '|' || DBIL_NPAR || '|' || DBIL_MTXT || "
                                      "'|' || DBIL_USR FROM DBIL"))
                 .join(QLatin1Char(';'));
    child<QPushButton>(view, "cmdb_bilj_del")->click();
    EXPECT_EQ(view->TDBGrid5->model()->rowCount(), 0);
    view->reject();
  });
  mp_e_part91::Form_Init(partnerRs);
  EXPECT_EQ(stored, QStringLiteral("100|Žitar d.o.o.|Plaća uredno.|pero"));
  EXPECT_EQ(d->rowCount(QStringLiteral("DBIL")), 0);
  EXPECT_EQ(d->t.prompts(),
            QStringList{QStringLiteral("Jeste li sigurni da želite obrisati bilješku?")});
}

// The procurement print: title, partner block and headings on every page, one row per line.
TEST(PartnerLinesPrint, ProcurementRepeatsItsTopOnEveryPage) {
  auto lines = partner_status::crTMPT903();
  for (int i = 0; i < 80; ++i) {
    ASSERT_TRUE(lines->AddNew());
    lines->Fields(QStringLiteral("T903_ART")).SetValue(QStringLiteral("PSE"));
    lines->Fields(QStringLiteral("T903_NART")).SetValue(QStringLiteral("Pšenica II. klase"));
    lines->Fields(QStringLiteral("T903_ISP")).SetValue(QStringLiteral("PR/%1").arg(i + 1));
    lines->Fields(QStringLiteral("T903_DAT")).SetValue(QDate(2024, 7, 1));
    lines->Fields(QStringLiteral("T903_KOL")).SetValue(1234.5f);
    lines->Fields(QStringLiteral("T903_NC"))
        .SetValue(QVariant::fromValue(Currency::fromDouble(0.1875)));
    ASSERT_TRUE(lines->Update());
  }
  lines->SetFilter(QStringLiteral("T903_ISP <> 'PR/80'"));
  ReportDocument doc;
  doc.pageSetup.landscape = true;
  PartnerLinesPrint::InstallPageTop(doc, PartnerLinesPrint::Procurement,
                                    {"100", "Žitar d.o.o.", "", "", "", ""}, 8);
  doc.startDoc();
  PartnerLinesPrint::PrintRows(doc, PartnerLinesPrint::Procurement, *lines, 0, nullptr);
  doc.endDoc();
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("nabava.pdf"));
  ASSERT_TRUE(doc.writePdf(pdf));
  const QString text = pdfText(pdf);
  const int pages = pdfPageCount(pdf);
  ASSERT_GT(pages, 1);
  EXPECT_EQ(text.count(QStringLiteral("NABAVA ARTIKALA ZA PARTNERA")), pages);
  EXPECT_EQ(text.count(QStringLiteral("Nab.cijena")), pages);
  EXPECT_EQ(text.count(QStringLiteral("Žitar d.o.o.")), pages);
  EXPECT_EQ(text.count(QStringLiteral("Pšenica II. klase")), 79) << "the filtered line is left out";
  EXPECT_TRUE(text.contains(QStringLiteral("1.234,500")));
  EXPECT_TRUE(text.contains(QStringLiteral("0,19")));
  EXPECT_FALSE(text.contains(QStringLiteral("PR/80 ")));
}

// The sales print window over the panel's lines: the partner's whole row at the top, and the
// panel back on its first line when the window closes.
TEST_P(PartnerStatusView, SalesPrintWindow) {
  ASSERT_TRUE(sy_table::Table121(db()));
  add("PART", {{"PART_SIF", "100"}, {"PART_NAZ", "Žitar d.o.o."}, {"PART_ULI", "Ulica 1"}});
  Recordset partnerRs;
  ASSERT_TRUE(partnerRs.Open(QStringLiteral("SELECT * FROM PART"), db()));
  auto lines = partner_status::crTMPT904();
  for (const char* isp : {"RAC/1", "RAC/2"}) {
    ASSERT_TRUE(lines->AddNew());
    lines->Fields(QStringLiteral("T904_ISP")).SetValue(QLatin1String(isp));
    lines->Fields(QStringLiteral("T904_NART")).SetValue(QStringLiteral("Soja"));
    ASSERT_TRUE(lines->Update());
  }
  QStringList printed;
  onModal([&](QWidget* w) {
    auto* print = qobject_cast<PartnerLinesPrint*>(w);
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(print->windowTitle(), QStringLiteral("Prodaja - ispis"));
    print->refresh();
    for (const ReportFlowItem& item : print->doc.flow())
      for (const ReportFlowCell& cell : item.cells)
        if (!cell.text.trimmed().isEmpty()) printed << cell.text;
    print->close();
  });
  mp_i_part914::Form_Init(partnerRs, *lines);
  EXPECT_TRUE(printed.contains(QStringLiteral("PRODAJA ARTIKALA ZA PARTNERA")));
  EXPECT_TRUE(printed.contains(QStringLiteral("Ulica 1")));
  EXPECT_EQ(printed.count(QStringLiteral("Soja")), 2);
  EXPECT_EQ(lines->AbsolutePosition(), 1);
}

INSTANTIATE_TEST_SUITE_P(Engines, PartnerStatusView, ::testing::ValuesIn(testProviders()),
                         providerName);
