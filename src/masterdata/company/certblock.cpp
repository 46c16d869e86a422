#include "masterdata/company/certblock.h"

#include "core/sy_certificate.h"

namespace cert_block {

namespace {

QString col(const QString& prefix, const char* name) {
  return prefix + QLatin1String(name);
}

void putData(const QString& prefix, const sy_certificate::Info* info, Values* c) {
  const sy_certificate::Info none;
  const sy_certificate::Info& i = info ? *info : none;
  c->insert(col(prefix, "SUBJECT"), i.subject);
  c->insert(col(prefix, "SUBJECTNAME"), i.subjectName);
  c->insert(col(prefix, "SUBJECTNAME_OIB"), i.subjectOib);
  c->insert(col(prefix, "ISSUER"), i.issuer);
  c->insert(col(prefix, "ISSUERNAME"), i.issuerName);
  // The empty date of the system stands for none.
  c->insert(col(prefix, "VALIDTODATE"), i.validTo.isValid() ? i.validTo : QDate(1899, 12, 30));
  c->insert(col(prefix, "HASPRIVATEKEY"), i.hasPrivateKey ? 1 : 0);
  // Keys of a file have no container of a certificate store.
  c->insert(col(prefix, "PRIVATEKEY_CONTAINERNAME"), QString());
  c->insert(col(prefix, "PRIVATEKEY_UNIQUECONTAINERNAME"), QString());
  c->insert(col(prefix, "X509CERTIFICATE"), i.x509Base64);
  c->insert(col(prefix, "SERIALNUMBER"), i.serialNumber);
}

}  // namespace

std::optional<codelist::Refusal> Columns(DbConnection& conn, const Values& stored,
                                         const QString& prefix, const Choice& choice,
                                         Values* columns, std::optional<int> fixedStore) {
  Values c;
  const QString file = choice.file.trimmed();
  const QString storedFile = stored.value(col(prefix, "FILENAME")).toString().trimmed();
  const QString storedKey = stored.value(col(prefix, "FILEKEY")).toString().trimmed();
  const int storedStore = stored.value(col(prefix, "STORE")).toInt();
  QString password, unreadable;
  if (choice.password)
    password = *choice.password;
  else if (!settings_row::Reveal(storedKey, &password, &unreadable))
    password.clear();

  if (file.isEmpty()) {
    if (fixedStore || storedStore == kFile || !storedFile.isEmpty()) {
      c.insert(col(prefix, "FILENAME"), QString());
      c.insert(col(prefix, "FILEKEY"), QString());
      putData(prefix, nullptr, &c);
    }
    if (fixedStore) c.insert(col(prefix, "STORE"), *fixedStore);
    *columns = c;
    return std::nullopt;
  }

  c.insert(col(prefix, "STORE"), fixedStore ? *fixedStore : kFile);
  c.insert(col(prefix, "FILENAME"), file);
  const bool unchanged = file == storedFile && !choice.password &&
                         !stored.value(col(prefix, "SUBJECT")).toString().trimmed().isEmpty();
  if (!unchanged) {
    // A file read again needs its password: one this workstation cannot read is asked for.
    if (!unreadable.isEmpty())
      return codelist::Exclaim(unreadable + QStringLiteral("\nIli upišite lozinku certifikata."),
                               col(prefix, "FILEKEY"));
    sy_certificate::Info info;
    const sy_certificate::Status s = sy_certificate::ReadPkcs12(file, password, &info);
    if (s != sy_certificate::Status::Ok)
      return codelist::Exclaim(
          sy_certificate::StatusText(s),
          col(prefix, s == sy_certificate::Status::WrongPassword ? "FILEKEY" : "FILENAME"));
    putData(prefix, &info, &c);
  }
  if (!unchanged || settings_row::NeedsProtecting(conn, storedKey)) {
    QString key, why;
    if (!settings_row::Protect(conn, password, &key, &why))
      return codelist::Exclaim(why, col(prefix, "FILEKEY"));
    c.insert(col(prefix, "FILEKEY"), key);
  }
  settings_row::CutToWidth(QStringLiteral("CERT"), c);
  *columns = c;
  return std::nullopt;
}

bool FileKey(DbConnection& conn, const QString& prefix, QString* password, QString* why) {
  Values row;
  password->clear();
  return settings_row::FirstRow(conn, QStringLiteral("CERT"), &row, why) &&
         settings_row::Reveal(row.value(col(prefix, "FILEKEY")), password, why);
}

}  // namespace cert_block
