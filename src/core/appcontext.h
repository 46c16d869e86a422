#pragma once
#include <QString>
#include <map>
#include <memory>
#include <typeindex>
#include "core/eurosession.h"
#include "core/session.h"
#include "core/sylibclserrorhandler.h"
#include "core/sylibclsmsg.h"
#include "core/workstationoptions.h"

class SyLibClsCompany;
class SyLibClsDataBase;
class MainWindowHost;

// The global objects of a running program, in one place. Start-up fills one
// context; a test replaces the whole context for its own run (AppContextScope).
struct AppContext {
  QString appTitle = QStringLiteral("Korvena");
  // The per-user data folder that stands for the program folder of the design:
  // ERRORLOG.TXT, Options.dat, KVTMP.db, TEMP and TMP live here.
  QString dataDir;
  // Read-only files shipped with the program (SYSTEM/INIT and the like).
  QString systemDir;

  SyLibClsMsg msg;
  SyLibClsErrorHandler err;
  WorkstationOptions options;
  EuroSession euro;

  SyLibClsCompany* company = nullptr;
  SyLibClsDataBase* dbTemp = nullptr;
  SyLibClsDataBase* dbCompany = nullptr;
  SyLibClsDataBase* dbPicture = nullptr;
  SyLibClsDataBase* dbRegistry = nullptr;
  // The logged-in user and the settings of the open company; at start the built-in
  // administrator and the defaults of a company not yet opened.
  Session session;
  // The main window while it is open (implemented by the application shell).
  MainWindowHost* mainWindow = nullptr;

  // Values of the run, set at start-up.
  int BrandCode = 1;
  qint32 AccentColor1 =
      107 | (162 << 8) | (198 << 16);  // colour numbers: red + green * 256 + blue * 65536
  qint32 AccentColor2 = 217 | (158 << 8) | (100 << 16);
  int FinAccountingInUse = 2;  // general ledger kept in the system: 2 not yet known, -1 yes, 0 no

  // Session flags of the table-definition procedures (0 off, 1 on).
  int CheckTableExist = 0;
  int CheckTableStructure = 0;

  // The state a layer above keeps for the run (the form registry, the open lookup browser,
  // the chosen printer): one object of each type, made on first use and destroyed with the
  // context, so a test's context takes it all away with it.
  template <class T>
  T& Get() {
    std::shared_ptr<void>& p = parts_[std::type_index(typeid(T))];
    if (!p) p = std::make_shared<T>();
    return *static_cast<T*>(p.get());
  }

  // $KORVENA_HOME, else ~/.local/share/korvena; created when missing.
  static QString defaultDataDir();
  // $KORVENA_SYSTEM_DIR, else the installed data folder, else the source tree's data/.
  static QString defaultSystemDir();

 private:
  std::map<std::type_index, std::shared_ptr<void>> parts_;
};

AppContext& app();

// Process-wide settings made once at start-up, before any date is built or file made: with
// TZ unset, glibc looks at /etc/localtime again for every local time, which makes reading
// dates from the database several times slower; and the files and folders the program
// makes are its owner's only (0600, 0700).
void PrepareProcess();

// Puts a context in place for its lifetime and restores the previous one.
class AppContextScope {
 public:
  explicit AppContextScope(AppContext& ctx);
  ~AppContextScope();
  AppContextScope(const AppContextScope&) = delete;
  AppContextScope& operator=(const AppContextScope&) = delete;

 private:
  AppContext* previous_;
};
