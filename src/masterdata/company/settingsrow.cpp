#include "masterdata/company/settingsrow.h"

#include <cstring>

#include "company/companysecret.h"
#include "company/dbconnection.h"
#include "company/dbfirstrow.h"
#include "company/recordset.h"
#include "company/sy_util_rs.h"
#include "core/appcontext.h"
#include "core/session.h"
#include "core/sy_secret.h"
#include "schema/sy_tabledef.h"

namespace settings_row {

namespace {

const sy_table::TableDef* definitionOf(const QString& table) {
  for (const sy_table::TableDef& def : sy_table::Definitions())
    if (table == QLatin1String(def.code)) return &def;
  return nullptr;
}

const sy_table::ColumnDef* columnOf(const QString& table, const QString& column) {
  const sy_table::TableDef* def = definitionOf(table);
  if (!def) return nullptr;
  for (const sy_table::ColumnDef& c : def->columns)
    if (column.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0) return &c;
  return nullptr;
}

bool fail(QString* error, const QString& why) {
  if (error) *error = why;
  return false;
}

bool isText(const sy_table::ColumnDef& c) {
  return c.type == AdoType::VarWChar || c.type == AdoType::LongVarWChar;
}

}  // namespace

int Width(const QString& table, const QString& column) {
  const sy_table::ColumnDef* c = columnOf(table, column);
  return c && isText(*c) ? c->size : 0;
}

void CutToWidth(const QString& table, Values& values) {
  for (auto it = values.begin(); it != values.end(); ++it) {
    const int width = Width(table, it.key());
    if (width > 0 && it.value().typeId() == QMetaType::QString)
      it.value() = it.value().toString().left(width);
  }
}

bool FirstRow(DbConnection& conn, const QString& table, Values* row, QString* error) {
  row->clear();
  if (!definitionOf(table)) return fail(error, QStringLiteral("Nepoznata tabela ") + table);
  const DbFirstRow r = QueryFirstRow(conn, QStringLiteral("SELECT * FROM ") + table);
  if (!r.ok()) return fail(error, conn.lastError());
  if (!r.found()) return true;
  for (int i = 0; i < r.columns.size(); ++i)
    row->insert(r.columns[i].name.toUpper(), r.values.value(i));
  return true;
}

bool WriteFirstRow(DbConnection& conn, const QString& table, const Values& values, QString* error) {
  const sy_table::TableDef* def = definitionOf(table);
  if (!def) return fail(error, QStringLiteral("Nepoznata tabela ") + table);
  QStringList sets;
  QVariantList params;
  for (auto it = values.cbegin(); it != values.cend(); ++it) {
    const sy_table::ColumnDef* c = columnOf(table, it.key());
    if (!c || std::strcmp(c->name, "AUTOID") == 0)
      return fail(error, QStringLiteral("Tabela %1 nema polje %2.").arg(table, it.key()));
    sets << QLatin1String(c->name) + QStringLiteral(" = ?");
    params << it.value();
  }
  if (sets.isEmpty()) return true;
  const bool hasAutoId = columnOf(table, QStringLiteral("AUTOID")) != nullptr;
  if (hasAutoId) {
    const DbFirstRow count = QueryFirstRow(conn, QStringLiteral("SELECT COUNT(*) FROM ") + table);
    if (!count.ok()) return fail(error, conn.lastError());
    if (count.value(0).toLongLong() == 0) {
      Recordset rs;
      if (!rs.Open(QStringLiteral("SELECT * FROM ") + table, conn) || !rs.AddNew())
        return fail(error, rs.LastError());
      sy_util::RsSetDefaults(rs);
      if (!rs.Update()) return fail(error, rs.LastError());
    }
  }
  QString sql =
      QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + sets.join(QStringLiteral(", "));
  if (hasAutoId)
    sql +=
        QStringLiteral(" WHERE AUTOID = (SELECT MIN(AUTOID) FROM ") + table + QStringLiteral(")");
  return conn.exec(sql, params) || fail(error, conn.lastError());
}

bool ReadScfg(DbConnection& conn, const QStringList& keys, Values* values, QString* error) {
  values->clear();
  DbResult r;
  if (!conn.query(QStringLiteral("SELECT SCFG_SIFRA, SCFG_VALUE FROM SCFG"), {}, r))
    return fail(error, conn.lastError());
  for (const auto& row : r.rows) {
    const QString key = row.value(0).toString().trimmed().toUpper();
    if (keys.contains(key)) values->insert(key, row.value(1).toString());
  }
  return true;
}

bool PutScfg(DbConnection& conn, const QString& key, const QString& value) {
  return conn.exec(QStringLiteral("DELETE FROM SCFG WHERE SCFG_SIFRA = ?"), {key}) &&
         conn.exec(QStringLiteral("INSERT INTO SCFG (SCFG_SIFRA, SCFG_VALUE) VALUES (?, ?)"),
                   {key, value});
}

bool IsWebAddress(const QString& address) {
  return address.isEmpty() || address.startsWith(QLatin1String("https://"), Qt::CaseInsensitive) ||
         address.startsWith(QLatin1String("http://"), Qt::CaseInsensitive);
}

bool Protect(DbConnection& conn, const QString& plain, QString* stored, QString* why) {
  return company_secret::Protect(conn, plain, stored, why);
}

bool Reveal(const QVariant& stored, QString* plain, QString* why) {
  return sy_secret::Unprotect(stored.toString().trimmed(), plain, why);
}

bool NeedsProtecting(DbConnection& conn, const QString& stored) {
  if (stored.isEmpty() || company_secret::IsCurrent(conn, stored)) return false;
  QString plain;
  return sy_secret::Unprotect(stored, &plain);
}

void ToSession(const Values& dcfg, const Values& scfg) {
  using namespace session_catalogue;
  SessionSettings& s = app().session.settings;
  for (const DcfgField& f : DcfgFields()) {
    const auto it = dcfg.constFind(QLatin1String(f.name));
    if (it != dcfg.constEnd()) Assign(s, app().euro, f.target, it.value());
  }
  for (const ScfgKey& k : ScfgKeys()) {
    const auto it = scfg.constFind(QLatin1String(k.name));
    QVariant value;
    if (it != scfg.constEnd() && ConvertScfg(k.kind, it.value(), &value))
      Assign(s, app().euro, k.target, value);
  }
}

}  // namespace settings_row
