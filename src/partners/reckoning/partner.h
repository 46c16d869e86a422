#pragma once
#include <QList>
#include <QString>
#include <functional>

#include "masterdata/reckoning/codelist.h"

class DbConnection;
class Recordset;

// A partner (a row of PART) with its bank accounts (DZRN), delivery addresses (DAOT),
// vehicles (DVPS) and notes (DBIL): the checks of the partner dialog in their fixed order
// and the save that writes the partner and all four lists in one transaction.
namespace partner {

using Record = codelist::Record;

// The right of the partner list and its dialogs (read, write, delete).
inline constexpr const char* Right = "200103";

// The company settings the checks follow (loaded at login).
struct Rules {
  int DCFG_DRZ = 1;            // company country: 2 to 5 are not Croatian
  bool hrOd2010 = true;        // a Croatian company in a business year from 2010 on
  int DCFG_TRG_PAR_OIB = 0;    // 1: no OIB check
  int DCFG_TRG_LENSIFPAR = 0;  // the length of a partner code, 0 for any
  QString DCFG_TRG_MINSIFPAR;  // the lowest and highest code allowed, empty for none
  QString DCFG_TRG_MAXSIFPAR;
  int TRGOTPAD = 0;  // 1: the waste-records data are kept
  // The session's settings.
  static Rules Current();
  bool croatian() const { return DCFG_DRZ < 2 || DCFG_DRZ > 5; }
};

// The lists of a partner as the dialog holds them: one record per row, in the order shown.
struct Lists {
  QList<Record> banks;      // DZRN_BAN, DZRN_ZRN, DZRN_IBAN
  QList<Record> addresses;  // the DAOT fields but the partner
  QList<Record> vehicles;   // the DVPS fields but the partner
  QList<Record> notes;      // the DBIL fields but the partner
};

// Check digits of the partner's numbers (ISO 7064 MOD 11,10 and the IBAN's mod 97).
bool OibValid(const QString& oib);      // 11 digits, the last its check digit
bool PdvIdValid(const QString& pdvId);  // "HR" and a valid OIB
// A domestic giro account: 7 digits of the bank and 10 of the account, each part ending in
// its check digit, with one separator between them.
bool ZiroValid(const QString& account);
// A Croatian IBAN as stored: no blanks, upper case, the mod-97 check giving 1.
bool IbanValid(const QString& iban);
// The IBAN as the user may type it, made compact: blanks out, letters upper case.
QString IbanCompact(const QString& iban);
bool EmailValid(const QString& email);
// A partner of the home country (sy_util::DomesticCountry).
bool Domestic(const Record& row);

// A question put to the user (Yes: true). The checks ask whether to save a partner whose
// OIB or registration number another partner has.
using Ask = std::function<bool(const QString& question)>;

// The checks of a save, in their order, on the dialog's record; the country ("HRV" and empty
// become "HR"), the IBAN (made compact) and the choices left empty get their values in the
// record. A refusal without text was told by the validator that refused. The code
// validators of the database show their own message.
codelist::Result Check(DbConnection& conn, Record& row, bool adding, const Rules& rules,
                       const Ask& ask);

// The delivery address "001" a partner without any gets: from the first-address boxes when
// their name is filled (first has DAOT_NAZ, DAOT_OPI, DAOT_ULI, DAOT_DRZ, DAOT_PTT, DAOT_MJE),
// otherwise from the partner's own address, phones and contact person.
Record FirstAddress(const Record& row, const Record& first);

// The save, one unit of work: the partner row of the list's current row (or a new one when
// adding, a code taken meanwhile refused), its web password protected with the
// company key, the stamp, then the stored bank accounts, delivery addresses, vehicles
// and notes of the partner replaced by the lists. A row another user changed since it was
// read is refused with the recordset's message; either all is stored or nothing.
codelist::Result Save(Recordset& list, Record row, const Lists& lists, bool adding);

// A note as stored: its key (the date and the partner's code) and the partner's name.
Record StoredNote(Record note, const QString& code, const QString& name);
// A note of a stored partner written on its own: added (autoId 0) or changed.
bool SaveNote(DbConnection& conn, const QString& code, qint64 autoId, const Record& note,
              QString* error);
bool DeleteNote(DbConnection& conn, qint64 autoId, QString* error);

// The lists of a stored partner, in the order the dialog shows them.
bool Load(DbConnection& conn, const QString& code, Lists* lists, QString* error);

// The web password as the dialog shows it: a protected value opened, a plain older one as it
// is. False with the reason when this workstation cannot open it.
bool WebPassword(const QString& stored, QString* plain, QString* why);

// The next free partner code: the highest code within the allowed range advanced by one
// (numeric codes by value), the lowest allowed code or "1"/"0001" when there is none.
QString NextCode(DbConnection& conn, const Rules& rules, int codeType);

// The next code of a list whose codes count up ("001" gives "002").
QString NextInList(const QString& last, int width, const QString& first);

}  // namespace partner

namespace partner {

enum class Removal { Removed, InUse, Failed };

// The delete of the list's current partner, one unit of work: its bank accounts, delivery
// addresses, vehicles and notes go with it; a partner whose code any other table holds
// (documents, journals, prices...) stays, and message says where it is used.
Removal Remove(Recordset& list, QString* message);

// The list's query: partners whose name or description holds the text, of the kind (0 all,
// else the kind filter's item), active (0), inactive (1) or all (2), by code.
struct Search {
  QString name;
  int kind = 0;
  int active = 0;
  bool descending = false;
  bool nothing = false;  // before the first search: no partner but those of also
  QStringList also;      // codes listed whatever the filters (partners added in the list)
};
// The list reads its columns only (with AUTOID and the last writer), so that a list of many
// partners opens fast; the dialog reads the whole row of the partner it opens.
QString ListSql(DbConnection& conn, const Search& s, const QStringList& columns, int codeType,
                int trgOtpad, QVariantList* params);
// Every column of the partner table, for the commands that read or write whole rows.
QStringList Columns();

}  // namespace partner
