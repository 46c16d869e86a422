#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include "company/dbconnection.h"

// The partner imports from the first sheet of a spreadsheet: the e-invoice addresses by
// OIB, and the partners themselves by code through the field map of PART in DXLS. Each
// import is one unit of work: all of it is written or nothing.
namespace partner_import {

// --- e-invoice addresses ------------------------------------------------------------

// A sheet row by position: 1 the OIB, 2 the name, 3 the e-mail address, 4 the status.
struct EracunRow {
  QString oib, naziv, mail, status;
};

bool ReadEracunSheet(const QString& path, QVector<EracunRow>* rows, QString* error);

struct EracunResult {
  int rows = 0;      // rows with a valid address
  int partners = 0;  // partner rows marked
  // Rows passed over, one text each ("Redak 3: ...").
  QStringList skipped;
};

// Every partner with the row's OIB gets the e-invoice mark and the address (255
// characters at most); its own e-mail only when it has none (50 at most). Rows without a
// valid address are passed over.
bool ImportEracun(DbConnection& conn, const QVector<EracunRow>& rows, EracunResult* result,
                  QString* error);

// --- partners by code ---------------------------------------------------------------

// The field map of PART: the column names in sheet order (first sheet column first).
// False with error set when it cannot be read; an empty list when there is none.
bool ReadFieldMap(DbConnection& conn, QStringList* fields, QString* error);

// The sheet's rows (its first row is the title row), each padded to the map's columns; a
// sheet with more columns than the map is refused. sheetColumns: the columns the sheet has,
// so that the map's columns past them are not written over stored values.
bool ReadSheet(const QString& path, int columns, QVector<QVector<QVariant>>* rows,
               int* sheetColumns, QString* error);

struct PartnerResult {
  int added = 0;
  int updated = 0;
  int addresses = 0;
  // Map columns that are no column of PART: shown, never written.
  QStringList ignored;
  // One text per refused row ("Redak 3: ..."); when any, nothing was written.
  QStringList refused;
};

// Adds the partners whose code PART does not hold and updates the others (the mapped
// columns only, the code itself never), and gives every imported partner without a
// delivery address the address "001" with its own name and address. Every row is checked
// first: an empty code, a code longer than the column, a code twice in the sheet, an OIB
// that is not valid (domestic partners, unless checkOib is off) or a value its column
// cannot take refuses the row, and a refused row stops the whole import. False with
// error when the map has no code column or the database refused a write (rolled back).
bool ImportPartners(DbConnection& conn, const QStringList& fields,
                    const QVector<QVector<QVariant>>& rows, bool checkOib, PartnerResult* result,
                    QString* error);

}  // namespace partner_import
