#pragma once
#include <QString>
#include "stock/yearend/runlog.h"

// The stock update: the price list (DCIJ, one row per unit and article) rebuilt from the
// stock ledger of the business year and from the documents that reserve or order goods.
namespace stock::yearend {

struct RebuildCriteria {
  QString unit;             // empty: every unit
  QString article;          // empty: every article
  bool stock = true;        // chkb_krit_azal: stock, reserved and ordered quantities, orders
  bool prices = false;      // chkb_krit_acij: prices of the last input (with stock only)
  bool deleteIdle = false;  // chkb_krit_bcij: rows without a movement in the year deleted
};

// The company settings the run follows.
struct RebuildSettings {
  bool reserved = false;         // TRGVREZCIJ 1
  bool ordered = false;          // TRGVNARCIJ 1
  bool supplierOrders = false;   // TRGDOBNAR 1
  bool compositePrices = false;  // TRGPROCIJSLOART 2
  static RebuildSettings FromSession();
};

// Which steps ended, for the done marks of the form.
struct RebuildDone {
  bool stock = false;
  bool prices = false;
  bool deleted = false;
};

// Each unit's stock and prices are rebuilt in one transaction that first locks the price
// list against saves (they wait, and then move the rebuilt stock by what they change), so a
// save made during the run is never overwritten; the reserved and ordered quantities of the
// chosen scope are reset and summed again in one transaction. A break-off keeps the units
// already done and writes nothing of the one in hand. A refused statement is reported
// (module "rk_u_zal") and ends the run; false then.
class StockRebuild {
 public:
  StockRebuild(DbConnection& c, int year, RunView& view);
  bool Zalihe_Azuriraj(const RebuildCriteria& criteria, const RebuildSettings& settings);
  void Cancel() { log_.Cancel(); }
  bool running() const { return log_.running; }
  const RebuildDone& done() const { return done_; }

 private:
  bool rebuildUnit(const QString& unit, const RebuildCriteria& c);
  bool rebuildQuantities(const RebuildCriteria& c, bool orders);
  bool closeSupplierOrders(const RebuildCriteria& c);
  bool compositePrices();
  bool deleteIdle();
  bool loadKinds();
  bool isStockKind(const QString& article) const;
  QStringList units(const RebuildCriteria& c, bool* ok);

  RunLog log_;
  int year_;
  QHash<QString, QString> kinds_;  // DART_SIF key -> DART_TIP
  RebuildDone done_;
};

}  // namespace stock::yearend
