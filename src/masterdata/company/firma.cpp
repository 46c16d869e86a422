#include "masterdata/company/firma.h"

#include <QRegularExpression>

#include "company/dbconnection.h"
#include "company/sylibclscompany.h"
#include "core/sy_util_iban.h"
#include "schema/sy_table.h"

namespace firma {

namespace {

using C = SyLibClsCompany;

// The columns that are also the open company's, with its property.
const std::pair<const char*, QString C::*> kCompany[] = {
    {"DCFG_FIRMA_NAZ", &C::CompanyNaz},     {"DCFG_FIRMA_OPI", &C::CompanyOpi},
    {"DCFG_FIRMA_ULI", &C::CompanyUli},     {"DCFG_FIRMA_DRZ", &C::CompanyDrz},
    {"DCFG_FIRMA_PTT", &C::CompanyPtt},     {"DCFG_FIRMA_MJE", &C::CompanyMje},
    {"DCFG_FIRMA_TEL", &C::CompanyTel},     {"DCFG_FIRMA_FAX", &C::CompanyFax},
    {"DCFG_FIRMA_BAN", &C::CompanyBan},     {"DCFG_FIRMA_RAC", &C::CompanyRac},
    {"DCFG_FIRMA_BIC", &C::CompanyBic},     {"DCFG_FIRMA_IBAN", &C::CompanyIban},
    {"DCFG_FIRMA_OIB", &C::CompanyOib},     {"DCFG_FIRMA_MBR", &C::CompanyMbr},
    {"DCFG_FIRMA_PDVID", &C::CompanyPdvId}, {"DCFG_FIRMA_SDJ", &C::CompanySdj},
    {"DCFG_FIRMA_MAIL", &C::CompanyMail},   {"DCFG_FIRMA_WEB", &C::CompanyWeb},
    {"DCFG_FIRMA_ORAC", &C::CompanyOrac},   {"DCFG_FIRMA_PDV", &C::CompanyPdv},
    {"DCFG_FIRMA_NPU", &C::CompanyNpu},
};

const char* const kFurther[] = {
    "DCFG_FIRMA_NDJ",    "DCFG_FIRMA_SIPU",   "DCFG_FIRMA_NIPU",  "DCFG_FIRMA_IMEOBV",
    "DCFG_FIRMA_PREOBV", "DCFG_FIRMA_SZUP",   "DCFG_FIRMA_NZUP",  "DCFG_FIRMA_SOPC",
    "DCFG_FIRMA_NOPC",   "DCFG_FIRMA_ULC",    "DCFG_FIRMA_KBR",   "DCFG_FIRMA_SOBVL",
    "DCFG_FIRMA_NOBVL",  "DCFG_OOSOBA_OIB",   "DCFG_OOSOBA_MBR",  "DCFG_OOSOBA_NAZ",
    "DCFG_OOSOBA_ADR",   "DCFG_OOSOBA_IME",   "DCFG_OOSOBA_PRE",  "DCFG_OOSOBA_PTEL",
    "DCFG_OOSOBA_STEL",  "DCFG_OOSOBA_EMAIL", "DCFG_POSLSUB_IND", "DCFG_POSLSUB_OIB",
    "DCFG_POSLSUB_NAZ",  "DCFG_POSLSUB_IME",  "DCFG_POSLSUB_PRE", "DCFG_PORZAST_IND",
    "DCFG_PORZAST_OIB",  "DCFG_PORZAST_NAZ",  "DCFG_PORZAST_IME", "DCFG_PORZAST_PRE",
    "DCFG_PORZAST_PTT",  "DCFG_PORZAST_MJE",  "DCFG_PORZAST_ULC", "DCFG_PORZAST_KBR"};

const int kScfgWidth = 250;  // SCFG_VALUE

bool isFlag(const QString& column) {
  return column.endsWith(QLatin1String("_IND"));
}
bool isCode(const QString& column) {
  return column == QLatin1String("DCFG_FIRMA_ORAC") || column == QLatin1String("DCFG_FIRMA_PDV");
}

bool validOib(const QString& oib) {
  static const QRegularExpression digits(QStringLiteral("^[0-9]{11}$"));
  return digits.match(oib).hasMatch() && sy_util::KontrolnaZnamenka(oib) == oib.right(1);
}

// The values as written: texts trimmed, flags 0 or 1, the two codes as their digit.
Values written(const Values& form) {
  Values v;
  for (const QString& c : Columns()) {
    if (isFlag(c))
      v.insert(c, form.value(c).toInt() == 1 ? 1 : 0);
    else if (isCode(c))
      v.insert(c, QString::number(form.value(c).toInt()));
    else
      v.insert(c, form.value(c).toString().trimmed());
  }
  return v;
}

}  // namespace

const QStringList& Columns() {
  static const QStringList columns = [] {
    QStringList c;
    for (const auto& [column, member] : kCompany) c << QLatin1String(column);
    for (const char* column : kFurther) c << QLatin1String(column);
    return c;
  }();
  return columns;
}

const QStringList& RegisterKeys() {
  static const QStringList keys{"FIRMASUDREGSUD", "FIRMASUDREGMBS", "FIRMASUDREGTKA",
                                "FIRMASUDREGCUD"};
  return keys;
}

bool Tables(SyLibClsDataBase& db) {
  return sy_table::Table005(db) && sy_table::Table132(db) && sy_table::Table165(db);
}

bool Load(DbConnection& conn, Values* values, QString* error) {
  values->clear();
  Values row, scfg;
  if (!settings_row::FirstRow(conn, QStringLiteral("DCFG"), &row, error) ||
      !settings_row::ReadScfg(conn, RegisterKeys(), &scfg, error))
    return false;
  for (const QString& key : RegisterKeys()) values->insert(key, scfg.value(key).toString());
  for (const QString& c : Columns()) {
    const QVariant v = row.value(c);
    if (isFlag(c))
      values->insert(c, v.toInt());
    else if (isCode(c))
      values->insert(c, v.toString().trimmed().isEmpty() ? 1 : v.toString().left(1).toInt());
    else
      values->insert(c, v.toString());
  }
  return true;
}

std::optional<codelist::Refusal> Check(const Values& form) {
  const Values v = written(form);
  if (v.value(QStringLiteral("DCFG_FIRMA_NAZ")).toString().isEmpty())
    return codelist::Exclaim(QStringLiteral("Naziv firme mora biti upisan!"),
                             QStringLiteral("DCFG_FIRMA_NAZ"));
  for (const char* c :
       {"DCFG_FIRMA_OIB", "DCFG_OOSOBA_OIB", "DCFG_POSLSUB_OIB", "DCFG_PORZAST_OIB"}) {
    const QString oib = v.value(QLatin1String(c)).toString();
    if (!oib.isEmpty() && !validOib(oib))
      return codelist::Exclaim(QStringLiteral("OIB nije ispravan!"), QLatin1String(c));
  }
  for (const QString& key : RegisterKeys())
    if (form.value(key).toString().trimmed().size() > kScfgWidth)
      return codelist::Exclaim(
          QStringLiteral("Upisani tekst je predug: dozvoljeno je najviše %1 znakova!")
              .arg(kScfgWidth),
          key);
  const QString iban = v.value(QStringLiteral("DCFG_FIRMA_IBAN")).toString();
  if (!iban.isEmpty() && sy_util::IbanNumericki(iban) != QLatin1String("1"))
    return codelist::Exclaim(QStringLiteral("IBAN nije ispravan!"),
                             QStringLiteral("DCFG_FIRMA_IBAN"));
  return codelist::TooLong(QStringLiteral("DCFG"), v, QString());
}

codelist::Result Save(DbConnection& conn, SyLibClsCompany* company, const Values& form) {
  if (auto r = Check(form)) return codelist::Result::Refuse(*r);
  const Values v = written(form);
  QString error;
  DbTransaction tx(conn);
  if (!tx.ok()) return codelist::Result::Fail(conn.lastError());
  if (!settings_row::WriteFirstRow(conn, QStringLiteral("DCFG"), v, &error))
    return codelist::Result::Fail(error);
  Values stored;
  if (!settings_row::ReadScfg(conn, RegisterKeys(), &stored, &error))
    return codelist::Result::Fail(error);
  for (const QString& key : RegisterKeys()) {
    const QString value = form.value(key).toString().trimmed();
    if ((!value.isEmpty() || stored.contains(key)) && !settings_row::PutScfg(conn, key, value))
      return codelist::Result::Fail(conn.lastError());
  }
  // The company file goes with the row: written last before the commit, put back if the
  // commit fails.
  const bool hasFile = company && !company->CompanyPath.trimmed().isEmpty();
  SyLibClsCompany before;
  if (company) {
    before = *company;
    for (const auto& [column, member] : kCompany)
      company->*member = v.value(QLatin1String(column)).toString();
  }
  if (hasFile && !company->WriteFirma(company->CompanyPath)) {
    *company = before;
    return codelist::Result::Fail(QStringLiteral("Podatke o firmi nije moguće zapisati u ") +
                                  company->CompanyPath + QStringLiteral("/Details.stf"));
  }
  if (!tx.commit()) {
    const QString why = conn.lastError();
    if (company) {
      *company = before;
      if (hasFile) company->WriteFirma(company->CompanyPath);
    }
    return codelist::Result::Fail(why);
  }
  settings_row::ToSession(v, {});
  return codelist::Result{};
}

}  // namespace firma
