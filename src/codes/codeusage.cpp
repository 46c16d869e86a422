#include "codes/codeusage.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cstring>
#include <map>

#include "company/dbconnection.h"
#include "company/dbfirstrow.h"
#include "company/recordset.h"
#include "schema/sy_catalogue.h"

namespace code_usage {

namespace {

using sy_table::ColumnDef;
using sy_table::NameRule;
using sy_table::TableDef;

struct Rule {
  const char* list;
  const char* key;       // the list's code column
  const char* kind;      // the column naming a row's kind, or nullptr
  const char* suffixes;  // blank-separated endings of text columns of the code's width
  // An ending whose column must stand beside another: the same name with this ending in place
  // of the matched one must be a column of the table too; nullptr for none.
  const char* beside;
  const char* columns;  // blank-separated columns that hold the codes whatever their name
  // The list's column of the unit its codes are kept within, or nullptr; such a list's
  // columns are pairs "unit+code" of the holding table.
  const char* unit = nullptr;
  // Blank-separated columns that match but hold another list's codes.
  const char* except = nullptr;
};

// clang-format off
const Rule kRules[] = {
    {"DJMJ", "DJMJ_SIF", nullptr, "JM JART JMART", nullptr, ""},
    {"PJED", "PJED_SIF", nullptr, "JED", nullptr, ""},
    {"DPOR", "DPOR_SIF", nullptr, "_POR", nullptr, ""},
    // Journal entries and other ledger tables carry kinds of their own list beside no unit.
    {"RISP", "RISP_SIF", nullptr, "ISP", "JED", "RISP_APC"},
    {"DTXT", "DTXT_SIF", nullptr, "", nullptr,
     "RISP_TXT DOBR_DEFTXT1 DOBR_DEFTXT2 PART_RACTXTSIF ZPRO_TXT ZOTP_TXT ZAKZZAK_TXT "
     "VAGAZOBR_TXT VAGAZOBS_TXT"},
    {"DSIF", "DSIF_SIF", "DSIF_VRS", "", nullptr, ""},
    // Documents, journals, prices and registers name the partner in their "..._PAR" or, for
    // the ledger's analytic, "..._ANS" columns.
    {"PART", "PART_SIF", nullptr, "PAR ANS", nullptr,
     "UITDIS_PARZAK UITDIS_SPE DZRN_PAR DBIL_PAR"},
    // Lines, prices and registers name the article in "..._ART" columns; the weighbridge's own
    // goods list is named the same way and is not the article list.
    {"DART", "DART_SIF", nullptr, "_ART", nullptr, "DNOR_SIF DRZP_SIF MINV_SIFART", nullptr,
     "VAGADCIJ_ART VAGADODV_ART VAGAZOBR_ART VAGAPOBR_ART"},
    {"VAGADART", "VAGADART_SIF", nullptr, "", nullptr,
     "VAGADODV_ART VAGADCIJ_ART VAGAZOBR_ART VAGAPOBR_ART VAGAZOBS_IART VAGAZOBS_UART "
     "VAGAPOBS_IART VAGAPOBS_UART"},
    {"VAGADIST", "VAGADIST_SIF", nullptr, "", nullptr, "VAGADODV_MJEIST"},
    // A weighing note names its scale as its document kind; settlement rows name the note.
    {"VAGADVAG", "VAGADVAG_SIF", nullptr, "", nullptr,
     "VAGADODV_JED+VAGADODV_ISP VAGAPOBR_ODVJED+VAGAPOBR_ODVISP VAGAPOBS_ODVJED+VAGAPOBS_ODVISP",
     "VAGADVAG_JED"},
};

// The colour codes of documents; any other kind is held by the columns named as the kind or
// ending in "_" and the kind (the partner group "PART_GRU", the article fields "DART_EDT1").
const std::pair<const char*, const char*> kKindColumns[] = {
    {"PRO", "ZPRO_COLOR"},         {"OTP", "ZOTP_COLOR"},   {"PIS", "ZPIS_COLOR"},
    {"KNTNAR", "KNTNAR_COLOR"},    {"PNAL", "PNAL_COLOR"},  {"DOBZNAR", "DOBZNAR_COLOR"},
    {"COMMUG", "COMMZUG_COLOR"},
};
// clang-format on

QStringList words(const char* s) {
  return QString::fromLatin1(s ? s : "").split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

const Rule* ruleOf(const QString& list) {
  for (const Rule& r : kRules)
    if (list.compare(QLatin1String(r.list), Qt::CaseInsensitive) == 0) return &r;
  return nullptr;
}

const ColumnDef* columnOf(const TableDef& def, const QString& name) {
  for (const ColumnDef& c : def.columns)
    if (name.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0) return &c;
  return nullptr;
}

// The width of a list's code, from its own definition.
int keyWidth(const Rule& rule) {
  for (const TableDef& def : sy_table::Definitions())
    if (std::strcmp(def.code, rule.list) == 0)
      if (const ColumnDef* c = columnOf(def, QLatin1String(rule.key))) return c->size;
  return 0;
}

bool bySuffix(const Rule& rule, const TableDef& def, const ColumnDef& c, int width) {
  if (c.type != AdoType::VarWChar || c.size != width) return false;
  const QString name = QLatin1String(c.name);
  for (const QString& s : words(rule.suffixes)) {
    if (!name.endsWith(s)) continue;
    if (!rule.beside) return true;
    if (columnOf(def, name.left(name.size() - s.size()) + QLatin1String(rule.beside))) return true;
  }
  return false;
}

bool byKind(const QString& kind, const ColumnDef& c) {
  const QString name = QLatin1String(c.name);
  for (const auto& [k, column] : kKindColumns)
    if (kind == QLatin1String(k)) return name == QLatin1String(column);
  return name == kind || name.endsWith(QLatin1Char('_') + kind);
}

}  // namespace

QStringList TablesOf(const TableDef& def, const QStringList& existing) {
  QStringList names;
  const QString code = QLatin1String(def.code);
  QRegularExpression pattern;
  switch (def.rule) {
    case NameRule::Fixed:
      pattern.setPattern(QRegularExpression::escape(code));
      break;
    case NameRule::Named:
      pattern.setPattern(QRegularExpression::escape(QLatin1String(def.defaultName)));
      break;
    case NameRule::Year:
    case NameRule::PreviousYear:
      pattern.setPattern(QRegularExpression::escape(code) + QStringLiteral("\\d{4}"));
      break;
    case NameRule::Day:
      pattern.setPattern(QRegularExpression::escape(code) + QStringLiteral("\\d{6}"));
      break;
    case NameRule::Fkon:
      pattern.setPattern(QRegularExpression::escape(code) + QStringLiteral("\\w*"));
      break;
  }
  pattern.setPattern(QStringLiteral("^(?:") + pattern.pattern() + QStringLiteral(")$"));
  pattern.setPatternOptions(QRegularExpression::CaseInsensitiveOption);
  for (const QString& t : existing)
    if (pattern.match(t).hasMatch()) names << t;
  // The latest year first.
  std::sort(names.begin(), names.end(), std::greater<QString>());
  return names;
}

namespace {

QString description(const TableDef& def) {
  const QString code = QStringLiteral("TABLE%1").arg(def.number, 3, 10, QLatin1Char('0'));
  for (const auto& e : sy_table_init::CatalogueEntries())
    if (code.compare(QLatin1String(e.code), Qt::CaseInsensitive) == 0)
      return QString::fromUtf8(e.description);
  return QString();
}

QStringList indexColumns(const TableDef& def) {
  if (def.indexes.empty()) return {};
  return QString::fromLatin1(def.indexes.front().columns).split(QLatin1Char('+'));
}

bool holds(const QVariant& value, const QString& code) {
  return value.toString().trimmed().compare(code, Qt::CaseInsensitive) == 0;
}

QString keyText(const QVariant& v) {
  return v.toString().trimmed();
}

}  // namespace

std::vector<Holder> HoldersOf(const QString& list, const QString& kind) {
  std::vector<Holder> holders;
  const Rule* rule = ruleOf(list);
  if (!rule) return holders;
  const int width = keyWidth(*rule);
  const QStringList named = words(rule->columns);
  QSet<QString> seen;
  for (const TableDef& def : sy_table::Definitions()) {
    if (rule->unit) {
      for (const QString& pair : named) {
        const QStringList parts = pair.split(QLatin1Char('+'));
        const ColumnDef* unit = parts.size() == 2 ? columnOf(def, parts[0]) : nullptr;
        const ColumnDef* code = parts.size() == 2 ? columnOf(def, parts[1]) : nullptr;
        if (unit && code && !seen.contains(QLatin1String(def.code) + QLatin1Char('.') + pair)) {
          seen.insert(QLatin1String(def.code) + QLatin1Char('.') + pair);
          holders.push_back({&def, code, unit});
        }
      }
      continue;
    }
    for (const ColumnDef& c : def.columns) {
      const QString name = QLatin1String(c.name);
      if (name == QLatin1String(rule->key) || (rule->kind && name == QLatin1String(rule->kind)))
        continue;
      const bool held = (named.contains(name) || bySuffix(*rule, def, c, width) ||
                         (rule->kind && !kind.isEmpty() && byKind(kind, c))) &&
                        !words(rule->except).contains(name);
      // One definition per table and column: a year table and its previous-year twin name the
      // same tables.
      if (held && !seen.contains(QLatin1String(def.code) + QLatin1Char('.') + name)) {
        seen.insert(QLatin1String(def.code) + QLatin1Char('.') + name);
        holders.push_back({&def, &c});
      }
    }
  }
  return holders;
}

Status FirstUse(DbConnection& conn, const QString& list, const QString& code, const QString& kind,
                Use* use, QString* error) {
  const QString value = code.trimmed();
  const Rule* rule = ruleOf(list);
  if (!rule || value.isEmpty()) return Status::Free;
  bool whole = false;
  const qlonglong number = value.toLongLong(&whole);

  // The holders grouped by definition, in definition order.
  std::vector<std::pair<const TableDef*, std::vector<Holder>>> byTable;
  for (const Holder& h : HoldersOf(list, kind)) {
    if (byTable.empty() || byTable.back().first != h.table) byTable.push_back({h.table, {}});
    byTable.back().second.push_back(h);
  }
  const QStringList existing = conn.tables();
  QSet<QString> searched;
  for (const auto& [def, columns] : byTable) {
    const bool own = list.compare(QLatin1String(def->code), Qt::CaseInsensitive) == 0;
    for (const QString& table : TablesOf(*def, existing)) {
      QSet<QString> present;
      for (const DbColumn& c : conn.tableColumns(table)) present.insert(c.name.toUpper());
      QStringList conditions, held;
      QVariantList params;
      for (const Holder& h : columns) {
        const ColumnDef* c = h.column;
        const QString name = QLatin1String(c->name);
        const QString unit = h.unit ? QLatin1String(h.unit->name) : QString();
        const QString at =
            table + QLatin1Char('.') + (h.unit ? unit + QLatin1Char('+') : QString()) + name;
        if (!present.contains(name) || (h.unit && !present.contains(unit)) || searched.contains(at))
          continue;
        const bool text = c->type == AdoType::VarWChar || c->type == AdoType::LongVarWChar;
        // A number column holds only whole-number codes.
        if (!text && !whole) continue;
        searched.insert(at);
        if (h.unit) {
          conditions << QLatin1Char('(') + unit + QStringLiteral(" = ? AND ") + name +
                            QStringLiteral(" = ?)");
          params << kind.trimmed();
        } else {
          conditions << name + QStringLiteral(" = ?");
        }
        params << (text ? QVariant(value) : QVariant(number));
        held << name;
      }
      if (conditions.isEmpty()) continue;
      QStringList keys;
      for (const QString& k : indexColumns(*def))
        if (present.contains(k.toUpper())) keys << k;
      QString where = QLatin1Char('(') + conditions.join(QStringLiteral(" OR ")) + QLatin1Char(')');
      if (own) {
        where += QStringLiteral(" AND ") + QLatin1String(rule->key) + QStringLiteral(" <> ?");
        params << value;
      }
      const QString sql = conn.dialect().limit(
          QStringLiteral("SELECT ") + (keys + held).join(QLatin1Char(',')) +
              QStringLiteral(" FROM ") + table + QStringLiteral(" WHERE ") + where,
          1);
      const DbFirstRow row = QueryFirstRow(conn, sql, params);
      if (!row.ok()) {
        if (error) *error = conn.lastError();
        return Status::Failed;
      }
      if (!row.found()) continue;
      if (use) {
        use->code = value;
        use->table = table;
        use->description = description(*def);
        use->column = held.front();
        for (const QString& h : held)
          if (holds(row.value(h), value) || (whole && row.value(h).toLongLong() == number)) {
            use->column = h;
            break;
          }
        QStringList parts;
        for (const QString& k : keys) parts << keyText(row.value(k));
        use->key = parts.join(QLatin1Char('/'));
      }
      return Status::Used;
    }
  }
  return Status::Free;
}

Status UseOfRow(Recordset& list, const QString& listTable, Use* use, QString* error) {
  const Rule* rule = ruleOf(listTable);
  DbConnection* conn = list.ActiveConnection();
  if (!rule || !conn || list.Eof() || list.Bof()) return Status::Free;
  const char* part = rule->kind ? rule->kind : rule->unit;
  const QString kind =
      part ? list.Fields(QLatin1String(part)).Value().toString().trimmed() : QString();
  return FirstUse(*conn, listTable, list.Fields(QLatin1String(rule->key)).Value().toString(), kind,
                  use, error);
}

QString Message(const Use& use) {
  QString where = use.table;
  if (!use.description.isEmpty())
    where += QStringLiteral(" (") + use.description + QLatin1Char(')');
  if (!use.key.isEmpty()) where += QStringLiteral(", zapis ") + use.key;
  return QStringLiteral("Šifra ") + use.code + QStringLiteral(" se koristi u tabeli ") + where +
         QStringLiteral(".\r\nBrisanje nije moguće!");
}

Removal RemoveUnused(Recordset& list, const QString& listTable, QString* message,
                     const std::function<bool(DbConnection&)>& also) {
  DbConnection* conn = list.ActiveConnection();
  if (!conn || list.Eof() || list.Bof()) return Removal::Failed;
  const Rule* rule = ruleOf(listTable);
  const QString code = rule ? list.Fields(QLatin1String(rule->key)).Value().toString() : QString();
  const auto failed = [&](const QString& why) {
    if (message) *message = why;
    return Removal::Failed;
  };
  // The check and the delete in one transaction, so nothing is deleted that the check did
  // not see free.
  DbTransaction tx(*conn);
  if (!tx.ok()) return failed(conn->lastError());
  Use use;
  QString error;
  switch (UseOfRow(list, listTable, &use, &error)) {
    case Status::Used:
      if (message) *message = Message(use);
      return Removal::InUse;
    case Status::Failed:
      return failed(error);
    case Status::Free:
      break;
  }
  if (also && !also(*conn)) return failed(conn->lastError());
  if (!list.Delete())
    return failed(list.LastError().isEmpty() ? conn->lastError() : list.LastError());
  if (!tx.commit()) {
    const QString why = conn->lastError();
    list.Requery();
    return failed(why);
  }
  if (!list.MoveNext() || list.Eof()) list.MoveLast();
  return Removal::Removed;
}

}  // namespace code_usage
