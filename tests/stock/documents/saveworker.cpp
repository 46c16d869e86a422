#include "saveworker.h"

#include <QDate>
#include <cstdio>
#include "company/recordset.h"
#include "stock/documents/stocksave.h"
#include "support/db/workerprocess.h"

namespace saveworker {

QStringList Arguments(const QString& dataSource, const QString& catalog, const QString& user,
                      int count) {
  return WorkerProcess::Arguments(Flag, dataSource, catalog, user, {QString::number(count)});
}

int Run(int argc, char** argv) {
  WorkerProcess w;
  if (const int rc = w.Open(argc, argv, Flag, 6); rc != 0) return rc;
  SyLibClsDataBase& db = w.db;

  Recordset list;
  if (!list.Open(QStringLiteral("SELECT * FROM ZDOK2024 WHERE ZDOK_RBR < 0"), db)) return 3;
  const int count = QByteArray(argv[5]).toInt();
  for (int i = 0; i < count; ++i) {
    auto lines = stockdoc::TmpRs991();
    lines->AddNew();
    lines->Fields(QStringLiteral("PDOK_POZ")).SetValue(1);
    lines->Fields(QStringLiteral("PDOK_VP")).SetValue(QStringLiteral("R"));
    lines->Fields(QStringLiteral("PDOK_ART")).SetValue(QStringLiteral("A1"));
    lines->Fields(QStringLiteral("PDOK_KOL")).SetValue(1.0);
    if (!lines->Update()) return 4;
    stockdoc::Pohrana p;
    p.mode = stockdoc::New;
    p.header.jed = QStringLiteral("01");
    p.header.isp = QStringLiteral("PRI");
    p.header.rbr = 1;
    p.header.dat = QDate(2024, 5, 1);
    p.header.smjer = 1;
    p.lines = lines.get();
    p.list = &list;
    if (!stockdoc::Pohrani(p)) {
      std::fprintf(stderr, "%s\n", qPrintable(w.t->prompts().join(QLatin1Char('|'))));
      return 5;
    }
    std::printf("%d\n", p.header.rbr);
  }
  return 0;
}

}  // namespace saveworker
