#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <memory>
#include <optional>

#include "core/currency.h"
#include "docfamily/documents/family.h"

class Recordset;

// A procurement document of the open business year (header ZNAB, lines PNAB of the year) as the
// header form holds it: the working line set, the quantity set, the totals of the lines, the
// number proposal and the loading of a saved document. Plain code over values and in-memory
// recordsets, so tests drive it without a window.
namespace procdoc {

// The right code of the procurement forms.
inline constexpr const char* Right = "200201";

// The procurement documents to the shared pieces of a document family.
inline constexpr docfamily::Family Family{"ZNAB", "PNAB", Right};

enum Mode { View = 0, Edit = 1, New = 2 };

// "ZNAB2025", "PNAB2025"; empty without a valid business year.
QString ZnabTable();
QString PnabTable();
int Year();

// The empty working line set (the line columns without the header's key) and the empty
// quantity set (TMP_JED, TMP_ART, TMP_OLDKOL, TMP_NEWKOL), both open in memory.
std::unique_ptr<Recordset> TmpRs991();
std::unique_ptr<Recordset> TmpRs992();

// The totals of the lines under the grid.
enum Total { Bfvv, Bfv, Ir, Nfv, Izt, Nv, Im, Vbp, Ip, Vpn, Vsp, TotalCount };
struct Totals {
  Currency t[TotalCount];
  Currency& operator[](Total x) { return t[x]; }
  Currency operator[](Total x) const { return t[x]; }
  Totals& operator+=(const Totals& o);
  Totals operator-(const Totals& o) const;
};
// The column each total sums.
const char* TotalColumn(Total x);
// The amounts of the working set's row (visible row index).
Totals RowAmounts(const Recordset& lines, int row);
Totals Zbroj(const Recordset& lines);
// The net value in the document currency: from 2023 the total times the rate, before it the
// total divided by it; 0 for a rate of 0.
Currency NetoUValuti(Currency nfv, double tec, int year);

// The number proposed for a new document of the unit and kind: the highest stored number + 1,
// or the kind's numbering start (RISP_PRBR when at least 2, else 0) + 1 when there is none.
qint32 SljedeciBroj(const QString& jed, const QString& isp);
bool BrojPostoji(const QString& jed, const QString& isp, qint32 rbr);

// The kinds a procurement document may be of (RISP_VRS).
bool VrstaNabave(int risVrs);
struct VrstaIsprave {
  bool found = false;
  int vrs = 0, tip = 0;  // RISP_VRS, RISP_TIP
  int pdvObr = -1;       // RISP_PDVK_1PDVOBR
  int pdvZ = 0;          // RISP_PDVK_1Z
  bool kikdef = false;   // RISP_KIKDEF: documents of the kind carry a commission
  QString kiksif;        // RISP_KIKSIF: its default commission
};
VrstaIsprave IspravaPodaci(const QString& isp);
// PJED_TIP of the unit; empty when there is no such unit.
std::optional<int> JedinicaTip(const QString& jed);

// Loads a saved document: its lines into the working set (empty first) with their totals, and
// the quantities its stock document holds per article of kinds R, M, G and A into the quantity
// set. False, with the reason, when the lines cannot be read.
bool Stavke_Ucitaj(const QString& jed, const QString& isp, qint32 rbr, Recordset& lines,
                   Recordset& quantities, Totals* totals, QString* error = nullptr);

// True when another document of the year holds the supplier's document number (of any
// supplier); the document's own key does not count when it is given (edit mode).
bool BrojUlazneIspravePostoji(const QString& bpi, const QString& jed = {}, const QString& isp = {},
                              qint32 rbr = 0);

// A received e-document (EDOK_X '1') as the header's link field finds it.
struct EDokument {
  bool found = false;
  QString broj;
  QDate izdan;
};
// The received e-document of that number issued in that year, the earliest by issue date; an
// invalid year (no issue date typed) finds none.
EDokument PrimljeniEDokument(const QString& broj, int godina);
// The rows the header's e-document picker offers: received e-documents issued from the year
// before the business year on, the newest entry first. Null when they cannot be read.
std::unique_ptr<Recordset> PrimljeniEDokumenti();

// "<Sve>" and the procurement kinds (110, 111, 114), "code - name" with the code padded to 3.
QStringList IspraveFiltera();
// The tables the procurement forms use, made sure of; false when one cannot be.
bool TabliceOk();

// The attachments of a procurement document in the digital registry: table code and the
// document's key "unit/kind/number".
inline constexpr const char* DregTip = "ZNAB";
QString DregId(const QString& jed, const QString& isp, qint32 rbr);

// The stored quantity of the article in the quantity set (TMP_OLDKOL), 0 when absent.
double StaraKolicina(const Recordset& quantities, const QString& art);

// Today's day and month in the business year.
QDate DanasUGodini();

}  // namespace procdoc
