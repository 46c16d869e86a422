#include <QTemporaryDir>

#include "company/recordset.h"
#include "company/sylibclscompany.h"
#include "dbtools/exchange/rowsource.h"
#include "dbtools/exchange/tableimport.h"
#include "partners/forms/mp_e_part1.h"
#include "partners/reports/consentform.h"
#include "partners/reports/partnerlist.h"
#include "report/reportdocument.h"
#include "report/reportsheet.h"
#include "report/reporttools.h"
#include "schema/sy_table.h"
#include "support/db/testcompanydb.h"

namespace {

class PartnerPrints : public CompanyDbTest {
 protected:
  void SetUp() override {
    CompanyDbTest::SetUp();
    ctx().CheckTableExist = 1;
    ASSERT_TRUE(mp_e_part1::Tables(db()));
  }
  void partner(const char* code, const QString& name, const char* place,
               const QVariantMap& more = {}) {
    QVariantMap v{{"PART_SIF", code}, {"PART_NAZ", name}, {"PART_MJE", place}};
    for (auto it = more.cbegin(); it != more.cend(); ++it) v.insert(it.key(), it.value());
    QString error;
    ASSERT_TRUE(exchange::InsertWithDefaults(conn(), "PART", v, &error)) << error.toStdString();
  }
  // The print of the criteria as a PDF's text, the side table written beside it.
  QString print(const partner_list::Criteria& c, bool ibanOnly, int* pages = nullptr) {
    QVariantList params;
    Recordset sel;
    EXPECT_TRUE(sel.Open(partner_list::SelectionSql(conn(), c, 1, &params), db(), params));
    ReportDocument doc;
    partner_list::InstallPageTop(doc, c, ibanOnly);
    ReportSheet side;
    EXPECT_TRUE(side.create(d->t.path("REPORT.xlsx"), "REPORT", partner_list::SideColumns()));
    doc.startDoc();
    partner_list::PrintList(doc, c, sel, ibanOnly, &side);
    doc.endDoc();
    side.close();
    const QString pdf = d->t.path("lista.pdf");
    EXPECT_TRUE(doc.writePdf(pdf));
    if (pages) *pages = pdfPageCount(pdf);
    return pdfText(pdf);
  }
  QStringList sideNames() {
    auto src = exchange::OpenSource(d->t.path("REPORT.xlsx"));
    QStringList names;
    if (!src->open()) return {src->error()};
    QVector<QVariant> row;
    while (src->next(row)) names << row.value(1).toString();
    return names;
  }
};

}  // namespace

TEST_P(PartnerPrints, ListByNameHasOneHeadingPerLetter) {
  partner("1", "Agro d.o.o.", "Osijek", {{"PART_IBAN", "HR1210010051863000160"}});
  partner("2", "Alfa Žito", "Đakovo");
  partner("3", "O'Brien & sin", "Vinkovci");
  partner("4", "Bez weba", "Osijek", {{"PART_AKT", 1}});
  partner_list::Criteria c;
  c.sort = 2;
  c.onlyActive = true;
  const QString text = print(c, true);
  EXPECT_TRUE(text.contains("Partneri"));
  EXPECT_TRUE(text.contains("Samo aktivni partneri: Da"));
  EXPECT_TRUE(text.contains("IBAN"));
  EXPECT_FALSE(text.contains("Žiro-račun"));
  EXPECT_TRUE(text.contains("HR1210010")) << "the account cell holds the IBAN";
  EXPECT_FALSE(text.contains("Bez weba"));
  // Headings "A" and "O" stand on lines of their own.
  QStringList headings;
  for (const QString& line : text.split('\n'))
    if (line.trimmed().size() == 1) headings << line.trimmed();
  EXPECT_EQ(headings, (QStringList{"A", "O"}));
  // The spreadsheet keeps the apostrophe.
  EXPECT_EQ(sideNames(), (QStringList{"Agro d.o.o.", "Alfa Žito", "O'Brien & sin"}));
}

TEST_P(PartnerPrints, AddressLabelsPairUpAndLeaveTheLastRightColumnEmpty) {
  partner("1", "Prvi", "Osijek",
          {{"PART_OPI", "Prvi opis"}, {"PART_PTT", "31000"}, {"PART_DRZ", "HR"}});
  partner("2", "Drugi", "Zagreb");
  partner("3", "Treći", "Split");
  partner_list::Criteria c;
  c.form = 3;
  const QString text = print(c, false);
  EXPECT_FALSE(text.contains("Partneri")) << "labels have no page top";
  EXPECT_TRUE(text.contains("HR 31000 Osijek"));
  // A description puts the name on the line above it.
  const QStringList lines = text.split('\n');
  int name = -1, description = -1;
  for (int i = 0; i < lines.size(); ++i) {
    if (lines[i].trimmed() == "Prvi") name = i;
    if (lines[i].contains("Prvi opis")) description = i;
  }
  EXPECT_GE(name, 0);
  EXPECT_EQ(description, name + 1);
  EXPECT_EQ(sideNames(), (QStringList{"Prvi", "Drugi", "Treći"}));
  const QString lastLine = text.mid(text.indexOf("Treći")).section('\n', 0, 0);
  EXPECT_EQ(lastLine.trimmed(), "Treći");
}

TEST_P(PartnerPrints, ConsentFormNamesTheControllerAndRenumbersTheData) {
  EXPECT_EQ(partner_consent::DataList({true, false, true, true, false, true}).mid(0, 5),
            (QStringList{"1. Ime i prezime", "2. OIB", "3. Kontakt telefon", "4. IBAN", ""}));
  EXPECT_EQ(partner_consent::DataList(QVector<bool>(6, false)), QStringList(10, QString()));

  SyLibClsCompany company;
  company.CompanyNaz = "Žitna tvrtka d.d.";
  company.CompanyOib = "12345678903";
  ASSERT_TRUE(sy_table::Table951(db()));
  EXPECT_EQ(partner_consent::LoadController(conn(), company).naz, "Žitna tvrtka d.d.");
  QString error;
  ASSERT_TRUE(exchange::InsertWithDefaults(
      conn(), "GDPRVOP", {{"GDPRVOP_NAZ", "Voditelj Đuro"}, {"GDPRVOP_OIB", "98765432106"}},
      &error))
      << error.toStdString();
  const partner_consent::Controller c = partner_consent::LoadController(conn(), company);
  EXPECT_EQ(c.naz, "Voditelj Đuro");

  ReportDocument doc;
  doc.startDoc();
  partner_consent::PrintConsent(doc, c, "evidencije kupaca", QVector<bool>(6, true));
  doc.endDoc();
  const QString pdf = d->t.path("privola.pdf");
  ASSERT_TRUE(doc.writePdf(pdf));
  const QString text = pdfText(pdf);
  for (const char* s : {"PRIVOLA", "za korištenje osobnih podataka", "Voditelj Đuro",
                        "OIB:98765432106", "6. IBAN", "evidencije kupaca", "Potpis ispitanika:"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(s))) << s;
}

INSTANTIATE_TEST_SUITE_P(Engines, PartnerPrints, ::testing::ValuesIn(testProviders()),
                         providerName);
