#pragma once
#include <QString>
#include <QTime>
#include <functional>

class Recordset;
class SyLibClsDataBase;

// The version check of the company's tables: every table of the company database that the
// catalogue knows is compared with its definition made afresh in the scratch database.
namespace versioncheck {

enum class Verdict {
  Agrees,   // every table agrees; the version is stamped
  Differs,  // the tables to update are ticked in the catalogue
  Stopped,  // broken off: no verdict, the version is left as it was
  Failed,   // the scratch database or a definition could not be made (told to the user)
};

struct Hooks {
  std::function<void(const QString& line)> log;
  // Before each table: its name, its position (0-based) and the number of tables.
  std::function<void(const QString& table, int position, int count)> table;
  // The window processes its events; false after "&Prekid".
  std::function<bool()> keepGoing;
};

// The lines of the run's log.
QString StatusLine(const QTime& at, const QString& text);
QString TableLine(const QTime& at, const QString& table, const QString& code);
QString Separator();

// The run behind "&Start" on a catalogue of TableList(2): unticks every row, then ticks
// each row whose table differs and notes its difference code; when every table agrees,
// stamps the program's version (WriteDatabaseVersion). The session's two table switches
// are on for its length.
Verdict CheckVersion(SyLibClsDataBase& db, Recordset& catalogue, const Hooks& hooks = {});

}  // namespace versioncheck
