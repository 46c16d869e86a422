#pragma once
#include <QDate>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>
#include <vector>

#include "company/docnumbers.h"
#include "company/unitofwork.h"
#include "core/currency.h"
#include "docfamily/documents/family.h"

class DbConnection;
class Recordset;

namespace sy_utrg {
struct StavkaZalihe;
}

// The steps every family's save and delete take, each inside the one unit of work of the
// save (docs/documents.md): the run itself, the number of a new document, the header written
// through the list's header set, lines rewritten in place, and the stock document of the
// year (ZDOK/PDOK) with the price-list stock it moves. A family's save strings its own steps
// between these; every step answers false with the reason in *why, and the caller puts that
// into the failure.
namespace docsave {

// Column values in the order they are written.
using Values = QVector<QPair<QString, QVariant>>;

// The save of a document as one unit of work on the company connection (unitofwork::Run under
// the form's module, procedure "Pohrani"). Each run starts from the typed number (*rbr);
// a rolled-back run reads the list again on the row it was on. A new document (adding), once
// stored, sorts the list by number descending with ISPSORTDESC 1. True when stored.
using Work = std::function<bool(DbConnection& c, unitofwork::Failure& failure)>;
bool Pohrani(Recordset& list, const docfamily::Family& f, const QString& module, bool adding,
             qint32* rbr, const Work& work);
// The delete of the list's current document as one unit of work (procedure "Obrisi"); a
// rolled-back run reads the list again on the row. False without a current row.
bool Obrisi(Recordset& list, const QString& module, const Work& work);

// The key parameters of a document: unit, kind, number.
QVariantList Kljuc(const QString& jed, const QString& isp, qint32 rbr);

// Whether a number of a new document is held by something besides its own header.
enum class Zauzet { Da, Ne, Greska };
// The number of a new document under the series' lock: from *rbr upward the first number no
// header of the series holds and held does not refuse; *rbr is set to each number tried
// before held and insert see it (insert writes the header under it), and to the number taken
// at the end. No free number left marks the failure final.
bool NoviBroj(DbConnection& c, const DocSeries& series, qint32* rbr,
              const std::function<Zauzet(qint32 number)>& held, const std::function<bool()>& insert,
              unitofwork::Failure& failure);
// Whether the stock document key of the year is held: its header (withHeader) or lines
// without their header, which a new document must not take over.
Zauzet KljucZalihe(DbConnection& c, const QString& jed, const QString& isp, qint32 rbr,
                   bool withHeader);

// The header row written through the list's header set: adding, a new row with the defaults
// of its types; else the list's current row, which must still be the document of the key.
// Then the values, and the row saved; a failure cancels the row's edit.
bool ZaglavljePopisa(Recordset& list, const docfamily::Family& f, bool adding, const QString& jed,
                     const QString& isp, qint32 rbr, const Values& values, QString* why);

// The working line set's rows in position order (equal positions keep their order).
std::vector<int> PoPozicijama(Recordset& lines, const QString& pozField);
// A working line's value as its column takes it: a text the empty text for none, a date its
// day (the empty date for none), anything else 0 for none. An unknown field gives none.
QVariant Vrijednost(Recordset& lines, int row, int field);
// Day of a date column (the empty date 30.12.1899 for an invalid one), and money.
QVariant Dan(const QDate& d);
QVariant Iznos(Currency c);

// The rows of one key rewritten in place (prefix "PNAB_": key columns prefix + JED, ISP, RBR,
// position prefix + POZ): stored rows reused in their position order, missing ones inserted
// (the other columns the zero of their type), surplus ones deleted.
bool Prepisi(DbConnection& c, const QString& table, const QString& prefix, const QVariantList& key,
             const QVector<Values>& rows, QString* why);

// The stock lines of the year (PDOK) of a key as the price-list stock counted them.
bool ZalihaPohranjena(DbConnection& c, const QVariantList& key,
                      std::vector<sy_utrg::StavkaZalihe>* lines, QString* why);
// The stock lines of a key rewritten in place with rows (PDOK columns), and the price-list
// stock moved from what the stored lines moved to what the new ones move.
bool StavkeZalihe(DbConnection& c, const QVariantList& key, const QVector<Values>& rows,
                  QString* why);
// The header of a stock document (ZDOK of the year) a document keeps beside its own: the stored
// one of the key rewritten with the values, or a new one.
bool ZaglavljeZalihe(DbConnection& c, const QVariantList& key, const Values& values, QString* why);
// The stock lines of a key deleted with the stock they moved given back, and with withHeader
// their header too.
bool ObrisiZalihu(DbConnection& c, const QVariantList& key, bool withHeader, QString* why);

}  // namespace docsave
