#include "stock/datacheck/documentchecks.h"

#include <QApplication>
#include <QHash>
#include <memory>
#include "codes/sy_util_syslog.h"
#include "company/postingdatabase.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "core/sy_util_text.h"
#include "trade/tradedb.h"

namespace datacheck {

namespace {
const char* kProc = "Provjera";
const QString kSpaces = QStringLiteral("        ");
}  // namespace

QString DocumentChecks::Isprava(const QVariant& unit, const QVariant& kind,
                                const QVariant& number) {
  return QStringLiteral("Isprava: ") + tradedb::text(unit).trimmed() + QLatin1Char('/') +
         tradedb::text(kind).trimmed() + QLatin1Char('/') +
         sy_format::Format(double(tradedb::whole(number)), QStringLiteral("######")).trimmed();
}

QString DocumentChecks::table(const char* code) const {
  return stock::YearTable(code, year_);
}

void DocumentChecks::heading(const QString& text) {
  log_.StartProgress(0);
  log_.view.AddLine(text);
}

void DocumentChecks::finding(const QString& text) {
  log_.view.AddLine(kSpaces + text);
}

void DocumentChecks::audit(const QString& text) {
  const SessionUser& u = app().session.user;
  sy_util::SysLogWrite(QStringLiteral("rk_u_chk"), u.SUSR_LOG, u.SUSR_NAZ, QString(), QString(),
                       QString(), text, QString());
}

bool DocumentChecks::countRows(const QString& t, const char* prefix, const QVariant& unit,
                               const QVariant& kind, const QVariant& number, int* n) {
  DbResult r;
  const QString p = QLatin1String(prefix);
  if (!log_.Query(
          QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2JED = ? AND %2ISP = ? AND %2RBR = ?")
              .arg(t, p),
          {sy_util::FixLen(tradedb::text(unit), 4), sy_util::FixLen(tradedb::text(kind), 3),
           tradedb::whole(number)},
          r, kProc))
    return false;
  *n = r.rows.isEmpty() ? 0 : tradedb::whole(r.rows[0][0]);
  return true;
}

bool DocumentChecks::countZdok(const QVariant& unit, const QVariant& kind, const QVariant& number,
                               int* n) {
  return countRows(table("ZDOK"), "ZDOK_", unit, kind, number, n);
}

bool DocumentChecks::sum(const QString& expr, const QString& t, const char* prefix,
                         const QVariant& unit, const QVariant& kind, const QVariant& number,
                         const QString& extra, QVariant* out) {
  DbResult r;
  const QString p = QLatin1String(prefix);
  if (!log_.Query(
          QStringLiteral("SELECT SUM(%1) FROM %2 WHERE %3JED = ? AND %3ISP = ? AND %3RBR = ?")
                  .arg(expr, t, p) +
              extra,
          {sy_util::FixLen(tradedb::text(unit), 4), sy_util::FixLen(tradedb::text(kind), 3),
           tradedb::whole(number)},
          r, kProc))
    return false;
  *out = r.rows.isEmpty() || r.rows[0][0].isNull()
             ? QVariant()
             : QVariant::fromValue(stock::CurrencyOf(r.rows[0][0]));
  return true;
}

// The stock ledger: headers against their lines and sources, lines against their headers
// (with the repair of empty values and of the header totals), the directions of the kinds and,
// with sizes, the size quantities of the lines.
bool DocumentChecks::Provjera_ZDOK(bool sizes) {
  const QString zdok = table("ZDOK"), pdok = table("PDOK");
  heading(QStringLiteral("Provjera ZDOK") + y() + QStringLiteral("  ==>  PDOK") + y());
  DbResult heads;
  if (!log_.Query(QStringLiteral("SELECT AUTOID, ZDOK_JED, ZDOK_ISP, ZDOK_RBR, ZDOK_BPI FROM %1 "
                                 "ORDER BY ZDOK_JED, ZDOK_ISP, ZDOK_RBR")
                      .arg(zdok),
                  {}, heads, kProc))
    return false;
  log_.StartProgress(heads.rows.size());
  for (const auto& h : heads.rows) {
    if (!log_.Step()) return false;
    int lines = 0;
    if (!countRows(pdok, "PDOK_", h[1], h[2], h[3], &lines)) return false;
    if (lines == 0) {
      qint64 changed = 0;
      if (!log_.Exec(
              QStringLiteral("UPDATE %1 SET ZDOK_NV = 0, ZDOK_VBP = 0, ZDOK_VPN = 0, "
                             "ZDOK_VSP = 0, ZDOK_MPVSP = 0, ZDOK_MPVBP = 0 WHERE AUTOID = ? "
                             "AND NOT (COALESCE(ZDOK_NV, 1) = 0 AND COALESCE(ZDOK_VBP, 1) = "
                             "0 AND COALESCE(ZDOK_VPN, 1) = 0 AND COALESCE(ZDOK_VSP, 1) = 0 "
                             "AND COALESCE(ZDOK_MPVSP, 1) = 0 AND COALESCE(ZDOK_MPVBP, 1) = 0)")
                  .arg(zdok),
              {h[0]}, kProc, &changed))
        return false;
      if (changed > 0)
        audit(Isprava(h[1], h[2], h[3]) +
              QStringLiteral(" - iznosi isprave bez stavaka postavljeni na 0"));
    }
    const QString family = tradedb::text(h[4]).left(3).toUpper();
    struct Source {
      QStringList codes;
      const char* table;
      const char* prefix;
    };
    const Source sources[] = {{{"KAL", "URA"}, "ZNAB", "ZNAB_"},
                              {{"OTP"}, "ZOTP", "ZOTP_"},
                              {{"RAC", "IRA", "POS"}, "ZPRO", "ZPRO_"},
                              {{"PRE"}, "ZPRE", "ZPRE_"},
                              {{"ZPC", "ZAP"}, "ZZAP", "ZZAP_"}};
    for (const Source& s : sources) {
      if (!s.codes.contains(family)) continue;
      int n = 0;
      if (!countRows(table(s.table), s.prefix, h[1], h[2], h[3], &n)) return false;
      // A re-charge's stock document may be either side of it.
      if (n == 0 && QLatin1String(s.table) == QLatin1String("ZPRE") &&
          !countRows(table("ZPRE"), "ZPRE_U_", h[1], h[2], h[3], &n))
        return false;
      if (n == 0)
        finding(Isprava(h[1], h[2], h[3]) + QStringLiteral(" - nije pronađena u tabeli ") +
                QLatin1String(s.table) + y());
    }
  }

  heading(QStringLiteral("Provjera PDOK") + y() + QStringLiteral("  ==>  ZDOK") + y());
  const char* values[] = {"PDOK_KOL", "PDOK_NC",  "PDOK_CBP", "PDOK_CPN",   "PDOK_CSP",  "PDOK_NV",
                          "PDOK_VBP", "PDOK_VPN", "PDOK_VSP", "PDOK_MPVSP", "PDOK_MPVBP"};
  QStringList nullTest, zeroing;
  for (const char* v : values) {
    nullTest << QLatin1String(v) + QStringLiteral(" IS NULL");
    zeroing << QStringLiteral("%1 = COALESCE(%1, 0)").arg(QLatin1String(v));
  }
  DbResult groups;
  if (!log_.Query(QStringLiteral("SELECT PDOK_JED, PDOK_ISP, PDOK_RBR, COUNT(*), SUM(PDOK_NV), "
                                 "SUM(PDOK_VBP), SUM(PDOK_VPN), SUM(PDOK_VSP), SUM(PDOK_MPVBP), "
                                 "SUM(PDOK_MPVSP), SUM(CASE WHEN %1 THEN 1 ELSE 0 END) FROM %2 "
                                 "GROUP BY PDOK_JED, PDOK_ISP, PDOK_RBR ORDER BY PDOK_JED, "
                                 "PDOK_ISP, PDOK_RBR")
                      .arg(nullTest.join(QStringLiteral(" OR ")), pdok),
                  {}, groups, kProc))
    return false;
  log_.StartProgress(groups.rows.size());
  for (const auto& g : groups.rows) {
    if (!log_.Step()) return false;
    const QVariantList key{sy_util::FixLen(tradedb::text(g[0]), 4),
                           sy_util::FixLen(tradedb::text(g[1]), 3), tradedb::whole(g[2])};
    if (tradedb::whole(g[10]) > 0) {
      if (!log_.Exec(QStringLiteral("UPDATE %1 SET %2 WHERE PDOK_JED = ? AND PDOK_ISP = ? AND "
                                    "PDOK_RBR = ? AND (%3)")
                         .arg(pdok, zeroing.join(QStringLiteral(", ")),
                              nullTest.join(QStringLiteral(" OR "))),
                     key, kProc))
        return false;
      audit(Isprava(g[0], g[1], g[2]) +
            QStringLiteral(" - prazni iznosi stavaka postavljeni na 0"));
    }
    DbResult head;
    if (!log_.Query(QStringLiteral("SELECT AUTOID, ZDOK_NV, ZDOK_VBP, ZDOK_VPN, ZDOK_VSP, "
                                   "ZDOK_MPVBP, ZDOK_MPVSP FROM %1 WHERE ZDOK_JED = ? AND ZDOK_ISP "
                                   "= ? AND ZDOK_RBR = ?")
                        .arg(zdok),
                    key, head, kProc))
      return false;
    if (head.rows.isEmpty()) {
      finding(Isprava(g[0], g[1], g[2]) + QStringLiteral(" nije pronađena u tabeli ZDOK") + y());
      continue;
    }
    bool differs = false;
    QVariantList totals;
    for (int i = 0; i < 6; ++i) {
      const Currency s = stock::CurrencyOf(g[4 + i]);
      differs = differs || stock::Differs(head.rows[0][1 + i], s);
      totals << QVariant::fromValue(s);
    }
    if (!differs) continue;
    if (stock::Differs(head.rows[0][4], stock::CurrencyOf(g[7]))) QApplication::beep();
    totals << head.rows[0][0];
    if (!log_.Exec(QStringLiteral("UPDATE %1 SET ZDOK_NV = ?, ZDOK_VBP = ?, ZDOK_VPN = ?, ZDOK_VSP "
                                  "= ?, ZDOK_MPVBP = ?, ZDOK_MPVSP = ? WHERE AUTOID = ?")
                       .arg(zdok),
                   totals, kProc))
      return false;
    audit(Isprava(g[0], g[1], g[2]) + QStringLiteral(" - iznosi isprave preračunati iz stavaka"));
  }

  // Directions of the kinds: no break-off here, as the pass is short.
  DbResult pairs;
  if (!log_.Query(QStringLiteral("SELECT DISTINCT PDOK_ISP, PDOK_XX, RISP_TIP FROM %1 JOIN RISP ON "
                                 "RISP_SIF = PDOK_ISP ORDER BY PDOK_ISP, PDOK_XX")
                      .arg(pdok),
                  {}, pairs, kProc))
    return false;
  for (const auto& p : pairs.rows)
    if (!p[2].isNull() && tradedb::whole(p[2]) != tradedb::whole(p[1]))
      finding(QStringLiteral("PDOK:") + QString::number(tradedb::whole(p[1])) +
              QStringLiteral("   RISP:") + QString::number(tradedb::whole(p[2])));

  if (sizes) {
    heading(QStringLiteral("Provjera PDOK") + y() + QStringLiteral("  - promet po veličinama"));
    QStringList parts;
    for (int i = 1; i <= 10; ++i)
      parts << QStringLiteral("PDOK_V%1").arg(i, 2, 10, QLatin1Char('0'));
    DbResult lines;
    if (!log_.Query(QStringLiteral("SELECT PDOK_JED, PDOK_ISP, PDOK_RBR, PDOK_POZ, PDOK_ART, "
                                   "PDOK_KOL, %1 FROM %2 JOIN DART ON DART_SIF = PDOK_ART WHERE "
                                   "DART_VSPI = 1 ORDER BY PDOK_JED, PDOK_ISP, PDOK_RBR, "
                                   "PDOK_POZ, %2.AUTOID")
                        .arg(parts.join(QStringLiteral(", ")), pdok),
                    {}, lines, kProc))
      return false;
    for (const auto& l : lines.rows) {
      double total = 0;
      bool empty = false;
      for (int i = 0; i < 10; ++i) {
        empty = empty || l[6 + i].isNull();
        total += tradedb::num(l[6 + i]);
      }
      if (empty || Round(total, 3) == Round(tradedb::num(l[5]), 3)) continue;
      finding(Isprava(l[0], l[1], l[2]) + QLatin1Char('/') + QString::number(tradedb::whole(l[3])) +
              kSpaces + QStringLiteral("Artikl: ") + tradedb::text(l[4]).trimmed() +
              QStringLiteral(" - količina nije usklađena po veličinama"));
    }
  }
  return true;
}

bool DocumentChecks::missingInZdok(const DbResult& docs) {
  log_.StartProgress(docs.rows.size());
  for (const auto& d : docs.rows) {
    if (!log_.Step()) return false;
    int n = 0;
    if (!countZdok(d[0], d[1], d[2], &n)) return false;
    if (n == 0)
      finding(Isprava(d[0], d[1], d[2]) + QStringLiteral(" nije pronađena u tabeli ZDOK") + y());
  }
  return true;
}

bool DocumentChecks::Provjera_ZNAB() {
  const QString znab = table("ZNAB");
  heading(QStringLiteral("Provjera ZNAB") + y() + QStringLiteral("  ==>  ZDOK") + y());
  DbResult docs;
  if (!log_.Query(QStringLiteral("SELECT ZNAB_JED, ZNAB_ISP, ZNAB_RBR, ZNAB_EDOK_INTERNIBROJ, "
                                 "ZNAB_EDOK_ISSUEDATE, ZNAB_FIN FROM %1 ORDER BY ZNAB_JED, "
                                 "ZNAB_ISP, ZNAB_RBR")
                      .arg(znab),
                  {}, docs, kProc))
    return false;
  log_.StartProgress(docs.rows.size());
  for (const auto& d : docs.rows) {
    if (!log_.Step()) return false;
    int n = 0;
    if (!countZdok(d[0], d[1], d[2], &n)) return false;
    if (n == 0)
      finding(Isprava(d[0], d[1], d[2]) + QStringLiteral(" nije pronađena u tabeli ZDOK") + y());
    else if (n > 1)
      finding(Isprava(d[0], d[1], d[2]) + QStringLiteral(" je pronađena više puta u tabeli ZDOK") +
              y());
    const QString internal = tradedb::text(d[3]).trimmed(), fin = tradedb::text(d[5]).trimmed();
    if (internal.isEmpty() || fin.isEmpty()) continue;
    const QDate issued = tradedb::date(d[4]);
    const int issueYear = IsEmptyDate(issued) ? year_ : issued.year();
    DbResult edocs;
    if (!log_.Query(QStringLiteral("SELECT AUTOID, EDOK_FIN, EDOK_ISSUEDATE FROM EDOK WHERE EDOK_X "
                                   "= '1' AND EDOK_INTERNIBROJ = ? ORDER BY EDOK_ISSUEDATE"),
                    {sy_util::FixLen(internal, 40)}, edocs, kProc))
      return false;
    for (const auto& e : edocs.rows) {
      if (tradedb::date(e[2]).year() != issueYear) continue;
      if (tradedb::text(e[1]).trimmed() == fin) continue;
      if (!log_.Exec(
              QStringLiteral("UPDATE EDOK SET EDOK_FIN = ?, EDOK_FINGOD = ? WHERE AUTOID = ?"),
              {fin, y(), e[0]}, kProc))
        return false;
      audit(Isprava(d[0], d[1], d[2]) + QStringLiteral(" - knjiženje e-dokumenta ") + internal +
            QStringLiteral(" postavljeno na ") + fin);
    }
  }
  heading(QStringLiteral("Provjera PNAB") + y() + QStringLiteral("  ==>  PDOK") + y());
  log_.StartProgress(docs.rows.size());
  for (const auto& d : docs.rows) {
    if (!log_.Step()) return false;
    QVariant a, b;
    if (!sum(QStringLiteral("PNAB_VSP"), table("PNAB"), "PNAB_", d[0], d[1], d[2], QString(), &a) ||
        !sum(QStringLiteral("PDOK_VSP"), table("PDOK"), "PDOK_", d[0], d[1], d[2], QString(), &b))
      return false;
    if (a.isValid() && b.isValid() && a.value<Currency>() != b.value<Currency>())
      finding(Isprava(d[0], d[1], d[2]) + QStringLiteral(" - iznos u tabelama nije isti"));
  }
  return true;
}

// Delivery notes and service orders: posted to stock until invoiced, not after.
bool DocumentChecks::deliveries(const char* head, const char* lines, bool needsLines,
                                const char* linesTitle) {
  const QString h = QLatin1String(head), l = QLatin1String(lines);
  heading(QStringLiteral("Provjera ") + h + y() + QStringLiteral("  ==>  ZDOK") + y());
  DbResult docs;
  if (!log_.Query(QStringLiteral("SELECT %1_JED, %1_ISP, %1_RBR, %1_RAC, RISP_NOKUR FROM %2 LEFT "
                                 "JOIN RISP ON RISP_SIF = %1_ISP ORDER BY %1_JED, %1_ISP, %1_RBR")
                      .arg(h, table(head)),
                  {}, docs, kProc))
    return false;
  log_.StartProgress(docs.rows.size());
  for (const auto& d : docs.rows) {
    if (!log_.Step()) return false;
    int n = 0;
    if (!countZdok(d[0], d[1], d[2], &n)) return false;
    const bool invoiced = !tradedb::text(d[3]).trimmed().isEmpty();
    if (n == 0 && tradedb::whole(d[4]) != 1 && !invoiced) {
      int lineCount = 1;
      if (needsLines && !countRows(table(lines), (l + QLatin1Char('_')).toLatin1().constData(),
                                   d[0], d[1], d[2], &lineCount))
        return false;
      if (lineCount > 0)
        finding(Isprava(d[0], d[1], d[2]) +
                QStringLiteral(" nije fakturirana i nije pronađena u tabeli ZDOK") + y());
    } else if (n > 0 && invoiced) {
      finding(Isprava(d[0], d[1], d[2]) +
              QStringLiteral(" je fakturirana i pronađena u tabeli ZDOK") + y());
    }
  }
  // The values of the lines against their stock lines, services and costs left out.
  heading(QStringLiteral("Provjera ") + QLatin1String(linesTitle) + y() +
          QStringLiteral("  ==>  PDOK") + y());
  log_.StartProgress(docs.rows.size());
  const QString extra = QStringLiteral(" AND %1_VP NOT IN ('U', 'Z', 'D', 'C')").arg(l);
  for (const auto& d : docs.rows) {
    if (!log_.Step()) return false;
    QVariant a, b;
    if (!sum(l + QStringLiteral("_VSP"), table(lines),
             (l + QLatin1Char('_')).toLatin1().constData(), d[0], d[1], d[2], extra, &a) ||
        !sum(QStringLiteral("PDOK_VSP"), table("PDOK"), "PDOK_", d[0], d[1], d[2], QString(), &b))
      return false;
    if (a.isValid() && b.isValid() && a.value<Currency>() != b.value<Currency>())
      finding(Isprava(d[0], d[1], d[2]) + QStringLiteral(" - iznos u tabelama nije isti"));
  }
  return true;
}

bool DocumentChecks::Provjera_ZOTP() {
  return deliveries("ZOTP", "POTP", false, "POTP");
}

bool DocumentChecks::Provjera_SETZRN() {
  return deliveries("SETZRN", "SETPRN", true, "SETPRN");
}

bool DocumentChecks::Provjera_ZRNL() {
  heading(QStringLiteral("Provjera ZRNL") + y() + QStringLiteral("  ==>  ZDOK") + y());
  DbResult docs;
  if (!log_.Query(QStringLiteral("SELECT ZRNL_JED, ZRNL_ISP, ZRNL_RBR FROM %1 ORDER BY ZRNL_JED, "
                                 "ZRNL_ISP, ZRNL_RBR")
                      .arg(table("ZRNL")),
                  {}, docs, kProc))
    return false;
  if (!missingInZdok(docs)) return false;
  heading(QStringLiteral("Provjera PRNL") + y() + QStringLiteral("  ==>  PDOK") + y());
  log_.StartProgress(docs.rows.size());
  for (const auto& d : docs.rows) {
    if (!log_.Step()) return false;
    QVariant a, b;
    if (!sum(QStringLiteral("PRNL_NV"), table("PRNL"), "PRNL_", d[0], d[1], d[2],
             QStringLiteral(" AND PRNL_VP NOT IN ('U', 'Z', 'D', 'C')"), &a) ||
        !sum(QStringLiteral("PDOK_NV"), table("PDOK"), "PDOK_", d[0], d[1], d[2], QString(), &b))
      return false;
    if (a.isValid() && b.isValid() && a.value<Currency>() != b.value<Currency>())
      finding(Isprava(d[0], d[1], d[2]) + QStringLiteral(" - iznos u tabelama nije isti"));
  }
  return true;
}

bool DocumentChecks::Provjera_ZPRE() {
  heading(QStringLiteral("Provjera ZPRE") + y() + QStringLiteral("  ==>  ZDOK") + y());
  DbResult docs;
  if (!log_.Query(QStringLiteral("SELECT ZPRE_JED, ZPRE_ISP, ZPRE_RBR, ZPRE_U_JED, ZPRE_U_ISP, "
                                 "ZPRE_U_RBR FROM %1 ORDER BY ZPRE_JED, ZPRE_ISP, ZPRE_RBR")
                      .arg(table("ZPRE")),
                  {}, docs, kProc))
    return false;
  log_.StartProgress(docs.rows.size());
  for (const auto& d : docs.rows) {
    if (!log_.Step()) return false;
    for (int side : {0, 3}) {
      int n = 0;
      if (!countZdok(d[side], d[side + 1], d[side + 2], &n)) return false;
      if (n == 0)
        finding(Isprava(d[side], d[side + 1], d[side + 2]) +
                QStringLiteral(" nije pronađena u tabeli ZDOK") + y());
    }
  }
  heading(QStringLiteral("Provjera PPRE") + y() + QStringLiteral("  ==>  PDOK") + y());
  log_.StartProgress(docs.rows.size());
  for (const auto& d : docs.rows) {
    if (!log_.Step()) return false;
    int lines = 0;
    if (!countRows(table("PPRE"), "PPRE_", d[0], d[1], d[2], &lines)) return false;
    for (int side : {0, 3}) {
      int n = 0;
      if (!countRows(table("PDOK"), "PDOK_", d[side], d[side + 1], d[side + 2], &n)) return false;
      if (n != lines)
        finding(Isprava(d[side], d[side + 1], d[side + 2]) +
                QStringLiteral(" - broj pozicija u tabelama nije isti"));
    }
  }
  return true;
}

bool DocumentChecks::Provjera_ZZAP() {
  heading(QStringLiteral("Provjera ZZAP") + y() + QStringLiteral("  ==>  ZDOK") + y());
  DbResult docs;
  if (!log_.Query(QStringLiteral("SELECT ZZAP_JED, ZZAP_ISP, ZZAP_RBR FROM %1 WHERE "
                                 "COALESCE(ZZAP_TIP, 0) <> 5 ORDER BY ZZAP_JED, ZZAP_ISP, ZZAP_RBR")
                      .arg(table("ZZAP")),
                  {}, docs, kProc))
    return false;
  if (!missingInZdok(docs)) return false;
  heading(QStringLiteral("Provjera PZAP") + y() + QStringLiteral("  ==>  PDOK") + y());
  log_.StartProgress(docs.rows.size());
  for (const auto& d : docs.rows) {
    if (!log_.Step()) return false;
    const QVariantList key{sy_util::FixLen(tradedb::text(d[0]), 4),
                           sy_util::FixLen(tradedb::text(d[1]), 3), tradedb::whole(d[2])};
    DbResult rec, stock;
    if (!log_.Query(QStringLiteral("SELECT PZAP_OLD_VSP, PZAP_NEW_VSP FROM %1 WHERE PZAP_JED = ? "
                                   "AND PZAP_ISP = ? AND PZAP_RBR = ?")
                        .arg(table("PZAP")),
                    key, rec, kProc) ||
        !log_.Query(QStringLiteral("SELECT PDOK_VSP FROM %1 WHERE PDOK_JED = ? AND PDOK_ISP = ? "
                                   "AND PDOK_RBR = ?")
                        .arg(table("PDOK")),
                    key, stock, kProc))
      return false;
    Currency a, b;
    for (const auto& r : rec.rows)
      a += (stock::CurrencyOf(r[1]) - stock::CurrencyOf(r[0])).roundTo(2);
    for (const auto& r : stock.rows) b += stock::CurrencyOf(r[0]);
    if (rec.rows.size() != stock.rows.size())
      finding(Isprava(d[0], d[1], d[2]) + QStringLiteral(" - broj pozicija u tabelama nije isti"));
    if (a != b)
      finding(Isprava(d[0], d[1], d[2]) +
              QStringLiteral(" - ukupna razlika u cijeni u tabelama nije ista"));
  }
  return true;
}

}  // namespace datacheck

namespace datacheck {

// The sent e-documents of an invoice's fiscal number and date that no invoice holds yet get
// linked to it, on the company's database or on the second one of the ledger postings.
bool DocumentChecks::linkSent(DbConnection& c, const QVector<QVariant>& d) {
  const QString fbr = tradedb::text(d[4]).trimmed();
  const QDate day = tradedb::date(d[3]);
  if (fbr.isEmpty()) return true;
  DbResult edocs;
  if (!c.query(QStringLiteral("SELECT AUTOID, EDOK_ROBNO_INTERNIBROJ FROM EDOK WHERE EDOK_X = '2' "
                              "AND EDOK_INTERNIBROJ = ? AND EDOK_ISSUEDATE = ? ORDER BY "
                              "EDOK_ISSUEDATE"),
               {sy_util::FixLen(fbr, 40), QDateTime(day, QTime(0, 0))}, edocs))
    return log_.Fail(QLatin1String(kProc), c.lastError());
  for (const auto& e : edocs.rows) {
    if (!tradedb::text(e[1]).trimmed().isEmpty()) continue;
    const QString link = tradedb::text(d[0]).trimmed() + QLatin1Char('/') +
                         tradedb::text(d[1]).trimmed() + QLatin1Char('/') +
                         QString::number(tradedb::whole(d[2])) + QLatin1Char('/') +
                         day.toString(QStringLiteral("yyyy"));
    if (!c.exec(QStringLiteral("UPDATE EDOK SET EDOK_ROBNO_JED = ?, EDOK_ROBNO_ISP = ?, "
                               "EDOK_ROBNO_RBR = ?, EDOK_ROBNO_INTERNIBROJ = ? WHERE AUTOID = ?"),
                {d[0], d[1], d[2], link, e[0]}))
      return log_.Fail(QLatin1String(kProc), c.lastError());
    audit(Isprava(d[0], d[1], d[2]) + QStringLiteral(" - e-dokument ") + fbr +
          QStringLiteral(" povezan s računom"));
  }
  return true;
}

// The company database the ledger postings go to, when the settings name one. Nullptr when
// there is none or it does not open: that database is then passed over. A password this
// workstation cannot read stops the check with the reason (the log's failed flag), never a
// try with an empty one.
std::unique_ptr<SyLibClsDataBase> DocumentChecks::postingDatabase() {
  postingdb::Postavke p;
  QString why;
  if (!postingdb::Citaj(log_.conn, &p, &why) || !p.ukljuceno) return nullptr;
  std::unique_ptr<SyLibClsDataBase> db = postingdb::Baza(p, &why);
  if (!db) {
    log_.Fail(QLatin1String(kProc), why);
    return nullptr;
  }
  if (!db->Connection_OpenExisting()) return nullptr;
  return db;
}

// The sales invoices: each with one stock document (unless its kind is not posted to stock),
// a transfer kind also with both transfer documents under the invoice's number, the values
// with tax equal; on the way the sent e-documents are linked to their invoices.
bool DocumentChecks::Provjera_ZPRO() {
  DbResult transfers;
  if (!log_.Query(QStringLiteral("SELECT RISP_SIF, RISP_IJED, RISP_IISP, RISP_UJED, RISP_UISP FROM "
                                 "RISP WHERE RISP_APRE = 1 ORDER BY RISP_SIF"),
                  {}, transfers, kProc))
    return false;
  QHash<QString, QVector<QVariant>> transfer;
  for (const auto& t : transfers.rows) transfer.insert(stock::KeyOf(t[0]), t);
  heading(QStringLiteral("Provjera ZPRO") + y() + QStringLiteral("  ==>  ZDOK") + y());
  DbResult docs;
  if (!log_.Query(QStringLiteral("SELECT ZPRO_JED, ZPRO_ISP, ZPRO_RBR, ZPRO_DAT, ZPRO_FBR, "
                                 "ZPRO_FIN, RISP_NOKUR FROM %1 LEFT JOIN RISP ON RISP_SIF = "
                                 "ZPRO_ISP ORDER BY ZPRO_JED, ZPRO_ISP, ZPRO_RBR")
                      .arg(table("ZPRO")),
                  {}, docs, kProc))
    return false;
  auto report = [&](const QVariant& unit, const QVariant& kind, const QVariant& number, int n) {
    if (n == 0)
      finding(Isprava(unit, kind, number) + QStringLiteral(" nije pronađena u tabeli ZDOK") + y());
    else if (n > 1)
      finding(Isprava(unit, kind, number) +
              QStringLiteral(" je pronađena više puta u tabeli ZDOK") + y());
  };
  log_.StartProgress(docs.rows.size());
  for (const auto& d : docs.rows) {
    if (!log_.Step()) return false;
    int n = 0;
    if (!countZdok(d[0], d[1], d[2], &n)) return false;
    if (n != 0 || tradedb::whole(d[6]) != 1) report(d[0], d[1], d[2], n);
    const auto t = transfer.constFind(stock::KeyOf(d[1]));
    if (t != transfer.constEnd())
      for (int side : {1, 3}) {
        if (!countZdok((*t)[side], (*t)[side + 1], d[2], &n)) return false;
        report((*t)[side], (*t)[side + 1], d[2], n);
      }
    if (!linkSent(log_.conn, d)) return false;
    const QString fin = tradedb::text(d[5]).trimmed();
    if (!fin.isEmpty()) {
      DbResult edocs;
      if (!log_.Query(QStringLiteral("SELECT AUTOID, EDOK_FIN, EDOK_ISSUEDATE FROM EDOK WHERE "
                                     "EDOK_X = '2' AND EDOK_ROBNO_JED = ? AND EDOK_ROBNO_ISP = ? "
                                     "AND EDOK_ROBNO_RBR = ? ORDER BY EDOK_ISSUEDATE"),
                      {sy_util::FixLen(tradedb::text(d[0]), 4),
                       sy_util::FixLen(tradedb::text(d[1]), 3), tradedb::whole(d[2])},
                      edocs, kProc))
        return false;
      for (const auto& e : edocs.rows) {
        if (tradedb::date(e[2]).year() != year_ || tradedb::text(e[1]).trimmed() == fin) continue;
        if (!log_.Exec(
                QStringLiteral("UPDATE EDOK SET EDOK_FIN = ?, EDOK_FINGOD = ? WHERE AUTOID = ?"),
                {fin, y(), e[0]}, kProc))
          return false;
        audit(Isprava(d[0], d[1], d[2]) +
              QStringLiteral(" - knjiženje e-dokumenta postavljeno na ") + fin);
      }
    }
  }
  heading(QStringLiteral("Provjera PPRO") + y() + QStringLiteral("  ==>  PDOK") + y());
  log_.StartProgress(docs.rows.size());
  for (const auto& d : docs.rows) {
    if (!log_.Step()) return false;
    QVariant a, b;
    if (!sum(QStringLiteral("PPRO_VSP"), table("PPRO"), "PPRO_", d[0], d[1], d[2],
             QStringLiteral(" AND PPRO_VP NOT IN ('U', 'V', 'Z', 'D', 'C')"), &a) ||
        !sum(QStringLiteral("PDOK_VSP"), table("PDOK"), "PDOK_", d[0], d[1], d[2], QString(), &b))
      return false;
    if (a.isValid() && b.isValid() && a.value<Currency>() != b.value<Currency>())
      finding(Isprava(d[0], d[1], d[2]) + QStringLiteral("\tPPRO:") +
              sy_format::Format(a.value<Currency>(), QStringLiteral("########0.00")).trimmed() +
              QStringLiteral("\tPDOK:") +
              sy_format::Format(b.value<Currency>(), QStringLiteral("########0.00")).trimmed() +
              QStringLiteral("\t- iznos vrijednosti s porezom u tabelama nije isti"));
  }
  if (std::unique_ptr<SyLibClsDataBase> second = postingDatabase())
    for (const auto& d : docs.rows)
      if (!linkSent(second->Connection(), d)) return false;
  return !log_.failed;
}

}  // namespace datacheck
