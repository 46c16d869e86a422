#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include "company/recordset.h"
#include "company/sy_util_rs.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "proctestdb.h"
#include "procurement/documents/procdocument.h"
#include "procurement/documents/procsave.h"
#include "procurement/forms/na_e_ur0.h"
#include "procurement/forms/na_e_ur1.h"
#include "saveworker.h"
#include "schema/sy_table.h"
#include "support/db/workerprocess.h"
#include "trade/tradedb.h"
#include "ui/sygrid.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/uitest.h"

namespace {

struct L {
  const char* vp;
  const char* art;
  double kol;
  double nv;  // supplier, net and purchase value alike
  double csp;
  int dobznar = 0;
};

// The working line set of a document with the given lines.
std::unique_ptr<Recordset> working(std::initializer_list<L> lines) {
  auto rs = procdoc::TmpRs991();
  int poz = 0;
  for (const L& l : lines) {
    EXPECT_TRUE(rs->AddNew());
    sy_util::RsSetDefaults(*rs);
    const auto m = [](double v) { return QVariant::fromValue(money(v)); };
    for (const auto& [name, v] :
         QVector<QPair<const char*, QVariant>>{{"PNAB_POZ", ++poz * 10},
                                               {"PNAB_VP", l.vp},
                                               {"PNAB_ART", l.art},
                                               {"PNAB_KOL", l.kol},
                                               {"PNAB_POR", "P25"},
                                               {"PNAB_STP", 25.0},
                                               {"PNAB_BFV", m(l.nv)},
                                               {"PNAB_NFV", m(l.nv)},
                                               {"PNAB_NV", m(l.nv)},
                                               {"PNAB_NC", m(l.kol == 0 ? 0 : l.nv / l.kol)},
                                               {"PNAB_BFC", m(l.kol == 0 ? 0 : l.nv / l.kol)},
                                               {"PNAB_NFC", m(l.kol == 0 ? 0 : l.nv / l.kol)},
                                               {"PNAB_CSP", m(l.csp)},
                                               {"PNAB_VSP", m(l.csp * l.kol)},
                                               {"PNAB_DOBZNAR", l.dobznar}})
      EXPECT_TRUE(rs->Fields(QLatin1String(name)).SetValue(v)) << name;
    EXPECT_TRUE(rs->Update());
  }
  return rs;
}

class ProcSaveTest : public ProcTest {
 protected:
  void SetUp() override {
    ProcTest::SetUp();
    ctx().session.settings.TRANSMOD = 1;
    // The unit's purchase values are calculated up to the year's end.
    ASSERT_TRUE(d->exec(QStringLiteral("UPDATE PJED SET PJED_ONV = ?, PJED_ONV2 = 'X' WHERE "
                                       "PJED_SIF = '01'"),
                        {QDateTime(QDate(2024, 12, 31), QTime(0, 0))}));
  }

  procsave::Pohrana document(Recordset& lines, qint32 rbr, QDate dat = QDate(2024, 3, 5)) {
    procsave::Pohrana p;
    p.header.jed = QStringLiteral("01");
    p.header.isp = QStringLiteral("KAL");
    p.header.rbr = rbr;
    p.header.dat = dat;
    p.header.time = QStringLiteral("10:00:00");
    p.header.par = QStringLiteral("1");
    p.header.npar = QStringLiteral("Dobavljač d.o.o.");
    p.header.ostalo = {{"ZNAB_BPI", "R-17"}, {"ZNAB_VAL", "EUR"}, {"ZNAB_TEC", 1.0}};
    p.lines = &lines;
    p.list = &list();
    return p;
  }

  double stock(const char* jed, const char* art) {
    return d
        ->scalar(QStringLiteral("SELECT DCIJ_ZAL FROM DCIJ WHERE DCIJ_JED = ? AND DCIJ_ART = ?"),
                 {jed, art})
        .toDouble();
  }
  QStringList stockLines(const char* jed, const char* isp) {
    QStringList out;
    DbResult r;
    EXPECT_TRUE(conn().query(QStringLiteral("SELECT PDOK_ART, PDOK_KOL FROM PDOK2024 WHERE "
                                            "PDOK_JED = ? AND PDOK_ISP = ? ORDER BY PDOK_POZ"),
                             {jed, isp}, r));
    for (const auto& row : r.rows)
      out << tradedb::text(row[0]) + QLatin1Char(':') + QString::number(tradedb::num(row[1]));
    return out;
  }
  QDate mark() {
    return d->scalar(QStringLiteral("SELECT PJED_ONV FROM PJED WHERE PJED_SIF = '01'")).toDate();
  }
  // Every table the save writes, row counts.
  QString footprint() {
    QStringList out;
    for (const char* t : {"ZNAB2024", "PNAB2024", "PSAS2024", "ZDOK2024", "PDOK2024"})
      out << QString::number(d->rowCount(QLatin1String(t)));
    out << QString::number(stock("01", "A6")) << QString::number(stock("01", "A7"));
    out << mark().toString(Qt::ISODate);
    return out.join(QLatin1Char(' '));
  }
};

}  // namespace

// A receiving note with goods, a service and a composite article: saved, edited and deleted,
// the stock document, the composite rows, the price-list stock and the cost-of-goods mark
// follow each step, and the delete leaves the price list's stock as it was.
TEST_P(ProcSaveTest, SaveEditDeleteMoveStockAndPriceList) {
  auto lines = working({{"R", "A6", 10, 100, 20}, {"U", "U1", 1, 30, 0}, {"K", "K1", 10, 50, 0}});
  procsave::Pohrana p = document(*lines, 1);
  ASSERT_TRUE(procsave::Pohrani(p)) << shown().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(p.header.rbr, 1);

  // Lines numbered 1..3; K1 of 50 x A6 and 100 x A7 per 100: its components are 5 x A6 and
  // 10 x A7. A7 has no price in unit 01, so A6 takes the whole value.
  EXPECT_EQ(d->column("SELECT PNAB_ART FROM PNAB2024 ORDER BY PNAB_POZ"),
            (QStringList{"A6", "U1", "K1"}));
  EXPECT_EQ(d->column("SELECT CAST(PNAB_POZ AS VARCHAR(5)) FROM PNAB2024 ORDER BY PNAB_POZ"),
            (QStringList{"1", "2", "3"}));
  EXPECT_EQ(d->column("SELECT PSAS_ART || ':' || CAST(PSAS_POZ AS VARCHAR(5)) FROM PSAS2024 "
                      "ORDER BY AUTOID"),
            (QStringList{"A6:3", "A7:3"}));
  EXPECT_EQ(tradedb::num(d->scalar("SELECT PSAS_NV FROM PSAS2024 WHERE PSAS_ART = 'A6'")), 50.0);
  EXPECT_EQ(tradedb::num(d->scalar("SELECT PSAS_NV FROM PSAS2024 WHERE PSAS_ART = 'A7'")), 0.0);
  EXPECT_EQ(stockLines("01", "KAL"), (QStringList{"A6:10", "A6:5", "A7:10"}));
  const QVariantMap zdok = d->row("SELECT ZDOK_BPI, ZDOK_STA, ZDOK_NV FROM ZDOK2024");
  EXPECT_EQ(zdok.value("ZDOK_BPI").toString(), "KAL:01/KAL/1");
  EXPECT_EQ(zdok.value("ZDOK_STA").toInt(), 1);
  EXPECT_EQ(tradedb::num(zdok.value("ZDOK_NV")), 180.0);
  EXPECT_EQ(stock("01", "A6"), 55.0);  // 40 + 10 + 5
  EXPECT_EQ(stock("01", "A7"), 10.0);  // a new price-list row
  EXPECT_EQ(stock("01", "U1"), 0.0);
  EXPECT_EQ(mark(), QDate(2024, 3, 4));
  // The price list takes the document as its last receipt.
  EXPECT_EQ(
      d->scalar("SELECT DCIJ_RBR FROM DCIJ WHERE DCIJ_JED = '01' AND DCIJ_ART = 'A6'").toInt(), 1);
  const QVariantMap znab = d->row("SELECT ZNAB_STA, ZNAB_USR, ZNAB_BPI FROM ZNAB2024");
  EXPECT_EQ(znab.value("ZNAB_USR").toString(), "marko");
  EXPECT_EQ(znab.value("ZNAB_BPI").toString(), "R-17");

  // Edit: the service line goes, A6 drops to 7, the document moves to a later date; the mark
  // stays at the earlier one.
  ASSERT_TRUE(d->exec("UPDATE PJED SET PJED_ONV = ? WHERE PJED_SIF = '01'",
                      {QDateTime(QDate(2024, 12, 31), QTime(0, 0))}));
  ASSERT_TRUE(list().Requery());
  list().MoveFirst();
  auto edited = working({{"R", "A6", 7, 70, 20}, {"K", "K1", 10, 50, 0}});
  procsave::Pohrana e = document(*edited, 1, QDate(2024, 4, 1));
  e.mode = procdoc::Edit;
  ASSERT_TRUE(procsave::Pohrani(e)) << shown().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(d->rowCount("ZNAB2024"), 1);
  EXPECT_EQ(d->column("SELECT PNAB_ART || ':' || CAST(PNAB_POZ AS VARCHAR(5)) FROM PNAB2024 "
                      "ORDER BY PNAB_POZ"),
            (QStringList{"A6:1", "K1:2"}));
  EXPECT_EQ(d->column("SELECT CAST(PSAS_POZ AS VARCHAR(5)) FROM PSAS2024"),
            (QStringList{"2", "2"}));
  EXPECT_EQ(stockLines("01", "KAL"), (QStringList{"A6:7", "A6:5", "A7:10"}));
  EXPECT_EQ(stock("01", "A6"), 52.0);
  EXPECT_EQ(stock("01", "A7"), 10.0);
  EXPECT_EQ(mark(), QDate(2024, 3, 4));

  // Delete: nothing of the document stays and the stock is back where it was.
  ASSERT_TRUE(list().Requery());
  list().MoveFirst();
  ASSERT_TRUE(procsave::Obrisi(list())) << shown().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(footprint(), "0 0 0 0 0 40 0 2024-03-04");
  EXPECT_EQ(list().RecordCount(), 0);
}

// With merging on, two lines of one article at the same prices become one line with the
// summed quantity and values; a third at another purchase price stays apart.
TEST_P(ProcSaveTest, MergedLinesOfOneArticle) {
  ctx().session.settings.DCFG_TRG_ZIAKUA = 1;
  auto lines = working(
      {{"R", "A1", 2, 20, 5}, {"R", "A2", 1, 10, 5}, {"R", "A1", 3, 30, 5}, {"R", "A1", 1, 12, 5}});
  procsave::Pohrana p = document(*lines, 1);
  ASSERT_TRUE(procsave::Pohrani(p));
  DbResult r;
  ASSERT_TRUE(
      conn().query("SELECT PNAB_ART, PNAB_KOL, PNAB_NV FROM PNAB2024 ORDER BY PNAB_POZ", {}, r));
  QStringList got;
  for (const auto& row : r.rows)
    got << QStringLiteral("%1:%2:%3")
               .arg(tradedb::text(row[0]))
               .arg(tradedb::num(row[1]))
               .arg(tradedb::num(row[2]));
  EXPECT_EQ(got, (QStringList{"A1:5:50", "A2:1:10", "A1:1:12"}));
  EXPECT_EQ(stock("01", "A1"), 6.0);
  EXPECT_EQ(lines->RecordCount(), 4);
}

// A failure in any phase of the save leaves nothing behind: not the header, the lines, the
// composite rows, the stock document, the price-list stock nor the mark. The user is asked
// whether to try again; No ends the save.
TEST_P(ProcSaveTest, FailureInAnyPhaseLeavesNothing) {
  const QString before = footprint();
  const struct {
    const char* table;
    const char* op;
  } phases[] = {{"PNAB2024", "INSERT"}, {"PSAS2024", "INSERT"}, {"ZDOK2024", "INSERT"},
                {"PDOK2024", "INSERT"}, {"DCIJ", "UPDATE"},     {"PJED", "UPDATE"}};
  for (const auto& phase : phases) {
    SCOPED_TRACE(phase.table);
    ASSERT_TRUE(failOn(*d, QLatin1String(phase.table), phase.op));
    d->t.answers = {SyLibClsMsg::No};
    auto lines = working({{"R", "A6", 10, 100, 20}, {"K", "K1", 10, 50, 0}});
    procsave::Pohrana p = document(*lines, 1);
    EXPECT_FALSE(procsave::Pohrani(p));
    const QStringList asked = shown();
    ASSERT_FALSE(asked.isEmpty());
    EXPECT_TRUE(asked.first().contains(QStringLiteral("Pokušaj ponovo?")));
    EXPECT_EQ(footprint(), before);
    EXPECT_EQ(list().RecordCount(), 0);
    const QString name = QStringLiteral("FAIL_") + QLatin1String(phase.table);
    ASSERT_TRUE(d->isServer()
                    ? d->exec(QStringLiteral("DROP TRIGGER %1 ON %2").arg(name, phase.table))
                    : d->exec(QStringLiteral("DROP TRIGGER %1").arg(name)));
  }
}

// A typed number that is taken, or whose stock-document key another source holds, moves the
// new document up to the next free number; numbers below the typed one stay free.
TEST_P(ProcSaveTest, NewDocumentTakesTheNextFreeNumber) {
  ASSERT_TRUE(d->insert("ZNAB2024", {{"ZNAB_JED", "01"}, {"ZNAB_ISP", "KAL"}, {"ZNAB_RBR", 5}}));
  ASSERT_TRUE(d->insert("ZDOK2024", {{"ZDOK_JED", "01"}, {"ZDOK_ISP", "KAL"}, {"ZDOK_RBR", 6}}));
  auto lines = working({{"R", "A1", 2, 10, 0}});
  procsave::Pohrana p = document(*lines, 5);
  ASSERT_TRUE(procsave::Pohrani(p));
  EXPECT_EQ(p.header.rbr, 7);
  EXPECT_EQ(d->scalar("SELECT PNAB_RBR FROM PNAB2024").toInt(), 7);
  EXPECT_EQ(d->scalar("SELECT ZDOK_BPI FROM ZDOK2024 WHERE ZDOK_RBR = 7").toString(),
            "KAL:01/KAL/7");
  auto next = working({{"R", "A1", 1, 5, 0}});
  procsave::Pohrana q = document(*next, 2);
  ASSERT_TRUE(procsave::Pohrani(q));
  EXPECT_EQ(q.header.rbr, 2);
}

// A kind kept off stock writes no stock document and moves no stock; a storno kind (direction
// 3) lowers the stock by its quantities.
TEST_P(ProcSaveTest, KindDecidesTheStockEffect) {
  ASSERT_TRUE(d->exec("UPDATE RISP SET RISP_NOKUR = 1 WHERE RISP_SIF = 'PS'"));
  struct Case {
    const char* isp;
    double a6;
    int stockDocs;
  };
  const Case cases[] = {{"PS", 40, 0}, {"STK", 37, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.isp);
    ASSERT_TRUE(d->exec("DELETE FROM ZDOK2024") && d->exec("DELETE FROM PDOK2024") &&
                d->exec("UPDATE DCIJ SET DCIJ_ZAL = 40 WHERE DCIJ_JED = '01' AND DCIJ_ART = 'A6'"));
    auto lines = working({{"R", "A6", 3, 30, 0}});
    procsave::Pohrana p = document(*lines, 1);
    p.header.isp = QLatin1String(c.isp);
    ASSERT_TRUE(procsave::Pohrani(p)) << shown().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(stock("01", "A6"), c.a6);
    EXPECT_EQ(d->rowCount("ZDOK2024"), c.stockDocs);
  }
}

// A kind with an automatic transfer writes a second stock document in the transfer's unit
// and kind with the lines expanded by their normatives (no division by 100); the delete
// gives the transfer's stock back with the transfer kind's direction.
TEST_P(ProcSaveTest, TransferDocumentExpandsNormatives) {
  ASSERT_TRUE(
      d->exec("UPDATE RISP SET RISP_APRE = 1, RISP_IJED = '05', RISP_IISP = 'OTP' "
              "WHERE RISP_SIF = 'KAL'"));
  ASSERT_TRUE(d->insert("DNOR", {{"DNOR_SIF", "A1"}, {"DNOR_ART", "A6"}, {"DNOR_KOL", 2.0}}));
  ASSERT_TRUE(d->insert("DNOR", {{"DNOR_SIF", "A1"}, {"DNOR_ART", "A7"}, {"DNOR_KOL", 0.5}}));
  auto lines = working({{"R", "A1", 4, 40, 0}, {"R", "A2", 3, 30, 0}});
  procsave::Pohrana p = document(*lines, 1);
  ASSERT_TRUE(procsave::Pohrani(p)) << shown().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(stockLines("05", "OTP"), (QStringList{"A6:8", "A7:2", "A2:3"}));
  EXPECT_EQ(d->scalar("SELECT ZDOK_BPI FROM ZDOK2024 WHERE ZDOK_JED = '05'").toString(),
            "KAL:01/KAL/1");
  // OTP is an output: the transfer unit's stock goes down.
  EXPECT_EQ(stock("05", "A6"), -8.0);
  EXPECT_EQ(stock("05", "A7"), -2.0);
  EXPECT_EQ(stock("01", "A1"), 4.0);

  // Edited: the A2 line goes, so does its transfer line and its effect.
  ASSERT_TRUE(list().Requery());
  list().MoveFirst();
  auto edited = working({{"R", "A1", 4, 40, 0}});
  procsave::Pohrana e = document(*edited, 1);
  e.mode = procdoc::Edit;
  ASSERT_TRUE(procsave::Pohrani(e));
  EXPECT_EQ(stockLines("05", "OTP"), (QStringList{"A6:8", "A7:2"}));
  EXPECT_EQ(stock("05", "A2"), 0.0);

  ASSERT_TRUE(list().Requery());
  list().MoveFirst();
  ASSERT_TRUE(procsave::Obrisi(list()));
  EXPECT_EQ(d->rowCount("ZDOK2024"), 0);
  EXPECT_EQ(d->rowCount("PDOK2024"), 0);
  EXPECT_EQ(stock("05", "A6"), 0.0);
  EXPECT_EQ(stock("05", "A7"), 0.0);
  EXPECT_EQ(stock("01", "A1"), 0.0);
}

// With supplier orders kept, the save enters the lines that point at an order as deliveries
// and closes the order they deliver in full; a line taken off the document, and the delete,
// give them back and open the order again.
TEST_P(ProcSaveTest, SupplierOrderDeliveriesFollowSaveAndDelete) {
  ctx().session.settings.TRGDOBNAR = 1;
  ASSERT_TRUE(d->insert("DOBZNAR", {{"DOBZNAR_RBR", 9}, {"DOBZNAR_PAR", "1"}}));
  for (const auto& [poz, art, kol] : {std::tuple{1, "A1", 4.0}, {2, "A2", 3.0}})
    ASSERT_TRUE(d->insert(
        "DOBPNAR",
        {{"DOBPNAR_RBR", 9}, {"DOBPNAR_POZ", poz}, {"DOBPNAR_ART", art}, {"DOBPNAR_KOL", kol}}));
  const auto closed = [&] {
    return d->scalar("SELECT DOBZNAR_STA FROM DOBZNAR WHERE DOBZNAR_RBR = 9").toInt();
  };
  const auto delivered = [&] {
    return d->column(
        "SELECT DOBPNAR_ART || ':' || COALESCE(DOBPNAR_I01I, '') || ':' || "
        "CAST(COALESCE(DOBPNAR_IUKK, 0) AS VARCHAR(20)) FROM DOBPNAR ORDER BY "
        "DOBPNAR_POZ");
  };
  auto lines = working({{"R", "A1", 4, 40, 0, 9}, {"R", "A2", 3, 30, 0, 9}});
  procsave::Pohrana p = document(*lines, 1);
  ASSERT_TRUE(procsave::Pohrani(p)) << shown().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(delivered(), (QStringList{"A1:01/KAL/1/2024:4", "A2:01/KAL/1/2024:3"}));
  EXPECT_EQ(closed(), 1);

  ASSERT_TRUE(list().Requery());
  list().MoveFirst();
  auto edited = working({{"R", "A1", 4, 40, 0, 9}});
  procsave::Pohrana e = document(*edited, 1);
  e.mode = procdoc::Edit;
  ASSERT_TRUE(procsave::Pohrani(e));
  EXPECT_EQ(delivered(), (QStringList{"A1:01/KAL/1/2024:4", "A2::0"}));
  EXPECT_EQ(closed(), 0);

  // Delivered in full again, then deleted: closed, then open.
  ASSERT_TRUE(list().Requery());
  list().MoveFirst();
  procsave::Pohrana again = document(*lines, 1);
  again.mode = procdoc::Edit;
  ASSERT_TRUE(procsave::Pohrani(again));
  EXPECT_EQ(closed(), 1);

  ASSERT_TRUE(list().Requery());
  list().MoveFirst();
  ASSERT_TRUE(procsave::Obrisi(list()));
  EXPECT_EQ(delivered(), (QStringList{"A1::0", "A2::0"}));
  EXPECT_EQ(closed(), 0);
}

// Through the forms: the list opens the saved document (F4), the line's quantity goes from 3
// to 5, "&Pohrani" saves it (the stock follows by 2); the list then deletes it (F8, Yes) with
// its stock document, and the stock is back.
TEST_P(ProcSaveTest, FormsSaveAndDelete) {
  auto lines = working({{"R", "A6", 3, 30, 20}});
  procsave::Pohrana p = document(*lines, 1);
  ASSERT_TRUE(procsave::Pohrani(p));
  ASSERT_EQ(stock("01", "A6"), 43.0);
  const auto press = [](QWidget* target, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    if (!QApplication::focusWidget()) uitest::showActive(target->window());
    target->setFocus();
    QTest::keyClick(target, k, m);
  };
  uitest::onModal([&](QWidget* w) {
    auto* listForm = qobject_cast<na_e_ur0*>(w);
    ASSERT_NE(listForm, nullptr);
    uitest::onModal([&](QWidget* h) {
      auto* form = qobject_cast<na_e_ur1*>(h);
      ASSERT_NE(form, nullptr);
      form->Lines().MoveFirst();
      uitest::onModal([&](QWidget* line) {
        auto* kol = uitest::child<QLineEdit>(line, QStringLiteral("tdbn_pnab_kol"));
        ASSERT_NE(kol, nullptr);
        if (QApplication::activeWindow() != line->window()) uitest::showActive(line->window());
        kol->setFocus();
        kol->selectAll();
        uitest::type(QStringLiteral("5"));
        uitest::key(Qt::Key_Return);
        uitest::key(Qt::Key_F2, Qt::ShiftModifier);
      });
      press(form->TDBGrid1, Qt::Key_F4);
      auto* ok = h->findChild<QAction*>(QStringLiteral("tbok"));
      ASSERT_NE(ok, nullptr);
      ASSERT_TRUE(ok->isEnabled());
      uitest::showActive(h->window());
      form->tdbd_znab_dat->setFocus();
      uitest::key(Qt::Key_F2, Qt::ShiftModifier);
      EXPECT_FALSE(h->isVisible()) << shown().join(QLatin1Char('|')).toStdString();
    });
    press(listForm->TDBGrid1, Qt::Key_F4);
    EXPECT_EQ(d->scalar("SELECT PNAB_KOL FROM PNAB2024").toDouble(), 5.0);
    EXPECT_EQ(stock("01", "A6"), 45.0);
    EXPECT_EQ(stockLines("01", "KAL"), QStringList{"A6:5"});
    d->t.answers = {SyLibClsMsg::Yes};
    press(listForm->TDBGrid1, Qt::Key_F8);
    EXPECT_EQ(shown(), QStringList{"Jeste li sigurni da želite obrisati kalkulaciju?"});
    EXPECT_EQ(listForm->TDBGrid1->model()->rowCount(), 0);
    press(listForm->TDBGrid1, Qt::Key_Escape);
  });
  na_e_ur0::Form_Init();
  EXPECT_EQ(footprint(), "0 0 0 0 0 40 0 2024-03-04");
}

// Two workstations (two processes) save 200 receiving notes each, all typed as number 1:
// every note gets a number of its own, 1 to 400, each with its stock document, and the stock
// counts all of them.
TEST_P(ProcSaveTest, TwoWorkstationsSavingAtOnceGetDistinctNumbers) {
  if (!d->isServer()) GTEST_SKIP() << "two workstations share a company on the server";
  SyLibClsDataBase target;
  d->configure(target);
  const QList<int> all = WorkerProcess::RunAll(procsaveworker::Arguments(
      target.DatabaseDataSource, target.DatabaseInitCatalog, target.DatabaseUser, 200));
  const QSet<int> numbers(all.begin(), all.end());
  EXPECT_EQ(all.size(), 400);
  EXPECT_EQ(numbers.size(), 400);
  EXPECT_EQ(*std::max_element(numbers.begin(), numbers.end()), 400);
  EXPECT_EQ(d->rowCount("ZNAB2024"), 400);
  EXPECT_EQ(d->scalar("SELECT COUNT(DISTINCT ZDOK_RBR) FROM ZDOK2024").toInt(), 400);
  EXPECT_EQ(d->scalar("SELECT COUNT(DISTINCT PDOK_RBR) FROM PDOK2024").toInt(), 400);
  EXPECT_EQ(stock("01", "A1"), 400.0);
}

// Locking a selection checks the right of every selected row, not only of the current one:
// an operator who may not change other users' documents locks only his own.
TEST_P(ProcSaveTest, LockChecksEverySelectedRow) {
  ASSERT_TRUE(sy_table::TableByNumber(d->db, 3, QString()));
  for (const auto& [rbr, usr] : {std::pair{1, "marko"}, {2, "ana"}, {3, "marko"}})
    ASSERT_TRUE(d->insert("ZNAB2024", {{"ZNAB_JED", "01"},
                                       {"ZNAB_ISP", "KAL"},
                                       {"ZNAB_RBR", rbr},
                                       {"ZNAB_DAT", QDateTime(QDate(2024, 3, 1), QTime(0, 0))},
                                       {"ZNAB_USR", usr}}));
  uitest::onModal([&](QWidget* w) {
    auto* listForm = qobject_cast<na_e_ur0*>(w);
    ASSERT_NE(listForm, nullptr);
    ASSERT_EQ(listForm->TDBGrid1->model()->rowCount(), 3);
    ctx().session.user.SUSR_TYP = 1;
    ctx().session.user.SUSR_PRW = 1;
    ctx().session.user.SUSR_PRT = 0;
    listForm->TDBGrid1->selectAll();
    listForm->cmdb_isprava_lock->click();
    EXPECT_EQ(shown().size(), 1);
    ctx().session.user.SUSR_TYP = 0;
    listForm->close();
  });
  na_e_ur0::Form_Init();
  EXPECT_EQ(d->column("SELECT CAST(ZNAB_STA AS VARCHAR(2)) FROM ZNAB2024 ORDER BY ZNAB_RBR"),
            (QStringList{"1", "0", "1"}));
}

// A clone into this year takes the highest number + 1, today's day, the session user and an
// open state, and its stock lines add to the stock; a clone into the next year starts its
// numbers at 1 there and leaves this year's stock alone.
TEST_P(ProcSaveTest, CloneIntoThisAndNextYear) {
  auto lines = working({{"R", "A6", 4, 40, 20}});
  procsave::Pohrana p = document(*lines, 3);
  ASSERT_TRUE(procsave::Pohrani(p));
  ASSERT_TRUE(d->exec("UPDATE ZNAB2024 SET ZNAB_STA = 1, ZNAB_USR = 'ana', ZNAB_FIN = 'KNJ/5'"));
  ASSERT_TRUE(list().Requery());
  list().MoveFirst();
  qint32 number = 0;
  ASSERT_TRUE(procsave::Isprava_Kloniraj(list(), 0, &number));
  EXPECT_EQ(number, 4);
  const QVariantMap copy =
      d->row("SELECT ZNAB_STA, ZNAB_USR, ZNAB_FIN, ZNAB_BPI FROM ZNAB2024 WHERE ZNAB_RBR = 4");
  EXPECT_EQ(copy.value("ZNAB_STA").toInt(), 0);
  EXPECT_EQ(copy.value("ZNAB_USR").toString(), "marko");
  EXPECT_EQ(copy.value("ZNAB_FIN").toString(), "");
  EXPECT_EQ(copy.value("ZNAB_BPI").toString(), "R-17");
  EXPECT_EQ(d->scalar("SELECT COUNT(*) FROM PDOK2024 WHERE PDOK_RBR = 4").toInt(), 1);
  EXPECT_EQ(stock("01", "A6"), 48.0);  // 40 + 4 + 4
  EXPECT_EQ(list().RecordCount(), 2);

  list().MoveFirst();
  ASSERT_TRUE(procsave::Isprava_Kloniraj(list(), 1, &number));
  EXPECT_EQ(number, 1);
  EXPECT_EQ(d->scalar("SELECT COUNT(*) FROM PNAB2025").toInt(), 1);
  EXPECT_EQ(d->scalar("SELECT ZDOK_RBR FROM ZDOK2025").toInt(), 1);
  const QDate dat = d->scalar("SELECT ZNAB_DAT FROM ZNAB2025").toDate();
  EXPECT_EQ(dat.year(), 2025);
  EXPECT_EQ(stock("01", "A6"), 48.0);
  EXPECT_EQ(list().RecordCount(), 2);
}

// In a retail unit with automatic price-change records, a receipt at a new selling price
// revalues the stock held before it under the record kind its kind names; the delete removes
// that record and its stock document under that kind.
TEST_P(ProcSaveTest, DeleteRemovesThePriceChangeRecord) {
  ASSERT_TRUE(d->exec("UPDATE PJED SET PJED_APC = 1 WHERE PJED_SIF = '05'"));
  ASSERT_TRUE(d->exec("UPDATE RISP SET RISP_APC = 'ZPC' WHERE RISP_SIF = 'KAL'"));
  ASSERT_TRUE(d->insert("PDOK2024", {{"PDOK_JED", "05"},
                                     {"PDOK_ISP", "PS"},
                                     {"PDOK_RBR", 1},
                                     {"PDOK_DAT", QDateTime(QDate(2024, 1, 10), QTime(0, 0))},
                                     {"PDOK_XX", 1},
                                     {"PDOK_VP", "R"},
                                     {"PDOK_ART", "A6"},
                                     {"PDOK_KOL", 10.0},
                                     {"PDOK_CSP", QVariant::fromValue(money(30))}}));
  auto lines = working({{"R", "A6", 2, 40, 35}});
  procsave::Pohrana p = document(*lines, 1);
  p.header.jed = QStringLiteral("05");
  ASSERT_TRUE(procsave::Pohrani(p)) << shown().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(d->rowCount("ZZAP2024"), 1);
  EXPECT_EQ(d->scalar("SELECT COUNT(*) FROM ZDOK2024 WHERE ZDOK_ISP = 'ZPC'").toInt(), 1);
  EXPECT_EQ(d->scalar("SELECT COUNT(*) FROM PDOK2024 WHERE PDOK_ISP = 'ZPC'").toInt(), 1);

  ASSERT_TRUE(list().Requery());
  list().MoveFirst();
  ASSERT_TRUE(procsave::Obrisi(list()));
  EXPECT_EQ(d->rowCount("ZZAP2024"), 0);
  EXPECT_EQ(d->rowCount("PZAP2024"), 0);
  EXPECT_EQ(d->scalar("SELECT COUNT(*) FROM ZDOK2024 WHERE ZDOK_ISP IN ('ZPC', 'KAL')").toInt(), 0);
  EXPECT_EQ(d->scalar("SELECT COUNT(*) FROM PDOK2024 WHERE PDOK_JED = '05'").toInt(), 1);
}

// The list's price-list update writes the document's selling price into the price list again
// after its question. Posting stays disabled.
TEST_P(ProcSaveTest, PriceListUpdateFromTheList) {
  auto lines = working({{"R", "A6", 4, 40, 20}});
  procsave::Pohrana p = document(*lines, 1);
  ASSERT_TRUE(procsave::Pohrani(p));
  const auto csp = [&] {
    return tradedb::num(
        d->scalar("SELECT DCIJ_CSP FROM DCIJ WHERE DCIJ_JED = '01' AND DCIJ_ART = 'A6'"));
  };
  // The price changed in the price list since.
  ASSERT_TRUE(
      d->exec("UPDATE DCIJ SET DCIJ_CSP = 16.25 WHERE DCIJ_JED = '01' AND DCIJ_ART = 'A6'"));
  uitest::onModal([&](QWidget* w) {
    auto* listForm = qobject_cast<na_e_ur0*>(w);
    ASSERT_NE(listForm, nullptr);
    auto* addfin = listForm->findChild<QPushButton*>(QStringLiteral("cmdb_isprava_addfin"));
    ASSERT_NE(addfin, nullptr);
    EXPECT_FALSE(addfin->isEnabled());
    d->t.answers = {SyLibClsMsg::No};
    listForm->cmdb_isprava_azur_dcij->click();
    EXPECT_EQ(csp(), 16.25);
    d->t.answers = {SyLibClsMsg::Yes};
    listForm->cmdb_isprava_azur_dcij->click();
    EXPECT_EQ(shown(), (QStringList{"Jeste li sigurni da želite ažurirati cijene u cjeniku?",
                                    "Jeste li sigurni da želite ažurirati cijene u cjeniku?"}));
    EXPECT_EQ(csp(), 20.0);
    listForm->close();
  });
  na_e_ur0::Form_Init();
}

INSTANTIATE_TEST_SUITE_P(Engines, ProcSaveTest, ::testing::ValuesIn(testProviders()), providerName);
