#include "company/rssort.h"
#include <QCollatorSortKey>
#include <algorithm>
#include <numeric>
#include "company/rscompare.h"

namespace RsSort {

bool parse(const QString& text, const RecordStore& store, std::vector<Key>& keys, QString& error) {
  keys.clear();
  if (text.trimmed().isEmpty()) return true;
  const auto bad = [&](const QString& why) {
    error = QStringLiteral("Poredak \"%1\" nije ispravan: %2.").arg(text, why);
    keys.clear();
    return false;
  };
  for (const QString& raw : text.split(u',')) {
    const QString part = raw.trimmed();
    QString name, rest;
    if (part.startsWith(u'[')) {
      const qsizetype end = part.indexOf(u']');
      if (end < 0) return bad(QStringLiteral("ime polja nije zatvoreno znakom ]"));
      name = part.mid(1, end - 1);
      rest = part.mid(end + 1).trimmed();
    } else {
      const qsizetype sp = part.indexOf(u' ');
      name = sp < 0 ? part : part.left(sp);
      rest = sp < 0 ? QString() : part.mid(sp + 1).trimmed();
    }
    if (name.isEmpty()) return bad(QStringLiteral("nedostaje ime polja"));
    Key k{store.indexOf(name), false};
    if (k.field < 0) return bad(QStringLiteral("nepoznato polje %1").arg(name));
    if (rest.compare(QLatin1String("DESC"), Qt::CaseInsensitive) == 0)
      k.descending = true;
    else if (!rest.isEmpty() && rest.compare(QLatin1String("ASC"), Qt::CaseInsensitive) != 0)
      return bad(QStringLiteral("nakon polja %1 očekuje se ASC ili DESC").arg(name));
    keys.push_back(k);
  }
  return true;
}

namespace {

// One sort key's values for the rows being sorted, by their place in the list.
struct Column {
  RecordStore::Kind kind;
  bool descending;
  std::vector<char> null;
  std::vector<int64_t> whole;
  std::vector<double> real;
  std::vector<QCollatorSortKey> text;

  int compare(size_t a, size_t b) const {
    if (null[a] || null[b]) return int(null[b]) - int(null[a]);
    switch (kind) {
      case RecordStore::Kind::Float:
      case RecordStore::Kind::Double:
        return real[a] < real[b] ? -1 : real[b] < real[a] ? 1 : 0;
      case RecordStore::Kind::Text:
      case RecordStore::Kind::Bytes:
      case RecordStore::Kind::Other:
        return text[a].compare(text[b]);
      default:
        return whole[a] < whole[b] ? -1 : whole[b] < whole[a] ? 1 : 0;
    }
  }
};

Column extract(const RecordStore& store, const Key& key, const std::vector<uint32_t>& rows) {
  Column c{store.kind(key.field), key.descending, {}, {}, {}, {}};
  const size_t n = rows.size();
  c.null.resize(n);
  const QCollator& coll = rs_compare::collator();
  switch (c.kind) {
    case RecordStore::Kind::Float:
    case RecordStore::Kind::Double:
      c.real.resize(n);
      break;
    case RecordStore::Kind::Text:
    case RecordStore::Kind::Bytes:
    case RecordStore::Kind::Other:
      c.text.reserve(n);
      break;
    default:
      c.whole.resize(n);
      break;
  }
  for (size_t i = 0; i < n; ++i) {
    const uint32_t r = rows[i];
    c.null[i] = store.isNull(r, key.field);
    switch (c.kind) {
      case RecordStore::Kind::Float:
      case RecordStore::Kind::Double:
        if (!c.null[i]) c.real[i] = store.doubleAt(r, key.field);
        break;
      case RecordStore::Kind::Text:
        c.text.push_back(coll.sortKey(
            c.null[i] ? QString() : rs_compare::rtrimmed(store.textAt(r, key.field)).toString()));
        break;
      case RecordStore::Kind::Bytes:
      case RecordStore::Kind::Other:
        c.text.push_back(coll.sortKey(store.value(r, key.field).toString()));
        break;
      default:
        if (!c.null[i]) c.whole[i] = store.intAt(r, key.field);
        break;
    }
  }
  return c;
}

}  // namespace

void apply(const RecordStore& store, const std::vector<Key>& keys, std::vector<uint32_t>& rows) {
  if (keys.empty()) {
    std::sort(rows.begin(), rows.end());
    return;
  }
  std::vector<Column> cols;
  cols.reserve(keys.size());
  for (const Key& k : keys) cols.push_back(extract(store, k, rows));
  std::vector<uint32_t> order(rows.size());
  std::iota(order.begin(), order.end(), 0u);
  std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
    for (const Column& c : cols) {
      const int r = c.compare(a, b);
      if (r != 0) return c.descending ? r > 0 : r < 0;
    }
    return rows[a] < rows[b];
  });
  std::vector<uint32_t> sorted(rows.size());
  for (size_t i = 0; i < order.size(); ++i) sorted[i] = rows[order[i]];
  rows.swap(sorted);
}

}  // namespace RsSort
