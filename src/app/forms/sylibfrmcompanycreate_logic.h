#pragma once
#include <QString>

// The new-company wizard without its window: the checks of its steps, the proposed folder
// and the creation of the company folder, its files and its list entry.
namespace company_create {

// What the wizard asks for.
struct NewCompany {
  QString naz, opi, uli, drz, ptt, mje, tel, fax, mbr, oib, sdj, ban, rac, iban, bic, mail, web;
  int orac = 1;  // VAT system: 0 none, 1 R1, 2 R2
  int pdv = 1;   // VAT period: 0 none, 1 monthly, 2 quarterly
  bool server = false;
  QString path;    // the folder the company folder is made in
  QString folder;  // the company folder's name
  QString server_, catalog, user, password;
  QString sslMode, sslRootCert;  // TLS of the server connection (empty mode: "prefer")
};

// The refusal of the company data (step 2), or an empty text. listFolder is the folder of
// "Recents.dat"; country the session setting DCFG_DRZ. The checks run in this order: the
// name (empty, with a control character such as a line break, longer than the list keeps),
// a name the list holds already, the OIB's length and its check digit.
enum class Step1 { Ok, EmptyName, BadName, LongName, NameTaken, OibLength, OibDigit };
Step1 CheckStep1(const NewCompany& c, const QString& listFolder, int country);
QString Step1Message(Step1 s);

// A company data field refused on step 2: the name of its input and why.
struct FieldRefusal {
  QString field;
  QString message;
  bool refused() const { return !field.isEmpty(); }
};
// The company data beyond name and OIB, as the settings row keeps them: none longer than its
// column (40 characters); telephone and fax of digits, blanks and "+ / - ( ) ."; the
// registration number of digits; the e-mail an address; the IBAN a valid one (a Croatian
// one by its check digits). Empty fields pass. mbrLabel is the label the number carries.
FieldRefusal CheckFields(const NewCompany& c, const QString& mbrLabel);

// The folder proposed on the database step when none is typed: "POD" and the OIB, else
// the first word of the name; a file database gets "_" for blanks (also in a typed one).
QString ProposedFolder(const NewCompany& c);

// The company folder: path, "/" and folder.
QString FullPath(const QString& path, const QString& folder);

// The longest company name: what the company's settings row keeps of it (the list keeps 80).
inline constexpr int MaxNameLength = 40;
// The longest of the other company data (address, contacts, bank, numbers).
inline constexpr int MaxFieldLength = 40;
// The longest company folder with its database file: what the company list keeps of a path.
inline constexpr int MaxPathLength = 125;

// What stands in the company folder's place before the creation.
enum class FolderState {
  Free,      // nothing
  Listed,    // a company of the list (listFolder's "Recents.dat") lives there
  Whole,     // a company database with its settings row, though the list does not name it
  Leftover,  // anything else: what a creation that was stopped left behind
};
FolderState FolderOf(const NewCompany& c, const QString& listFolder);

// The refusal of the database step, or an empty text: a folder name that is no plain name
// of one folder inside the chosen path (empty or blank, "." or "..", with "/" or "\", with
// a control character, blanks around it, too long for the file system or the list),
// reserved names, the folder of a company (listed or whole). A leftover passes: the creation
// offers to replace it.
QString CheckStep3(const NewCompany& c, const QString& listFolder);

// The server proposed for a server database.
QString DefaultServer();

// Creates the company: the company folder with IN, OUT, TMP, ERACUN and IMAGE, the report
// layouts of the program, the company's database (the file KVDAT.db in the folder, or the
// tables in the server database) with every table and the settings row stamped with the
// program's version, the company's "Details.stf", the creation log line in the path's
// "Details.stf" and, last, the list entry in listFolder. A server database that the server
// does not have is created when the user answers Yes to the question. The company's name,
// or an empty text (after showing why, unless the user declined) when it could not be
// made; then nothing of it is left: no folder, no database it created, no log line, no entry.
// A leftover folder is replaced only when the user answers Yes to the question; otherwise
// nothing is made and it stays as it was.
QString Create(const NewCompany& c, const QString& listFolder);

}  // namespace company_create
