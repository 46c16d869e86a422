#include "company/postingdatabase.h"

#include <QFileInfo>

#include "company/companysecret.h"
#include "company/dbconnection.h"
#include "company/dbvalue.h"
#include "company/sylibclsdatabase.h"
#include "core/sy_secret.h"

namespace postingdb {

namespace {

constexpr const char* kPassword = "DSKFFIRMAPASSWORD";

bool fail(QString* why, const QString& text) {
  if (why) *why = text;
  return false;
}

}  // namespace

bool Citaj(DbConnection& own, Postavke* p, QString* why) {
  DbResult cfg;
  if (!own.query(QStringLiteral("SELECT SCFG_SIFRA, SCFG_VALUE FROM SCFG WHERE SCFG_SIFRA LIKE "
                                "'DSKFFIRMA%'"),
                 {}, cfg))
    return fail(why, own.lastError());
  *p = Postavke();
  for (const auto& r : cfg.rows) {
    const QString key = dbvalue::rightTrimmed(r.value(0).toString()).toUpper();
    const QString value = dbvalue::rightTrimmed(r.value(1).toString()).trimmed();
    if (key == QLatin1String("DSKFFIRMAIND"))
      p->ukljuceno = value == QLatin1String("1");
    else if (key == QLatin1String("DSKFFIRMAPROVIDER"))
      p->provider = value.toUpper();
    else if (key == QLatin1String("DSKFFIRMADRIVER"))
      p->driver = value;
    else if (key == QLatin1String("DSKFFIRMADATASOURCE"))
      p->izvor = value;
    else if (key == QLatin1String("DSKFFIRMAINITCATALOG"))
      p->katalog = value;
    else if (key == QLatin1String("DSKFFIRMAUSERNAME"))
      p->korisnik = value;
    else if (key == QLatin1String(kPassword))
      p->lozinka = value;
  }
  return true;
}

std::unique_ptr<SyLibClsDataBase> Baza(const Postavke& p, QString* why) {
  auto db = std::make_unique<SyLibClsDataBase>();
  if (p.provider == QLatin1String("MSSQL")) {
    db->DatabaseProvider = QStringLiteral("MSSQL");
    db->DatabaseDriver = p.driver;
    db->DatabaseDataSource = p.izvor;
    db->DatabaseInitCatalog = p.katalog;
  } else if (p.provider == QLatin1String("ACCESS")) {
    const QFileInfo f(QString(p.izvor).replace(QLatin1Char('\\'), QLatin1Char('/')));
    db->DatabaseProvider = QStringLiteral("ACCESS");
    db->DatabasePath = f.fileName().startsWith(QLatin1String("KVDAT."), Qt::CaseInsensitive)
                           ? f.path()
                           : f.filePath();
    db->DatabaseName = QStringLiteral("KVDAT.db");
  } else {
    fail(why, QStringLiteral("Nepoznata vrsta baze podataka za knjiženje (DSKFFIRMAPROVIDER): ") +
                  p.provider);
    return nullptr;
  }
  db->DatabaseUser = p.korisnik;
  QString reason;
  if (!sy_secret::Unprotect(p.lozinka, &db->DatabasePass, &reason)) {
    fail(why, QStringLiteral("Lozinku baze podataka za knjiženje (DSKFFIRMAPASSWORD) nije moguće "
                             "pročitati.\n") +
                  reason);
    return nullptr;
  }
  return db;
}

bool ZastitiLozinku(DbConnection& own, const Postavke& p, QString* why) {
  if (p.lozinka.isEmpty() || sy_secret::IsProtected(p.lozinka)) return true;
  QString stored;
  if (!company_secret::Protect(own, p.lozinka, &stored, why)) return false;
  if (own.exec(QStringLiteral("UPDATE SCFG SET SCFG_VALUE = ? WHERE SCFG_SIFRA = ?"),
               {stored, QLatin1String(kPassword)}))
    return true;
  return fail(why, own.lastError());
}

std::unique_ptr<SyLibClsDataBase> Otvori(DbConnection& own, bool create, QString* why) {
  if (why) why->clear();
  Postavke p;
  if (!Citaj(own, &p, why) || !p.ukljuceno) return nullptr;
  std::unique_ptr<SyLibClsDataBase> db = Baza(p, why);
  if (!db) return nullptr;
  if (!(create ? db->Connection_Open() : db->Connection_OpenExisting())) {
    fail(why, db->lastError());
    return nullptr;
  }
  // A failed protection leaves the plain value for the next opening; the posting goes on.
  QString ignored;
  ZastitiLozinku(own, p, &ignored);
  return db;
}

}  // namespace postingdb
