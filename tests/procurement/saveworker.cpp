#include "saveworker.h"

#include <QCoreApplication>
#include <QDate>
#include <cstdio>

#include "company/recordset.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "procurement/documents/procsave.h"
#include "support/testcontext.h"

namespace procsaveworker {

QStringList Arguments(const QString& dataSource, const QString& catalog, const QString& user,
                      int count) {
  return {QLatin1String(Flag), dataSource, catalog, user, QString::number(count)};
}

int Run(int argc, char** argv) {
  if (argc < 6 || qstrcmp(argv[1], Flag) != 0) return -1;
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
  t.ctx.session.settings.TRANSMOD = 1;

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
      std::fprintf(stderr, "%s\n", qPrintable(t.prompts().join(QLatin1Char('|'))));
      return 5;
    }
    std::printf("%d\n", p.header.rbr);
  }
  return 0;
}

}  // namespace procsaveworker
