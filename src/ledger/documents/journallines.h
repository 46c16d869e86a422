#pragma once
#include <QDate>
#include <QString>

#include "core/currency.h"

class DbConnection;
class Recordset;
struct LedgerSettings;

// One line of a journal entry as the line editor, the open-item picker and the automatic
// closing write it into the entry's working lines (TmpRs991), and the temporary file the
// working lines are put aside in. Nothing here writes to the journal tables: the entry's save
// does (journalsave.h).
namespace ledger {

// The four amounts of a line, and the differences and sums the entry's totals take.
struct Iznosi {
  Currency dug, pot, ddug, dpot;
  Iznosi& operator+=(const Iznosi& o);
};

// The line's values, one per column the editor writes.
struct Stavka {
  qint32 poz = 0;
  QDate dat{};
  int vpr = 0;  // 0 other, 1 received invoice, 2 issued invoice, 3 and 4 their payments
  QString kon{}, ans{}, rac{};
  QDate dvo{}, val{};  // invalid: none (written as the zero date)
  int vpl = 2;         // payment kind 1 to 5
  QString kom{}, mjt{}, trg{}, txt{};
  Iznosi iznosi{};
  QString dval{};
  float dtec = 0;
  QString fansNaz{};
  QString pdvkPar{}, pdvkNpar{}, pdvkBpar{}, pdvkRac{};
};

// The position, date and text a new line starts with: after the last line of the set, or 1
// with the header's date and text for an empty set.
struct NoviRed {
  qint32 poz = 1;
  QDate dat{};
  QString txt{};
};
NoviRed NoviRedIza(Recordset& stavke, const QDate& datum, const QString& opis);

// The current line of the set as the editor loads it (zero dates as invalid).
Stavka StavkaUcitaj(Recordset& stavke);

// Writes the line into the set: in add mode a new row with every column at its type's zero
// value first, in edit mode the current row. FPGP_PDV is "" for an added line and kept for an
// edited one; a column the set lacks is skipped. The differences the entry's totals take come
// back in *razlike. False, with the reason, when the row was refused (nothing is then kept).
bool StavkaZapisi(Recordset& stavke, const Stavka& s, bool dodavanje, Iznosi* razlike,
                  QString* why);

// The chart of accounts row of an account of the year (FKON with the year's suffix); all zero
// and empty when it is not there.
struct Konto {
  bool postoji = false;
  QString naz{};
  int tip = 0, vrs = 0, ana = 0, kom = 0, mjt = 0, job = 0, rnl = 0, dev = 0, akt = 0;
  int kpi = 0, kpiDugPot = 0, kpiX = 0;
  QString val{};
};
Konto KontoUcitaj(DbConnection& c, const QString& konto);

// The partner of an analytic code (PART); empty when not there.
struct Partner {
  bool postoji = false;
  QString sif{}, naz{}, oib{}, mbr{}, mje{}, val{}, ista{};
  int bdan = 0, azr = 0, akt = 0;
};
Partner PartnerUcitaj(DbConnection& c, const QString& sifra);

// Which fields of the editor are open, by the kind and the account.
struct Polja {
  bool rac = false, dvo = false, dan = false, val = false, vpl = false;
  bool dug = true, pot = true;  // the sides, in home and foreign currency alike
  bool devize = false;          // the foreign-currency frame
  bool kom = false, mjt = false, job = false, rnl = false, ans = false;
};
// chkir: the entry form's option that leaves the sides to the account.
Polja OtvorenaPolja(int vpr, const Konto& k, const LedgerSettings& s, bool chkir);

// The save checks of a line in the editor's order; each refusal shows its message (the code
// validators their own) and names the field to go back to. Empty when the line may be
// written. In edit mode the VAT-book link values follow a changed partner or invoice number.
QString StavkaProvjera(Stavka& s, const Polja& p, const Konto& k, const Partner& partner,
                       const LedgerSettings& set, bool dodavanje);

// Due date = invoice date + days; the days of a loaded line.
QDate Dospijece(const QDate& dvo, int dana);
// A date more than three years from the posting date: "Čudan datum.".
bool CudanDatum(const QDate& datum, const QDate& knjizenje);
// Home amount of a foreign one: from 2023 divided by the rate (0 for rate 0), before
// multiplied by it; rounded to cents.
Currency UDomacu(int godina, float tecaj, Currency devizno);

// The amounts a line takes from a chosen open item: the item's credit as the line's debit and
// its debit as the credit, so a payment closes it; an item of the line's own kind is reversed
// on the line's side instead.
Iznosi IznosiIzOtvorene(int vprStavke, int vprOtvorene, const Iznosi& otvoreno);

// The values the lines written for open items share: the editor's position, date, kind,
// account, analytic code, invoice and due date and payment kind.
struct Placanje {
  qint32 poz = 0;
  QDate dat{};
  int vpr = 3;
  QString kon{}, ans{};
  QDate dvo{}, val{};
  int vpl = 2;
};

// The invoices marked (SLOG_SEL 1) in the open items become one payment line each, at the
// editor's position and on, with the items' amounts mirrored. All or none: on a failure the
// set is as it was. *zbroj gets the amounts added.
bool OznaceneZapisi(Recordset& stavke, Recordset& otvorene, const Placanje& p, Iznosi* zbroj,
                    QString* why);

// Whether a payment of the kind (3 or 4) closes the open item on the current row, and its open
// amount on the side the kind pays.
bool ZatvaraSe(Recordset& otvorene, int vpr, Currency* iznos = nullptr);
// Marks the items the amount reaches, oldest due date first (the items' order), every other
// mark cleared.
void OznaciPoStarosti(Recordset& otvorene, int vpr, Currency iznos);
// The marked items closed in order by the amount, one line each, the last perhaps in part,
// and a line of the remainder without an invoice; text replaces the items' texts when given.
// All or none; *zbroj gets the amounts added.
bool ZatvaranjeZapisi(Recordset& stavke, Recordset& otvorene, const Placanje& p, Currency iznos,
                      const QString& opis, Iznosi* zbroj, QString* why);

// The VAT-book row and the KPI row of the current line dropped from the working set: the
// line's link columns emptied, so the entry's save removes the stored row.
bool PdvkVezaObrisi(Recordset& stavke);
bool KpiVezaObrisi(Recordset& stavke);

// The temporary file of the working lines: "TMP991FPGP" and the year, in the company's TMP
// folder.
QString TmpNaziv();
QString TmpDatoteka();
// Every line of the set with every column, in the recordset's own file format; the old file
// goes first. False when it could not be written.
bool TmpSpremi(Recordset& stavke, const QString& path);
// The file's lines appended to the set, each column taken by name where both have it; the
// file's other columns are left out. *zbroj gets the four sums. False, with the reason, when
// the file cannot be read (the set then stays as it was).
bool TmpUcitaj(Recordset& stavke, const QString& path, Iznosi* zbroj, QString* why);

}  // namespace ledger
