#pragma once
#include <QString>
#include <functional>
#include <vector>

#include "schema/sy_tabledef.h"

class SyLibClsDataBase;

// Initial rows of the code tables. A filler writes its table's initial rows in one
// transaction: rows whose key matches an initial row are replaced, rows with other keys
// (added by users) stay; the rights catalogue and the statement templates, whose rows only
// the program writes, are replaced whole. On any failure the transaction is rolled back, so
// the table keeps its old rows, and the failure is logged and shown; the result is then false.
namespace sy_table_init {

// A filler run inside its caller's transaction (a table made together with its initial rows)
// would show its failure while that transaction still holds its locks. While a hold lives,
// the fillers' failure reports wait; Release (or the end of the hold) shows them, once the
// caller's transaction has ended. Holds nest: an inner one hands its reports to the outer.
class HeldReports {
 public:
  HeldReports();
  ~HeldReports();
  HeldReports(const HeldReports&) = delete;
  HeldReports& operator=(const HeldReports&) = delete;
  void Release();

 private:
  friend void Report(std::function<void()> show);
  HeldReports* outer_;
  std::vector<std::function<void()>> reports_;
};
// Shows a filler's failure now, or when the hold ends.
void Report(std::function<void()> show);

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

// A filler of a year table, given the table's name; the year it writes is the name's last
// four characters.
using TableFiller = sy_table::TableFiller;
// The filler of a year table by its name ("InitODOBID", ...), or nullptr.
TableFiller TableFillerByName(const QString& name);

// Payroll code lists. The work units copy the business units of PJED; the contributions also
// add, to the company database's ODTNZP, a payment order for each of their order codes that
// is not there yet.
bool InitODTPRI(SyLibClsDataBase& db);
bool InitODTDOP(SyLibClsDataBase& db);
bool InitODTOLA(SyLibClsDataBase& db);
bool InitODTNIO(SyLibClsDataBase& db);
bool InitODSRVD(SyLibClsDataBase& db);
bool InitODTOPC(SyLibClsDataBase& db);
bool InitODTJED(SyLibClsDataBase& db);

// JOPPD code lists.
bool InitJOPPDTPIZ(SyLibClsDataBase& db);
bool InitJOPPDTSPO(SyLibClsDataBase& db);
bool InitJOPPDTPOD(SyLibClsDataBase& db);
bool InitJOPPDTNPR(SyLibClsDataBase& db);
bool InitJOPPDTNIO(SyLibClsDataBase& db);

// Contribution-report code lists.
bool InitODVOBV(SyLibClsDataBase& db);
bool InitODVOBR(SyLibClsDataBase& db);
bool InitODVOSI(SyLibClsDataBase& db);
bool InitODVSTA(SyLibClsDataBase& db);

// Intrastat and fixed-asset code lists. The fixed-asset units copy the business units of PJED.
bool InitISJMJE(SyLibClsDataBase& db);
bool InitISNOME(SyLibClsDataBase& db);
bool InitTOSI(SyLibClsDataBase& db);
bool InitTOSJ(SyLibClsDataBase& db);

// Form tables of a year: one row per period, every amount at zero.
bool InitODOSPL(SyLibClsDataBase& db, const QString& table);
bool InitODOBID(SyLibClsDataBase& db, const QString& table);
bool InitODOBIDPP(SyLibClsDataBase& db, const QString& table);
bool InitODOBIDIR(SyLibClsDataBase& db, const QString& table);
bool InitODOBIDVR(SyLibClsDataBase& db, const QString& table);
bool InitODOBIDD(SyLibClsDataBase& db, const QString& table);
bool InitODOBIPP(SyLibClsDataBase& db, const QString& table);
bool InitODOBIPP1(SyLibClsDataBase& db, const QString& table);
// The EU sales lists take their months from the open company's business year.
bool InitZPZO(SyLibClsDataBase& db, const QString& table);
bool InitPPOZ(SyLibClsDataBase& db, const QString& table);
bool InitOPZZ(SyLibClsDataBase& db, const QString& table);
// One row for the open company's business year, whatever year the name carries.
bool InitINODOHZ(SyLibClsDataBase& db, const QString& table);
// The first form of the year of the forms SR and P-PPI, covering the whole year.
bool InitEOSR(SyLibClsDataBase& db, const QString& table);
bool InitPPPI(SyLibClsDataBase& db, const QString& table);

// The period rows of a new VAT return table (PDVO and a year): by the company's VAT period
// the twelve months or four quarters of the year in the table's name, and the whole year
// "KO"; the months follow a business year that does not start on 1 January.
bool InitPDVO(SyLibClsDataBase& db, const QString& table);
}  // namespace sy_table_init
