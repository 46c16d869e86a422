#include "trade/pricestock.h"

#include <algorithm>

#include "codes/sy_util_lookups.h"
#include "company/recordset.h"
#include "core/format.h"
#include "trade/changebatch.h"
#include "trade/documentkinds.h"
#include "trade/stockqueries.h"
#include "trade/tradedb.h"

namespace sy_utrg {

namespace {

bool fail(QString* error, const QString& why) {
  if (error) *error = why;
  return false;
}

// The tax code and total rate a new price-list row of the article gets.
bool taxOf(DbConnection& c, const QString& art, QString* por, float* stp, QString* error) {
  QVector<QVariant> row;
  switch (tradedb::firstRow(c, QStringLiteral("DART_POR"), QStringLiteral("DART"),
                            QStringLiteral("DART_SIF = ?"), {tradedb::key(art, 25)}, &row)) {
    case tradedb::Found::Failed:
      return fail(error, c.lastError());
    case tradedb::Found::NoRow:
      por->clear();
      break;
    case tradedb::Found::Row:
      *por = tradedb::text(row[0]);
      break;
  }
  *stp = 0;
  switch (tradedb::firstRow(c, QStringLiteral("DPOR_SP1, DPOR_SP2"), QStringLiteral("DPOR"),
                            QStringLiteral("DPOR_SIF = ?"), {tradedb::key(*por, 3)}, &row)) {
    case tradedb::Found::Failed:
      return fail(error, c.lastError());
    case tradedb::Found::NoRow:
      break;
    case tradedb::Found::Row:
      *stp = sy_util::PorezStopaUkupno(float(tradedb::num(row[0])), float(tradedb::num(row[1])));
      break;
  }
  return true;
}

// The stock of one price-list row moved by a known amount (add) or set to a value, in one
// statement; a missing row is made with the article's tax. The update goes out in the batch.
bool writeStock(DbConnection& c, tradedb::ChangeBatch& batch, const QString& jed,
                const QString& art, bool add, double value, QString* error) {
  const QVariantList key = {tradedb::key(jed, 4), tradedb::key(art, 25)};
  QString update;
  QVariantList params = {value, tradedb::stamp()};
  params << key;
  if (add && value != 0) {
    update = QStringLiteral(
                 "UPDATE DCIJ SET DCIJ_ZAL = %1, DCIJ_TIMESTAMP = ? WHERE DCIJ_JED = ? "
                 "AND DCIJ_ART = ?")
                 .arg(c.dialect().round(QStringLiteral("COALESCE(DCIJ_ZAL, 0) + ?"), 3));
  } else if (!add) {
    update = QStringLiteral(
        "UPDATE DCIJ SET DCIJ_ZAL = ?, DCIJ_TIMESTAMP = ? WHERE DCIJ_JED = ? "
        "AND DCIJ_ART = ? AND (DCIJ_ZAL IS NULL OR DCIJ_ZAL <> ?)");
    params << value;
  }
  return batch.add(
      update, params, QStringLiteral("DCIJ"), QStringLiteral("DCIJ_JED = ? AND DCIJ_ART = ?"), key,
      [&c, jed, art, value](QVector<QPair<QString, QVariant>>* row, QString* why) {
        QString por;
        float stp = 0;
        if (!taxOf(c, art, &por, &stp, why)) return false;
        *row = {{QStringLiteral("DCIJ_JED"), jed},
                {QStringLiteral("DCIJ_ART"), art},
                {QStringLiteral("DCIJ_POR"), por},
                {QStringLiteral("DCIJ_STP"), stp},
                {QStringLiteral("DCIJ_ZAL"), value},
                {QStringLiteral("DCIJ_TIMESTAMP"), tradedb::stamp()}};
        return true;
      },
      error);
}

// The article's stock summary (DART_ZAL, the sum over the units that the article list shows)
// moved by the same change as its price-list rows, so the list needs no recount after a save.
// Relative, as the rows are, so saves running at the same time all count.
bool moveSummary(DbConnection& c, const QVector<QPair<QString, double>>& changes, QString* error) {
  const QString sql = QStringLiteral("UPDATE DART SET DART_ZAL = %1 WHERE DART_SIF = ?")
                          .arg(c.dialect().round(QStringLiteral("COALESCE(DART_ZAL, 0) + ?"), 3));
  for (const auto& [art, delta] : changes) {
    if (Round(delta, 3) == 0) continue;
    if (!c.exec(sql, {Round(delta, 3), tradedb::key(art, 25)})) return fail(error, c.lastError());
  }
  return true;
}

// The stock a price-list row holds now (0 without the row).
bool rowStock(DbConnection& c, const QString& jed, const QString& art, double* stock,
              QString* error) {
  QVector<QVariant> row;
  switch (tradedb::firstRow(c, QStringLiteral("DCIJ_ZAL"), QStringLiteral("DCIJ"),
                            QStringLiteral("DCIJ_JED = ? AND DCIJ_ART = ?"),
                            {tradedb::key(jed, 4), tradedb::key(art, 25)}, &row)) {
    case tradedb::Found::Failed:
      return fail(error, c.lastError());
    case tradedb::Found::NoRow:
      *stock = 0;
      return true;
    case tradedb::Found::Row:
      *stock = Round(tradedb::num(row[0]), 3);
      return true;
  }
  return true;
}

void addChange(QVector<QPair<QString, double>>& changes, const QString& art, double delta) {
  for (auto& [code, sum] : changes)
    if (tradedb::sameCode(code, art)) {
      sum += delta;
      return;
    }
  changes.append({art, delta});
}

}  // namespace

std::vector<PromjenaZalihe> PromjeneZalihe(const std::vector<StavkaZalihe>& stare,
                                           const std::vector<StavkaZalihe>& nove) {
  std::vector<PromjenaZalihe> out;
  const auto add = [&out](const StavkaZalihe& s, bool after) {
    if (!VrstaStavkeNaZalihi(s.vp) || s.art.trimmed().isEmpty()) return;
    auto it = std::find_if(out.begin(), out.end(), [&](const PromjenaZalihe& p) {
      return tradedb::sameCode(p.jed, s.jed) && tradedb::sameCode(p.art, s.art);
    });
    if (it == out.end()) it = out.insert(out.end(), PromjenaZalihe{s.jed, s.art, 0, 0});
    double& sum = after ? it->novaKol : it->staraKol;
    sum = Round(sum + tradedb::sign(s.smjer) * s.kol, 3);
  };
  for (const StavkaZalihe& s : stare) add(s, false);
  for (const StavkaZalihe& s : nove) add(s, true);
  return out;
}

bool CjenikZaliha_Azuriraj(DbConnection& c, const std::vector<PromjenaZalihe>& promjene, int smjer,
                           QString* error) {
  const int sign = tradedb::sign(smjer);
  // The articles of a document wait for the database once.
  tradedb::ChangeBatch batch(c);
  QVector<QPair<QString, double>> summary;
  for (const PromjenaZalihe& p : promjene) {
    if (p.art.trimmed().isEmpty() || p.staraKol == p.novaKol) continue;
    // Both stock and change have three decimals, so rounding the change here and the sum
    // in SQL gives the sum rounded once.
    const double delta = Round(sign * (p.novaKol - p.staraKol), 3);
    if (!writeStock(c, batch, p.jed, p.art, true, delta, error)) return false;
    addChange(summary, p.art, delta);
  }
  // The summaries after the rows, in the order of their codes, so that saves running at the
  // same time take their locks in one order.
  std::sort(summary.begin(), summary.end(), [](const auto& a, const auto& b) {
    return a.first.trimmed().compare(b.first.trimmed(), Qt::CaseInsensitive) < 0;
  });
  return batch.finish(error) && moveSummary(c, summary, error);
}

bool CjenikZaliha_Azuriraj(const std::vector<PromjenaZalihe>& promjene, int smjer, QString* error) {
  DbConnection* c = tradedb::connection();
  if (!c) return fail(error, QStringLiteral("Baza podataka tvrtke nije otvorena."));
  return CjenikZaliha_Azuriraj(*c, promjene, smjer, error);
}

bool CjenikZaliha_Azuriraj(Recordset& promjene, int smjer, QString* error) {
  std::vector<PromjenaZalihe> list;
  if (promjene.IsOpen() && promjene.RecordCount() > 0) {
    promjene.MoveFirst();
    for (; !promjene.Eof(); promjene.MoveNext())
      list.push_back({tradedb::text(promjene.Fields(QStringLiteral("TMP_JED")).Value()),
                      tradedb::text(promjene.Fields(QStringLiteral("TMP_ART")).Value()),
                      tradedb::num(promjene.Fields(QStringLiteral("TMP_OLDKOL")).Value()),
                      tradedb::num(promjene.Fields(QStringLiteral("TMP_NEWKOL")).Value())});
  }
  return CjenikZaliha_Azuriraj(list, smjer, error);
}

bool CjenikZalihaIzPrometa_Azuriraj(Recordset& stavke, QString* error) {
  DbConnection* c = tradedb::connection();
  if (!c) return fail(error, QStringLiteral("Baza podataka tvrtke nije otvorena."));
  const int jed = stavke.FieldIndex(QStringLiteral("PDOK_JED"));
  const int art = stavke.FieldIndex(QStringLiteral("PDOK_ART"));
  const int vp = stavke.FieldIndex(QStringLiteral("PDOK_VP"));
  if (jed < 0 || art < 0 || vp < 0)
    return fail(error, QStringLiteral("Stavke nemaju polja PDOK_JED, PDOK_ART i PDOK_VP."));
  static const QString kinds = QStringLiteral("MRAGP");
  for (int r = 0; r < stavke.VisibleRowCount(); ++r) {
    const QString kind = tradedb::text(stavke.ValueAt(r, vp)).trimmed().toUpper();
    if (kind.size() != 1 || !kinds.contains(kind)) continue;
    const QString j = tradedb::text(stavke.ValueAt(r, jed));
    const QString a = tradedb::text(stavke.ValueAt(r, art));
    double stock = 0, before = 0;
    if (!ZalihaArtiklaIzPrometa(*c, j, a, &stock, error) || !rowStock(*c, j, a, &before, error))
      return false;
    tradedb::ChangeBatch one(*c);
    if (!writeStock(*c, one, j, a, false, stock, error) || !one.finish(error) ||
        !moveSummary(*c, {{a, stock - before}}, error))
      return false;
  }
  return true;
}

}  // namespace sy_utrg
