// The period rows of a year's VAT return table: the months or quarters of the company's VAT
// period and the whole-year row "KO".
#include <QDate>
#include <QRegularExpression>

#include "company/sylibclscompany.h"
#include "core/appcontext.h"
#include "schema/sy_table_init.h"
#include "schema/sy_table_init_rows.h"

namespace sy_table_init {
namespace {

const QString kProc = QStringLiteral("Table211");

QDate lastDay(const QDate& first) {
  return first.addMonths(1).addDays(-1);
}

QDate dayOf(const QString& text) {
  return QDate::fromString(text, QStringLiteral("dd.MM.yyyy"));
}

void addRow(RowLoad& load, const QString& code, const QDate& from, const QDate& to) {
  load.rows << QVariantList{code, QDateTime(from, QTime(0, 0)), QDateTime(to, QTime(0, 0)), 0};
}

}  // namespace

bool InitPDVO(SyLibClsDataBase& db, const QString& table) {
  const SyLibClsCompany* co = app().company;
  if (!co) return Fail(kProc, QStringLiteral("Nema otvorene firme."));
  // The year of the periods is the one the table is named for.
  static const QRegularExpression yearAtEnd(QStringLiteral("[1-9][0-9]{3}$"));
  const QRegularExpressionMatch match = yearAtEnd.match(table);
  if (!match.hasMatch())
    return Fail(kProc, QStringLiteral("Tabela %1 nije tabela jedne godine.").arg(table));
  const int year = match.captured().toInt();

  RowLoad load;
  load.table = table;
  load.key = QStringList{QStringLiteral("PDVO_RBR")};
  load.columns = QStringList{QStringLiteral("PDVO_RBR"), QStringLiteral("PDVO_OD"),
                             QStringLiteral("PDVO_DO"), QStringLiteral("PDVO_OBR")};

  const QString& pdv = co->CompanyPdv;
  if (pdv == QLatin1String("2")) {
    for (int q = 1; q <= 4; ++q) {
      const QDate first(year, 3 * q - 2, 1);
      addRow(load, QStringLiteral("0%1").arg(q), first, lastDay(first.addMonths(2)));
    }
    addRow(load, QStringLiteral("KO"), QDate(year, 1, 1), QDate(year, 12, 31));
  } else if (pdv.isEmpty() || pdv == QLatin1String("0") || pdv == QLatin1String("1")) {
    const QDate start = dayOf(co->CompanyGodROd);
    const bool calendar = co->CompanyGodROd.isEmpty() ||
                          (start.isValid() && start == QDate(co->CompanyGod.toInt(), 1, 1));
    if (calendar) {
      for (int m = 1; m <= 12; ++m) {
        const QDate first(year, m, 1);
        addRow(load, QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')), first, lastDay(first));
      }
      addRow(load, QStringLiteral("KO"), QDate(year, 1, 1), QDate(year, 12, 31));
    } else {
      // The months follow a business year that does not start on 1 January.
      const QDate end = dayOf(co->CompanyGodRDo);
      if (!start.isValid() || !end.isValid())
        return Fail(kProc, QStringLiteral("Razdoblje poslovne godine nije ispravno: %1 - %2")
                               .arg(co->CompanyGodROd, co->CompanyGodRDo));
      for (int k = 1; k <= 12; ++k) {
        const int t = start.month() + k - 1;
        const QDate first = t <= 12 ? QDate(start.year(), t, 1) : QDate(end.year(), t - 12, 1);
        addRow(load, QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0')), first, lastDay(first));
      }
      addRow(load, QStringLiteral("KO"), start, end);
    }
  }
  if (load.rows.isEmpty()) return true;
  return WriteRows(db, load, kProc);
}

}  // namespace sy_table_init
