#include "trade/pricechangerecord.h"

#include <QDateTime>
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "schema/sy_table.h"
#include "trade/tradedb.h"

namespace sy_utrg {

namespace {

using Values = QVector<QPair<QString, QVariant>>;

bool fail(QString* error, const QString& why) {
  if (error) *error = why;
  return false;
}

QVariant money(Currency v) {
  return QVariant::fromValue(v);
}

// stock x price to the cent.
Currency value(double stock, Currency price) {
  return Currency::fromDouble(Round(stock * price.toDouble(), 2));
}

// What one source line brings into the record.
struct Qualified {
  QString vp, art, por;
  float stp = 0, pak = 0;
  double stock = 0;
  Currency oldNc, oldCbp, oldCpn, oldCsp;
  Currency cbp, cpn, csp;
};

class Writer {
 public:
  Writer(DbConnection& c, QString* error) : c_(c), error_(error) {}

  bool query(const QString& sql, const QVariantList& params, DbResult* r) {
    return c_.query(sql, params, *r) || fail(error_, c_.lastError());
  }
  bool exec(const QString& sql, const QVariantList& params) {
    return c_.exec(sql, params) || fail(error_, c_.lastError());
  }

  // The lines of one key rewritten in place: existing rows reused in their order, missing
  // ones added, surplus ones deleted.
  bool lines(const QString& table, const QString& p, const QVariantList& key,
             const QVector<Values>& rows) {
    DbResult old;
    if (!query(QStringLiteral("SELECT AUTOID FROM %1 WHERE %2JED = ? AND %2ISP = ? AND %2RBR = ? "
                              "ORDER BY %2JED, %2ISP, %2RBR, %2POZ, AUTOID")
                   .arg(table, p),
               key, &old))
      return false;
    tradedb::RowInserter insert(c_, table);
    for (int i = 0; i < rows.size(); ++i) {
      if (i < old.rows.size()) {
        if (!update(table, rows[i], QStringLiteral("AUTOID = ?"), {old.rows[i][0]})) return false;
      } else if (!insert.insert(rows[i])) {
        return fail(error_, insert.lastError());
      }
    }
    for (qsizetype i = rows.size(); i < old.rows.size(); ++i)
      if (!exec(QStringLiteral("DELETE FROM %1 WHERE AUTOID = ?").arg(table), {old.rows[i][0]}))
        return false;
    return true;
  }

  // The header kept in line with its lines: rewritten, added, or deleted when none is left.
  bool header(const QString& table, const QString& p, const QVariantList& key, bool hasLines,
              const Values& values) {
    const QString where = QStringLiteral("%1JED = ? AND %1ISP = ? AND %1RBR = ?").arg(p);
    const tradedb::Found f =
        tradedb::firstRow(c_, p + QLatin1String("RBR"), table, where, key, nullptr);
    if (f == tradedb::Found::Failed) return fail(error_, c_.lastError());
    if (f == tradedb::Found::Row)
      return hasLines ? update(table, values, where, key)
                      : exec(QStringLiteral("DELETE FROM %1 WHERE %2").arg(table, where), key);
    if (!hasLines) return true;
    tradedb::RowInserter insert(c_, table);
    return insert.insert(values) || fail(error_, insert.lastError());
  }

 private:
  bool update(const QString& table, const Values& values, const QString& where,
              const QVariantList& whereParams) {
    QStringList sets;
    QVariantList params;
    for (const auto& [name, v] : values) {
      sets << name + QStringLiteral(" = ?");
      params << v;
    }
    return exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                    .arg(table, sets.join(QStringLiteral(", ")), where),
                params + whereParams);
  }

  DbConnection& c_;
  QString* error_;
};

// The article's stock in the unit just before the source document, and the prices of the
// last receipt before it: the ledger up to the line's date in the order of date, direction and
// AUTOID, up to the first line of the source document.
bool before(Writer& w, const QString& pdok, const QString& jed, const QString& art,
            const QVariant& dat, const QString& isp, qint32 broj, Qualified* q) {
  const QVariantList key = {tradedb::key(jed, 4), tradedb::key(art, 25), dat};
  const QString of =
      QStringLiteral(" FROM %1 WHERE PDOK_JED = ? AND PDOK_ART = ? AND PDOK_DAT <= ?").arg(pdok);
  DbResult stop;
  if (!w.query(QStringLiteral("SELECT PDOK_DAT, PDOK_XX, AUTOID") + of +
                   QStringLiteral(" AND PDOK_ISP = ? AND PDOK_RBR = ? ORDER BY PDOK_DAT, PDOK_XX, "
                                  "AUTOID"),
               key + QVariantList{tradedb::key(isp, 3), broj}, &stop))
    return false;
  QString earlier;
  QVariantList params = key;
  if (!stop.rows.isEmpty()) {
    earlier = QStringLiteral(
        " AND (PDOK_DAT < ? OR (PDOK_DAT = ? AND PDOK_XX < ?) OR "
        "(PDOK_DAT = ? AND PDOK_XX = ? AND AUTOID < ?))");
    const auto& s = stop.rows[0];
    params << s[0] << s[0] << s[1] << s[0] << s[1] << s[2];
  }
  DbResult sum, last;
  if (!w.query(QStringLiteral("SELECT SUM(CASE WHEN PDOK_XX IN (1, 4) THEN "
                              "CAST(ROUND(PDOK_KOL * 1000) AS BIGINT) WHEN PDOK_XX IN (2, 3) THEN "
                              "-CAST(ROUND(PDOK_KOL * 1000) AS BIGINT) ELSE 0 END)") +
                   of + earlier,
               params, &sum) ||
      !w.query(QStringLiteral("SELECT PDOK_NC, PDOK_CBP, PDOK_CPN, PDOK_CSP") + of + earlier +
                   QStringLiteral(" AND PDOK_XX = 1 ORDER BY PDOK_DAT DESC, PDOK_XX DESC, AUTOID "
                                  "DESC"),
               params, &last))
    return false;
  q->stock = sum.rows.isEmpty() ? 0 : tradedb::num(sum.rows[0][0]) / 1000.0;
  if (!last.rows.isEmpty()) {
    const auto& l = last.rows[0];
    q->oldNc = Currency::fromDouble(tradedb::num(l[0]));
    q->oldCbp = Currency::fromDouble(tradedb::num(l[1]));
    q->oldCpn = Currency::fromDouble(tradedb::num(l[2]));
    q->oldCsp = Currency::fromDouble(tradedb::num(l[3]));
  }
  return true;
}

// The record's number: the one its source's record already has; else the source's number
// when no record or stock document of the record kind holds it; else the next free one.
bool recordNumber(DbConnection& c, const QString& zzap, const QString& zdok, const QString& jed,
                  const QString& kind, const QString& text, qint32 broj, qint32* number,
                  QString* error) {
  QVector<QVariant> row;
  const QVariantList unitKind = {tradedb::key(jed, 4), tradedb::key(kind, 3)};
  switch (tradedb::firstRow(c, QStringLiteral("ZZAP_RBR"), zzap,
                            QStringLiteral("ZZAP_JED = ? AND ZZAP_ISP = ? AND ZZAP_TXT = ?"),
                            unitKind + QVariantList{text}, &row)) {
    case tradedb::Found::Failed:
      return fail(error, c.lastError());
    case tradedb::Found::Row:
      *number = tradedb::whole(row[0]);
      return true;
    case tradedb::Found::NoRow:
      break;
  }
  DbResult taken;
  if (!c.query(QStringLiteral("SELECT ZZAP_RBR FROM %1 WHERE ZZAP_JED = ? AND ZZAP_ISP = ? UNION "
                              "SELECT ZDOK_RBR FROM %2 WHERE ZDOK_JED = ? AND ZDOK_ISP = ?")
                   .arg(zzap, zdok),
               unitKind + unitKind, taken))
    return fail(error, c.lastError());
  qint32 highest = 0;
  bool free = true;
  for (const auto& t : taken.rows) {
    const qint32 n = tradedb::whole(t[0]);
    highest = std::max(highest, n);
    if (n == broj) free = false;
  }
  *number = free ? broj : highest + 1;
  return true;
}

}  // namespace

bool ZapisnikPromjeneCijenaAuto(const QString& jed, const QString& isp, qint32 broj,
                                const QDate& datum, QString* error) {
  DbConnection* c = tradedb::connection();
  if (!c) return fail(error, QStringLiteral("Baza podataka tvrtke nije otvorena."));
  if (!sy_table::TableByNumber(*app().dbCompany, 237, QString()) ||
      !sy_table::TableByNumber(*app().dbCompany, 238, QString()))
    return fail(error, QStringLiteral("Otvaranje baze podataka nije uspjelo!"));
  const QString zzap = tradedb::yearTable("ZZAP"), pzap = tradedb::yearTable("PZAP");
  const QString zdok = tradedb::yearTable("ZDOK"), pdok = tradedb::yearTable("PDOK");
  if (zzap.isEmpty()) return fail(error, QStringLiteral("Poslovna godina nije zadana."));

  QVector<QVariant> row;
  tradedb::Found f =
      tradedb::firstRow(*c, QStringLiteral("PJED_TIP, PJED_APC"), QStringLiteral("PJED"),
                        QStringLiteral("PJED_SIF = ?"), {tradedb::key(jed, 4)}, &row);
  if (f == tradedb::Found::Failed) return fail(error, c->lastError());
  if (f == tradedb::Found::NoRow || tradedb::whole(row[1]) != 1 ||
      (tradedb::whole(row[0]) != 5 && tradedb::whole(row[0]) != 6))
    return true;
  f = tradedb::firstRow(*c, QStringLiteral("RISP_APC"), QStringLiteral("RISP"),
                        QStringLiteral("RISP_SIF = ?"), {tradedb::key(isp, 3)}, &row);
  if (f == tradedb::Found::Failed) return fail(error, c->lastError());
  const QString kind = f == tradedb::Found::Row ? tradedb::text(row[0]).trimmed() : QString();
  if (kind.isEmpty()) return true;

  const QString user = tradedb::user();
  Writer w(*c, error);
  tradedb::RowInserter risp(*c, QStringLiteral("RISP"));
  if (!risp.insert({{"RISP_SIF", kind},
                    {"RISP_NAZ", QStringLiteral("AUTOMATSKI ZAPISNIK O PROMJENI CIJENA")},
                    {"RISP_VRS", 113},
                    {"RISP_TIP", 1},
                    {"RISP_USR", user}},
                   true))
    return fail(error, risp.lastError());

  DbResult source;
  if (!w.query(QStringLiteral("SELECT * FROM %1 WHERE PDOK_JED = ? AND PDOK_ISP = ? AND PDOK_RBR = "
                              "? ORDER BY PDOK_JED, PDOK_ISP, PDOK_RBR, PDOK_POZ, AUTOID")
                   .arg(pdok),
               {tradedb::key(jed, 4), tradedb::key(isp, 3), broj}, &source))
    return false;
  auto col = [&](const char* name) {
    for (int i = 0; i < source.columns.size(); ++i)
      if (source.columns[i].name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return i;
    return -1;
  };
  std::vector<Qualified> lines;
  for (const auto& s : source.rows) {
    Qualified q;
    q.vp = tradedb::text(s[col("PDOK_VP")]).trimmed().toUpper();
    if (q.vp.size() != 1 || !QStringLiteral("MRAG").contains(q.vp)) continue;
    q.art = tradedb::text(s[col("PDOK_ART")]);
    if (!before(w, pdok, jed, q.art, s[col("PDOK_DAT")], isp, broj, &q)) return false;
    q.csp = Currency::fromDouble(tradedb::num(s[col("PDOK_CSP")]));
    if (q.csp == q.oldCsp || q.stock == 0) continue;
    q.vp = tradedb::text(s[col("PDOK_VP")]);
    q.por = tradedb::text(s[col("PDOK_POR")]);
    q.stp = float(tradedb::num(s[col("PDOK_STP")]));
    q.pak = float(tradedb::num(s[col("PDOK_PAK")]));
    q.cbp = Currency::fromDouble(tradedb::num(s[col("PDOK_CBP")]));
    q.cpn = Currency::fromDouble(tradedb::num(s[col("PDOK_CPN")]));
    lines.push_back(q);
  }

  const QString text = QStringLiteral("KAL:%1/%2/%3").arg(jed.trimmed(), isp.trimmed()).arg(broj);
  qint32 number = broj;
  if (!recordNumber(*c, zzap, zdok, jed, kind, text, broj, &number, error)) return false;
  const QVariantList key = {tradedb::key(jed, 4), tradedb::key(kind, 3), number};
  const QVariant day = QDateTime(datum, QTime(0, 0));
  const Values keyValues = {{"_JED", jed}, {"_ISP", kind}, {"_RBR", number}};
  auto keyed = [&](const char* p, const Values& v) {
    Values out;
    for (const auto& [name, value] : keyValues)
      out << qMakePair(QLatin1String(p) + name.mid(1), value);
    return out + v;
  };

  QVector<Values> stockLines, recordLines;
  Currency vbp, vsp;
  int pos = 0;
  for (const Qualified& q : lines) {
    ++pos;
    const Currency lineVbp = value(q.stock, q.cbp) - value(q.stock, q.oldCbp);
    const Currency lineVsp = value(q.stock, q.csp) - value(q.stock, q.oldCsp);
    vbp += lineVbp;
    vsp += lineVsp;
    stockLines << keyed("PDOK_", {{"PDOK_DAT", day},
                                  {"PDOK_PAR", QStringLiteral("")},
                                  {"PDOK_XX", 1},
                                  {"PDOK_POZ", pos},
                                  {"PDOK_VP", q.vp},
                                  {"PDOK_ART", q.art},
                                  {"PDOK_POR", q.por},
                                  {"PDOK_STP", q.stp},
                                  {"PDOK_PAK", q.pak},
                                  {"PDOK_KOL", 0.0},
                                  {"PDOK_NC", money(q.oldNc)},
                                  {"PDOK_NV", money({})},
                                  {"PDOK_CBP", money(q.cbp)},
                                  {"PDOK_VBP", money(lineVbp)},
                                  {"PDOK_CPN", money(q.cpn)},
                                  {"PDOK_VPN", money({})},
                                  {"PDOK_CSP", money(q.csp)},
                                  {"PDOK_VSP", money(lineVsp)},
                                  {"PDOK_USR", user}});
    QVector<QVariant> a;
    const tradedb::Found fa =
        tradedb::firstRow(*c, QStringLiteral("DART_NAZ, DART_JM"), QStringLiteral("DART"),
                          QStringLiteral("DART_SIF = ?"), {tradedb::key(q.art, 25)}, &a);
    if (fa == tradedb::Found::Failed) return fail(error, c->lastError());
    const bool found = fa == tradedb::Found::Row;
    recordLines << keyed("PZAP_",
                         {{"PZAP_DAT", day},
                          {"PZAP_XX", 1},
                          {"PZAP_POZ", pos},
                          {"PZAP_VP", q.vp},
                          {"PZAP_ART", q.art},
                          {"PZAP_NART", found ? tradedb::text(a[0]).left(80) : QStringLiteral("")},
                          {"PZAP_JART", found ? tradedb::text(a[1]).left(4) : QStringLiteral("")},
                          {"PZAP_POR", q.por},
                          {"PZAP_STP", q.stp},
                          {"PZAP_KOL", q.stock},
                          {"PZAP_OLD_POR", q.por},
                          {"PZAP_OLD_STP", q.stp},
                          {"PZAP_OLD_NC", money(q.oldNc)},
                          {"PZAP_OLD_NV", money(value(q.stock, q.oldNc))},
                          {"PZAP_OLD_CBP", money(q.oldCbp)},
                          {"PZAP_OLD_VBP", money(value(q.stock, q.oldCbp))},
                          {"PZAP_OLD_CPN", money(q.oldCpn)},
                          {"PZAP_OLD_VPN", money(value(q.stock, q.oldCpn))},
                          {"PZAP_OLD_CSP", money(q.oldCsp)},
                          {"PZAP_OLD_VSP", money(value(q.stock, q.oldCsp))},
                          {"PZAP_NEW_POR", q.por},
                          {"PZAP_NEW_STP", q.stp},
                          {"PZAP_NEW_NC", money(q.oldNc)},
                          {"PZAP_NEW_NV", money(value(q.stock, q.oldNc))},
                          {"PZAP_NEW_CBP", money(q.cbp)},
                          {"PZAP_NEW_VBP", money(value(q.stock, q.cbp))},
                          {"PZAP_NEW_CPN", money(q.cpn)},
                          {"PZAP_NEW_VPN", money(value(q.stock, q.cpn))},
                          {"PZAP_NEW_CSP", money(q.csp)},
                          {"PZAP_NEW_VSP", money(value(q.stock, q.csp))},
                          {"PZAP_USR", user}});
  }
  const bool any = !lines.empty();
  const QString link = QStringLiteral("ZPC:%1/%2/%3").arg(jed.trimmed(), kind).arg(number);
  return w.lines(pdok, QStringLiteral("PDOK_"), key, stockLines) &&
         w.header(zdok, QStringLiteral("ZDOK_"), key, any,
                  keyed("ZDOK_", {{"ZDOK_DAT", day},
                                  {"ZDOK_BPI", link},
                                  {"ZDOK_DPI", day},
                                  {"ZDOK_NV", money({})},
                                  {"ZDOK_VBP", money(vbp)},
                                  {"ZDOK_VPN", money({})},
                                  {"ZDOK_VSP", money(vsp)},
                                  {"ZDOK_STA", 1},
                                  {"ZDOK_USR", user}})) &&
         w.lines(pzap, QStringLiteral("PZAP_"), key, recordLines) &&
         w.header(
             zzap, QStringLiteral("ZZAP_"), key, any,
             keyed("ZZAP_",
                   {{"ZZAP_DAT", day}, {"ZZAP_TXT", text}, {"ZZAP_STA", 1}, {"ZZAP_USR", user}}));
}

}  // namespace sy_utrg
