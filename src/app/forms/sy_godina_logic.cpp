#include "app/forms/sy_godina_logic.h"

#include "company/dbfirstrow.h"
#include "company/recordset.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/eurosession.h"
#include "schema/sy_catalogue.h"
#include "schema/sy_table.h"

namespace sy_godina_logic {

namespace {

const QString kModule = QStringLiteral("sy_godina");

// The first row of a one-row query; false when the query fails or gives no row.
bool firstRow(SyLibClsDataBase& db, const QString& sql, QVector<QVariant>& row) {
  const DbFirstRow r = QueryFirstRow(db.Connection(), sql);
  row = r.values;
  return r.found();
}

QString text(const QVariant& v) {
  return v.isValid() ? v.toString().trimmed() : QString();
}

}  // namespace

QString DateText(const QDate& d) {
  return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

QDate DateOf(const QString& t) {
  if (t.size() < 10) return {};
  bool okY = false, okM = false, okD = false;
  const int y = t.mid(6, 4).toInt(&okY);
  const int m = t.mid(3, 2).toInt(&okM);
  const int d = t.mid(0, 2).toInt(&okD);
  if (!okY || !okM || !okD) return {};
  return QDate(y, m, d);
}

QString YearOf(const QString& box) {
  return box.left(4).trimmed();
}

bool YearValid(const QString& box) {
  const QString t = box.trimmed();
  if (t.size() != 4) return false;
  for (const QChar c : t)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  const int y = t.toInt();
  return y > 1900 && y < 2999;
}

QString YearMessage() {
  return QStringLiteral(
      "Poslovna godina nije dobro upisana!\n"
      "Upišite godinu s četiri znamenke, od 1901 do 2998.");
}

bool WholeYear(const QDate& from, const QDate& to) {
  if (!from.isValid() || !to.isValid()) return false;
  const qint64 days = from.daysTo(to) + 1;
  return days == 365 || days == 366;
}

QString CurrencyOfYear(int drz, const QString& year, const QString& current) {
  if (drz >= 2 && drz <= 6) return current;
  return year.toInt() >= 2023 ? QStringLiteral("EUR") : QStringLiteral("KN");
}

QString RememberedYear(SyLibClsDataBase& db) {
  QVector<QVariant> row;
  if (!firstRow(db, QStringLiteral("SELECT DCFG_FIRMA_GOD FROM DCFG"), row)) return {};
  return text(row.value(0));
}

Period ShowYear(SyLibClsDataBase& db, SyLibClsCompany& co, const QString& year) {
  const int y = year.toInt();
  Period p{QDate(y, 1, 1), QDate(y, 12, 31)};
  co.CompanyGodROd = DateText(p.from);
  co.CompanyGodRDo = DateText(p.to);
  sy_table::Table219(db, QStringLiteral("FGOD") + year, true);
  QVector<QVariant> row;
  if (firstRow(db, QStringLiteral("SELECT FGOD_GODROD, FGOD_GODRDO FROM FGOD") + year, row)) {
    if (!text(row.value(0)).isEmpty()) p.from = DateOf(text(row.value(0)));
    if (!text(row.value(1)).isEmpty()) p.to = DateOf(text(row.value(1)));
  }
  return p;
}

bool Apply(SyLibClsDataBase& db, SyLibClsCompany& co, EuroSession& euro, const Choice& c) {
  co.CompanyGod = c.year;
  co.CompanyGodROd = DateText(c.from);
  co.CompanyGodRDo = DateText(c.to);
  euro.CompanyGod = c.year;
  // A year without its own VAT row keeps the method the session had.
  QVector<QVariant> row;
  if (firstRow(db, QStringLiteral("SELECT PDVN_ORAC FROM PDVN") + c.year, row) &&
      !text(row.value(0)).isEmpty())
    co.CompanyOrac = text(row.value(0));
  euro.DCFG_VAL = CurrencyOfYear(euro.DCFG_DRZ, c.year, euro.DCFG_VAL);
  if (!c.remember) return true;

  if (!co.WriteFirmaGodina(co.CompanyPath)) {
    app().err.Log(0, QStringLiteral("Datoteka \"Details.stf\" nije zapisana: ") + co.CompanyPath,
                  kModule, QStringLiteral("cmdb_uredu_Click"), kModule, true);
    return false;
  }
  DbConnection& conn = db.Connection();
  DbTransaction tx(conn);
  // Both tables hold a single row.
  const bool ok =
      tx.ok() && conn.exec(QStringLiteral("UPDATE DCFG SET DCFG_FIRMA_GOD = ?"), {c.year}) &&
      conn.exec(QStringLiteral("UPDATE FGOD%1 SET FGOD_GODROD = ?, FGOD_GODRDO = ?").arg(c.year),
                {co.CompanyGodROd, co.CompanyGodRDo}) &&
      tx.commit();
  if (!ok) {
    app().err.Log(conn.lastErrorNumber(), conn.lastError(), kModule,
                  QStringLiteral("cmdb_uredu_Click"), kModule, true);
  }
  return ok;
}

bool NeedsOpening(SyLibClsDataBase& db, const QString& year, int checkTableExist) {
  return checkTableExist == 0 && !db.DatabaseTable_Exist(QStringLiteral("ZDOK") + year);
}

int OpenYear(SyLibClsDataBase& db, const std::function<void(int)>& progress) {
  return sy_table_init::RunCatalogue(db, progress);
}

QString StatusText(const SyLibClsCompany& co) {
  return co.CompanyGod + QStringLiteral("][") + co.CompanyGodROd + QLatin1Char('-') +
         co.CompanyGodRDo;
}

}  // namespace sy_godina_logic
