#pragma once
#include <QString>
#include <optional>
#include <vector>

#include "core/currency.h"

// The purchase calculation of one procurement line while the line editor edits it: the gross
// invoice price (in the home currency or the document's), the total and the five chained
// discounts, the dependent costs, the purchase price, then the selling side, led by the price
// with tax in retail and catering units (types 5 and 6) and by the price without tax in the
// others. Field values are doubles as the editor holds them; roundings are half to even at the
// steps that name them.
namespace pricechain {

// One component of a composite article's normative, with its price-list row in the unit.
struct Component {
  QString art;
  double dnorKol = 0;  // quantity per 100 units of the composite article
  QString por;         // tax code, rate and price with tax from the price list ("" and 0 when
  float stp = 0;       // the unit has no row)
  Currency csp;
  // Computed for the current line, kept in memory only.
  float oKol = 0;
  Currency oVsp;
  float oFzv = 0;
};

struct Line {
  QString art;
  QString vp;  // article kind
  double kol = 0, part = 0, pak = 0;
  double bfcv = 0, bfvv = 0, bfc = 0, bfv = 0;
  double sr = 0, ir = 0;
  double srn[5] = {}, irn[5] = {};
  double nfc = 0, nfv = 0, szt = 0, izt = 0, nc = 0, nv = 0;
  double sm = 0, im = 0, cbp = 0, vbp = 0, stp = 0, ip = 0, cpn = 0, vpn = 0, csp = 0, vsp = 0;
  double c5 = 0, m5 = 0, eur = 0;
  std::vector<Component> normative;  // kind K only
};

// The last-seen values: a field left with its value as kept here recomputes nothing.
struct LastSeen {
  QString art;
  float bfcv = 0, bfvv = 0, pak = 0, kol = 0, sr = 0, srn[5] = {}, szt = 0, sm = 0;
  Currency bfc, cbp, cpn, csp, m5, c5, eur;
};

struct Context {
  std::optional<int> unitType;  // PJED_TIP of the header's unit; empty when it cannot be read
  int year = 2025;              // business year
  bool yearBeforeEuro = false;  // the last business year before the changeover
  QString home;                 // home currency code; by the year when empty
  QString currency;             // document currency; foreign when set and not the home one
  double tec = 0;               // exchange rate of the document
  bool packages = false;        // DCFG_TRG_PAKIRANJE 1
  int profile = 0;              // DCFG_KOR
  bool periodInEuro = false;    // the session's dual-display flag
  double fixTecajEuro = 7.5345;
  QString homeCurrency() const {
    return !home.isEmpty() ? home : year >= 2023 ? QStringLiteral("EUR") : QStringLiteral("KN");
  }
  bool foreign() const {
    return !currency.trimmed().isEmpty() && currency.trimmed() != homeCurrency();
  }
  // The euro price is shown and followed only in the last year before the changeover.
  bool dualDisplay() const {
    return profile != 14 && periodInEuro && yearBeforeEuro && fixTecajEuro != 0;
  }
};

// The fields whose leaving runs a rule.
enum class Field {
  Kol,
  Pak,
  Bfc,
  Bfv,
  Bfcv,
  Bfvv,
  Sr,
  Ir,
  Szt,
  Izt,
  Sm,
  Cbp,
  Cpn,
  Csp,
  C5,
  M5,
  Eur
};

// The tax part of a gross amount in percent: round4(100 x STP / (100 + STP)), single precision.
float Udio(double stp);

// NFC and NC from the values, 0 for quantity 0.
void JedinicneCijene_Izracun(Line& l);
// Composite pricing from the normative held with the line; writes nothing to master data.
void Normativ_Izracun(Line& l);
// The central recompute; records the last-seen values.
void Stavka_Izracun(Line& l, const Context& ctx, LastSeen& last);
// The rule of the field left (purchase and selling side). False when it did nothing because the
// field was unchanged.
bool FieldLeft(Line& l, const Context& ctx, LastSeen& last, Field f);
// Runs on every change of the price with tax: the euro display in the dual-display year.
void CspChanged(Line& l, const Context& ctx);
// The last-seen values of a line just loaded into the editor.
void Remember(const Line& l, LastSeen& last);

}  // namespace pricechain
