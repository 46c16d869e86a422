#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include "schema/sy_table.h"
#include "stock/datacheck/articlechecks.h"
#include "stock/datacheck/documentchecks.h"
#include "stock/datacheck/generalcheck.h"
#include "stock/forms/rk_u_chk.h"
#include "stock/registerforms.h"
#include "stocktestdb.h"
#include "trade/tradedb.h"
#include "ui/formregistry.h"

using datacheck::ArticleChecks;
using datacheck::DocumentChecks;

namespace {

QDate D(int m, int d) {
  return QDate(2024, m, d);
}

class DataCheck : public StockTest {
 protected:
  void SetUp() override {
    StockTest::SetUp();
    // SYSL, PART, DART, DNOR and the year's documents, EDOK.
    for (int n : {9, 103, 124, 130, 231, 232, 233, 237, 238, 239, 246, 263, 264, 751})
      ASSERT_TRUE(sy_table::TableByNumber(d->db, n, QString())) << n;
    d->kind(QStringLiteral("ULZ"), 1);
    d->kind(QStringLiteral("IZL"), 2);
  }
  void put(const char* table, const QVector<QPair<QString, QVariant>>& values) {
    tradedb::RowInserter ins(conn(), QString::fromLatin1(table));
    ASSERT_TRUE(ins.insert(values)) << table << ": " << ins.lastError().toStdString();
  }
  void head(const char* table, const char* unit, const char* kind, int number,
            QVector<QPair<QString, QVariant>> more = {}) {
    const QString p =
        QString::fromLatin1(table).left(QString::fromLatin1(table).size() - 4) + QLatin1Char('_');
    more << QPair<QString, QVariant>{p + "JED", unit} << QPair<QString, QVariant>{p + "ISP", kind}
         << QPair<QString, QVariant>{p + "RBR", number}
         << QPair<QString, QVariant>{p + "DAT", QDateTime(D(3, 1), QTime(0, 0))};
    put(table, more);
  }
  // The findings and headings, without the time stamps.
  QStringList run(const std::function<bool(DocumentChecks&)>& check, bool* ended = nullptr) {
    view.lines.clear();
    stock::yearend::RunLog log(conn(), view, QStringLiteral("rk_u_chk"));
    log.running = true;
    DocumentChecks c(log, 2024);
    const bool e = check(c);
    if (ended) *ended = e;
    return view.lines;
  }
  QStringList audit() {
    QStringList rows = d->column(QStringLiteral("SELECT SYSL_NAPOMENA FROM SYSL2024"));
    rows.sort();
    return rows;
  }
  RecordingView view;
};

const QString F = QStringLiteral("        ");

}  // namespace

// A stock ledger broken on purpose: each repair is made and logged, each fault reported.
TEST_P(DataCheck, StockLedgerRepairsAndFindings) {
  // A header without lines keeps totals.
  d->header("P1", "ULZ", 1, D(3, 1), QString(), CurV("5"));
  // A procurement mirror whose procurement document is gone; an inventory is never looked up.
  d->header("P1", "ULZ", 2, D(3, 1), QStringLiteral("KAL:P1/ULZ/2"), CurV("0"));
  d->line("P1", "ULZ", 2, 1, D(3, 1), 1, "A", 1, "2", "2.00", {{"PDOK_VSP", CurV("2.50")}});
  const qint64 empty = d->line("P1", "ULZ", 2, 2, D(3, 1), 1, "A", 1, "2", "2.00");
  ASSERT_TRUE(d->exec(QStringLiteral(
      "UPDATE PDOK2024 SET PDOK_CBP = 0, PDOK_CPN = 0, PDOK_CSP = 0, PDOK_VBP = 0, PDOK_VPN = 0, "
      "PDOK_VSP = COALESCE(PDOK_VSP, 0), PDOK_MPVSP = 0, PDOK_MPVBP = 0")));
  ASSERT_TRUE(
      d->exec(QStringLiteral("UPDATE PDOK2024 SET PDOK_NC = NULL WHERE AUTOID = ?"), {empty}));
  d->header("P1", "INV", 3, D(3, 1), QStringLiteral("INV:P1/INV/3"), CurV("0"));
  d->line("P1", "INV", 3, 1, D(3, 1), 1, "A", 1);
  // A re-charge's stock document found on the receiving side.
  head("ZPRE2024", "P9", "PRE", 7,
       {{"ZPRE_U_JED", "P2"}, {"ZPRE_U_ISP", "PRU"}, {"ZPRE_U_RBR", 4}});
  d->header("P2", "PRU", 4, D(3, 1), QStringLiteral("PRE:P9/PRE/7"), CurV("0"));
  d->line("P2", "PRU", 4, 1, D(3, 1), 1, "A", 1);
  // Five lines without a header; a kind whose direction differs from its lines'.
  for (int i = 1; i <= 5; ++i) d->line("P1", "IZL", 9, i, D(3, 2), 1, "A", 1);
  ASSERT_TRUE(d->exec(
      QStringLiteral(
          "UPDATE PDOK2024 SET PDOK_CBP = 0, PDOK_CPN = 0, PDOK_CSP = 0, PDOK_VBP = 0, PDOK_VPN = "
          "0, "
          "PDOK_VSP = COALESCE(PDOK_VSP, 0), PDOK_MPVSP = 0, PDOK_MPVBP = 0 WHERE AUTOID <> ?"),
      {empty}));
  ASSERT_TRUE(
      d->exec(QStringLiteral("UPDATE ZDOK2024 SET ZDOK_VBP = 0, ZDOK_VPN = 0, ZDOK_VSP = 0, "
                             "ZDOK_MPVSP = 0, ZDOK_MPVBP = 0")));

  bool ended = false;
  const QStringList lines = run([](DocumentChecks& c) { return c.Provjera_ZDOK(false); }, &ended);
  EXPECT_TRUE(ended);
  EXPECT_EQ(lines, QStringList({"Provjera ZDOK2024  ==>  PDOK2024",
                                F + "Isprava: P1/ULZ/2 - nije pronađena u tabeli ZNAB2024",
                                "Provjera PDOK2024  ==>  ZDOK2024",
                                F + "Isprava: P1/IZL/9 nije pronađena u tabeli ZDOK2024",
                                F + "PDOK:1   RISP:2"}));
  EXPECT_EQ(stock::CurrencyOf(
                d->scalar(QStringLiteral("SELECT ZDOK_NV FROM ZDOK2024 WHERE ZDOK_RBR = 1"))),
            Cur("0"));
  const QVariantMap h = d->row(QStringLiteral("SELECT * FROM ZDOK2024 WHERE ZDOK_RBR = 2"));
  EXPECT_EQ(stock::CurrencyOf(h.value("ZDOK_NV")), Cur("4"));
  EXPECT_EQ(stock::CurrencyOf(h.value("ZDOK_VSP")), Cur("2.5"));
  EXPECT_FALSE(
      d->scalar(QStringLiteral("SELECT PDOK_NC FROM PDOK2024 WHERE AUTOID = ?"), {empty}).isNull());
  EXPECT_EQ(audit(), QStringList({"Isprava: P1/ULZ/1 - iznosi isprave bez stavaka postavljeni na 0",
                                  "Isprava: P1/ULZ/2 - iznosi isprave preračunati iz stavaka",
                                  "Isprava: P1/ULZ/2 - prazni iznosi stavaka postavljeni na 0"}));
  // A second run finds nothing more to repair.
  run([](DocumentChecks& c) { return c.Provjera_ZDOK(false); });
  EXPECT_EQ(audit().size(), 3);
}

TEST_P(DataCheck, ProcurementDeliveriesRechargesAndRecords) {
  head("ZNAB2024", "P1", "KAL", 1,
       {{"ZNAB_EDOK_INTERNIBROJ", "E-1"},
        {"ZNAB_EDOK_ISSUEDATE", QDateTime(D(2, 1), QTime(0, 0))},
        {"ZNAB_FIN", "UR/5"}});
  head("PNAB2024", "P1", "KAL", 1, {{"PNAB_VSP", CurV("10")}});
  d->header("P1", "KAL", 1, D(3, 1));
  d->line("P1", "KAL", 1, 1, D(3, 1), 1, "A", 1, "1", "1", {{"PDOK_VSP", CurV("9")}});
  head("ZNAB2024", "P1", "KAL", 2);
  put("EDOK", {{"EDOK_X", "1"},
               {"EDOK_INTERNIBROJ", "E-1"},
               {"EDOK_ISSUEDATE", QDateTime(D(2, 1), QTime(0, 0))},
               {"EDOK_FIN", "UR/1"}});
  EXPECT_EQ(run([](DocumentChecks& c) { return c.Provjera_ZNAB(); }),
            QStringList({"Provjera ZNAB2024  ==>  ZDOK2024",
                         F + "Isprava: P1/KAL/2 nije pronađena u tabeli ZDOK2024",
                         "Provjera PNAB2024  ==>  PDOK2024",
                         F + "Isprava: P1/KAL/1 - iznos u tabelama nije isti"}));
  EXPECT_EQ(d->scalar(QStringLiteral("SELECT EDOK_FIN FROM EDOK")).toString(),
            QStringLiteral("UR/5"));
  EXPECT_EQ(audit().size(), 1);

  d->kind(QStringLiteral("OTN"), 2, 1);
  head("ZOTP2024", "P1", "OTP", 1);                         // neither invoiced nor posted
  head("ZOTP2024", "P1", "OTN", 2);                         // a kind not posted to stock
  head("ZOTP2024", "P1", "OTP", 3, {{"ZOTP_RAC", "R/1"}});  // invoiced and still posted
  d->header("P1", "OTP", 3, D(3, 1));
  EXPECT_EQ(
      run([](DocumentChecks& c) { return c.Provjera_ZOTP(); }),
      QStringList({"Provjera ZOTP2024  ==>  ZDOK2024",
                   F + "Isprava: P1/OTP/1 nije fakturirana i nije pronađena u tabeli ZDOK2024",
                   F + "Isprava: P1/OTP/3 je fakturirana i pronađena u tabeli ZDOK2024",
                   "Provjera POTP2024  ==>  PDOK2024"}));
  head("SETZRN2024", "P1", "SRN", 1);  // a service order without lines is not reported
  EXPECT_EQ(run([](DocumentChecks& c) { return c.Provjera_SETZRN(); }).size(), 2);

  // Three re-charge lines: the issuing side has three stock lines, the receiving side two.
  head("ZPRE2024", "P1", "PRE", 1,
       {{"ZPRE_U_JED", "P2"}, {"ZPRE_U_ISP", "PRU"}, {"ZPRE_U_RBR", 1}});
  for (int i = 1; i <= 3; ++i) {
    head("PPRE2024", "P1", "PRE", 1, {{"PPRE_POZ", i}});
    d->line("P1", "PRE", 1, i, D(3, 1), 2, "A", 1);
    if (i < 3) d->line("P2", "PRU", 1, i, D(3, 1), 1, "A", 1);
  }
  d->header("P1", "PRE", 1, D(3, 1));
  EXPECT_EQ(run([](DocumentChecks& c) { return c.Provjera_ZPRE(); }),
            QStringList({"Provjera ZPRE2024  ==>  ZDOK2024",
                         F + "Isprava: P2/PRU/1 nije pronađena u tabeli ZDOK2024",
                         "Provjera PPRE2024  ==>  PDOK2024",
                         F + "Isprava: P2/PRU/1 - broj pozicija u tabelama nije isti"}));

  head("ZZAP2024", "P1", "ZPC", 1, {{"ZZAP_TIP", 0}});
  head("ZZAP2024", "P1", "ZPC", 2, {{"ZZAP_TIP", 5}});  // a conversion record is never reported
  head("PZAP2024", "P1", "ZPC", 1, {{"PZAP_OLD_VSP", CurV("10")}, {"PZAP_NEW_VSP", CurV("12")}});
  d->header("P1", "ZPC", 1, D(3, 1));
  d->line("P1", "ZPC", 1, 1, D(3, 1), 1, "A", 0, "0", "0", {{"PDOK_VSP", CurV("1")}});
  EXPECT_EQ(run([](DocumentChecks& c) { return c.Provjera_ZZAP(); }),
            QStringList({"Provjera ZZAP2024  ==>  ZDOK2024", "Provjera PZAP2024  ==>  PDOK2024",
                         F + "Isprava: P1/ZPC/1 - ukupna razlika u cijeni u tabelama nije ista"}));
}

TEST_P(DataCheck, SalesInvoicesAndTheirEdocuments) {
  d->kind(QStringLiteral("RNK"), 2, 1);
  d->insert(QStringLiteral("RISP"), {{"RISP_SIF", QStringLiteral("RMS")},
                                     {"RISP_TIP", 2},
                                     {"RISP_APRE", 1},
                                     {"RISP_IJED", QStringLiteral("P1")},
                                     {"RISP_IISP", QStringLiteral("MSI")},
                                     {"RISP_UJED", QStringLiteral("P2")},
                                     {"RISP_UISP", QStringLiteral("MSU")}});
  head("ZPRO2024", "P1", "IZL", 1, {{"ZPRO_FBR", "1-P1-1"}});
  head("PPRO2024", "P1", "IZL", 1, {{"PPRO_VSP", CurV("12.50")}, {"PPRO_VP", "R"}});
  head("PPRO2024", "P1", "IZL", 1, {{"PPRO_VSP", CurV("3")}, {"PPRO_VP", "U"}});
  d->header("P1", "IZL", 1, D(3, 1));
  d->line("P1", "IZL", 1, 1, D(3, 1), 2, "A", 1, "0", "0", {{"PDOK_VSP", CurV("12")}});
  head("ZPRO2024", "P1", "RNK", 2);  // not posted to stock: no finding
  head("ZPRO2024", "P1", "RMS", 3);  // a transfer: its own and both transfer documents
  d->header("P1", "MSI", 3, D(3, 1));
  put("EDOK", {{"EDOK_X", "2"},
               {"EDOK_INTERNIBROJ", "1-P1-1"},
               {"EDOK_ISSUEDATE", QDateTime(D(3, 1), QTime(0, 0))}});
  EXPECT_EQ(run([](DocumentChecks& c) { return c.Provjera_ZPRO(); }),
            QStringList({"Provjera ZPRO2024  ==>  ZDOK2024",
                         F + "Isprava: P1/RMS/3 nije pronađena u tabeli ZDOK2024",
                         F + "Isprava: P2/MSU/3 nije pronađena u tabeli ZDOK2024",
                         "Provjera PPRO2024  ==>  PDOK2024",
                         F + "Isprava: P1/IZL/1\tPPRO:12,50\tPDOK:12,00\t- iznos vrijednosti s "
                             "porezom u tabelama nije isti"}));
  EXPECT_EQ(d->scalar(QStringLiteral("SELECT EDOK_ROBNO_INTERNIBROJ FROM EDOK")).toString(),
            QStringLiteral("P1/IZL/1/2024"));

  // The ledger postings' company database, named by the settings, gets its links too.
  SyLibClsDataBase second;
  second.DatabasePath = d->t.path(QStringLiteral("knjigovodstvo"));
  second.DatabaseName = QStringLiteral("KVDAT.db");
  ASSERT_TRUE(second.Connection_Open());
  ASSERT_TRUE(sy_table::TableByNumber(second, 751, QString()));
  tradedb::RowInserter ins(second.Connection(), QStringLiteral("EDOK"));
  ASSERT_TRUE(ins.insert({{"EDOK_X", "2"},
                          {"EDOK_INTERNIBROJ", "1-P1-1"},
                          {"EDOK_ISSUEDATE", QDateTime(D(3, 1), QTime(0, 0))}}));
  ASSERT_TRUE(sy_table::TableByNumber(d->db, 5, QString()));
  const std::pair<const char*, QString> cfg[] = {
      {"DSKFFIRMAIND", "1"},
      {"DSKFFIRMAPROVIDER", "ACCESS"},
      {"DSKFFIRMADATASOURCE", second.DatabasePath + QStringLiteral("/KVDAT.MDB")}};
  for (const auto& [k, v] : cfg) put("SCFG", {{"SCFG_SIFRA", k}, {"SCFG_VALUE", v}});
  run([](DocumentChecks& c) { return c.Provjera_ZPRO(); });
  DbResult linked;
  ASSERT_TRUE(second.Connection().query(QStringLiteral("SELECT EDOK_ROBNO_INTERNIBROJ FROM EDOK"),
                                        {}, linked));
  ASSERT_EQ(linked.rows.size(), 1);
  EXPECT_EQ(linked.rows[0][0].toString(), QStringLiteral("P1/IZL/1/2024"));
}

TEST_P(DataCheck, ArticlesPartnersAndStock) {
  // Codes doubled where an older database had no unique index.
  for (const char* t : {"DART", "PART"})
    for (const DbIndex& ix : conn().tableIndexes(QString::fromLatin1(t)))
      if (ix.unique && !ix.primaryKey)
        ASSERT_TRUE(d->exec(QStringLiteral("DROP INDEX ") + ix.name));
  for (const char* code : {"A", "A", "U1"})
    d->insert(QStringLiteral("DART"),
              {{"DART_SIF", code},
               {"DART_NAZ", QStringLiteral("Naziv ") + code},
               {"DART_TIP", QString::fromLatin1(code == QLatin1String("U1") ? "U" : "R")}});
  d->insert(QStringLiteral("PART"),
            {{"PART_SIF", QStringLiteral("K1")}, {"PART_NAZ", QStringLiteral("Prvi")}});
  d->insert(QStringLiteral("PART"),
            {{"PART_SIF", QStringLiteral("K1")}, {"PART_NAZ", QStringLiteral("Drugi")}});
  d->line("P1", "ULZ", 1, 1, D(3, 1), 1, "A", 10);
  d->line("P1", "IZL", 1, 1, D(3, 2), 2, "A", 2.5, "0", "0", {{"PDOK_VP", QStringLiteral("M")}});
  d->line("P1", "ULZ", 2, 1, D(3, 1), 1, "U1", 4, "0", "0", {{"PDOK_VP", QStringLiteral("U")}});
  d->line("P1", "ULZ", 3, 1, D(3, 1), 1, "X", 1);
  ASSERT_TRUE(
      d->exec(QStringLiteral("INSERT INTO DCIJ (DCIJ_JED, DCIJ_ART, DCIJ_ZAL) VALUES "
                             "('P1', 'A', 7.499)")));
  view.lines.clear();
  stock::yearend::RunLog log(conn(), view, QStringLiteral("rk_u_chk"));
  log.running = true;
  ArticleChecks c(log, 2024);
  EXPECT_TRUE(c.Provjera_ZAL());
  EXPECT_TRUE(c.Provjera_PART());
  EXPECT_TRUE(c.Provjera_DART());
  auto col = [](const char* text, int width) {
    return QString::fromUtf8(text).leftJustified(width, QLatin1Char(' '), true);
  };
  EXPECT_EQ(view.lines,
            QStringList(
                {"Provjera zaliha u tabelama PDOK2024 i DCIJ",
                 F + col("Artikl: P1/A", 30) + "\t" + col(" PDOK2024=7,500", 20) + "\t" +
                     col(" DCIJ=7,499", 20),
                 F + col("Artikl: P1/X", 30) + "\t" + col(" PDOK2024=1,000", 20) + "\t" +
                     col(" DCIJ=0,000", 20),
                 "Provjera duplih šifri partnera", F + col("K1", 10) + "\tDrugi",
                 "Provjera vrste artikla u tabelama PDOK2024 i DART",
                 F + col("Artikl:A", 35) + "\t" + col("PDOK2024=M", 13) + "\t" + col("DART=R", 15),
                 F + col("Artikl:X", 35) + "\t" + col("PDOK2024=R", 13) + "\t" + col("DART=*", 15),
                 "Provjera duplih šifri artikala", F + col("A", 10) + "\tNaziv A"}));
}

TEST_P(DataCheck, TheFormRunsTheTickedChecks) {
  ASSERT_TRUE(rk_u_chk::MakeTables());
  stock::RegisterForms(FormRegistry::Current());
  d->line("P1", "IZL", 9, 1, D(3, 2), 2, "A", 1);
  uitest::onModal([&](QWidget* w) {
    auto* f = qobject_cast<rk_u_chk*>(w);
    ASSERT_NE(f, nullptr);
    QCheckBox* general = f->checks[0].box;
    // The general box ticks every check and unticks them all again.
    general->click();
    EXPECT_TRUE(f->findChild<QCheckBox*>(QStringLiteral("chkb_krit_pzap"))->isChecked());
    general->click();
    EXPECT_FALSE(f->findChild<QCheckBox*>(QStringLiteral("chkb_krit_pzap"))->isChecked());
    f->findChild<QCheckBox*>(QStringLiteral("chkb_krit_pdok"))->setChecked(true);
    f->findChild<QCheckBox*>(QStringLiteral("chkb_krit_part"))->setChecked(true);
    f->cmdb_krit_uredu->click();
    QStringList texts;
    for (int i = 0; i < f->lbox_proc->count(); ++i) texts << f->lbox_proc->item(i)->text().mid(10);
    EXPECT_EQ(texts.first(), QStringLiteral("   Početak provjere podataka."));
    EXPECT_TRUE(texts.contains(F + "   Isprava: P1/IZL/9 nije pronađena u tabeli ZDOK2024"));
    EXPECT_EQ(texts.last(), QStringLiteral("   Provjera podataka završena."));
    EXPECT_TRUE(f->findChild<QLabel*>(QStringLiteral("pbox_krit_pdok"))->isVisibleTo(f));
    EXPECT_FALSE(f->findChild<QLabel*>(QStringLiteral("pbox_krit_pnab"))->isVisibleTo(f));
    EXPECT_FALSE(f->cmdb_krit_uredu->isEnabled());
    EXPECT_EQ(f->cmdb_proc_prekid->text(), QStringLiteral("&Kraj"));
    f->cmdb_proc_prekid->click();
  });
  EXPECT_TRUE(FormRegistry::Current().Run("rk_u_chk", {}).toBool());
}

INSTANTIATE_TEST_SUITE_P(Engines, DataCheck, ::testing::ValuesIn(testProviders()), providerName);

namespace {

class GeneralCheck : public DataCheck {
 protected:
  void SetUp() override {
    DataCheck::SetUp();
    for (int n : {118, 123, 148, 235, 250, 832, 834, 511, 512})
      ASSERT_TRUE(sy_table::TableByNumber(d->db, n, QString())) << n;
  }
  QStringList general(bool prices) {
    view.lines.clear();
    stock::yearend::RunLog log(conn(), view, QStringLiteral("rk_u_chk"));
    log.running = true;
    datacheck::GeneralSettings s;
    s.prices = prices;
    s.defaultUnit = QStringLiteral("P1");
    s.depot = true;
    s.catalogue = true;
    EXPECT_TRUE(datacheck::Provjera_OPCE(log, 2024, s));
    return view.lines;
  }
};

}  // namespace

// Each repair of the general check on a database broken on purpose, each with its audit row;
// a second run finds nothing left to repair.
TEST_P(GeneralCheck, RepairsAndReportsWithoutInventingFiscalNumbers) {
  put("DPOR", {{"DPOR_SIF", "25"}, {"DPOR_SP1", 25}});
  put("DART", {{"DART_SIF", "A"},
               {"DART_TIP", "R"},
               {"DART_POR", "25"},
               {"DART_NAZ", "Kukuruz"},
               {"DART_JM", "kg"},
               {"DART_KAT", "K1"},
               {"DART_KNORM", 0}});
  put("DKAT", {{"DKAT_ART", "A"}, {"DKAT_KAT", "K3"}});
  put("DKAT", {{"DKAT_ART", "A"}, {"DKAT_KAT", "K2"}});
  put("SRNL2024", {{"SRNL_I_ART", "A"}, {"SRNL_I_VP", ""}});
  d->unit(QStringLiteral("P1"));
  d->unit(QStringLiteral("P2"));
  ASSERT_TRUE(d->exec(QStringLiteral("UPDATE PJED SET PJED_DEFAULT = 1 WHERE PJED_SIF = 'P2'")));
  put("VAGADODV2024", {{"VAGADODV_JED", "P1"}, {"VAGADODV_ISP", "VAG"}, {"VAGADODV_RBR", 1}});
  put("VAGADODV2024", {{"VAGADODV_JED", "P1"},
                       {"VAGADODV_ISP", "VAG"},
                       {"VAGADODV_RBR", 2},
                       {"VAGADODV_OBRACUN", "P1/OBR/3"}});
  put("VAGAPOBR2024", {{"VAGAPOBR_JED", "P1  "},
                       {"VAGAPOBR_ISP", "OBR"},
                       {"VAGAPOBR_RBR", 7},
                       {"VAGAPOBR_ODVJED", "P1"},
                       {"VAGAPOBR_ODVISP", "VAG"},
                       {"VAGAPOBR_ODVRBR", 1}});
  put("DEPOZDOK", {{"DEPOZDOK_JED", "P1"},
                   {"DEPOZDOK_ISP", "DEP"},
                   {"DEPOZDOK_RBR", 1},
                   {"DEPOZDOK_PAR", "K1"},
                   {"DEPOZDOK_KOL", 1}});
  for (double kol : {2.5, 3.0})
    put("DEPOPDOK", {{"DEPOPDOK_JED", "P1"},
                     {"DEPOPDOK_ISP", "DEP"},
                     {"DEPOPDOK_RBR", 1},
                     {"DEPOPDOK_ART", "A"},
                     {"DEPOPDOK_KOL", kol}});
  head("ZPRO2024", "P1", "RAC", 5, {{"ZPRO_DDVO", QDateTime(D(3, 9), QTime(0, 0))}});
  head("PPRO2024", "P1", "RAC", 5);
  put("PART", {{"PART_SIF", "K1"}, {"PART_NAZ", "Agro d.o.o."}});
  put("DVPS", {{"DVPS_SIF", "V1"}, {"DVPS_PAR", "K1"}});
  head("ZPIS2024", "P1", "PON", 1);
  head("ZPIS2024", "P1", "XYZ", 2);

  EXPECT_EQ(general(true),
            QStringList({"Općenito", F + "Isprava: P1/RAC/5 - račun nema fiskalni broj", "A"}));
  const QVariantMap s = d->row(QStringLiteral("SELECT * FROM SRNL2024"));
  EXPECT_EQ(s.value("SRNL_I_VP").toString(), QStringLiteral("R"));
  EXPECT_DOUBLE_EQ(s.value("SRNL_I_STP").toDouble(), 25);
  EXPECT_EQ(d->column(QStringLiteral("SELECT PJED_SIF FROM PJED WHERE PJED_DEFAULT = 1")),
            QStringList({"P1"}));
  EXPECT_EQ(d->column(QStringLiteral("SELECT VAGADODV_OBRACUN FROM VAGADODV2024 ORDER BY "
                                     "VAGADODV_RBR")),
            QStringList({"P1/OBR/7", ""}));
  EXPECT_DOUBLE_EQ(d->scalar(QStringLiteral("SELECT DEPOZDOK_KOL FROM DEPOZDOK")).toDouble(), 5.5);
  EXPECT_EQ(d->column(QStringLiteral("SELECT DEPOPDOK_PAR || '/' || DEPOPDOK_NART FROM DEPOPDOK")),
            QStringList({"K1/Kukuruz", "K1/Kukuruz"}));
  EXPECT_EQ(d->scalar(QStringLiteral("SELECT ZPRO_FBR FROM ZPRO2024")).toString(), QString());
  EXPECT_EQ(d->scalar(QStringLiteral("SELECT PPRO_DDVO FROM PPRO2024")).toDate(), D(3, 9));
  EXPECT_EQ(d->scalar(QStringLiteral("SELECT DART_TXTEU FROM DART")).toString(),
            QStringLiteral("K1\r\nK2\r\nK3"));
  EXPECT_EQ(d->scalar(QStringLiteral("SELECT DART_KNORM FROM DART")).toInt(), 1);
  EXPECT_EQ(d->scalar(QStringLiteral("SELECT DVPS_NPAR FROM DVPS")).toString(),
            QStringLiteral("Agro d.o.o."));
  EXPECT_EQ(d->column(QStringLiteral("SELECT ZPIS_X FROM ZPIS2024 ORDER BY ZPIS_RBR")),
            QStringList({"1", "0"}));
  const int repairs = int(audit().size());
  EXPECT_EQ(repairs, 15) << audit().join(QLatin1Char('\n')).toStdString();

  EXPECT_EQ(general(true),
            QStringList({"Općenito", F + "Isprava: P1/RAC/5 - račun nema fiskalni broj"}));
  EXPECT_EQ(audit().size(), repairs);
}

// "&Prekid" during the second ticked check: the first keeps its done mark, the second gets
// none, the third does not run, and the run still ends with its last line.
TEST_P(DataCheck, BreakingOffSkipsTheChecksLeft) {
  ASSERT_TRUE(rk_u_chk::MakeTables());
  stock::RegisterForms(FormRegistry::Current());
  head("ZNAB2024", "P1", "KAL", 1);
  uitest::onModal([&](QWidget* w) {
    auto* f = qobject_cast<rk_u_chk*>(w);
    ASSERT_NE(f, nullptr);
    for (const char* box : {"chkb_krit_pdok", "chkb_krit_pnab", "chkb_krit_pzap"})
      f->findChild<QCheckBox*>(QString::fromLatin1(box))->setChecked(true);
    QObject::connect(f->pbar_proc, &QProgressBar::valueChanged, f, [f] {
      if (f->running() &&
          f->lbox_proc->item(f->lbox_proc->count() - 1)->text().contains(QLatin1String("ZNAB")))
        f->cmdb_proc_prekid->click();
    });
    f->cmdb_krit_uredu->click();
    QStringList texts;
    for (int i = 0; i < f->lbox_proc->count(); ++i) texts << f->lbox_proc->item(i)->text().mid(13);
    EXPECT_FALSE(texts.join(QLatin1Char('|')).contains(QLatin1String("ZZAP")));
    EXPECT_EQ(texts.last(), QStringLiteral("Provjera podataka završena."));
    EXPECT_TRUE(f->findChild<QLabel*>(QStringLiteral("pbox_krit_pdok"))->isVisibleTo(f));
    EXPECT_FALSE(f->findChild<QLabel*>(QStringLiteral("pbox_krit_pnab"))->isVisibleTo(f));
    EXPECT_EQ(f->cmdb_proc_prekid->text(), QStringLiteral("&Kraj"));
    f->close();
    EXPECT_FALSE(f->isVisible());
  });
  EXPECT_TRUE(FormRegistry::Current().Run("rk_u_chk", {}).toBool());
}

TEST_P(DataCheck, PricesOfTheLastInputAgainstThePriceList) {
  put("PJED", {{"PJED_SIF", "M5"}, {"PJED_TIP", 5}});
  put("PJED", {{"PJED_SIF", "P1"}, {"PJED_TIP", 1}});
  for (const char* a : {"A", "B", "C"}) put("DART", {{"DART_SIF", a}, {"DART_TIP", "R"}});
  // The retail unit's only input is the opening: its price with tax is compared, its
  // purchase price never.
  d->line("M5", "PS", 1, 1, QDate(2024, 1, 1), 1, "A", 3, "5.00", "15", {{"PDOK_CSP", CurV("10")}});
  put("DCIJ", {{"DCIJ_JED", "M5"},
               {"DCIJ_ART", "A"},
               {"DCIJ_ISP", "ULZ"},
               {"DCIJ_RBR", 99},
               {"DCIJ_DAT", QDateTime(D(3, 1), QTime(0, 0))},
               {"DCIJ_NC", CurV("6")},
               {"DCIJ_CSP", CurV("12")}});
  d->line("P1", "ULZ", 4, 1, D(3, 1), 1, "B", 1, "2.00", "2");
  put("DCIJ", {{"DCIJ_JED", "P1"},
               {"DCIJ_ART", "B"},
               {"DCIJ_ISP", "ULZ"},
               {"DCIJ_RBR", 4},
               {"DCIJ_DAT", QDateTime(D(3, 1), QTime(0, 0))},
               {"DCIJ_NC", CurV("2.5")}});
  d->line("P1", "ULZ", 5, 1, D(3, 1), 1, "C", 1, "2.00", "2");
  put("DCIJ", {{"DCIJ_JED", "P1"}, {"DCIJ_ART", "C"}});  // purchase price 0: never reported
  d->line("P1", "ULZ", 6, 1, D(3, 1), 1, "X", 1);
  view.lines.clear();
  stock::yearend::RunLog log(conn(), view, QStringLiteral("rk_u_chk"));
  log.running = true;
  EXPECT_TRUE(ArticleChecks(log, 2024).Provjera_CIJ());
  auto col = [](const QString& text, int width) {
    return text.leftJustified(width, QLatin1Char(' '), true);
  };
  EXPECT_EQ(view.lines,
            QStringList(
                {"Provjera cijena u tabelama PDOK2024 i DCIJ",
                 F + QStringList({col("Artikl(CSP): M5/A", 30), col(" PDOK2024=10,000", 20),
                                  col(" DCIJ=12,000", 20), col(" PDOK2024=M5/PS/1/01.01.2024", 30),
                                  col(" DCIJ=M5/ULZ/99/01.03.2024", 30), "*"})
                         .join('\t'),
                 F + QStringList({col("Artikl: P1/B", 30), col(" PDOK2024=2,000", 20),
                                  col(" DCIJ=2,500", 20), col(" PDOK2024=P1/ULZ/4/01.03.2024", 30),
                                  col(" DCIJ=P1/ULZ/4/01.03.2024", 30), ""})
                         .join('\t'),
                 F + col("Artikl: X", 30) + "\t nije pronađen u datoteci PDOK2024"}));
}

INSTANTIATE_TEST_SUITE_P(Engines, GeneralCheck, ::testing::ValuesIn(testProviders()), providerName);
