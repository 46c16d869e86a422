// The procurement documents' list at 100,000 and 1,000,000 documents of the year
// (support/listbench.h).
#include "company/recordset.h"
#include "company/recordsetreader.h"
#include "docfamily/documents/doclist.h"
#include "listbench.h"
#include "procurement/documents/procdocument.h"
#include "schema/sy_table.h"

namespace {

const bool procurementDocuments = listbench::Register(
    {"ProcurementDocumentsList",
     "procurement documents",
     [](TestCompanyDb& d, int rows) {
       return sy_table::Table231(d.db) && listdata::FillProcurementDocuments(d, rows);
     },
     // As the list reads on its first activation, every filter on "<Sve>".
     [](TestCompanyDb& d, Recordset& rs) {
       const doclist::Query q = doclist::Upit(procdoc::Family, {});
       return RecordsetReader::Open(rs, q.sql, d.db, q.params, RsLock::Optimistic,
                                    RecordsetReader::From::End);
     },
     {"ZNAB_NPAR", "ZNAB_JED", "ZNAB_ISP", "ZNAB_RBR", "ZNAB_DAT", "ZNAB_PAR"},
     "Horvat 4321",
     true});

}  // namespace
