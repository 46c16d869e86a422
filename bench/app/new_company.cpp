// Makes a company on the embedded database as the new-company wizard does, for the start-up
// timing (bench/app/time-start.sh):  bench_start_company <list folder> <path> <folder> <name>
// The company list goes into the list folder; the company folder is made inside path.
#include <QApplication>
#include <cstdio>
#include "app/forms/sylibfrmcompanycreate_logic.h"
#include "core/appcontext.h"

int main(int argc, char** argv) {
  QApplication a(argc, argv);
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s <list folder> <path> <folder> <name>\n", argv[0]);
    return 2;
  }
  app().msg.setResponder([](const QString& prompt, int, const QString&) {
    std::fprintf(stderr, "%s\n", qPrintable(prompt));
    return 1;
  });
  company_create::NewCompany c;
  c.path = QString::fromLocal8Bit(argv[2]);
  c.folder = QString::fromLocal8Bit(argv[3]);
  c.naz = QString::fromLocal8Bit(argv[4]);
  return company_create::Create(c, QString::fromLocal8Bit(argv[1])).isEmpty() ? 1 : 0;
}
