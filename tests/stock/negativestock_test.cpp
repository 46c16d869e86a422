#include "stock/reports/negativestock.h"
#include <QPushButton>
#include <QTimer>
#include "../report/reporttools.h"
#include "schema/sy_table.h"
#include "stock/forms/rk_i_unz.h"
#include "stock/registerforms.h"
#include "stocktestdb.h"
#include "ui/formregistry.h"
#include "ui/tdbdate.h"
#include "ui/tdbtext.h"

using negativestock::Day;

namespace {

QDate D(int m, int d) {
  return QDate(2024, m, d);
}

class NegativeStock : public StockTest {
 protected:
  void SetUp() override {
    StockTest::SetUp();
    for (int n : {122, 124}) ASSERT_TRUE(sy_table::TableByNumber(d->db, n, QString())) << n;
    d->insert(QStringLiteral("DART"), {{"DART_SIF", QStringLiteral("A")},
                                       {"DART_TIP", QStringLiteral("R")},
                                       {"DART_NAZ", QStringLiteral("Pšenica")},
                                       {"DART_JM", QStringLiteral("kg")}});
    d->insert(QStringLiteral("DART"), {{"DART_SIF", QStringLiteral("B")},
                                       {"DART_TIP", QStringLiteral("M")},
                                       {"DART_NAZ", QStringLiteral("Vreće")},
                                       {"DART_JM", QStringLiteral("kom")}});
  }
  int n = 0;
  void line(const char* art, const QDate& day, int dir, double kol, const char* vp = "R",
            const char* kind = "IZL") {
    d->line("P1", kind, ++n, 1, day, dir, art, kol, "0", "0",
            {{"PDOK_VP", QString::fromLatin1(vp)}});
  }
  QStringList list(const QDate& from, const QDate& to, const QString& kind = QString(),
                   bool byArticles = false) {
    negativestock::Criteria k;
    k.unit = QStringLiteral("P1");
    k.from = from;
    k.to = to;
    k.kind = kind;
    k.byArticles = byArticles;
    QVector<Day> days;
    EXPECT_TRUE(negativestock::Lista_Kreiraj(conn(), 2024, k, days));
    QStringList out;
    for (const Day& x : days)
      out << QStringLiteral("%1 %2/%3 %4 %5>%6")
                 .arg(x.art.trimmed(), x.isp.trimmed())
                 .arg(x.rbr)
                 .arg(x.dat.toString(QStringLiteral("dd.MM")))
                 .arg(x.before)
                 .arg(x.after);
    return out;
  }
};

}  // namespace

TEST_P(NegativeStock, DaysThatEndBelowZero) {
  line("A", D(3, 1), 2, 5);       // 1: -5
  line("A", D(3, 2), 1, 5);       // 2: back to 0
  line("A", D(3, 5), 2, 3);       // 3: dips below ...
  line("A", D(3, 5), 1, 4);       // 4: ... and ends at 1 (inputs come first in the day)
  line("A", D(3, 5), 2, 2);       // 5: the day ends at -1
  line("A", D(3, 9), 2, 1);       // 6: still below zero, a day of its own
  line("A", D(3, 10), 0, 0.5);    // 7: direction 0 is an input
  line("A", D(3, 10), 9, 50);     // 8: an unknown direction changes nothing
  line("B", D(3, 1), 2, 1, "P");  // 9: a component of an article of kind M
  line("B", D(4, 1), 2, 2, "S");  // 10: a composite line, left out of "Sve"
  EXPECT_EQ(list(D(1, 1), D(12, 31)),
            QStringList({"A IZL/1 01.03 0>-5", "A IZL/5 05.03 0>-1", "A IZL/6 09.03 -1>-2",
                         "A IZL/8 10.03 -2>-1.5", "B IZL/9 01.03 0>-1"}));
  EXPECT_EQ(list(D(1, 1), D(12, 31), QStringLiteral("M")), QStringList({"B IZL/9 01.03 0>-1"}));
  EXPECT_EQ(list(D(1, 1), D(12, 31), QStringLiteral("R")).size(), 4);
  // By articles: per article, then by document and position, not by date.
  EXPECT_EQ(list(D(1, 1), D(3, 9), QString(), true).first(), QStringLiteral("A IZL/1 01.03 0>-5"));
}

// A period that starts later begins with the stock of its first day, not with 0.
TEST_P(NegativeStock, APeriodStartsWithTheStockOfItsFirstDay) {
  line("A", D(1, 10), 1, 10);
  line("A", D(6, 1), 2, 4);
  line("A", D(6, 2), 2, 8);
  line("A", D(7, 1), 2, 1);
  EXPECT_EQ(list(D(6, 1), D(6, 30)), QStringList({"A IZL/3 02.06 6>-2"}));
  EXPECT_TRUE(list(D(6, 1), D(6, 1)).isEmpty());
}

TEST_P(NegativeStock, TheFormPrintsTheDays) {
  d->unit(QStringLiteral("P1"));
  ASSERT_TRUE(sy_table::TableByNumber(d->db, 12, QString()));
  stock::RegisterForms(FormRegistry::Current());
  line("A", D(3, 1), 2, 5);
  const QString pdf = d->t.path(QStringLiteral("unz.pdf"));
  bool shown = false;
  QTimer::singleShot(0, [&] {
    auto* f = qobject_cast<rk_i_unz*>(QApplication::activeModalWidget());
    if (!f)
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* x = qobject_cast<rk_i_unz*>(w)) f = x;
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->tdbt_krit_jed->text(), QStringLiteral("P1"));
    f->tdbd_krit_raz_od->setValue(D(1, 1));
    f->cmdb_uredu->click();
    shown = f->vsp->isVisible();
    EXPECT_TRUE(f->doc.writePdf(pdf));
    f->close();
  });
  d->t.ctx.session.settings.DCFG_TRG_MAL_DEFJED = QStringLiteral("P1");
  EXPECT_TRUE(FormRegistry::Current().Run("rk_i_unz", {5, QString()}).toBool());
  EXPECT_TRUE(shown);
  const QString text = pdfText(pdf);
  for (const char* part : {"ULAZ U NEGATIVNU ZALIHU", "Posl.jedinica: P1 - P1",
                           "Za razdoblje od 01.01.2024 do 31.12.2024", "Za vrstu artikala: Sve",
                           "Isprava/Artikl", "IZL/1 01.03.2024", "A - Pšenica - kg", "-5,000"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Engines, NegativeStock, ::testing::ValuesIn(testProviders()),
                         providerName);
