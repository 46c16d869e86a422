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

  // The header's column of that name ("JED" gives "ZDOK_JED").
  QString Column(const char* name) const {
    return QLatin1String(header) + QLatin1Char('_') + QLatin1String(name);
  }
  // The year's tables ("ZDOK2024"); empty without a valid business year.
  QString HeaderTable() const;
  QString LineTable() const;
};

// "unit/kind/number": how documents name each other (the cost-of-goods mark, the reference of
// a mirror stock document).
QString Veza(const QString& jed, const QString& isp, qint32 rbr);

}  // namespace docfamily
