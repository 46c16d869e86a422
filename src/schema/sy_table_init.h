#pragma once
#include <QString>

#include "schema/sy_tabledef.h"

class SyLibClsDataBase;

// Initial rows of the code tables. A filler writes its table's initial rows in one
// transaction: rows whose key matches an initial row are replaced, rows with other keys
// (added by users) stay; the rights catalogue and the statement templates, whose rows only
// the program writes, are replaced whole. On any failure the transaction is rolled back, so
// the table keeps its old rows, and the failure is logged and shown; the result is then false.
namespace sy_table_init {
// An initial-row filler: fills its code table on the given database; true on success.
using Filler = sy_table::Filler;

// The filler of that name ("InitSRWD", "InitDJMJ", ...), or nullptr when there is none.
Filler FillerByName(const QString& name);

// Rights catalogue.
bool InitSRWD(SyLibClsDataBase& db);

// Small code lists.
bool InitFANA(SyLibClsDataBase& db);
bool InitDPRS(SyLibClsDataBase& db);
bool InitDLOK(SyLibClsDataBase& db);
bool InitDRTG(SyLibClsDataBase& db);
bool InitTIPL(SyLibClsDataBase& db);
bool InitDVPL(SyLibClsDataBase& db);
bool InitDGRU(SyLibClsDataBase& db);
bool InitVAGADART(SyLibClsDataBase& db);
bool InitGDPRKOOP(SyLibClsDataBase& db);
bool InitDKEY(SyLibClsDataBase& db);

// Document kinds and document-form settings.
bool InitRISP(SyLibClsDataBase& db);
bool InitDOBR(SyLibClsDataBase& db);

// Financial statement templates.
bool InitTBMP(SyLibClsDataBase& db);
bool InitTRDG(SyLibClsDataBase& db);
bool InitTGFI(SyLibClsDataBase& db);

// Units, countries, currencies and banks.
bool InitDJMJ(SyLibClsDataBase& db);
bool InitDZEM(SyLibClsDataBase& db);
bool InitDVAL(SyLibClsDataBase& db);
bool InitDBAN(SyLibClsDataBase& db);

// Company settings: adds the one row with every column at its type's zero value when the
// table has none; existing settings rows are the user's and stay.
bool InitDCFG(SyLibClsDataBase& db);

// Loads from the init text files of the program's SYSTEM/INIT folder (windows-1250,
// tab-separated). A file that is missing, holds no rows, is not in windows-1250 or has a
// line with too few fields is reported and nothing of it is loaded.
bool InitDPTT(SyLibClsDataBase& db);
bool InitFKON(SyLibClsDataBase& db);  // into "FKON" and the chart suffix of the business year
bool InitDZSNKD(SyLibClsDataBase& db);
bool InitDZSKPD(SyLibClsDataBase& db);

// The period rows of a new VAT return table (PDVO and a year): by the company's VAT period
// the twelve months or four quarters of the year in the table's name, and the whole year
// "KO"; the months follow a business year that does not start on 1 January.
bool InitPDVO(SyLibClsDataBase& db, const QString& table);
}  // namespace sy_table_init
