#include "shellfixture.h"
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include "app/mdistatusbar.h"
#include "app/session/companydatabase.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "ui/uitest.h"

ShellFixture::~ShellFixture() {
  // The window asks before it closes; a test that ends with it open answers for it here.
  if (run.main) run.main->Shut_down();
}

void ShellFixture::addEntry(const QString& name, const QString& folder, const QString& provider,
                            const QString& dataSource, const QString& catalog, const QString& user,
                            bool isDefault) {
  const QString listDir = t.dataDir();
  if (!folder.isEmpty()) QDir().mkpath(folder);
  SyLibClsCompany c;
  c.ReadRecentFile(listDir);
  c.CompanyNaz = name;
  c.CompanyPath = folder;
  c.CompanyProvider = provider;
  c.CompanyDataSource = dataSource;
  c.CompanyInitCatalog = catalog;
  c.CompanyUserName = user;
  c.AddRecentFile();
  if (isDefault) c.CompanyRecentDef.last() = QStringLiteral("1");
  EXPECT_TRUE(c.WriteRecentFile(listDir));
}

void ShellFixture::buildDatabase(SyLibClsDataBase& db, const QString& name) {
  SyLibClsCompany co;
  co.CompanyNaz = name;
  const int year = QDate::currentDate().year();
  co.CompanyGod = QString::number(year);
  co.CompanyGodROd = QDate(year, 1, 1).toString(QStringLiteral("dd.MM.yyyy"));
  co.CompanyGodRDo = QDate(year, 12, 31).toString(QStringLiteral("dd.MM.yyyy"));
  co.CompanyOrac = QStringLiteral("1");
  ASSERT_TRUE(db.Connection_Open()) << db.lastError().toStdString();
  ASSERT_TRUE(company_database::Build(db, co));
  db.Connection().close();
}

QString ShellFixture::addCompany(const QString& name, bool isDefault) {
  const QString folder = t.path(QStringLiteral("firme/") + name);
  addEntry(name, folder, QStringLiteral("ACCESS"), folder + QStringLiteral("/KVDAT.db"), QString(),
           QString(), isDefault);
  // One database built as the wizard builds it, copied for each company with its name.
  static QTemporaryDir templateDir;
  const QString built = templateDir.filePath(QStringLiteral("KVDAT.db"));
  if (!QFile::exists(built)) {
    SyLibClsDataBase db;
    db.DatabasePath = templateDir.path();
    db.DatabaseName = QStringLiteral("KVDAT.db");
    buildDatabase(db, QString());
  }
  EXPECT_TRUE(QFile::copy(built, folder + QStringLiteral("/KVDAT.db")));
  SyLibClsDataBase db;
  db.DatabasePath = folder;
  db.DatabaseName = QStringLiteral("KVDAT.db");
  EXPECT_TRUE(db.Connection_OpenExisting());
  EXPECT_TRUE(
      db.Connection().exec(QStringLiteral("UPDATE DCFG SET DCFG_FIRMA_NAZ = ?"), {name.left(40)}));
  return folder;
}

void ShellFixture::addServerCompany(const QString& name, const QString& host,
                                    const QString& catalog, const QString& user, bool isDefault) {
  addEntry(name, t.path(QStringLiteral("firme/") + name), QStringLiteral("MSSQL"), host, catalog,
           user, isDefault);
}

void ShellFixture::buildServerDatabase(const QString& name, const QString& host,
                                       const QString& catalog, const QString& user) {
  SyLibClsDataBase db;
  db.DatabaseProvider = QStringLiteral("MSSQL");
  db.DatabaseDataSource = host;
  db.DatabaseInitCatalog = catalog;
  db.DatabaseUser = user;
  buildDatabase(db, name);
}

maintavir* ShellFixture::start(const std::function<void(maintavir&)>& extra) {
  const bool ok = sy_mtavir::Main(run, false, [&](maintavir& w) {
    QObject::connect(&w, &maintavir::CompanySelectionDone, [this] { ++selections; });
    // The real chooser is modal; a test that needs a choice puts its own answer in extra.
    w.Registry().Add(QStringLiteral("SyLibFrmCompanyRecent"),
                     [](const QVariantList&) { return QVariant(QString()); });
    if (extra) extra(w);
  });
  EXPECT_TRUE(ok);
  if (!ok || !run.main) return nullptr;
  run.main->activateWindow();
  EXPECT_TRUE(QTest::qWaitFor([this] { return selections > 0; }, 5000))
      << "no first company selection";
  return run.main.get();
}

void ShellFixture::select(const std::function<void()>& call) {
  const int before = selections;
  call();
  EXPECT_TRUE(QTest::qWaitFor([&] { return selections > before; }, 5000)) << "no company selection";
}

QAction* ShellFixture::action(const QString& name, int index) const {
  for (QAction* a : run.main->findChildren<QAction*>(name))
    if (index == 0 || a->property("Index").toInt() == index) return a;
  ADD_FAILURE() << "no action " << name.toStdString();
  return nullptr;
}

QMenu* ShellFixture::menu(const QString& name) const {
  return uitest::child<QMenu>(run.main.get(), name);
}

QString ShellFixture::panel(const QString& key) const {
  return run.main->StatusBar()->PanelText(key);
}

bool ShellFixture::companyOpen() const {
  return app().company && !app().company->CompanyNaz.isEmpty();
}
