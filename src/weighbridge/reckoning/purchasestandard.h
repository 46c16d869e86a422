#pragma once
#include <QString>
#include <array>
#include <optional>
#include "core/currency.h"

// The purchase standard of one business unit and goods (VAGADCIJ) and the copy a purchase
// settlement keeps of it (VAGAZOBR columns 17 to 59). The fields carry the column suffixes the
// two tables share.
namespace vaga_standard {

// The ten quality properties by column suffix; the first eight are settled by a factor.
enum Property : int { VLA, PRI, CPRI, BPRI, DEF, LOM, NAG, ULJ, HEK, PRO };
constexpr int kProperties = 10;
constexpr int kFactorProperties = 8;

// The caption of a property in the settlement header ("Vlaga (%)").
QString PropertyCaption(Property p);
// The suffix of a property in the column names ("VLA" of VAGADCIJ_DEFVLA).
QString PropertySuffix(Property p);

enum class SettleOn : short { Quantity = 1, Price = 2 };
// A stored settle-on code: 2 is the price, any other code (0, 1, Null) the quantity.
SettleOn SettleOnFromCode(int code);

struct PropertyStandard {
  float value = 0;  // 0: the property is not analysed for these goods
  SettleOn UMKIC = SettleOn::Quantity;
  bool BONUS = false;
  bool MALUS = false;
};

// The unit of a standard's prices. The standard row serves every business year, while the
// purchase price, the price table and the drying costs (price adjustments) are kuna per
// kilogram before 2023 and euro per tonne from 2023; the warehouse costs are per tonne in the
// currency of the same years. The register keeps the unit beside the prices (code 1 or 2).
enum class PriceUnit : short { KunaPerKg = 1, EuroPerTonne = 2 };
PriceUnit PriceUnitOfYear(int year);
QString PriceUnitCaption(PriceUnit unit);  // "kn/kg", "EUR/tona"

struct PurchaseStandard {
  float ULKALO = 0;  // entry shrinkage, % of the natural weight
  float IZKALO = 0;  // exit shrinkage, %
  std::array<PropertyStandard, kFactorProperties> DEF{};
  QString DEFVLATRS;  // drying-cost table, packed
  float DEFHEK = 0;
  float DEFPRO = 0;
  Currency OTKCIJ;
  bool OTKCIJTABIND = false;  // the row prices come from the price table
  QString OTKCIJTABELA;       // price table, packed
  Currency TROOTK;            // warehouse entry cost per tonne
  Currency TROIZL;            // warehouse exit cost per tonne
  bool PRTSTDCIJ = false;
  // Empty for a row saved before the unit was kept: its prices are read in the unit of the
  // year that reads them, as they always were.
  std::optional<PriceUnit> unit;
};

// The values a settlement computes with: shrinkage 0 to 100 %, the standard of every
// percentage from 0 to below 100 (the factor divides by 100 less the standard), no negative
// hectolitre weight, price or cost. Empty when they hold, else the reason in Croatian, and
// in field the column suffix of the value refused ("DEFVLA", "OTKCIJ").
QString CheckValues(const PurchaseStandard& s, QString* field = nullptr);
// CheckValues and both packed tables ("DEFVLATRS", "OTKCIJTABELA").
QString CheckStandard(const PurchaseStandard& s, QString* field = nullptr);

// What a settlement of the year starts from when its goods are chosen: the goods' standard
// in the settlement's unit, or every value 0 when there is none. False with the reason when
// the standard's prices are in the other unit than the year's or its values do not hold.
bool StandardForSettlement(const std::optional<PurchaseStandard>& standard, int year,
                           PurchaseStandard& out, QString& error);

// Whether a settlement asks for a property (the field, the analysis column, the value the
// row editor and the note picker offer): every property without a standard, else those
// whose standard value is not 0.
bool PropertyInUse(const std::optional<PurchaseStandard>& standard, Property p);

}  // namespace vaga_standard
