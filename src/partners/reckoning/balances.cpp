#include "partners/reckoning/balances.h"

#include <QMap>
#include <cmath>

#include "company/currencyvalue.h"
#include "company/dbconnection.h"
#include "company/sylibclsdatabase.h"
#include "core/currency.h"
#include "ledger/documents/openitems.h"
#include "partners/reckoning/partnerstatus.h"

namespace partner_balances {

namespace {

struct Sums {
  Currency psdug, pspot, dug, pot;
};

bool fail(QString* error, const QString& text) {
  if (error) *error = text;
  return false;
}

// The journal lines of one year on partner-analytics accounts, added to the partners' sums:
// all of them as opening amounts (the previous year), or the "PS" lines as opening amounts
// and the others as turnover (the year itself).
bool pass(DbConnection& conn, int year, const QString& fkon, bool previous,
          QMap<QString, Sums>& sums, const std::function<void(int)>& progress, QString* error) {
  const QString fpgp = QStringLiteral("FPGP%1").arg(year);
  if (!SyLibClsDataBase::DatabaseTable_Exist2(conn, fpgp) ||
      !SyLibClsDataBase::DatabaseTable_Exist2(conn, fkon))
    return true;
  // The accounts are looked up, not joined: an account listed twice counts its lines once.
  DbResult r;
  if (!conn.query(QStringLiteral("SELECT FPGP_ANS, FPGP_ISP, FPGP_DUG, FPGP_POT FROM %1 WHERE "
                                 "FPGP_KON IN (SELECT FKON_SIF FROM %2 WHERE FKON_ANA = 1) "
                                 "ORDER BY FPGP_ANS, FPGP_KON, FPGP_DAT")
                      .arg(fpgp, fkon),
                  {}, r))
    return fail(error, conn.lastError());
  const qsizetype count = r.rows.size();
  for (qsizetype i = 0; i < count; ++i) {
    const QVector<QVariant>& line = r.rows[i];
    Sums& s = sums[line[0].toString().left(10).trimmed().toUpper()];
    const Currency dug = dbvalue::toCurrency(line[2]), pot = dbvalue::toCurrency(line[3]);
    if (previous ||
        line[1].toString().trimmed().compare(QLatin1String("PS"), Qt::CaseInsensitive) == 0) {
      s.psdug += dug;
      s.pspot += pot;
    } else {
      s.dug += dug;
      s.pot += pot;
    }
    if (progress) progress(int(std::lround(double(i + 1) * 100.0 / double(count))));
  }
  return true;
}

}  // namespace

bool Refresh(DbConnection& conn, int year, const QString& fkonSuffix,
             const std::function<void(int)>& progress, QString* error) {
  if (year < 1901 || year > 9999) return fail(error, QStringLiteral("Neispravna poslovna godina."));
  const bool opening = sy_ufin::PostojiFinKnjigovodstvo(conn, year);
  const QString fkon = QStringLiteral("FKON") + fkonSuffix;
  QMap<QString, Sums> sums;
  if (!opening && !pass(conn, year - 1, fkon, true, sums, progress, error)) return false;
  if (!pass(conn, year, fkon, false, sums, progress, error)) return false;

  DbTransaction tx(conn);
  if (!tx.ok() || !conn.exec(QStringLiteral("UPDATE PART SET PART_PSDUG = 0, PART_PSPOT = 0, "
                                            "PART_DUG = 0, PART_POT = 0, PART_SDUG = 0, "
                                            "PART_SPOT = 0")))
    return fail(error, conn.lastError());
  for (auto it = sums.cbegin(); it != sums.cend(); ++it) {
    const Sums& s = it.value();
    const Currency d = s.psdug + s.dug, p = s.pspot + s.pot;
    const bool credit = d.abs() < p.abs();
    // A code without its partner row changes no row.
    if (!conn.exec(
            QStringLiteral("UPDATE PART SET PART_PSDUG = ?, PART_PSPOT = ?, PART_DUG = ?, "
                           "PART_POT = ?, PART_SDUG = ?, PART_SPOT = ? WHERE PART_SIF = ?"),
            {QVariant::fromValue(s.psdug), QVariant::fromValue(s.pspot), QVariant::fromValue(s.dug),
             QVariant::fromValue(s.pot), QVariant::fromValue(credit ? Currency() : d - p),
             QVariant::fromValue(credit ? p - d : Currency()), it.key()}))
      return fail(error, conn.lastError());
  }
  if (!tx.commit()) return fail(error, conn.lastError());
  return true;
}

}  // namespace partner_balances
