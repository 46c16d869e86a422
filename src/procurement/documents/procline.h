#pragma once
#include <QDate>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "core/currency.h"
#include "procurement/documents/procdocument.h"
#include "procurement/reckoning/pricechain.h"
#include "trade/tradedb.h"

class Recordset;

// One line of a procurement document as the line editor enters it: finding the article, the
// article's price-list row in the unit, the checks before the line is accepted and the writing
// of the line into the header form's working line set. Nothing here writes the document's
// tables; the header's save does.
namespace procline {

// The line's values; the prices live in the price chain's line.
struct Stavka {
  int poz = 0;
  pricechain::Line l;  // art, vp, quantities and prices
  QString nart, kart, kpdart, jart, por, trid, job, nab;
  double dsr = 0;
  std::array<QString, 8> a;
  std::array<double, 10> v{};
  qint32 dobznar = 0;
  double skalo = 0, kkalo = 0, ikalo = 0;
};

// The price-list row of the article in the unit, as the line keeps it.
struct Cjenik {
  bool found = false;
  QString isp, por;
  double rbr = 0, zal = 0, dsr = 0, webmsr = 0, stp = 0;
  QDate dat;
  Currency bfc, nfc, nc, cbp, cpn, csp;
};

// What a header gives the line.
struct Zaglavlje {
  QString jed, isp, par, val, kik;
  qint32 rbr = 0;
  QDate dat;
  int smjer = 0;  // RISP_TIP
  double tec = 0;
  double szt = 0;
  bool komisija = false;  // the header's commission tab is switched on
};

Stavka Procitaj(const Recordset& lines, int row);
// The line into the working set's current row (a new one when adding, with the price-list
// snapshot), and the row updated. False when the set refused it.
bool Upisi(Recordset& lines, const Stavka& s, bool adding, const Cjenik& snapshot);
// The snapshot columns of a working row.
Cjenik Snapshot(const Recordset& lines, int row);

// The article as the line takes it.
struct Artikl {
  QString sif, naz, kat, kpd, jm, tip, por;
  double pak = 0, ruc = 0;
  bool vpn = false, vapi = false, vspi = false, lot = false;
  bool akt = false;  // inactive
};
enum class Nalaz { Prazno, Nadjen, NemaArtikla, Neaktivan, VrstaNedozvoljena };
// By an additional EAN (DCFG_TRG_ADDEAN 1), by the numeric value of the code
// (DCFG_TRG_TIPSIFART 2), then by code or EAN. Shows nothing.
Nalaz Artikl_Pronadji(const QString& typed, Artikl* a);
// By code or EAN (the first by code), then, with DCFG_TRG_ADDEAN 1, by an additional EAN;
// any kind, inactive articles too. An additional EAN of an article no longer in the table
// finds nothing.
tradedb::Found Artikl_PoSifriIliEanu(const QString& code, Artikl* a);
// R, M, G, A and K may be received.
bool VrstaDozvoljena(const QString& tip);
// Kinds whose stock is shown and checked.
bool VrstaNaZalihi(const QString& tip);
// The last price-list row of the article in the unit.
Cjenik Cjenik_Ucitaj(const QString& jed, const QString& art);
// The normative of a composite article with each component's price-list row in the unit.
std::vector<pricechain::Component> Normativ(const QString& jed, const QString& art);
// The default return fee of the business year.
Currency PovratnaNaknada(int year);
double StopaPoreza(const QString& por);

int SljedecaPozicija(const Recordset& lines);
QString NoviTrid(const Zaglavlje& h, const Recordset& lines, bool checkHeld = true);
// The quantity of the article over all working lines.
double KolicinaArtiklaUIspravi(const Recordset& lines, const QString& art);

// The fields a refused line puts the focus on; None: refused without moving the focus.
enum class Polje { None, Art, Por, Kol, Cpn, Bfc, Dsr, Sm, Job, Kpd };
// The checks of a line before it is taken, in order, each showing its own message. quantities
// is the header's quantity set: the quantity that the saved document already moved in the
// price list's stock is taken back out before the document's lines are counted, so an edit
// does not count it twice. minRuc: the minimum margin of an article searched in this opening.
std::optional<Polje> Pohrani_Provjera(const Zaglavlje& h, const Stavka& s, const Artikl& art,
                                      Recordset& lines, const Recordset* quantities, bool adding,
                                      double minRuc);

// The totals delta of writing the line: new amounts less the row's stored ones when editing.
procdoc::Totals Razlika(const Recordset& lines, const Stavka& s, bool adding);

}  // namespace procline
