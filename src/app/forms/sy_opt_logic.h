#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

struct WorkstationOptions;

// The workstation options dialog without its window: the options by key name, the
// standard values of its "Reset" buttons and the scanner profiles.
namespace sy_opt_logic {

// The options the dialog edits, by their key ("Style", "Ispis_Font", ...): numbers as int,
// texts as QString.
using Values = QHash<QString, QVariant>;

Values FromOptions(const WorkstationOptions& o);
// A value missing from the map, or a number that does not fit its option's type, leaves
// the option as it was.
void ToOptions(const Values& v, WorkstationOptions& o);

// The standard values of the "Reset" buttons, by frame.
enum class Reset { Margins, Borders, Printer, Other, Print, Grid, Naps2, Input, Exit };
void ApplyReset(Reset frame, Values& v);

// The NAPS2 scan profiles of its profile file: display names and driver names in file
// order, and the position of the profile named exactly like current (-1 when none).
struct Naps2Profiles {
  QStringList names;
  QStringList drivers;
  int selected = -1;
};
Naps2Profiles ReadNaps2Profiles(const QString& file, const QString& current);
// The NAPS2 console program when it is installed, else an empty text; and its profile file.
QString Naps2Console();
QString Naps2ProfilesFile();

// Takes the values into the workstation options of the run, writes "Options.dat" and
// shows or hides the main window's toolbar. False (after the message) when the file could
// not be written; the run keeps the new options then.
bool Save(const Values& v);

}  // namespace sy_opt_logic
