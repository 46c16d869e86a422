#pragma once
#include <QElapsedTimer>
#include <QString>
#include <optional>
#include <vector>
#include "stock/valuation/runcontext.h"

// The second phase of the cost-of-goods run: the purchase values of the stock lines are
// carried into the documents the stock documents mirror (invoices and receipts, commission
// delivery notes, re-charges, work orders, production records). The stock-document headers
// of the period are walked in key order; what one document changes is written in one
// transaction, so a break-off leaves every document either done or untouched.
namespace stock {

// A line of a source document (invoice, delivery note) that a stock line can carry into.
struct SourceLine {
  qint64 autoId = 0;
  int position = 0;
  QString article;  // key form: trimmed, capitals
  QString type;
  double quantity = 0;
  QVariant price, value;
  bool taken = false;
};

// The source line of a stock line: the one at the stock line's position with its article and
// type; failing that, the first other one with its article, type and quantity (to the
// thousandth). A source line is carried into once, so the same article twice at equal
// quantity keeps each line's own value. -1 when none is left.
int MatchSourceLine(std::vector<SourceLine>& lines, int position, const QString& article,
                    const QString& type, double quantity);

// The key of a source document taken from a stock document's reference (ZDOK_BPI).
struct DocumentKey {
  QString unit, kind;
  qint32 number = 0;
  QString text() const;  // unit/kind/number
};
DocumentKey KeyFromReference(const QString& keyText);

// A transaction over several whole documents, committed when it has been open a while.
// Rolled back when dropped open.
class DocumentWork {
 public:
  explicit DocumentWork(RunContext& ctx);
  bool Begin();  // opens one unless open; false (reported) when the database refuses
  bool CommitIfDue();
  bool Commit();

 private:
  static constexpr qint64 kCommitEveryMs = 300;
  RunContext& ctx_;
  std::optional<DbTransaction> tx_;
  QElapsedTimer since_;
};

class LinkedDocuments {
 public:
  enum class End { Completed, BrokenOff, Stopped };
  explicit LinkedDocuments(RunContext& ctx) : ctx_(ctx) {}
  End Run();

  struct Header {
    QString unit, kind;
    qint32 number = 0;
    QString reference;  // ZDOK_BPI
    int direction = 0;  // RISP_TIP of the kind, 0 without one
    QString text() const;
  };

 private:
  struct Kind {
    QString code;
    int direction = 0, nokur = 0, kikdef = 0, kikdok = 0;
    QString kikjed, kikisp;
  };
  bool loadKinds();
  const Kind* kind(const QString& code) const;
  bool carry(const Header& h, End& end);
  // Invoice and receipt documents of one kind carried together.
  static constexpr size_t kSalesPerBatch = 500;
  // Documents of the run's list fetched per step.
  static constexpr int kHeadersPerStep = 2000;
  bool sales(const std::vector<Header>& batch);
  bool deliveryNote(const Header& h);
  bool deliveryLines(const Header& h, const QString& srcUnit, const QString& srcKind,
                     const QString& commissionUnit, const QString& commissionKind);
  bool recharge(const Header& h);
  bool rechargeRepricing(const Header& h);
  bool stockLines(const QString& unit, const QString& kind, qint32 number, Rows& out,
                  bool withAutoId = true);
  bool sourceLines(const char* code, const QString& unit, const QString& kind, qint32 number,
                   std::vector<SourceLine>& out);

  RunContext& ctx_;
  std::vector<Kind> kinds_;
};

}  // namespace stock
