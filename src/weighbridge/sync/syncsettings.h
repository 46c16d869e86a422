#pragma once
#include <QString>
#include <array>

class DbConnection;
class SyLibClsDataBase;

// The settings of the weighing synchronisation, rows of SCFG under "SINKVAGA...": two
// destinations (the internet one and the local one), the days to copy, two shown-only
// switches and the last day on which skipped notes still bring their partners. The
// destinations' passwords are stored encrypted with the company key.
namespace sy_sink {

// The day up to which the partners of skipped notes are still copied, as it stood.
inline constexpr const char* DefaultPartnerDate = "20251031";
// A file destination's account, as the file databases always had it.
inline constexpr const char* DefaultFileUser = "admin";

struct Destination {
  bool on = false;
  QString provider = QStringLiteral("ACCESS");  // or "MSSQL"
  QString dataSource;                           // server, or the full path of the database file
  QString catalog;
  QString user;
  QString password;
  // A stored password this workstation cannot open: kept as stored unless one is typed, and
  // the reason a run or test is then refused with.
  QString keptPassword;
  QString unreadable;
};

struct Settings {
  std::array<Destination, 2> destination;
  QString days;
  bool webGoodsOnly = false;  // shown only
  bool masterData = false;    // shown only
  QString partnerDate = QString::fromLatin1(DefaultPartnerDate);
};

// Missing rows read as empty (and the partner date as its default).
Settings Load(DbConnection& conn);
// Every key in one unit of work; false with the reason, and nothing written.
bool Save(DbConnection& conn, const Settings& s, QString* error);

// The destination a run uses: the second when its switch is on, else the first.
int ChosenDestination(const Settings& s);

// The database object of a destination, set up from its values (the connection parameters
// of the database layer) and not yet opened. A file destination without an account takes
// "admin" and the installation's file-database password.
void SetUp(SyLibClsDataBase& db, const Destination& d);
// Opens the destination's database without creating anything; false with the reason (also
// when its stored password cannot be read here: never an empty one instead).
bool Open(SyLibClsDataBase& db, const Destination& d, QString* error);

}  // namespace sy_sink
