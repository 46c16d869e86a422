#pragma once
#include <QDate>
#include <QString>

class DbConnection;

// The data of a business premises as the premises request and the registration form take it
// from the unit (PJED), and the settings of those two and of the service test.
namespace poslovni_prostor {

struct Prostor {
  bool postoji = false;  // the unit has a PJED row
  QString oznaka;        // the unit's fiscal premises designation
  QString ulica, kucniBroj, kucniBrojDodatak, brojPoste, naselje, opcina, radnoVrijeme;
  QDate datumPocetkaPrimjene;
  bool zatvoren = false;  // PJED_AKT 1: sent with the closing mark "Z"
};
// False when the unit cannot be read; a unit without a row gives postoji false.
bool Procitaj(DbConnection& c, const QString& jed, Prostor* out, QString* why);

// The producer (and maintainer) of the software as the registration form and the premises
// request name it: SCFG "FIS_PROIZVODAC_OIB", "FIS_PROIZVODAC_NAZIV", "FIS_PROIZVODAC_ADRESA".
struct Proizvodac {
  QString oib, naziv, adresa;
};
Proizvodac ProizvodacIzPostavki(DbConnection* c);

// The address the service test asks to see whether the internet is reachable: SCFG
// "FIS_INTERNET_TEST", by default a widely used public site.
QString InternetTestAdresa(DbConnection* c);

}  // namespace poslovni_prostor
