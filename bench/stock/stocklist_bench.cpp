// The stock documents' list at 100,000 and 1,000,000 documents of the year
// (support/listbench.h).
#include "company/recordset.h"
#include "company/recordsetreader.h"
#include "docfamily/documents/doclist.h"
#include "listbench.h"
#include "schema/sy_table.h"
#include "stock/documents/stockdocument.h"

namespace {

const bool stockDocuments = listbench::Register(
    {"StockDocumentsList",
     "stock documents",
     [](TestCompanyDb& d, int rows) {
       return sy_table::Table241(d.db) && listdata::FillStockDocuments(d, rows);
     },
     // As the list reads on its first activation, every filter on "<Sve>".
     [](TestCompanyDb& d, Recordset& rs) {
       const doclist::Query q = doclist::Upit(stockdoc::Family, {});
       return RecordsetReader::Open(rs, q.sql, d.db, q.params, RsLock::Optimistic,
                                    RecordsetReader::From::End);
     },
     {"ZDOK_TXT", "ZDOK_JED", "ZDOK_ISP", "ZDOK_RBR", "ZDOK_DAT", "ZDOK_NV", "ZDOK_STA"},
     "robe 4321",
     true});

}  // namespace
