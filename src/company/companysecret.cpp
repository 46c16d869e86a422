#include "company/companysecret.h"

#include "company/dbconnection.h"
#include "company/dbfirstrow.h"
#include "core/appcontext.h"
#include "core/sy_secret.h"

namespace company_secret {

namespace {

bool fail(QString* why, const QString& text) {
  if (why) *why = text;
  return false;
}

// The engine's English text goes to the log; the user reads what happened in Croatian.
bool engineFail(DbConnection& conn, QString* why, const QString& text, const char* proc) {
  app().err.Log(0, text + QStringLiteral(": ") + conn.lastError(), QStringLiteral("company_secret"),
                QLatin1String(proc), QStringLiteral("company_secret"), false);
  return fail(why, text + QStringLiteral(" Pojedinosti su u dnevniku grešaka."));
}

// The company's key id, making key and id when the company has none. The id is written
// only when no other workstation wrote one meanwhile; the loser drops its new key. Were two
// written at once, every workstation takes the same one (the first by value).
bool ensureId(DbConnection& conn, QString* id, QString* why) {
  QString error;
  if (!KeyId(conn, id, &error))
    return engineFail(conn, why, QStringLiteral("Postavke tvrtke nije moguće pročitati."),
                      "ensureId");
  if (!id->isEmpty()) return true;
  const QString fresh = sy_secret::company_key::NewId();
  if (!sy_secret::company_key::Create(fresh, why)) return false;
  const QString key = QLatin1String(kIdKey);
  if (!conn.exec(QStringLiteral("INSERT INTO SCFG (SCFG_SIFRA, SCFG_VALUE) SELECT ?, ? WHERE NOT "
                                "EXISTS (SELECT 1 FROM SCFG WHERE SCFG_SIFRA = ?)"),
                 {key, fresh, key})) {
    sy_secret::company_key::Remove(fresh);
    return engineFail(conn, why, QStringLiteral("Ključ tajni tvrtke nije moguće upisati."),
                      "ensureId");
  }
  if (!KeyId(conn, id, &error))
    return engineFail(conn, why, QStringLiteral("Postavke tvrtke nije moguće pročitati."),
                      "ensureId");
  if (*id != fresh) sy_secret::company_key::Remove(fresh);
  return true;
}

}  // namespace

bool KeyId(DbConnection& conn, QString* id, QString* error) {
  const DbFirstRow row = QueryFirstRow(
      conn, QStringLiteral("SELECT SCFG_VALUE FROM SCFG WHERE SCFG_SIFRA = ? ORDER BY SCFG_VALUE"),
      {QLatin1String(kIdKey)});
  if (!row.ok()) return fail(error, conn.lastError());
  *id = row.value(0).toString().trimmed();
  return true;
}

bool Protect(DbConnection& conn, const QString& plain, QString* stored, QString* why) {
  if (plain.isEmpty()) {
    stored->clear();
    return true;
  }
  QString id;
  return ensureId(conn, &id, why) && sy_secret::ProtectForCompany(id, plain, stored, why);
}

bool IsCurrent(DbConnection& conn, const QString& stored) {
  QString id, error;
  return KeyId(conn, &id, &error) && sy_secret::IsProtectedForCompany(stored, id);
}

bool Export(DbConnection& conn, const QString& file, const QString& passphrase, QString* why) {
  if (passphrase.size() < 8)
    return fail(why, QStringLiteral("Lozinka izvoza mora imati najmanje 8 znakova."));
  QString id;
  if (!ensureId(conn, &id, why)) return false;
  return sy_secret::company_key::Export(id, passphrase, file, why);
}

bool Import(DbConnection& conn, const QString& file, const QString& passphrase, QString* why) {
  QString id, error;
  if (!KeyId(conn, &id, &error))
    return engineFail(conn, why, QStringLiteral("Postavke tvrtke nije moguće pročitati."),
                      "Import");
  if (id.isEmpty())
    return fail(why, QStringLiteral("Ova tvrtka još nema ključ tajni: nema ga što uvesti. Ključ "
                                    "nastaje kad se prvi put spremi lozinka ili ključ servisa."));
  return sy_secret::company_key::Import(file, passphrase, id, why);
}

}  // namespace company_secret
