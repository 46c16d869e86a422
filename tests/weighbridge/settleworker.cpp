#include "settleworker.h"

#include <QCoreApplication>
#include <QDate>
#include <cstdio>

#include "company/recordset.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "support/testcontext.h"
#include "weighbridge/reckoning/settlementsave.h"

namespace settleworker {

QStringList Arguments(const QString& dataSource, const QString& catalog, const QString& user,
                      int count, const QString& kind) {
  return {QLatin1String(Flag), dataSource, catalog, user, QString::number(count), kind};
}

bool AppendRow(Recordset& rows, int position, int number, double net) {
  return rows.AddNew() && rows.Fields(QStringLiteral("VAGAPOBR_POZ")).SetValue(position) &&
         rows.Fields(QStringLiteral("VAGAPOBR_ODVJED")).SetValue(QStringLiteral("01")) &&
         rows.Fields(QStringLiteral("VAGAPOBR_ODVISP")).SetValue(QStringLiteral("1")) &&
         rows.Fields(QStringLiteral("VAGAPOBR_ODVRBR")).SetValue(number) &&
         rows.Fields(QStringLiteral("VAGAPOBR_ODVNAT")).SetValue(net) && rows.Update();
}

int Run(int argc, char** argv) {
  if (argc < 7 || qstrcmp(argv[1], Flag) != 0) return -1;
  QCoreApplication app(argc, argv);
  TestContext t;
  SyLibClsCompany company;
  company.CompanyGod = QStringLiteral("2024");
  company.CompanyGodROd = company.CompanyROd = QStringLiteral("01.01.2024");
  company.CompanyGodRDo = company.CompanyRDo = QStringLiteral("31.12.2024");
  SyLibClsDataBase db;
  db.DatabaseProvider = QStringLiteral("MSSQL");
  db.DatabaseDataSource = QString::fromLocal8Bit(argv[2]);
  db.DatabaseInitCatalog = QString::fromLocal8Bit(argv[3]);
  db.DatabaseUser = QString::fromLocal8Bit(argv[4]);
  if (!db.Connection_Open()) return 2;
  t.ctx.company = &company;
  t.ctx.dbCompany = &db;
  t.ctx.session.user.SUSR_LOG = QStringLiteral("radnik");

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
