#include "saveworker.h"

#include <QDateTime>
#include <cstdio>

#include "company/recordset.h"
#include "ledger/documents/journalsave.h"
#include "support/db/workerprocess.h"

namespace ledgersaveworker {

QStringList Arguments(const QString& dataSource, const QString& catalog, const QString& user,
                      int count) {
  return WorkerProcess::Arguments(Flag, dataSource, catalog, user, {QString::number(count)});
}

int Run(int argc, char** argv) {
  WorkerProcess w;
  if (const int rc = w.Open(argc, argv, Flag, 6); rc != 0) return rc;
  AppContext& ctx = w.t->ctx;
  ctx.session.settings.TRANSMOD = 1;
  const int count = QByteArray(argv[5]).toInt();
  for (int i = 0; i < count; ++i) {
    auto lines = ledger::TmpRs991({});
    for (int poz = 1; poz <= 2; ++poz) {
      lines->AddNew();
      lines->Fields(QStringLiteral("FPGP_POZ")).SetValue(poz);
      lines->Fields(QStringLiteral("FPGP_DAT")).SetValue(QDateTime(QDate(2024, 5, 1), QTime(0, 0)));
      lines->Fields(QStringLiteral("FPGP_KON")).SetValue(poz == 1 ? "1200" : "4000");
      lines->Fields(poz == 1 ? QStringLiteral("FPGP_DUG") : QStringLiteral("FPGP_POT"))
          .SetValue(QVariant::fromValue(Currency::fromInt(10)));
      if (!lines->Update()) return 4;
    }
    ledger::Pohrana p;
    p.nacin = ledger::Nacin::Dodavanje;
    p.zaglavlje.isp = QStringLiteral("TEM");
    p.zaglavlje.rbr = 1;
    p.zaglavlje.dat = QDate(2024, 5, 1);
    p.stavke = lines.get();
    const ledger::Rezultat r = ledger::Pohrani(w.db.Connection(), p);
    if (!r.ok) {
      std::fprintf(stderr, "%s\n", qPrintable(w.t->prompts().join(QLatin1Char('|'))));
      return 5;
    }
    std::printf("%d\n", r.rbr);
  }
  return 0;
}

}  // namespace ledgersaveworker
