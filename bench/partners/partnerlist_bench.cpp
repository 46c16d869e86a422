// The partner list at 100,000 and 1,000,000 partners (support/listbench.h): the search of every
// partner, as the list's search button runs it with an empty name.
#include "company/recordset.h"
#include "company/recordsetreader.h"
#include "listbench.h"
#include "partners/reckoning/partner.h"
#include "schema/sy_table.h"

namespace {

const QStringList kColumns = {"PART_NAZ", "PART_SIF", "PART_MJE",
                              "PART_ULI", "PART_OIB", "PART_DRZ"};

const bool partnerList = listbench::Register(
    {"PartnerList", "partners",
     [](TestCompanyDb& d, int rows) {
       return sy_table::Table103(d.db) && listdata::FillPartners(d, rows);
     },
     [](TestCompanyDb& d, Recordset& rs) {
       QVariantList params;
       const QString sql = partner::ListSql(d.conn(), partner::Search{}, kColumns, 1, 0, &params);
       return RecordsetReader::Open(rs, sql, d.db, params);
     },
     kColumns, "grupa 99998", false});

}  // namespace
