#include "app/forms/sy_rokovnik_logic.h"
#include "company/dbfirstrow.h"
#include "company/dbvalue.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "schema/sy_table.h"

namespace sy_rokovnik_logic {

namespace {

const char* const kDays[] = {"Pon", "Uto", "Sri", "Čet", "Pet", "Sub", "Ned"};

QString stamp(const QDate& d) {
  return d.toString(QStringLiteral("yyyyMMdd"));
}

QString dmy(const QDate& d) {
  return d.toString(QStringLiteral("dd.MM.yyyy"));
}

bool failed(DbConnection& c, QString* error) {
  *error = c.lastError();
  return false;
}

}  // namespace

Settings ReadSettings(SyLibClsDataBase& db) {
  Settings s;
  sy_table::Table127(db);
  const DbFirstRow row = QueryFirstRow(
      db.Connection(), QStringLiteral("SELECT DOBR_CHPZU, DOBR_CHKZT FROM DOBR WHERE DOBR_SIF = ?"),
      {QStringLiteral("SROK")});
  if (!row.found()) return s;
  s.shared = row.value(QStringLiteral("DOBR_CHPZU")).toInt() == 1;
  const QVariant height = row.value(QStringLiteral("DOBR_CHKZT"));
  if (height.isValid() && height.toInt() >= 1) s.rowHeight = height.toInt();
  return s;
}

QString TableName(bool shared, const QString& login, QString* error) {
  if (shared) return QStringLiteral("SROK");
  const QString name = login.trimmed().toUpper() + QStringLiteral("SROK");
  if (dbvalue::isIdentifier(name)) return name;
  *error = QStringLiteral("Korisničko ime \"") + login.trimmed() +
           QStringLiteral(
               "\" ne može dati naziv tablice rokovnika (dopuštena su slova A-Z, "
               "znamenke i _, na početku slovo).\nUključite jedinstveni rokovnik za sve "
               "operatere u postavkama rokovnika.");
  return {};
}

bool Open(SyLibClsDataBase& db, const QString& login, Diary* diary, QString* error) {
  diary->settings = ReadSettings(db);
  diary->table = TableName(diary->settings.shared, login, error);
  if (diary->table.isEmpty()) return false;
  sy_table::Table011(db, diary->table);
  return true;
}

QDate WeekMonday(const QDate& date) {
  return date.addDays(1 - date.dayOfWeek());
}

int WeekNumber(const QDate& date) {
  const QDate firstMonday = WeekMonday(QDate(date.year(), 1, 1));
  return int(firstMonday.daysTo(WeekMonday(date)) / 7) + 1;
}

QString DayHeading(int k, const QDate& monday) {
  if (k < 1 || k > 7) return QString();
  return QString::fromUtf8(kDays[k - 1]) + QLatin1Char('\n') + dmy(monday.addDays(k - 1));
}

QString WeekLabel(const QDate& date) {
  const QDate monday = WeekMonday(date);
  return QStringLiteral("Tjedan:") + QString::number(WeekNumber(date)) + QStringLiteral(" / ") +
         dmy(monday) + QStringLiteral(" - ") + dmy(monday.addDays(6));
}

std::unique_ptr<Recordset> crTmpRokovnik() {
  auto rs = std::make_unique<Recordset>();
  bool ok = rs->Fields().Append(QStringLiteral("TMP_SAT"), AdoType::VarWChar, 5);
  for (int k = 1; k <= 7; ++k)
    ok = ok && rs->Fields().Append(QStringLiteral("TMP_DAY%1").arg(k), AdoType::VarWChar, 255);
  for (int k = 1; k <= 7; ++k)
    ok = ok && rs->Fields().Append(QStringLiteral("TMP_BCK%1").arg(k), AdoType::Integer);
  if (ok && rs->Open()) return rs;
  app().err.Log(rs->LastErrorNumber(), rs->LastError(), QString(), QStringLiteral("crTmpRokovnik"),
                QStringLiteral("sy_rokovnik"));
  return nullptr;
}

std::unique_ptr<Recordset> BuildWeek(SyLibClsDataBase& db, const QString& table,
                                     const QDate& monday) {
  auto rs = crTmpRokovnik();
  if (!rs) return nullptr;
  QHash<QString, int> rowOfHour;
  for (int h = 0; h < 24; ++h) {
    const QString hour = QStringLiteral("%1:00").arg(h, 2, 10, QLatin1Char('0'));
    rowOfHour.insert(hour, h);
    rs->AddNew();
    rs->Fields(QStringLiteral("TMP_SAT")).SetValue(hour);
    for (int k = 1; k <= 7; ++k) {
      rs->Fields(QStringLiteral("TMP_DAY%1").arg(k)).SetValue(QString());
      rs->Fields(QStringLiteral("TMP_BCK%1").arg(k)).SetValue(White);
    }
    rs->Update();
  }
  DbResult r;
  if (dbvalue::isIdentifier(table) &&
      db.Connection().query(QStringLiteral("SELECT SROK_DAT, SROK_SAT, SROK_TXT, SROK_BCK FROM %1 "
                                           "WHERE SROK_DAT >= ? AND SROK_DAT <= ? "
                                           "ORDER BY SROK_SAT, SROK_DAT")
                                .arg(table),
                            {stamp(monday), stamp(monday.addDays(6))}, r)) {
    for (const auto& row : r.rows) {
      const auto hour = rowOfHour.constFind(row.value(1).toString().trimmed());
      const QDate day =
          QDate::fromString(row.value(0).toString().trimmed(), QStringLiteral("yyyyMMdd"));
      const qint64 k = monday.daysTo(day) + 1;
      if (hour == rowOfHour.constEnd() || k < 1 || k > 7) continue;
      rs->SetAbsolutePosition(*hour + 1);
      rs->Fields(QStringLiteral("TMP_DAY%1").arg(k)).SetValue(row.value(2).toString());
      rs->Fields(QStringLiteral("TMP_BCK%1").arg(k))
          .SetValue(row.value(3).isValid() ? row.value(3).toInt() : White);
      rs->Update();
    }
  }
  rs->MoveFirst();
  return rs;
}

bool SaveEvent(SyLibClsDataBase& db, const QString& table, const QDate& day, const QString& hour,
               const QString& text, qint32 colour, const QString& user, QString* error) {
  if (text.size() > 255) {
    *error = QStringLiteral("Tekst događaja može imati najviše 255 znakova.");
    return false;
  }
  if (!dbvalue::isIdentifier(table)) {
    *error = QStringLiteral("Neispravan naziv tablice rokovnika.");
    return false;
  }
  DbConnection& c = db.Connection();
  DbTransaction tx(c);
  if (!tx.ok()) return failed(c, error);
  // Two operators saving one empty slot of the shared diary at once must not make two rows.
  const QString lock = c.dialect().lockTable(table);
  if (!lock.isEmpty() && !c.exec(lock)) return failed(c, error);
  // The slot is written whole: rows an older diary left twice go, one row stays.
  if (!c.exec(QStringLiteral("DELETE FROM %1 WHERE SROK_DAT = ? AND SROK_SAT = ?").arg(table),
              {stamp(day), hour}) ||
      !c.exec(QStringLiteral("INSERT INTO %1 (SROK_DAT, SROK_SAT, SROK_TXT, SROK_BCK, SROK_USR) "
                             "VALUES (?, ?, ?, ?, ?)")
                  .arg(table),
              {stamp(day), hour, text, colour, user.left(20)}))
    return failed(c, error);
  return tx.commit() || failed(c, error);
}

bool DeleteEvent(SyLibClsDataBase& db, const QString& table, const QDate& day, const QString& hour,
                 QString* error) {
  if (!dbvalue::isIdentifier(table)) {
    *error = QStringLiteral("Neispravan naziv tablice rokovnika.");
    return false;
  }
  DbConnection& c = db.Connection();
  if (!c.exec(QStringLiteral("DELETE FROM %1 WHERE SROK_DAT = ? AND SROK_SAT = ?").arg(table),
              {stamp(day), hour}))
    return failed(c, error);
  return true;
}

}  // namespace sy_rokovnik_logic
