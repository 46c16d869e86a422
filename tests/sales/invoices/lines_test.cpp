#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QLineEdit>
#include <QPushButton>

#include "company/recordset.h"
#include "core/appcontext.h"
#include "sales/invoices/forms/pr_e_rac1.h"
#include "sales/invoices/forms/pr_e_rac2.h"
#include "sales/invoices/invoicedocument.h"
#include "sales/invoices/invoicelines.h"
#include "salestestdb.h"
#include "schema/sy_table.h"
#include "schema/sy_tabledef.h"
#include "trade/mobilelists.h"
#include "ui/sygrid.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"
#include "ui/uitest.h"

using uitest::onModal;

namespace {

void typeInto(QWidget* box, const QString& text) {
  box->setFocus();
  static_cast<QLineEdit*>(box)->selectAll();
  QTest::keyClick(box, Qt::Key_Delete);
  uitest::typeInto(box, text);
}

// Typed and left: the field's editing is finished.
void enter(QWidget* box, const QString& text, QWidget* next) {
  typeInto(box, text);
  next->setFocus();
}

double num(const TdbNumber* n) {
  return n->toDouble();
}

QString txt(const TdbText* t) {
  return t->value().toString();
}

QVariant at(Recordset& rs, const char* field) {
  return rs.Fields(QLatin1String(field)).Value();
}

// Articles: A1 goods at 10.00 (+25 %) in unit 01 with the bar code 3850001 that is also C1's
// additional bar code, 0012 numeric, K1 of the refused type K, U1 a service and G0 goods
// without prices, S1 a set of 2 C1 and 0.5 C2; partner 1's price list for A1 with a promotion
// up to 10 March 2024, the shared list of partner group 7, partner 1's discounts.
class LinesTest : public SalesTest {
 protected:
  void SetUp() override {
    SalesTest::SetUp();
    for (const char* code : {"DART", "DCIJ", "DCZP", "DRZP", "DEAN", "DPOR", "DNOR", "SRNL"})
      for (const sy_table::TableDef& def : sy_table::Definitions())
        if (qstrcmp(def.code, code) == 0)
          ASSERT_TRUE(sy_table::TableByNumber(d->db, def.number, QString())) << code;
    struct Art {
      const char *sif, *naz, *tip, *ean;
    };
    for (const Art& a :
         {Art{"A1", "Pšenica", "R", "3850001"}, Art{"0012", "Ječam", "R", ""},
          Art{"K1", "Rastav", "K", ""}, Art{"U1", "Prijevoz", "U", ""}, Art{"G0", "Zob", "R", ""},
          Art{"S1", "Paket", "S", ""}, Art{"C1", "Sjeme", "R", ""}, Art{"C2", "Gnojivo", "R", ""}})
      ASSERT_TRUE(d->insert("DART", {{"DART_SIF", a.sif},
                                     {"DART_NAZ", a.naz},
                                     {"DART_TIP", a.tip},
                                     {"DART_EAN", a.ean},
                                     {"DART_JM", "kg"},
                                     {"DART_POR", "25"},
                                     {"DART_KNORM", 1}}));
    ASSERT_TRUE(d->insert("DEAN", {{"DEAN_ART", "C1"}, {"DEAN_EAN", "3850001"}}));
    ASSERT_TRUE(d->insert("DPOR", {{"DPOR_SIF", "25"}, {"DPOR_SP1", 25}}));
    ASSERT_TRUE(d->insert("DPOR", {{"DPOR_SIF", "0"}, {"DPOR_SP1", 0}, {"DPOR_VOSL", 1}}));
    for (const auto& [art, zal] : {std::pair{"A1", 5}, {"C1", 10}, {"C2", 10}, {"0012", 0}})
      ASSERT_TRUE(d->insert("DCIJ", {{"DCIJ_JED", "01"},
                                     {"DCIJ_ART", art},
                                     {"DCIJ_POR", "25"},
                                     {"DCIJ_STP", 25},
                                     {"DCIJ_NC", 8},
                                     {"DCIJ_CBP", 10},
                                     {"DCIJ_CSP", 12.5},
                                     {"DCIJ_ZAL", zal}}));
    const auto day = [](int m, int dd) { return QDateTime(QDate(2024, m, dd), QTime(0, 0)); };
    ASSERT_TRUE(d->insert("DCZP", {{"DCZP_PAR", "1"},
                                   {"DCZP_ART", "A1"},
                                   {"DCZP_CBP", 9},
                                   {"DCZP_CSP", 11.25},
                                   {"DCZP_SR", 2},
                                   {"DCZP_AKCIJA", 1},
                                   {"DCZP_A_OD", day(3, 1)},
                                   {"DCZP_A_DO", day(3, 10)},
                                   {"DCZP_A_CBP", 7},
                                   {"DCZP_A_CSP", 8.75}}));
    ASSERT_TRUE(d->insert("DCZP", {{"DCZP_PAR", "3"},
                                   {"DCZP_ART", "A1"},
                                   {"DCZP_CBP", 9},
                                   {"DCZP_AKCIJA", 1},
                                   {"DCZP_A_OD", day(3, 11)},
                                   {"DCZP_A_DO", day(3, 20)},
                                   {"DCZP_A_CBP", 6}}));
    ASSERT_TRUE(d->insert("DCZP", {{"DCZP_PAR", "7"}, {"DCZP_ART", "A1"}, {"DCZP_CBP", 8}}));
    ASSERT_TRUE(d->insert(
        "DRZP", {{"DRZP_PAR", "1"}, {"DRZP_GIA", "G"}, {"DRZP_SIF", "G1"}, {"DRZP_SR", 5}}));
    ASSERT_TRUE(d->insert(
        "DRZP", {{"DRZP_PAR", "1"}, {"DRZP_GIA", "A"}, {"DRZP_SIF", "A1"}, {"DRZP_SR", 12}}));
    for (const auto& [poz, art, kol] : {std::tuple{1, "C1", 2.0}, {2, "C2", 0.5}})
      ASSERT_TRUE(d->insert(
          "DNOR", {{"DNOR_SIF", "S1"}, {"DNOR_POZ", poz}, {"DNOR_ART", art}, {"DNOR_KOL", kol}}));
    SessionSettings& s = ctx().session.settings;
    s.DCFG_TRG_NEGZAL = 2;
    s.DCFG_TRG_IZRZAL = 1;  // stock from the price list
    s.DCFG_TRG_PROMCIJIZ = 2;
    s.TRGNEGRUC = 2;
    s.DCFG_TRG_BRDECMJE = 2;
    lines = salesinv::TmpRs991();
    components = salesinv::TmpRs994();
    ASSERT_TRUE(lines && components);
  }

  pr_e_rac2::Zaglavlje header() const {
    pr_e_rac2::Zaglavlje z;
    z.jed = QStringLiteral("01");
    z.isp = QStringLiteral("R1");
    z.rbr = 1;
    z.dat = QDate(2024, 3, 10);
    z.par = QStringLiteral("1");
    z.pjedTip = 4;
    z.pjedNic = 1;
    z.oval = QStringLiteral("EUR");
    return z;
  }

  // A stored line in the working set.
  void line(int poz, const char* art, const char* vp, double kol, double pcbp,
            const char* trid = "") {
    ASSERT_TRUE(lines->AddNew());
    const double v = kol * pcbp;
    const std::pair<const char*, QVariant> values[] = {
        {"PPRO_POZ", poz},      {"PPRO_ART", art},   {"PPRO_VP", vp},     {"PPRO_KOL", kol},
        {"PPRO_POR", "25"},     {"PPRO_STP", 25},    {"PPRO_PCBP", pcbp}, {"PPRO_PVBP", v},
        {"PPRO_CBP", pcbp},     {"PPRO_VBP", v},     {"PPRO_IP", v / 4},  {"PPRO_CSP", pcbp * 1.25},
        {"PPRO_VSP", v * 1.25}, {"PPRO_TRID", trid}, {"PPRO_MPVSP", 0},   {"PPRO_IR", 0},
        {"PPRO_ISR", 0},        {"PPRO_VPN", 0}};
    for (const auto& [f, value] : values) lines->Fields(QLatin1String(f)).SetValue(value);
    ASSERT_TRUE(lines->Update());
  }

  std::unique_ptr<Recordset> lines, components;
};

INSTANTIATE_TEST_SUITE_P(Engines, LinesTest, ::testing::ValuesIn(testProviders()), providerName);

}  // namespace

// A new line through the named controls: the article takes the unit's price list, a typed list
// value of 100.00 for three gives 33.33 and 99.99 at two price decimals, a field left as it was
// recomputes nothing, and OK writes the line and gives the header its values.
TEST_P(LinesTest, NewLineThroughTheControls) {
  pr_e_rac2 f;
  std::optional<salesline::Totals> got;
  onModal([&](QWidget* w) {
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Dodavanje stavke otpremnice/računa..."));
    EXPECT_EQ(num(f.tdbn_ppro_poz), 1);
    EXPECT_TRUE(txt(f.tdbt_ppro_trid).startsWith(QLatin1String("01/R1/1/20240310/")));
    typeInto(f.tdbt_ppro_art, QStringLiteral("A1"));
    QTest::keyClick(f.tdbt_ppro_art, Qt::Key_Return);
    EXPECT_EQ(txt(f.tdbt_ppro_nart), QStringLiteral("Pšenica"));
    EXPECT_EQ(txt(f.tdbt_ppro_tart), QStringLiteral("R"));
    EXPECT_EQ(num(f.tdbn_ppro_pcbp), 10);
    EXPECT_EQ(num(f.tdbn_ppro_stp), 25);
    EXPECT_EQ(txt(f.tdbt_lager_art_sifra), QStringLiteral("01/A1"));
    EXPECT_EQ(num(f.tdbn_lager_kol_iznos), 5);
    enter(f.tdbn_ppro_kol, QStringLiteral("3"), f.tdbn_ppro_pcbp);
    EXPECT_EQ(num(f.tdbn_ppro_pvbp), 30);
    enter(f.tdbn_ppro_pvbp, QStringLiteral("100,00"), f.tdbn_ppro_sr);
    EXPECT_DOUBLE_EQ(num(f.tdbn_ppro_pcbp), 33.33);
    EXPECT_DOUBLE_EQ(num(f.tdbn_ppro_pvbp), 99.99);
    EXPECT_DOUBLE_EQ(num(f.tdbn_ppro_ip), 25.00);
    EXPECT_DOUBLE_EQ(num(f.tdbn_ppro_vsp), 124.99);
    // A value the form wrote is no entry: leaving the list price as it stands keeps the
    // list value the user typed.
    f.tdbn_ppro_pcbp->setFocus();
    f.tdbn_ppro_sr->setFocus();
    EXPECT_DOUBLE_EQ(num(f.tdbn_ppro_pvbp), 99.99);
    f.cmdb_uredu->click();
    EXPECT_FALSE(w->isVisible());
  });
  got = f.Stavka_Add(*lines, *components, header());
  ASSERT_TRUE(got);
  const double expect[9] = {124.99, 0, 99.99, 0, 0, 99.99, 25.00, 0, 124.99};
  for (int i = 0; i < 9; ++i) EXPECT_DOUBLE_EQ(got->v[i], expect[i]) << i;
  ASSERT_EQ(lines->RecordCount(), 1);
  EXPECT_EQ(at(*lines, "PPRO_ART").toString(), QStringLiteral("A1"));
  EXPECT_DOUBLE_EQ(at(*lines, "PPRO_PCBP").toDouble(), 33.33);
  EXPECT_FLOAT_EQ(at(*lines, "PPRO_RUC").toFloat(), 316.625f);
  EXPECT_TRUE(shown().isEmpty());
}

// Article entry: an additional bar code before the article's own, a numeric code, a refused
// type, an unknown code.
TEST_P(LinesTest, ArticleEntry) {
  SessionSettings& s = ctx().session.settings;
  s.DCFG_TRG_ADDEAN = 1;
  s.DCFG_TRG_TIPSIFART = 2;
  pr_e_rac2 f;
  onModal([&](QWidget* w) {
    struct Case {
      const char *typed, *art, *message;
    };
    for (const Case& c : {Case{"3850001", "C1", nullptr}, Case{"12", "0012", nullptr},
                          Case{"K1", "", "Vrsta artikla K nije dozvoljena?"},
                          Case{"XX", "XX", "Obvezan je ispravan unos šifre artikla."}}) {
      typeInto(f.tdbt_ppro_art, QLatin1String(c.typed));
      QTest::keyClick(f.tdbt_ppro_art, Qt::Key_Return);
      EXPECT_EQ(txt(f.tdbt_ppro_art), QLatin1String(c.art)) << c.typed;
      EXPECT_EQ(shown(), c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList())
          << c.typed;
    }
    QTest::keyClick(w, Qt::Key_Escape);
  });
  EXPECT_FALSE(f.Stavka_Add(*lines, *components, header()));
  EXPECT_EQ(lines->RecordCount(), 0);
}

// Prices that cannot be read are not taken half: the editor says so and the line keeps its
// price of 0; under system 3 an article outside the partner's list is emptied silently.
TEST_P(LinesTest, PricesNotReadOrRefused) {
  ASSERT_TRUE(d->exec(QStringLiteral("DROP TABLE DRZP")));
  for (const int sustav : {5, 3}) {
    pr_e_rac2::Zaglavlje z = header();
    z.rsustav = sustav;
    z.par = QStringLiteral("2");
    pr_e_rac2 f;
    onModal([&](QWidget* w) {
      typeInto(f.tdbt_ppro_art, QStringLiteral("A1"));
      QTest::keyClick(f.tdbt_ppro_art, Qt::Key_Return);
      EXPECT_EQ(num(f.tdbn_ppro_pcbp), 0) << sustav;
      const QStringList messages = shown();
      if (sustav == 5) {
        EXPECT_EQ(txt(f.tdbt_ppro_art), QStringLiteral("A1"));
        EXPECT_EQ(messages.size(), 1) << messages.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(messages.value(0).startsWith(QStringLiteral("Cijene artikla nisu učitane:")))
            << messages.join(QLatin1Char('|')).toStdString();
      } else {
        EXPECT_EQ(txt(f.tdbt_ppro_art), QString());
        EXPECT_TRUE(messages.isEmpty());
      }
      QTest::keyClick(w, Qt::Key_Escape);
    });
    EXPECT_FALSE(f.Stavka_Add(*lines, *components, z));
  }
}

// The confirmation: goods at price 0 refused with the focus on the price, a service at 0
// taken; a tab in the name warned about by its code and the line still written; reverse
// charge gives a new line the exempt code.
TEST_P(LinesTest, Confirmation) {
  pr_e_rac2 f;
  onModal([&](QWidget* w) {
    typeInto(f.tdbt_ppro_art, QStringLiteral("G0"));
    QTest::keyClick(f.tdbt_ppro_art, Qt::Key_Return);
    enter(f.tdbn_ppro_kol, QStringLiteral("1"), f.tdbn_ppro_pcbp);
    f.cmdb_uredu->click();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("Obvezan je ispravan unos cijene.")});
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), f.tdbn_ppro_pcbp);
    QTest::keyClick(w, Qt::Key_Escape);
  });
  EXPECT_FALSE(f.Stavka_Add(*lines, *components, header()));
  onModal([&](QWidget*) {
    typeInto(f.tdbt_ppro_art, QStringLiteral("U1"));
    QTest::keyClick(f.tdbt_ppro_art, Qt::Key_Return);
    enter(f.tdbn_ppro_kol, QStringLiteral("1"), f.tdbn_ppro_pcbp);
    f.tdbt_ppro_nart->setValue(QStringLiteral("Prijevoz\tKarlovac"));
    f.cmdb_uredu->click();
  });
  ASSERT_TRUE(f.Stavka_Add(*lines, *components, header()));
  EXPECT_EQ(shown(), QStringList{QStringLiteral(
                         "Naziv artikla sadrži neprintabilni znak ascii 9\r\nNastavak?\r\n")});
  EXPECT_EQ(at(*lines, "PPRO_NART").toString(), QStringLiteral("Prijevoz\tKarlovac"));

  pr_e_rac2::Zaglavlje z = header();
  z.pdvObr = 1;
  onModal([&](QWidget*) {
    typeInto(f.tdbt_ppro_art, QStringLiteral("A1"));
    QTest::keyClick(f.tdbt_ppro_art, Qt::Key_Return);
    EXPECT_EQ(txt(f.tdbt_ppro_por), QStringLiteral("0"));
    EXPECT_EQ(num(f.tdbn_ppro_stp), 0);
    enter(f.tdbn_ppro_kol, QStringLiteral("2"), f.tdbn_ppro_pcbp);
    EXPECT_EQ(num(f.tdbn_ppro_vsp), 20);
    f.cmdb_uredu->click();
  });
  ASSERT_TRUE(f.Stavka_Add(*lines, *components, z));
  EXPECT_EQ(lines->RecordCount(), 2);
  EXPECT_EQ(at(*lines, "PPRO_POZ").toInt(), 2);
}

// Editing a line: the header's totals change by the difference only (nothing for an unchanged
// line); the stock check counts the edited line's stored quantity once.
TEST_P(LinesTest, EditCountsDifferences) {
  ctx().session.settings.DCFG_TRG_NEGZAL = 1;
  line(1, "A1", "R", 3, 10);
  pr_e_rac2 f;
  onModal([&](QWidget* w) {
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Ispravak stavke otpremnice/računa..."));
    EXPECT_EQ(num(f.tdbn_ppro_kol), 3);
    f.cmdb_uredu->click();
    const QStringList said = shown();
    EXPECT_TRUE(said.isEmpty()) << said.join(QLatin1Char('|')).toStdString();
    if (w->isVisible()) QTest::keyClick(w, Qt::Key_Escape);
  });
  std::optional<salesline::Totals> got = f.Stavka_Edit(*lines, *components, header());
  ASSERT_TRUE(got);
  for (double v : got->v) EXPECT_DOUBLE_EQ(v, 0);
  // 5 in stock: 4 on the edited line is enough, the stored 3 is not counted again.
  onModal([&](QWidget*) {
    enter(f.tdbn_ppro_kol, QStringLiteral("4"), f.tdbn_ppro_pcbp);
    f.cmdb_uredu->click();
  });
  got = f.Stavka_Edit(*lines, *components, header());
  ASSERT_TRUE(got);
  EXPECT_DOUBLE_EQ(got->v[2], 10);
  EXPECT_DOUBLE_EQ(got->v[8], 12.5);
  EXPECT_TRUE(shown().isEmpty());
  // A new line of 2 more is refused.
  onModal([&](QWidget* w) {
    typeInto(f.tdbt_ppro_art, QStringLiteral("A1"));
    QTest::keyClick(f.tdbt_ppro_art, Qt::Key_Return);
    enter(f.tdbn_ppro_kol, QStringLiteral("2"), f.tdbn_ppro_pcbp);
    f.cmdb_uredu->click();
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(shown().isEmpty());
    QTest::keyClick(w, Qt::Key_Escape);
  });
  EXPECT_FALSE(f.Stavka_Add(*lines, *components, header()));

  // What the stock check weighs, composite sets by their normatives.
  line(2, "S1", "S", 2, 30, "T");
  struct Case {
    const char *tip, *art;
    double kol;
    std::optional<double> stored;
    std::vector<std::pair<QString, double>> out;
  };
  for (const Case& c :
       {Case{"R", "A1", 4, 4.0, {{"A1", 4}}}, Case{"R", "A1", 2, std::nullopt, {{"A1", 6}}},
        Case{"S", "S1", 3, std::nullopt, {{"C1", 10}, {"C2", 2.5}}},
        Case{"S", "S1", 3, 2.0, {{"C1", 6}, {"C2", 1.5}}}, Case{"U", "U1", 3, std::nullopt, {}}}) {
    const QVector<salesinv::Potreba> got = salesinv::PotrebeZaZalihu(
        QLatin1String(c.tip), QLatin1String(c.art), c.kol, *lines, c.stored);
    ASSERT_EQ(size_t(got.size()), c.out.size()) << c.art;
    for (size_t i = 0; i < c.out.size(); ++i) {
      EXPECT_EQ(got[int(i)].art, c.out[i].first) << c.art;
      EXPECT_DOUBLE_EQ(got[int(i)].kol, c.out[i].second) << c.art;
    }
  }
}

// Ids of new lines made in the same second stay unique within the invoice.
TEST_P(LinesTest, NewLineIds) {
  const QDateTime now(QDate(2024, 3, 10), QTime(9, 30, 12));
  const auto id = [&] {
    return salesinv::NoviTrid(QStringLiteral("01"), QStringLiteral("R1"), 15, QDate(2024, 1, 5),
                              now, *lines, *components);
  };
  EXPECT_EQ(id(), QStringLiteral("01/R1/15/20240105/093012"));
  line(1, "A1", "R", 1, 1, "01/R1/15/20240105/093012");
  EXPECT_EQ(id(), QStringLiteral("01/R1/15/20240105/093012/2"));
  ASSERT_TRUE(components->AddNew());
  components->Fields(QStringLiteral("SRNL_TRID"))
      .SetValue(QStringLiteral("01/R1/15/20240105/093012/2"));
  ASSERT_TRUE(components->Update());
  EXPECT_EQ(id(), QStringLiteral("01/R1/15/20240105/093012/3"));
  EXPECT_EQ(salesinv::SljedecaPozicija(*lines), 2);
}

// A stored invoice opened: its lines in position order with their margins, the components of
// its composite line renumbered, the nine totals; then the line commands on the working sets.
TEST_P(LinesTest, HeaderLines) {
  ASSERT_TRUE(d->invoice("01", "R1", 7, QDate(2024, 3, 10), {{"ZPRO_PAR", "1"}}));
  struct Stored {
    int poz;
    const char *vp, *art, *trid;
    double nc, cbp, vbp, ip, vsp;
    QVariant mpvsp;
  };
  for (const Stored& s : {Stored{2, "S", "S1", "T9", 0, 30, 60, 15, 75, 0},
                          Stored{1, "R", "A1", "", 8, 10, 30, 7.5, 37.5, 2.5},
                          Stored{3, "T", "", "", 0, 0, 0, 0, 5, QVariant()}})
    ASSERT_TRUE(d->insert(QStringLiteral("PPRO2024"), {{"PPRO_JED", "01"},
                                                       {"PPRO_ISP", "R1"},
                                                       {"PPRO_RBR", 7},
                                                       {"PPRO_POZ", s.poz},
                                                       {"PPRO_VP", s.vp},
                                                       {"PPRO_ART", s.art},
                                                       {"PPRO_TRID", s.trid},
                                                       {"PPRO_KOL", 3},
                                                       {"PPRO_NC", s.nc},
                                                       {"PPRO_CBP", s.cbp},
                                                       {"PPRO_PVBP", s.vbp},
                                                       {"PPRO_VBP", s.vbp},
                                                       {"PPRO_IP", s.ip},
                                                       {"PPRO_VSP", s.vsp},
                                                       {"PPRO_MPVSP", s.mpvsp}}));
  for (int poz : {9, 2, 5})
    ASSERT_TRUE(d->insert(QStringLiteral("SRNL2024"), {{"SRNL_JED", "01"},
                                                       {"SRNL_ISP", "R1"},
                                                       {"SRNL_RBR", 7},
                                                       {"SRNL_TRID", "T9"},
                                                       {"SRNL_POZ", poz},
                                                       {"SRNL_I_ART", QString::number(poz)}}));
  Recordset list;
  ASSERT_TRUE(list.Open(QStringLiteral("SELECT * FROM ZPRO2024"), d->db));
  pr_e_rac1 form;
  onModal([&](QWidget* w) {
    Recordset& l = form.Lines();
    Recordset& c = form.Components();
    ASSERT_EQ(l.RecordCount(), 3);
    l.MoveFirst();
    EXPECT_EQ(at(l, "PPRO_ART").toString(), QStringLiteral("A1"));
    EXPECT_FLOAT_EQ(at(l, "PPRO_RUC").toFloat(), 25);
    ASSERT_EQ(c.RecordCount(), 3);
    QStringList order;
    for (int i = 0; i < 3; ++i)
      order << c.ValueAt(i, c.FieldIndex(QStringLiteral("SRNL_POZ"))).toString() +
                   QLatin1Char('=') +
                   c.ValueAt(i, c.FieldIndex(QStringLiteral("SRNL_I_ART"))).toString();
    EXPECT_EQ(order, (QStringList{"1=2", "2=5", "3=9"}));
    // The line without its retail discount adds nothing to the first two totals.
    const double totals[9] = {115, 2.5, 90, 0, 0, 90, 22.5, 0, 117.5};
    for (int i = 0; i < 9; ++i) EXPECT_DOUBLE_EQ(form.uk[i]->toDouble(), totals[i]) << i;

    // The export to a mobile list: its name, every line (a text line too) with its quantity.
    EXPECT_EQ(salesinv::NazivMobilneListe(QStringLiteral("0001"), QStringLiteral("300"), 15,
                                          QDate(2024, 5, 2)),
              QStringLiteral("Lista #0001/300/15/2024"));
    const std::unique_ptr<Recordset> exported =
        mobilelists::IzvozniSkup(l, {"PPRO_ART", "PPRO_NART", "PPRO_JART", "PPRO_KOL", "PPRO_CSP"});
    ASSERT_TRUE(exported);
    ASSERT_EQ(exported->RecordCount(), 3);
    exported->MoveLast();
    EXPECT_EQ(at(*exported, "TMP_SIFART").toString(), QString());
    EXPECT_FLOAT_EQ(at(*exported, "TMP_KOLART").toFloat(), 3);

    // Shift+F9: a copy of the current line with the next position and an id of its own.
    l.MoveFirst();
    onModal([&](QWidget* e) {
      auto* f = qobject_cast<pr_e_rac2*>(e);
      ASSERT_NE(f, nullptr);
      EXPECT_EQ(e->windowTitle(), QStringLiteral("Dodavanje stavke kloniranjem..."));
      EXPECT_EQ(txt(f->tdbt_ppro_art), QStringLiteral("A1"));
      EXPECT_EQ(num(f->tdbn_ppro_poz), 4);
      EXPECT_TRUE(txt(f->tdbt_ppro_trid).startsWith(QLatin1String("01/R1/7/20240310/")));
      QTest::keyClick(e, Qt::Key_Escape);
    });
    form.TDBGrid1->setFocus();
    QTest::keyClick(form.TDBGrid1, Qt::Key_F9, Qt::ShiftModifier);
    EXPECT_EQ(l.RecordCount(), 3);
    EXPECT_FALSE(form.chkb_update->isChecked());

    // Moving: nothing on the first line; the third goes up, the positions stay.
    form.StavkaGore();
    EXPECT_EQ(at(l, "PPRO_ART").toString(), QStringLiteral("A1"));
    l.MoveLast();
    form.StavkaDolje();
    EXPECT_EQ(l.AbsolutePosition(), 3);
    form.StavkaGore();
    EXPECT_EQ(l.AbsolutePosition(), 2);
    EXPECT_EQ(at(l, "PPRO_VP").toString(), QStringLiteral("T"));
    EXPECT_EQ(at(l, "PPRO_POZ").toInt(), 2);
    EXPECT_EQ(l.ValueAt(2, l.FieldIndex(QStringLiteral("PPRO_ART"))).toString(),
              QStringLiteral("S1"));
    EXPECT_EQ(l.ValueAt(2, l.FieldIndex(QStringLiteral("PPRO_POZ"))).toInt(), 3);
    form.SlozeniArtikl();
    EXPECT_EQ(shown(), QStringList{QStringLiteral(
                           "Ova opcija vrijedi samo za složene artikle - artikle tipa S!")});

    // Deleting the composite line takes its components and its share of the totals.
    l.MoveLast();
    d->t.answers.push_back(SyLibClsMsg::Yes);
    form.PopUpMenuPoz_ItemClick(QStringLiteral("del"));
    EXPECT_EQ(c.RecordCount(), 0);
    EXPECT_EQ(l.RecordCount(), 2);
    EXPECT_DOUBLE_EQ(form.uk[8]->toDouble(), 42.5);
    EXPECT_DOUBLE_EQ(form.uk[0]->toDouble(), 40);
    EXPECT_TRUE(form.chkb_update->isChecked());
    shown();

    // F9: a new line through the editor; the totals grow by it.
    onModal([&](QWidget* e) {
      auto* f = qobject_cast<pr_e_rac2*>(e);
      ASSERT_NE(f, nullptr);
      EXPECT_EQ(num(f->tdbn_ppro_poz), 3);
      typeInto(f->tdbt_ppro_art, QStringLiteral("C1"));
      QTest::keyClick(f->tdbt_ppro_art, Qt::Key_Return);
      enter(f->tdbn_ppro_kol, QStringLiteral("2"), f->tdbn_ppro_pcbp);
      f->cmdb_uredu->click();
    });
    form.TDBGrid1->setFocus();
    QTest::keyClick(form.TDBGrid1, Qt::Key_F9);
    EXPECT_EQ(l.RecordCount(), 3);
    EXPECT_DOUBLE_EQ(form.uk[8]->toDouble(), 67.5);
    EXPECT_DOUBLE_EQ(form.uk[2]->toDouble(), 50);
    QTest::keyClick(w, Qt::Key_Escape);
    d->t.answers.push_back(SyLibClsMsg::No);
  });
  form.Isprava_Edit(list, QStringLiteral("RAC"));
}

// With six price decimals the working set keeps a list price of six decimals; otherwise the
// money type rounds it to four.
TEST_P(LinesTest, ListPriceDecimals) {
  for (const auto& [decimals, kept] : {std::pair{6, 1.234567}, {4, 1.2346}}) {
    ctx().session.settings.DCFG_TRG_BRDECMJE = qint16(decimals);
    const std::unique_ptr<Recordset> l = salesinv::TmpRs991();
    ASSERT_TRUE(l && l->AddNew());
    l->Fields(QStringLiteral("PPRO_PCBP")).SetValue(1.234567);
    ASSERT_TRUE(l->Update());
    EXPECT_DOUBLE_EQ(at(*l, "PPRO_PCBP").toDouble(), kept) << decimals;
  }
}
