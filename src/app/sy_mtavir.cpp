#include "app/sy_mtavir.h"
#include <QApplication>
#include <exception>
#include "app/builtforms.h"
#include "app/companyopening.h"
#include "app/maintavir.h"
#include "app/session/sy_log.h"
#include "app/sy_log_dialog.h"
#include "app/sy_start.h"
#include "core/appcontext.h"
#include "core/sy_util_options.h"
#include "ui/formregistry.h"
#include "ui/sylibfrmmsg.h"

namespace sy_mtavir {

Run::Run() = default;

Run::~Run() {
  main.reset();
  AppContext& a = app();
  if (a.company == &company) a.company = nullptr;
  if (a.dbTemp == &temp) a.dbTemp = nullptr;
  if (a.dbCompany == &companyDb) a.dbCompany = nullptr;
  if (a.dbPicture == &picture) a.dbPicture = nullptr;
  if (a.dbRegistry == &registry) a.dbRegistry = nullptr;
}

namespace {

void createGlobals(Run& run, bool installMessages) {
  AppContext& a = app();
  if (a.dataDir.isEmpty()) a.dataDir = AppContext::defaultDataDir();
  if (a.systemDir.isEmpty()) a.systemDir = AppContext::defaultSystemDir();
  if (installMessages) SyLibFrmMsg::install();
  a.err.Create(QString());
  a.company = &run.company;
  run.temp.DatabaseProvider = QStringLiteral("ACCESS");
  run.temp.DatabaseName = QStringLiteral("KVTMP.db");
  run.temp.DatabasePath = a.dataDir;
  // A temporary database that does not open does not stop the start.
  run.temp.Connection_Open();
  a.dbTemp = &run.temp;
  a.dbCompany = &run.companyDb;
  a.dbPicture = &run.picture;
  a.dbRegistry = &run.registry;
  a.session.user = SessionUser();
  a.AccentColor1 = 107 | (162 << 8) | (198 << 16);
  a.AccentColor2 = 217 | (158 << 8) | (100 << 16);
  sy_util::UcitajOpcije();
  a.FinAccountingInUse = 2;
}

}  // namespace

void OpenAhead() {
  if (app().dataDir.isEmpty()) app().dataDir = AppContext::defaultDataDir();
  shell_company::OpenDefaultAhead(sy_util::UcitajOpcije(sy_util::OptionsFile()).CurDir);
}

bool Main(Run& run, bool installMessages, const std::function<void(maintavir&)>& beforeShow) {
  try {
    app().BrandCode = 1;
    sy_start splash;
    splash.Form_Init();
    createGlobals(run, installMessages);
    splash.close();

    RegisterBuiltForms(FormRegistry::Current());
    run.main = std::make_unique<maintavir>();
    run.main->SetLogin([] { return sy_log::sy_login_susr(false, &sy_log_dialog::Show); });
    if (beforeShow) beforeShow(*run.main);
    run.main->RefreshMenus();
    run.main->showMaximized();
    QApplication::processEvents();
    run.main->RecordSize();
    return true;
  } catch (const std::exception& e) {
    app().err.Log(0, QString::fromLocal8Bit(e.what()), QString(), QStringLiteral("Main"),
                  QStringLiteral("sy_mtavir"), true);
    return false;
  }
}

}  // namespace sy_mtavir
