#pragma once
#include <QStringList>

// A second process that saves procurement documents, for the tests of two workstations saving
// at once: the test program started again with these arguments.
namespace procsaveworker {

inline constexpr const char* Flag = "--procurement-save-worker";

// The arguments of a worker that saves count receiving notes of unit 01, kind KAL, typed
// number 1, each with one line of A1, on the PostgreSQL database at dataSource and catalog.
QStringList Arguments(const QString& dataSource, const QString& catalog, const QString& user,
                      int count);

// Runs the worker when the arguments ask for one (the process then ends with its result: 0 when
// every document was saved, the numbers used on the standard output); -1 otherwise.
int Run(int argc, char** argv);

}  // namespace procsaveworker
