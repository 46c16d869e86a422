#pragma once
#include <QDate>
#include <QString>
#include <vector>

// New stock documents copied line for line from stored ones of the year.
namespace stockgen {

// The source documents: one unit and kind, a range of numbers and of dates (bounds included).
struct KopijaIzvor {
  QString jed, isp;
  qint32 rbrOd = 1, rbrDo = 999999;
  QDate datOd, datDo;
};
// Where the copies go: unit, kind, the number the search starts from, date and time.
struct KopijaCilj {
  QString jed, isp;
  qint32 rbr = 0;
  QDate dat;
  QString time;
};

struct IzvornaIsprava {
  QString jed, isp;
  qint32 rbr = 0;
  QString par, npar;
};

// The source headers in unit, kind and number order; false, with the reason, when they cannot
// be read.
bool Kopija_Izvori(const KopijaIzvor& k, std::vector<IzvornaIsprava>* out, QString* error);

enum class Ishod { Kreirana, Preskocena, Greska };
// One copy of a source: a target kind that is not posted (RISP_NOKUR 1) makes none; otherwise
// the copy is stored as one unit of work from the target number upward, and *broj gets its
// number. Greska: the failure has been reported.
Ishod Kopija_Kreiraj(const IzvornaIsprava& izvor, const KopijaCilj& cilj, qint32* broj,
                     const QString& module);

}  // namespace stockgen
