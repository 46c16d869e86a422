#pragma once
#include <QString>
#include <array>
#include <memory>
#include <optional>
#include "core/currency.h"
#include "stock/documents/linecalc.h"
#include "stock/documents/stockdocument.h"

class Recordset;

// One line of a stock document as the line form enters it: the article and its price-list
// defaults, the checks before the line is accepted, and the writing of the line (and of a
// composite article's components) into the header form's working line set. Nothing here
// touches the document's tables: the header's save does.
namespace stockline {

// The line's values (columns of the working line set).
struct Stavka {
  int poz = 0;
  QString vp, nor, art, nart, jart, por, trid, job, skl;
  double part = 0, stp = 0, pak = 0, kol = 0, dsr = 0;
  Currency nc, nv, cbp, vbp, cpn, vpn, csp, vsp;
  std::array<QString, 8> a;
  std::array<double, 10> v{};
};

// The line's prices for the price chain, and back.
linecalc::Line Cijene(const Stavka& s);
void UCijene(Stavka& s, const linecalc::Line& l);

// The working set's current row, and the line written into it (the caller adds the row).
Stavka Procitaj(Recordset& lines);
bool Upisi(Recordset& lines, const Stavka& s);

// An article as the line takes it.
struct Artikl {
  QString sif, naz, jm, tip, por;
  double pak = 0;
  bool vapi = false, vspi = false;
};
enum class Unos {
  Prazno,             // no code
  Nadjen,             // the article (its code may differ from what was typed: an EAN)
  NemaArtikla,        // "Obvezan je ispravan unos šifre artikla."
  VrstaNedozvoljena,  // "Vrsta artikla X nije dozvoljena?"
};
// By code, by an additional EAN (DCFG_TRG_ADDEAN 1), by the numeric value of the code
// (DCFG_TRG_TIPSIFART 2), then by code or EAN. Shows nothing.
Unos Artikl_Ucitaj(const QString& code, Artikl* a);
// The code to search by: the article of an additional EAN (DCFG_TRG_ADDEAN 1), then the article
// whose code has the number of the typed code (DCFG_TRG_TIPSIFART 2, "007" finds 7; with
// leadingNumber the number the code starts with, else only a code that is all digits);
// otherwise the typed code, trimmed.
QString SifraZaPretragu(const QString& typed, bool leadingNumber = false);
// The kinds of article a stock line takes: R, M, G, A, V, S and none.
bool VrstaDozvoljena(const QString& tip);

// The article's price-list row in the unit (the last by AUTOID).
struct Cjenik {
  bool found = false;
  QString por;
  Currency nc, nc2, cbp, csp;
  double dsr = 0, zal = 0, stp = 0, webmsr = 0;
};
Cjenik Cjenik_Ucitaj(const QString& jed, const QString& art);
// The total rate of a tax group, 0 when it is not in DPOR.
double StopaPoreza(const QString& por);

// One more than the position of the last working line; 1 for an empty set.
int SljedecaPozicija(Recordset& lines);
// The transaction id of a new line of an incoming document: unit, kind, number, date
// "yyyymmdd" and the clock time "hhmmss" joined by "/"; a second later while a working line
// holds it.
// tridField: the working set's column of the transaction ids (none: no line is looked at).
QString NoviTrid(const stockdoc::Header& h, const Recordset& lines,
                 const QString& tridField = QStringLiteral("PDOK_TRID"));

// The working lines as the stock movements of the document (PDOK_JED, _ISP, _RBR, _DAT, _PAR,
// _XX, _POZ, _ART, _TRID, _JOB, _KOL, _USR), in memory, for the lists of what is still on
// stock that count the document's own lines in place of its stored ones.
std::unique_ptr<Recordset> Kretanja(const stockdoc::Header& h, const Recordset& lines);

// The fields a refused line puts the focus on.
enum class Polje { Art, Por, Kol, Job };
// The checks of a line before it is accepted, in order, each showing its own message: the
// article, the tax group (when the form shows it), the sizes, whole quantities, negative
// stock, a changed price, the same article twice, the contract. quantities is the header's
// quantity set: the document's stored quantity of the article is added back to the stock it
// already left, so an edit does not count it twice. adding: a new line (the working set's
// current row is the edited one otherwise). nullopt when the line may be taken.
std::optional<Polje> Pohrani_Provjera(const stockdoc::Header& h, const Stavka& s, bool vspi,
                                      Recordset& lines, Recordset* quantities, bool adding,
                                      bool taxShown);

// Writes the line into the working set (a new row when adding, else the current one) and a
// composite article's components when it is added; the answer is how the header's totals
// change.
stockdoc::Totals Pohrani(Recordset& lines, const Stavka& s, bool adding, const stockdoc::Header& h);

}  // namespace stockline
