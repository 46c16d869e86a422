#include "weighbridge/sync/syncsettings.h"

#include <QFileInfo>

#include "company/companysecret.h"
#include "company/dbconnection.h"
#include "company/sylibclsdatabase.h"
#include "core/sy_secret.h"

namespace sy_sink {

namespace {

enum Field { Ind, Provider, DataSource, Catalog, User, Password, kFields };
const char* const kFieldKeys[] = {"SINKVAGAIND",         "SINKVAGAPROVIDER", "SINKVAGADATASOURCE",
                                  "SINKVAGAINITCATALOG", "SINKVAGAUSERNAME", "SINKVAGAPASSWORD"};
const QString kDays = QStringLiteral("SINKVAGADEFDANA");
const QString kWeb = QStringLiteral("SINKVAGADEFSWA");
const QString kMaster = QStringLiteral("SINKVAGADEFSMP");
const QString kPartnerDate = QStringLiteral("SINKVAGADATPART");

QString key(int destination, Field f) {
  return QLatin1String(kFieldKeys[f]) + (destination == 1 ? QStringLiteral("2") : QString());
}

QString flag(bool on) {
  return on ? QStringLiteral("1") : QStringLiteral("0");
}

}  // namespace

Settings Load(DbConnection& conn) {
  Settings s;
  DbResult r;
  if (!conn.query(QStringLiteral("SELECT SCFG_SIFRA, SCFG_VALUE FROM SCFG WHERE SCFG_SIFRA "
                                 "LIKE 'SINKVAGA%'"),
                  {}, r))
    return s;
  QHash<QString, QString> values;
  for (const auto& row : r.rows) values.insert(row.value(0).toString(), row.value(1).toString());
  for (int d = 0; d < 2; ++d) {
    Destination& x = s.destination[size_t(d)];
    x.on = values.value(key(d, Ind)) == QLatin1String("1");
    x.provider = values.value(key(d, Provider)) == QLatin1String("MSSQL")
                     ? QStringLiteral("MSSQL")
                     : QStringLiteral("ACCESS");
    x.dataSource = values.value(key(d, DataSource));
    x.catalog = values.value(key(d, Catalog));
    x.user = values.value(key(d, User));
    const QString stored = values.value(key(d, Password));
    if (!sy_secret::Unprotect(stored, &x.password, &x.unreadable)) x.keptPassword = stored;
  }
  s.days = values.value(kDays);
  s.webGoodsOnly = values.value(kWeb) == QLatin1String("1");
  s.masterData = values.value(kMaster) == QLatin1String("1");
  if (values.contains(kPartnerDate)) s.partnerDate = values.value(kPartnerDate);
  return s;
}

bool Save(DbConnection& conn, const Settings& s, QString* error) {
  QList<std::pair<QString, QString>> rows;
  for (int d = 0; d < 2; ++d) {
    const Destination& x = s.destination[size_t(d)];
    QString password = x.password.isEmpty() ? x.keptPassword : QString();
    if (!x.password.isEmpty() && !company_secret::Protect(conn, x.password, &password, error))
      return false;
    rows << std::pair{key(d, Ind), flag(x.on)} << std::pair{key(d, Provider), x.provider}
         << std::pair{key(d, DataSource), x.dataSource} << std::pair{key(d, Catalog), x.catalog}
         << std::pair{key(d, User), x.user} << std::pair{key(d, Password), password};
  }
  rows << std::pair{kDays, s.days} << std::pair{kWeb, flag(s.webGoodsOnly)}
       << std::pair{kMaster, flag(s.masterData)} << std::pair{kPartnerDate, s.partnerDate};
  DbTransaction tx(conn);
  for (const auto& [k, v] : rows) {
    qint64 changed = 0;
    const bool ok =
        conn.exec(QStringLiteral("UPDATE SCFG SET SCFG_VALUE = ? WHERE SCFG_SIFRA = ?"), {v, k},
                  &changed) &&
        (changed > 0 ||
         conn.exec(QStringLiteral("INSERT INTO SCFG (SCFG_SIFRA, SCFG_VALUE) VALUES (?, ?)"),
                   {k, v}));
    if (!ok) {
      if (error) *error = conn.lastError();
      return false;
    }
  }
  if (tx.commit()) return true;
  if (error) *error = conn.lastError();
  return false;
}

int ChosenDestination(const Settings& s) {
  return s.destination[1].on ? 1 : 0;
}

void SetUp(SyLibClsDataBase& db, const Destination& d) {
  db.DatabaseProvider =
      d.provider == QLatin1String("MSSQL") ? QStringLiteral("MSSQL") : QStringLiteral("ACCESS");
  db.DatabaseDataSource = d.dataSource;
  db.DatabaseInitCatalog = d.catalog;
  db.DatabaseUser = d.user;
  db.DatabasePass = d.password;
  if (!db.IsServer()) {
    const QFileInfo file(d.dataSource);
    db.DatabasePath = file.absolutePath();
    db.DatabaseName = file.fileName();
    if (d.user.isEmpty()) db.DatabaseUser = QString::fromLatin1(DefaultFileUser);
    if (d.password.isEmpty())
      db.DatabasePass = QString::fromLatin1(SyLibClsDataBase::DefaultAccessPassword);
  }
}

bool Open(SyLibClsDataBase& db, const Destination& d, QString* error) {
  SetUp(db, d);
  if (d.password.isEmpty() && !d.unreadable.isEmpty()) {
    if (error) *error = QStringLiteral("Lozinka baze za sinkronizaciju: ") + d.unreadable;
    return false;
  }
  if (d.dataSource.trimmed().isEmpty()) {
    if (error) *error = QStringLiteral("Podaci za vezu nisu upisani.");
    return false;
  }
  if (db.Connection_OpenExisting()) return true;
  if (error) *error = db.lastError();
  return false;
}

}  // namespace sy_sink
