#pragma once
#include <QDate>
#include <QString>

class Recordset;

// Lists of what is still on stock of one article in one business unit: per transaction id,
// per lot, per attribute value. Each fills the caller's open, empty recordset of its layout
// (sy_tmprs::TmpRsROST, TmpRsLOST, TmpRsROAT) and leaves it sorted on its first row. A step
// that fails is logged (module "sy_utrg", shown to the user) and the rest of the list is still
// built. Quantities are doubles kept to three decimals.
namespace sy_utrg {

// Per transaction id (PDOK_TRID): received, issued and the remainder, with the document,
// date, partner and purchase price of the line that opened it (as a rule its receipt). The
// history starts at the year's opening balance of the unit and article, or takes in the
// whole previous year while they have none. The saved lines of the document being edited
// (editJed, editIsp, editRbr) are left out and its lines on screen (editLines: PDOK_ fields)
// counted instead, whatever their date. trid: one transaction, or empty for all. mode 2
// keeps every row; otherwise rows with nothing left are removed.
void OtvoreneStavkeRost(Recordset& rs, const QString& jed, const QString& art, const QDate& datum,
                        const QString& trid, int mode, const QString& editJed,
                        const QString& editIsp, qint32 editRbr, Recordset* editLines);

// Per lot of the lot slots PDOK_A01 .. PDOK_A08 (lot number in characters 1 to 20, the
// slot's quantity in thousandths from character 21); a line without lots is one lot with an
// empty number. OdPocetnog reads the history as the transaction list does; the other reads
// the current year from the fifth most recent receipt on (customer profile 1). Newest lot
// first for profile 1 (DCFG_KOR), oldest first otherwise. editLots: the lots on screen
// (PDOK_ fields with PDOK_LOT).
void OtvoreneStavkePlotOdPocetnog(Recordset& rs, const QString& jed, const QString& art,
                                  const QDate& datum, int mode, const QString& editJed,
                                  const QString& editIsp, qint32 editRbr, Recordset* editLots);
void OtvoreneStavkePlot(Recordset& rs, const QString& jed, const QString& art, const QDate& datum,
                        int mode, const QString& editJed, const QString& editIsp, qint32 editRbr,
                        Recordset* editLots);

// Per value of one attribute (1 to 8, PDOK_A01 ..): received, issued and stock, with the
// document, date and attributes of the value's latest receipt; the current year only, and
// every value stays in the list.
void sy_rk_atrib(Recordset& rs, const QString& jed, const QString& art, const QDate& datum,
                 int atribut, const QString& editJed, const QString& editIsp, qint32 editRbr);

}  // namespace sy_utrg
