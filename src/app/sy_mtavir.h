#pragma once
#include <functional>
#include <memory>
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"

class maintavir;

// The start of the program.
namespace sy_mtavir {

// The objects that live for the whole run, put into app() by Main and taken out of it again
// when this is destroyed.
struct Run {
  Run();
  ~Run();
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;

  SyLibClsCompany company;
  SyLibClsDataBase temp;
  SyLibClsDataBase companyDb;
  SyLibClsDataBase picture;
  SyLibClsDataBase registry;
  std::unique_ptr<maintavir> main;
};

// Sets the data folder when not set and starts opening the default company's database on
// another thread, so that its schema is read while the program sets itself up; the first
// company selection then takes that connection. Called before the application object is
// made: it needs neither it nor the globals.
void OpenAhead();

// Shows the splash, creates the global objects into app() (the data folder when not set,
// the error log, the temporary database "KVTMP.db", the company databases unopened), sets
// the default session user and the values of the run, loads "Options.dat" and shows the
// main window maximised; its first activation starts the company selection. With
// installMessages the message dialog answers app().msg (the program; tests keep theirs).
// False when start-up failed (reported through the error log).
// beforeShow runs on the main window before it is shown (tests register their forms there).
bool Main(Run& run, bool installMessages, const std::function<void(maintavir&)>& beforeShow = {});

}  // namespace sy_mtavir
