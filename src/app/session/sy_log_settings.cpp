#include "app/session/sy_log_settings.h"
#include <QDate>
#include <QRegularExpression>
#include <cmath>
#include "company/dbfirstrow.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "core/sy_util_val.h"
#include "schema/sy_table.h"
#include "schema/sy_table_init_rows.h"

namespace sy_log {

namespace {

using namespace session_catalogue;

int column(const DbResult& r, const char* name) {
  for (qsizetype i = 0; i < r.columns.size(); ++i)
    if (r.columns[i].name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return int(i);
  return -1;
}

bool isNull(const QVariant& v) {
  return !v.isValid() || v.isNull();
}

QString rtrim(const QString& s) {
  qsizetype n = s.size();
  while (n > 0 && s.at(n - 1) == QLatin1Char(' ')) --n;
  return s.left(n);
}

// A date text of the settings in the form "dd.mm.yyyy"; a text that is no date stays.
QString asDate(const QString& text) {
  for (const char* f : {"d.M.yyyy", "yyyy-MM-dd", "d.M.yy"}) {
    const QDate d = QDate::fromString(text.trimmed(), QLatin1String(f));
    if (d.isValid()) return d.toString(QStringLiteral("dd.MM.yyyy"));
  }
  return text;
}

// The year table name of the settings, or empty for a year that is not four digits.
QString yearTable(const char* code, const QString& year) {
  static const QRegularExpression fourDigits(QStringLiteral("^[0-9]{4}$"));
  return fourDigits.match(year).hasMatch() ? QLatin1String(code) + year : QString();
}

// One row of a table, every column at its type default but those given; AUTOID is left
// to the database.
bool insertRow(DbConnection& c, const QString& table, const QHash<QString, QVariant>& values) {
  QStringList names, marks;
  QVariantList params;
  for (const DbColumn& col : c.tableColumns(table)) {
    if (col.autoIncrement || col.name.compare(QLatin1String("AUTOID"), Qt::CaseInsensitive) == 0)
      continue;
    const QString key = col.name.toUpper();
    QVariant v = sy_table_init::TypeDefault(col);
    if (values.contains(key)) {
      QVariant given = values.value(key);
      if (given.userType() == qMetaTypeId<Currency>())
        given = given.value<Currency>().toPlainString();
      sy_table_init::ToColumnType(given, col, v);
    }
    names << col.name;
    marks << QStringLiteral("?");
    params << v;
  }
  return !names.isEmpty() &&
         c.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(table, names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                params);
}

// A stored value of a settings-row field in the member's type; false when it does not
// convert.
bool dcfgValue(const DcfgField& f, const QVariant& stored, QVariant* out) {
  if (isNull(stored)) {
    *out = f.missingValue;
    return true;
  }
  if (std::holds_alternative<QString SessionSettings::*>(f.target) ||
      std::holds_alternative<QString EuroSession::*>(f.target)) {
    const QString t = rtrim(stored.toString());
    *out = f.emptyIsMissing && t.isEmpty() ? f.missingValue : QVariant(t);
    return true;
  }
  if (std::holds_alternative<Currency SessionSettings::*>(f.target)) {
    if (stored.userType() == qMetaTypeId<Currency>()) {
      *out = stored;
      return true;
    }
    bool ok = false;
    const double d = stored.toDouble(&ok);
    if (!ok) return false;
    *out = QVariant::fromValue(Currency::fromDouble(d));
    return true;
  }
  // A switch may sit in a column of another numeric type (DCFG_SER_VNS is currency).
  bool ok = false;
  qlonglong n = 0;
  {
    const double d = stored.toDouble(&ok);
    if (ok && std::isfinite(d) && std::abs(d) < 1e15)
      n = qlonglong(Round(d));
    else
      ok = false;
  }
  const bool small = std::holds_alternative<qint16 SessionSettings::*>(f.target);
  if (!ok || n < (small ? -32768 : INT32_MIN) || n > (small ? 32767 : INT32_MAX)) return false;
  *out = f.zeroIsMissing && n == 0 ? f.missingValue : QVariant(int(n));
  return true;
}

// The company fields of the settings row, with the width a new row cuts them to.
struct CompanyField {
  const char* column;
  QString SyLibClsCompany::*member;
  int width;
};
const CompanyField kCompanyFields[] = {
    {"DCFG_FIRMA_OPI", &SyLibClsCompany::CompanyOpi, 40},
    {"DCFG_FIRMA_ULI", &SyLibClsCompany::CompanyUli, 40},
    {"DCFG_FIRMA_DRZ", &SyLibClsCompany::CompanyDrz, 40},
    {"DCFG_FIRMA_PTT", &SyLibClsCompany::CompanyPtt, 40},
    {"DCFG_FIRMA_MJE", &SyLibClsCompany::CompanyMje, 40},
    {"DCFG_FIRMA_TEL", &SyLibClsCompany::CompanyTel, 40},
    {"DCFG_FIRMA_FAX", &SyLibClsCompany::CompanyFax, 40},
    {"DCFG_FIRMA_BAN", &SyLibClsCompany::CompanyBan, 40},
    {"DCFG_FIRMA_RAC", &SyLibClsCompany::CompanyRac, 40},
    {"DCFG_FIRMA_BIC", &SyLibClsCompany::CompanyBic, 40},
    {"DCFG_FIRMA_IBAN", &SyLibClsCompany::CompanyIban, 40},
    {"DCFG_FIRMA_OIB", &SyLibClsCompany::CompanyOib, 40},
    {"DCFG_FIRMA_MBR", &SyLibClsCompany::CompanyMbr, 40},
    {"DCFG_FIRMA_SDJ", &SyLibClsCompany::CompanySdj, 40},
    {"DCFG_FIRMA_MAIL", &SyLibClsCompany::CompanyMail, 40},
    {"DCFG_FIRMA_WEB", &SyLibClsCompany::CompanyWeb, 40},
    {"DCFG_FIRMA_NPU", &SyLibClsCompany::CompanyNpu, 40},
    // Read only when not empty, or with a substitute: see readCompany().
    {"DCFG_FIRMA_NAZ", &SyLibClsCompany::CompanyNaz, 40},
    {"DCFG_FIRMA_GOD", &SyLibClsCompany::CompanyGod, 4},
    {"DCFG_FIRMA_ORAC", &SyLibClsCompany::CompanyOrac, 1},
    {"DCFG_FIRMA_PDV", &SyLibClsCompany::CompanyPdv, 1},
    {"DCFG_FIRMA_ROD", &SyLibClsCompany::CompanyROd, 10},
    {"DCFG_FIRMA_RDO", &SyLibClsCompany::CompanyRDo, 10},
};

void readCompany(const DbFirstRow& r, SyLibClsCompany& co) {
  for (const CompanyField& f : kCompanyFields) {
    const int i = r.column(QLatin1String(f.column));
    if (i < 0) continue;
    const QString v = rtrim(r.value(i).toString());
    const QLatin1String name(f.column);
    if (name == QLatin1String("DCFG_FIRMA_NAZ") || name == QLatin1String("DCFG_FIRMA_GOD")) {
      if (!v.isEmpty()) co.*f.member = v;
    } else if (name == QLatin1String("DCFG_FIRMA_ORAC") ||
               name == QLatin1String("DCFG_FIRMA_PDV")) {
      co.*f.member = v.isEmpty() ? QStringLiteral("1") : v;
    } else if (name == QLatin1String("DCFG_FIRMA_ROD") || name == QLatin1String("DCFG_FIRMA_RDO")) {
      if (!v.isEmpty()) co.*f.member = asDate(v);
    } else {
      co.*f.member = v;
    }
  }
}

}  // namespace

bool SettingsLoad::fail(const QString& description, int number) {
  app().err.Log(number, description, QStringLiteral("sy_log"), QStringLiteral("sy_login_susr"),
                QStringLiteral("sy_log"), true);
  return false;
}

SettingsLoad::SettingsLoad(SyLibClsDataBase& db, const SyLibClsCompany& company)
    : company(company), euro(app().euro), db_(db) {}

bool SettingsLoad::Run() {
  if (!EnsureTables()) return false;
  Reset();
  if (!EnsureCertificate() || !ReadScfg()) return false;
  // From here on whatever cannot be read keeps its default.
  ReadDcfg();
  ReadYear();
  ReadSinkonto();
  ApplyRules();
  return true;
}

void SettingsLoad::Commit() {
  app().session.settings = settings;
  app().euro = euro;
  app().CheckTableExist = checkTableExist;
  if (app().company) *app().company = company;
}

bool SettingsLoad::EnsureTables() {
  if (!db_.Connection().isOpen())
    return fail(QStringLiteral("Baza podataka tvrtke nije otvorena."));
  const bool missing = !db_.DatabaseTable_Exist(QStringLiteral("SUSR")) ||
                       !db_.DatabaseTable_Exist(QStringLiteral("SCFG"));
  if (app().CheckTableExist != 0 || missing) {
    const int saved = app().CheckTableExist;
    if (missing) app().CheckTableExist = 1;
    for (int n : {1, 2, 3, 5, 12, 132, 165}) sy_table::TableByNumber(db_, n, QString());
    sy_table::TableByNumber(db_, 214, QString(), true);
    sy_table::TableByNumber(db_, 219, QString(), true);
    app().CheckTableExist = saved;
  }
  // Without its user and settings tables the company cannot be worked with.
  for (const char* t : {"SUSR", "SCFG"})
    if (!db_.DatabaseTable_Exist(QLatin1String(t)))
      return fail(QStringLiteral("Tabela %1 ne postoji u bazi podataka.").arg(QLatin1String(t)));
  return true;
}

void SettingsLoad::Reset() {
  settings.Reset(company.CompanyOrac, &euro);
  checkTableExist = app().options.Table_Exist;
}

bool SettingsLoad::EnsureCertificate() {
  DbConnection& c = db_.Connection();
  const DbFirstRow cert = QueryFirstRow(c, QStringLiteral("SELECT AUTOID FROM CERT"));
  if (!cert.ok()) return fail(c.lastError(), c.lastErrorNumber());
  if (cert.found()) return true;
  if (!insertRow(c, QStringLiteral("CERT"), {})) return fail(c.lastError(), c.lastErrorNumber());
  return true;
}

bool SettingsLoad::ReadScfg() {
  DbConnection& c = db_.Connection();
  DbResult r;
  if (!c.query(QStringLiteral("SELECT * FROM SCFG ORDER BY SCFG_SIFRA"), {}, r))
    return fail(c.lastError(), c.lastErrorNumber());
  const int key = column(r, "SCFG_SIFRA"), value = column(r, "SCFG_VALUE");
  if (key < 0 || value < 0)
    return fail(QStringLiteral("Tabela SCFG nema stupce SCFG_SIFRA i SCFG_VALUE."));
  for (const auto& row : r.rows) {
    const QString k = row.at(key).toString();
    QVariant converted;
    if (k == QLatin1String("CHECKTABLEEXIST")) {
      if (ConvertScfg(ScfgKind::Number, row.at(value), &converted))
        checkTableExist = converted.toInt();
      continue;
    }
    for (const ScfgKey& def : ScfgKeys()) {
      if (k != QLatin1String(def.name)) continue;
      if (!ConvertScfg(def.kind, row.at(value), &converted)) break;
      if (def.oneOrTwo && converted.toInt() != 1 && converted.toInt() != 2)
        converted = def.defaultValue;
      Assign(settings, euro, def.target, converted);
      break;
    }
  }
  return true;
}

void SettingsLoad::ReadDcfg() {
  DbConnection& c = db_.Connection();
  const DbFirstRow r = QueryFirstRow(c, QStringLiteral("SELECT * FROM DCFG"));
  if (!r.ok()) return;
  if (!r.found()) {
    writeNewDcfgRow();
    return;
  }
  for (const DcfgField& f : DcfgFields()) {
    const int i = r.column(QLatin1String(f.name));
    QVariant v;
    if (i >= 0 && dcfgValue(f, r.value(i), &v)) Assign(settings, euro, f.target, v);
  }
  settings.PDV_BRBI = settings.DCFG_KPI_BRBI;
  readCompany(r, company);
}

namespace {
// The columns of a new settings row: the settings' new-row values and the company's data.
QHash<QString, QVariant> newDcfgValues(const SessionSettings& settings, const EuroSession& euro,
                                       const SyLibClsCompany& company) {
  QHash<QString, QVariant> values;
  for (const DcfgField& f : DcfgFields())
    if (f.writtenToNewRow) values.insert(QLatin1String(f.name), Get(settings, euro, f.target));
  for (const CompanyField& f : kCompanyFields)
    values.insert(QLatin1String(f.column), (company.*f.member).left(f.width));
  return values;
}
}  // namespace

void SettingsLoad::writeNewDcfgRow() {
  insertRow(db_.Connection(), QStringLiteral("DCFG"), newDcfgValues(settings, euro, company));
}

bool WriteNewDcfgRow(SyLibClsDataBase& db, const SyLibClsCompany& company, const QString& version) {
  SessionSettings settings;
  EuroSession euro;
  settings.Reset(company.CompanyOrac, &euro);
  QHash<QString, QVariant> values = newDcfgValues(settings, euro, company);
  values.insert(QStringLiteral("DCFG_VER"), version);
  return insertRow(db.Connection(), QStringLiteral("DCFG"), values);
}

void SettingsLoad::ReadYear() {
  DbConnection& c = db_.Connection();
  const QString vat = yearTable("PDVN", company.CompanyGod);
  if (!vat.isEmpty() && db_.DatabaseTable_Exist(vat)) {
    const DbFirstRow r = QueryFirstRow(c, QStringLiteral("SELECT * FROM ") + vat);
    const QString orac = rtrim(r.value(QStringLiteral("PDVN_ORAC")).toString());
    if (!orac.isEmpty()) company.CompanyOrac = orac;
  }
  const int year = int(sy_util::Val(company.CompanyGod));
  company.CompanyGodROd = QStringLiteral("01.01.%1").arg(year, 4, 10, QLatin1Char('0'));
  company.CompanyGodRDo = QStringLiteral("31.12.%1").arg(year, 4, 10, QLatin1Char('0'));
  const QString fgod = yearTable("FGOD", company.CompanyGod);
  if (!fgod.isEmpty() && db_.DatabaseTable_Exist(fgod)) {
    const DbFirstRow r = QueryFirstRow(c, QStringLiteral("SELECT * FROM ") + fgod);
    for (const auto& [name, member] : {std::pair{"FGOD_GODROD", &SyLibClsCompany::CompanyGodROd},
                                       std::pair{"FGOD_GODRDO", &SyLibClsCompany::CompanyGodRDo}}) {
      const QString v = rtrim(r.value(QLatin1String(name)).toString());
      if (!v.isEmpty()) company.*member = asDate(v);
    }
  }
}

void SettingsLoad::ReadSinkonto() {
  DbConnection& c = db_.Connection();
  DbResult r;
  settings.SINKONTO_NOTSET = false;
  if (!c.query(QStringLiteral("SELECT * FROM SCFG WHERE ") +
                   c.dialect().left(QStringLiteral("SCFG_SIFRA"), 8) + QStringLiteral(" = ?"),
               {QStringLiteral("SINKONTO")}, r))
    return;
  if (r.rows.isEmpty()) {
    settings.SINKONTO_NOTSET = true;
    return;
  }
  const int key = column(r, "SCFG_SIFRA"), value = column(r, "SCFG_VALUE");
  for (const auto& row : r.rows) {
    const QString k = row.at(key).toString();
    if ((k == QLatin1String("SINKONTOUSERNAME") || k == QLatin1String("SINKONTOTOKEN")) &&
        (value < 0 || row.at(value).toString().trimmed().isEmpty()))
      settings.SINKONTO_NOTSET = true;
  }
}

void SettingsLoad::ApplyRules() {
  // The currency rule: the euro from business year 2023 unless the country keeps its own.
  const int year = int(sy_util::Val(company.CompanyGod));
  if (euro.DCFG_DRZ < 2 || euro.DCFG_DRZ > 6) {
    euro.DCFG_VAL = year >= 2023 ? QStringLiteral("EUR") : QStringLiteral("KN");
    if (euro.DATUMINDEURO.isEmpty()) euro.DATUMINDEURO = QStringLiteral("20230101");
    if (euro.FIXTECAJEURO == 0) euro.FIXTECAJEURO = 7.5345;
  }
  euro.CompanyGod = company.CompanyGod;
  if (settings.DCFG_KOR == 51) settings.TRGMAXLENSIFART = 20;
  if (settings.POS_NEWDAY == 0) settings.POS_NEWDAY = 5;
  if (settings.DCFG_SER_VNS < 1 || settings.DCFG_SER_VNS > 2) settings.DCFG_SER_VNS = 1;
  settings.POS_NAPCEK = 1;
}

}  // namespace sy_log
