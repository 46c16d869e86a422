#include "stock/valuation/linkeddocuments.h"
#include <QDateTime>
#include "core/appcontext.h"
#include "core/format.h"
#include "core/sy_util_text.h"
#include "stock/valuation/batchupdate.h"
#include "stock/valuation/workorders.h"

namespace stock {
namespace {
const char* kProc = "ObracunNabavneVrijednosti";

QString keyText(const QString& unit, const QString& kind, qint32 number) {
  return unit.trimmed() + QLatin1Char('/') + kind.trimmed() + QLatin1Char('/') +
         QString::number(number);
}
}  // namespace

DocumentWork::DocumentWork(RunContext& ctx) : ctx_(ctx) {}

bool DocumentWork::Begin() {
  if (tx_) return true;
  tx_.emplace(ctx_.conn);
  if (!tx_->ok()) {
    tx_.reset();
    return ctx_.Fail(QLatin1String(kProc));
  }
  since_.start();
  return true;
}

bool DocumentWork::CommitIfDue() {
  return !tx_ || since_.elapsed() < kCommitEveryMs || Commit();
}

bool DocumentWork::Commit() {
  if (!tx_) return true;
  const bool ok = tx_->commit();
  tx_.reset();
  return ok || ctx_.Fail(QLatin1String(kProc));
}

int MatchSourceLine(std::vector<SourceLine>& lines, int position, const QString& article,
                    const QString& type, double quantity) {
  for (size_t i = 0; i < lines.size(); ++i) {
    const SourceLine& s = lines[i];
    if (!s.taken && s.position == position && s.article == article && s.type == type) return int(i);
  }
  const qint64 q = QuantityThousandths(quantity);
  for (size_t i = 0; i < lines.size(); ++i) {
    const SourceLine& s = lines[i];
    if (!s.taken && s.article == article && s.type == type && QuantityThousandths(s.quantity) == q)
      return int(i);
  }
  return -1;
}

QString DocumentKey::text() const {
  return keyText(unit, kind, number);
}

DocumentKey KeyFromReference(const QString& keyText) {
  const QStringList parts = keyText.split(QLatin1Char('/'));
  DocumentKey k;
  k.unit = parts.value(0).trimmed();
  k.kind = parts.value(1).trimmed();
  k.number = qint32(parts.value(2).trimmed().toDouble());
  return k;
}

QString LinkedDocuments::Header::text() const {
  return keyText(unit, kind, number);
}

bool LinkedDocuments::loadKinds() {
  Rows r;
  if (!ctx_.Load(QStringLiteral("SELECT RISP_SIF, RISP_TIP, RISP_NOKUR, RISP_KIKDEF, RISP_KIKDOK, "
                                "RISP_KIKJED, RISP_KIKISP FROM RISP ORDER BY AUTOID"),
                 {}, r, kProc))
    return false;
  for (int i = 0; i < r.size(); ++i)
    kinds_.push_back({KeyOf(r(i, "RISP_SIF")), r(i, "RISP_TIP").toInt(), r(i, "RISP_NOKUR").toInt(),
                      r(i, "RISP_KIKDEF").toInt(), r(i, "RISP_KIKDOK").toInt(),
                      r(i, "RISP_KIKJED").toString().trimmed(),
                      r(i, "RISP_KIKISP").toString().trimmed()});
  return true;
}

const LinkedDocuments::Kind* LinkedDocuments::kind(const QString& code) const {
  const QString k = code.trimmed().toUpper();
  for (const Kind& x : kinds_)
    if (x.code == k) return &x;
  return nullptr;
}

bool LinkedDocuments::stockLines(const QString& unit, const QString& kind, qint32 number, Rows& out,
                                 bool withAutoId) {
  return ctx_.Load(
      QStringLiteral("SELECT AUTOID, PDOK_JED, PDOK_ISP, PDOK_RBR, PDOK_POZ, PDOK_DAT, PDOK_VP, "
                     "PDOK_ART, PDOK_NOR, PDOK_KOL, PDOK_NC, PDOK_NV, PDOK_POR, PDOK_STP, "
                     "PDOK_CBP, PDOK_VBP, PDOK_CPN, PDOK_VPN, PDOK_CSP, PDOK_VSP FROM ") +
          ctx_.table("PDOK") +
          QStringLiteral(" WHERE PDOK_JED = ? AND PDOK_ISP = ? AND PDOK_RBR = ? ORDER BY PDOK_JED, "
                         "PDOK_ISP, PDOK_RBR, PDOK_POZ") +
          (withAutoId ? QStringLiteral(", AUTOID") : QString()),
      {sy_util::FixLen(unit, 4), sy_util::FixLen(kind, 3), number}, out, kProc);
}

bool LinkedDocuments::sourceLines(const char* code, const QString& unit, const QString& kind,
                                  qint32 number, std::vector<SourceLine>& out) {
  out.clear();
  const QString table = ctx_.table(code);
  if (!ctx_.HasTable(table)) return true;
  const QString p = QLatin1String(code) + QLatin1Char('_');
  Rows r;
  if (!ctx_.Load(
          QStringLiteral("SELECT AUTOID, %1POZ, %1VP, %1ART, %1KOL, %1NC, %1NV FROM ").arg(p) +
              table +
              QStringLiteral(" WHERE %1JED = ? AND %1ISP = ? AND %1RBR = ? ORDER BY %1POZ, "
                             "AUTOID")
                  .arg(p),
          {sy_util::FixLen(unit, 4), sy_util::FixLen(kind, 3), number}, r, kProc))
    return false;
  auto col = [&](int i, const char* c) { return r(i, (p + QLatin1String(c)).toLatin1()); };
  for (int i = 0; i < r.size(); ++i)
    out.push_back({r(i, "AUTOID").toLongLong(), col(i, "POZ").toInt(), KeyOf(col(i, "ART")),
                   KeyOf(col(i, "VP")), col(i, "KOL").toDouble(), col(i, "NC"), col(i, "NV")});
  return true;
}

// Invoices and receipts, a batch of documents of one kind at a time: each stock line's price
// and value go into its invoice line; a composite article takes the sum of its components'
// values. Two reads serve the whole batch.
bool LinkedDocuments::sales(const std::vector<Header>& batch) {
  const Header& head = batch.front();
  const QVariantList range{sy_util::FixLen(head.unit, 4), sy_util::FixLen(head.kind, 3),
                           head.number, batch.back().number};
  Rows st, inv;
  if (!ctx_.Load(QStringLiteral("SELECT AUTOID, PDOK_RBR, PDOK_POZ, PDOK_VP, PDOK_ART, PDOK_NOR, "
                                "PDOK_KOL, PDOK_NC, PDOK_NV FROM ") +
                     ctx_.table("PDOK") +
                     QStringLiteral(" WHERE PDOK_JED = ? AND PDOK_ISP = ? AND PDOK_RBR >= ? AND "
                                    "PDOK_RBR <= ? ORDER BY PDOK_JED, PDOK_ISP, PDOK_RBR, "
                                    "PDOK_POZ, AUTOID"),
                 range, st, kProc))
    return false;
  const QString ppro = ctx_.table("PPRO");
  if (!ctx_.HasTable(ppro)) return true;
  if (!ctx_.Load(QStringLiteral("SELECT AUTOID, PPRO_RBR, PPRO_POZ, PPRO_VP, PPRO_ART, PPRO_KOL, "
                                "PPRO_NC, PPRO_NV FROM ") +
                     ppro +
                     QStringLiteral(" WHERE PPRO_JED = ? AND PPRO_ISP = ? AND PPRO_RBR >= ? AND "
                                    "PPRO_RBR <= ? ORDER BY PPRO_RBR, PPRO_POZ, AUTOID"),
                 range, inv, kProc))
    return false;
  BatchUpdate writes(ctx_.conn, ppro, {QStringLiteral("PPRO_NC"), QStringLiteral("PPRO_NV")});
  const int sRbr = st.col("PDOK_RBR"), sPoz = st.col("PDOK_POZ"), sVp = st.col("PDOK_VP"),
            sArt = st.col("PDOK_ART"), sNor = st.col("PDOK_NOR"), sKol = st.col("PDOK_KOL"),
            sNc = st.col("PDOK_NC"), sNv = st.col("PDOK_NV");
  const int iId = inv.col("AUTOID"), iRbr = inv.col("PPRO_RBR"), iPoz = inv.col("PPRO_POZ"),
            iVp = inv.col("PPRO_VP"), iArt = inv.col("PPRO_ART"), iKol = inv.col("PPRO_KOL"),
            iNc = inv.col("PPRO_NC"), iNv = inv.col("PPRO_NV");
  int i = 0, j = 0;
  for (const Header& h : batch) {
    ctx_.view.ReplaceLastLine(QStringLiteral("PRODAJA:") + h.text());
    while (i < st.size() && st.at(i, sRbr).toInt() < h.number) ++i;
    while (j < inv.size() && inv.at(j, iRbr).toInt() < h.number) ++j;
    std::vector<SourceLine> src;
    for (; j < inv.size() && inv.at(j, iRbr).toInt() == h.number; ++j)
      src.push_back({inv.at(j, iId).toLongLong(), inv.at(j, iPoz).toInt(), KeyOf(inv.at(j, iArt)),
                     KeyOf(inv.at(j, iVp)), inv.at(j, iKol).toDouble(), inv.at(j, iNc),
                     inv.at(j, iNv)});
    const int first = i;
    while (i < st.size() && st.at(i, sRbr).toInt() == h.number) ++i;
    for (int k = first; k < i; ++k) {
      if (!ctx_.Poll()) return false;
      const QString art = KeyOf(st.at(k, sArt)), vp = KeyOf(st.at(k, sVp));
      const double kol = st.at(k, sKol).toDouble();
      const int poz = st.at(k, sPoz).toInt();
      const int m = MatchSourceLine(src, poz, art, vp, kol);
      if (m < 0) continue;
      SourceLine& s = src[size_t(m)];
      s.taken = true;
      Currency nc = CurrencyOf(st.at(k, sNc)), nv = CurrencyOf(st.at(k, sNv));
      if (vp == QLatin1String("S")) {
        nv = Currency();
        for (int x = first; x < i; ++x)
          if (st.at(x, sPoz).toInt() == poz && KeyOf(st.at(x, sNor)) == art)
            nv += CurrencyOf(st.at(x, sNv));
        nc = kol != 0 ? Currency::fromDouble(Round(nv / kol, ctx_.priceDecimals())) : Currency();
      }
      if (Differs(s.price, nc) || Differs(s.value, nv))
        writes.Add(s.autoId, {QVariant::fromValue(nc), QVariant::fromValue(nv)});
    }
  }
  return writes.Flush() || ctx_.Fail(QLatin1String(kProc));
}

// The delivery note's lines take the stock lines' values, and so does the stock line of the
// commission document at the same number and position.
bool LinkedDocuments::deliveryLines(const Header& h, const QString& srcUnit, const QString& srcKind,
                                    const QString& commissionUnit, const QString& commissionKind) {
  Rows st;
  std::vector<SourceLine> src;
  if (!stockLines(h.unit, h.kind, h.number, st, false) ||
      !sourceLines("POTP", srcUnit, srcKind, h.number, src))
    return false;
  const QString potp = ctx_.table("POTP");
  for (int i = 0; i < st.size(); ++i) {
    if (!ctx_.Poll()) return false;
    const QString art = KeyOf(st(i, "PDOK_ART"));
    const int poz = st(i, "PDOK_POZ").toInt();
    const QVariant nc = QVariant::fromValue(CurrencyOf(st(i, "PDOK_NC")));
    const QVariant nv = QVariant::fromValue(CurrencyOf(st(i, "PDOK_NV")));
    const int m =
        MatchSourceLine(src, poz, art, KeyOf(st(i, "PDOK_VP")), st(i, "PDOK_KOL").toDouble());
    if (m >= 0) {
      SourceLine& s = src[size_t(m)];
      s.taken = true;
      if ((Differs(s.price, nc.value<Currency>()) || Differs(s.value, nv.value<Currency>())) &&
          !ctx_.Exec(QStringLiteral("UPDATE ") + potp +
                         QStringLiteral(" SET POTP_NC = ?, POTP_NV = ? WHERE AUTOID = ?"),
                     {nc, nv, s.autoId}, kProc))
        return false;
    }
    if (!ctx_.CarryToStockLine(commissionUnit, commissionKind, h.number, poz,
                               st(i, "PDOK_ART").toString(), nc.value<Currency>(),
                               nv.value<Currency>()))
      return false;
  }
  return true;
}

bool LinkedDocuments::deliveryNote(const Header& h) {
  const Kind* own = kind(h.kind);
  // The delivery note's kind has a commission input document of its own.
  if (own && own->kikdef == 1 && own->kikdok == 1) {
    const Kind* commission = kind(own->kikisp);
    if (commission && commission->direction == 1) {
      ctx_.view.ReplaceLastLine(QStringLiteral("OTPREMNICA:") + h.text());
      if (!deliveryLines(h, h.unit, h.kind, own->kikjed, own->kikisp)) return false;
    }
  }
  // The delivery note is the commission document of another kind.
  const QString me = h.kind.trimmed().toUpper();
  for (const Kind& k : kinds_) {
    if (k.kikisp.toUpper() != me) continue;
    if (k.kikdef == 1 && k.kikdok == 1 && (h.direction == 2 || h.direction == 3)) {
      const DocumentKey src = KeyFromReference(h.reference.mid(4, 16));
      ctx_.view.ReplaceLastLine(QStringLiteral("OTPREMNICA:") +
                                keyText(src.unit, src.kind, h.number));
      if (!deliveryLines(h, src.unit, src.kind, src.unit, src.kind)) return false;
    }
    break;
  }
  return true;
}

bool LinkedDocuments::carry(const Header& h, End& end) {
  const QString tag = h.reference.left(3).toUpper();
  bool ok = true;
  if (tag == QLatin1String("PRE")) {
    if (h.direction == 2 || h.direction == 3) ok = recharge(h);
  } else if (tag == QLatin1String("RNL")) {
    WorkOrders w(ctx_);
    ok = w.RadniNalog(KeyFromReference(h.reference.mid(4, 16)));
    if (ok && w.stopped()) end = End::Stopped;
  } else if (tag == QLatin1String("OTP")) {
    if (app().session.settings.DCFG_TRG_KOMISIJA == 1) ok = deliveryNote(h);
  }
  const QString tag7 = h.reference.left(7).toUpper();
  if (ok && end != End::Stopped &&
      (tag7 == QLatin1String("PRZRRNL") || tag7 == QLatin1String("PRZSRNL"))) {
    const DocumentKey k = KeyFromReference(h.reference.mid(8));
    WorkOrders w(ctx_);
    ok = tag7 == QLatin1String("PRZRRNL") ? w.NalogPRZRRNL_NV(k.unit, k.kind, k.number)
                                          : w.NalogPRZSRNL_NV(k.unit, k.kind, k.number);
  }
  return ok;
}

LinkedDocuments::End LinkedDocuments::Run() {
  ctx_.StartProgress(0);
  ctx_.view.AddLine(QStringLiteral("Ažuriranje vezanih isprava u toku (2/3)..."));
  if (!loadKinds()) return End::BrokenOff;
  const RunCriteria& c = ctx_.criteria;
  QString sql =
      QStringLiteral("SELECT Z.ZDOK_JED, Z.ZDOK_ISP, Z.ZDOK_RBR, Z.ZDOK_BPI, R.RISP_TIP FROM ") +
      ctx_.table("ZDOK") + QStringLiteral(" Z LEFT JOIN RISP R ON Z.ZDOK_ISP = R.RISP_SIF ");
  QVariantList params{sy_util::FixLen(c.unit, 4)};
  if (c.callMode == 2) {
    sql += QStringLiteral("WHERE Z.ZDOK_JED = ? AND Z.ZDOK_ISP = ? AND Z.ZDOK_RBR = ?");
    params << sy_util::FixLen(c.documentKind, 3) << c.documentNumber;
  } else {
    sql += QStringLiteral("WHERE Z.ZDOK_JED = ? AND Z.ZDOK_DAT >= ? AND Z.ZDOK_DAT < ?");
    params << QDateTime(c.periodFrom, QTime(0, 0)) << QDateTime(c.periodTo.addDays(1), QTime(0, 0));
  }
  sql += QStringLiteral(" ORDER BY Z.ZDOK_JED, Z.ZDOK_ISP, Z.ZDOK_RBR");
  Rows r;
  if (!ctx_.LoadInSteps(sql, params, r, kProc, kHeadersPerStep)) return End::BrokenOff;
  ctx_.StartProgress(r.size());

  // Whole documents per transaction, committed every few hundred milliseconds: a break-off
  // rolls back the documents since the last commit, which a later run carries again.
  DocumentWork work(ctx_);
  std::vector<Header> salesBatch;
  auto flushSales = [&] {
    if (salesBatch.empty()) return true;
    const bool ok = work.Begin() && sales(salesBatch) && work.CommitIfDue();
    salesBatch.clear();
    return ok;
  };
  End end = End::Completed;
  for (const auto& row : r.result.rows) {
    if (!ctx_.Step()) return End::BrokenOff;
    Header h{row[0].toString().trimmed(), row[1].toString().trimmed(), row[2].toInt(),
             row[3].toString(), row[4].toInt()};
    const QString tag = h.reference.left(3).toUpper();
    if (tag == QLatin1String("RAC") || tag == QLatin1String("POS")) {
      if (!salesBatch.empty() &&
          (salesBatch.back().kind.compare(h.kind, Qt::CaseInsensitive) ||
           salesBatch.size() >= kSalesPerBatch) &&
          !flushSales())
        return End::BrokenOff;
      salesBatch.push_back(h);
      continue;
    }
    if (!flushSales()) return End::BrokenOff;
    if (tag.isEmpty()) continue;
    if (!work.Begin() || !carry(h, end) || !ctx_.running) return End::BrokenOff;
    if (end == End::Stopped) return work.Commit() ? end : End::BrokenOff;
    if (!work.CommitIfDue()) return End::BrokenOff;
  }
  if (!flushSales() || !work.Commit()) return End::BrokenOff;
  ctx_.view.ReplaceLastLine(QStringLiteral("Ažuriranje vezanih isprava završeno (2/3)..."));
  return end;
}

}  // namespace stock
