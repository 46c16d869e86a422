#pragma once
#include <QString>
#include <memory>

class DbConnection;
class SyLibClsDataBase;

// The company database the ledger postings go to when it is another company's: the SCFG rows
// DSKFFIRMAIND ("1" turns it on), DSKFFIRMAPROVIDER ("MSSQL" a server database, "ACCESS" a
// database file), DSKFFIRMADRIVER, DSKFFIRMADATASOURCE (the server, or the file's folder,
// also given with the file name "KVDAT..." at its end), DSKFFIRMAINITCATALOG,
// DSKFFIRMAUSERNAME and DSKFFIRMAPASSWORD (kept protected with the company key; a plain value
// stored earlier is accepted and protected at the next successful opening).
namespace postingdb {

struct Postavke {
  bool ukljuceno = false;
  QString provider, driver, izvor, katalog, korisnik;
  QString lozinka;  // as stored
};

// Reads the settings of the open company (the later of two rows of one key wins). False
// with the engine's text when SCFG cannot be read.
bool Citaj(DbConnection& own, Postavke* p, QString* why);

// The database object of the settings, not opened; nullptr with a Croatian reason when the
// provider is neither "MSSQL" nor "ACCESS" or the password cannot be read here. The folder
// keeps its letter case: file systems here tell cases apart.
std::unique_ptr<SyLibClsDataBase> Baza(const Postavke& p, QString* why);

// Stores a plain password of the settings protected with the company key. False with a
// Croatian reason; the plain value then stays as it was.
bool ZastitiLozinku(DbConnection& own, const Postavke& p, QString* why);

// Opens the posting database of the open company (the settings on, the object made, the
// connection opened; with create a missing database file and its folder are made, else an
// existing database is required), protecting a plain stored password afterwards. nullptr
// when the settings are off (why empty) or it fails (why says so).
std::unique_ptr<SyLibClsDataBase> Otvori(DbConnection& own, bool create, QString* why);

}  // namespace postingdb
