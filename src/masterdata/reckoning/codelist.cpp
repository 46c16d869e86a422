#include "masterdata/reckoning/codelist.h"

#include <cstring>
#include <optional>

#include "company/dbfirstrow.h"
#include "company/recordset.h"
#include "company/sy_util_rs.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "core/sylibclsmsg.h"
#include "schema/sy_tabledef.h"

namespace codelist {

namespace {

// "1 znak", "2 znaka", "5 znakova".
QString characters(int n) {
  const int last = n % 10, lastTwo = n % 100;
  if (last == 1 && lastTwo != 11) return QString::number(n) + QStringLiteral(" znak");
  if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14))
    return QString::number(n) + QStringLiteral(" znaka");
  return QString::number(n) + QStringLiteral(" znakova");
}

const sy_table::TableDef* definitionOf(const QString& table) {
  for (const sy_table::TableDef& def : sy_table::Definitions())
    if (table == QLatin1String(def.code)) return &def;
  return nullptr;
}

Written failed(QString* error, const QString& why) {
  if (error) *error = why;
  return Written::Failed;
}

}  // namespace

bool Blank(const QVariant& v) {
  return v.toString().trimmed().isEmpty();
}

Refusal Exclaim(const QString& text, const QString& field) {
  return {text, SyLibClsMsg::Exclamation, field};
}

std::optional<Refusal> Required(const Record& row,
                                std::initializer_list<std::pair<const char*, const char*>> fields) {
  for (const auto& [field, text] : fields)
    if (Blank(row.value(QLatin1String(field))))
      return Exclaim(QString::fromUtf8(text), QLatin1String(field));
  return std::nullopt;
}

std::optional<Refusal> CodeAndName(const QString& table, const Record& row) {
  const QByteArray code = (table + QStringLiteral("_SIF")).toLatin1();
  const QByteArray name = (table + QStringLiteral("_NAZ")).toLatin1();
  if (auto r = Required(row, {{code.constData(), "Šifra mora biti popunjena!"},
                              {name.constData(), "Naziv mora biti popunjen!"}}))
    return r;
  return TooLong(table, row, QLatin1String(code));
}

std::optional<Refusal> TooLong(const QString& table, const Record& row, const QString& codeField) {
  const sy_table::TableDef* def = definitionOf(table);
  if (!def) return std::nullopt;
  for (const sy_table::ColumnDef& c : def->columns) {
    const QString name = QLatin1String(c.name);
    if (c.type != AdoType::VarWChar || !row.contains(name)) continue;
    if (row.value(name).toString().trimmed().size() <= c.size) continue;
    const QString text =
        name == codeField
            ? QStringLiteral("Šifra može imati najviše ") + characters(c.size) + QLatin1Char('!')
            : QStringLiteral("Upisani tekst je predug: dozvoljeno je najviše ") +
                  characters(c.size) + QLatin1Char('!');
    return Exclaim(text, name);
  }
  return std::nullopt;
}

bool ReadNumber(const QVariant& typed, double* value) {
  if (Blank(typed)) {
    *value = 0;
    return true;
  }
  if (typed.typeId() != QMetaType::QString) {
    bool ok = false;
    *value = typed.toDouble(&ok);
    return ok;
  }
  return sy_format::ParseNumber(typed.toString().trimmed(), *value);
}

Result ResultOf(Written written, const QString& codeField, const QString& error) {
  switch (written) {
    case Written::Saved:
      return {};
    case Written::Duplicate:
      return Result::Refuse({QStringLiteral("Šifra postoji u evidenciji!"),
                             SyLibClsMsg::Information, codeField, true});
    case Written::Failed:
      break;
  }
  return Result::Fail(error);
}

Written Write(Recordset& list, const Table& table, Record row, bool adding, QString* error,
              const std::function<bool(DbConnection&)>& also) {
  DbConnection* conn = list.ActiveConnection();
  if (!conn) return failed(error, QStringLiteral("Popis nije otvoren."));
  QStringList conditions;
  QVariantList key;
  for (const QString& field : table.key) {
    const QString value = row.value(field).toString().trimmed();
    row.insert(field, value);
    conditions << field + QStringLiteral(" = ?");
    key << value;
  }

  // Optional so a failure can roll back before the list reads the table again.
  std::optional<DbTransaction> tx(std::in_place, *conn);
  if (!tx->ok()) return failed(error, conn->lastError());
  if (adding) {
    const DbFirstRow found =
        QueryFirstRow(*conn,
                      QStringLiteral("SELECT COUNT(*) FROM ") + table.name +
                          QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND ")),
                      key);
    if (!found.ok()) return failed(error, conn->lastError());
    if (found.value(0).toLongLong() > 0) return Written::Duplicate;
    if (!list.AddNew()) return failed(error, list.LastError());
    sy_util::RsSetDefaults(list);
  }
  bool written = true;
  for (auto it = row.cbegin(); it != row.cend() && written; ++it)
    if (list.FieldIndex(it.key()) >= 0) written = list.Fields(it.key()).SetValue(it.value());
  // Texts and generic codes keep the user but no time.
  if (written)
    written = list.FieldIndex(table.name + QStringLiteral("_TIMESTAMP")) >= 0
                  ? sy_util::RsSetStamp(list, table.name)
                  : list.Fields(table.name + QStringLiteral("_USR"))
                        .SetValue(app().session.user.SUSR_LOG);
  written = written && list.Update();
  if (!written) {
    const QString why = list.LastError();
    list.CancelUpdate();
    return failed(error, why);
  }
  if ((also && !also(*conn)) || !tx->commit()) {
    const QString why = conn->lastError();
    tx.reset();
    // The list holds the row the database did not keep: read it again.
    list.Requery();
    return failed(error, why);
  }
  return Written::Saved;
}

}  // namespace codelist
