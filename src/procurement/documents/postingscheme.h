#pragma once
#include <QHash>
#include <QString>
#include <QVariant>

#include "core/currency.h"

class DbConnection;

// What a document's ledger posting takes from the posting scheme and puts into the ledger
// database besides the entry: the scheme row of a unit and document kind (DSKF) with its
// account overrides (DSKFP), the journal document kind (FISP), the accounts of the chart
// (FKON with the chart's suffix) and the partner the ledger knows the document's partner by
// (PART). The ledger database is the open company's own or another company's; the scheme
// and the document's own partner always come from the own one. A failed statement throws
// Greska with the reason.
namespace postingscheme {

struct Greska {
  QString opis;
};

// One row by upper-case column name.
using Red = QHash<QString, QVariant>;
QString Tekst(const Red& r, const char* column);  // trimmed
int Broj(const Red& r, const char* column);
Currency Iznos(const Red& r, const char* column);
// The rows of a query, by upper-case column name.
QVector<Red> Redovi(DbConnection& c, const QString& sql, const QVariantList& params);

// The scheme of a unit and kind: its row, else the unit's first row by kind, else a new row
// of the unit with the supplier account "2200" and the customer account "1200" (its name and
// type from PJED; type 1 for an unknown unit).
Red Shema(DbConnection& own, const QString& jed, const QString& isp);

// The account overrides of the schemes (DSKFP), read once for a run: the account an override
// gives for a scheme row, the scheme column it replaces and a tax group, else the account
// found. The key is Trim(unit) "/" Trim(kind) "/" column, cut to its 20 characters.
class Zamjene {
 public:
  void Ucitaj(DbConnection& own);
  QString Konto(const Red& shema, const char* column, const QString& por,
                const QString& konto) const;

 private:
  QHash<QString, QString> konta_;
};

// Makes sure the ledger has the journal document kind; a new one is a received invoice kind.
void VrstaTemeljnice(DbConnection& ledger, const QString& isp, const QString& naziv);

// The flags of an account of the ledger's chart. With stvori a missing account is made with
// the name given (analytics on); an empty account is never made and has no flag.
struct KontoOznake {
  bool analitika = false, komercijalist = false, mjestoTroska = false, devizni = false;
};
KontoOznake Konto_Oznake(DbConnection& ledger, const QString& konto, bool stvori,
                         const QString& naziv);

// A partner as the posting uses it: code and the master data of the VAT books.
struct Partner {
  QString sif, sn, naz, opi, uli, ptt, mje, drz, oib, mbr, pdvid;
  int vrn = 1;
  bool nadjen = false;
};
Partner Partner_Procitaj(DbConnection& c, const QString& sif);

// The code the ledger database knows a partner by: the same code when it holds the same
// partner (by OIB, abroad also by VAT id), else the code of the first partner with that OIB
// when it matches (never by the placeholder OIB "00000000001"), else the unit's code
// (Trim(unit) + Trim(code)) made there from the own row. A unit's code longer than the
// ledger's partner code is refused (Greska): codes are never cut.
QString FirmaPartner(DbConnection& ledger, DbConnection& own, const Partner& vlastiti,
                     const QString& jed);

// The partner of a document as the ledger knows it: the own row, and with another company's
// ledger the partner found or made there (its master data then from there).
Partner Partner_ZaKnjigu(DbConnection& own, DbConnection* ledger, const QString& par,
                         const QString& jed);

}  // namespace postingscheme
