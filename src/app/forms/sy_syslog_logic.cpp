#include "app/forms/sy_syslog_logic.h"

#include <QRegularExpression>
#include "company/sylibclsdatabase.h"
#include "core/sy_util_text.h"
#include "ui/sy_gridutil.h"

namespace sy_syslog_logic {

std::unique_ptr<Recordset> ReadRecords(SyLibClsDataBase& db, const QString& year,
                                       const QString& modul, QString* error, int* number) {
  static const QRegularExpression fourDigits(QStringLiteral("^[0-9]{4}$"));
  if (!fourDigits.match(year).hasMatch()) {
    *error = QStringLiteral("Poslovna godina \"") + year + QStringLiteral("\" nije ispravna.");
    *number = -1;
    return nullptr;
  }
  auto rs = std::make_unique<Recordset>();
  if (!rs->Open(QStringLiteral("SELECT * FROM SYSL%1 WHERE SYSL_MODUL = ? "
                               "ORDER BY SYSL_MODUL, SYSL_SUSR, SYSL_DATUM")
                    .arg(year),
                db, {sy_util::FixLen(modul, 20)}, RsLock::ReadOnly)) {
    *error = rs->LastError();
    *number = rs->LastErrorNumber();
    return nullptr;
  }
  return rs;
}

QString NextSort(const QString& currentSort, const QString& field) {
  return sy_util::GridNextSort(currentSort, field);
}

QString CellTip(const QString& text) {
  QString tip;
  for (qsizetype i = 0; i < text.size(); i += 100) tip += text.mid(i, 100) + QLatin1Char('\n');
  return tip;
}

}  // namespace sy_syslog_logic
