#include "saveworker.h"

#include <QDate>
#include <cstdio>

#include "company/recordset.h"
#include "company/sy_util_rs.h"
#include "sales/auxdocs/documents/auxsave.h"
#include "support/db/workerprocess.h"

namespace auxsaveworker {

QStringList Arguments(const QString& dataSource, const QString& catalog, const QString& user,
                      int count) {
  return WorkerProcess::Arguments(Flag, dataSource, catalog, user, {QString::number(count)});
}

int Run(int argc, char** argv) {
  WorkerProcess w;
  if (const int rc = w.Open(argc, argv, Flag, 6); rc != 0) return rc;
  w.t->ctx.session.settings.TRANSMOD = 1;
  w.t->ctx.session.settings.TRGVREZCIJ = 1;
  w.t->ctx.euro.DCFG_VAL = QStringLiteral("EUR");
  Recordset list;
  if (!list.Open(QStringLiteral("SELECT * FROM ZPIS2024 WHERE ZPIS_RBR < 0"), w.db)) return 3;
  const int count = QByteArray(argv[5]).toInt();
  for (int i = 0; i < count; ++i) {
    auto lines = auxdoc::TmpRs991();
    lines->AddNew();
    sy_util::RsSetDefaults(*lines);
    lines->Fields(QStringLiteral("PPIS_POZ")).SetValue(1);
    lines->Fields(QStringLiteral("PPIS_VP")).SetValue(QStringLiteral("R"));
    lines->Fields(QStringLiteral("PPIS_ART")).SetValue(QStringLiteral("A1"));
    lines->Fields(QStringLiteral("PPIS_KOL")).SetValue(1.0);
    if (!lines->Update()) return 4;
    auxsave::Pohrana p;
    p.jed = QStringLiteral("01");
    p.isp = QStringLiteral("P01");
    p.rbr = 1;
    p.dat = QDate(2024, 5, 1);
    p.time = QStringLiteral("10:00:00");
    p.par = QStringLiteral("1");
    p.rezervacija = true;
    p.lines = lines.get();
    p.list = &list;
    if (!auxsave::Pohrani(p)) {
      std::fprintf(stderr, "%s\n", qPrintable(w.t->prompts().join(QLatin1Char('|'))));
      return 5;
    }
    std::printf("%d\n", p.rbr);
  }
  return 0;
}

}  // namespace auxsaveworker
