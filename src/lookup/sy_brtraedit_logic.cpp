#include "lookup/sy_brtraedit_logic.h"

#include "codes/sy_util_guards.h"
#include "codes/sy_util_rights.h"
#include "codes/sy_util_syslog.h"
#include "company/dbconnection.h"
#include "company/recordset.h"
#include "company/unitofwork.h"
#include "core/appcontext.h"

#include <QDateTime>

namespace sy_brtraedit_logic {

namespace {

const QString kModule = QStringLiteral("sy_brtraedit");

void tell(const QString& text) {
  app().msg.MsgBox(text, SyLibClsMsg::Exclamation, app().appTitle);
}

// The item's key as the journal line holds it: texts cut to their columns.
struct Item {
  QString rac, isp, kon, ans;
  qint32 rbr = 0, poz = 0;
  QString year;
};

Item readItem(Recordset& items) {
  auto text = [&](const char* f, int n) {
    return items.Fields(QLatin1String(f)).Value().toString().trimmed().left(n);
  };
  Item i;
  i.rac = text("FOST_RAC", MaxLength);
  i.isp = text("FOST_ISP", 3);
  i.kon = text("FOST_KON", 8);
  i.ans = text("FOST_ANS", 10);
  i.rbr = items.Fields(QStringLiteral("FOST_RBR")).Value().toInt();
  i.poz = items.Fields(QStringLiteral("FOST_POZ")).Value().toInt();
  const QDate dat = items.Fields(QStringLiteral("FOST_DAT")).Value().toDate();
  // The year names the journal table: four digits or nothing.
  if (dat.isValid() && dat.year() >= 1000 && dat.year() <= 9999)
    i.year = QString::number(dat.year());
  return i;
}

}  // namespace

Outcome IspraviBrojRacuna(DbConnection& c, Recordset& items, const QString& novi) {
  if (novi.isEmpty()) {
    tell(QStringLiteral("Novi broj računa mora biti popunjen!"));
    return Outcome::Empty;
  }
  if (!items.IsOpen() || items.RecordCount() == 0 || items.Eof() || items.Bof())
    return Outcome::Unchanged;
  if (novi == items.Fields(QStringLiteral("FOST_RAC")).Value().toString())
    return Outcome::Unchanged;
  // The rules of the journal line's invoice number.
  if (novi.contains(QLatin1Char('\''))) {
    tell(QStringLiteral("Znak ' nije dozvoljen u broju računa!"));
    return Outcome::Refused;
  }
  if (novi.size() > MaxLength) {
    tell(QStringLiteral("Broj računa može imati najviše %1 znakova!").arg(MaxLength));
    return Outcome::Refused;
  }
  const Item item = readItem(items);
  const QString notFound = QStringLiteral(
      "Stavka temeljnice za ovu otvorenu stavku nije pronađena! Broj računa nije "
      "ispravljen.");
  if (item.year.isEmpty()) {
    tell(notFound);
    return Outcome::NotFound;
  }
  const QString fzgp = QStringLiteral("FZGP") + item.year;
  const QString fpgp = QStringLiteral("FPGP") + item.year;

  // The entry: its writer, lock and date decide whether it may be changed.
  DbResult entry;
  if (!c.query(QStringLiteral("SELECT FZGP_STA, FZGP_USR, FZGP_DAT FROM ") + fzgp +
                   QStringLiteral(" WHERE FZGP_ISP = ? AND FZGP_RBR = ?"),
               {item.isp, item.rbr}, entry) ||
      entry.rows.size() != 1) {
    tell(notFound);
    return Outcome::NotFound;
  }
  const QVector<QVariant>& e = entry.rows.front();
  if (!sy_util::CheckPravoUpis(QString(), e[1].toString().trimmed())) return Outcome::Refused;
  if (sy_util::CheckSlogZakljucan(qint16(e[0].toInt()))) return Outcome::Refused;
  if (!sy_util::CheckDatumRazdoblje(e[2].toDate(), -1)) return Outcome::Refused;

  // Exactly one line of the entry may carry the item.
  DbResult lines;
  if (!c.query(QStringLiteral("SELECT AUTOID FROM ") + fpgp +
                   QStringLiteral(" WHERE FPGP_ISP = ? AND FPGP_RBR = ? AND FPGP_POZ = ? AND "
                                  "FPGP_KON = ? AND COALESCE(FPGP_ANS, '') = ? AND "
                                  "COALESCE(FPGP_RAC, '') = ?"),
               {item.isp, item.rbr, item.poz, item.kon, item.ans, item.rac}, lines) ||
      lines.rows.isEmpty()) {
    tell(notFound);
    return Outcome::NotFound;
  }
  if (lines.rows.size() > 1) {
    tell(
        QStringLiteral("Otvorenoj stavci odgovara više stavki temeljnice! Broj računa nije "
                       "ispravljen."));
    return Outcome::NotFound;
  }
  const qint64 line = lines.rows.front().front().toLongLong();

  const SessionUser& user = app().session.user;
  const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
  const bool stored = unitofwork::Run(
      c, kModule, QStringLiteral("cmdb_uredu_Click"),
      [&](unitofwork::Failure& failure) {
        qint64 changed = 0;
        if (!c.exec(QStringLiteral("UPDATE ") + fpgp +
                        QStringLiteral(" SET FPGP_RAC = ? WHERE AUTOID = ? AND "
                                       "COALESCE(FPGP_RAC, '') = ?"),
                    {novi, line, item.rac}, &changed) ||
            changed != 1) {
          failure.description =
              changed == 0 && c.lastError().isEmpty()
                  ? QStringLiteral("Stavka temeljnice je u međuvremenu promijenjena.")
                  : c.lastError();
          return false;
        }
        if (!c.exec(
                QStringLiteral("UPDATE ") + fzgp +
                    QStringLiteral(" SET FZGP_TIMESTAMP = ? WHERE FZGP_ISP = ? AND FZGP_RBR = ?"),
                {stamp, item.isp, item.rbr}, &changed) ||
            changed != 1) {
          failure.description = c.lastError();
          return false;
        }
        sy_util::SysLogWrite(kModule, user.SUSR_LOG, user.SUSR_NAZ, QString(),
                             QStringLiteral("ISPRAVAK BROJA RAČUNA"),
                             item.isp + QLatin1Char('/') + QString::number(item.rbr) +
                                 QLatin1Char('/') + QString::number(item.poz),
                             QStringLiteral("Temeljnica %1/%2, pozicija %3: %4 -> %5")
                                 .arg(item.isp)
                                 .arg(item.rbr)
                                 .arg(item.poz)
                                 .arg(item.rac, novi),
                             QString());
        return true;
      },
      {});
  if (!stored) return Outcome::Failed;
  // The list shows the new number only once the journal holds it.
  if (!items.Fields(QStringLiteral("FOST_RAC")).SetValue(novi) || !items.Update()) {
    items.CancelUpdate();
    app().err.Log(0, items.LastError(), kModule, QStringLiteral("cmdb_uredu_Click"), kModule, true);
  }
  return Outcome::Changed;
}

}  // namespace sy_brtraedit_logic
