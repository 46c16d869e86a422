#include "partners/exchange/partnerimport.h"

#include <QHash>
#include <QSet>

#include "company/dbfirstrow.h"
#include "core/sy_util_text.h"
#include "dbtools/exchange/rowsource.h"
#include "dbtools/exchange/tableimport.h"
#include "dbtools/exchange/valueconvert.h"
#include "partners/reckoning/partner.h"

namespace partner_import {

namespace {

bool fail(QString* error, const QString& text) {
  if (error) *error = text;
  return false;
}

const QString kCode = QStringLiteral("PART_SIF");

// A sheet that could not be read: its message for the user, the reader's own text to the log.
bool failed(const exchange::RowSource& src, QString* error) {
  exchange::LogDetail(src, QStringLiteral("mp_e_part"));
  return fail(error, src.error());
}

}  // namespace

bool ReadEracunSheet(const QString& path, QVector<EracunRow>* rows, QString* error) {
  exchange::SourceOptions o;
  o.minColumns = 5;
  auto src = exchange::OpenSource(path, o);
  if (!src->open()) return failed(*src, error);
  rows->clear();
  QVector<QVariant> row;
  while (src->next(row))
    *rows << EracunRow{exchange::CellText(row.value(1)), exchange::CellText(row.value(2)),
                       exchange::CellText(row.value(3)), exchange::CellText(row.value(4))};
  return src->error().isEmpty() || failed(*src, error);
}

bool ImportEracun(DbConnection& conn, const QVector<EracunRow>& rows, EracunResult* result,
                  QString* error) {
  *result = {};
  DbTransaction tx(conn);
  if (!tx.ok()) return fail(error, conn.lastError());
  int line = 1;  // the sheet's first row is its title row
  for (const EracunRow& r : rows) {
    const QString at = QStringLiteral("Redak %1: ").arg(++line);
    if (!sy_util::IsEmail(r.mail)) {
      result->skipped << at + QStringLiteral("e-mail adresa \"%1\" nije ispravna.").arg(r.mail);
      continue;
    }
    if (r.oib.isEmpty()) {
      result->skipped << at + QStringLiteral("OIB nije upisan.");
      continue;
    }
    ++result->rows;
    qint64 n = 0;
    if (!conn.exec(QStringLiteral("UPDATE PART SET PART_ERACUN = 1, PART_ERACUNEMAIL = ? "
                                  "WHERE PART_OIB = ?"),
                   {r.mail.left(255), r.oib}, &n) ||
        !conn.exec(QStringLiteral("UPDATE PART SET PART_EMA = ? WHERE PART_OIB = ? AND "
                                  "(PART_EMA IS NULL OR PART_EMA = '')"),
                   {r.mail.left(50), r.oib}))
      return fail(error, conn.lastError());
    result->partners += int(n);
    if (n == 0) result->skipped << at + QStringLiteral("nijedan partner nema OIB %1.").arg(r.oib);
  }
  return tx.commit() || fail(error, conn.lastError());
}

bool ReadFieldMap(DbConnection& conn, QStringList* fields, QString* error) {
  DbResult r;
  if (!conn.query(QStringLiteral("SELECT DXLS_FIELDNAME FROM DXLS WHERE DXLS_TABLENAME = ? "
                                 "ORDER BY DXLS_XLSCOLUMN, DXLS_FIELDNAME"),
                  {QStringLiteral("PART")}, r))
    return fail(error, conn.lastError());
  fields->clear();
  for (const auto& row : r.rows) *fields << row.value(0).toString().trimmed();
  return true;
}

bool ReadSheet(const QString& path, int columns, QVector<QVector<QVariant>>* rows,
               int* sheetColumns, QString* error) {
  exchange::SourceOptions o;
  o.minColumns = columns;
  auto src = exchange::OpenSource(path, o);
  if (!src->open()) return failed(*src, error);
  if (src->fields().size() > columns)
    return fail(error, src->messageFile(
                           QStringLiteral("list ima %1 stupaca, a definicija polja za import %2")
                               .arg(src->fields().size())
                               .arg(columns)));
  // The reader pads the fields to the map with unnamed ones: the sheet's own end at its
  // last titled column.
  if (sheetColumns) {
    *sheetColumns = 0;
    for (int i = 0; i < src->fields().size(); ++i)
      if (!src->fields()[i].trimmed().isEmpty()) *sheetColumns = i + 1;
  }
  rows->clear();
  QVector<QVariant> row;
  while (src->next(row)) {
    row.resize(columns);
    *rows << row;
  }
  return src->error().isEmpty() || failed(*src, error);
}

namespace {

// A checked sheet row: the values of the written columns, converted to their types.
struct Checked {
  QString code;
  QVariantMap values;  // PART column name -> value, the code included
};

bool domestic(const QVariantMap& values) {
  const QString c = values.value(QStringLiteral("PART_DRZ")).toString().trimmed().toUpper();
  return c.isEmpty() || c == QLatin1String("HR") || c == QLatin1String("HRV");
}

bool writePartner(DbConnection& conn, const Checked& row, PartnerResult* result) {
  QStringList sets;
  QVariantList params;
  for (auto it = row.values.cbegin(); it != row.values.cend(); ++it) {
    if (it.key() == kCode) continue;
    sets << it.key() + QStringLiteral(" = ?");
    params << it.value();
  }
  const DbFirstRow found =
      QueryFirstRow(conn, QStringLiteral("SELECT AUTOID FROM PART WHERE PART_SIF = ?"), {row.code});
  if (!found.ok()) return false;
  if (found.found()) {
    if (!sets.isEmpty()) {
      params << found.value(0);
      if (!conn.exec(QStringLiteral("UPDATE PART SET ") + sets.join(QStringLiteral(", ")) +
                         QStringLiteral(" WHERE AUTOID = ?"),
                     params))
        return false;
    }
    ++result->updated;
  } else {
    QString e;
    if (!exchange::InsertWithDefaults(conn, QStringLiteral("PART"), row.values, &e)) return false;
    ++result->added;
  }
  const DbFirstRow has = QueryFirstRow(
      conn, QStringLiteral("SELECT COUNT(*) FROM DAOT WHERE DAOT_PAR = ?"), {row.code});
  if (!has.ok()) return false;
  if (has.value(0).toInt() > 0) return true;
  const DbFirstRow p = QueryFirstRow(
      conn,
      QStringLiteral("SELECT PART_NAZ, PART_OPI, PART_ULI, PART_DRZ, PART_PTT, PART_MJE "
                     "FROM PART WHERE PART_SIF = ?"),
      {row.code});
  if (!p.found()) return false;
  QVariantMap address{{QStringLiteral("DAOT_PAR"), row.code},
                      {QStringLiteral("DAOT_SIF"), QStringLiteral("001")}};
  for (const char* f : {"NAZ", "OPI", "ULI", "DRZ", "PTT", "MJE"})
    address.insert(QStringLiteral("DAOT_") + QLatin1String(f),
                   p.value(QStringLiteral("PART_") + QLatin1String(f)));
  QString e;
  if (!exchange::InsertWithDefaults(conn, QStringLiteral("DAOT"), address, &e)) return false;
  ++result->addresses;
  return true;
}

}  // namespace

bool ImportPartners(DbConnection& conn, const QStringList& fields,
                    const QVector<QVector<QVariant>>& rows, bool checkOib, PartnerResult* result,
                    QString* error) {
  *result = {};
  // Only the catalogue's names reach SQL text: a map name is used when it is a PART column.
  QHash<QString, DbColumn> part;
  for (const DbColumn& c : conn.tableColumns(QStringLiteral("PART")))
    part.insert(c.name.toUpper(), c);
  if (part.isEmpty()) return fail(error, QStringLiteral("Tabela PART ne postoji!"));
  QVector<DbColumn> target(fields.size());
  int codeAt = -1;
  for (int i = 0; i < fields.size(); ++i) {
    const QString name = fields[i].toUpper();
    if (name == QLatin1String("AUTOID") || !part.contains(name)) {
      if (!name.isEmpty()) result->ignored << fields[i];
      continue;
    }
    target[i] = part.value(name);
    target[i].name = name;
    if (name == kCode) codeAt = i;
  }
  if (codeAt < 0)
    return fail(error, QStringLiteral("Definicija polja za import nema polje šifre partnera "
                                      "(PART_SIF): uvoz nije moguć."));
  const int codeSize = part.value(kCode).definedSize;

  QVector<Checked> checked;
  QHash<QString, int> seen;  // code (upper case) -> sheet row
  for (int r = 0; r < rows.size(); ++r) {
    const int line = r + 2;  // the sheet's first row is its title row
    const QString at = QStringLiteral("Redak %1: ").arg(line);
    Checked c;
    QStringList wrong;
    for (int i = 0; i < fields.size(); ++i) {
      if (target[i].name.isEmpty()) continue;
      QVariant v;
      QString what;
      const QVariant in = i == codeAt || target[i].adoType == AdoType::VarWChar
                              ? QVariant(exchange::CellText(rows[r].value(i)))
                              : rows[r].value(i);
      if (!exchange::ConvertToColumn(in, target[i], &v, &what))
        wrong << target[i].name + QStringLiteral(" (") + what + QLatin1Char(')');
      else
        c.values.insert(target[i].name, v);
    }
    c.code = exchange::CellText(rows[r].value(codeAt));
    if (c.code.isEmpty()) {
      result->refused << at + QStringLiteral("šifra partnera je prazna.");
      continue;
    }
    if (codeSize > 0 && c.code.size() > codeSize) {
      result->refused << at + QStringLiteral("šifra partnera %1 dulja je od %2 znakova.")
                                  .arg(c.code)
                                  .arg(codeSize);
      continue;
    }
    const QString key = c.code.toUpper();
    if (seen.contains(key)) {
      result->refused << at + QStringLiteral("šifra partnera %1 već je u retku %2.")
                                  .arg(c.code)
                                  .arg(seen.value(key));
      continue;
    }
    seen.insert(key, line);
    if (!wrong.isEmpty()) {
      result->refused << at + QStringLiteral("neispravna vrijednost: ") +
                             wrong.join(QStringLiteral(", ")) + QLatin1Char('.');
      continue;
    }
    const QString oib = c.values.value(QStringLiteral("PART_OIB")).toString().trimmed();
    if (checkOib && !oib.isEmpty() && domestic(c.values) && !partner::OibValid(oib)) {
      result->refused << at + QStringLiteral("OIB %1 partnera %2 nije ispravan.").arg(oib, c.code);
      continue;
    }
    checked << c;
  }
  if (!result->refused.isEmpty()) return true;

  DbTransaction tx(conn);
  if (!tx.ok()) return fail(error, conn.lastError());
  for (const Checked& c : checked)
    if (!writePartner(conn, c, result)) {
      const QString why = conn.lastError();
      *result = PartnerResult{0, 0, 0, result->ignored, {}};
      return fail(error, QStringLiteral("Partner %1: %2").arg(c.code, why));
    }
  if (!tx.commit()) return fail(error, conn.lastError());
  return true;
}

}  // namespace partner_import
