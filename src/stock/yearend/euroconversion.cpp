#include "stock/yearend/euroconversion.h"

#include <QDateTime>
#include "codes/sy_util_lookups.h"
#include "company/docnumbers.h"
#include "core/format.h"
#include "core/sy_util_text.h"
#include "trade/tradedb.h"

namespace stock::yearend {

namespace {

Currency round2(double v) {
  return Currency::fromDouble(Round(v, 2));
}

bool fail(QString* why, const QString& text) {
  if (why) *why = text;
  return false;
}

// The first kind of kind 113, made when there is none.
bool priceChangeKind(DbConnection& c, QString* kind, QString* why) {
  DbResult r;
  if (!c.query(QStringLiteral("SELECT RISP_SIF FROM RISP WHERE RISP_VRS = 113 ORDER BY RISP_SIF"),
               {}, r))
    return fail(why, c.lastError());
  if (!r.rows.isEmpty()) {
    *kind = tradedb::text(r.rows[0][0]).trimmed();
    return true;
  }
  tradedb::RowInserter ins(c, QStringLiteral("RISP"));
  if (!ins.insert({{QStringLiteral("RISP_SIF"), QStringLiteral("ZPC")},
                   {QStringLiteral("RISP_NAZ"), QStringLiteral("ZAPISNIK O PROMJENI CIJENA")},
                   {QStringLiteral("RISP_VRS"), 113},
                   {QStringLiteral("RISP_TIP"), 1},
                   {QStringLiteral("RISP_PAR"), 0},
                   {QStringLiteral("RISP_AKT"), 0},
                   {QStringLiteral("RISP_SYS"), 1}}))
    return fail(why, ins.lastError());
  *kind = QStringLiteral("ZPC");
  return true;
}

}  // namespace

EuroPrices ConvertPrices(int unitType, double taxRate, double rate, Currency nc, Currency cbp,
                         Currency cpn, Currency csp) {
  const double f = 1.0 / rate;
  EuroPrices p;
  p.nc = round2(nc * f);
  p.cpn = round2(cpn * f);
  if (unitType == 5 || unitType == 6) {
    p.csp = round2(csp * f);
    const double share = taxRate + 100 == 0 ? 0 : Round(taxRate * 100 / (taxRate + 100), 4);
    const Currency base = p.csp - p.cpn;
    p.cbp = base - round2(base * share / 100);
  } else {
    p.cbp = round2(cbp * f);
    p.csp = p.cbp + round2(p.cbp * taxRate / 100) + p.cpn;
  }
  return p;
}

bool ConversionRecordExists(DbConnection& c, int year, const QString& unit) {
  DbResult r;
  return c.query(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ZZAP_JED = ? AND ZZAP_TIP = 5")
                     .arg(YearTable("ZZAP", year + 1)),
                 {sy_util::FixLen(unit, 4)}, r) &&
         !r.rows.isEmpty() && tradedb::whole(r.rows[0][0]) > 0;
}

bool KonverzijaCijenaEur(DbConnection& c, int year, const QString& unit, double rate,
                         const QDate& date, const QString& user, RunLog& log, QString* why) {
  if (rate == 0) return fail(why, QStringLiteral("Tečaj konverzije ne smije biti 0."));
  log.view.Progress(0);
  log.view.AddLine(QStringLiteral("Konverzija cijena u toku..."));
  const QString zzap = YearTable("ZZAP", year + 1), pzap = YearTable("PZAP", year + 1);
  DbResult u;
  if (!c.query(QStringLiteral("SELECT PJED_TIP FROM PJED WHERE PJED_SIF = ?"),
               {sy_util::FixLen(unit, 4)}, u))
    return fail(why, c.lastError());
  const int unitType = u.rows.isEmpty() ? 0 : tradedb::whole(u.rows[0][0]);
  QString kind;
  if (!priceChangeKind(c, &kind, why)) return false;

  const QVariant day = QDateTime(date, QTime(0, 0));
  const QString time = QStringLiteral("00:00:00");
  tradedb::RowInserter header(c, zzap);
  qint32 number = 0;
  QString err;
  if (docnumbers::Take(
          c, {zzap, QStringLiteral("ZZAP_"), unit, kind}, 1,
          [&](qint32 n) {
            return header.insert({{QStringLiteral("ZZAP_JED"), unit},
                                  {QStringLiteral("ZZAP_ISP"), kind},
                                  {QStringLiteral("ZZAP_RBR"), n},
                                  {QStringLiteral("ZZAP_DAT"), day},
                                  {QStringLiteral("ZZAP_TIME"), time},
                                  {QStringLiteral("ZZAP_TXT"),
                                   QStringLiteral("KONVERZIJA CIJENA IZ HRK U EUR")},
                                  {QStringLiteral("ZZAP_TIP"), 5},
                                  {QStringLiteral("ZZAP_STA"), 1},
                                  {QStringLiteral("ZZAP_USR"), user}})
                       ? docnumbers::Insert::Done
                       : docnumbers::Insert::Failed;
          },
          &number, &err) != docnumbers::Taken::Ok)
    return fail(why, err.isEmpty() ? header.lastError() : err);

  DbResult rows;
  if (!c.query(QStringLiteral(
                   "SELECT DART_SIF, DART_TIP, DART_NAZ, DART_JM, DART_POR, DCIJ_POR, DCIJ_STP, "
                   "DCIJ_NC, DCIJ_CBP, DCIJ_CPN, DCIJ_CSP, DCIJ_DSR, DCIJ_BFC, DCIJ_NFC, DCIJ_DAT, "
                   "DPOR_SP1, DPOR_SP2 FROM DART JOIN DCIJ ON DCIJ_ART = DART_SIF AND DCIJ_JED = ? "
                   "LEFT JOIN DPOR ON DPOR_SIF = DART_POR WHERE DART_TIP IN "
                   "('M','R','A','G','U','S','D','C') ORDER BY DART_SIF"),
               {sy_util::FixLen(unit, 4)}, rows))
    return fail(why, c.lastError());
  tradedb::RowInserter line(c, pzap);
  const double f = 1.0 / rate;
  int position = 0;
  log.StartProgress(rows.rows.size());
  for (const auto& r : rows.rows) {
    log.Step();
    // A row dated in the euro year has been converted already.
    const QDate dat = tradedb::date(r[14]);
    if (!IsEmptyDate(dat) && dat.year() > year) continue;
    const float taxRate =
        r[15].isNull() && r[16].isNull()
            ? 0.0f
            : sy_util::PorezStopaUkupno(float(tradedb::num(r[15])), float(tradedb::num(r[16])));
    const Currency nc = CurrencyOf(r[7]), cbp = CurrencyOf(r[8]), cpn = CurrencyOf(r[9]),
                   csp = CurrencyOf(r[10]);
    const EuroPrices e = ConvertPrices(unitType, taxRate, rate, nc, cbp, cpn, csp);
    ++position;
    auto cur = [](Currency v) { return QVariant::fromValue(v); };
    if (!line.insert({{QStringLiteral("PZAP_JED"), unit},
                      {QStringLiteral("PZAP_ISP"), kind},
                      {QStringLiteral("PZAP_RBR"), number},
                      {QStringLiteral("PZAP_DAT"), day},
                      {QStringLiteral("PZAP_TIME"), time},
                      {QStringLiteral("PZAP_POZ"), position},
                      {QStringLiteral("PZAP_VP"), tradedb::text(r[1])},
                      {QStringLiteral("PZAP_ART"), tradedb::text(r[0])},
                      {QStringLiteral("PZAP_NART"), tradedb::text(r[2])},
                      {QStringLiteral("PZAP_JART"), tradedb::text(r[3])},
                      {QStringLiteral("PZAP_POR"), tradedb::text(r[5])},
                      {QStringLiteral("PZAP_STP"), float(tradedb::num(r[6]))},
                      {QStringLiteral("PZAP_OLD_POR"), tradedb::text(r[4])},
                      {QStringLiteral("PZAP_NEW_POR"), tradedb::text(r[4])},
                      {QStringLiteral("PZAP_OLD_STP"), taxRate},
                      {QStringLiteral("PZAP_NEW_STP"), taxRate},
                      {QStringLiteral("PZAP_OLD_NC"), cur(nc)},
                      {QStringLiteral("PZAP_OLD_CBP"), cur(cbp)},
                      {QStringLiteral("PZAP_OLD_CPN"), cur(cpn)},
                      {QStringLiteral("PZAP_OLD_CSP"), cur(csp)},
                      {QStringLiteral("PZAP_OLD_DSR"), float(tradedb::num(r[11]))},
                      {QStringLiteral("PZAP_NEW_NC"), cur(e.nc)},
                      {QStringLiteral("PZAP_NEW_CBP"), cur(e.cbp)},
                      {QStringLiteral("PZAP_NEW_CPN"), cur(e.cpn)},
                      {QStringLiteral("PZAP_NEW_CSP"), cur(e.csp)},
                      {QStringLiteral("PZAP_NEW_DSR"), float(tradedb::num(r[11]))},
                      {QStringLiteral("PZAP_USR"), user}}))
      return fail(why, line.lastError());
    // The row's own prices each converted directly, so they may differ by a cent from the
    // record's derived ones.
    if (!c.exec(
            QStringLiteral("UPDATE DCIJ SET DCIJ_ISP = ?, DCIJ_RBR = ?, DCIJ_DAT = ?, "
                           "DCIJ_BFC = ?, DCIJ_NFC = ?, DCIJ_NC = ?, DCIJ_CBP = ?, DCIJ_CPN = ?, "
                           "DCIJ_CSP = ?, DCIJ_TIMESTAMP = ? WHERE DCIJ_JED = ? AND DCIJ_ART = ?"),
            {kind, number, day, cur(round2(CurrencyOf(r[12]) * f)),
             cur(round2(CurrencyOf(r[13]) * f)), cur(e.nc), cur(round2(cbp * f)), cur(e.cpn),
             cur(round2(csp * f)), tradedb::stamp(), sy_util::FixLen(unit, 4), r[0]}))
      return fail(why, c.lastError());
  }
  log.view.AddLine(QStringLiteral("Konverzija cijena završena."));
  return true;
}

}  // namespace stock::yearend
