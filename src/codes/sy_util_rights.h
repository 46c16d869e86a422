#pragma once
#include <QString>

// The rights of the logged-in user (app().session.user). A refusing check shows its
// warning ("KONTROLA PRAVA KORISNIKA" ...) and answers false; a granting one shows nothing.
// An administrator (user type 0) passes every check without a query; then the user's
// global flag (exactly 1 grants), then the module right of SUSRRWD decides.
namespace sy_util {

// usr is accepted and not used.
bool CheckPravoPristup(const QString& pravo, const QString& usr = QString());
// usr: the login stamped on the record being changed, empty when adding.
bool CheckPravoUpis(const QString& pravo, const QString& usr);
bool CheckPravoBrisanje(const QString& pravo, const QString& usr);
bool CheckPravoAdmin();
bool CheckPravoOtkljucavanje();

// The module right of the session user for one right code, from the first SUSRRWD row of
// the user and the code: a column holding 0 refuses, any other value or none grants. No row
// grants, and the grant is recorded in the audit log. A failed query refuses. Nothing shown.
bool PravoModulCitanje(const QString& pravo);
bool PravoModulUpis(const QString& pravo);
bool PravoModulBrisanje(const QString& pravo);

// True when the session user has no SUSRJED row (may work in every business unit);
// false also when the query fails.
bool SveJediniceKorisnika();

}  // namespace sy_util
