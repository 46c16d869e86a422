#pragma once
#include <QStringList>
#include "masterdata/reckoning/codelist.h"

class DbConnection;
class Recordset;

// The reckoning of the business units (table PJED): the checks of a unit, the save of its
// dialog, the company's default unit and the unit's FTP passwords.
//
// The FTP passwords are kept protected with the company key as company settings (SCFG,
// one key per unit and direction): the protected form does not fit the 20 characters of the
// unit's password columns, which are left empty. A plain password an older row still holds
// there is moved on the next save.
namespace pjed {

using Record = codelist::Record;

// The working hours of fiscalisation, each a "hh:mm" text: from and to of Monday to Sunday and
// of public holidays, the first interval, then the second.
const QStringList& WorkingHourFields();

// The settings key of a unit's FTP password; upload or download.
QString FtpPasswordKey(const QString& unit, bool upload);

// The refusal of the first thing wrong with a unit, none when nothing is: code and name
// filled, every text within its column, a type chosen, the e-invoice mark filled when the
// unit sends its own, the premises mark filled when it is set apart from the code, every
// working hour typed a time, and the waste location (when the unit is one) a location of the
// waste register (that check tells the user itself) with a mark of three digits.
std::optional<codelist::Refusal> Check(const Record& unit);

// The save of the dialog, one unit of work: the checks (working hours are stored as "hh:mm",
// the waste-location mark with its leading zeros), then codelist::Write; a typed FTP password
// is stored protected. The first unit of the company becomes its default unit.
codelist::Result Save(Recordset& list, Record unit, bool adding);

// The current unit of the list becomes the company's default unit (PJED_DEFAULT 1 on it
// alone, DCFG_TRG_MAL_DEFJED its code), in one unit of work; the list is read again with the
// unit current. False with error when it failed.
bool SetDefault(Recordset& list, QString* error);

// What the delete of a unit also removes: its FTP passwords.
bool RemoveSecrets(DbConnection& conn, const QString& unit);

}  // namespace pjed
