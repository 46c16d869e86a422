#pragma once
#include <QStringList>

// A second workstation for the concurrency tests: the test program started again, creating
// inventories of unit 01 typed as number 1 ("create") or importing one line at a time into
// inventory 01/1 ("import"), count times, on the PostgreSQL database the parent made.
namespace invworker {

inline constexpr const char* Flag = "--inventory-worker";

QStringList Arguments(const QString& dataSource, const QString& catalog, const QString& user,
                      const QString& what, int count);

// Runs the worker when the arguments ask for one (0 when every step worked; the numbers taken
// or the lines added on the standard output); -1 otherwise.
int Run(int argc, char** argv);

}  // namespace invworker
