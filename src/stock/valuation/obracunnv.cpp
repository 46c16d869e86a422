#include "stock/valuation/obracunnv.h"
#include "stock/valuation/headertotals.h"
#include "stock/valuation/linkeddocuments.h"
#include "stock/valuation/stocklinevaluation.h"
#include "stock/valuation/valuationmark.h"

namespace stock {

ObracunNV::ObracunNV(DbConnection& conn, int year, RunView& view) : ctx_(conn, year, view) {}

// The phases' many commits need not wait for the disk one by one: what a power cut undoes
// is only ever the last of them, a later run writes it again, and the mark, written after
// with the wait, makes them all durable before it claims the run done.
RunEnd ObracunNV::phases() {
  DbConnection& c = ctx_.conn;
  c.exec(c.dialect().commitsWaitForDisk(false));
  struct WaitAgain {
    DbConnection& c;
    ~WaitAgain() { c.exec(c.dialect().commitsWaitForDisk(true)); }
  } waitAgain{c};
  if (!StockLineValuation(ctx_).Run()) return ctx_.failed ? RunEnd::Failed : RunEnd::BrokenOff;
  ctx_.view.ReplaceLastLine(QStringLiteral("Obračun nabavne vrijednosti završen (1/3)..."));
  RunEnd end = RunEnd::Completed;
  if (ctx_.criteria.linkedDocuments) {
    const LinkedDocuments::End e = LinkedDocuments(ctx_).Run();
    if (e == LinkedDocuments::End::Stopped) end = RunEnd::Stopped;
    if (e == LinkedDocuments::End::BrokenOff)
      end = ctx_.failed ? RunEnd::Failed : RunEnd::BrokenOff;
  }
  if (end == RunEnd::Completed && !HeaderTotals(ctx_).Run())
    end = ctx_.failed ? RunEnd::Failed : RunEnd::BrokenOff;
  return end;
}

RunEnd ObracunNV::ObracunNabavneVrijednosti(const RunCriteria& criteria) {
  ctx_.criteria = criteria;
  ctx_.failed = false;
  ctx_.view.AddLine(QStringLiteral("Početak obračuna."));
  ctx_.running = true;
  ctx_.StartProgress(0);
  ctx_.view.AddLine(QStringLiteral("Obračun nabavne vrijednosti u toku (1/3)..."));

  const QString reference = criteria.unit.trimmed() + QLatin1Char('/') +
                            criteria.documentKind.trimmed() + QLatin1Char('/') +
                            QString::number(criteria.documentNumber);
  RunMark mark(criteria.callMode, criteria.unit, criteria.periodTo, reference);
  // Each large commit of the phases would otherwise be followed by as long a copy of the
  // log into the file, with the window waiting.
  struct CheckpointAside {
    DbConnection& c;
    explicit CheckpointAside(DbConnection& conn) : c(conn) { c.checkpointInBackground(true); }
    ~CheckpointAside() { c.checkpointInBackground(false); }
  } aside(ctx_.conn);
  RunEnd end = RunEnd::Completed;
  if (!mark.Begin()) {
    ctx_.Fail(QStringLiteral("ObracunNabavneVrijednosti"));
    end = RunEnd::Failed;
  } else {
    end = phases();
  }
  if (!mark.Finish(end == RunEnd::Completed) && end == RunEnd::Completed) {
    ctx_.Fail(QStringLiteral("ObracunNabavneVrijednosti"));
    end = RunEnd::Failed;
  }
  if (end == RunEnd::Completed) ctx_.view.AddLine(QStringLiteral("Kraj obračuna."));
  ctx_.view.Progress(0);
  ctx_.running = false;
  return end;
}

}  // namespace stock
