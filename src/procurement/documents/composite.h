#pragma once
#include <QString>
#include <vector>

#include "core/currency.h"

class DbConnection;

// The components of a composite article (K) bought on one procurement line: each component's
// quantity from the normative (per 100 of the composite), its value with tax from the unit's
// price list, and the line's supplier, net and purchase values spread over the components by
// their share of that value. The normative rows keep the computation in their DNOR_O_ columns.
namespace composite {

struct Sastavnica {
  QString art, naz, jm, tip;  // tip: DART_TIP, "R" without an article row
  QString por;
  float stp = 0;
  float kol = 0;
  Currency csp, vsp, ip, vbp, cbp, bfv, bfc, nfv, nfc, ir, nv, nc, izt, im;
  double sr = 0, szt = 0, sm = 0;
};

struct Stavka {
  QString jed;  // the document's unit (its price list)
  QString art;  // the composite
  double kol = 0;
  Currency bfv, nfv, nv;
};

// Inside the caller's transaction. No normative rows: no components. False, with the reason,
// when a statement fails.
bool Sastav(DbConnection& c, const Stavka& s, std::vector<Sastavnica>* out, QString* error);

}  // namespace composite
