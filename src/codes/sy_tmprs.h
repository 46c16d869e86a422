#pragma once
#include <memory>

#include "company/recordset.h"

// Recordsets that live only in memory, each new and owned by the caller. The code lists
// come back open, sorted ascending on their first field and on their first row; they feed
// the code-list lookup under the id of the same name ("NZPNAMPLA", "ISZEWE", ...). The
// empty structures come back with their fields appended but not opened: the caller opens
// them (Open()) and adds rows. A failure is written to the error log (module "sy_tmprs"),
// shown, and gives no recordset.
namespace sy_tmprs {

// Payment purpose codes: NZPNAMPLA_SIF, the whole row of sy_array::ArrSepaSvrha; the empty
// row first.
std::unique_ptr<Recordset> TmpRsNzpNamPla();
// Countries of the company's table DZEM: NZPDZEM_OZN "HR  - Hrvatska" (the letter code in
// three characters, the name cut to 20); the empty row first.
std::unique_ptr<Recordset> TmpRsNzpDzem();
// Intrastat code lists: _SIF and _NAZ cut from the rows of the sy_array lists.
std::unique_ptr<Recordset> TmpRsISVROB();
std::unique_ptr<Recordset> TmpRsISVRPO();
std::unique_ptr<Recordset> TmpRsISVRIS();
std::unique_ptr<Recordset> TmpRsISMJIS();
std::unique_ptr<Recordset> TmpRsISVRPR();
std::unique_ptr<Recordset> TmpRsISTORO();
std::unique_ptr<Recordset> TmpRsISZEWE();
std::unique_ptr<Recordset> TmpRsISZEEU();
// JOPPD field codes: _SIF and _NAZ (JOPPDT72 by business year: four rows from 2024).
std::unique_ptr<Recordset> TmpRsJOPPDT9();
std::unique_ptr<Recordset> TmpRsJOPPDT71();
std::unique_ptr<Recordset> TmpRsJOPPDT72();
std::unique_ptr<Recordset> TmpRsJOPPDT8();

// Empty structures: ledger open items (with SLOG_SEL, the mark of the transaction picker),
// stock items, lot stock items, item attributes, and three ledger summaries.
std::unique_ptr<Recordset> TmpRsFOST();
std::unique_ptr<Recordset> TmpRsROST();
std::unique_ptr<Recordset> TmpRsLOST();
std::unique_ptr<Recordset> TmpRsROAT();
std::unique_ptr<Recordset> TmpRs902();
std::unique_ptr<Recordset> TmpRs903();
std::unique_ptr<Recordset> TmpRs904();

}  // namespace sy_tmprs
