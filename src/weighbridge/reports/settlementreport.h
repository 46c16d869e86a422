#pragma once
#include "core/currency.h"
#include "weighbridge/reports/notesreport.h"

// The purchase settlements by goods and the settlements of goods in and out: the settlement
// headers of a unit and period read with their names in one query and drawn by goods, with
// sums and averages weighted by the quantity at disposal; the list in and out also brings
// each goods' balance to its purchase standard with the factors and switches of the
// settlement calculation.
namespace vaga_izv {

// kind: "1" in, "2" out.
struct SettlementRow : RowHead {
  // Natural weight, entry shrinkage, settlement quantity, exit shrinkage, at disposal.
  std::vector<double> quantity = std::vector<double>(5, 0.0);
  Currency price;  // as stored: per kilogram before 2023, per tonne from 2023
  Currency amount;
  Quality quality{};
};

// The settlements of the criteria from the header table of the open year (settlementType,
// goods, partners and the direction as the criteria give them), ordered by goods and date.
bool ReadSettlements(DbConnection& conn, const QString& table, const Criteria& c,
                     std::vector<SettlementRow>& out, QString& error);
// The list in and out: type 1 of every direction, one goods or all.
bool ReadSettlementsInOut(DbConnection& conn, const QString& table, const Criteria& c,
                          std::vector<SettlementRow>& out, QString& error);
void SortSettlements(std::vector<SettlementRow>& rows);

QStringList SettlementSheetColumns(bool withPrices);

Outcome BuildSettlementsByGoods(ReportDocument& doc, const std::vector<SettlementRow>& rows,
                                const QStringList& criteria, ReportSheet* sheet);

// The standard block of one goods: corrections by property (whole kg, 0 where none), the
// quantity reduced to standard (corrected for moisture alone) and its price in the year's
// unit.
struct StandardBlock {
  bool found = false;
  std::array<double, vaga_standard::kProperties> standard{};
  std::array<double, vaga_standard::kProperties> correction{};
  double quantity = 0;
  Currency price;
};
StandardBlock ReduceToStandard(DbConnection& conn, const QString& unit, const QString& goods,
                               int year, double atDisposal, const Sums& balance, Currency amount);
// The average price of an amount over kilograms in the unit of the year's prices, 6
// decimals held as money; 0 without a quantity.
Currency AveragePrice(Currency amount, double kilograms, int year);

Outcome BuildSettlementsInOut(ReportDocument& doc, DbConnection& conn,
                              const std::vector<SettlementRow>& rows, const QString& unit, int year,
                              const QStringList& criteria, ReportSheet* sheet);

}  // namespace vaga_izv
