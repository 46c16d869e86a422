#pragma once
#include <QStringList>

class Recordset;

// A second workstation that saves purchase settlements, for the tests of two processes
// settling the same weighing notes: the test program started again with these arguments.
namespace settleworker {

inline constexpr const char* Flag = "--settlement-save-worker";

// A worker that saves count settlements of unit 01 and the kind, on the PostgreSQL database at
// dataSource (host:port) and catalog; settlement j holds notes j and j % count + 1.
QStringList Arguments(const QString& dataSource, const QString& catalog, const QString& user,
                      int count, const QString& kind);

// Appends to the editor's rows a row of note number of unit 01, scale 1, at the position.
bool AppendRow(Recordset& rows, int position, int number, double net);

// Runs the worker when the arguments ask for one (the process then ends: 0 when every save
// either stored the settlement or was refused for a note taken meanwhile; the numbers stored on
// the standard output); -1 otherwise.
int Run(int argc, char** argv);

}  // namespace settleworker
