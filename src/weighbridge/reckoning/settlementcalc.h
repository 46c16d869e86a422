#pragma once
#include <QString>
#include <array>
#include <optional>
#include <vector>
#include "core/currency.h"
#include "weighbridge/reckoning/purchasestandard.h"

// The calculation of a purchase settlement over plain values: the rows (VAGAPOBR) and the
// header's copy of the standard in, the header's computed columns (VAGAZOBR) out. Fields are
// named by their column suffixes. Quantities are kilograms; before 2023 prices are kuna per
// kilogram, from 2023 euro per tonne; warehouse and drying rates are per tonne in every year.
namespace vaga_obracun {

using vaga_standard::kFactorProperties;
using vaga_standard::kProperties;

struct Row {
  double ODVNAT = 0;  // natural weight
  double ODVKAL = 0;  // entry shrinkage, whole kg
  double ODVOBK = 0;  // quantity after entry shrinkage, whole kg
  // The analysis values by property; empty where the note has no value, which the averages
  // count as 0.
  std::array<std::optional<float>, kProperties> ODV{};
  Currency OTKCIJ;  // the row's price when it comes from the price table
};

struct Totals {
  double UKNAT = 0;
  double UKKAL = 0;
  double UKOBK = 0;
  // Averages weighted by natural weight over the whole natural weight, 2 decimals; 0 without
  // weight.
  std::array<float, kProperties> UK{};
};

// The totals pass: sums of the rows as they stand and the averages of the properties.
Totals ObracunUkupno(const std::vector<Row>& rows);

struct TaxGroup {  // a row of DPOR
  float DPOR_SP1 = 0;
  float DPOR_SP2 = 0;
};

struct Input {
  int year = 0;  // the business year
  std::vector<Row> rows;
  vaga_standard::PurchaseStandard standard;  // the settlement's copy
  double STDBONCIJ = 0;                      // bonus price typed by the user
  Currency OOTSUSCIJ;                        // drying service per tonne
  short PART_VRN = 0;                        // owner's VAT kind; 0 (or no owner): no VAT
  QString VAGADART_POR;                      // goods' tax group
  std::optional<TaxGroup> DPOR;              // that tax group, when it was read
  float DCFG_PDV_STOPA = 0;                  // general VAT rate, for the warehouse costs
};

struct Adjustment {
  double KOL = 0;  // quantity adjustment, kg
  double CIJ = 0;  // price adjustment
  float KFC = 0;   // factor
};

struct Result {
  std::vector<Row> rows;  // the input rows with their entry shrinkage recomputed
  Totals totals;
  std::array<Adjustment, kFactorProperties> STD{};
  double STDTROSUS = 0;  // drying cost from the table, 0 or negative
  double STDUKKOL = 0;
  double STDUKCIJ = 0;
  double IKUKKOL = 0;   // exit shrinkage, kg
  double RASUKKOL = 0;  // settled quantity
  Currency RASUKCIJ;    // settled price
  Currency RASUKIZN;
  QString RASPDVSIF;
  float RASPDVSTO = 0;
  Currency RASPDVIZN;
  Currency RASSVEIZN;
  double OOTPRIKOL = 0;
  Currency OOTPRICIJ;
  Currency OOTPRIIZN;
  double OOTIZLKOL = 0;
  Currency OOTIZLCIJ;
  Currency OOTIZLIZN;
  Currency OOTSUSCIJ;
  Currency OOTSUSIZN;
  Currency OOTUKIZN;  // the costs without VAT (shown, not stored)
  float OOTPDVSTO = 0;
  Currency OOTPDVIZN;
  Currency OOTSVEIZN;
};

// The full calculation. False with the reason in Croatian, and nothing computed, when the
// standard's values, the drying table or a row price cannot be settled, an owner in the VAT
// system has goods whose tax group was not read, or an amount leaves the currency range.
bool ObracunIzracun(const Input& in, Result& out, QString& error);

}  // namespace vaga_obracun
