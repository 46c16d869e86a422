#pragma once
#include <QList>
#include <QString>
#include <memory>

#include "core/currency.h"
#include "ledger/bank/izvodstavke.h"
#include "ledger/documents/izvodiregistar.h"

class DbConnection;
class Recordset;

// The reckoning of the bank-statement import form gk_e_is81: its settings and criteria, the
// load of a file into statement lines with their totals and file view, and the checks and
// partner IBANs of "&Kreiraj ispravu". Messages and questions go through the message box;
// the form only binds its controls to this.
namespace izvod {

class Uvoz {
 public:
  // Where a refused load or confirmation wants the focus.
  enum class Polje {
    Nijedno,
    Datoteka,
    IspIzvoda,
    KontoDob,
    KontoKup,
    KontoZrn,
    Isp,
    Rbr,
    Dat,
    Grid
  };
  // The largest statement file read: far above any bank's daily statement.
  static constexpr qint64 kNajvecaDatoteka = 32 * 1024 * 1024;

  explicit Uvoz(DbConnection& c);
  ~Uvoz();

  // The entry point's presets and the settings of the kind, the next free number, the
  // default date and the opening-balance flag.
  void Otvori(const QString& kind);
  // The criteria kind changed: its settings (when FISP has the kind) and its next number.
  void VrstaPromijenjena(const QString& kind);
  qint32 SljedeciBrojIsprave(const QString& kind);

  // "&Učitaj": reads the file by the settings' type. The earlier lines stay when the load
  // stops before the file is read. Returns where the focus goes.
  Polje Ucitaj(const QString& path);
  // "&Kreiraj ispravu": true when the lines are to be handed back (with the criteria written
  // into them and the partners' IBANs learnt).
  bool Kreiraj(Polje* focus);
  // The lines handed back: the confirmed ones, or an empty record after a cancel.
  std::unique_ptr<Recordset> Predaj();
  void Odustani();

  Postavke postavke;
  Kriteriji kriteriji;
  Recordset& Stavke() { return *stavke_; }
  Currency UkupnoDug() const { return dug_; }
  Currency UkupnoPot() const { return pot_; }
  // The line dialog's change of one line's amounts.
  void Promjena(Currency dug, Currency pot);
  const QString& Pregled() const { return pregled_; }
  // Whether "&Kreiraj ispravu" may be pressed: the last load produced lines.
  bool Kreiranje() const { return kreiranje_; }
  // The statements of the lines, saved with the entry.
  const QList<ledger::UcitaniIzvod>& Izvodi() const { return izvodi_; }

 private:
  bool postavkeIspravne(Polje* focus);
  bool racunIzvoda(const Datoteka& d);
  bool vecUcitan(const Datoteka& d);
  void napuni(const Datoteka& d);
  bool ibani();
  void reset();

  DbConnection& c_;
  std::unique_ptr<Recordset> stavke_;
  Currency dug_, pot_;
  QString pregled_;
  bool pocetno_ = false;
  bool kreiranje_ = false;
  QList<ledger::UcitaniIzvod> izvodi_;
};

}  // namespace izvod
