#pragma once
#include <QDate>
#include <QString>
#include <memory>
#include "core/currency.h"
#include "docfamily/documents/family.h"

class Recordset;

// A stock document of the open business year (header ZDOK, lines PDOK of the year) as the
// header form holds it: the header values, the working line set and the quantity set. Plain
// code over values and in-memory recordsets, so tests drive it without a window.
namespace stockdoc {

// The right code of the stock documents (list, header, line forms).
inline constexpr const char* Right = "200401";

// The stock documents to the shared pieces of a document family.
inline constexpr docfamily::Family Family{"ZDOK", "PDOK", Right};

// Modes of the header form.
enum Mode { View = 0, Edit = 1, New = 2 };

// The header values of a document.
struct Header {
  QString jed, isp;
  qint32 rbr = 0;
  QDate dat;     // invalid: empty
  QString time;  // "hh:mm:ss", empty when the document has no time
  QString par, npar, kik, rnl, nar, txt, bpi;
  int smjer = 0;  // RISP_TIP of the kind as the form looked it up: 1 in, 2 out, 3, 4 storno
  Currency nv, vbp, vpn, vsp;
};

// The totals of the working lines.
struct Totals {
  double kol = 0;
  Currency nv, vbp, vpn, vsp;
};

// The year's tables ("ZDOK2024", "PDOK2024"); empty without a valid business year.
QString ZdokTable();
QString PdokTable();

// The empty working line set (fields PDOK_POZ ... PDOK_SKL and the display fields WORK_NART,
// WORK_JART, WORK_KART, WORK_PART) and the empty quantity set (TMP_JED, TMP_ART,
// TMP_OLDKOL, TMP_NEWKOL), both open in memory.
std::unique_ptr<Recordset> TmpRs991();
std::unique_ptr<Recordset> TmpRs992();

// The header of the list's current row.
Header Zaglavlje_Ucitaj(Recordset& list);

// Loads the stored lines of the document into the working set (empty first) with the
// article's name, unit and catalogue number; with a quantity set, the stored quantity of every
// stock-carrying line is added to its article's old quantity (a clone passes none). totals
// gets the sums of the lines. False, with the reason, when the lines cannot be read.
bool Stavke_Ucitaj(const QString& jed, const QString& isp, qint32 rbr, Recordset& lines,
                   Recordset* quantities, Totals* totals, QString* error = nullptr);

// The sums of the working lines (every line, whatever its kind); the quantity rounded to 3
// decimals after each line.
Totals Zbroj(Recordset& lines);

// The number proposed for a new document of the unit and kind: the highest stored number + 1,
// or the kind's numbering start (RISP_PRBR when at least 2, else 0) + 1 when there is none.
// Customer profile 51 numbers the kind "PR" over all units.
qint32 SljedeciBroj(const QString& jed, const QString& isp);
// True when the unit and kind already have a document of that number (the profile-51 "PR"
// numbers over all units).
bool BrojPostoji(const QString& jed, const QString& isp, qint32 rbr);

// What the change handling of the header's code fields reads.
struct Jedinica {
  bool found = false;
  int tip = 1;  // PJED_TIP, 1 when not found
  int mnv = 1;  // PJED_MNV, 1 when not found
};
Jedinica JedinicaPodaci(const QString& jed);
// The call mode a unit's type gives the header and line forms: 4, 5 and 6 are kept, every
// other type gives 1.
int NacinPoziva(int pjedTip);
struct VrstaIsprave {
  bool found = false;
  int tip = 0;  // RISP_TIP
  int par = 0;  // RISP_PAR: the document has a partner
};
VrstaIsprave IspravaPodaci(const QString& isp);
// The partner's name as the header shows it (the short name with DCFG_TRG_PAR_SN 1); empty
// for an unknown partner.
QString NazivPartnera(const QString& par);
// The first 40 characters of the commission's and the work order's names, empty when unknown.
QString NazivKomisije(const QString& kik);
QString NazivRadnogNaloga(const QString& rnl);

// The mobile list of a document's lines: its name ("Lista #unit/kind/number/year") and its
// rows, one per working line whatever its kind (article, name, unit, EAN and catalogue number
// from the article register, quantity and selling price).
QString MobilnaLista_Naziv(const Header& h);
std::unique_ptr<Recordset> MobilnaLista(Recordset& lines);

// Today's day and month in the business year (29 February of a year without it gives 1 March).
QDate DanasUGodini();

}  // namespace stockdoc
