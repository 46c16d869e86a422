#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVector>
#include <optional>

#include "trade/salesline.h"

class Recordset;

// The lines of an invoice while its header form edits them: the working line set (PPRO
// columns and PPRO_RUC) and the component set of composite lines (SRNL columns), read from the
// year's tables when a stored invoice opens and changed only in memory; the save writes them.
// Plain code over the sets, so tests and benchmarks drive it without a window.
namespace salesinv {

// The stored lines of the invoice into the empty working sets, in position order; each
// composite line's components numbered 1, 2, 3 within it. The contract code is copied only
// with contract entry on (DCFG_FIN_UKAL 1). Master data is never written here. The nine totals.
salesline::Totals StavkeUcitaj(const QString& jed, const QString& isp, qint32 rbr, Recordset& lines,
                               Recordset& components, bool contracts);

// The share of the current line in the totals, and of every line.
salesline::Totals UdjelStavke(Recordset& lines);
salesline::Totals ZbrojStavki(Recordset& lines);

// Removes every component of the line with that id (a filter of the set is cleared first).
void ObrisiSastavnice(Recordset& components, const QString& trid);
// The current line changes places with the one above (by -1) or below (+1): every column but
// the position moves, so the positions stay with their rows; the current row follows the
// line. False on the first (last) line.
bool PomakniStavku(Recordset& lines, int by);

// The last line's position + 1 (in the set's present order), 1 for an empty set.
qint32 SljedecaPozicija(Recordset& lines);
// The id of a new line: unit/kind/number/date/time, with "/2", "/3" ... when a line or a
// component of the invoice already has it (two lines made in the same second).
QString NoviTrid(const QString& jed, const QString& isp, qint32 rbr, const QDate& dat,
                 const QDateTime& now, Recordset& lines, Recordset& components);

// The quantity the stock check weighs for an article: for goods the line's quantity and the
// same article's other lines (an edited line's stored quantity counted once); for a composite
// article each component's share by its normative (DNOR_KOL / DART_KNORM, 0 counting as 1).
struct Potreba {
  QString art;
  double kol = 0;
};
QVector<Potreba> PotrebeZaZalihu(const QString& tip, const QString& art, double kol,
                                 Recordset& lines, std::optional<double> storedKol);

// The component rows of a composite line, one per normative row of the article, priced from
// the stock unit's price list (0 without a row); appended to those already there.
bool DodajSastavnice(Recordset& components, const QString& trid, const QString& art,
                     const QString& jed);

// "Lista #unit/kind/number/year".
QString NazivMobilneListe(const QString& jed, const QString& isp, qint32 rbr, const QDate& dat);

}  // namespace salesinv
