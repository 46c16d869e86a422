#include "invworker.h"

#include <QDate>
#include <cstdio>

#include "stock/inventory/countedlines.h"
#include "stock/inventory/creation.h"
#include "support/db/workerprocess.h"

namespace invworker {

QStringList Arguments(const QString& dataSource, const QString& catalog, const QString& user,
                      const QString& what, int count) {
  return WorkerProcess::Arguments(Flag, dataSource, catalog, user, {what, QString::number(count)});
}

int Run(int argc, char** argv) {
  WorkerProcess w;
  if (const int rc = w.Open(argc, argv, Flag, 7); rc != 0) return rc;
  DbConnection& c = w.db.Connection();
  const QByteArray what = argv[5];
  const int count = QByteArray(argv[6]).toInt();
  for (int i = 0; i < count; ++i) {
    if (what == "create") {
      inventura::Kriteriji k;
      k.jed = QStringLiteral("01");
      k.rbr = 1;
      k.dat = QDate(2024, 6, 30);
      const inventura::Rezultat r = inventura::Kreiraj(c, k, {});
      if (r.ishod != inventura::Rezultat::Gotovo) {
        std::fprintf(stderr, "%s\n", qPrintable(r.greska));
        return 5;
      }
      std::printf("%d\n", r.rbr);
    } else {
      int added = 0;
      QString error;
      if (!inventura::Uvoz(c, {QStringLiteral("01"), 1, QDate(2024, 6, 30)},
                           {{QStringLiteral("A1"), 1.0f, QStringLiteral("Artikl A1"), {}}}, false,
                           &added, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 5;
      }
      std::printf("%d\n", added);
    }
    std::fflush(stdout);
  }
  return 0;
}

}  // namespace invworker
