#include "codes/sy_util_syslog.h"
#include <QDateTime>
#include <QRegularExpression>
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"

namespace sy_util {

bool SysLogWrite(const QString& modul, const QString& susr, const QString& nusr, const QString&,
                 const QString& cmd, const QString& id, const QString& napomena,
                 const QString& txt) {
  SyLibClsDataBase* db = app().dbCompany;
  if (!db || !app().company) return false;
  const QString year = app().company->CompanyGod;
  static const QRegularExpression fourDigits(QStringLiteral("^[0-9]{4}$"));
  if (!fourDigits.match(year).hasMatch()) return false;
  const QString table = QStringLiteral("SYSL") + year;
  if (!db->DatabaseTable_Exist(table)) return false;
  const QString stamp =
      QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy'T'HH:mm:ss"));
  db->Connection().exec(QStringLiteral("INSERT INTO ") + table +
                            QStringLiteral(" (SYSL_MODUL, SYSL_SUSR, SYSL_NUSR, SYSL_DATUM, "
                                           "SYSL_CMD, SYSL_ID, SYSL_NAPOMENA, SYSL_TXT) "
                                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                        {modul.left(20), susr.left(20), nusr.left(20), stamp, cmd.left(20),
                         id.left(25), napomena.left(120), txt.left(800)});
  return false;
}

}  // namespace sy_util
