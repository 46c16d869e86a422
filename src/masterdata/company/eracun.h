#pragma once
#include <QString>
#include <QStringList>
#include <optional>

#include "masterdata/company/settingsrow.h"
#include "masterdata/reckoning/codelist.h"

class DbConnection;
class SyLibClsDataBase;

// The e-invoice settings of the company: which intermediaries are switched on and the
// account data of each (SCFG keys "FIRMAMOJERACUN...", "FIRMAEPOSLOVANJE...",
// "FIRMAFINAERACUN...", "FIRMAEDITEL...", and the switches of e-mail, B2B, archive and
// Croatian letters), and the certificate file of the state service (CERT_FINA_).
//
// The passwords and the API key are kept in the protected form of the company key; a
// service reads them with settings_row::Reveal (a plain value of an older database is
// taken as it is; one this workstation cannot open stops the service with the reason). The
// certificate's password is read with cert_block::FileKey.
namespace eracun {

using Values = settings_row::Values;

// The software identifier moj-eRacun knows the program by.
QString SoftwareId();

// The keys the dialog edits, switches first; the secret keys among them.
const QStringList& Keys();
const QStringList& SecretKeys();

// SCFG and CERT made ready.
bool Tables(SyLibClsDataBase& db);

// The settings as stored: the keys (secrets left out, with "<key>_STORED" 1 when one is
// kept), the shown data of the certificate block. The older single exchange folder of Editel
// stands in for a folder key that has no value; the software identifiers the services expect
// are proposed for keys the company does not have.
bool Load(DbConnection& conn, Values* values, QString* error);

// Secrets typed in the dialog, by key ("CERT_FINA_FILEKEY" for the certificate's password);
// a key that is absent keeps its stored secret.
using Typed = QHash<QString, QString>;

// The save, one unit of work: an enabled moj-eRacun needs its software identifier, addresses
// must be web addresses, the buyer's OIB eleven digits, a certificate file must open with its
// password; then the keys (a key the company does not have is not made for an empty value, so
// the services keep their defaults) and the certificate block are written together and the
// session's switches follow the dialog.
codelist::Result Save(DbConnection& conn, const Values& form, const Typed& typed);

}  // namespace eracun
