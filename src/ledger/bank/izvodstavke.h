#pragma once
#include <QDate>
#include <QHash>
#include <QMultiHash>
#include <QString>
#include <array>
#include <memory>

#include "core/currency.h"
#include "ledger/bank/izvodcitanje.h"

class DbConnection;
class Recordset;

// The statement lines (TmpRs998) built from read transactions by the three rules of the
// import's settings tab: the side gives kind and account, the IBAN gives the partner, the
// amount gives the open invoice. Nothing is written to the database.
namespace izvod {

// The import settings of a journal document kind (FISP_MNI_*), as the settings tab holds
// them.
struct Postavke {
  QString isp;  // the kind whose settings these are
  QString tipizv = QStringLiteral("HUB3");
  QString ktodob, ktodobeu, ktodobtz, ktokup, ktokupeu, ktokuptz, ktozrn;
  std::array<bool, 3> pnb{};
  QString velmorinka;  // the customer-code prefix of profile 48
};

// The settings of kind (its first three characters): false when FISP has no such row, and
// then p is left as it was. The seven accounts are taken only when one of the supplier,
// customer and bank accounts is set.
bool PostavkeVrste(DbConnection& c, const QString& kind, Postavke* p);

// The header values of the entry to be made.
struct Kriteriji {
  QString isp;
  qint32 rbr = 0;
  QDate dat;
  QString txt;
};

// The statement line record: 22 fields, every one nullable; null when it cannot be made
// (logged under "TmpRs998").
std::unique_ptr<Recordset> TmpRs998();

// Builds the lines of one load. The partners, their accounts, the reference rules and the
// chart of accounts are read once per load; the open items once per partner and account.
class Gradnja {
 public:
  // pocetnoStanje: the year's journal holds an opening balance (the open items then read
  // this year only).
  Gradnja(DbConnection& c, const Postavke& p, bool pocetnoStanje);
  ~Gradnja();

  // StavkaIzvodaDodaj: one line for a transaction; returns its debit and credit.
  void StavkaIzvodaDodaj(Recordset& rs, const Kriteriji& k, const Transakcija& t, Vrsta vrsta,
                         Currency* dug, Currency* pot);
  // HUB3 money in under customer profile 48: the customer's code is the prefix setting, "-"
  // and the payee's reference from its fifth character; account, invoice and texts come from
  // the customer's last-year and then this year's invoice lines.
  void StavkaVelmorinkaDodaj(Recordset& rs, const Kriteriji& k, const Transakcija& t, Currency* dug,
                             Currency* pot);
  // StavkaBankeDodaj: the closing line on the bank account, debit = the credits, credit =
  // the debits. readline: the file line of a HUB3 end record (0: none).
  void StavkaBankeDodaj(Recordset& rs, const Kriteriji& k, const QDate& dat, Currency sumaDug,
                        Currency sumaPot, int readline);
  // The first database read that failed (the line was built with what was found).
  const QString& greska() const { return greska_; }

 private:
  struct Partner {
    QString naz, drz;
  };
  void ucitaj(Vrsta vrsta);
  QString partnerPoRacunu(const QString& iban, bool zrn) const;
  QString kontoPoPozivu(const QString& model, const QString& broj);
  int analitika(const QString& konto) const;
  bool otvorena(const QString& partner, const QString& konto, bool dug, Currency iznos,
                QString* rac, QString* kom, QString* txt);
  void greska(const QString& why);

  DbConnection& c_;
  Postavke p_;
  int prethodna_;
  int poz_ = 0;
  bool ucitano_ = false;
  QString greska_;
  QHash<QString, Partner> partneri_;
  QMultiHash<QString, QString> poIbanu_, poZrn_, dzrnIban_, dzrnZrn_;
  QHash<QString, bool> eu_;
  QHash<QString, int> ana_;
  std::array<QList<QPair<QString, QString>>, 3> pravila_;  // DSKFP_KEY_POR, DSKFP_KEY_KON
  struct Stavka {
    QString rac, kom, txt;
    Currency dug, pot;
  };
  QHash<QString, QList<Stavka>> otvorene_;
};

}  // namespace izvod
