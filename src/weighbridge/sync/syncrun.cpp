#include "weighbridge/sync/syncrun.h"

#include <QRegularExpression>
#include <QSet>

#include "company/dbconnection.h"
#include "company/dbfirstrow.h"
#include "core/format.h"
#include "core/sy_util_text.h"

namespace sy_sink {

namespace {

// The settlement marks of a note belong to the database that settled it.
const QSet<QString> kOwnMarks{QStringLiteral("VAGADODV_OBRACUN"),
                              QStringLiteral("VAGADODV_SUSENJE")};
const char* const kPartners[] = {"VAGADODV_PARVLA", "VAGADODV_PARISP", "VAGADODV_PARPRI",
                                 "VAGADODV_PARTRA"};

// Columns of both tables but AUTOID, by their catalogue names (plain names only).
QStringList commonColumns(DbConnection& source, DbConnection& destination, const QString& table) {
  static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_]+$"));
  QSet<QString> there;
  for (const DbColumn& c : destination.tableColumns(table)) there.insert(c.name.toUpper());
  QStringList names;
  for (const DbColumn& c : source.tableColumns(table)) {
    const QString n = c.name.toUpper();
    if (n != QLatin1String("AUTOID") && there.contains(n) && plain.match(n).hasMatch()) names << n;
  }
  return names;
}

int column(const DbResult& r, const QString& name) {
  for (int i = 0; i < r.columns.size(); ++i)
    if (r.columns[i].name.compare(name, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

QString noteText(const QString& unit, const QString& kind, double number) {
  return QStringLiteral("-->Isprava: ") + unit + QLatin1Char('/') + kind + QLatin1Char('/') +
         sy_format::Format(number, QStringLiteral("######"));
}

}  // namespace

bool Run::ParseDays(const QString& text, int* days) {
  bool ok = false;
  const int d = text.trimmed().toInt(&ok);
  if (!ok || d < 0) return false;
  *days = d;
  return true;
}

RunCounts Run::Execute(DbConnection& source, DbConnection& destination, const RunOptions& o) {
  RunCounts counts;
  const auto say = [this](const QString& t) {
    if (log) log(t);
  };
  say(QStringLiteral("Početak."));
  DbResult notes;
  const QStringList noteColumns = commonColumns(source, destination, o.table);
  const QStringList partColumns = commonColumns(source, destination, QStringLiteral("PART"));
  if (noteColumns.isEmpty() ||
      !source.query(QStringLiteral("SELECT * FROM ") + o.table +
                        QStringLiteral(" WHERE VAGADODV_DAT >= ? AND VAGADODV_DAT <= ? AND "
                                       "VAGADODV_STA <> 0 ORDER BY VAGADODV_JED, VAGADODV_ISP, "
                                       "VAGADODV_RBR"),
                    {o.today.addDays(-o.days), o.today}, notes)) {
    const QString why = noteColumns.isEmpty()
                            ? QStringLiteral("Tablica ") + o.table + QStringLiteral(" ne postoji.")
                            : source.lastError();
    say(why);
    ++counts.failedBatches;
    counts.stopped = true;
    return counts;
  }
  const bool partnersOfSkipped =
      o.today.toString(QStringLiteral("yyyyMMdd")) <= o.partnerDate.trimmed();
  const int unitCol = column(notes, QStringLiteral("VAGADODV_JED"));
  const int kindCol = column(notes, QStringLiteral("VAGADODV_ISP"));
  const int numberCol = column(notes, QStringLiteral("VAGADODV_RBR"));
  const int stampCol = column(notes, QStringLiteral("VAGADODV_TIMESTAMP"));

  QStringList insertNames, updateSets;
  for (const QString& c : noteColumns) {
    insertNames << c;
    if (!kOwnMarks.contains(c)) updateSets << c + QStringLiteral(" = ?");
  }
  const QString insertNote = QStringLiteral("INSERT INTO ") + o.table + QStringLiteral(" (") +
                             insertNames.join(u',') + QStringLiteral(") VALUES (") +
                             QStringList(insertNames.size(), QStringLiteral("?")).join(u',') +
                             QStringLiteral(")");
  const QString updateNote = QStringLiteral("UPDATE ") + o.table + QStringLiteral(" SET ") +
                             updateSets.join(u',') +
                             QStringLiteral(
                                 " WHERE VAGADODV_JED = ? AND VAGADODV_ISP = ? AND "
                                 "VAGADODV_RBR = ?");
  const QString findNote = QStringLiteral("SELECT VAGADODV_OBRACUN, VAGADODV_TIMESTAMP FROM ") +
                           o.table +
                           QStringLiteral(
                               " WHERE VAGADODV_JED = ? AND VAGADODV_ISP = ? AND "
                               "VAGADODV_RBR = ?");
  const QString insertPartner =
      QStringLiteral("INSERT INTO PART (") + partColumns.join(u',') + QStringLiteral(") VALUES (") +
      QStringList(partColumns.size(), QStringLiteral("?")).join(u',') + QStringLiteral(")");

  // A partner of the source added to the destination when it lacks him.
  const auto partner = [&](const QString& code) -> bool {
    if (code.trimmed().isEmpty()) return true;
    const QVariantList key{sy_util::FixLen(code.trimmed(), 10)};
    const DbFirstRow there = QueryFirstRow(
        destination, QStringLiteral("SELECT PART_SIF FROM PART WHERE PART_SIF = ?"), key);
    if (there.found()) return true;
    if (!there.ok()) return false;
    DbResult p;
    if (!source.query(QStringLiteral("SELECT * FROM PART WHERE PART_SIF = ?"), key, p))
      return false;
    if (p.rows.isEmpty()) return true;
    QVariantList values;
    for (const QString& c : partColumns) values << p.rows[0].value(column(p, c));
    return destination.exec(insertPartner, values);
  };

  for (int start = 0; start < notes.rows.size(); start += o.batch) {
    if (keepGoing && !keepGoing()) {
      counts.stopped = true;
      return counts;
    }
    const int end = std::min<int>(notes.rows.size(), start + o.batch);
    QStringList lines;
    int copied = 0, skipped = 0;
    QString error;
    DbTransaction tx(destination);
    for (int i = start; i < end && error.isEmpty(); ++i) {
      const QVector<QVariant>& row = notes.rows[i];
      const QString unit = row.value(unitCol).toString();
      const QString kind = row.value(kindCol).toString();
      const QVariantList key{sy_util::FixLen(unit, 4), sy_util::FixLen(kind, 3),
                             row.value(numberCol)};
      const DbFirstRow there = QueryFirstRow(destination, findNote, key);
      if (!there.ok()) {
        error = destination.lastError();
        break;
      }
      const bool copy =
          !there.found() || (there.value(0).toString().trimmed().isEmpty() &&
                             row.value(stampCol).toString() > there.value(1).toString());
      const QString text = noteText(unit, kind, row.value(numberCol).toDouble());
      if (copy) {
        QVariantList values;
        if (there.found()) {
          for (const QString& c : noteColumns)
            if (!kOwnMarks.contains(c)) values << row.value(column(notes, c));
          values << key;
        } else {
          for (const QString& c : noteColumns)
            values << (kOwnMarks.contains(c) ? QVariant(QString()) : row.value(column(notes, c)));
        }
        if (!destination.exec(there.found() ? updateNote : insertNote, values)) {
          error = destination.lastError();
          break;
        }
        lines << text + QStringLiteral(" je preuzeta");
        ++copied;
      } else {
        lines << text + QStringLiteral(" je preskočena jer je prije sinkronorirana");
        ++skipped;
      }
      if (copy || partnersOfSkipped)
        for (const char* p : kPartners)
          if (!partner(row.value(column(notes, QLatin1String(p))).toString())) {
            error = destination.lastError();
            break;
          }
    }
    if (error.isEmpty() && !tx.commit()) error = destination.lastError();
    if (error.isEmpty()) {
      for (const QString& l : lines) say(l);
      counts.copied += copied;
      counts.skipped += skipped;
      continue;
    }
    ++counts.failedBatches;
    say(error);
    if (!askContinue || !askContinue(error)) {
      counts.stopped = true;
      return counts;
    }
  }
  say(QStringLiteral("Kraj."));
  return counts;
}

}  // namespace sy_sink
