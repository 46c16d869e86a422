#pragma once
#include <QStringList>

// A second process that saves journal entries, for the test of two workstations saving at
// once: the test program started again with these arguments.
namespace ledgersaveworker {

inline constexpr const char* Flag = "--ledger-save-worker";

// The arguments of a worker that saves count entries of kind TEM, typed number 1, each with
// two balanced lines, on the PostgreSQL database at dataSource and catalog.
QStringList Arguments(const QString& dataSource, const QString& catalog, const QString& user,
                      int count);

// Runs the worker when the arguments ask for one (the process then ends with its result: 0
// when every entry was saved, the numbers used on the standard output); -1 otherwise.
int Run(int argc, char** argv);

}  // namespace ledgersaveworker
