// The weighing notes' and the purchase settlements' lists at 100,000 and 1,000,000 documents of
// the year (support/listbench.h).
#include "company/recordset.h"
#include "company/recordsetreader.h"
#include "listbench.h"
#include "weighbridge/reckoning/odvaga.h"
#include "weighbridge/reckoning/settlement.h"

namespace {

const bool notes = listbench::Register(
    {"WeighingNotesList",
     "weighing notes",
     [](TestCompanyDb& d, int rows) {
       return vaga_odv::Tables(d.db) && listdata::FillNotes(d, rows);
     },
     // The scale's every note, the list's tab "Sve".
     [](TestCompanyDb& d, Recordset& rs) {
       return RecordsetReader::Open(rs, vaga_odv::ListSql(vaga_odv::Tab::All, false), d.db,
                                    {"01", "1"}, RsLock::Optimistic, RecordsetReader::From::End);
     },
     {"VAGADODV_PARNVLA", "VAGADODV_RBR", "VAGADODV_DAT", "VAGADODV_NART", "VAGADODV_REG1TRA",
      "VAGADODV_ODV1IZN", "VAGADODV_ODV2IZN", "VAGADODV_ODVNETO", "VAGADODV_ANAVLA",
      "VAGADODV_STA"},
     "Horvat 4321",
     true});

const bool settlements = listbench::Register(
    {"SettlementsList",
     "settlements",
     [](TestCompanyDb& d, int rows) {
       return vaga_obr::Tables(d.db) && listdata::FillSettlements(d, rows);
     },
     [](TestCompanyDb& d, Recordset& rs) {
       return RecordsetReader::Open(rs, vaga_obr::ListSql(false, false), d.db, {"01", "1"},
                                    RsLock::Optimistic, RecordsetReader::From::End);
     },
     {"VAGAZOBR_PARNVLA", "VAGAZOBR_RBR", "VAGAZOBR_DAT", "VAGAZOBR_NART", "VAGAZOBR_ROD",
      "VAGAZOBR_PARNPRI"},
     "Horvat 4321",
     true});

}  // namespace
