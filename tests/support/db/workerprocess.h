#pragma once
#include <QCoreApplication>
#include <QList>
#include <QStringList>
#include <memory>

#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "support/testcontext.h"

// A child process a concurrency test starts on the server database its parent made:
// arguments flag, data source, catalog, user, then the worker's own. The child works in
// business year 2024 as user "radnik".
struct WorkerProcess {
  // The arguments that start a worker; extra ones follow the common four.
  static QStringList Arguments(const char* flag, const QString& dataSource, const QString& catalog,
                               const QString& user, const QStringList& extra);

  // The parent's side: starts the test program `processes` times at once with these arguments
  // and returns every number the workers printed, one per line, in no particular order. A
  // worker that does not start, finish or end with 0 is reported to the running test.
  static QList<int> RunAll(const QStringList& arguments, int processes = 2);

  // Opens the database when argv starts with flag and holds at least minArgs arguments:
  // 0 when open, -1 when argv is not this worker's, 2 when the database did not open.
  int Open(int argc, char** argv, const char* flag, int minArgs);

  std::unique_ptr<QCoreApplication> app;
  std::unique_ptr<TestContext> t;
  SyLibClsCompany company;
  SyLibClsDataBase db;
};
