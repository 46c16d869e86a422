#pragma once
#include <QStringList>

// A second process that saves stock documents, for the tests of two workstations saving at
// once: the test program started again with these arguments.
namespace saveworker {

inline constexpr const char* Flag = "--stock-save-worker";

// The arguments of a worker that saves count receipts of unit 01, kind PRI, typed number 1, on
// the PostgreSQL database at dataSource (host:port) and catalog.
QStringList Arguments(const QString& dataSource, const QString& catalog, const QString& user,
                      int count);

// Runs the worker when the arguments ask for one (the process then ends with its result: 0 when
// every document was saved, the numbers used on the standard output); -1 otherwise.
int Run(int argc, char** argv);

}  // namespace saveworker
