#pragma once
#include <QString>

// What a document family is to the shared pieces of the list, the header, the lines and the
// save: the codes of its header and line tables of the year, which are also the prefixes of
// their columns, and the right code of its forms. Each family defines its own in its folder.
namespace docfamily {

struct Family {
  const char* header;  // "ZDOK": header table of the year "ZDOK2024", columns "ZDOK_JED" ...
  const char* lines;   // "PDOK": line table of the year, columns "PDOK_JED" ...
  const char* right;   // "200401": the right code of the list, header and line forms
  // False for a family keyed by unit and number only (inventories): no kind column.
  bool kinds = true;

  // The header's column of that name ("JED" gives "ZDOK_JED").
  QString Column(const char* name) const {
    return QLatin1String(header) + QLatin1Char('_') + QLatin1String(name);
  }
  // The year's tables ("ZDOK2024"); empty without a valid business year.
  QString HeaderTable() const;
  QString LineTable() const;
};

// The number proposed for a new document of the unit and kind: the year's highest plus one,
// for the first the kind's starting number (RISP_PRBR, when above 1) plus one; 0 when the
// year's table cannot be read.
qint32 SljedeciBroj(const Family& f, const QString& jed, const QString& isp);
// Whether the year holds a document of the unit, kind and number.
bool BrojPostoji(const Family& f, const QString& jed, const QString& isp, qint32 rbr);

// "unit/kind/number": how documents name each other (the cost-of-goods mark, the reference of
// a mirror stock document).
QString Veza(const QString& jed, const QString& isp, qint32 rbr);

}  // namespace docfamily
