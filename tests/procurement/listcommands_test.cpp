#include <QDateTime>
#include <QPushButton>

#include "company/recordset.h"
#include "core/appcontext.h"
#include "proctestdb.h"
#include "procurement/documents/proclabels.h"
#include "procurement/documents/procposting.h"
#include "procurement/documents/procsave.h"
#include "procurement/forms/na_e_ur0.h"
#include "schema/sy_table.h"
#include "trade/tradedb.h"
#include "ui/formregistry.h"
#include "ui/sylibclspopupmenu.h"
#include "ui/uitest.h"

namespace {

QVariant day(int y, int m, int d) {
  return QDateTime(QDate(y, m, d), QTime(0, 0));
}

// Document KAL 7 of unit 01 posted with journal entry KNJ/12 and e-document "R-7/2024": the
// entry's header and two lines, its VAT-book rows (one posted, one not), entry KNJ/13 of
// another document with its line and VAT row, and two e-documents of the internal number, one
// marked by this posting in 2024 and one by the same mark in 2023. Document KAL 8 is unposted.
class PostingTest : public ProcTest {
 protected:
  void SetUp() override {
    ProcTest::SetUp();
    for (int n : {5, 201, 202, 210, 751})
      ASSERT_TRUE(sy_table::TableByNumber(d->db, n, QString())) << n;
    for (const auto& [rbr, fin] : {std::pair{7, "KNJ/12"}, {8, ""}})
      ASSERT_TRUE(d->insert("ZNAB2024", {{"ZNAB_JED", "01"},
                                         {"ZNAB_ISP", "KAL"},
                                         {"ZNAB_RBR", rbr},
                                         {"ZNAB_DAT", day(2024, 3, 5)},
                                         {"ZNAB_USR", "marko"},
                                         {"ZNAB_FIN", fin},
                                         {"ZNAB_EDOK_INTERNIBROJ", "R-7/2024"},
                                         {"ZNAB_EDOK_ISSUEDATE", day(2024, 3, 1)}}));
    for (int rbr : {12, 13})
      ASSERT_TRUE(d->insert(
          "FZGP2024", {{"FZGP_ISP", "KNJ"}, {"FZGP_RBR", rbr}, {"FZGP_DAT", day(2024, 3, 5)}}));
    for (const auto& [rbr, poz] : {std::pair{12, 1}, {12, 2}, {13, 1}})
      ASSERT_TRUE(d->insert(
          "FPGP2024",
          {{"FPGP_ISP", "KNJ"}, {"FPGP_RBR", rbr}, {"FPGP_POZ", poz}, {"FPGP_KON", "2200"}}));
    for (const auto& [rbr, poz, fin] :
         {std::tuple{12, 1, "KNJ/12"}, {12, 2, ""}, {13, 1, "KNJ/13"}})
      ASSERT_TRUE(d->insert("PDVK2024", {{"PDVK_X", 1},
                                         {"PDVK_TISP", "KNJ"},
                                         {"PDVK_TRBR", rbr},
                                         {"PDVK_TPOZ", poz},
                                         {"PDVK_FIN", fin}}));
    for (const auto& [id, fingod] : {std::pair{"E1", "2024"}, {"E2", "2023"}})
      ASSERT_TRUE(d->insert("EDOK", {{"EDOK_X", "1"},
                                     {"EDOK_ID", id},
                                     {"EDOK_INTERNIBROJ", "R-7/2024"},
                                     {"EDOK_ISSUEDATE", day(2024, 3, 1)},
                                     {"EDOK_FIN", "KNJ/12"},
                                     {"EDOK_FINGOD", fingod}}));
    ctx().session.settings.DCFG_TRG_TRGFIN = 1;
    ctx().session.settings.DCFG_FIN_APDVK = 1;
  }

  // Journal entries, their lines, VAT rows, e-document marks and document marks.
  QString ledger() {
    const auto col = [&](const char* sql) { return d->column(QLatin1String(sql)).join(','); };
    return QStringList{
        col("SELECT CAST(FZGP_RBR AS VARCHAR(10)) FROM FZGP2024 ORDER BY FZGP_RBR"),
        col("SELECT CAST(FPGP_RBR AS VARCHAR(10)) FROM FPGP2024 ORDER BY FPGP_RBR, FPGP_POZ"),
        col("SELECT CAST(PDVK_TRBR AS VARCHAR(10)) || ':' || CAST(PDVK_TPOZ AS VARCHAR(10)) "
            "FROM PDVK2024 ORDER BY PDVK_TRBR, PDVK_TPOZ"),
        col("SELECT EDOK_ID || ':' || COALESCE(EDOK_FIN, '') || ':' || COALESCE(EDOK_FINGOD, "
            "'') FROM EDOK ORDER BY EDOK_ID"),
        col("SELECT CAST(ZNAB_RBR AS VARCHAR(10)) || ':' || COALESCE(ZNAB_FIN, '') FROM "
            "ZNAB2024 ORDER BY ZNAB_RBR")}
        .join(QStringLiteral(" | "));
  }
  const QString before = QStringLiteral(
      "12,13 | 12,12,13 | 12:1,12:2,13:1 | E1:KNJ/12:2024,E2:KNJ/12:2023 | 7:KNJ/12,8:");

  void onDocument(int rbr) { ASSERT_TRUE(list().Find(QStringLiteral("ZNAB_RBR = %1").arg(rbr))); }
};

const char* kQuestion =
    "Jeste li sigurni da želite obrisati temeljnicu knjiženu u financijskom knjigovodstvu?";

}  // namespace

// The delete from the list removes the entry, its lines and its posted VAT rows and empties the
// marks of the document and of the e-document it used this year; another entry, the unposted VAT
// row and the e-document marked in another year stay.
TEST_P(PostingTest, DeleteRemovesOnlyTheEntrysRows) {
  ASSERT_EQ(ledger(), before);
  uitest::onModal([&](QWidget* w) {
    auto* listForm = qobject_cast<na_e_ur0*>(w);
    ASSERT_NE(listForm, nullptr);
    ASSERT_TRUE(listForm->List().MoveFirst() && listForm->List().Find("ZNAB_RBR = 7"));
    EXPECT_TRUE(listForm->cmdb_isprava_delfin->isEnabled());
    d->t.answers = {SyLibClsMsg::Yes};
    listForm->cmdb_isprava_delfin->click();
    EXPECT_EQ(shown(), QStringList{kQuestion});
    EXPECT_EQ(tradedb::text(listForm->List().Fields("ZNAB_FIN").Value()), "");
    listForm->close();
  });
  na_e_ur0::Form_Init();
  EXPECT_EQ(ledger(), "13 | 13 | 12:2,13:1 | E1::,E2:KNJ/12:2023 | 7:,8:");
}

// Without the VAT book kept from the ledger the VAT rows stay; the rest goes as above.
TEST_P(PostingTest, VatRowsStayWhenTheLedgerKeepsNoVatBook) {
  ctx().session.settings.DCFG_FIN_APDVK = 0;
  onDocument(7);
  ASSERT_TRUE(procposting::Temeljnica_Obrisi(list()));
  EXPECT_EQ(ledger(), "13 | 13 | 12:1,12:2,13:1 | E1::,E2:KNJ/12:2023 | 7:,8:");
}

// A failure at the last table rolls back what the steps before it deleted and cleared.
TEST_P(PostingTest, FailureLeavesEverything) {
  ASSERT_TRUE(failOn(*d, QStringLiteral("FZGP2024"), "DELETE"));
  onDocument(7);
  d->t.answers = {SyLibClsMsg::No};
  EXPECT_FALSE(procposting::Temeljnica_Obrisi(list()));
  const QStringList prompts = shown();
  ASSERT_FALSE(prompts.isEmpty());
  EXPECT_TRUE(prompts.first().contains("kvar upisa")) << prompts.join('|').toStdString();
  ASSERT_TRUE(dropFail(*d, QStringLiteral("FZGP2024")));
  EXPECT_EQ(ledger(), before);
  EXPECT_EQ(tradedb::text(list().Fields("ZNAB_FIN").Value()), "KNJ/12");
}

// The checks of deleting and editing a posting, in their order, each with its own refusal; a
// refused or declined command changes nothing. Postings into another company's database disable
// the button for good.
TEST_P(PostingTest, ChecksRefuseInOrder) {
  uitest::onModal([&](QWidget* w) {
    auto* listForm = qobject_cast<na_e_ur0*>(w);
    ASSERT_NE(listForm, nullptr);
    Recordset& l = listForm->List();
    struct Case {
      int rbr, trgfin;
      QString refusal;  // empty: the checks pass and the delete asks
    };
    const Case cases[] = {
        {7, 0, "Operacija nije dozvoljena!\r\nIsprava je knjižena u financijsko knjigovodstvo."},
        {8, 1, "Isprava nabave nije knjižena u financijsko knjigovodstvo!"},
        {8, 0, "Isprava nabave nije knjižena u financijsko knjigovodstvo!"},
        {7, 1, ""}};
    for (const Case& c : cases) {
      ctx().session.settings.DCFG_TRG_TRGFIN = c.trgfin;
      ASSERT_TRUE(l.MoveFirst() && l.Find(QStringLiteral("ZNAB_RBR = %1").arg(c.rbr)));
      EXPECT_EQ(listForm->Isprava_EditFin(), c.refusal.isEmpty()) << c.rbr << c.trgfin;
      d->t.answers = {SyLibClsMsg::No};
      listForm->cmdb_isprava_delfin->click();
      const QStringList expected =
          c.refusal.isEmpty() ? QStringList{kQuestion} : QStringList{c.refusal, c.refusal};
      EXPECT_EQ(shown(), expected) << c.rbr << c.trgfin;
    }
    ASSERT_TRUE(d->insert("SCFG", {{"SCFG_SIFRA", "DSKFFIRMAIND"}, {"SCFG_VALUE", "1"}}));
    ASSERT_TRUE(l.MoveFirst() && l.Find("ZNAB_RBR = 7"));
    listForm->cmdb_isprava_delfin->click();
    EXPECT_FALSE(listForm->cmdb_isprava_delfin->isEnabled());
    EXPECT_FALSE(listForm->Isprava_EditFin());
    EXPECT_EQ(shown(), QStringList(2, "Operacije nije dozvoljena!"));
    listForm->close();
  });
  na_e_ur0::Form_Init();
  EXPECT_EQ(ledger(), before);
}

// The mark names the entry's kind and number; a number is read as far as it has digits.
TEST(ProcPostingMark, Split) {
  struct Case {
    const char* fin;
    const char* isp;
    int rbr;
  };
  const Case cases[] = {
      {"KNJ/12", "KNJ", 12}, {" UR/000345 ", "UR", 345}, {"KNJ/12a", "KNJ", 12}, {"KNJ", "KNJ", 0}};
  for (const Case& c : cases) {
    const procposting::Temeljnica t = procposting::Oznaka(QLatin1String(c.fin));
    EXPECT_EQ(t.isp, QLatin1String(c.isp)) << c.fin;
    EXPECT_EQ(t.rbr, c.rbr) << c.fin;
  }
}

// The label sets of a two-line document in the database's order: the price set takes the
// line's key, date and prices and leaves the article's texts to the label form; the declaration
// set takes the article's texts at their full widths, empty for a missing article.
TEST_P(ProcTest, LabelSetsOfATwoLineDocument) {
  const QString name = QString(120, QChar(u'ž'));
  const QString code = QStringLiteral("A2345678901234567890123Z");
  ASSERT_TRUE(d->insert("DART", {{"DART_SIF", code},
                                 {"DART_NAZ", name},
                                 {"DART_JM", "kom"},
                                 {"DART_EDNART", QString(120, QLatin1Char('n'))},
                                 {"DART_EDZPOR", "Hrvatska"},
                                 {"DART_WEBTXT", QString(800, QLatin1Char('w'))}}));
  for (const auto& [art, kol, csp] : {std::tuple{code, 4.5, 12.5}, {QString("NEMA"), 2.0, 3.0}})
    ASSERT_TRUE(d->insert("PNAB2024", {{"PNAB_JED", "01"},
                                       {"PNAB_ISP", "KAL"},
                                       {"PNAB_RBR", 7},
                                       {"PNAB_DAT", day(2024, 3, 5)},
                                       {"PNAB_ART", art},
                                       {"PNAB_KOL", kol},
                                       {"PNAB_CBP", QVariant::fromValue(money(csp / 1.25))},
                                       {"PNAB_CSP", QVariant::fromValue(money(csp))}}));
  ASSERT_TRUE(d->insert(
      "PNAB2024", {{"PNAB_JED", "01"}, {"PNAB_ISP", "KAL"}, {"PNAB_RBR", 8}, {"PNAB_ART", "A1"}}));

  const auto price = proclabels::EtiketeCijena_Pripremi("01", "KAL", 7);
  ASSERT_NE(price, nullptr);
  ASSERT_EQ(price->RecordCount(), 2);
  EXPECT_EQ(price->Fields().Count(), 24);
  const auto v = [](Recordset& rs, const char* f) { return rs.Fields(QLatin1String(f)).Value(); };
  price->MoveFirst();
  EXPECT_EQ(v(*price, "TMP_ART").toString(), code);
  EXPECT_FLOAT_EQ(v(*price, "TMP_KOL").toFloat(), 4.5f);
  EXPECT_FLOAT_EQ(v(*price, "TMP_PDOK_KOL").toFloat(), 4.5f);
  EXPECT_EQ(v(*price, "TMP_DCIJ_JED").toString(), "01");
  EXPECT_EQ(v(*price, "TMP_DCIJ_ISP").toString(), "KAL");
  EXPECT_FLOAT_EQ(v(*price, "TMP_DCIJ_RBR").toFloat(), 7.0f);
  EXPECT_EQ(v(*price, "TMP_DCIJ_DAT").toDate(), QDate(2024, 3, 5));
  EXPECT_EQ(v(*price, "TMP_DCIJ_CBP").value<Currency>(), money(10));
  EXPECT_EQ(v(*price, "TMP_DCIJ_CSP").value<Currency>(), money(12.5));
  EXPECT_EQ(v(*price, "TMP_PDOK_MPC").value<Currency>(), money(12.5));
  EXPECT_EQ(v(*price, "TMP_PDOK_20250502_MPC").value<Currency>(), money(0));
  EXPECT_EQ(v(*price, "TMP_DART_NAZ").toString(), "");
  EXPECT_EQ(v(*price, "TMP_PDOK_NAP").toString(), "");
  price->MoveNext();
  EXPECT_EQ(v(*price, "TMP_ART").toString(), "NEMA");
  EXPECT_EQ(v(*price, "TMP_PDOK_MPC").value<Currency>(), money(3));

  const auto decl = proclabels::EtiketeDeklaracija_Pripremi("01", "KAL", 7);
  ASSERT_NE(decl, nullptr);
  ASSERT_EQ(decl->RecordCount(), 2);
  EXPECT_EQ(decl->Fields().Count(), 12);
  decl->MoveFirst();
  EXPECT_EQ(v(*decl, "TMP_DART_NAZ").toString(), name);
  EXPECT_EQ(v(*decl, "TMP_DART_JM").toString(), "kom");
  EXPECT_EQ(v(*decl, "TMP_DART_EDNART").toString(), QString(120, QLatin1Char('n')));
  EXPECT_EQ(v(*decl, "TMP_DART_EDZPOR").toString(), "Hrvatska");
  EXPECT_EQ(v(*decl, "TMP_DART_EDNUV3").toString(), "");
  EXPECT_EQ(v(*decl, "TMP_DART_WEBTXT").toString().size(), 800);
  EXPECT_FLOAT_EQ(v(*decl, "TMP_KOL").toFloat(), 4.5f);
  decl->MoveNext();
  EXPECT_EQ(v(*decl, "TMP_ART").toString(), "NEMA");
  for (const char* f : {"TMP_DART_NAZ", "TMP_DART_JM", "TMP_DART_EDNART", "TMP_DART_WEBTXT"})
    EXPECT_EQ(v(*decl, f), QVariant(QString())) << f;

  const auto none = proclabels::EtiketeCijena_Pripremi("01", "KAL", 9);
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->RecordCount(), 0);
}

// The label and print commands open the forms the program has: with program-defined labels the
// price-label button hands the document's label set over; the print locks the document afterwards
// when the company locks printed documents. Commands of forms it lacks stay disabled.
TEST_P(ProcTest, CommandsOpenTheRegisteredForms) {
  ASSERT_TRUE(d->insert("ZNAB2024", {{"ZNAB_JED", "01"},
                                     {"ZNAB_ISP", "KAL"},
                                     {"ZNAB_RBR", 7},
                                     {"ZNAB_DAT", day(2024, 3, 5)},
                                     {"ZNAB_USR", "marko"}}));
  for (const char* art : {"A1", "A2"})
    ASSERT_TRUE(d->insert(
        "PNAB2024", {{"PNAB_JED", "01"}, {"PNAB_ISP", "KAL"}, {"PNAB_RBR", 7}, {"PNAB_ART", art}}));
  ctx().session.settings.TRGPROGDEFLABEL = 1;
  ctx().session.settings.DCFG_TRG_PRINTLOCK = 1;
  QStringList labels;
  FormRegistry::Current().Add("sy_dblabel", [&](const QVariantList& a) {
    auto* rs = qobject_cast<Recordset*>(a.value(0).value<QObject*>());
    if (!rs) return QVariant(false);
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
      labels << rs->Fields("TMP_ART").Value().toString();
    return QVariant(true);
  });
  QVariantList printed;
  FormRegistry::Current().Add("na_i_kal", [&](const QVariantList& a) {
    printed = a;
    return QVariant(true);
  });
  uitest::onModal([&](QWidget* w) {
    auto* listForm = qobject_cast<na_e_ur0*>(w);
    ASSERT_NE(listForm, nullptr);
    for (const char* name : {"cmdb_isprava_edek", "cmdb_isprava_addfin", "cmdb_isprava_editfin",
                             "cmdb_isprava_prijemnilist", "cmdb_isprava_intrastat"})
      EXPECT_FALSE(uitest::child<QPushButton>(w, QLatin1String(name))->isEnabled()) << name;
    ASSERT_TRUE(listForm->cmdb_isprava_ecij->isEnabled());
    listForm->cmdb_isprava_ecij->click();
    listForm->PopUpMenu1->ItemClick(QStringLiteral("print"));
    listForm->close();
  });
  na_e_ur0::Form_Init();
  EXPECT_EQ(labels, (QStringList{"A1", "A2"}));
  EXPECT_EQ(printed, (QVariantList{"01", "KAL", 7.0f, 7.0f}));
  EXPECT_EQ(d->scalar("SELECT ZNAB_STA FROM ZNAB2024").toInt(), 1);
  EXPECT_TRUE(shown().isEmpty());
}

// The list finds a clone by its own row, not by a number that another unit also has.
TEST_P(ProcTest, CloneBecomesTheCurrentRow) {
  for (const auto& [jed, rbr] : {std::pair{"01", 4}, {"05", 3}})
    ASSERT_TRUE(d->insert("ZNAB2024", {{"ZNAB_JED", jed},
                                       {"ZNAB_ISP", "KAL"},
                                       {"ZNAB_RBR", rbr},
                                       {"ZNAB_DAT", day(2024, 3, 5)}}));
  Recordset& l = list();
  ASSERT_TRUE(l.Find("ZNAB_JED = '05'"));
  qint32 number = 0;
  ASSERT_TRUE(procsave::Isprava_Kloniraj(l, 0, &number));
  EXPECT_EQ(number, 4);
  EXPECT_EQ(tradedb::text(l.Fields("ZNAB_JED").Value()), "05");
  EXPECT_EQ(tradedb::whole(l.Fields("ZNAB_RBR").Value()), 4);
}

INSTANTIATE_TEST_SUITE_P(Engines, PostingTest, ::testing::ValuesIn(testProviders()), providerName);
