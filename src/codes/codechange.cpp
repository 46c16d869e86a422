#include "codes/codechange.h"

#include <QFile>
#include <QSet>
#include <QStringDecoder>
#include <cstring>

#include "codes/codeusage.h"
#include "codes/sy_util_syslog.h"
#include "company/dbconnection.h"
#include "company/dbfirstrow.h"
#include "core/sy_util_codepage.h"
#include "core/sy_util_text.h"
#include "schema/sy_tabledef.h"

namespace code_change {

namespace {

using sy_table::NameRule;

// One column of one table of the database that holds the list's codes.
struct Step {
  QString table;
  QString column;
  int year = 0;  // of a year table, else 0
  // Per unique index holding the column: its other columns. A moved row must not meet a row
  // of the new code with the same values there.
  std::vector<QStringList> keys;
};

bool hasColumn(const DbTableFacts& facts, const QString& name) {
  for (const DbColumn& c : facts.columns)
    if (c.name.compare(name, Qt::CaseInsensitive) == 0) return true;
  return false;
}

std::vector<Step> stepsOf(DbConnection& conn, const Owner& owner, const Options& o) {
  std::vector<Step> steps;
  const QHash<QString, DbTableFacts> facts = conn.tableFacts();
  const QStringList existing = facts.keys();
  const int earliest = o.businessYear - qBound(0, o.years, 100);
  QSet<QString> seen;
  for (const code_usage::Holder& h : code_usage::HoldersOf(QLatin1String(owner.table))) {
    if (h.column->type != AdoType::VarWChar && h.column->type != AdoType::LongVarWChar) continue;
    const bool perYear = h.table->rule == NameRule::Year || h.table->rule == NameRule::PreviousYear;
    const bool perDay = h.table->rule == NameRule::Day;
    const QString column = QLatin1String(h.column->name);
    for (const QString& table : code_usage::TablesOf(*h.table, existing)) {
      // A day table is named by the day as "yymmdd".
      const int year = perYear  ? table.right(4).toInt()
                       : perDay ? 2000 + table.right(6).left(2).toInt()
                                : 0;
      if ((perYear || perDay) && year < earliest) continue;
      const DbTableFacts& f = facts[table];
      const QString at = table.toUpper() + QLatin1Char('.') + column;
      if (!hasColumn(f, column) || seen.contains(at)) continue;
      seen.insert(at);
      Step s{table, column, year, {}};
      for (const sy_table::IndexDef& ix : h.table->indexes) {
        if (!ix.unique && !ix.primary) continue;
        QStringList cols = QString::fromLatin1(ix.columns).split(QLatin1Char('+'));
        if (cols.removeAll(column) == 0) continue;
        bool present = true;
        for (const QString& c : cols) present = present && hasColumn(f, c);
        if (present) s.keys.push_back(cols);
      }
      for (const auto& [holder, key] : owner.ownKeys)
        if (column == QLatin1String(holder) && hasColumn(f, QLatin1String(key)))
          s.keys.push_back({QLatin1String(key)});
      steps.push_back(std::move(s));
    }
  }
  return steps;
}

bool sameCode(const QString& a, const QString& b) {
  return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

}  // namespace

int CodeWidth(const Owner& owner) {
  for (const sy_table::TableDef& def : sy_table::Definitions())
    if (std::strcmp(def.code, owner.table) == 0)
      for (const sy_table::ColumnDef& c : def.columns)
        if (std::strcmp(c.name, owner.key) == 0) return c.size;
  return 10;
}

bool Exists(DbConnection& conn, const Owner& owner, const QString& code, QString* error) {
  const DbFirstRow r = QueryFirstRow(conn,
                                     QStringLiteral("SELECT %1 FROM %2 WHERE %1 = ?")
                                         .arg(QLatin1String(owner.key), QLatin1String(owner.table)),
                                     {code});
  if (!r.ok() && error) *error = conn.lastError();
  return r.found();
}

QString CheckPair(DbConnection& conn, const Owner& owner, const Pair& pair) {
  const QString from = pair.oldCode.trimmed(), to = pair.newCode.trimmed();
  if (from.isEmpty() || to.isEmpty())
    return QStringLiteral("Stara i nova šifra %1 moraju biti upisane!").arg(owner.what);
  const int width = CodeWidth(owner);
  if (to.size() > width)
    return QStringLiteral("Nova šifra %1 smije imati najviše %2 znakova!")
        .arg(owner.what)
        .arg(width);
  if (sameCode(from, to)) return QStringLiteral("Stara i nova šifra %1 su iste!").arg(owner.what);
  QString error;
  if (!Exists(conn, owner, from, &error)) return error.isEmpty() ? owner.missing.arg(from) : error;
  return QString();
}

Result Change(DbConnection& conn, const Owner& owner, const std::vector<Pair>& pairs,
              const Options& o) {
  Result res;
  const auto fail = [&](const QString& why) {
    res.ok = false;
    res.error = why.isEmpty() ? conn.lastError() : why;
    return res;
  };
  const std::vector<Step> steps = stepsOf(conn, owner, o);
  const QString audit = QStringLiteral("SYSL%1").arg(o.businessYear);
  const bool auditable = conn.tables().contains(audit, Qt::CaseInsensitive);
  const qint64 total = qint64(pairs.size()) * qint64(steps.size() + 1);
  qint64 done = 0;
  const auto advance = [&](const QString& label) {
    ++done;
    if (o.progress) o.progress(total ? int((done * 100 + total / 2) / total) : 100, label);
  };

  DbTransaction tx(conn);
  if (!tx.ok()) return fail(QString());
  for (const Pair& p : pairs) {
    const QString why = CheckPair(conn, owner, p);
    if (!why.isEmpty())
      return fail(p.oldCode.trimmed() + QStringLiteral(" -> ") + p.newCode.trimmed() +
                  QStringLiteral(": ") + why);
    const QString from = p.oldCode.trimmed(), to = p.newCode.trimmed();
    QString error;
    const bool merge = Exists(conn, owner, to, &error);
    if (!error.isEmpty()) return fail(error);
    QStringList closed;
    for (const Step& s : steps) {
      QString sql = QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?").arg(s.table, s.column);
      QVariantList params{to, from};
      for (const QStringList& key : s.keys) {
        sql += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM %1 x WHERE x.%2 = ?")
                   .arg(s.table, s.column);
        for (const QString& k : key) sql += QStringLiteral(" AND x.%2 = %1.%2").arg(s.table, k);
        sql += QLatin1Char(')');
        params << to;
      }
      qint64 moved = 0;
      if (!conn.exec(sql, params, &moved))
        return fail(s.table + QStringLiteral(": ") + conn.lastError());
      res.rows += moved;
      if (moved > 0 && s.year && s.year < o.businessYear &&
          !closed.contains(QString::number(s.year)))
        closed << QString::number(s.year);
      if (!s.keys.empty()) {
        const DbFirstRow left = QueryFirstRow(
            conn,
            QStringLiteral("SELECT COUNT(*) AS N FROM %1 WHERE %2 = ?").arg(s.table, s.column),
            {from});
        if (!left.ok()) return fail(QString());
        if (const qint64 n = left.value(0).toLongLong())
          res.kept << s.table + QStringLiteral(": ") + QString::number(n);
      }
      advance(s.table);
    }
    if (merge) {
      ++res.merged;
    } else {
      QString sql = QStringLiteral("UPDATE %1 SET %2 = ?")
                        .arg(QLatin1String(owner.table), QLatin1String(owner.key));
      QVariantList params{to};
      if (owner.oldColumn) {
        sql += QStringLiteral(", %1 = ?").arg(QLatin1String(owner.oldColumn));
        params << from;
      }
      if (owner.newColumn) {
        sql += QStringLiteral(", %1 = ?").arg(QLatin1String(owner.newColumn));
        params << to;
      }
      sql += QStringLiteral(" WHERE %1 = ?").arg(QLatin1String(owner.key));
      params << from;
      if (!conn.exec(sql, params))
        return fail(QLatin1String(owner.table) + QStringLiteral(": ") + conn.lastError());
    }
    advance(QLatin1String(owner.table));
    if (!closed.isEmpty()) {
      // A closed year's books change only with a trace of who changed them.
      if (!auditable)
        return fail(QStringLiteral("Promjena dira zaključene godine (") +
                    closed.join(QStringLiteral(", ")) + QStringLiteral("), a dnevnik ") + audit +
                    QStringLiteral(" ne postoji!"));
      sy_util::SysLogWrite(
          QLatin1String(owner.module), o.user, o.userName, QString(),
          merge ? QStringLiteral("SPAJANJE") : QStringLiteral("PROMJENA"),
          from + QStringLiteral(" -> ") + to,
          QStringLiteral("Promjena šifre %1 u zaključenim godinama: ").arg(owner.what) +
              closed.join(QStringLiteral(", ")),
          QString());
      for (const QString& y : closed)
        if (!res.closedYears.contains(y)) res.closedYears << y;
    }
  }
  if (!tx.commit()) return fail(QString());
  res.ok = true;
  return res;
}

bool CodeFile::usable() const {
  if (!error.isEmpty() || rows.empty()) return false;
  for (const FileRow& r : rows)
    if (!r.check.isEmpty()) return false;
  return true;
}

CodeFile ReadCodeFile(DbConnection& conn, const Owner& owner, const QString& path,
                      const QString& sep) {
  CodeFile file;
  QFile f(path);
  if (path.trimmed().isEmpty() || !f.exists()) {
    file.error = QStringLiteral("Tekst datoteka ne postoji!");
    return file;
  }
  if (!f.open(QIODevice::ReadOnly)) {
    file.error = QStringLiteral("Datoteka se ne može otvoriti: ") + f.errorString();
    return file;
  }
  QByteArray bytes = f.readAll();
  if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8.decode(bytes);
  if (utf8.hasError()) text = sy_util::CodePageToText(bytes, sy_util::CpWin1250);

  const int width = CodeWidth(owner);
  QSet<QString> added, removed, olds;
  const auto known = [&](const QString& code) {
    const QString k = code.toUpper();
    if (added.contains(k)) return true;
    return !removed.contains(k) && Exists(conn, owner, code);
  };
  const QStringList lines = text.split(QLatin1Char('\n'));
  bool first = true;
  for (int i = 0; i < lines.size(); ++i) {
    QString line = lines[i];
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    if (line.trimmed().isEmpty()) continue;
    const QStringList fields = sy_util::SplitText(line, sep);
    if (first) {
      first = false;
      const QString a = fields.value(0), b = fields.value(1);
      if ((sameCode(a, QStringLiteral("POLJE1")) && sameCode(b, QStringLiteral("POLJE2"))) ||
          (sameCode(a, QStringLiteral("Stara šifra")) &&
           sameCode(b, QStringLiteral("Nova šifra")))) {
        file.header = true;
        continue;
      }
    }
    FileRow row{i + 1, fields.value(0).trimmed(), fields.value(1).trimmed(), {}};
    if (owner.resolve && !added.contains(row.oldCode.toUpper()))
      if (const QString found = owner.resolve(conn, row.oldCode); !found.isEmpty())
        row.oldCode = found.trimmed();
    QStringList checks;
    if (fields.size() < 2) {
      checks << QStringLiteral("GREŠKA - redak mora sadržavati staru i novu šifru");
    } else {
      if (!known(row.oldCode)) checks << owner.notFound;
      if (row.newCode.isEmpty())
        checks << QStringLiteral("GREŠKA - nova šifra %1 nepoznata").arg(owner.what);
      else if (row.newCode.size() > width)
        checks << QStringLiteral("GREŠKA - nova šifra %1 duža od %2 znakova")
                      .arg(owner.what)
                      .arg(width);
      else if (sameCode(row.oldCode, row.newCode))
        checks << QStringLiteral("GREŠKA - stara i nova šifra su iste");
      if (olds.contains(row.oldCode.toUpper()))
        checks << QStringLiteral("GREŠKA - stara šifra se ponavlja u datoteci");
    }
    if (checks.isEmpty()) {
      // As the change leaves the list: a renamed code is gone, the new one is there.
      if (!known(row.newCode)) {
        removed.insert(row.oldCode.toUpper());
        added.remove(row.oldCode.toUpper());
      }
      added.insert(row.newCode.toUpper());
      removed.remove(row.newCode.toUpper());
    }
    olds.insert(row.oldCode.toUpper());
    row.check = checks.join(QLatin1Char(' '));
    file.rows.push_back(row);
  }
  if (file.rows.empty()) file.error = QStringLiteral("Datoteka ne sadrži nijednu promjenu šifre!");
  return file;
}

}  // namespace code_change
