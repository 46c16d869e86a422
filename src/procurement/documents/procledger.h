#pragma once
#include <QDate>
#include <QHash>
#include <QMap>
#include <QString>
#include <QVector>
#include <functional>

#include "procurement/documents/postingscheme.h"

class DbConnection;
class SyLibClsDataBase;

// Procurement documents posted to the general ledger: each document of a selection becomes
// one journal entry (supplier, payment, tax, clearing and stock-side lines by the posting
// scheme of its unit and kind) with its row of the book of received invoices, written into
// the open company's ledger or into another company's, and the document is marked with the
// entry (ZNAB_FIN) and locked. Each document is its own unit of work: a failure rolls that
// document back, is logged naming it, and the run goes on with the next.
namespace procledger {

// What the dialog holds: the documents (unit, kind, number and date range) and the entry a
// single document goes to (kind, number, date, text).
struct Kriterij {
  QString jed, isp;
  qint32 rbrOd = 0, rbrDo = 0;
  QDate datOd, datDo;
  QString finIsp;
  qint32 finRbr = 0;
  QDate finDat;
  QString finTxt;
  bool raspon() const { return rbrDo > rbrOd; }
};

// The criteria proposed for a document: the scheme's journal kind (else the document kind
// when DCFG_TRG_ISPTOFIN is 1, else the workstation's last one), the document's date, its
// supplier document and partner as the text, and the entry its mark names (else its number).
Kriterij KriterijPocetni(DbConnection& own, const QString& jed, const QString& isp, qint32 rbr,
                         const QDate& dat, const QString& bpi, const QString& npar,
                         const QString& fin);

// Checks of the criteria, in order; a failure has shown its message and names the field.
enum class Polje { Nijedno, Opce, Jed, Isp, RbrOd, RbrDo, DatOd, DatDo, FinIsp, FinRbr, FinDat };
Polje Provjera(const Kriterij& k);

// Makes the tables the posting writes in another company's database where missing: journal
// kinds, the chart of the year's suffix, partners, units, the year's journal, VAT and KPI books
// (an earlier entry's VAT-book rows take their KPI rows with them) and the schemes. False when
// one cannot be made.
bool TabliceKnjige(SyLibClsDataBase& ledger);

// A log line: "[hh:mm:ss]", three blanks and the text.
QString LogRedak(const QString& text);

class Knjizenje {
 public:
  // ledger: another company's database, or nullptr for the own.
  Knjizenje(DbConnection& own, DbConnection* ledger);

  // The scheme of the run (made when the unit has none), the journal kind in the ledger (made
  // when missing) and the selected documents. False with the reason when a statement fails.
  bool Pripremi(const Kriterij& k, QString* why);
  int Ukupno() const { return int(isprave_.size()); }
  const postingscheme::Red& Shema() const { return shema_; }

  // Whether the ledger holds an entry of the dialog's kind and number.
  bool TemeljnicaPostoji(bool* postoji, QString* why);
  // The user confirmed going on over that entry: one not linked to any document is then
  // replaced; one another document posted never is.
  void Potvrdi() { potvrdjeno_ = true; }

  struct Rezultat {
    int knjizeno = 0;
    int neuspjelo = 0;
  };
  // Posts the selection; log gets each log line's text, napredak the percentage.
  Rezultat Izvedi(const std::function<void(const QString&)>& log,
                  const std::function<void(int)>& napredak);

 private:
  struct Ishod;
  Ishod isprava(const postingscheme::Red& doc);

  DbConnection& own_;
  DbConnection* ledger_;
  Kriterij k_;
  postingscheme::Red shema_;
  QVector<postingscheme::Red> isprave_;
  bool potvrdjeno_ = false;
  // Read once per run: the tax groups in the table's order, and the account overrides.
  QVector<postingscheme::Red> dpor_;
  postingscheme::Zamjene zamjene_;
};

}  // namespace procledger
