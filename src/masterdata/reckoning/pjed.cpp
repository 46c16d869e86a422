#include "masterdata/reckoning/pjed.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTime>

#include "codes/sy_util_validators.h"
#include "company/companysecret.h"
#include "company/dbfirstrow.h"
#include "company/recordset.h"
#include "core/appcontext.h"
#include "core/settings/tradesettings.h"
#include "core/sylibclsmsg.h"

namespace pjed {

namespace {

const QString kTable = QStringLiteral("PJED");
const QString kCode = QStringLiteral("PJED_SIF");

bool on(const Record& unit, const char* flag) {
  return unit.value(QLatin1String(flag)).toInt() == 1;
}

// A working hour as stored: "hh:mm"; an empty text stays empty, one that is no time is Null.
QVariant hour(const QVariant& typed) {
  const QString t = typed.toString().trimmed();
  if (t.isEmpty()) return QString();
  const QTime time = QTime::fromString(t, QStringLiteral("h:mm"));
  return time.isValid() ? QVariant(time.toString(QStringLiteral("hh:mm"))) : QVariant();
}

// The session's trade settings, which keep the default unit.
TradeSettings& trade() {
  return app().session.settings;
}

const char* const kPasswords[] = {"PJED_FTP_UL_PASSWORD", "PJED_FTP_DL_PASSWORD"};

bool putSecret(DbConnection& conn, const QString& key, const QString& stored) {
  return conn.exec(QStringLiteral("DELETE FROM SCFG WHERE SCFG_SIFRA = ?"), {key}) &&
         conn.exec(QStringLiteral("INSERT INTO SCFG (SCFG_SIFRA, SCFG_VALUE) VALUES (?, ?)"),
                   {key, stored});
}

}  // namespace

const QStringList& WorkingHourFields() {
  static const QStringList fields = [] {
    QStringList f;
    for (const char* interval : {"", "2"})
      for (const char* day : {"PON", "UTO", "SRI", "CET", "PET", "SUB", "NED", "BLA"})
        for (const char* end : {"OD", "DO"})
          f << QStringLiteral("PJED_FISRVR") + QLatin1String(day) + QLatin1String(end) +
                   QLatin1String(interval);
    return f;
  }();
  return fields;
}

QString FtpPasswordKey(const QString& unit, bool upload) {
  return (upload ? QStringLiteral("PJEDFTPUL") : QStringLiteral("PJEDFTPDL")) + unit.trimmed();
}

std::optional<codelist::Refusal> Check(const Record& unit) {
  if (auto r =
          codelist::Required(unit, {{"PJED_SIF", "Šifra poslovne jedinice mora biti popunjena!"},
                                    {"PJED_NAZ", "Naziv poslovne jedinice mora biti popunjen!"}}))
    return r;
  if (auto r = codelist::TooLong(kTable, unit, kCode)) return r;
  const int type = unit.value(QStringLiteral("PJED_TIP")).toInt();
  if (type < 1 || type > 8)
    return codelist::Exclaim(QStringLiteral("Tip poslovne jedinice mora biti izabran!"),
                             QStringLiteral("PJED_TIP"));
  if (on(unit, "PJED_ERACUN") && codelist::Blank(unit.value(QStringLiteral("PJED_ERACUNSIF"))))
    return codelist::Exclaim(
        QStringLiteral("Oznaka poslovne jedinice za e-račune mora biti popunjena!"),
        QStringLiteral("PJED_ERACUNSIF"));
  if (on(unit, "PJED_FISDEF") && codelist::Blank(unit.value(QStringLiteral("PJED_FISOPP"))))
    return codelist::Exclaim(QStringLiteral("Oznaka poslovnog prostora mora biti popunjena!"),
                             QStringLiteral("PJED_FISOPP"));
  for (const QString& f : WorkingHourFields())
    if (hour(unit.value(f)).isNull())
      return codelist::Exclaim(
          QStringLiteral("Vrijeme mora biti upisano kao sat i minute (hh:mm)!"), f);
  if (on(unit, "PJED_OTPAD")) {
    // The check tells the user itself.
    if (!sy_util::CheckIdLokacije(unit.value(QStringLiteral("PJED_OTPAD_IDLOK")).toInt()))
      return codelist::Refusal{QString(), 0, QStringLiteral("PJED_OTPAD_IDLOK")};
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,3}$"));
    if (!digits.match(unit.value(QStringLiteral("PJED_OTPAD_OZNLOK")).toString().trimmed())
             .hasMatch())
      return codelist::Exclaim(
          QStringLiteral("Oznaka lokacije otpada mora biti broj od tri znamenke!"),
          QStringLiteral("PJED_OTPAD_OZNLOK"));
  }
  return std::nullopt;
}

codelist::Result Save(Recordset& list, Record unit, bool adding) {
  if (auto r = Check(unit)) return codelist::Result::Refuse(*r);
  const QString code = unit.value(kCode).toString().trimmed();
  for (const QString& f : WorkingHourFields()) unit.insert(f, hour(unit.value(f)));
  const QString mark = unit.value(QStringLiteral("PJED_OTPAD_OZNLOK")).toString().trimmed();
  if (!mark.isEmpty())
    unit.insert(QStringLiteral("PJED_OTPAD_OZNLOK"), mark.rightJustified(3, '0'));

  // The passwords to keep: one typed, else a plain one the row still holds.
  DbConnection* conn = list.ActiveConnection();
  QStringList secrets;
  for (const char* field : kPasswords) {
    QString plain = unit.take(QLatin1String(field)).toString();
    if (plain.isEmpty() && !adding)
      plain = list.Fields(QLatin1String(field)).Value().toString().trimmed();
    QString stored, why = QStringLiteral("Veza s bazom podataka nije otvorena.");
    if (!plain.isEmpty() && (!conn || !company_secret::Protect(*conn, plain, &stored, &why)))
      return codelist::Result::Refuse(codelist::Exclaim(why, QLatin1String(field)));
    secrets << stored;
    unit.insert(QLatin1String(field), QString());
  }

  // The company's first unit is its default unit.
  bool first = false;
  if (adding && conn) {
    const DbFirstRow units = QueryFirstRow(*conn, QStringLiteral("SELECT COUNT(*) FROM PJED"));
    first = units.ok() && units.value(0).toLongLong() == 0;
  }
  if (first) unit.insert(QStringLiteral("PJED_DEFAULT"), 1);
  QString error;
  const codelist::Written written =
      codelist::Write(list, {kTable, {kCode}}, unit, adding, &error, [&](DbConnection& c) {
        for (int i = 0; i < 2; ++i)
          if (!secrets[i].isEmpty() && !putSecret(c, FtpPasswordKey(code, i == 0), secrets[i]))
            return false;
        return !first || c.exec(QStringLiteral("UPDATE DCFG SET DCFG_TRG_MAL_DEFJED = ?"), {code});
      });
  if (written == codelist::Written::Saved && first) trade().DCFG_TRG_MAL_DEFJED = code;
  return codelist::ResultOf(written, kCode, error);
}

bool SetDefault(Recordset& list, QString* error) {
  DbConnection* conn = list.ActiveConnection();
  if (!conn || list.Eof() || list.Bof()) return false;
  const QString code = list.Fields(kCode).Value().toString().trimmed();
  const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
  const QString user = app().session.user.SUSR_LOG;
  DbTransaction tx(*conn);
  const bool done =
      tx.ok() &&
      conn->exec(QStringLiteral("UPDATE PJED SET PJED_DEFAULT = 0, PJED_USR = ?, "
                                "PJED_TIMESTAMP = ? WHERE PJED_DEFAULT <> 0 AND PJED_SIF <> ?"),
                 {user, stamp, code}) &&
      conn->exec(QStringLiteral("UPDATE PJED SET PJED_DEFAULT = 1, PJED_USR = ?, "
                                "PJED_TIMESTAMP = ? WHERE PJED_SIF = ?"),
                 {user, stamp, code}) &&
      conn->exec(QStringLiteral("UPDATE DCFG SET DCFG_TRG_MAL_DEFJED = ?"), {code}) && tx.commit();
  if (!done) {
    if (error) *error = conn->lastError();
    return false;
  }
  trade().DCFG_TRG_MAL_DEFJED = code;
  // The rows changed behind the list: read them again.
  list.Requery();
  while (!list.Eof() &&
         list.Fields(kCode).Value().toString().trimmed().compare(code, Qt::CaseInsensitive) != 0)
    list.MoveNext();
  return true;
}

bool RemoveSecrets(DbConnection& conn, const QString& unit) {
  return conn.exec(QStringLiteral("DELETE FROM SCFG WHERE SCFG_SIFRA = ? OR SCFG_SIFRA = ?"),
                   {FtpPasswordKey(unit, true), FtpPasswordKey(unit, false)});
}

}  // namespace pjed
