#include "saveworker.h"

#include <QDate>
#include <cstdio>

#include "company/recordset.h"
#include "procurement/documents/procsave.h"
#include "support/db/workerprocess.h"

namespace procsaveworker {

QStringList Arguments(const QString& dataSource, const QString& catalog, const QString& user,
                      int count) {
  return WorkerProcess::Arguments(Flag, dataSource, catalog, user, {QString::number(count)});
}

int Run(int argc, char** argv) {
  WorkerProcess w;
  if (const int rc = w.Open(argc, argv, Flag, 6); rc != 0) return rc;
  SyLibClsDataBase& db = w.db;
  w.t->ctx.session.settings.TRANSMOD = 1;

  Recordset list;
  if (!list.Open(QStringLiteral("SELECT * FROM ZNAB2024 WHERE ZNAB_RBR < 0"), db)) return 3;
  const int count = QByteArray(argv[5]).toInt();
  for (int i = 0; i < count; ++i) {
    auto lines = procdoc::TmpRs991();
    lines->AddNew();
    lines->Fields(QStringLiteral("PNAB_POZ")).SetValue(1);
    lines->Fields(QStringLiteral("PNAB_VP")).SetValue(QStringLiteral("R"));
    lines->Fields(QStringLiteral("PNAB_ART")).SetValue(QStringLiteral("A1"));
    lines->Fields(QStringLiteral("PNAB_KOL")).SetValue(1.0);
    if (!lines->Update()) return 4;
    procsave::Pohrana p;
    p.mode = procdoc::New;
    p.header.jed = QStringLiteral("01");
    p.header.isp = QStringLiteral("KAL");
    p.header.rbr = 1;
    p.header.dat = QDate(2024, 5, 1);
    p.header.par = QStringLiteral("1");
    p.lines = lines.get();
    p.list = &list;
    if (!procsave::Pohrani(p)) {
      std::fprintf(stderr, "%s\n", qPrintable(w.t->prompts().join(QLatin1Char('|'))));
      return 5;
    }
    std::printf("%d\n", p.header.rbr);
  }
  return 0;
}

}  // namespace procsaveworker
