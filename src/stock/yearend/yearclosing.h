#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include "core/currency.h"
#include "stock/yearend/runlog.h"

// The year closing: the stock ledger of one business unit in the business year written as
// one locked opening-balance document (direction 1 lines) of the next year, per article,
// per open lot, per commission key or with the article's first attribute; in the last year
// before the euro its prices and values converted at the fixed rate, and on request the
// unit's price list converted too (EuroConversion).
namespace stock::yearend {

struct ClosingCriteria {
  QString unit;
  QString kind;                   // a document kind of kind 110
  bool lots = false;              // cbox_krit_lot "Da"
  bool commissions = false;       // cbox_krit_komisija "Da"
  bool attributes = false;        // cbox_krit_atrib "Da"
  bool euroPeriod = false;        // chkb_krit_periodindeuro
  double rate = 1;                // tdbn_krit_fixtecajeuro, kuna per euro
  bool convertPriceList = false;  // chkb_krit_azurcijeuro
  QDate conversionDate;           // tdbd_krit_dat: the date of the price-change record
  bool replace = false;           // an earlier opening document of the unit and kind is replaced
};

// The company settings the closing follows.
struct ClosingSettings {
  bool lots = false;         // TRGLOT 1
  bool commissions = false;  // DCFG_TRG_KOMISIJA 1
  bool attributes = false;   // DCFG_TRG_ATRIB 1
  int profile = 0;           // DCFG_KOR
  QString user;
  QDate periodEnd;  // the end of the booking period (CompanyRDo)
  static ClosingSettings FromSession();
};

struct ClosingResult {
  qint32 number = 0;
  QDate date;
  int lines = 0;
  Currency nv, vbp, vpn, vsp;
  // Articles whose open lots did not hold the ledger's stock: a line without a lot carries
  // the difference.
  QStringList balanced;
};

// Why a closing was not written.
enum class ClosingRefusal {
  None,
  Exists,    // an opening document of the unit and kind is already in the next year
  ZeroRate,  // the euro conversion with a rate of 0 would zero every price
  Failed,    // a statement failed: reported, nothing written
};

// The opening documents of the unit and kind already in the next year.
int OpeningDocuments(DbConnection& c, int year, const QString& unit, const QString& kind);
// The date up to which the unit's cost of goods is calculated (PJED_ONV); invalid when empty.
QDate CostCalculatedTo(DbConnection& c, const QString& unit);

// The success text of the form.
QString ClosingText(const QString& unit, const QString& kind, qint32 number, const QDate& date);

class YearClosing {
 public:
  YearClosing(DbConnection& c, int year, RunView& view);
  // All of it in one transaction: header, lines, totals and lock, the price-list conversion.
  ClosingRefusal PocetnoStanje_Formiraj(const ClosingCriteria& criteria,
                                        const ClosingSettings& settings, ClosingResult& result);
  bool running() const { return log_.running; }

 private:
  RunLog log_;
  int year_;
};

}  // namespace stock::yearend
