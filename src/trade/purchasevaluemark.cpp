#include "trade/purchasevaluemark.h"

#include <QDateTime>
#include "codes/codelookup.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "trade/tradedb.h"

namespace sy_utrg {

namespace {

QVariant day(const QDate& d) {
  return QDateTime(d, QTime(0, 0));
}

bool run(const QString& sql, const QVariantList& params, qint64* rows, QString* error) {
  DbConnection* c = tradedb::connection();
  if (!c) {
    if (error) *error = QStringLiteral("Baza podataka tvrtke nije otvorena.");
    return false;
  }
  if (c->exec(sql, params, rows)) return true;
  if (error) *error = c->lastError();
  return false;
}

}  // namespace

OznakaObracunaNV PjedOznakaObracunaNV(const QString& jedinica) {
  OznakaObracunaNV m;
  QVector<QVariant> row;
  if (codelookup::firstRow(QStringLiteral("PJED_ONV, PJED_ONV2"), QStringLiteral("PJED"),
                           QStringLiteral("PJED_SIF = ?"), {tradedb::key(jedinica, 4)},
                           &row) != codelookup::Found::Row)
    return m;
  m.postoji = true;
  const QDate onv = tradedb::date(row[0]);
  if (!IsEmptyDate(onv)) m.onv = onv;
  m.onv2 = tradedb::text(row[1]);
  return m;
}

bool PjedDatumObracunaNV(const QString& jedinica, const QDate& datum, const QString& veza,
                         QString* error) {
  // A document on the mark's own day was not there when the run valued that day.
  return run(QStringLiteral("UPDATE PJED SET PJED_ONV = ?, PJED_ONV2 = ? WHERE PJED_SIF = ? AND "
                            "PJED_ONV >= ?"),
             {day(datum.addDays(-1)), veza, tradedb::key(jedinica, 4), day(datum)}, nullptr, error);
}

bool PjedDatumObracunaNV_Najvise(const QString& jedinica, const QDate& datum, const QString& veza,
                                 QString* error) {
  return run(QStringLiteral("UPDATE PJED SET PJED_ONV = ?, PJED_ONV2 = ? WHERE PJED_SIF = ? AND "
                            "PJED_ONV > ?"),
             {day(datum), veza, tradedb::key(jedinica, 4), day(datum)}, nullptr, error);
}

bool PjedDatumObracunaNV_Obracun(const QString& jedinica, const QDate& datum, const QString& veza,
                                 const OznakaObracunaNV& naPocetku, QString* error) {
  // The empty mark reads as the empty date and the empty reference, as the start read it.
  const QString sql = QStringLiteral(
      "UPDATE PJED SET PJED_ONV = ?, PJED_ONV2 = ? WHERE PJED_SIF = ? AND "
      "COALESCE(PJED_ONV, ?) = ? AND COALESCE(PJED_ONV2, '') = ?");
  const QDate start = naPocetku.onv.isValid() ? naPocetku.onv : EmptyDate();
  qint64 rows = 0;
  if (!run(sql,
           {day(datum), veza, tradedb::key(jedinica, 4), day(EmptyDate()), day(start),
            naPocetku.onv2},
           &rows, error))
    return false;
  return rows > 0;
}

bool KontrolaObracunaNV(const QString& jedinica, const QDate& datum, const ObracunNV& obracun) {
  const QString title = app().appTitle;
  if (jedinica.trimmed().isEmpty()) {
    app().msg.MsgBox(QStringLiteral("Obvezan je ispravan unos šifre poslovne jedinice."),
                     SyLibClsMsg::Exclamation, title);
    return false;
  }
  const OznakaObracunaNV m = PjedOznakaObracunaNV(jedinica);
  if (!m.postoji) {
    app().msg.MsgBox(QStringLiteral("Šifra poslovne jedinice ne postoji u matičnim podacima!"),
                     SyLibClsMsg::Exclamation, title);
    return false;
  }
  if (m.onv.isValid() && m.onv >= datum) return true;
  const QString nl = QStringLiteral("\r\n");
  const QString prompt =
      QStringLiteral("Nabavna vrijednost obračunata do: ") +
      (m.onv.isValid() ? sy_format::Format(m.onv, QStringLiteral("dd.mm.yyyy")) : QString()) + nl +
      QStringLiteral(
          "Za točnu nabavnu vrijednost/cijenu potrebno je izvesti obračun nabavne vrijednosti") +
      nl + QStringLiteral("Izvedi obračun nabavne vrijednosti?");
  if (app().msg.MsgBox(prompt, SyLibClsMsg::YesNo + SyLibClsMsg::Exclamation, title) !=
      SyLibClsMsg::Yes)
    return false;
  if (obracun) obracun(1, 1, jedinica, QString(), 0, datum, false);
  return false;
}

}  // namespace sy_utrg
