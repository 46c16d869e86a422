// The receipt's preparation, the 48-hour limit and the fiscal logs on both engines.
#include <gtest/gtest.h>
#include "company/recordset.h"
#include "fiscal/pos/fiskallog.h"
#include "fiscal/pos/fiskalracun.h"
#include "schema/sy_table.h"
#include "support/db/testcompanydb.h"
#include "trade/fiscalhours.h"

using fiskal_log::Dnevnik;
using fiskal_racun::Placanja;
using fiskal_racun::Stavka;

namespace {

Currency m(double v) {
  return Currency::fromDouble(v);
}

class FiskalPos : public CompanyDbTest {
 protected:
  void SetUp() override {
    CompanyDbTest::SetUp();
    ctx().CheckTableExist = 1;
    for (int n : {7, 9, 14, 123}) ASSERT_TRUE(sy_table::TableByNumber(db(), n, QString())) << n;
    // 25 % VAT; 0 % exempt (VOSL 10); 0 % of another kind; 25 % VAT with 3 % consumption tax.
    ASSERT_TRUE(d->exec(QStringLiteral(
        "INSERT INTO DPOR (DPOR_SIF, DPOR_SP1, DPOR_SP2, DPOR_VOSL) VALUES "
        "('25', 25, 0, 1), ('OSL', 0, 0, 10), ('NUL', 0, 0, 3), ('PNP', 25, 3, 1)")));
  }

  void sfrn(const QString& jed, const QString& isp, int rbr, int blr, const QString& dat,
            const QString& poslano, double iznos, const QString& jir) {
    fiskal_log::RacunRed r;
    r.jed = jed;
    r.isp = isp;
    r.rbr = rbr;
    r.blr = blr;
    r.dat = QDate::fromString(dat, QStringLiteral("yyyyMMdd"));
    r.vrijeme = QStringLiteral("10:15:00");
    r.iznos = m(iznos);
    r.jir = jir;
    r.zki = QStringLiteral("z");
    QString why;
    ASSERT_TRUE(fiskal_log::UpisiRacun(
        conn(), QStringLiteral("2024"), r,
        QDateTime(QDate::fromString(poslano, QStringLiteral("yyyyMMdd")), QTime(10, 20, 30)), &why))
        << why.toStdString();
  }
};

TEST_P(FiskalPos, PaymentCodeByTheAmountsPaid) {
  struct Case {
    Placanja p;
    const char* code;
  };
  const Case cases[] = {{{}, "G"},
                        {{m(10), {}, {}, {}, {}}, "G"},
                        {{{}, m(10), {}, {}, {}}, "K"},
                        {{{}, {}, m(1), {}, {}}, "C"},
                        {{{}, {}, {}, m(-5), {}}, "T"},
                        {{{}, {}, {}, {}, m(2)}, "O"},
                        {{m(10), m(5), {}, {}, {}}, "O"}};
  for (const Case& c : cases) EXPECT_EQ(fiskal_racun::NacinPlacanja(c.p), QLatin1String(c.code));
}

TEST_P(FiskalPos, PreparationOfTheRecapitulation) {
  fiskal_racun::Postavke s;
  // Lines: two of 25 %, one exempt 0 %, one 0 % of another group, one 0 % of no group, one
  // all zero, and a deduction taken off the second line.
  QVector<Stavka> lines = {{"25", 25, m(100), m(25), m(125), m(0.5), {}, {}, {}},
                           {"25", 25, m(40), m(10), m(50), {}, m(5), m(4), m(1)},
                           {"OSL", 0, m(30), {}, m(30), {}, {}, {}, {}},
                           {"NUL", 0, m(20), {}, m(20), {}, {}, {}, {}},
                           {"ZZZ", 0, m(7), {}, m(7), {}, {}, {}, {}},
                           {"25", 0, {}, {}, {}, {}, {}, {}, {}},
                           {"5", 5, m(10), m(0.5), m(10.5), {}, {}, {}, {}}};
  fiskal_racun::Priprema p = fiskal_racun::PripremaRacuna(lines, {}, {}, s);
  ASSERT_EQ(p.pdv.size(), 3u);
  EXPECT_EQ(p.pdv[0].stp, 0.f);
  EXPECT_EQ(p.pdv[0].osnovica, m(27)) << "0 % of another or no group stays in the recap";
  EXPECT_EQ(p.pdv[1].stp, 5.f) << "ascending by rate";
  EXPECT_EQ(p.pdv[2].stp, 25.f);
  EXPECT_EQ(p.pdv[2].osnovica, m(136));
  EXPECT_EQ(p.pdv[2].porez, m(34));
  EXPECT_EQ(p.oslobodeno, m(30));
  EXPECT_TRUE(p.pnp.empty());
  EXPECT_EQ(p.naknada, Currency()) << "return fees not kept";
  EXPECT_EQ(p.ukupno, m(237.5));
  EXPECT_EQ(p.nacinPlac, QStringLiteral("G"));
  EXPECT_EQ(p.napojnica, Currency());
  EXPECT_TRUE(p.nacinNapojnice.isEmpty());

  s.vpn = true;
  s.napojnice = true;
  p = fiskal_racun::PripremaRacuna(lines, {{}, m(1), {}, {}, {}}, {m(1.005), {}, {}, {}, {}}, s);
  EXPECT_EQ(p.naknada, m(0.5));
  EXPECT_EQ(p.nacinPlac, QStringLiteral("K"));
  EXPECT_EQ(p.napojnica, m(1)) << "1.005 rounds half to even";
  EXPECT_EQ(p.nacinNapojnice, QStringLiteral("G"));

  s.uSustavuPdv = false;
  s.pnp = true;
  const QVector<Stavka> pnp = {{"PNP", 28, m(100), m(28), m(128), {}, {}, {}, {}}};
  p = fiskal_racun::PripremaRacuna(pnp, {}, {}, s);
  EXPECT_TRUE(p.pdv.empty()) << "outside the VAT system no VAT lines";
  ASSERT_EQ(p.pnp.size(), 1u);
  EXPECT_EQ(p.pnp[0].stp, 3.f);
  EXPECT_EQ(p.pnp[0].osnovica, m(100));
  EXPECT_EQ(p.pnp[0].porez, m(3));

  s.uSustavuPdv = true;
  p = fiskal_racun::PripremaRacuna(pnp, {}, {}, s);
  ASSERT_EQ(p.pdv.size(), 1u);
  EXPECT_EQ(p.pdv[0].stp, 25.f);
  EXPECT_EQ(p.pdv[0].porez, m(25));
  EXPECT_EQ(p.pdv[0].osnovica, m(100));
  EXPECT_EQ(p.pnp[0].porez, m(3));
}

TEST_P(FiskalPos, FortyEightClockHours) {
  const QDateTime now(QDate(2024, 3, 7), QTime(10, 0, 0));
  struct Case {
    QDate dat;
    const char* time;
    bool allowed;
  };
  const Case cases[] = {{QDate(2024, 3, 5), "10:00:00", true},  {QDate(2024, 3, 5), "10:59", true},
                        {QDate(2024, 3, 5), "09:59:59", false}, {QDate(2024, 3, 5), "09:59", false},
                        {QDate(2024, 3, 7), "09:00", true},     {QDate(2024, 3, 5), "", false}};
  for (const Case& c : cases)
    EXPECT_EQ(sy_utrg::Fiskal48Sati(c.dat, QLatin1String(c.time), now), c.allowed) << c.time;
}

TEST_P(FiskalPos, ReceiptLogTotalsDuplicatesAndTheirCriteria) {
  const QString y = QStringLiteral("2024");
  fiskal_log::RacuniUkupno u;
  qint64 dupli = -1;
  QString why;
  ASSERT_TRUE(fiskal_log::Racuni(conn(), y, fiskal_log::Zadano(2024), &u, &why));
  EXPECT_EQ(u.broj, 0);
  EXPECT_EQ(u.iznos, Currency());
  ASSERT_TRUE(fiskal_log::Duplikati(conn(), y, &dupli, &why));
  EXPECT_EQ(dupli, 0);

  // One receipt sent three times, another once, one of another unit.
  sfrn("0001", "MP", 5, 5, "20240210", "20240210", 12.5, "b-jir");
  sfrn("0001", "MP", 5, 5, "20240210", "20240211", 12.5, "a-jir");
  sfrn("0001", "MP", 5, 5, "20240210", "20240212", 12.5, "c-jir");
  sfrn("0001", "MP", 6, 6, "20240301", "20240301", 100, "d-jir");
  sfrn("0002", "VP", 1, 1, "20240229", "20240229", 1, "e-jir");
  ASSERT_TRUE(fiskal_log::Racuni(conn(), y, fiskal_log::Zadano(2024), &u, &why));
  EXPECT_EQ(u.broj, 5);
  EXPECT_EQ(u.iznos, m(138.5));
  ASSERT_TRUE(fiskal_log::Duplikati(conn(), y, &dupli, &why));
  EXPECT_EQ(dupli, 2);

  fiskal_log::Kriteriji k = fiskal_log::Zadano(2024);
  const auto feb = fiskal_log::Mjesec(2024, 2);
  EXPECT_EQ(feb.second, QDate(2024, 2, 29));
  EXPECT_EQ(fiskal_log::Mjesec(2025, 2).second, QDate(2025, 2, 28));
  k.racunOd = feb.first;
  k.racunDo = feb.second;
  ASSERT_TRUE(fiskal_log::Racuni(conn(), y, k, &u, &why));
  EXPECT_EQ(u.broj, 4) << "the 29th of February is in the month";
  k.poJedinici = true;
  k.jed = QStringLiteral("0001");
  k.poRbr = true;
  k.rbrOd = k.rbrDo = 5;
  ASSERT_TRUE(fiskal_log::Racuni(conn(), y, k, &u, &why));
  EXPECT_EQ(u.broj, 3);
  k.slanjeDo = QDate(2024, 2, 11);
  ASSERT_TRUE(fiskal_log::Racuni(conn(), y, k, &u, &why));
  EXPECT_EQ(u.broj, 2);
  for (const char* unit : {"00'1", "'"}) {
    k = fiskal_log::Zadano(2024);
    k.poJedinici = true;
    k.jed = QLatin1String(unit);
    ASSERT_TRUE(fiskal_log::Racuni(conn(), y, k, &u, &why)) << why.toStdString();
    EXPECT_EQ(u.broj, 0) << unit;
    const fiskal_log::Upit o = fiskal_log::Otvaranje(Dnevnik::Racuni, y, QLatin1String(unit));
    Recordset rs;
    ASSERT_TRUE(rs.Open(o.sql, conn(), o.params));
    EXPECT_EQ(rs.RecordCount(), 0) << unit;
  }

  // Opened for one invoice: only its rows, in receipt-number order.
  const fiskal_log::Upit o =
      fiskal_log::Otvaranje(Dnevnik::Racuni, y, QStringLiteral("0001"), QStringLiteral("MP"), 6);
  Recordset rs;
  ASSERT_TRUE(rs.Open(o.sql, conn(), o.params));
  ASSERT_EQ(rs.RecordCount(), 1);
  EXPECT_EQ(rs.Fields(QStringLiteral("SFRN_JIR")).Value().toString(), QStringLiteral("d-jir"));
  EXPECT_EQ(rs.Fields(QStringLiteral("SFRN_VRIJEMESLANJA")).Value().toString(),
            QStringLiteral("102030"));
  EXPECT_EQ(rs.Fields(QStringLiteral("SFRN_VRIJEME")).Value().toString(), QStringLiteral("10:15"));
}

TEST_P(FiskalPos, DeleteMarkKeepsTheRowAndWritesTheAuditLine) {
  const QString y = QStringLiteral("2024");
  QString why;
  Recordset empty;
  fiskal_log::Upit o = fiskal_log::Otvaranje(Dnevnik::Racuni, y, QStringLiteral("0001"));
  ASSERT_TRUE(empty.Open(o.sql, conn(), o.params));
  EXPECT_EQ(fiskal_log::OznaciObrisano(conn(), Dnevnik::Racuni, y, empty, &why),
            fiskal_log::Oznaka::Nista);

  sfrn("0001", "MP", 5, 5, "20240210", "20240210", 12.5, "a-jir");
  sfrn("0001", "MP", 5, 5, "20240210", "20240211", 12.5, "b-jir");
  Recordset rs;
  ASSERT_TRUE(rs.Open(o.sql + QString(), conn(), o.params));
  ASSERT_EQ(rs.RecordCount(), 2);
  rs.MoveLast();
  const QString jir = rs.Fields(QStringLiteral("SFRN_JIR")).Value().toString();
  EXPECT_EQ(fiskal_log::OznaciObrisano(conn(), Dnevnik::Racuni, y, rs, &why),
            fiskal_log::Oznaka::Oznaceno)
      << why.toStdString();
  ASSERT_EQ(rs.RecordCount(), 1) << "the marked row left the unit's list";
  EXPECT_EQ(rs.AbsolutePosition(), 1);
  EXPECT_EQ(
      d->scalar(QStringLiteral("SELECT SFRN_PPOS_JED FROM SFRN2024 WHERE SFRN_JIR = ?"), {jir})
          .toString(),
      QStringLiteral("*000"));
  // Among the marked rows, marking again changes nothing.
  o = fiskal_log::Otvaranje(Dnevnik::Racuni, y, QStringLiteral("*000"));
  Recordset marked;
  ASSERT_TRUE(marked.Open(o.sql, conn(), o.params));
  ASSERT_EQ(marked.RecordCount(), 1);
  EXPECT_EQ(fiskal_log::OznaciObrisano(conn(), Dnevnik::Racuni, y, marked, &why),
            fiskal_log::Oznaka::Nista);
  EXPECT_EQ(d->rowCount(QStringLiteral("SFRN2024")), 2) << "no row is deleted";
  const QVariantMap audit = d->row(QStringLiteral("SELECT * FROM SYSL2024"));
  EXPECT_EQ(audit.value(QStringLiteral("SYSL_MODUL")).toString(), QStringLiteral("SFRN"));
  EXPECT_EQ(audit.value(QStringLiteral("SYSL_ID")).toString(), QStringLiteral("0001/MP/5/5"));
  EXPECT_EQ(d->rowCount(QStringLiteral("SYSL2024")), 1);

  // The receipt-copy and premises logs are never marked.
  EXPECT_EQ(fiskal_log::OznaciObrisano(conn(), Dnevnik::Kopije, y, rs, &why),
            fiskal_log::Oznaka::Nista);
}

TEST_P(FiskalPos, TipTotalsByPaymentMethod) {
  const QString y = QStringLiteral("2024");
  fiskal_log::NapojniceUkupno u;
  QString why;
  ASSERT_TRUE(fiskal_log::Napojnice(conn(), y, fiskal_log::Zadano(2024), &u, &why));
  EXPECT_EQ(u.broj, 0);
  EXPECT_EQ(u.gotovina + u.kartica + u.cek + u.virman + u.ostalo, Currency());
  const std::pair<const char*, double> tips[] = {{"G", 1}, {"G", 2}, {"K", 3}, {"C", 4},
                                                 {"T", 5}, {"O", 6}, {"X", 7}};
  int n = 0;
  for (const auto& [code, amount] : tips) {
    fiskal_log::NapojnicaRed r{QStringLiteral("0001"),
                               QStringLiteral("MP"),
                               ++n,
                               n,
                               QDate(2024, 5, 1),
                               QStringLiteral("08:00:00"),
                               m(amount),
                               QLatin1String(code),
                               n == 1 ? QStringLiteral("12345678903") : QString()};
    ASSERT_TRUE(
        fiskal_log::UpisiNapojnicu(conn(), y, r, QDateTime(QDate(2024, 5, 1), QTime(8, 0)), &why))
        << why.toStdString();
  }
  ASSERT_TRUE(fiskal_log::Napojnice(conn(), y, fiskal_log::Zadano(2024), &u, &why));
  EXPECT_EQ(u.broj, 7);
  EXPECT_EQ(u.gotovina, m(3));
  EXPECT_EQ(u.kartica, m(3));
  EXPECT_EQ(u.cek, m(4));
  EXPECT_EQ(u.virman, m(5));
  EXPECT_EQ(u.ostalo, m(13)) << "O and any other code";
  fiskal_log::Kriteriji k = fiskal_log::Zadano(2024);
  k.poOibu = true;
  k.oib = QStringLiteral("12345678903");
  ASSERT_TRUE(fiskal_log::Napojnice(conn(), y, k, &u, &why));
  EXPECT_EQ(u.broj, 1);
  EXPECT_EQ(u.gotovina, m(1));
}

INSTANTIATE_TEST_SUITE_P(Engines, FiskalPos, ::testing::ValuesIn(testProviders()), providerName);

}  // namespace
