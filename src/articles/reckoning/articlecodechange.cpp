#include "articles/reckoning/articlecodechange.h"

#include <QDate>

#include "codes/sy_util_lookups.h"
#include "company/dbconnection.h"
#include "company/dbfirstrow.h"
#include "core/format.h"

namespace article_codechange {

code_change::Owner Owner(bool addEan) {
  code_change::Owner o{"DART",
                       "DART_SIF",
                       "mp_e_art92",
                       QStringLiteral("artikla"),
                       QStringLiteral("Artikl sa šifrom %1 ne postoji!"),
                       QStringLiteral("GREŠKA - stara šifra artikl nije pronađen u datoteci "
                                      "artikala"),
                       nullptr,
                       nullptr,
                       {},
                       {}};
  o.resolve = [addEan](DbConnection& conn, const QString& code) {
    DbFirstRow r = QueryFirstRow(conn,
                                 QStringLiteral("SELECT DART_SIF FROM DART WHERE DART_SIF = ? OR "
                                                "DART_EAN = ? ORDER BY DART_SIF"),
                                 {code, code});
    if (r.found()) return r.value(0).toString();
    if (!addEan) return QString();
    r = QueryFirstRow(
        conn, QStringLiteral("SELECT DEAN_ART FROM DEAN WHERE DEAN_EAN = ? ORDER BY DEAN_ART"),
        {code});
    return r.found() ? r.value(0).toString() : QString();
  };
  return o;
}

QString CheckPair(DbConnection& conn, const Pair& pair) {
  return code_change::CheckPair(conn, Owner(false), pair);
}

Result Change(DbConnection& conn, const std::vector<Pair>& pairs, const Options& options) {
  return code_change::Change(conn, Owner(false), pairs, options);
}

CodeFile ReadCodeFile(DbConnection& conn, const QString& path, const QString& sep, bool addEan) {
  return code_change::ReadCodeFile(conn, Owner(addEan), path, sep);
}

float TaxFactor(float rate) {
  return float(Round(100.0 / (100.0 + double(rate)), 8));
}

namespace {

// One UPDATE of a table's rows of the article; the factor's parameters go in the order the
// expressions are written.
class Update {
 public:
  Update(const Dialect& d, QString prefix, double k) : d_(d), p_(std::move(prefix)), k_(k) {}

  QString col(const QString& c) const { return QStringLiteral("COALESCE(%1%2, 0)").arg(p_, c); }
  // The value without tax of a value with tax, rounded to the cent on either engine (the old
  // file database cut to the whole cent below, so the same data gave other prices there).
  QString B(const QString& x) {
    params_ << k_;
    return d_.round(QStringLiteral("((%1) * ?)").arg(x), 2);
  }
  void set(const QString& column, const QString& expr) {
    sets_ << p_ + column + QStringLiteral(" = ") + expr;
  }
  void setParam(const QString& column, const QVariant& v) {
    sets_ << p_ + column + QStringLiteral(" = ?");
    params_ << v;
  }
  QString sql(const QString& table, const QString& articleColumn) const {
    return QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
        .arg(table, sets_.join(QStringLiteral(", ")), articleColumn);
  }
  QVariantList params(const QString& article) const { return params_ + QVariantList{article}; }

 private:
  const Dialect& d_;
  QString p_;
  double k_;
  QStringList sets_;
  QVariantList params_;
};

}  // namespace

bool ChangeTaxGroup(DbConnection& conn, const TaxChange& c, QString* error) {
  const QString group = c.newGroup.trimmed(), article = c.article.trimmed();
  const DbFirstRow por = QueryFirstRow(
      conn, QStringLiteral("SELECT DPOR_SP1, DPOR_SP2 FROM DPOR WHERE DPOR_SIF = ?"), {group});
  if (!por.ok()) {
    *error = conn.lastError();
    return false;
  }
  const float rate = por.found()
                         ? sy_util::PorezStopaUkupno(por.value(0).toFloat(), por.value(1).toFloat())
                         : 0.0f;
  const double k = double(TaxFactor(rate));
  const Dialect& d = conn.dialect();
  const QStringList existing = conn.tables();
  const QString year = QString::number(c.businessYear);
  const QString yy = year.right(2);

  struct Step {
    QString table;
    QString prefix;
    int kind;  // which columns
  };
  enum { Intake, Delivery, Auxiliary, Pos, Transfer, Record, Ledger, Prices };
  std::vector<Step> steps = {{QStringLiteral("PNAB") + year, QStringLiteral("PNAB_"), Intake},
                             {QStringLiteral("POTP") + year, QStringLiteral("POTP_"), Delivery},
                             {QStringLiteral("PPRO") + year, QStringLiteral("PPRO_"), Delivery},
                             {QStringLiteral("PPIS") + year, QStringLiteral("PPIS_"), Auxiliary}};
  for (const QString& t : existing)
    if (t.size() == 7 && t.startsWith(QLatin1Char('T'), Qt::CaseInsensitive) && t.mid(1, 2) == yy &&
        t.mid(1).toInt() > 0 &&
        QDate::fromString(QStringLiteral("20") + t.mid(1), QStringLiteral("yyyyMMdd")).isValid())
      steps.push_back({t, QStringLiteral("PPOS_"), Pos});
  steps.push_back({QStringLiteral("PPRE") + year, QStringLiteral("PPRE_"), Transfer});
  steps.push_back({QStringLiteral("PZAP") + year, QStringLiteral("PZAP_"), Record});
  steps.push_back({QStringLiteral("PDOK") + year, QStringLiteral("PDOK_"), Ledger});
  steps.push_back({QStringLiteral("DCIJ"), QStringLiteral("DCIJ_"), Prices});

  DbTransaction tx(conn);
  if (!tx.ok()) {
    *error = conn.lastError();
    return false;
  }
  int done = 0;
  for (const Step& s : steps) {
    ++done;
    if (!existing.contains(s.table, Qt::CaseInsensitive)) continue;
    Update u(d, s.prefix, k);
    const QString vsp =
        u.col(QStringLiteral("VSP")) + QStringLiteral(" - ") + u.col(QStringLiteral("VPN"));
    const QString csp =
        u.col(QStringLiteral("CSP")) + QStringLiteral(" - ") + u.col(QStringLiteral("CPN"));
    u.setParam(QStringLiteral("POR"), group);
    u.setParam(QStringLiteral("STP"), double(rate));
    if (s.kind == Prices) {
      u.set(QStringLiteral("CBP"), u.B(csp));
    } else if (s.kind == Ledger) {
      u.set(QStringLiteral("VBP"), u.B(vsp));
      u.set(QStringLiteral("CBP"), u.B(csp));
    } else if (s.kind == Transfer) {
      u.set(QStringLiteral("VBP"), u.B(vsp));
      u.set(QStringLiteral("CBP"), u.B(csp));
      u.setParam(QStringLiteral("U_POR"), group);
      u.setParam(QStringLiteral("U_STP"), double(rate));
      u.set(QStringLiteral("U_VBP"), u.B(u.col(QStringLiteral("U_VSP")) + QStringLiteral(" - ") +
                                         u.col(QStringLiteral("U_VPN"))));
      u.set(QStringLiteral("U_CBP"), u.B(u.col(QStringLiteral("U_CSP")) + QStringLiteral(" - ") +
                                         u.col(QStringLiteral("U_CPN"))));
    } else if (s.kind != Record) {
      const QString ir = u.col(QStringLiteral("IR")), kol = u.col(QStringLiteral("KOL"));
      u.set(QStringLiteral("VBP"), u.B(vsp));
      u.set(QStringLiteral("CBP"), u.B(csp));
      u.set(QStringLiteral("IP"), vsp + QStringLiteral(" - ") + u.B(vsp));
      if (s.kind == Intake) {
        u.set(QStringLiteral("IM"), u.B(vsp) + QStringLiteral(" - ") + u.col(QStringLiteral("NV")));
      } else if (s.kind == Delivery) {
        const QString share = QStringLiteral("(%1 * 1.0 / %2)").arg(ir, kol);
        u.set(QStringLiteral("PVBP"), u.B(vsp) + QStringLiteral(" + ") + ir);
        u.set(QStringLiteral("PCBP"),
              u.B(csp) + QStringLiteral(" + CASE WHEN %1 <> 0 THEN %2 ELSE 0 END")
                             .arg(kol, d.round(share, 2)));
      } else if (s.kind == Auxiliary) {
        const QString isr = u.col(QStringLiteral("ISR"));
        u.set(QStringLiteral("PVBP"), u.B(vsp) + QStringLiteral(" - %1 - %2").arg(ir, isr));
        u.set(QStringLiteral("PCBP"),
              u.B(csp) +
                  QStringLiteral(" - CASE WHEN %1 <> 0 THEN %2 ELSE 0 END")
                      .arg(kol,
                           d.round(QStringLiteral("((%1 + %2) * 1.0 / %3)").arg(ir, isr, kol), 2)));
      } else {
        u.set(QStringLiteral("PVBP"), u.B(vsp));
        u.set(QStringLiteral("PCBP"), u.B(csp));
      }
    }
    if (!conn.exec(u.sql(s.table, s.prefix + QStringLiteral("ART")), u.params(article))) {
      *error = s.table + QStringLiteral(": ") + conn.lastError();
      return false;
    }
    if (c.progress) c.progress(int(done * 100 / (steps.size() + 1)), s.table);
  }
  qint64 changed = 0;
  if (!conn.exec(QStringLiteral("UPDATE DART SET DART_POR = ? WHERE DART_SIF = ?"),
                 {group, article}, &changed) ||
      changed == 0) {
    *error = changed == 0 && conn.lastError().isEmpty()
                 ? QStringLiteral("Artikl sa šifrom %1 ne postoji!").arg(article)
                 : QStringLiteral("DART: ") + conn.lastError();
    return false;
  }
  if (!tx.commit()) {
    *error = conn.lastError();
    return false;
  }
  if (c.progress) c.progress(100, QStringLiteral("DART"));
  return true;
}

}  // namespace article_codechange
