#pragma once
#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <variant>
#include <vector>
#include "core/currency.h"
#include "core/settings/fiscalsettings.h"
#include "core/settings/generalsettings.h"
#include "core/settings/ledgersettings.h"
#include "core/settings/payrollsettings.h"
#include "core/settings/possettings.h"
#include "core/settings/tradesettings.h"

struct EuroSession;

// The logged-in user. Members carry the names of the SUSR columns they come from; a right
// flag grants only when it is exactly 1. The defaults are the built-in administrator with an
// empty password, the user of a program that has not logged in yet.
struct SessionUser {
  QString SUSR_LOG = QStringLiteral("admin");
  QString SUSR_PAS;  // the password typed at login; kept in memory only
  QString SUSR_NAZ;
  QString SUSR_OIB;
  qint16 SUSR_TYP = 0;  // 0 administrator, 1 operator, 2 cashier, 3 service technician, 4 weigher
  qint16 SUSR_PRR = 1;
  qint16 SUSR_PRW = 1;
  qint16 SUSR_PRD = 1;
  qint16 SUSR_PRT = 1;  // may change and delete documents of other users
  qint16 SUSR_NNC = 0;  // purchase prices hidden
};

// The company settings of the key/value table SCFG and of the settings row DCFG, one member
// per key or field, named like it, in one part per subsystem (core/settings/): a form or
// its reckoning includes and takes only its own part (const TradeSettings& = the session's
// settings). Reset() puts the defaults; the login loads the rest.
// Held elsewhere, each in one place: CHECKTABLEEXIST is AppContext::CheckTableExist, and
// DCFG_DRZ, DCFG_VAL (the session currency), PERIODINDEURO, DATUMINDEURO and FIXTECAJEURO
// are in AppContext::euro.
struct SessionSettings : GeneralSettings,
                         TradeSettings,
                         PosSettings,
                         FiscalSettings,
                         LedgerSettings,
                         PayrollSettings {
  SessionSettings();
  // Every member to its default, and with euro also the settings kept there (DCFG_DRZ,
  // DCFG_VAL and the three changeover values). DCFG_PDV_AKPII defaults to 1 only for a
  // company whose VAT system is "2"; companyOrac is that of the open company.
  void Reset(const QString& companyOrac = QString(), EuroSession* euro = nullptr);
};

// The session: the logged-in user and the settings of the open company.
struct Session {
  SessionUser user;
  SessionSettings settings;
};

// The catalogue of the settings: where each key or field is kept, its defaults and how a
// stored value converts. The login reads it to load SCFG and DCFG; Reset() to set defaults.
namespace session_catalogue {

// A member of the session settings or of the euro values.
using Target =
    std::variant<qint16 SessionSettings::*, qint32 SessionSettings::*, Currency SessionSettings::*,
                 QString SessionSettings::*, int EuroSession::*, QString EuroSession::*>;

// How an SCFG value converts.
enum class ScfgKind {
  Number,       // numeric start of the text, rounded half to even; 16-bit
  Number32,     // the same, 32-bit
  WholeNumber,  // the whole text must be a number; 16-bit
  Text,         // the text; a missing value is a failure
  TextOrEmpty,  // the text; a missing value is empty
};

struct ScfgKey {
  const char* name;
  ScfgKind kind;
  Target target;
  QVariant defaultValue;
  bool oneOrTwo = false;  // a value other than 1 or 2 reads as the default
};

// How a DCFG field reads a missing (Null) value and what a new row gets.
struct DcfgField {
  const char* name;
  Target target;
  QVariant newRowDefault;  // invalid: the type's own default (0, empty)
  QVariant missingValue;   // what a Null reads as
  bool writtenToNewRow = true;
  bool zeroIsMissing = false;   // a stored 0 reads as the missing value
  bool emptyIsMissing = false;  // a stored empty text reads as the missing value
};

const std::vector<ScfgKey>& ScfgKeys();
const std::vector<DcfgField>& DcfgFields();

// Stores a value of the member's type into the member.
void Assign(SessionSettings& s, EuroSession& euro, const Target& target, const QVariant& value);
QVariant Get(const SessionSettings& s, const EuroSession& euro, const Target& target);

// The SCFG conversion of a stored value; false for a conversion failure.
bool ConvertScfg(ScfgKind kind, const QVariant& stored, QVariant* out);

}  // namespace session_catalogue
