#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

#include "procurement/documents/procdocument.h"

class Recordset;

// Procurement lines in a plain text file: an optional line of field names, then the article
// code (or an EAN) and the quantity on each line, separated by a tab, a comma or a semicolon.
// Files are windows-1250 text with CR LF line ends, as the other text files of the program.
namespace proctext {

// The separator of a choice of the dialogs: "{Tab}", "," or ";".
QString Separator(const QString& choice);

// The lines of a file's bytes; a last empty line (after the final line end) is dropped.
QStringList Retci(const QByteArray& bytes);

// One row of the preview: the code (the article's own once found), the quantity as written
// and the check ("Kontrola").
struct Pregled {
  QString sif;
  QString kol;
  QString kontrola;
};

inline const QString kNemaArtikla =
    QStringLiteral("GREŠKA - artikl nije pronađen u datoteci artikala");
inline const QString kLosaKolicina = QStringLiteral("GREŠKA - količina");

enum class Citanje {
  U_redu,
  BezNazivaPolja,  // the first line is not a line of field names
  Greska,          // *error says why; nothing is shown
};

// Reads the file's lines for the preview and compares them with the article table. Lines of
// fewer than two fields are passed over. A file that ends after its names line is an error.
Citanje Ucitaj(const QStringList& text, const QString& separator, bool header,
               QVector<Pregled>* rows, QString* error);

// The quantity a line is imported with: the number as the preview accepts it, else the number
// at the start of the field read with a decimal point, 0 when there is none.
double Kolicina(const QString& field);

struct Uvoz {
  procdoc::Totals totals;
  int added = 0;
  QString error;  // the first failure, which ended the run; the lines before it stay
};
// Appends one line per found article to the working lines of a document of the unit (of that
// type); lines whose article is not found are passed over.
Uvoz Pozicije_Uvezi(const QStringList& text, const QString& separator, bool header,
                    Recordset& lines, const QString& jed, std::optional<int> pjedTip);

// The file of a document's lines: the names line and a line per document line, quantities with
// two decimals and a decimal point; nothing at all for a document without lines.
QByteArray Pozicije_Izvezi(const Recordset& lines, int* count);

// "PNAB", year, unit, kind and number, ".TXT".
QString DatotekaIzvoza(const QString& god, const QString& jed, const QString& isp, qint32 rbr);

// Writes the bytes to the path through a temporary file, so a failure leaves an existing file
// as it was.
bool Zapisi(const QString& path, const QByteArray& bytes, QString* error);

}  // namespace proctext
