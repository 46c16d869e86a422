#pragma once
#include <QString>
#include "trade/taxsummary.h"

class Recordset;

// Moves the rounding difference of a tax summary recomputed on its totals into the lines,
// so that the lines add up to it.
namespace sy_utrg {

// For every row whose recomputed tax differs from the lines' sum, the difference goes into
// the first line (in the recordset's order) of that tax code and rate whose kind can take it
// (V, M, G, U, S, R); when none of that kind exists, into the first line of that tax code and
// rate whatever its kind, so that no difference is lost. Mode "V" (prices without tax) adds
// it to the tax and the value with tax; any other mode keeps the value with tax and moves the
// base (the discount when the line has one). Prices are recomputed where the quantity is not
// 0. Each changed line is saved through the recordset (inside the caller's transaction).
// False, with the reason, when the summaries do not correspond, a difference finds no line
// of its code, or a line cannot be saved: the caller's save must not go on.
bool PorezRazlika(Recordset& stavke, const QString& prefiks, const PorezRekap& reobracunati,
                  const PorezRekap& nepromijenjeni, const QString& mode, QString* error = nullptr);

// Sales invoice, delivery note, auxiliary document and service work order lines.
inline bool PorezRazlika_Ppro(Recordset& stavke, const PorezRekap& reobracunati,
                              const PorezRekap& nepromijenjeni, const QString& mode,
                              QString* error = nullptr) {
  return PorezRazlika(stavke, QStringLiteral("PPRO_"), reobracunati, nepromijenjeni, mode, error);
}
inline bool PorezRazlika_Potp(Recordset& stavke, const PorezRekap& reobracunati,
                              const PorezRekap& nepromijenjeni, const QString& mode,
                              QString* error = nullptr) {
  return PorezRazlika(stavke, QStringLiteral("POTP_"), reobracunati, nepromijenjeni, mode, error);
}
inline bool PorezRazlika_Ppis(Recordset& stavke, const PorezRekap& reobracunati,
                              const PorezRekap& nepromijenjeni, const QString& mode,
                              QString* error = nullptr) {
  return PorezRazlika(stavke, QStringLiteral("PPIS_"), reobracunati, nepromijenjeni, mode, error);
}
inline bool PorezRazlika_Setprn(Recordset& stavke, const PorezRekap& reobracunati,
                                const PorezRekap& nepromijenjeni, const QString& mode,
                                QString* error = nullptr) {
  return PorezRazlika(stavke, QStringLiteral("SETPRN_"), reobracunati, nepromijenjeni, mode, error);
}

}  // namespace sy_utrg
