#pragma once
#include "schema/sy_table_init_rows.h"

// The data lists of the payroll, JOPPD, contribution-report, Intrastat and fixed-asset code
// lists.
namespace sy_table_init {
const InitRows& RowsODTPRI();
const InitRows& RowsODTDOP();
const InitRows& RowsODTOLA();
const InitRows& RowsODTNIO();
const InitRows& RowsODSRVD();
const InitRows& RowsODTOPC();
const InitRows& RowsODVOBV();
const InitRows& RowsODVOBR();
const InitRows& RowsODVOSI();
const InitRows& RowsODVSTA();
const InitRows& RowsJOPPDTPIZ();
const InitRows& RowsJOPPDTSPO();
const InitRows& RowsJOPPDTPOD();
const InitRows& RowsJOPPDTNPR();
const InitRows& RowsJOPPDTNIO();
const InitRows& RowsISJMJE();
const InitRows& RowsISNOME();
const InitRows& RowsTOSI();
}  // namespace sy_table_init
