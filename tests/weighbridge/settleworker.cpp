#include "settleworker.h"

#include <QDate>
#include <cstdio>

#include "company/recordset.h"
#include "support/db/workerprocess.h"
#include "weighbridge/reckoning/settlementsave.h"

namespace settleworker {

QStringList Arguments(const QString& dataSource, const QString& catalog, const QString& user,
                      int count, const QString& kind) {
  return WorkerProcess::Arguments(Flag, dataSource, catalog, user, {QString::number(count), kind});
}

bool AppendRow(Recordset& rows, int position, int number, double net) {
  return rows.AddNew() && rows.Fields(QStringLiteral("VAGAPOBR_POZ")).SetValue(position) &&
         rows.Fields(QStringLiteral("VAGAPOBR_ODVJED")).SetValue(QStringLiteral("01")) &&
         rows.Fields(QStringLiteral("VAGAPOBR_ODVISP")).SetValue(QStringLiteral("1")) &&
         rows.Fields(QStringLiteral("VAGAPOBR_ODVRBR")).SetValue(number) &&
         rows.Fields(QStringLiteral("VAGAPOBR_ODVNAT")).SetValue(net) && rows.Update();
}

int Run(int argc, char** argv) {
  WorkerProcess w;
  if (const int rc = w.Open(argc, argv, Flag, 7); rc != 0) return rc;
  SyLibClsDataBase& db = w.db;

  Recordset list;
  const QString kind = QString::fromLocal8Bit(argv[6]);
  if (!list.Open(vaga_obr::ListSql(false, false), db, {"01", kind})) return 3;
  const int count = QByteArray(argv[5]).toInt();
  for (int j = 1; j <= count; ++j) {
    auto rows = vaga_obr::TmpRs991();
    int position = 0;
    for (int n : {j, j % count + 1})
      if (!AppendRow(*rows, ++position, n, 1000.0 * n)) return 4;
    vaga_obr::Pohrana p;
    p.mode = vaga_obr::Mode::Add;
    p.header = {{"VAGAZOBR_JED", "01"}, {"VAGAZOBR_ISP", kind},
                {"VAGAZOBR_RBR", 1},    {"VAGAZOBR_DAT", QDate(2024, 8, 1)},
                {"VAGAZOBR_ART", "1"},  {"VAGAZOBR_PARVLA", "100"}};
    p.rows = rows.get();
    p.list = &list;
    QString error;
    if (vaga_obr::Pohrani(p, &error))
      std::printf("%d\n", p.header.value(QStringLiteral("VAGAZOBR_RBR")).toInt());
    else if (!error.contains(QStringLiteral("u međuvremenu obuhvaćena"))) {
      std::fprintf(stderr, "%s\n", qPrintable(error));
      return 5;
    }
    std::fflush(stdout);
  }
  return 0;
}

}  // namespace settleworker
