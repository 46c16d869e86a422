#include "lookup/sy_brtraedit.h"

#include "codes/sy_tmprs.h"
#include "company/recordset.h"
#include "lookup/sy_brtraedit_logic.h"
#include "schema/sy_table.h"
#include "support/db/testcompanydb.h"
#include "ui/tdbtext.h"
#include "ui/uitest.h"

#include <gtest/gtest.h>
#include <QPushButton>

using sy_brtraedit_logic::IspraviBrojRacuna;
using sy_brtraedit_logic::Outcome;

namespace {

// Journal entry TEM 7 of 2024 by "ana" with the payment line 1 on account 1200, partner 100,
// invoice "R-2/2024", and its open item in the picker's list.
class InvoiceNumber : public ::testing::TestWithParam<std::string> {
 public:
  void SetUp() override {
    d.emplace(GetParam());
    ASSERT_TRUE(d->open());
    d->t.ctx.CheckTableExist = 1;
    d->company.CompanyGodROd = d->company.CompanyROd = "01.01.2024";
    d->company.CompanyGodRDo = d->company.CompanyRDo = "31.12.2024";
    for (int n : {9, 201, 202}) ASSERT_TRUE(sy_table::TableByNumber(d->db, n, QString()));
    entry("2024", QDate(2024, 3, 1));
    items = item(QDate(2024, 3, 1));
  }

  void entry(const QString& year, const QDate& dat) {
    ASSERT_TRUE(d->exec("INSERT INTO FZGP" + year +
                            " (FZGP_ISP, FZGP_RBR, FZGP_DAT, FZGP_STA, FZGP_USR, FZGP_TIMESTAMP) "
                            "VALUES ('TEM', 7, ?, 0, 'ana', '20240301080000')",
                        {dat}));
    ASSERT_TRUE(line(year, dat));
  }
  bool line(const QString& year, const QDate& dat) {
    return d->exec("INSERT INTO FPGP" + year +
                       " (FPGP_ISP, FPGP_RBR, FPGP_POZ, FPGP_DAT, FPGP_VPR, FPGP_KON, FPGP_ANS, "
                       "FPGP_RAC) VALUES ('TEM', 7, 1, ?, 3, '1200', '100', 'R-2/2024')",
                   {dat});
  }
  std::unique_ptr<Recordset> item(const QDate& dat) {
    auto rs = sy_tmprs::TmpRsFOST();
    EXPECT_TRUE(rs->IsOpen() || rs->Open());
    rs->AddNew();
    const std::pair<const char*, QVariant> values[] = {
        {"FOST_ISP", "TEM"}, {"FOST_RBR", 7},      {"FOST_POZ", 1},     {"FOST_DAT", dat},
        {"FOST_VPR", 3},     {"FOST_KON", "1200"}, {"FOST_ANS", "100"}, {"FOST_RAC", "R-2/2024"}};
    for (const auto& [f, v] : values) rs->Fields(f).SetValue(v);
    rs->Update();
    return rs;
  }
  QStringList lineNumbers(const QString& year = "2024") {
    return d->column("SELECT FPGP_RAC FROM FPGP" + year + " ORDER BY AUTOID");
  }
  QString itemNumber() { return items->Fields("FOST_RAC").Value().toString(); }
  QString stamp() { return d->scalar("SELECT FZGP_TIMESTAMP FROM FZGP2024").toString(); }
  int audits() { return d->scalar("SELECT COUNT(*) FROM SYSL2024").toInt(); }

  std::optional<TestCompanyDb> d;
  std::unique_ptr<Recordset> items;
};

}  // namespace

// The one matching line, the entry's stamp and an audit row change together; then the item.
TEST_P(InvoiceNumber, OneMatchingLineChangesWithTheEntryAndTheItem) {
  EXPECT_EQ(IspraviBrojRacuna(d->conn(), *items, "R-9/2024"), Outcome::Changed);
  EXPECT_TRUE(d->t.prompts().isEmpty());
  EXPECT_EQ(lineNumbers(), QStringList{"R-9/2024"});
  EXPECT_NE(stamp(), "20240301080000");
  EXPECT_EQ(itemNumber(), "R-9/2024");
  ASSERT_EQ(audits(), 1);
  const QVariantMap audit = d->row("SELECT SYSL_MODUL, SYSL_ID, SYSL_NAPOMENA FROM SYSL2024");
  EXPECT_EQ(audit["SYSL_MODUL"].toString(), "sy_brtraedit");
  EXPECT_EQ(audit["SYSL_ID"].toString(), "TEM/7/1");
  EXPECT_EQ(audit["SYSL_NAPOMENA"].toString(),
            "Temeljnica TEM/7, pozicija 1: R-2/2024 -> R-9/2024");
}

// Every refusal tells the user and leaves the journal, the stamp and the item as they were.
TEST_P(InvoiceNumber, RefusalsWriteNothing) {
  struct Case {
    const char* name;
    std::function<void(InvoiceNumber&)> setup;
    const char* novi;
    Outcome outcome;
    QString prompt;  // the beginning of the one message shown; empty: none
  };
  const QString notFound = "Stavka temeljnice za ovu otvorenu stavku nije pronađena!";
  const Case cases[] = {
      {"empty", {}, "", Outcome::Empty, "Novi broj računa mora biti popunjen!"},
      {"unchanged", {}, "R-2/2024", Outcome::Unchanged, ""},
      {"apostrophe", {}, "R'2", Outcome::Refused, "Znak ' nije dozvoljen u broju računa!"},
      {"too long", {}, "123456789012345678901", Outcome::Refused, "Broj računa može imati"},
      {"line changed meanwhile",
       [](InvoiceNumber& t) { t.d->exec("UPDATE FPGP2024 SET FPGP_RAC = 'R-3/2024'"); }, "R-9/2024",
       Outcome::NotFound, notFound},
      {"two matching lines", [](InvoiceNumber& t) { t.line("2024", QDate(2024, 3, 1)); },
       "R-9/2024", Outcome::NotFound, "Otvorenoj stavci odgovara više stavki temeljnice!"},
      {"locked entry", [](InvoiceNumber& t) { t.d->exec("UPDATE FZGP2024 SET FZGP_STA = 1"); },
       "R-9/2024", Outcome::Refused, "Operacija nije dozvoljena! Slog je zaključan."},
      {"closed period", [](InvoiceNumber& t) { t.d->company.CompanyRDo = "29.02.2024"; },
       "R-9/2024", Outcome::Refused, "DATUM ISPRAVE NIJE U OKVIRU RAZDOBLJA KNJIŽENJA!"},
      {"user without the write right",
       [](InvoiceNumber& t) {
         t.d->t.ctx.session.user.SUSR_TYP = 1;
         t.d->t.ctx.session.user.SUSR_PRW = 0;
       },
       "R-9/2024", Outcome::Refused, ""},
      {"another user's entry",
       [](InvoiceNumber& t) {
         t.d->t.ctx.session.user.SUSR_TYP = 1;
         t.d->t.ctx.session.user.SUSR_LOG = "ivo";
         t.d->t.ctx.session.user.SUSR_PRT = 0;
       },
       "R-9/2024", Outcome::Refused, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    d.reset();
    SetUp();
    if (c.setup) c.setup(*this);
    const auto lines = lineNumbers();
    EXPECT_EQ(IspraviBrojRacuna(d->conn(), *items, c.novi), c.outcome);
    const QStringList shown = d->t.prompts();
    if (c.outcome == Outcome::Unchanged) {
      EXPECT_TRUE(shown.isEmpty());
    } else {
      ASSERT_EQ(shown.size(), 1);
      EXPECT_TRUE(shown.front().startsWith(c.prompt)) << shown.front().toStdString();
    }
    EXPECT_EQ(lineNumbers(), lines);
    EXPECT_EQ(stamp(), "20240301080000");
    EXPECT_EQ(itemNumber(), "R-2/2024");
    EXPECT_EQ(audits(), 0);
  }
  // The right's refusals name the user.
  EXPECT_TRUE(d->t.prompts().front().endsWith(
      " nema pravo upisivanja - transakciju kreirao drugi korisnik!"));
}

// An item of another year is looked up in that year's journal, which lies outside the
// business year and is refused.
TEST_P(InvoiceNumber, AnotherYearIsLookedUpThereAndRefused) {
  ASSERT_TRUE(sy_table::TableByNumber(d->db, 201, "FZGP2023"));
  ASSERT_TRUE(sy_table::TableByNumber(d->db, 202, "FPGP2023"));
  entry("2023", QDate(2023, 11, 5));
  auto old = item(QDate(2023, 11, 5));
  EXPECT_EQ(IspraviBrojRacuna(d->conn(), *old, "R-9/2023"), Outcome::Refused);
  ASSERT_EQ(d->t.prompts().size(), 1);
  EXPECT_TRUE(
      d->t.prompts().front().startsWith("DATUM ISPRAVE NIJE U OKVIRU RAZDOBLJA POSLOVNE GODINE!"));
  EXPECT_EQ(lineNumbers("2023"), QStringList{"R-2/2024"});
  EXPECT_EQ(lineNumbers("2024"), QStringList{"R-2/2024"});
}

// A write that fails inside the unit of work (the entry's stamp cannot be written) rolls the
// line back; the item keeps its number.
TEST_P(InvoiceNumber, AFailedWriteLeavesBothRows) {
  ASSERT_TRUE(d->exec("ALTER TABLE FZGP2024 DROP COLUMN FZGP_TIMESTAMP"));
  EXPECT_EQ(IspraviBrojRacuna(d->conn(), *items, "R-9/2024"), Outcome::Failed);
  EXPECT_EQ(lineNumbers(), QStringList{"R-2/2024"});
  EXPECT_EQ(itemNumber(), "R-2/2024");
  EXPECT_EQ(audits(), 0);
  ASSERT_FALSE(d->t.prompts().isEmpty());
  EXPECT_TRUE(d->t.prompts().front().startsWith("Greška:"));
}

// The dialog: the item's number shown; an empty one refused with the focus back in the box;
// a new one confirmed closes it.
TEST_P(InvoiceNumber, TheDialog) {
  bool checked = false;
  uitest::onModal([&](QWidget* w) {
    auto* dlg = qobject_cast<sy_brtraedit*>(w);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->windowTitle(), "Ispravak...");
    EXPECT_EQ(dlg->tdbt_work_rac->text(), "R-2/2024");
    dlg->tdbt_work_rac->setValue(QString());
    dlg->cmdb_uredu->click();
    EXPECT_EQ(d->t.prompts(), QStringList{"Novi broj računa mora biti popunjen!"});
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), dlg->tdbt_work_rac);
    dlg->tdbt_work_rac->setValue(QStringLiteral("R-5/2024"));
    checked = true;
    dlg->cmdb_uredu->click();
  });
  sy_brtraedit::Form_Init("FOSTXXXX", *items);
  EXPECT_TRUE(checked);
  EXPECT_EQ(lineNumbers(), QStringList{"R-5/2024"});
  EXPECT_EQ(itemNumber(), "R-5/2024");
}

INSTANTIATE_TEST_SUITE_P(Engines, InvoiceNumber, ::testing::ValuesIn(testProviders()),
                         providerName);
