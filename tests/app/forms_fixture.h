#pragma once
#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

#include "app/companyopening.h"
#include "app/forms/sylibfrmcompanycreate_logic.h"
#include "app/session/sy_log.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "support/testcontext.h"
#include "ui/fakemainwindow.h"
#include "ui/uitest.h"

// Runs the steps on the next modal dialog (the one the call that follows opens); the
// dialog is closed afterwards whatever happened.
template <class F>
void onDialog(F steps) {
  uitest::onModal([steps](QWidget* w) {
    steps(w);
    if (w->isVisible()) static_cast<QDialog*>(w)->done(QDialog::Rejected);
  });
}

inline void click(QWidget* w, const char* name) {
  uitest::child<QPushButton>(w, QLatin1String(name))->click();
}
inline QLineEdit* edit(QWidget* w, const char* name) {
  return uitest::child<QLineEdit>(w, QLatin1String(name));
}

// A company made by the new-company wizard in the test's folder, on SQLite or on the test
// PostgreSQL server, opened as the global company with its settings loaded, under a main
// window that records the status panels.
class FormsCompany {
 public:
  explicit FormsCompany(bool server = false) : main(t.ctx) {
    company_create::NewCompany c;
    c.naz = QStringLiteral("Žitar d.o.o.");
    c.path = t.dataDir();
    c.folder = QStringLiteral("ZITAR");
    if (server) {
      pg.emplace();
      c.server = true;
      c.server_ = pg->host() + QLatin1Char(':') + pg->port();
      c.catalog = pg->name();
      c.user = pg->user();
    }
    folder = QDir(t.dataDir()).filePath(c.folder);
    name = company_create::Create(c, t.dataDir());
    t.ctx.company = &company;
    t.ctx.dbCompany = &db;
    t.ctx.CheckTableExist = 1;
  }

  // Opens the company from the list as the company selection does, loading its settings.
  bool open() {
    return shell_company::OpenCompany(t.dataDir(), name, [] {
             return sy_log::sy_login_susr(true);
           }) == shell_company::OpenResult::Opened;
  }

  // The first value of a one-row query, as text.
  QString one(const QString& sql) {
    DbResult r;
    if (!db.Connection().query(sql, {}, r) || r.rows.isEmpty()) return QStringLiteral("<none>");
    return r.rows.front().value(0).toString().trimmed();
  }

  TestContext t;
  std::optional<TestPgDatabase> pg;
  FakeMainWindow main;
  SyLibClsCompany company;
  SyLibClsDataBase db;
  QString folder;
  QString name;
};
