#include "stock/inventory/inventory.h"

#include "company/dbconnection.h"
#include "company/dbfirstrow.h"
#include "core/format.h"
#include "trade/tradedb.h"

namespace inventura {

const docfamily::Family Family{"ZINV", "PINV", Right, false};

using tradedb::key;

QString Zakljucano() {
  return QStringLiteral("Operacija nije dozvoljena! Slog je zaključan.");
}

QString ZinvTable() {
  return tradedb::yearTable("ZINV");
}
QString PinvTable() {
  return tradedb::yearTable("PINV");
}

double Kol(double v) {
  return ::Round(v, 3);
}
Currency Vri(Currency v) {
  return v.roundTo(2);
}
Currency Vrijednost(Currency price, double kol) {
  return Currency::fromDouble(::Round(price.toDouble() * kol, 2));
}

namespace {

const QString kHeaderColumns = QStringLiteral(
    "ZINV_JED, ZINV_RBR, ZINV_DAT, ZINV_TIME, ZINV_TXT, ZINV_VIS, ZINV_MAN, ZINV_USK, ZINV_KRL, "
    "ZINV_KRCIJ, ZINV_KRSTA, ZINV_STA, ZINV_USR");

bool fail(QString* error, const QString& why) {
  if (error) *error = why;
  return false;
}

Procitano read(DbConnection& c, const QString& jed, qint32 rbr, bool lock, Zaglavlje* z,
               QString* error) {
  const QString table = ZinvTable();
  if (table.isEmpty()) {
    fail(error, QStringLiteral("Poslovna godina nije otvorena."));
    return Procitano::Failed;
  }
  QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE ZINV_JED = ? AND ZINV_RBR = ?")
                    .arg(kHeaderColumns, table);
  // On the server the row's lock makes a second writer wait; SQLite's write transaction
  // already holds the whole file.
  if (lock && c.dialect().isServer()) sql += QStringLiteral(" FOR UPDATE");
  const DbFirstRow r = QueryFirstRow(c, sql, {key(jed, 4), rbr});
  if (!r.ok()) {
    fail(error, c.lastError());
    return Procitano::Failed;
  }
  if (!r.found()) return Procitano::NoRow;
  if (z) {
    const auto t = [&](const char* n) { return tradedb::text(r.value(QLatin1String(n))); };
    const auto i = [&](const char* n) { return tradedb::whole(r.value(QLatin1String(n))); };
    z->jed = t("ZINV_JED");
    z->rbr = i("ZINV_RBR");
    z->dat = tradedb::date(r.value(QStringLiteral("ZINV_DAT")));
    z->time = t("ZINV_TIME");
    z->txt = t("ZINV_TXT");
    z->vis = t("ZINV_VIS");
    z->man = t("ZINV_MAN");
    z->usk = t("ZINV_USK");
    z->krl = t("ZINV_KRL");
    z->krcij = i("ZINV_KRCIJ");
    z->krsta = i("ZINV_KRSTA");
    z->sta = i("ZINV_STA");
    z->usr = t("ZINV_USR");
  }
  return Procitano::Row;
}

}  // namespace

Procitano Zaglavlje_Ucitaj(DbConnection& c, const QString& jed, qint32 rbr, Zaglavlje* z,
                           QString* error) {
  return read(c, jed, rbr, false, z, error);
}

bool Zaglavlje_Zakljucaj(DbConnection& c, const QString& jed, qint32 rbr, Zaglavlje* z,
                         QString* error) {
  Zaglavlje own;
  Zaglavlje* h = z ? z : &own;
  switch (read(c, jed, rbr, true, h, error)) {
    case Procitano::Failed:
      return false;
    case Procitano::NoRow:
      return fail(error, QStringLiteral("Inventura %1/%2 ne postoji.").arg(jed.trimmed()).arg(rbr));
    case Procitano::Row:
      break;
  }
  if (h->sta == 1) return fail(error, Zakljucano());
  return true;
}

bool Stanje(DbConnection& c, const QString& jed, qint32 rbr, int stanje, QString* error) {
  qint64 rows = 0;
  if (!c.exec(QStringLiteral("UPDATE %1 SET ZINV_STA = ? WHERE ZINV_JED = ? AND ZINV_RBR = ?")
                  .arg(ZinvTable()),
              {stanje, key(jed, 4), rbr}, &rows))
    return fail(error, c.lastError());
  if (rows == 0)
    return fail(error, QStringLiteral("Inventura %1/%2 ne postoji.").arg(jed.trimmed()).arg(rbr));
  return true;
}

int SpremljenoStanje(DbConnection& c, const QString& jed, qint32 rbr) {
  Zaglavlje z;
  return read(c, jed, rbr, false, &z, nullptr) == Procitano::Row ? z.sta : -1;
}

qint32 SljedeciBroj(DbConnection& c, const QString& jed) {
  const DbFirstRow r = QueryFirstRow(
      c, QStringLiteral("SELECT MAX(ZINV_RBR) FROM %1 WHERE ZINV_JED = ?").arg(ZinvTable()),
      {key(jed, 4)});
  return r.found() ? tradedb::whole(r.value(0)) + 1 : 1;
}

bool BrojPostoji(DbConnection& c, const QString& jed, qint32 rbr) {
  return read(c, jed, rbr, false, nullptr, nullptr) == Procitano::Row;
}

bool ZadnjaPozicija(DbConnection& c, const QString& jed, qint32 rbr, qint32* poz, QString* error) {
  const DbFirstRow r = QueryFirstRow(
      c,
      QStringLiteral("SELECT MAX(PINV_POZ) FROM %1 WHERE PINV_JED = ? AND PINV_RBR = ?")
          .arg(PinvTable()),
      {key(jed, 4), rbr});
  if (!r.ok()) return fail(error, c.lastError());
  *poz = r.found() ? tradedb::whole(r.value(0)) : 0;
  return true;
}

}  // namespace inventura
