#include <QSet>

#include "auxtestdb.h"
#include "company/sy_util_rs.h"
#include "core/appcontext.h"
#include "sales/auxdocs/documents/auxsave.h"
#include "saveworker.h"
#include "support/db/failtrigger.h"
#include "support/db/workerprocess.h"

namespace {

struct L {
  const char* vp;
  const char* art;
  double kol;
  double vbp = 0;
  double ip = 0;
  const char* a01 = "";  // a mark a conversion left on the line
};

std::unique_ptr<Recordset> working(std::initializer_list<L> lines) {
  auto rs = auxdoc::TmpRs991();
  int poz = 0;
  for (const L& l : lines) {
    EXPECT_TRUE(rs->AddNew());
    sy_util::RsSetDefaults(*rs);
    const auto m = [](double v) { return QVariant::fromValue(money(v)); };
    for (const auto& [name, v] : QVector<QPair<const char*, QVariant>>{
             {"PPIS_POZ", ++poz * 10},
             {"PPIS_VP", l.vp},
             {"PPIS_ART", l.art},
             {"PPIS_KOL", l.kol},
             {"PPIS_POR", QLatin1String(l.vp) == QLatin1String("T") ? "" : "P25"},
             {"PPIS_STP", QLatin1String(l.vp) == QLatin1String("T") ? 0.0 : 25.0},
             {"PPIS_PVBP", m(l.vbp)},
             {"PPIS_VBP", m(l.vbp)},
             {"PPIS_IP", m(l.ip)},
             {"PPIS_VSP", m(l.vbp + l.ip)},
             {"PPIS_CSP", m(l.kol == 0 ? 0 : (l.vbp + l.ip) / l.kol)},
             {"PPIS_A01", l.a01}})
      rs->Fields(QLatin1String(name)).SetValue(v);
    EXPECT_TRUE(rs->Update()) << rs->LastError().toStdString();
  }
  return rs;
}

}  // namespace

class AuxSaveTest : public AuxTest {
 protected:
  auxsave::Pohrana document(Recordset& lines, qint32 rbr, bool adding = true) {
    auxsave::Pohrana p;
    p.kind = 1;
    p.adding = adding;
    p.jed = QStringLiteral("01");
    p.isp = QStringLiteral("P01");
    p.rbr = rbr;
    p.dat = QDate(2024, 3, 1);
    p.time = QStringLiteral("09:30:00");
    p.par = QStringLiteral("1");
    p.lines = &lines;
    p.list = &list();
    for (int r = 0; r < lines.VisibleRowCount(); ++r)
      for (const auto& [t, f] : {std::pair{auxdoc::UkPvbp, "PPIS_PVBP"},
                                 {auxdoc::UkVbp, "PPIS_VBP"},
                                 {auxdoc::UkIp, "PPIS_IP"},
                                 {auxdoc::UkVsp, "PPIS_VSP"}})
        p.totals[t] += lines.ValueAt(r, lines.FieldIndex(QLatin1String(f))).value<Currency>();
    return p;
  }
  // The stored lines: position, kind, article, mark, AUTOID.
  QStringList stored(qint32 rbr) {
    QStringList out;
    DbResult r;
    EXPECT_TRUE(conn().query(QStringLiteral("SELECT PPIS_POZ, PPIS_VP, PPIS_ART, PPIS_A01 FROM "
                                            "PPIS2024 WHERE PPIS_RBR = ? ORDER BY AUTOID"),
                             {rbr}, r));
    for (const auto& row : r.rows)
      out << QStringLiteral("%1 %2 %3 %4")
                 .arg(row[0].toInt())
                 .arg(row[1].toString().trimmed(), row[2].toString().trimmed(),
                      row[3].toString().trimmed())
                 .trimmed();
    return out;
  }
  double dcij(const char* jed, const char* art, const char* column) {
    return d
        ->scalar(QStringLiteral("SELECT %1 FROM DCIJ WHERE DCIJ_JED = ? AND DCIJ_ART = ?")
                     .arg(QLatin1String(column)),
                 {QLatin1String(jed), QLatin1String(art)})
        .toDouble();
  }
  // Every row the save may write, as text: compared before and after a failed save.
  QString footprint() {
    QStringList parts;
    for (const char* sql : {"SELECT COUNT(*) FROM ZPIS2024", "SELECT COUNT(*) FROM PPIS2024",
                            "SELECT COUNT(*) FROM SRNL2024", "SELECT COUNT(*) FROM DCIJ",
                            "SELECT COALESCE(SUM(DCIJ_REZ), 0) FROM DCIJ"})
      parts << d->scalar(QLatin1String(sql)).toString();
    return parts.join(QLatin1Char('|'));
  }
};

// A typed number already used moves the new document up to the first free number, which the
// caller gets back; a free number in a gap is taken as typed.
TEST_P(AuxSaveTest, NewDocumentTakesTheFirstFreeNumber) {
  for (int n : {5, 6})
    ASSERT_TRUE(d->insert("ZPIS2024", {{"ZPIS_JED", "01"},
                                       {"ZPIS_ISP", "P01"},
                                       {"ZPIS_RBR", n},
                                       {"ZPIS_DAT", QDate(2024, 1, 2)}}));
  auto lines = working({{"R", "A1", 1}});
  auxsave::Pohrana p = document(*lines, 5);
  ASSERT_TRUE(auxsave::Pohrani(p));
  EXPECT_EQ(p.rbr, 7);
  EXPECT_EQ(d->scalar("SELECT PPIS_RBR FROM PPIS2024").toInt(), 7);
  auxsave::Pohrana q = document(*lines, 2);
  ASSERT_TRUE(auxsave::Pohrani(q));
  EXPECT_EQ(q.rbr, 2);
}

// Positions are dense on every save and a text line shares the position of the line before
// it (0 at the top); stored rows are reused in order, surplus ones deleted, missing ones
// appended, and the marks of a line (PPIS_A01) go with their line.
TEST_P(AuxSaveTest, LinesRewrittenInPlaceWithDensePositions) {
  auto first = working({{"R", "A1", 1, 0, 0, "m1"},
                        {"T", "", 0},
                        {"R", "A2", 1, 0, 0, "m2"},
                        {"U", "U1", 1, 0, 0, "m3"},
                        {"R", "A1", 2, 0, 0, "m4"}});
  auxsave::Pohrana p = document(*first, 1);
  ASSERT_TRUE(auxsave::Pohrani(p));
  EXPECT_EQ(stored(1), (QStringList{"1 R A1 m1", "1 T", "2 R A2 m2", "3 U U1 m3", "4 R A1 m4"}));
  const QVariantList ids = [&] {
    QVariantList out;
    DbResult r;
    EXPECT_TRUE(conn().query(QStringLiteral("SELECT AUTOID FROM PPIS2024 ORDER BY AUTOID"), {}, r));
    for (const auto& row : r.rows) out << row[0];
    return out;
  }();

  // Down to three, the first line taken off: its mark goes with it.
  auto three = working({{"T", "", 0}, {"R", "A2", 1, 0, 0, "m2"}, {"U", "U1", 1, 0, 0, "m3"}});
  auxsave::Pohrana q = document(*three, 1, false);
  ASSERT_TRUE(list().Find(QStringLiteral("ZPIS_RBR = 1")));
  ASSERT_TRUE(auxsave::Pohrani(q));
  EXPECT_EQ(stored(1), (QStringList{"0 T", "1 R A2 m2", "2 U U1 m3"}));
  EXPECT_EQ(d->scalar("SELECT MAX(AUTOID) FROM PPIS2024"), ids[2]);

  // Up to seven: four rows appended.
  auto seven = working({{"R", "A1", 1},
                        {"R", "A1", 1},
                        {"R", "A1", 1},
                        {"R", "A1", 1},
                        {"R", "A1", 1},
                        {"T", "", 0},
                        {"R", "A2", 1}});
  auxsave::Pohrana s = document(*seven, 1, false);
  ASSERT_TRUE(auxsave::Pohrani(s));
  EXPECT_EQ(stored(1),
            (QStringList{"1 R A1", "2 R A1", "3 R A1", "4 R A1", "5 R A1", "5 T", "6 R A2"}));
  EXPECT_EQ(d->rowCount("PPIS2024"), 7);
}

// The header as written: the fiscal number, the joined text codes, the saving user and kind;
// the marks a conversion left on a document survive its edit; the audit record names it.
TEST_P(AuxSaveTest, HeaderColumnsAndAuditRecord) {
  ctx().session.settings.SYSLOG = 1;
  auto lines = working({{"R", "A1", 1, 10, 2.5}});
  auxsave::Pohrana p = document(*lines, 15);
  p.ostalo = {{"ZPIS_TXT", auxdoc::SpojiKodove({QStringLiteral("T1"), QString(), QString()})}};
  ASSERT_TRUE(auxsave::Pohrani(p));
  QVariantMap h = d->row(QStringLiteral("SELECT * FROM ZPIS2024 WHERE ZPIS_RBR = 15"));
  EXPECT_EQ(h["ZPIS_FBR"].toString().trimmed(), QStringLiteral("15/PP1/01/2024"));
  EXPECT_EQ(h["ZPIS_TXT"].toString().trimmed(), QStringLiteral("T1||"));
  EXPECT_EQ(h["ZPIS_USR"].toString().trimmed(), QStringLiteral("marko"));
  EXPECT_EQ(h["ZPIS_X"].toInt(), 1);
  EXPECT_EQ(h["ZPIS_OPNNZD"].toString(), QStringLiteral("0"));
  EXPECT_DOUBLE_EQ(h["ZPIS_VSP"].toDouble(), 12.5);
  EXPECT_EQ(d->scalar("SELECT SYSL_ID FROM SYSL2024 WHERE SYSL_CMD = 'ADD'").toString().trimmed(),
            QStringLiteral("ZPIS:1:01/P01/15"));

  ASSERT_TRUE(d->exec(QStringLiteral("UPDATE ZPIS2024 SET ZPIS_OTP = '01/OTP/3'")));
  list_.reset();
  ASSERT_TRUE(list().Find(QStringLiteral("ZPIS_RBR = 15")));
  auxsave::Pohrana e = document(*lines, 15, false);
  e.par = QStringLiteral("2");
  ASSERT_TRUE(auxsave::Pohrani(e));
  h = d->row(QStringLiteral("SELECT * FROM ZPIS2024 WHERE ZPIS_RBR = 15"));
  EXPECT_EQ(h["ZPIS_OTP"].toString().trimmed(), QStringLiteral("01/OTP/3"));
  EXPECT_EQ(h["ZPIS_PAR"].toString().trimmed(), QStringLiteral("2"));
  EXPECT_EQ(d->column(QStringLiteral("SELECT SYSL_NAPOMENA FROM SYSL2024 ORDER BY SYSL_CMD")),
            (QStringList{"isprava dodana u ERP-u", "isprava ispravljena u ERP-u"}));
}

// Reserved and ordered quantities are recounted in the price list: goods directly, a
// composite article through its components, services and text not at all; a missing
// price-list row is made. Clearing the reservation, or taking an article off the document,
// lowers the count.
TEST_P(AuxSaveTest, ReservedAndOrderedQuantitiesRecounted) {
  ctx().session.settings.TRGVREZCIJ = 1;
  ctx().session.settings.TRGVNARCIJ = 1;
  ASSERT_TRUE(d->exec(QStringLiteral("DELETE FROM DCIJ WHERE DCIJ_ART = 'A2'")));
  auto lines =
      working({{"R", "A1", 3}, {"S", "S1", 2}, {"U", "U1", 5}, {"T", "", 0}, {"R", "A2", 1}});
  auxsave::Pohrana p = document(*lines, 1);
  p.rezervacija = true;
  ASSERT_TRUE(auxsave::Pohrani(p));
  EXPECT_DOUBLE_EQ(dcij("01", "A1", "DCIJ_REZ"), 7);
  EXPECT_DOUBLE_EQ(dcij("01", "A2", "DCIJ_REZ"), 3);
  EXPECT_DOUBLE_EQ(dcij("01", "A1", "DCIJ_NAR"), 0);
  EXPECT_EQ(d->scalar("SELECT COUNT(*) FROM DCIJ WHERE DCIJ_ART IN ('U1', 'S1')").toInt(), 0);

  // A2 taken off the document (and off S1's line): recounted to what is left.
  auto fewer = working({{"R", "A1", 3}});
  auxsave::Pohrana e = document(*fewer, 1, false);
  e.rezervacija = true;
  e.narudzba = true;
  ASSERT_TRUE(list().Find(QStringLiteral("ZPIS_RBR = 1")));
  ASSERT_TRUE(auxsave::Pohrani(e));
  EXPECT_DOUBLE_EQ(dcij("01", "A1", "DCIJ_REZ"), 3);
  EXPECT_DOUBLE_EQ(dcij("01", "A2", "DCIJ_REZ"), 0);
  EXPECT_DOUBLE_EQ(dcij("01", "A1", "DCIJ_NAR"), 3);

  e.rezervacija = false;
  ASSERT_TRUE(auxsave::Pohrani(e));
  EXPECT_DOUBLE_EQ(dcij("01", "A1", "DCIJ_REZ"), 0);
  EXPECT_DOUBLE_EQ(dcij("01", "A1", "DCIJ_NAR"), 3);
}

// A kind with an automatic transfer counts in the transfer's unit, not the document's.
TEST_P(AuxSaveTest, TransferKindCountsInItsUnit) {
  ctx().session.settings.TRGVREZCIJ = 1;
  ASSERT_TRUE(d->exec(QStringLiteral("UPDATE RISP SET RISP_UJED = '01' WHERE RISP_SIF = 'P03'")));
  auto lines = working({{"R", "A1", 4}});
  auxsave::Pohrana p = document(*lines, 1);
  p.isp = QStringLiteral("P03");
  p.rezervacija = true;
  ASSERT_TRUE(auxsave::Pohrani(p));
  EXPECT_DOUBLE_EQ(dcij("09", "A1", "DCIJ_REZ"), 4);
  EXPECT_DOUBLE_EQ(dcij("01", "A1", "DCIJ_REZ"), 0);
}

// The tax recomputed on the total: the cent goes into the first line of the code that can take
// it, the header takes the new sums and "V"; a difference only packaging carries is booked
// nowhere and the header keeps "1".
TEST_P(AuxSaveTest, TaxRecomputedOnTheTotal) {
  for (const char* vp : {"R", "A"}) {
    SCOPED_TRACE(vp);
    ASSERT_TRUE(d->exec(QStringLiteral("DELETE FROM PPIS2024")) &&
                d->exec(QStringLiteral("DELETE FROM ZPIS2024")));
    list_.reset();
    // Three times 0.33 at 25 %: 0.08 each, 0.24 summed; 0.99 x 25 % is 0.25.
    auto lines =
        working({{vp, "A1", 1, 0.33, 0.08}, {vp, "A2", 1, 0.33, 0.08}, {vp, "A1", 1, 0.33, 0.08}});
    auxsave::Pohrana p = document(*lines, 1);
    p.reobracun = true;
    ASSERT_TRUE(auxsave::Pohrani(p));
    const bool booked = QLatin1String(vp) == QLatin1String("R");
    const QVariantMap h = d->row(QStringLiteral("SELECT * FROM ZPIS2024"));
    EXPECT_EQ(h["ZPIS_OPNNZD"].toString(), booked ? QStringLiteral("V") : QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(h["ZPIS_IP"].toDouble(), booked ? 0.25 : 0.24);
    EXPECT_DOUBLE_EQ(h["ZPIS_VSP"].toDouble(), booked ? 1.24 : 1.23);
    DbResult taxes;
    ASSERT_TRUE(
        conn().query(QStringLiteral("SELECT PPIS_IP FROM PPIS2024 ORDER BY PPIS_POZ"), {}, taxes));
    QVector<double> ip;
    for (const auto& row : taxes.rows) ip << row[0].toDouble();
    EXPECT_EQ(ip,
              booked ? (QVector<double>{0.09, 0.08, 0.08}) : (QVector<double>{0.08, 0.08, 0.08}));
    EXPECT_DOUBLE_EQ(d->scalar("SELECT PPIS_VSP FROM PPIS2024 WHERE PPIS_POZ = 1").toDouble(),
                     booked ? 0.42 : 0.41);
  }
}

// The checks before the save, in order, each with its message (or none) and its field.
TEST_P(AuxSaveTest, ChecksRefuseWithTheirMessages) {
  const auto base = [] {
    auxsave::Provjera c;
    c.jed = QStringLiteral("01");
    c.isp = QStringLiteral("P01");
    c.rbr = 1;
    c.dat = QDate(2024, 3, 1);
    c.ddvo = QDate(2024, 3, 1);
    c.par = QStringLiteral("1");
    c.pri = QStringLiteral("1");
    c.oval = QStringLiteral("EUR");
    c.tval = 1;
    return c;
  };
  const struct {
    const char* what;
    std::function<void(auxsave::Provjera&)> change;
    std::optional<auxsave::Polje> field;  // nullopt: passes
    const char* message;
  } cases[] = {
      {"as typed", [](auxsave::Provjera&) {}, std::nullopt, nullptr},
      {"VAT number without OIB", [](auxsave::Provjera& c) { c.par = QStringLiteral("2"); },
       std::nullopt, nullptr},
      {"neither", [](auxsave::Provjera& c) { c.par = QStringLiteral("3"); },
       auxsave::Polje::Nijedno, "OIB partnera nije popunjen!"},
      {"number 0", [](auxsave::Provjera& c) { c.rbr = 0; }, auxsave::Polje::Rbr,
       "Redni broj isprave mora biti popunjen!"},
      {"no date", [](auxsave::Provjera& c) { c.dat = {}; }, auxsave::Polje::Dat, nullptr},
      {"no recipient", [](auxsave::Provjera& c) { c.pri.clear(); }, auxsave::Polje::Pri,
       "Obvezan je ispravan unos šifre primatelja."},
      {"no start of the term", [](auxsave::Provjera& c) { c.ddvo = {}; }, auxsave::Polje::Ddvo,
       nullptr},
      {"no currency", [](auxsave::Provjera& c) { c.oval.clear(); }, auxsave::Polje::Oval,
       "Oznaka valute mora biti popunjena!"},
      {"home currency at 2", [](auxsave::Provjera& c) { c.tval = 2; }, auxsave::Polje::Nijedno,
       "Tečaj valute mora biti 1!"},
      {"foreign currency at any rate",
       [](auxsave::Provjera& c) {
         c.oval = QStringLiteral("USD");
         c.tval = 0.9;
       },
       std::nullopt, nullptr},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    auxsave::Provjera c = base();
    k.change(c);
    const auto refused = auxsave::Pohrani_Provjera(c);
    EXPECT_EQ(refused.has_value(), k.field.has_value());
    if (refused && k.field) EXPECT_EQ(refused->polje, *k.field);
    EXPECT_EQ(shown(), k.message ? QStringList{QString::fromUtf8(k.message)} : QStringList());
  }
  // Outside Croatia no OIB is asked for.
  ctx().euro.DCFG_DRZ = 2;
  auxsave::Provjera c = base();
  c.par = QStringLiteral("3");
  EXPECT_FALSE(auxsave::Pohrani_Provjera(c).has_value());
}

// A failure in the lines, the components or the recount leaves nothing: not the header, the
// lines, the components nor the counts. The user is asked whether to try again; No ends it.
TEST_P(AuxSaveTest, FailureInAnyPhaseLeavesNothing) {
  ctx().session.settings.TRGVREZCIJ = 1;
  const QString before = footprint();
  const struct {
    const char* table;
    const char* op;
  } phases[] = {{"PPIS2024", "INSERT"}, {"SRNL2024", "INSERT"}, {"DCIJ", "UPDATE"}};
  for (const auto& phase : phases) {
    SCOPED_TRACE(phase.table);
    ASSERT_TRUE(FailOn(*d, QLatin1String(phase.table), phase.op));
    d->t.answers = {SyLibClsMsg::No};
    auto lines = working({{"R", "A1", 2}, {"S", "S1", 1}});
    auto components = auxdoc::TmpRs994();
    components->AddNew();
    sy_util::RsSetDefaults(*components);
    components->Fields(QStringLiteral("SRNL_TRID")).SetValue(QStringLiteral("t1"));
    components->Fields(QStringLiteral("SRNL_I_ART")).SetValue(QStringLiteral("A1"));
    ASSERT_TRUE(components->Update());
    auxsave::Pohrana p = document(*lines, 1);
    p.components = components.get();
    p.rezervacija = true;
    EXPECT_FALSE(auxsave::Pohrani(p));
    const QStringList asked = shown();
    ASSERT_FALSE(asked.isEmpty());
    EXPECT_TRUE(asked.first().contains(QStringLiteral("Pokušaj ponovo?")));
    EXPECT_EQ(footprint(), before);
    EXPECT_EQ(list().RecordCount(), 0);
    ASSERT_TRUE(DropFail(*d, QLatin1String(phase.table), phase.op));
  }
}

// Two workstations (two processes) save 200 offers each of one unit and kind, all typed as
// number 1 and reserving one piece of A1: 400 distinct numbers, and the price list counts all.
TEST_P(AuxSaveTest, TwoWorkstationsSavingAtOnceGetDistinctNumbers) {
  if (!d->isServer()) GTEST_SKIP() << "two workstations share a company on the server";
  SyLibClsDataBase target;
  d->configure(target);
  const QList<int> all = WorkerProcess::RunAll(auxsaveworker::Arguments(
      target.DatabaseDataSource, target.DatabaseInitCatalog, target.DatabaseUser, 200));
  const QSet<int> numbers(all.begin(), all.end());
  EXPECT_EQ(all.size(), 400);
  EXPECT_EQ(numbers.size(), 400);
  EXPECT_EQ(d->rowCount("ZPIS2024"), 400);
  EXPECT_DOUBLE_EQ(dcij("01", "A1", "DCIJ_REZ"), 400);
}

INSTANTIATE_TEST_SUITE_P(Engines, AuxSaveTest, ::testing::ValuesIn(testProviders()), providerName);
