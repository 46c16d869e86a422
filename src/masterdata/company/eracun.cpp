#include "masterdata/company/eracun.h"

#include <QRegularExpression>

#include "company/dbconnection.h"
#include "masterdata/company/certblock.h"
#include "schema/sy_table.h"

namespace eracun {

namespace {

const QString kFina = QStringLiteral("CERT_FINA_");
const char* const kSwitches[] = {"FIRMAMOJERACUN",   "FIRMAEPOSLOVANJE", "FIRMAFINAERACUN",
                                 "FIRMAEDITEL",      "FIRMAPOSTAERACUN", "FIRMAB2BERACUN",
                                 "FIRMAARHIVERACUN", "FIRMAUTF8HRERACUN"};
const char* const kCertShown[] = {"FILENAME", "SUBJECT", "SUBJECTNAME_OIB", "ISSUER",
                                  "VALIDTODATE"};
const int kValueWidth = 250;  // SCFG_VALUE

bool isSwitch(const QString& key) {
  for (const char* s : kSwitches)
    if (key == QLatin1String(s)) return true;
  return false;
}

codelist::Result refuse(const QString& text, const QString& field) {
  return codelist::Result::Refuse(codelist::Exclaim(text, field));
}

}  // namespace

QString SoftwareId() {
  return QStringLiteral("Xiywdox-816");
}

const QStringList& Keys() {
  static const QStringList keys = [] {
    QStringList k;
    for (const char* s : kSwitches) k << QLatin1String(s);
    k << QStringList{"FIRMAMOJERACUNID",     "FIRMAMOJERACUNPASS",   "FIRMAMOJERACUNSOFTID",
                     "FIRMAMOJERACUNURL",    "FIRMAEPOSLOVANJEID",   "FIRMAEPOSLOVANJEPASS",
                     "FIRMAEPOSLOVANJESOFT", "FIRMAEPOSLOVANJEURL",  "FIRMAEPOSLOVANJEAPIK",
                     "FIRMAFINAERACUNURL",   "FIRMAFINAERACUNSCERT", "FIRMAEDITELGLN",
                     "FIRMAEDITELFOLDERRAC", "FIRMAEDITELFOLDEROTP", "FIRMAEDITELMETRORAC",
                     "FIRMAEDITELMETROOTP",  "FIRMAEDITELMETROOIB"};
    return k;
  }();
  return keys;
}

const QStringList& SecretKeys() {
  static const QStringList keys{"FIRMAMOJERACUNPASS", "FIRMAEPOSLOVANJEPASS",
                                "FIRMAEPOSLOVANJEAPIK"};
  return keys;
}

bool Tables(SyLibClsDataBase& db) {
  return sy_table::Table005(db) && sy_table::Table165(db);
}

bool Load(DbConnection& conn, Values* values, QString* error) {
  values->clear();
  Values scfg, cert;
  if (!settings_row::ReadScfg(conn, Keys() + QStringList{"FIRMAEDITELFOLDER"}, &scfg, error) ||
      !settings_row::FirstRow(conn, QStringLiteral("CERT"), &cert, error))
    return false;
  for (const QString& key : Keys()) {
    const QString value = scfg.value(key).toString();
    if (SecretKeys().contains(key))
      values->insert(key + QStringLiteral("_STORED"), value.trimmed().isEmpty() ? 0 : 1);
    else
      values->insert(key, isSwitch(key) ? QVariant(value.toInt() == 1 ? 1 : 0) : QVariant(value));
  }
  // The software identifiers the services expect, proposed until the company has its own.
  if (!scfg.contains(QStringLiteral("FIRMAMOJERACUNSOFTID")))
    values->insert(QStringLiteral("FIRMAMOJERACUNSOFTID"), SoftwareId());
  if (!scfg.contains(QStringLiteral("FIRMAEPOSLOVANJESOFT")))
    values->insert(QStringLiteral("FIRMAEPOSLOVANJESOFT"), SoftwareId().toUpper());
  const QString older = scfg.value(QStringLiteral("FIRMAEDITELFOLDER")).toString();
  for (const char* folder : {"FIRMAEDITELFOLDERRAC", "FIRMAEDITELFOLDEROTP"})
    if (values->value(QLatin1String(folder)).toString().isEmpty())
      values->insert(QLatin1String(folder), older);
  for (const char* c : kCertShown)
    values->insert(kFina + QLatin1String(c), cert.value(kFina + QLatin1String(c)));
  return true;
}

codelist::Result Save(DbConnection& conn, const Values& form, const Typed& typed) {
  const auto text = [&form](const char* key) {
    return form.value(QLatin1String(key)).toString().trimmed();
  };
  if (form.value(QStringLiteral("FIRMAMOJERACUN")).toInt() == 1 &&
      text("FIRMAMOJERACUNSOFTID") != SoftwareId())
    return refuse(QStringLiteral("Šifra programa (Software ID) nije točno upisan!"),
                  QStringLiteral("FIRMAMOJERACUNSOFTID"));
  for (const char* key : {"FIRMAMOJERACUNURL", "FIRMAEPOSLOVANJEURL", "FIRMAFINAERACUNURL"})
    if (!settings_row::IsWebAddress(text(key)))
      return refuse(QStringLiteral("Adresa servisa mora početi s \"https://\"!"),
                    QLatin1String(key));
  static const QRegularExpression oib(QStringLiteral("^[0-9]{11}$"));
  if (!text("FIRMAEDITELMETROOIB").isEmpty() && !oib.match(text("FIRMAEDITELMETROOIB")).hasMatch())
    return refuse(QStringLiteral("OIB mora imati točno 11 znamenki!"),
                  QStringLiteral("FIRMAEDITELMETROOIB"));

  QString error;
  Values stored, certRow;
  if (!settings_row::ReadScfg(conn, Keys(), &stored, &error) ||
      !settings_row::FirstRow(conn, QStringLiteral("CERT"), &certRow, &error))
    return codelist::Result::Fail(error);

  Values scfg;
  for (const QString& key : Keys()) {
    if (isSwitch(key)) {
      scfg.insert(key, QString::number(form.value(key).toInt() == 1 ? 1 : 0));
      continue;
    }
    if (!SecretKeys().contains(key)) {
      const QString value = form.value(key).toString().trimmed();
      if (value.size() > kValueWidth)
        return refuse(QStringLiteral("Upisani tekst je predug: dozvoljeno je najviše %1 znakova!")
                          .arg(kValueWidth),
                      key);
      // The services take their own default for a key the company does not have (an empty
      // one counts as given): a key left empty is not made.
      if (!value.isEmpty() || stored.contains(key)) scfg.insert(key, value);
      continue;
    }
    // A secret: a typed one replaces it, an untouched one stays (protected from now on).
    const QString kept = stored.value(key).toString().trimmed();
    if (!typed.contains(key) && !settings_row::NeedsProtecting(conn, kept)) continue;
    QString plain = typed.value(key), protectedValue, why;
    if (!typed.contains(key)) settings_row::Reveal(kept, &plain, &why);
    if (!settings_row::Protect(conn, plain, &protectedValue, &why)) return refuse(why, key);
    if (protectedValue.size() > kValueWidth)
      return refuse(QStringLiteral("Upisana lozinka je preduga!"), key);
    scfg.insert(key, protectedValue);
  }

  Values cert;
  const auto password = typed.constFind(kFina + QStringLiteral("FILEKEY"));
  const cert_block::Choice choice{
      form.value(kFina + QStringLiteral("FILENAME")).toString(),
      password == typed.constEnd() ? std::nullopt : std::optional<QString>(*password)};
  if (auto refusal = cert_block::Columns(conn, certRow, kFina, choice, &cert, 0))
    return codelist::Result::Refuse(*refusal);
  // The service finds the certificate by its subject: the file's, unless one is given.
  if (scfg.value(QStringLiteral("FIRMAFINAERACUNSCERT")).toString().isEmpty()) {
    const QString subject = cert.contains(kFina + QStringLiteral("SUBJECT"))
                                ? cert.value(kFina + QStringLiteral("SUBJECT")).toString()
                                : certRow.value(kFina + QStringLiteral("SUBJECT")).toString();
    scfg.insert(QStringLiteral("FIRMAFINAERACUNSCERT"), subject.trimmed());
  }

  DbTransaction tx(conn);
  if (!tx.ok()) return codelist::Result::Fail(conn.lastError());
  for (auto it = scfg.cbegin(); it != scfg.cend(); ++it)
    if (!settings_row::PutScfg(conn, it.key(), it.value().toString()))
      return codelist::Result::Fail(conn.lastError());
  if (!settings_row::WriteFirstRow(conn, QStringLiteral("CERT"), cert, &error))
    return codelist::Result::Fail(error);
  if (!tx.commit()) return codelist::Result::Fail(conn.lastError());
  settings_row::ToSession({}, scfg);
  return codelist::Result{};
}

}  // namespace eracun
