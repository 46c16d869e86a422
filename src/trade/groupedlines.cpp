#include "trade/groupedlines.h"

#include <QHash>
#include <vector>
#include "company/dbconnection.h"
#include "company/recordset.h"
#include "core/currency.h"
#include "trade/tradedb.h"

namespace sy_utrg {

namespace {

using Row = QVector<QVariant>;

bool fail(QString* error, const QString& why) {
  if (error) *error = why;
  return false;
}

bool isMoney(const QVariant& v) {
  return v.metaType() == QMetaType::fromType<Currency>();
}

QVariant add(const QVariant& a, const QVariant& b) {
  if (isMoney(a) || isMoney(b)) {
    const auto money = [](const QVariant& v) {
      return isMoney(v) ? v.value<Currency>() : Currency::fromDouble(tradedb::num(v));
    };
    return QVariant::fromValue(money(a) + money(b));
  }
  return tradedb::num(a) + tradedb::num(b);
}

bool same(const QVariant& a, const QVariant& b) {
  if (isMoney(a) || isMoney(b)) return add(a, QVariant()) == add(b, QVariant());
  return float(tradedb::num(a)) == float(tradedb::num(b));
}

}  // namespace

std::unique_ptr<Recordset> StavkePoGrupnojSifri(const QString& kind, Recordset& lines,
                                                QString* error) {
  const QString k = kind.trimmed().toUpper();
  const QString p = k == QLatin1String("OTP")   ? QStringLiteral("POTP_")
                    : k == QLatin1String("PRO") ? QStringLiteral("PPRO_")
                    : k == QLatin1String("PIS") ? QStringLiteral("PPIS_")
                                                : QString();
  if (p.isEmpty()) return fail(error, QStringLiteral("Nepoznata vrsta isprave: ") + kind), nullptr;
  DbConnection* c = tradedb::connection();
  if (!c) return fail(error, QStringLiteral("Baza podataka nije otvorena.")), nullptr;

  auto out = std::make_unique<Recordset>();
  const int n = lines.Fields().Count();
  for (int f = 0; f < n; ++f) {
    const RsField field = lines.Fields(f);
    out->Fields().Append(field.Name(), field.Type(), field.DefinedSize());
  }
  out->Fields().Append(QStringLiteral("PPOZ_DGSA_SIF"), AdoType::VarWChar, 20);
  out->Fields().Append(QStringLiteral("PPOZ_DGSA_NAZ"), AdoType::VarWChar, 40);
  if (!out->Open()) return fail(error, out->LastError()), nullptr;
  const auto col = [&](const char* suffix) { return lines.FieldIndex(p + QLatin1String(suffix)); };
  const int art = col("ART"), nart = col("NART"), poz = col("POZ"), stp = col("STP");
  const int prices[] = {col("PCBP"), col("CBP"), col("CSP")};
  std::vector<int> summed;
  for (const char* s : {"PAK", "KOL", "PVBP", "IR", "ISR", "VBP", "IP", "VPN", "VSP"})
    if (col(s) >= 0) summed.push_back(col(s));
  if (art < 0) return fail(error, QStringLiteral("Stavke nemaju šifru artikla.")), nullptr;

  // The rows, each with its group code and name.
  struct Line {
    Row values;
    QString group, groupName;
    bool gone = false;
  };
  std::vector<Line> rows;
  QHash<QString, QString> groupOf, nameOf;
  for (int i = 0; i < lines.VisibleRowCount(); ++i) {
    Line l;
    for (int f = 0; f < n; ++f) l.values << lines.ValueAt(i, f);
    const QString code = tradedb::text(l.values[art]).trimmed().toUpper();
    if (!groupOf.contains(code)) {
      QVector<QVariant> r;
      const tradedb::Found found =
          tradedb::firstRow(*c, QStringLiteral("DART_SN"), QStringLiteral("DART"),
                            QStringLiteral("DART_SIF = ?"), {tradedb::key(code, 25)}, &r);
      if (found == tradedb::Found::Failed) return fail(error, c->lastError()), nullptr;
      groupOf.insert(code,
                     found == tradedb::Found::Row ? tradedb::text(r[0]).trimmed() : QString());
    }
    l.group = groupOf.value(code);
    if (!l.group.isEmpty() && !nameOf.contains(l.group)) {
      QVector<QVariant> r;
      const tradedb::Found found =
          tradedb::firstRow(*c, QStringLiteral("DGSA_NAZ"), QStringLiteral("DGSA"),
                            QStringLiteral("DGSA_SIF = ?"), {tradedb::key(l.group, 20)}, &r);
      if (found == tradedb::Found::Failed) return fail(error, c->lastError()), nullptr;
      nameOf.insert(l.group,
                    found == tradedb::Found::Row ? tradedb::text(r[0]).trimmed() : QString());
    }
    l.groupName = nameOf.value(l.group);
    rows.push_back(std::move(l));
  }

  const auto samePrices = [&](const Line& a, const Line& b) {
    if (stp >= 0 && !same(a.values[stp], b.values[stp])) return false;
    for (int pc : prices)
      if (pc >= 0 && !same(a.values[pc], b.values[pc])) return false;
    return true;
  };
  for (size_t i = 0; i < rows.size(); ++i) {
    Line& r = rows[i];
    if (r.gone || r.group.isEmpty()) continue;
    for (size_t j = i + 1; j < rows.size(); ++j) {
      Line& s = rows[j];
      if (s.gone || s.group != r.group || !samePrices(r, s)) continue;
      for (int f : summed) r.values[f] = add(r.values[f], s.values[f]);
      if (nart >= 0) r.values[nart] = r.groupName;
      s.gone = true;
    }
  }

  int position = 0;
  const int autoid = lines.FieldIndex(QStringLiteral("AUTOID"));
  for (const Line& l : rows) {
    if (l.gone) continue;
    if (!out->AddNew()) return fail(error, out->LastError()), nullptr;
    for (int f = 0; f < n; ++f) {
      if (f == autoid) continue;
      QVariant v = l.values[f];
      if (f == poz) v = ++position;
      out->Fields(f).SetValue(v);
    }
    out->Fields(QStringLiteral("PPOZ_DGSA_SIF")).SetValue(l.group);
    out->Fields(QStringLiteral("PPOZ_DGSA_NAZ")).SetValue(l.groupName.left(40));
    if (!out->Update()) return fail(error, out->LastError()), nullptr;
  }
  if (out->RecordCount() > 0) out->MoveFirst();
  return out;
}

}  // namespace sy_utrg
