#pragma once
#include <QDate>
#include <QString>
#include <QTime>
#include <array>
#include <optional>

#include "sales/auxdocs/documents/auxcalc.h"
#include "sales/auxdocs/documents/auxdocument.h"

class Recordset;

// One article line of an auxiliary document as its line editor takes it: the document's
// values the line reads, the article, the line read from and written into the header form's
// working line set, its position and transaction id, the components of a composite article,
// the checks before the line is accepted and the change of the header's totals. Nothing here
// writes the database: the header's save does.
namespace auxline {

// What the line reads of the header form.
struct Dokument {
  int kind = 1;
  QString jed, isp;
  qint32 rbr = 0;
  QDate dat;
  QString par, pri;
  int pjedTip = 1;             // the header's unit type
  int nic = 1;                 // the header's price method
  QString oval;                // currency
  double tval = 1;             // rate (0 counts as 1)
  std::optional<double> orab;  // the partner's discount rate, none when Null
  int rsustav = 1, rgru = 0;
  bool risppcbp = false;  // the kind prices before discounts at the average purchase price
  QString jezik;          // the terms' language ("ENG": English names, profile 51)
};

// The unit whose stock, prices, sizes and components the line takes: the document's, or the
// transfer's receiving unit of a kind with RISP_APRE 1; its type.
struct Cjenik {
  QString jed, isp;
  int tip = 1;
};
Cjenik CjenikJedinica(const Dokument& d);

// The foreign-currency fields are shown: a Croatian company and a currency other than the
// home one of the business year.
bool ValutaPrikazana(const QString& oval);
// The line reckoning's context for the document (the panel's prices set by the caller).
auxcalc::Context Kontekst(const Dokument& d, const Cjenik& c);

// The line's fields besides its numbers.
struct Stavka {
  int poz = 0;
  QString vp, art, nart, kart, jart, por, picture, trid, job, pos;
  bool picprint = false;
  std::array<float, 10> v{};
  auxcalc::Line l;
};
// The working set's current line (retail list value and price derived from the stored
// retail discount).
Stavka Procitaj(Recordset& lines);
// The line written into the working set's current row (the caller adds and updates it).
void Upisi(Recordset& lines, const Stavka& s, int nic);

// One more than the highest position of the working lines; 1 for an empty set.
int SljedecaPozicija(Recordset& lines);
// The highest position, 0 for an empty set (a text line stands there, after its line).
int NajvecaPozicija(const Recordset& lines);
// The transaction id: unit, kind, number, date "yyyymmdd" and time "hhmmss" joined by "/";
// a second later while a working line or a stored component holds it, so that two lines
// opened in the same second never share their components.
QString NoviTrid(const Dokument& d, const Recordset& lines, const Recordset& components,
                 const QTime& at = QTime::currentTime());
// The components of a composite article under the line's id, priced from the unit's price
// list; false when the normative cannot be read.
bool NormativUSastavnice(const QString& jed, const QString& art, const QString& trid,
                         Recordset& components);
// The components of one line taken away.
void ObrisiSastavnice(Recordset& components, const QString& trid);

// An article as the line takes it.
struct Artikl {
  QString sif, naz, txt, kat, jm, tip, por, gru, sn, picture, edt1, nazeu, txteu;
  double pak = 0;
  bool zpna = false, vspi = false;
};
enum class Unos { Prazno, Nadjen, NemaArtikla, VrstaNedozvoljena };
// By an additional EAN, by the number of a numeric code ("12" finds "0012"), then by code or
// EAN; every typed value is bound.
Unos Artikl_Ucitaj(const QString& typed, Artikl* a);
// The kinds a line takes: M, R, A, G, S, U, V, D, C, E.
bool VrstaDozvoljena(const QString& tip);
// The line's name: the article's name, with its extra text below when TRGTXTONDOC is 1.
QString NazivArtikla(const Artikl& a, bool english);

// The stock panel's values the checks read.
struct Panel {
  float ruc = 0, dsr = 0;
  double znc = 0;
};
// The fields a refused line puts the focus on (Nijedno: the check moves no focus).
enum class Polje { Nijedno, Art, Por, Kol, Sr, Ssr };
// The checks of a computed line, in order, each with its own message; nullopt when the line
// may be taken. adding: a new line (else the working set's current row is the edited one).
std::optional<Polje> Pohrani_Provjera(const Dokument& d, const Cjenik& c, const Stavka& s,
                                      const Panel& panel, bool vspi, bool zpna, Recordset& lines,
                                      bool adding);
// The line accepted: a new row (defaults first) or the current one written, a composite
// article's components built under its id (a new id when an edited line lost its own), and
// the header's totals moved by the row as written less the row as it was. False, with the reason,
// when the working set refuses it; the totals are then unchanged.
bool Prihvati(const Dokument& d, const Cjenik& c, Stavka& s, bool adding, Recordset& lines,
              Recordset& components, auxdoc::Totals& totals, QString* error);

}  // namespace auxline
