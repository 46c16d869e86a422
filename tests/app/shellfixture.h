#pragma once
#include <gtest/gtest.h>
#include <QAction>
#include <QMenu>
#include <QString>
#include <functional>
#include "app/maintavir.h"
#include "app/sy_mtavir.h"
#include "company/sylibclsdatabase.h"
#include "support/testcontext.h"

// A started program in a fresh data folder: the real start-up, main window and company
// selection, with the messages recorded and answered from the queue of TestContext.
class ShellFixture : public ::testing::Test {
 protected:
  ~ShellFixture() override;

  // Adds a company on the embedded database to Recents.dat of the data folder; its folder
  // is created under "firme" with the database the new-company wizard makes. Returns the
  // folder.
  QString addCompany(const QString& name, bool isDefault);
  // Adds an entry to Recents.dat of the data folder and makes its folder unless it is empty.
  void addEntry(const QString& name, const QString& folder, const QString& provider,
                const QString& dataSource, const QString& catalog, const QString& user,
                bool isDefault);
  // Adds a company on a PostgreSQL database (its tables are not made).
  void addServerCompany(const QString& name, const QString& host, const QString& catalog,
                        const QString& user, bool isDefault);
  // Makes the tables of a new company in a PostgreSQL database, as the wizard does.
  void buildServerDatabase(const QString& name, const QString& host, const QString& catalog,
                           const QString& user);
  // Makes the tables of a new company in the database the object names.
  void buildDatabase(SyLibClsDataBase& db, const QString& name);
  // Starts the program; extra runs on the main window before it is shown. Waits until the
  // first company selection is done.
  maintavir* start(const std::function<void(maintavir&)>& extra = {});
  // Waits for the next company selection run by call.
  void select(const std::function<void()>& call);

  QAction* action(const QString& name, int index = 0) const;
  QMenu* menu(const QString& name) const;
  QString panel(const QString& key) const;
  bool companyOpen() const;

  TestContext t;
  sy_mtavir::Run run;
  int selections = 0;
};
