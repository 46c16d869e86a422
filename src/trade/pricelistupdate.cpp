#include "trade/pricelistupdate.h"

#include <QDateTime>
#include <QSet>
#include "core/appcontext.h"
#include "core/format.h"
#include "trade/changebatch.h"
#include "trade/tradedb.h"

namespace sy_utrg {

namespace {

using Values = QVector<QPair<QString, QVariant>>;

// A DCIJ column and the source column (after the member's prefix) it takes.
struct Column {
  const char* dcij;
  const char* source;
};

struct Member {
  const char* table;
  const char* prefix;
  const char* kinds = nullptr;        // line filter on the line kind
  bool sameDocument = false;          // also rewrites the row this very document priced
  bool quantityRule = false;          // an existing row only by a line with a quantity above 0
  bool purchasePositiveOnly = false;  // an existing row takes purchase prices only from such
  bool record = false;       // a price-change record: new tax code and discount, tax to article
  bool composites = false;   // reprices composite articles when TRGPROCIJSLOART is 2
  bool consignment = false;  // the consignment pass of procurement
  std::vector<Column> purchase;
  std::vector<Column> purchaseNew;
  std::vector<Column> selling;
};

const std::vector<Column> kSupplier = {{"DCIJ_BFC", "BFC"}, {"DCIJ_NFC", "NFC"}, {"DCIJ_NC", "NC"}};
const std::vector<Column> kSelling = {
    {"DCIJ_CBP", "CBP"}, {"DCIJ_CPN", "CPN"}, {"DCIJ_CSP", "CSP"}, {"DCIJ_DSR", "DSR"}};

const Member kDokument{.table = "PDOK",
                       .prefix = "PDOK_",
                       .kinds = "MRAGP",
                       .purchasePositiveOnly = true,
                       .purchase = {{"DCIJ_NC", "NC"}},
                       .purchaseNew = {{"DCIJ_NC", "NC"}},
                       .selling = kSelling};
const Member kNabava{.table = "PNAB",
                     .prefix = "PNAB_",
                     .sameDocument = true,
                     .quantityRule = true,
                     .composites = true,
                     .consignment = true,
                     .purchase = kSupplier,
                     .purchaseNew = kSupplier,
                     .selling = kSelling};
const Member kSastav{.table = "PSAS",
                     .prefix = "PSAS_",
                     .quantityRule = true,
                     .purchase = kSupplier,
                     .purchaseNew = kSupplier,
                     .selling = {{"DCIJ_CBP", "CBP"}, {"DCIJ_CPN", "CPN"}, {"DCIJ_CSP", "CSP"}}};
// A re-charge carries one transfer price into both supplier prices.
const Member kPrezaduzenje{
    .table = "PPRE",
    .prefix = "PPRE_U_",
    .quantityRule = true,
    .purchase = {{"DCIJ_BFC", "FC"}, {"DCIJ_NFC", "FC"}, {"DCIJ_NC", "NC"}},
    .purchaseNew = {{"DCIJ_BFC", "FC"}, {"DCIJ_NFC", "FC"}, {"DCIJ_NC", "NC"}},
    .selling = kSelling};
const Member kZapisnik{
    .table = "PZAP",
    .prefix = "PZAP_",
    .record = true,
    .composites = true,
    .purchase = {{"DCIJ_NC", "NEW_NC"}},
    .purchaseNew = {{"DCIJ_BFC", "NEW_NC"}, {"DCIJ_NFC", "NEW_NC"}, {"DCIJ_NC", "NEW_NC"}},
    .selling = {{"DCIJ_CBP", "NEW_CBP"}, {"DCIJ_CPN", "NEW_CPN"}, {"DCIJ_CSP", "NEW_CSP"}}};

bool fail(QString* error, const QString& why) {
  if (error) *error = why;
  return false;
}

// One line of the source, read by column name.
class Line {
 public:
  Line(const DbResult& r, int row, const char* prefix) : r_(r), row_(row), p_(prefix) {}
  QVariant value(const char* name) const {
    const QString want = p_ + QLatin1String(name);
    for (int i = 0; i < r_.columns.size(); ++i)
      if (r_.columns[i].name.compare(want, Qt::CaseInsensitive) == 0) return r_.rows[row_][i];
    return {};
  }
  QString text(const char* name) const { return tradedb::text(value(name)); }
  double num(const char* name) const { return tradedb::num(value(name)); }

 private:
  const DbResult& r_;
  int row_;
  QString p_;
};

class PriceList {
 public:
  PriceList(DbConnection& c, QString* error) : c_(c), error_(error), batch_(c) {}

  // The rows written so far are in once this returns: the lines wait for the database once.
  bool finish() { return batch_.finish(error_); }

  // Writes the line's prices into the row of the unit and article.
  bool apply(const Member& m, const Line& l, const QString& unit, bool force) {
    const QString art = l.text("ART");
    const double kol = l.num("KOL");
    const QVariant dat = l.value("DAT");
    Values values = {{"DCIJ_ISP", l.text("ISP")},
                     {"DCIJ_RBR", int(l.num("RBR"))},
                     {"DCIJ_DAT", dat},
                     {"DCIJ_POR", l.text(m.record ? "NEW_POR" : "POR")},
                     {"DCIJ_STP", float(l.num(m.record ? "NEW_STP" : "STP"))}};
    Values existing = values, created = values;
    if (!m.purchasePositiveOnly || kol > 0)
      for (const Column& col : m.purchase) existing << money(col.dcij, l, col.source);
    for (const Column& col : m.purchaseNew) created << money(col.dcij, l, col.source);
    if (app().session.settings.DCFG_TRG_AACIJ != 0 || force) {
      Values selling;
      for (const Column& col : m.selling)
        selling << (QLatin1String(col.dcij) == QLatin1String("DCIJ_DSR")
                        ? QPair<QString, QVariant>(col.dcij, float(l.num(col.source)))
                        : money(col.dcij, l, col.source));
      // A record carries an allowed discount only where discounts are kept and it gives one.
      if (m.record && app().session.settings.DCFG_TRG_DSR == 1 && l.num("NEW_DSR") != 0)
        selling << QPair<QString, QVariant>("DCIJ_DSR", float(l.num("NEW_DSR")));
      existing += selling;
      created += selling;
    }
    existing << QPair<QString, QVariant>("DCIJ_TIMESTAMP", tradedb::stamp());
    created << QPair<QString, QVariant>("DCIJ_TIMESTAMP", tradedb::stamp());
    created << QPair<QString, QVariant>("DCIJ_JED", unit)
            << QPair<QString, QVariant>("DCIJ_ART", art);

    QString rule = QStringLiteral("(DCIJ_DAT IS NULL OR DCIJ_DAT <= ?");
    QVariantList ruleParams = {dat};
    if (m.sameDocument) {
      rule += QStringLiteral(" OR (DCIJ_ISP = ? AND DCIJ_RBR = ?)");
      ruleParams << tradedb::key(l.text("ISP"), 3) << int(l.num("RBR"));
    }
    rule += QLatin1Char(')');
    const bool mayChange = !m.quantityRule || kol > 0;
    return write(unit, art, mayChange ? existing : Values(), rule, ruleParams, created);
  }

  // The price of each composite article that has the line's article as component, summed
  // from its components' prices in the unit (products to the cent).
  bool composites(const QString& unit, const QString& art, QSet<QString>* done) {
    DbResult sets;
    if (!c_.query(QStringLiteral("SELECT DISTINCT DNOR_SIF FROM DNOR WHERE DNOR_ART = ? ORDER BY "
                                 "DNOR_SIF"),
                  {tradedb::key(art, 25)}, sets))
      return fail(error_, c_.lastError());
    for (const auto& s : sets.rows) {
      const QString set = tradedb::text(s[0]);
      if (done->contains(set.toUpper())) continue;
      done->insert(set.toUpper());
      DbResult parts;
      if (!c_.query(
              QStringLiteral("SELECT DNOR_KOL, DCIJ_NC, DCIJ_CBP, DCIJ_CSP FROM DNOR JOIN "
                             "DCIJ ON DCIJ_ART = DNOR_ART AND DCIJ_JED = ? WHERE DNOR_SIF = ? "
                             "ORDER BY DNOR.AUTOID"),
              {tradedb::key(unit, 4), tradedb::key(set, 25)}, parts))
        return fail(error_, c_.lastError());
      Currency nc, cbp, csp;
      for (const auto& p : parts.rows) {
        const double kol = tradedb::num(p[0]);
        nc += Currency::fromDouble(Round(tradedb::num(p[1]) * kol, 2));
        cbp += Currency::fromDouble(Round(tradedb::num(p[2]) * kol, 2));
        csp += Currency::fromDouble(Round(tradedb::num(p[3]) * kol, 2));
      }
      const QVariant vnc = QVariant::fromValue(nc), vcbp = QVariant::fromValue(cbp),
                     vcsp = QVariant::fromValue(csp);
      if (!c_.exec(QStringLiteral("UPDATE DCIJ SET DCIJ_NC = ?, DCIJ_CBP = ?, DCIJ_CSP = ?, "
                                  "DCIJ_TIMESTAMP = ? WHERE DCIJ_JED = ? AND DCIJ_ART = ? AND "
                                  "(DCIJ_NC IS NULL OR DCIJ_NC <> ? OR DCIJ_CBP IS NULL OR "
                                  "DCIJ_CBP <> ? OR DCIJ_CSP IS NULL OR DCIJ_CSP <> ?)"),
                   {vnc, vcbp, vcsp, tradedb::stamp(), tradedb::key(unit, 4), tradedb::key(set, 25),
                    vnc, vcbp, vcsp}))
        return fail(error_, c_.lastError());
    }
    return true;
  }

  bool exec(const QString& sql, const QVariantList& params) {
    return c_.exec(sql, params) || fail(error_, c_.lastError());
  }

 private:
  static QPair<QString, QVariant> money(const char* dcij, const Line& l, const char* source) {
    return {QLatin1String(dcij), QVariant::fromValue(Currency::fromDouble(l.num(source)))};
  }

  // The row changed under the rule (when there are values for it), else made when missing.
  bool write(const QString& unit, const QString& art, const Values& existing, const QString& rule,
             const QVariantList& ruleParams, const Values& created) {
    const QVariantList key = {tradedb::key(unit, 4), tradedb::key(art, 25)};
    QStringList sets;
    QVariantList params;
    for (const auto& [name, value] : existing) {
      sets << name + QStringLiteral(" = ?");
      params << value;
    }
    const QString update =
        existing.isEmpty()
            ? QString()
            : QStringLiteral("UPDATE DCIJ SET %1 WHERE DCIJ_JED = ? AND DCIJ_ART = ? AND %2")
                  .arg(sets.join(QStringLiteral(", ")), rule);
    return batch_.add(
        update, params + key + ruleParams, QStringLiteral("DCIJ"),
        QStringLiteral("DCIJ_JED = ? AND DCIJ_ART = ?"), key,
        [created](Values* row, QString*) {
          *row = created;
          return true;
        },
        error_);
  }

  DbConnection& c_;
  QString* error_;
  tradedb::ChangeBatch batch_;
};

bool lines(DbConnection& c, const Member& m, const QString& jed, const QString& isp, qint32 broj,
           DbResult* r, QString* error) {
  const QString table = tradedb::yearTable(m.table);
  if (table.isEmpty()) return fail(error, QStringLiteral("Poslovna godina nije zadana."));
  const QString p = QLatin1String(m.prefix);
  if (!c.query(QStringLiteral("SELECT * FROM %1 WHERE %2JED = ? AND %2ISP = ? AND %2RBR = ? ORDER "
                              "BY %2JED, %2ISP, %2RBR, %2POZ, AUTOID")
                   .arg(table, p),
               {tradedb::key(jed, 4), tradedb::key(isp, 3), broj}, *r))
    return fail(error, c.lastError());
  return true;
}

bool takes(const Member& m, const Line& l) {
  if (!m.kinds) return true;
  const QString kind = l.text("VP").trimmed().toUpper();
  return kind.size() == 1 && QLatin1String(m.kinds).contains(kind);
}

// The default business unit of consignment, empty when the pass does not apply.
QString consignmentUnit(DbConnection& c, const QString& isp) {
  if (app().session.settings.DCFG_TRG_KOMISIJA != 1) return {};
  QVector<QVariant> row;
  if (tradedb::firstRow(c, QStringLiteral("RISP_KIKDEF"), QStringLiteral("RISP"),
                        QStringLiteral("RISP_SIF = ?"), {tradedb::key(isp, 3)},
                        &row) != tradedb::Found::Row ||
      tradedb::whole(row[0]) != 1)
    return {};
  if (tradedb::firstRow(c, QStringLiteral("PJED_SIF"), QStringLiteral("PJED"),
                        QStringLiteral("PJED_DEFAULT = 1"), {}, &row) != tradedb::Found::Row)
    return {};
  return tradedb::text(row[0]).trimmed();
}

bool update(const Member& m, const QString& jed, const QString& isp, qint32 broj, bool force,
            QString* error) {
  DbConnection* c = tradedb::connection();
  if (!c) return fail(error, QStringLiteral("Baza podataka tvrtke nije otvorena."));
  DbResult r;
  if (!lines(*c, m, jed, isp, broj, &r, error)) return false;
  PriceList list(*c, error);
  for (int i = 0; i < r.rows.size(); ++i) {
    const Line l(r, i, m.prefix);
    if (!takes(m, l)) continue;
    if (!list.apply(m, l, l.text("JED"), force)) return false;
    if (m.record && !tradedb::sameCode(l.text("OLD_POR"), l.text("NEW_POR")) &&
        !list.exec(QStringLiteral("UPDATE DART SET DART_POR = ? WHERE DART_SIF = ?"),
                   {l.text("NEW_POR"), tradedb::key(l.text("ART"), 25)}))
      return false;
  }
  if (!list.finish()) return false;
  if (m.composites && app().session.settings.TRGPROCIJSLOART == 2) {
    QSet<QString> done;
    for (int i = 0; i < r.rows.size(); ++i) {
      const Line l(r, i, m.prefix);
      if (!list.composites(l.text("JED"), l.text("ART"), &done)) return false;
    }
  }
  if (!m.consignment) return true;
  const QString unit = consignmentUnit(*c, isp);
  if (unit.isEmpty()) return true;
  for (int i = 0; i < r.rows.size(); ++i) {
    const Line l(r, i, m.prefix);
    const QString kik = l.text("KIK");
    if (!list.apply(m, l, unit, force) ||
        !list.exec(QStringLiteral("UPDATE DART SET DART_KOMAUK = 1, DART_KOMKPR = ? WHERE "
                                  "DART_SIF = ? AND (COALESCE(DART_KOMAUK, 0) <> 1 OR "
                                  "COALESCE(DART_KOMKPR, '') <> ?)"),
                   {kik, tradedb::key(l.text("ART"), 25), kik}))
      return false;
  }
  return list.finish();
}

}  // namespace

bool CjenikIzDokumenta_Azuriraj(const QString& jed, const QString& isp, qint32 broj, bool force,
                                QString* error) {
  return update(kDokument, jed, isp, broj, force, error);
}

bool CjenikIzNabave_Azuriraj(const QString& jed, const QString& isp, qint32 broj, bool force,
                             QString* error) {
  return update(kNabava, jed, isp, broj, force, error);
}

bool CjenikIzSastava_Azuriraj(const QString& jed, const QString& isp, qint32 broj, bool force,
                              QString* error) {
  return update(kSastav, jed, isp, broj, force, error);
}

bool CjenikIzPrezaduzenja_Azuriraj(const QString& jed, const QString& isp, qint32 broj, bool force,
                                   QString* error) {
  return update(kPrezaduzenje, jed, isp, broj, force, error);
}

bool CjenikIzZapisnika_Azuriraj(const QString& jed, const QString& isp, qint32 broj, bool force,
                                QString* error) {
  return update(kZapisnik, jed, isp, broj, force, error);
}

bool CijenaBrisanje_Dozvoljeno() {
  if (app().session.settings.DCFG_TRG_PROMCIJUL != 1) return true;
  app().msg.MsgBox(QStringLiteral("Brisanje cijene nije dozvoljeno!"), SyLibClsMsg::Information,
                   app().appTitle);
  return false;
}

}  // namespace sy_utrg
