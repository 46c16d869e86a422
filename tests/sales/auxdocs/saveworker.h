#pragma once
#include <QStringList>

// A second process that saves offers, for the test of two workstations saving at once: the
// test program started again with these arguments.
namespace auxsaveworker {

inline constexpr const char* Flag = "--auxdocs-save-worker";

// The arguments of a worker that saves count offers of unit 01, kind P01, typed number 1, each
// reserving one piece of A1, on the PostgreSQL database at dataSource and catalog.
QStringList Arguments(const QString& dataSource, const QString& catalog, const QString& user,
                      int count);

// Runs the worker when the arguments ask for one (the process then ends with its result: 0 when
// every offer was saved, the numbers used on the standard output); -1 otherwise.
int Run(int argc, char** argv);

}  // namespace auxsaveworker
