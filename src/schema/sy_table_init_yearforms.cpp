// Fillers of the form tables of a year: one row per reporting period, every amount at zero.
#include <QDate>
#include <QRegularExpression>

#include "company/sylibclscompany.h"
#include "core/appcontext.h"
#include "schema/sy_table_init.h"
#include "schema/sy_table_init_rows.h"

namespace sy_table_init {
namespace {

const QString kDateFormat = QStringLiteral("dd.MM.yyyy");

// The year a table name ends in, or an empty text (the failure then logged and shown).
QString yearOf(const QString& table, const QString& proc) {
  static const QRegularExpression year(QStringLiteral("^[0-9]{4}$"));
  const QString y = table.right(4);
  if (year.match(y).hasMatch()) return y;
  Fail(proc, QStringLiteral("Naziv tabele ne završava godinom: ") + table);
  return QString();
}

// One row per period, keyed by its number.
bool writePeriods(SyLibClsDataBase& db, const QString& table, const QString& proc,
                  const QStringList& columns, const QVector<QVariantList>& rows) {
  RowLoad load;
  load.table = table;
  load.key = QStringList{columns.first()};
  load.columns = columns;
  load.rows = rows;
  return WriteRows(db, load, proc);
}

// Twelve monthly rows: the month and a heading of the title, the month right-aligned in two
// characters, "/" and the year.
bool fillMonths(SyLibClsDataBase& db, const QString& table, const QString& prefix,
                const QString& title, const QString& proc) {
  const QString year = yearOf(table, proc);
  if (year.isEmpty()) return false;
  QVector<QVariantList> rows;
  for (int m = 1; m <= 12; ++m)
    rows << QVariantList{m, title + QString::number(m).rightJustified(2, QLatin1Char(' ')) +
                                QLatin1Char('/') + year};
  return writePeriods(db, table, proc,
                      {prefix + QStringLiteral("_RBR"), prefix + QStringLiteral("_NAZ")}, rows);
}

// The open company's business year from and to, or false (the failure logged and shown).
bool businessYear(const QString& proc, QDate& from, QDate& to) {
  const SyLibClsCompany* co = app().company;
  if (co) {
    from = QDate::fromString(co->CompanyGodROd, kDateFormat);
    to = QDate::fromString(co->CompanyGodRDo, kDateFormat);
  }
  if (co && from.isValid() && to.isValid()) return true;
  return Fail(proc, QStringLiteral("Poslovna godina otvorene tvrtke nije ispravno zadana."));
}

QString monthYear(int month, int year) {
  return QStringLiteral("%1/%2").arg(month, 2, 10, QLatin1Char('0')).arg(year);
}

}  // namespace

bool InitODOSPL(SyLibClsDataBase& db, const QString& table) {
  return fillMonths(db, table, QStringLiteral("ODOSPL"), QStringLiteral("OBRAZAC SPL ZA "),
                    QStringLiteral("InitODOSPL"));
}
bool InitODOBID(SyLibClsDataBase& db, const QString& table) {
  return fillMonths(db, table, QStringLiteral("ODOBID"), QStringLiteral("OBRAZAC ID ZA "),
                    QStringLiteral("InitODOBID"));
}
bool InitODOBIDPP(SyLibClsDataBase& db, const QString& table) {
  return fillMonths(db, table, QStringLiteral("ODOBID"), QStringLiteral("OBRAZAC ID ZA "),
                    QStringLiteral("InitODOBIDPP"));
}
bool InitODOBIDIR(SyLibClsDataBase& db, const QString& table) {
  return fillMonths(db, table, QStringLiteral("ODOBID"), QStringLiteral("OBRAZAC ID ZA "),
                    QStringLiteral("InitODOBIDIR"));
}
bool InitODOBIDVR(SyLibClsDataBase& db, const QString& table) {
  return fillMonths(db, table, QStringLiteral("ODOBID"), QStringLiteral("OBRAZAC ID ZA "),
                    QStringLiteral("InitODOBIDVR"));
}
bool InitODOBIDD(SyLibClsDataBase& db, const QString& table) {
  return fillMonths(db, table, QStringLiteral("ODOBIDD"), QStringLiteral("OBRAZAC IDD ZA "),
                    QStringLiteral("InitODOBIDD"));
}
bool InitODOBIPP(SyLibClsDataBase& db, const QString& table) {
  return fillMonths(db, table, QStringLiteral("ODOBIPP"), QStringLiteral("OBRAZAC IPP ZA "),
                    QStringLiteral("InitODOBIPP"));
}
bool InitODOBIPP1(SyLibClsDataBase& db, const QString& table) {
  return fillMonths(db, table, QStringLiteral("ODOBIPP1"), QStringLiteral("OBRAZAC IPP-1 ZA "),
                    QStringLiteral("InitODOBIPP1"));
}

bool InitZPZO(SyLibClsDataBase& db, const QString& table) {
  const QString proc = QStringLiteral("InitZPZO");
  const QString year = yearOf(table, proc);
  QDate from, to;
  if (year.isEmpty() || !businessYear(proc, from, to)) return false;
  // A business year from 1 January: its calendar months, headed with the table's year.
  // Otherwise the twelve months from the first one of the business year, each headed with
  // its own month and year.
  const bool calendar = from == QDate(app().company->CompanyGod.toInt(), 1, 1);
  QVector<QVariantList> rows;
  for (int i = 1; i <= 12; ++i) {
    int month = calendar ? i : from.month() + i - 1;
    int periodYear = from.year();
    if (month > 12) {
      month -= 12;
      periodYear = to.year();
    }
    const QDate first(periodYear, month, 1);
    const QString heading = monthYear(month, calendar ? year.toInt() : periodYear);
    rows << QVariantList{QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')),
                         first.toString(kDateFormat),
                         first.addMonths(1).addDays(-1).toString(kDateFormat),
                         QStringLiteral("OBRAZAC PDV-S ZA ") + heading,
                         QStringLiteral("OBRAZAC ZP ZA ") + heading,
                         0};
  }
  return writePeriods(
      db, table, proc,
      {QStringLiteral("ZPZO_RBR"), QStringLiteral("ZPZO_OD"), QStringLiteral("ZPZO_DO"),
       QStringLiteral("ZPZO_1NAZ"), QStringLiteral("ZPZO_2NAZ"), QStringLiteral("ZPZO_OBR")},
      rows);
}

bool InitPPOZ(SyLibClsDataBase& db, const QString& table) {
  const QString proc = QStringLiteral("InitPPOZ");
  const QString year = yearOf(table, proc);
  if (year.isEmpty()) return false;
  // Half-years up to 2014, quarters from 2015.
  const QStringList halves = {QStringLiteral("01.01."), QStringLiteral("30.06."),
                              QStringLiteral("01.07."), QStringLiteral("31.12.")};
  const QStringList quarters = {QStringLiteral("01.01."), QStringLiteral("31.03."),
                                QStringLiteral("01.04."), QStringLiteral("30.06."),
                                QStringLiteral("01.07."), QStringLiteral("30.09."),
                                QStringLiteral("01.10."), QStringLiteral("31.12.")};
  const QStringList& bounds = year <= QLatin1String("2014") ? halves : quarters;
  QVector<QVariantList> rows;
  for (int p = 0; p < bounds.size() / 2; ++p)
    rows << QVariantList{QString::number(p + 1),
                         QStringLiteral("OBRAZAC PPO OD ") + bounds[2 * p] + year +
                             QStringLiteral(" DO ") + bounds[2 * p + 1] + year,
                         0};
  return writePeriods(
      db, table, proc,
      {QStringLiteral("PPOZ_RBR"), QStringLiteral("PPOZ_NAZ"), QStringLiteral("PPOZ_OBR")}, rows);
}

bool InitOPZZ(SyLibClsDataBase& db, const QString& table) {
  const QString proc = QStringLiteral("InitOPZZ");
  const QString year = yearOf(table, proc);
  if (year.isEmpty()) return false;
  const QString heading = QStringLiteral("OBRAZAC OPZ - STANJE NA DAN ");
  QVector<QVariantList> rows{
      {QStringLiteral("1"), heading + QStringLiteral("31.12.") + QString::number(year.toInt() - 1),
       0}};
  // Before 2020 the form also reported the first three quarter ends.
  if (year.toInt() < 2020) {
    const char* ends[] = {"31.03.", "30.06.", "30.09."};
    for (int q = 0; q < 3; ++q)
      rows << QVariantList{QString::number(q + 2), heading + QLatin1String(ends[q]) + year, 0};
  }
  return writePeriods(
      db, table, proc,
      {QStringLiteral("OPZZ_RBR"), QStringLiteral("OPZZ_NAZ"), QStringLiteral("OPZZ_OBR")}, rows);
}

bool InitINODOHZ(SyLibClsDataBase& db, const QString& table) {
  const QString proc = QStringLiteral("InitINODOHZ");
  QDate from, to;
  if (!businessYear(proc, from, to)) return false;
  return writePeriods(
      db, table, proc, {QStringLiteral("INODOHZ_RBR"), QStringLiteral("INODOHZ_NAZ")},
      {{QStringLiteral("1"), QStringLiteral("OBRAZAC INO-DOH ") + from.toString(kDateFormat) +
                                 QLatin1Char('-') + to.toString(kDateFormat)}});
}

bool InitEOSR(SyLibClsDataBase& db, const QString& table) {
  const QString proc = QStringLiteral("InitEOSR");
  const QString year = yearOf(table, proc);
  if (year.isEmpty()) return false;
  return writePeriods(db, table, proc,
                      {QStringLiteral("EOSR_RBR"), QStringLiteral("EOSR_OBR_RAZ_OD"),
                       QStringLiteral("EOSR_OBR_RAZ_DO"), QStringLiteral("EOSR_OBR_AOP_02"),
                       QStringLiteral("EOSR_OBR_BRMJE")},
                      {{1, QStringLiteral("01.01.") + year, QStringLiteral("31.12.") + year,
                        QStringLiteral("0.05"), 12}});
}

bool InitPPPI(SyLibClsDataBase& db, const QString& table) {
  const QString proc = QStringLiteral("InitPPPI");
  const QString year = yearOf(table, proc);
  if (year.isEmpty()) return false;
  return writePeriods(
      db, table, proc,
      {QStringLiteral("PPPI_RBR"), QStringLiteral("PPPI_OBR_GOD"),
       QStringLiteral("PPPI_OBR_RAZ_OD"), QStringLiteral("PPPI_OBR_RAZ_DO")},
      {{1, year, QStringLiteral("01.01.") + year, QStringLiteral("31.12.") + year}});
}

TableFiller TableFillerByName(const QString& name) {
  static const struct {
    const char* name;
    TableFiller filler;
  } fillers[] = {
      {"InitODOSPL", InitODOSPL},     {"InitODOBID", InitODOBID},
      {"InitODOBIDPP", InitODOBIDPP}, {"InitODOBIDIR", InitODOBIDIR},
      {"InitODOBIDVR", InitODOBIDVR}, {"InitODOBIDD", InitODOBIDD},
      {"InitODOBIPP", InitODOBIPP},   {"InitODOBIPP1", InitODOBIPP1},
      {"InitZPZO", InitZPZO},         {"InitPPOZ", InitPPOZ},
      {"InitOPZZ", InitOPZZ},         {"InitINODOHZ", InitINODOHZ},
      {"InitEOSR", InitEOSR},         {"InitPPPI", InitPPPI},
  };
  for (const auto& f : fillers)
    if (name == QLatin1String(f.name)) return f.filler;
  return nullptr;
}

}  // namespace sy_table_init
