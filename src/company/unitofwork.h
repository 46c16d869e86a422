#pragma once
#include <QString>
#include <functional>

class DbConnection;

// A document save as one unit of work: all of it is stored or nothing. The work writes
// header, lines and their follow-ups inside one transaction; a failure anywhere rolls the
// whole of it back, the caller's in-memory state is put back (the list read again), and the
// user is asked
//   "Greška:" CR LF <the description> CR LF "Pokušaj ponovo?"  (Yes/No, information icon)
// Yes runs the whole work again from its start (a step is never skipped); No ends the save:
// the error goes to the error log under the form's module and procedure and is shown.
//
// A unique index that refused a row (another workstation took the number or the row in
// between) runs the work again at once without asking, up to three times, so that the
// number search of the next run passes the taken number.
//
// Nothing inside the work may wait for the user: questions come before the run, and what
// follows the save (another form, a calculation) after it returns.
namespace unitofwork {

// What a failed run of the work reports.
struct Failure {
  QString description;
  // No retry can help (no free number left): the question is shown once and, whatever
  // the answer, the save ends as after No.
  bool final = false;
};

// One run of the work: false, with the failure filled, when anything failed.
using Work = std::function<bool(Failure& failure)>;

// True when a run committed. restore runs after every rolled-back run (may be empty).
bool Run(DbConnection& c, const QString& module, const QString& procedure, const Work& work,
         const std::function<void()>& restore);

// The question shown for a failure.
QString RetryPrompt(const QString& description);

}  // namespace unitofwork
