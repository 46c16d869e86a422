#pragma once
#include <memory>
#include "company/recordset.h"

class SyLibClsDataBase;

// The partner and article recordsets the entry forms hand to the lookup browser, opened
// in one place so that the company settings apply alike everywhere, and the defaults a
// new record gets before a form fills it.
namespace sy_util {

// The session settings these routines follow (loaded at login).
struct RsListSettings {
  int DCFG_TRG_BRSIFADD = 1;      // 1: partner recordsets are updatable
  int DCFG_TRG_BRSIFADD_ART = 1;  // 1: article recordsets are updatable
  int DCFG_TRG_TIPSIFPAR = 1;     // 2: partner codes are numbers and sort by value
  int DCFG_TRG_TIPSIFART = 1;     // 2: article codes likewise
  int PARTSHOWNEAKT = 0;          // 1: inactive partners are listed
  int DARTSHOWNEAKT = 0;          // 1: inactive articles are listed
  int TRGPESTICIDI = 0;           // 1: the plant-protection fields of articles are read
};

// Each returns a new recordset on the database, open on its first row; a query that
// cannot be opened gives a recordset that is not open (its LastError() says why).
enum class PartnerList { All, Customers, Suppliers, Waste };
// The query of each partner recordset below, for a caller that opens it itself (the lookup
// browser reads only the columns its list shows).
QString RsPartneriSql(SyLibClsDataBase& db, const RsListSettings& s, PartnerList which);
std::unique_ptr<Recordset> OpenRsPartneri(SyLibClsDataBase& db, const RsListSettings& s);
std::unique_ptr<Recordset> OpenRsKupci(SyLibClsDataBase& db, const RsListSettings& s);
std::unique_ptr<Recordset> OpenRsDobavljaci(SyLibClsDataBase& db, const RsListSettings& s);
std::unique_ptr<Recordset> OpenRsOtpadPartneri(SyLibClsDataBase& db, const RsListSettings& s);
std::unique_ptr<Recordset> OpenRsArtikli(SyLibClsDataBase& db, const RsListSettings& s);
// Articles with their price row of the business unit (empty price fields where it has
// none). leaveOut not 0: articles marked DART_NOIC are left out.
std::unique_ptr<Recordset> OpenRsArtikliCijene(SyLibClsDataBase& db, const RsListSettings& s,
                                               const QString& jed, short leaveOut);
// Read-only; price set 2 comes under the names of the first (DCIJ_CBP, DCIJ_CSP).
std::unique_ptr<Recordset> OpenRsArtikliCijene2(SyLibClsDataBase& db, const RsListSettings& s,
                                                const QString& jed, int priceSet);

// The neutral value of a field's type: 0, the zero date 30.12.1899, an empty text, or
// Null for any other type.
QVariant FieldDefaultValue(RsField field);
// The same by the ADO type code, for a column written without a recordset.
QVariant TypeDefaultValue(int adoType);
// Every field of the current record but AUTOID gets its type's default; a field that
// refuses keeps its value and the others are still set.
void RsSetDefaults(Recordset& rs);
// The stamp of a written row: <table>_USR the logged-in user's login, <table>_TIMESTAMP
// "YYYYMMDD" followed by "HHMMSS" of now. False when the recordset refuses either field.
bool RsSetStamp(Recordset& rs, const QString& table);
// Whether a record meets the condition (one field, an operator and a value); the
// recordset is requeried first when requery is not 0 and is left on its first record.
// A condition that does not parse answers false and leaves its error in the recordset.
bool RsFindExists(const QString& condition, Recordset& rs, short requery);

}  // namespace sy_util
