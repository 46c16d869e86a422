#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVector>

#include "stock/inventory/countedlines.h"

// The text file of counted quantities: one article per line, field 1 the code (article code,
// bar code or catalogue number), field 2 the quantity; or the fixed-width record of customer
// profile 12 (code in characters 1-13, hundredths in 14-21, "-" in 22 for a negative one).
namespace inventura {

struct PostavkeUvoza {
  QString razdvojnik = QStringLiteral("\t");
  bool zaglavlje = true;  // the first line names the fields and is skipped
  bool profil12 = false;
};

struct Citanje {
  QVector<RedUvoza> redovi;
  int greskaLinija = 0;  // the line that ended the reading with an error (0: none)
  QString greska;
};

// The text of the file: UTF-8 after a byte-order mark, else windows-1250.
QString TekstDatoteke(const QByteArray& bytes);

// The rows of the file's text; codes resolved through the articles. An error (a blank line,
// nothing after the header) empties the rows and names its line.
Citanje Citaj(const QString& text, const QString& fileName, const PostavkeUvoza& p,
              const Artikli& articles);

// "Greška u liniji n" report of a reading that failed.
QString GreskaCitanja(const Citanje& c);

// Customer profile 12: a file named exactly DFPINV (without extension) is copied beside
// itself as "DFPINV-YYYYMMDDTHHMMSS.TXT" and the copy is read; any other path stays. False,
// with the reason, when the copy cannot be made.
bool Profil12Kopija(const QString& path, const QDateTime& now, QString* used, QString* error);

}  // namespace inventura
