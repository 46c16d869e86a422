#include "docfamily/documents/docsave.h"

#include <QDateTime>
#include <algorithm>
#include <memory>

#include "company/dbconnection.h"
#include "company/recordset.h"
#include "company/sy_util_rs.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "docfamily/documents/doclist.h"
#include "trade/pricestock.h"
#include "trade/tradedb.h"

namespace docsave {

namespace {

bool fail(QString* why, const QString& text) {
  if (why) *why = text;
  return false;
}

QString pdokTable() {
  return tradedb::yearTable("PDOK");
}

QString zdokTable() {
  return tradedb::yearTable("ZDOK");
}

// Stored rows (their AUTOIDs, in position order) rewritten with rows, the rest inserted or
// deleted.
bool writeRows(DbConnection& c, const QString& table, const QVector<QVariant>& ids,
               const QVector<Values>& rows, QString* why) {
  std::unique_ptr<tradedb::RowInserter> insert;
  for (qsizetype i = 0; i < rows.size(); ++i) {
    if (i < ids.size()) {
      QStringList sets;
      QVariantList params;
      for (const auto& [name, v] : rows[i]) {
        sets << name + QStringLiteral(" = ?");
        params << v;
      }
      params << ids[i];
      if (!c.exec(QStringLiteral("UPDATE %1 SET %2 WHERE AUTOID = ?")
                      .arg(table, sets.join(QLatin1Char(','))),
                  params))
        return fail(why, c.lastError());
    } else {
      // The caller's next read reports a failed row.
      if (!insert) insert = std::make_unique<tradedb::RowInserter>(c, table, true);
      if (!insert->insert(rows[i])) return fail(why, insert->lastError());
    }
  }
  for (qsizetype i = rows.size(); i < ids.size(); ++i)
    if (!c.exec(QStringLiteral("DELETE FROM %1 WHERE AUTOID = ?").arg(table), {ids[i]}))
      return fail(why, c.lastError());
  return true;
}

// The stock lines of a key: their AUTOIDs in position order and what they moved.
bool storedStock(DbConnection& c, const QVariantList& key, QVector<QVariant>* ids,
                 std::vector<sy_utrg::StavkaZalihe>* lines, QString* why) {
  const QString pdok = pdokTable();
  if (pdok.isEmpty()) return fail(why, QStringLiteral("Poslovna godina nije zadana."));
  DbResult stored;
  if (!c.query(QStringLiteral("SELECT AUTOID, PDOK_JED, PDOK_ART, PDOK_VP, PDOK_XX, PDOK_KOL FROM "
                              "%1 WHERE PDOK_JED = ? AND PDOK_ISP = ? AND PDOK_RBR = ? ORDER BY "
                              "PDOK_POZ, AUTOID")
                   .arg(pdok),
               key, stored))
    return fail(why, c.lastError());
  for (const auto& s : stored.rows) {
    if (ids) *ids << s[0];
    lines->push_back({tradedb::text(s[1]), tradedb::text(s[2]), tradedb::text(s[3]),
                      tradedb::whole(s[4]), tradedb::num(s[5])});
  }
  return true;
}

std::vector<sy_utrg::StavkaZalihe> moved(const QVector<Values>& rows) {
  std::vector<sy_utrg::StavkaZalihe> out;
  for (const Values& r : rows) {
    sy_utrg::StavkaZalihe s;
    for (const auto& [n, v] : r) {
      if (n == QLatin1String("PDOK_JED")) s.jed = tradedb::text(v);
      if (n == QLatin1String("PDOK_ART")) s.art = tradedb::text(v);
      if (n == QLatin1String("PDOK_VP")) s.vp = tradedb::text(v);
      if (n == QLatin1String("PDOK_XX")) s.smjer = tradedb::whole(v);
      if (n == QLatin1String("PDOK_KOL")) s.kol = tradedb::num(v);
    }
    out.push_back(s);
  }
  return out;
}

}  // namespace

bool Pohrani(Recordset& list, const docfamily::Family& f, const QString& module, bool adding,
             qint32* rbr, const Work& work) {
  DbConnection* c = tradedb::connection();
  if (!c) return false;
  const qint32 typed = *rbr;
  // The row the list was on before the save, to come back to after a rolled-back run.
  const QVariant id =
      list.Eof() || list.Bof() ? QVariant() : list.Fields(QStringLiteral("AUTOID")).Value();
  const bool stored = unitofwork::Run(
      *c, module, QStringLiteral("Pohrani"),
      [&](unitofwork::Failure& failure) {
        *rbr = typed;
        return work(*c, failure);
      },
      [&] { doclist::RequeryAt(list, id); });
  if (!stored) return false;
  if (adding && app().session.settings.ISPSORTDESC == 1)
    list.SetSort(f.Column("RBR") + QStringLiteral(" DESC"));
  return true;
}

bool Obrisi(Recordset& list, const QString& module, const Work& work) {
  DbConnection* c = tradedb::connection();
  if (!c || list.Eof() || list.Bof()) return false;
  const QVariant id = list.Fields(QStringLiteral("AUTOID")).Value();
  return unitofwork::Run(
      *c, module, QStringLiteral("Obrisi"),
      [&](unitofwork::Failure& failure) { return work(*c, failure); },
      [&] { doclist::RequeryAt(list, id); });
}

QVariantList Kljuc(const QString& jed, const QString& isp, qint32 rbr) {
  return {tradedb::key(jed, 4), tradedb::key(isp, 3), rbr};
}

bool NoviBroj(DbConnection& c, const DocSeries& series, qint32* rbr,
              const std::function<Zauzet(qint32 number)>& held, const std::function<bool()>& insert,
              unitofwork::Failure& failure) {
  qint32 used = 0;
  QString why;
  const docnumbers::Taken taken = docnumbers::Take(
      c, series, *rbr,
      [&](qint32 n) {
        *rbr = n;
        switch (held(n)) {
          case Zauzet::Da:
            return docnumbers::Insert::Taken;
          case Zauzet::Greska:
            return docnumbers::Insert::Failed;
          case Zauzet::Ne:
            break;
        }
        return insert() ? docnumbers::Insert::Done : docnumbers::Insert::Failed;
      },
      &used, &why);
  if (taken != docnumbers::Taken::Ok) {
    // No retry finds a free number.
    failure.final = taken == docnumbers::Taken::NoneFree;
    if (failure.description.isEmpty()) failure.description = why;
    return false;
  }
  *rbr = used;
  return true;
}

Zauzet KljucZalihe(DbConnection& c, const QString& jed, const QString& isp, qint32 rbr,
                   bool withHeader) {
  const QVariantList key = Kljuc(jed.trimmed(), isp.trimmed(), rbr);
  const QString zdok = zdokTable(), pdok = pdokTable();
  if (pdok.isEmpty()) return Zauzet::Greska;
  const auto found = [&](const QString& table, const QString& p) {
    return tradedb::firstRow(c, QStringLiteral("1"), table,
                             QStringLiteral("%1JED = ? AND %1ISP = ? AND %1RBR = ?").arg(p), key,
                             nullptr);
  };
  for (const auto& [table, p] :
       {std::pair{zdok, QStringLiteral("ZDOK_")}, std::pair{pdok, QStringLiteral("PDOK_")}}) {
    if (p == QLatin1String("ZDOK_") && !withHeader) continue;
    switch (found(table, p)) {
      case tradedb::Found::Row:
        return Zauzet::Da;
      case tradedb::Found::Failed:
        return Zauzet::Greska;
      case tradedb::Found::NoRow:
        break;
    }
  }
  return Zauzet::Ne;
}

bool ZaglavljePopisa(Recordset& list, const docfamily::Family& f, bool adding, const QString& jed,
                     const QString& isp, qint32 rbr, const Values& values, QString* why) {
  if (adding) {
    if (!list.AddNew()) return fail(why, list.LastError());
    sy_util::RsSetDefaults(list);
  } else if (list.Eof() || list.Bof() ||
             !tradedb::sameCode(tradedb::text(list.Fields(f.Column("JED")).Value()), jed) ||
             !tradedb::sameCode(tradedb::text(list.Fields(f.Column("ISP")).Value()), isp) ||
             tradedb::whole(list.Fields(f.Column("RBR")).Value()) != rbr) {
    return fail(why, QStringLiteral("Isprava više nije tekući redak popisa isprava."));
  }
  for (const auto& [name, v] : values) {
    if (list.Fields(name).SetValue(v)) continue;
    fail(why, name + QStringLiteral(": ") + list.LastError());
    list.CancelUpdate();
    return false;
  }
  if (list.Update()) return true;
  fail(why, list.LastError());
  list.CancelUpdate();
  return false;
}

std::vector<int> PoPozicijama(Recordset& lines, const QString& pozField) {
  std::vector<std::pair<int, int>> order;  // position, row
  const int poz = lines.FieldIndex(pozField);
  for (int i = 0; i < lines.VisibleRowCount(); ++i)
    order.emplace_back(tradedb::whole(lines.ValueAt(i, poz)), i);
  std::stable_sort(order.begin(), order.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<int> rows;
  for (const auto& entry : order) rows.push_back(entry.second);
  return rows;
}

QVariant Vrijednost(Recordset& lines, int row, int field) {
  if (field < 0) return {};
  const QVariant v = lines.ValueAt(row, field);
  const int type = lines.Fields(field).Type();
  if (type == AdoType::VarWChar || type == AdoType::LongVarWChar) return tradedb::text(v);
  if (type == AdoType::Date) return Dan(tradedb::date(v));
  if (!v.isValid() || v.isNull()) return 0;
  return v;
}

QVariant Dan(const QDate& d) {
  return QDateTime(d.isValid() ? d : EmptyDate(), QTime(0, 0));
}

QVariant Iznos(Currency c) {
  return QVariant::fromValue(c);
}

bool Prepisi(DbConnection& c, const QString& table, const QString& prefix, const QVariantList& key,
             const QVector<Values>& rows, QString* why) {
  DbResult old;
  if (!c.query(QStringLiteral("SELECT AUTOID FROM %1 WHERE %2JED = ? AND %2ISP = ? AND %2RBR = "
                              "? ORDER BY %2POZ, AUTOID")
                   .arg(table, prefix),
               key, old))
    return fail(why, c.lastError());
  QVector<QVariant> ids;
  for (const auto& r : old.rows) ids << r[0];
  return writeRows(c, table, ids, rows, why);
}

bool ZalihaPohranjena(DbConnection& c, const QVariantList& key,
                      std::vector<sy_utrg::StavkaZalihe>* lines, QString* why) {
  return storedStock(c, key, nullptr, lines, why);
}

bool StavkeZalihe(DbConnection& c, const QVariantList& key, const QVector<Values>& rows,
                  QString* why) {
  QVector<QVariant> ids;
  std::vector<sy_utrg::StavkaZalihe> before;
  return storedStock(c, key, &ids, &before, why) && writeRows(c, pdokTable(), ids, rows, why) &&
         sy_utrg::CjenikZaliha_Azuriraj(c, sy_utrg::PromjeneZalihe(before, moved(rows)), 1, why);
}

bool ZaglavljeZalihe(DbConnection& c, const QVariantList& key, const Values& values, QString* why) {
  const QString zdok = zdokTable();
  if (zdok.isEmpty()) return fail(why, QStringLiteral("Poslovna godina nije zadana."));
  QVector<QVariant> row;
  const tradedb::Found f = tradedb::firstRow(
      c, QStringLiteral("AUTOID"), zdok,
      QStringLiteral("ZDOK_JED = ? AND ZDOK_ISP = ? AND ZDOK_RBR = ?"), key, &row);
  if (f == tradedb::Found::Failed) return fail(why, c.lastError());
  if (f == tradedb::Found::NoRow) {
    tradedb::RowInserter insert(c, zdok);
    return insert.insert(values) || fail(why, insert.lastError());
  }
  return writeRows(c, zdok, {row[0]}, {values}, why);
}

bool ObrisiZalihu(DbConnection& c, const QVariantList& key, bool withHeader, QString* why) {
  std::vector<sy_utrg::StavkaZalihe> before;
  if (!storedStock(c, key, nullptr, &before, why) ||
      !sy_utrg::CjenikZaliha_Azuriraj(c, sy_utrg::PromjeneZalihe(before, {}), 1, why))
    return false;
  for (const auto& [table, p] : {std::pair{pdokTable(), QStringLiteral("PDOK_")},
                                 std::pair{zdokTable(), QStringLiteral("ZDOK_")}}) {
    if (p == QLatin1String("ZDOK_") && !withHeader) continue;
    if (!c.exec(QStringLiteral("DELETE FROM %1 WHERE %2JED = ? AND %2ISP = ? AND %2RBR = ?")
                    .arg(table, p),
                key))
      return fail(why, c.lastError());
  }
  return true;
}

}  // namespace docsave
