#pragma once
#include <QBuffer>
#include <QFile>
#include <QImage>
#include "articles/reckoning/article.h"
#include "company/recordset.h"
#include "schema/sy_table.h"
#include "support/db/testcompanydb.h"

// The article tables with two business units, a tax group and two component articles, and
// the article list as the lookup browser opens it.
class ArticleDbTest : public CompanyDbTest {
 protected:
  void SetUp() override {
    CompanyDbTest::SetUp();
    ctx().CheckTableExist = 1;
    ctx().session.user.SUSR_LOG = QStringLiteral("pero");
    ASSERT_TRUE(sy_table::Table012(db()) && sy_table::Table104(db()) && sy_table::Table122(db()) &&
                sy_table::Table123(db()) && sy_table::Table124(db()) && sy_table::Table125(db()) &&
                sy_table::Table130(db()) && sy_table::Table139(db()) && sy_table::Table148(db()) &&
                sy_table::Table178(db()) && sy_table::Table182(db()) && sy_table::Table184(db()));
    ASSERT_TRUE(d->exec(QStringLiteral("DELETE FROM DGRU")));
    ASSERT_TRUE(
        d->exec(QStringLiteral("INSERT INTO PJED (PJED_SIF, PJED_NAZ, PJED_TIP) VALUES "
                               "('01', 'Silos Sjever', 4), ('02', 'Maloprodaja Jug', 5)")));
    ASSERT_TRUE(
        d->exec(QStringLiteral("INSERT INTO DPOR (DPOR_SIF, DPOR_NAZ, DPOR_SP1, DPOR_SP2, "
                               "DPOR_AKT) VALUES ('P25', 'Opća stopa', 25, 0, 0)")));
    ASSERT_TRUE(d->exec(QStringLiteral(
        "INSERT INTO DART (DART_SIF, DART_NAZ, DART_JM, DART_TIP, DART_POR, DART_EAN, DART_AKT) "
        "VALUES ('7', 'Pšenica', 'KG', 'R', 'P25', '3850000000015', 0), "
        "('8', 'Kukuruz', 'KG', 'M', 'P25', '', 0)")));
    openList();
  }
  void openList() {
    ASSERT_TRUE(list.Open(QStringLiteral("SELECT * FROM DART ORDER BY DART_SIF"), db()));
  }
  // A new article as the form hands it over.
  static article::Record record(const QString& code) {
    return {{QStringLiteral("DART_SIF"), code},
            {QStringLiteral("DART_NAZ"), QStringLiteral("Smjesa za tov")},
            {QStringLiteral("DART_TIP"), QStringLiteral("R")},
            {QStringLiteral("DART_JM"), QStringLiteral("KG")},
            {QStringLiteral("DART_POR"), QStringLiteral("P25")},
            {QStringLiteral("DART_KNORM"), 0.0}};
  }
  static article::Record price(const char* unit, double cbp, double csp) {
    return {{QStringLiteral("DCIJ_JED"), QLatin1String(unit)},
            {QStringLiteral("DCIJ_POR"), QStringLiteral("P25")},
            {QStringLiteral("DCIJ_STP"), 25.0f},
            {QStringLiteral("DCIJ_DAT"), QDate(1899, 12, 30)},
            {QStringLiteral("DCIJ_NC"), QVariant::fromValue(Currency::fromDouble(cbp * 0.8))},
            {QStringLiteral("DCIJ_CBP"), QVariant::fromValue(Currency::fromDouble(cbp))},
            {QStringLiteral("DCIJ_CSP"), QVariant::fromValue(Currency::fromDouble(csp))}};
  }
  static article::NormLine line(const char* art, float kol) {
    article::NormLine l;
    l.art = QLatin1String(art);
    l.kol = kol;
    l.nc = l.cbp = l.cpn = l.csp = QVariant::fromValue(Currency());
    return l;
  }
  // A picture of one colour, width x 10, in a format of QImage ("PNG", "JPG").
  static QByteArray picture(int width, const char* format) {
    QImage image(width, 10, QImage::Format_RGB32);
    image.fill(Qt::green);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
  }
  QString file(const QString& name, const QByteArray& content) {
    const QString path = d->t.path(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
    return path;
  }

  Recordset list;
};
