#include "stock/valuation/linkeddocuments.h"
#include <QDateTime>
#include "schema/sy_table.h"
#include "stock/valuation/pricesondate.h"
#include "stock/valuation/workorders.h"
#include "stocktestdb.h"

using namespace stock;

namespace {

QDate D(int m, int d) {
  return QDate(2024, m, d);
}

using Values = QHash<QString, QVariant>;

class LinkedTest : public StockTest {
 protected:
  LinkedDocuments::End carry(int callMode = 0, const QString& kind = QString(), int number = 0,
                             bool skipAutoRecharge = false) {
    RunContext ctx(conn(), 2024, view);
    ctx.criteria.callMode = callMode;
    ctx.criteria.unit = QStringLiteral("P1");
    ctx.criteria.documentKind = kind;
    ctx.criteria.documentNumber = number;
    ctx.criteria.periodFrom = D(1, 1);
    ctx.criteria.periodTo = D(12, 31);
    ctx.criteria.skipAutoRecharge = skipAutoRecharge;
    ctx.running = true;
    return LinkedDocuments(ctx).Run();
  }
  qint64 sourceLine(const char* code, const QString& kind, int number, int position,
                    const QString& article, double quantity, const Values& extra = {}) {
    const QString p = QLatin1String(code) + QLatin1Char('_');
    Values v{{p + "JED", QStringLiteral("P1")},
             {p + "ISP", kind},
             {p + "RBR", number},
             {p + "DAT", D(3, 1)},
             {p + "XX", 2},
             {p + "POZ", position},
             {p + "VP", QStringLiteral("R")},
             {p + "ART", article},
             {p + "KOL", quantity},
             {p + "NC", CurV("9")},
             {p + "NV", CurV("9")}};
    for (auto it = extra.begin(); it != extra.end(); ++it) v.insert(it.key(), it.value());
    return d->insert(QLatin1String(code) + QStringLiteral("2024"), v);
  }
  RecordingView view;
};

}  // namespace

TEST(SourceLineMatch, PositionFirstThenQuantity) {
  auto line = [](int pos, const char* art, double q) {
    SourceLine s;
    s.position = pos;
    s.article = QString::fromLatin1(art);
    s.type = QStringLiteral("R");
    s.quantity = q;
    return s;
  };
  std::vector<SourceLine> lines{line(1, "A", 2), line(2, "A", 2), line(4, "B", 1.2345f),
                                line(5, "C", 1.234f)};
  struct Case {
    int position;
    const char* article;
    const char* type;
    double quantity;
    int expected;
  };
  const Case cases[] = {
      {2, "A", "R", 2, 1},        // its own position, though the first line also fits
      {1, "A", "R", 2, 0},        //
      {3, "A", "R", 2, -1},       // each invoice line is carried into once
      {9, "B", "R", 1.2341f, 2},  // quantities that agree to three decimals
      {9, "C", "R", 1.235f, -1},  // 1.234 and 1.235 do not
      {5, "C", "M", 1.234f, -1},  // another type letter
  };
  for (const Case& c : cases) {
    const int m = MatchSourceLine(lines, c.position, QString::fromLatin1(c.article),
                                  QString::fromLatin1(c.type), c.quantity);
    EXPECT_EQ(m, c.expected) << c.position << c.article;
    if (m >= 0) lines[size_t(m)].taken = true;
  }
}

TEST_P(LinkedTest, InvoiceLinesTakeTheirStockLinesValues) {
  d->header("P1", "RAC", 1, D(3, 1), QStringLiteral("RAC:P1/RAC/1"));
  d->line("P1", "RAC", 1, 1, D(3, 1), 2, "A", 2, "1.5", "3.00");
  d->line("P1", "RAC", 1, 2, D(3, 1), 2, "A", 2, "1.6", "3.20");
  d->line("P1", "RAC", 1, 3, D(3, 1), 2, "K", 1, "0", "0", {{"PDOK_VP", QStringLiteral("S")}});
  d->line("P1", "RAC", 1, 3, D(3, 1), 2, "X", 1, "1.11", "1.11",
          {{"PDOK_VP", QStringLiteral("P")}, {"PDOK_NOR", QStringLiteral("K")}});
  d->line("P1", "RAC", 1, 3, D(3, 1), 2, "Y", 2, "1.11", "2.22",
          {{"PDOK_VP", QStringLiteral("P")}, {"PDOK_NOR", QStringLiteral("K")}});
  d->line("P1", "RAC", 1, 4, D(3, 1), 2, "Q", 1.234, "1", "1.23");
  const qint64 a1 = sourceLine("PPRO", "RAC", 1, 1, "A", 2);
  const qint64 a2 = sourceLine("PPRO", "RAC", 1, 2, "A", 2);
  const qint64 k = sourceLine("PPRO", "RAC", 1, 3, "K", 1, {{"PPRO_VP", QStringLiteral("S")}});
  const qint64 q = sourceLine("PPRO", "RAC", 1, 5, "Q", 1.235);
  // The next invoice of the batch, with the same article.
  d->header("P1", "RAC", 2, D(3, 2), QStringLiteral("RAC:P1/RAC/2"));
  d->line("P1", "RAC", 2, 1, D(3, 2), 2, "A", 2, "2.5", "5.00");
  const qint64 next = sourceLine("PPRO", "RAC", 2, 1, "A", 2);

  ASSERT_EQ(carry(), LinkedDocuments::End::Completed);
  EXPECT_EQ(d->pv(next, "PPRO2024", "PPRO"), QStringLiteral("2.5/5"));
  EXPECT_EQ(d->pv(a1, "PPRO2024", "PPRO"), QStringLiteral("1.5/3"));
  EXPECT_EQ(d->pv(a2, "PPRO2024", "PPRO"), QStringLiteral("1.6/3.2"));
  EXPECT_EQ(d->pv(k, "PPRO2024", "PPRO"), QStringLiteral("3.33/3.33"));  // its components
  EXPECT_EQ(d->pv(q, "PPRO2024", "PPRO"), QStringLiteral("9/9"));
  EXPECT_EQ(view.lines,
            QStringList{QStringLiteral("Ažuriranje vezanih isprava završeno (2/3)...")});
}

TEST_P(LinkedTest, CommissionDeliveryNotesOnlyWithCommissionTrade) {
  d->insert(QStringLiteral("RISP"), {{"RISP_SIF", QStringLiteral("OTP")},
                                     {"RISP_TIP", 2},
                                     {"RISP_KIKDEF", 1},
                                     {"RISP_KIKDOK", 1},
                                     {"RISP_KIKJED", QStringLiteral("K1")},
                                     {"RISP_KIKISP", QStringLiteral("KUL")}});
  d->kind(QStringLiteral("KUL"), 1);
  d->header("P1", "OTP", 1, D(3, 1), QStringLiteral("OTP:P1/OTP/1"));
  d->line("P1", "OTP", 1, 1, D(3, 1), 2, "A", 2, "1.5", "3.00");
  const qint64 note = sourceLine("POTP", "OTP", 1, 1, "A", 2);
  const qint64 commission = d->line("K1", "KUL", 1, 1, D(3, 1), 1, "A", 2, "9", "9");

  ASSERT_EQ(carry(), LinkedDocuments::End::Completed);
  EXPECT_EQ(d->pv(note, "POTP2024", "POTP"), QStringLiteral("9/9"));
  EXPECT_EQ(d->pv(commission), QStringLiteral("9/9"));

  d->t.ctx.session.settings.DCFG_TRG_KOMISIJA = 1;
  ASSERT_EQ(carry(), LinkedDocuments::End::Completed);
  EXPECT_EQ(d->pv(note, "POTP2024", "POTP"), QStringLiteral("1.5/3"));
  EXPECT_EQ(d->pv(commission), QStringLiteral("1.5/3"));
}

TEST_P(LinkedTest, RechargeCarriesValuesToTheReceivingUnitAndRepricesItsSellingSide) {
  d->kind(QStringLiteral("PRE"), 2);
  d->line("P1", "ULZ", 1, 1, D(2, 1), 1, "A", 10, "2.50", "25.00",
          {{"PDOK_POR", QStringLiteral("P25")},
           {"PDOK_STP", 25.0},
           {"PDOK_CBP", CurV("4")},
           {"PDOK_CPN", CurV("4")},
           {"PDOK_CSP", CurV("5")}});
  d->header("P1", "PRE", 1, D(3, 1), QStringLiteral("PRE:P1/PRE/1"));
  const qint64 issued = d->line("P1", "PRE", 1, 1, D(3, 1), 2, "A", 10, "2.50", "25.00",
                                {{"PDOK_POR", QStringLiteral("P25")},
                                 {"PDOK_STP", 25.0},
                                 {"PDOK_CBP", CurV("3")},
                                 {"PDOK_VBP", CurV("30")},
                                 {"PDOK_CSP", CurV("3.75")},
                                 {"PDOK_VSP", CurV("37.5")}});
  const qint64 received = d->line("P2", "PRU", 1, 1, D(3, 1), 1, "A", 10);
  const qint64 pre = d->insert(QStringLiteral("PPRE2024"), {{"PPRE_JED", QStringLiteral("P1")},
                                                            {"PPRE_ISP", QStringLiteral("PRE")},
                                                            {"PPRE_RBR", 1},
                                                            {"PPRE_DAT", D(3, 1)},
                                                            {"PPRE_XX", 2},
                                                            {"PPRE_POZ", 1},
                                                            {"PPRE_VP", QStringLiteral("R")},
                                                            {"PPRE_ART", QStringLiteral("A")},
                                                            {"PPRE_KOL", 10.0},
                                                            {"PPRE_POR", QStringLiteral("P25")},
                                                            {"PPRE_STP", 25.0},
                                                            {"PPRE_CBP", CurV("3")},
                                                            {"PPRE_CSP", CurV("3.75")},
                                                            {"PPRE_U_JED", QStringLiteral("P2")},
                                                            {"PPRE_U_ISP", QStringLiteral("PRU")},
                                                            {"PPRE_U_RBR", 1},
                                                            {"PPRE_U_DAT", D(3, 1)},
                                                            {"PPRE_U_XX", 1},
                                                            {"PPRE_U_POZ", 1},
                                                            {"PPRE_U_VP", QStringLiteral("R")},
                                                            {"PPRE_U_ART", QStringLiteral("A")},
                                                            {"PPRE_U_SZT", 10.0},
                                                            {"PPRE_U_IZT", CurV("5")}});
  auto ppre = [&](const char* cols) {
    QStringList out;
    const QVariantMap r = d->row(
        QStringLiteral("SELECT %1 FROM PPRE2024 WHERE AUTOID = ?").arg(QLatin1String(cols)), {pre});
    for (const QString& c : QString::fromLatin1(cols).split(QStringLiteral(", ")))
      out << CurrencyOf(r.value(c)).toPlainString();
    return out.join(QLatin1Char(' '));
  };

  // The automatic re-pricing skipped: only purchase values move.
  ASSERT_EQ(carry(0, QString(), 0, true), LinkedDocuments::End::Completed);
  EXPECT_EQ(ppre("PPRE_NC, PPRE_NV, PPRE_U_FC, PPRE_U_FV, PPRE_U_NC, PPRE_U_NV"),
            QStringLiteral("2.5 25 2.5 25 2.75 30"));
  EXPECT_EQ(d->pv(received), QStringLiteral("2.75/30"));
  EXPECT_EQ(ppre("PPRE_CBP, PPRE_CSP"), QStringLiteral("3 3.75"));

  // With it, the issuing side takes the prices of its date, and so do the stock line and the
  // stock document's totals.
  ASSERT_EQ(carry(), LinkedDocuments::End::Completed);
  EXPECT_EQ(ppre("PPRE_CBP, PPRE_VBP, PPRE_CSP, PPRE_VSP"), QStringLiteral("4 40 5 50"));
  const QVariantMap st =
      d->row(QStringLiteral(
                 "SELECT PDOK_CBP, PDOK_VBP, PDOK_CSP, PDOK_VSP FROM PDOK2024 WHERE AUTOID = ?"),
             {issued});
  EXPECT_EQ(CurrencyOf(st.value("PDOK_VBP")), Cur("40"));
  EXPECT_EQ(CurrencyOf(st.value("PDOK_VSP")), Cur("50"));
  const QVariantMap h = d->row(
      QStringLiteral("SELECT ZDOK_NV, ZDOK_VBP, ZDOK_VSP FROM ZDOK2024 WHERE ZDOK_ISP = 'PRE'"));
  EXPECT_EQ(CurrencyOf(h.value("ZDOK_NV")), Cur("25"));
  EXPECT_EQ(CurrencyOf(h.value("ZDOK_VBP")), Cur("40"));
  EXPECT_EQ(CurrencyOf(h.value("ZDOK_VSP")), Cur("50"));
}

TEST_P(LinkedTest, WorkOrdersTakeTheirComponentsValues) {
  auto order = [&](int number, int type) {
    d->insert(QStringLiteral("ZRNL2024"), {{"ZRNL_JED", QStringLiteral("P1")},
                                           {"ZRNL_ISP", QStringLiteral("RNL")},
                                           {"ZRNL_RBR", number},
                                           {"ZRNL_TIP", type}});
    d->header("P1", "IZR", number, D(4, 1), QStringLiteral("RNL:P1/RNL/%1").arg(number));
  };
  auto orderLine = [&](int number, int pos, const char* comp, double iKol, double uKol,
                       const char* izt = "0") {
    return d->insert(QStringLiteral("PRNL2024"), {{"PRNL_JED", QStringLiteral("P1")},
                                                  {"PRNL_ISP", QStringLiteral("RNL")},
                                                  {"PRNL_RBR", number},
                                                  {"PRNL_POZ", pos},
                                                  {"PRNL_I_JED", QStringLiteral("P1")},
                                                  {"PRNL_I_ISP", QStringLiteral("IZR")},
                                                  {"PRNL_I_RBR", number},
                                                  {"PRNL_I_ART", QString::fromLatin1(comp)},
                                                  {"PRNL_I_KOL", iKol},
                                                  {"PRNL_U_JED", QStringLiteral("P1")},
                                                  {"PRNL_U_ISP", QStringLiteral("PRI")},
                                                  {"PRNL_U_RBR", number},
                                                  {"PRNL_U_ART", QStringLiteral("G")},
                                                  {"PRNL_U_KOL", uKol},
                                                  {"PRNL_U_IZT", CurV(izt)}});
  };
  auto prnl = [&](qint64 id) {
    const QVariantMap r = d->row(
        QStringLiteral("SELECT PRNL_I_NC, PRNL_I_NV, PRNL_U_FC, PRNL_U_FV, PRNL_U_NC, PRNL_U_NV "
                       "FROM PRNL2024 WHERE AUTOID = ?"),
        {id});
    QStringList out;
    for (const char* c :
         {"PRNL_I_NC", "PRNL_I_NV", "PRNL_U_FC", "PRNL_U_FV", "PRNL_U_NC", "PRNL_U_NV"})
      out << (r.value(c).isNull() ? QStringLiteral("-") : CurrencyOf(r.value(c)).toPlainString());
    return out.join(QLatin1Char(' '));
  };

  // One product for the whole order: components worth 10.00 into 3 pieces.
  order(1, 2);
  const qint64 first = orderLine(1, 1, "M1", 2, 3);
  const qint64 second = orderLine(1, 2, "M2", 1, 0);
  d->line("P1", "IZR", 1, 1, D(4, 1), 2, "M1", 2, "2", "4.00");
  d->line("P1", "IZR", 1, 1, D(4, 1), 2, "Z", 1, "2", "2.00",
          {{"PDOK_VP", QStringLiteral("P")}, {"PDOK_NOR", QStringLiteral("M1")}});
  d->line("P1", "IZR", 1, 1, D(4, 1), 2, "S1", 1, "99", "99.00",
          {{"PDOK_VP", QStringLiteral("U")}, {"PDOK_NOR", QStringLiteral("M1")}});
  d->line("P1", "IZR", 1, 2, D(4, 1), 2, "M2", 1, "4", "4.00");
  const qint64 product = d->line("P1", "PRI", 1, 1, D(4, 1), 1, "G", 3);
  // Line by line, with dependent costs.
  order(2, 3);
  const qint64 other = orderLine(2, 1, "M1", 2, 3, "2");
  d->line("P1", "IZR", 2, 1, D(4, 1), 2, "M1", 2, "5", "10.00");
  const qint64 product2 = d->line("P1", "PRI", 2, 1, D(4, 1), 1, "G", 3);

  ASSERT_EQ(carry(), LinkedDocuments::End::Completed);
  EXPECT_EQ(prnl(first), QStringLiteral("3 6 3.3333 10 3.3333 10"));
  EXPECT_EQ(prnl(second), QStringLiteral("4 4 - - - -"));
  EXPECT_EQ(d->pv(product), QStringLiteral("3.3333/10"));
  EXPECT_EQ(prnl(other), QStringLiteral("5 10 3.33 10 4 12"));
  EXPECT_EQ(d->pv(product2), QStringLiteral("4/12"));

  // The work-order settings keep the products as they are.
  d->insert(QStringLiteral("DOBR"), {{"DOBR_SIF", QStringLiteral("RNL")}, {"DOBR_CHANV", 1}});
  d->exec(
      QStringLiteral("UPDATE PDOK2024 SET PDOK_NV = 20 WHERE PDOK_ART = 'M1' AND PDOK_RBR = 2"));
  ASSERT_EQ(carry(), LinkedDocuments::End::Completed);
  EXPECT_EQ(prnl(other), QStringLiteral("10 20 3.33 10 4 12"));
  EXPECT_EQ(d->pv(product2), QStringLiteral("4/12"));

  // A document's call stops at a component without purchase price.
  order(3, 3);
  orderLine(3, 1, "M1", 1, 1);
  d->line("P1", "IZR", 3, 1, D(4, 1), 2, "M1", 1, "0", "0");
  EXPECT_EQ(carry(2, QStringLiteral("IZR"), 3), LinkedDocuments::End::Stopped);
  EXPECT_TRUE(view.lines.contains(QStringLiteral("Za artikl M1 nabavna cijena = 0 ???")));
  EXPECT_EQ(view.warnings,
            QStringList{QStringLiteral("Neki od artikala u normativu nemaju nabavnu cijenu.")});
}

TEST_P(LinkedTest, ProductionRecordsShareOrSumTheIssuedValues) {
  auto record = [&](int number, const char* tag) {
    d->insert(QStringLiteral("PRZZRNL2024"), {{"PRZZRNL_JED", QStringLiteral("P1")},
                                              {"PRZZRNL_ISP", QStringLiteral("PRZ")},
                                              {"PRZZRNL_RBR", number},
                                              {"PRZZRNL_I_JED", QStringLiteral("P1")},
                                              {"PRZZRNL_I_ISP", QStringLiteral("IZP")},
                                              {"PRZZRNL_I_RBR", number},
                                              {"PRZZRNL_U_JED", QStringLiteral("P1")},
                                              {"PRZZRNL_U_ISP", QStringLiteral("PRP")},
                                              {"PRZZRNL_U_RBR", number}});
    d->header("P1", "PRP", number, D(5, 1),
              QStringLiteral("%1:P1/PRZ/%2").arg(QLatin1String(tag)).arg(number));
  };
  auto recordLine = [&](const char* table, int number, int pos, const char* art, const char* trid,
                        double kol) {
    const QString p = QLatin1String(table) + QLatin1Char('_');
    return d->insert(QLatin1String(table) + QStringLiteral("2024"),
                     {{p + "JED", QStringLiteral("P1")},
                      {p + "ISP", QStringLiteral("PRZ")},
                      {p + "RBR", number},
                      {p + "POZ", pos},
                      {p + "SKL", QStringLiteral("P1")},
                      {p + "ART", QString::fromLatin1(art)},
                      {p + "TRID", QString::fromLatin1(trid)},
                      {p + "KOL", kol}});
  };
  auto trid = [](const char* t) { return Values{{"PDOK_TRID", QString::fromLatin1(t)}}; };

  // Shared by the received lines' values with tax.
  record(1, "PRZRRNL");
  const qint64 s1 = recordLine("PRZPRNLS", 1, 1, "M", "T1", 3);
  d->line("P1", "IZP", 1, 1, D(5, 1), 2, "M", 3, "3", "9.00", trid("T1"));
  Values g1 = trid("T1"), g2 = trid("T1");
  g1.insert("PDOK_VSP", CurV("10"));
  g2.insert("PDOK_VSP", CurV("20"));
  const qint64 r1 = d->line("P1", "PRP", 1, 1, D(5, 1), 1, "G1", 2, "0", "0", g1);
  const qint64 r2 = d->line("P1", "PRP", 1, 2, D(5, 1), 1, "G2", 0, "0", "0", g2);
  const qint64 p1 = recordLine("PRZPRNLP", 1, 1, "G1", "T1", 2.0004);
  // Summed into the one received product.
  record(2, "PRZSRNL");
  const qint64 s2 = recordLine("PRZPRNLS", 2, 1, "G", "T2", 3);
  d->line("P1", "IZP", 2, 1, D(5, 1), 2, "M1", 2, "2", "4.00", trid("T2"));
  d->line("P1", "IZP", 2, 2, D(5, 1), 2, "M2", 1, "5", "5.00", trid("T2"));
  const qint64 r3 = d->line("P1", "PRP", 2, 1, D(5, 1), 1, "G", 3, "0", "0", trid("T2"));
  const qint64 p2 = recordLine("PRZPRNLP", 2, 1, "M2", "T2", 1);

  ASSERT_EQ(carry(), LinkedDocuments::End::Completed);
  EXPECT_EQ(d->pv(s1, "PRZPRNLS2024", "PRZPRNLS"), QStringLiteral("3/9"));
  EXPECT_EQ(d->pv(r1), QStringLiteral("1.5/3"));
  EXPECT_EQ(d->pv(r2), QStringLiteral("0/6"));  // no quantity: no price, the share kept
  EXPECT_EQ(d->pv(p1, "PRZPRNLP2024", "PRZPRNLP"), QStringLiteral("1.5/3"));
  EXPECT_EQ(d->pv(r3), QStringLiteral("3/9"));
  EXPECT_EQ(d->pv(s2, "PRZPRNLS2024", "PRZPRNLS"), QStringLiteral("3/9"));
  EXPECT_EQ(d->pv(p2, "PRZPRNLP2024", "PRZPRNLP"), QStringLiteral("5/5"));
}

TEST_P(LinkedTest, PricesOnADate) {
  RunContext ctx(conn(), 2024, view);
  const ArticlePrices given{QStringLiteral("X"), 5, Cur("1"), Cur("2"), Cur("3"), Cur("4")};
  auto prices = [&](RunContext& c, const char* art, const QDate& day) {
    ArticlePrices p;
    EXPECT_TRUE(CijeneNaDatum(c, QStringLiteral("P1"), QString::fromLatin1(art), day, given, p));
    return p.por + QLatin1Char(' ') + p.cbp.toPlainString() + QLatin1Char(' ') +
           p.csp.toPlainString();
  };
  auto input = [&](const char* art, const QDate& day, const char* cbp, const char* csp) {
    d->line("P1", "ULZ", 1, 1, day, 1, QString::fromLatin1(art), 1, "1", "1",
            {{"PDOK_POR", QStringLiteral("P%1").arg(day.day())},
             {"PDOK_CBP", CurV(cbp)},
             {"PDOK_CSP", CurV(csp)}});
  };
  input("A", D(3, 10), "1", "0");
  input("A", D(3, 20), "4", "5");
  input("A", D(3, 30), "6", "7");
  EXPECT_EQ(prices(ctx, "A", D(3, 1)), QStringLiteral("P20 4 5"));  // the first later with tax
  EXPECT_EQ(prices(ctx, "A", D(3, 25)), QStringLiteral("P20 4 5"));
  EXPECT_EQ(prices(ctx, "A", D(12, 1)), QStringLiteral("P30 6 7"));
  EXPECT_EQ(prices(ctx, "B", D(3, 1)), QStringLiteral("X 2 4"));  // neither input nor price list

  const qint64 row = d->insert(QStringLiteral("DCIJ"), {{"DCIJ_JED", QStringLiteral("P1")},
                                                        {"DCIJ_ART", QStringLiteral("C")},
                                                        {"DCIJ_POR", QStringLiteral("C1")},
                                                        {"DCIJ_CBP", CurV("8")},
                                                        {"DCIJ_CSP", CurV("10")}});
  EXPECT_EQ(prices(ctx, "C", D(3, 1)), QStringLiteral("C1 8 10"));
  EXPECT_EQ(d->scalar(QStringLiteral("SELECT DCIJ_DAT FROM DCIJ WHERE AUTOID = ?"), {row}).toDate(),
            QDate(1899, 12, 30));

  // In 2022 a price-list row of the euro year is not used.
  ASSERT_TRUE(sy_table::TableByNumber(d->db, 242, QStringLiteral("PDOK2022")));
  d->exec(QStringLiteral("UPDATE DCIJ SET DCIJ_DAT = ? WHERE AUTOID = ?"),
          {QDateTime(QDate(2023, 1, 2), QTime(0, 0)), row});
  RunContext y2022(conn(), 2022, view);
  EXPECT_EQ(prices(y2022, "C", D(3, 1)), QStringLiteral("X 2 4"));
}

INSTANTIATE_TEST_SUITE_P(Engines, LinkedTest, ::testing::ValuesIn(testProviders()), providerName);
