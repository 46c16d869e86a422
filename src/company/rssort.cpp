#include "company/rssort.h"
#include <QCollatorSortKey>
#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <memory>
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

// Order keys for texts, one byte a letter: for texts of printable ASCII and the Croatian
// letters, comparing the keys bytewise gives the collator's order (letter case and trailing
// blanks ignored, "lj", "nj" and "dž" one letter each). Such a key is built in one pass
// over the stored UTF-8, where a collation key per row costs many times a number's sort.
// The ranks are read from the collator itself and checked against it once; a text with
// any other character keeps a key only up to there and is compared by the collator where
// that part does not decide.
class FastKeys {
 public:
  static const FastKeys* get() {
    thread_local const std::unique_ptr<FastKeys> keys = [] {
      auto k = std::make_unique<FastKeys>();
      return k->build() ? std::move(k) : nullptr;
    }();
    return keys.get();
  }

  // Appends the key of a text to out; false when the text has a character the keys do not
  // know (the key then covers only the part before it, and perhaps not its last letter).
  bool append(QByteArrayView utf8, std::string& out) const {
    const size_t start = out.size();
    const char* p = utf8.data();
    const char* end = p + utf8.size();
    while (end > p && isTrimmed(end[-1])) --end;
    while (p < end) {
      int unit = -1, next = -1;
      const char* after = decode(p, end, &unit);
      if (unit < 0) {
        // A combining mark or the like may join the letter before: that one goes too.
        if (out.size() > start) out.pop_back();
        return false;
      }
      if (after < end && pairs_[size_t(unit)] >= 0) {
        const char* second = decode(after, end, &next);
        const int pair = next >= 0 ? pairRank(unit, next) : 0;
        if (pair) {
          out.push_back(char(pair));
          p = second;
          continue;
        }
      }
      out.push_back(char(rank_[size_t(unit)]));
      p = after;
    }
    return true;
  }

  bool build();

 private:
  // Units: 0..94 printable ASCII, 95..104 the Croatian letters below.
  static constexpr char16_t kLetters[] = {u'č', u'ć', u'đ', u'š', u'ž',
                                          u'Č', u'Ć', u'Đ', u'Š', u'Ž'};
  static constexpr int kUnits = 95 + 10;

  static bool isTrimmed(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

  static QString unitText(int u) {
    return u < 95 ? QString(QChar(char16_t(0x20 + u))) : QString(QChar(kLetters[u - 95]));
  }

  // The unit of the character at p and the position after it; unit -1 for any other.
  static const char* decode(const char* p, const char* end, int* unit) {
    const auto c = static_cast<unsigned char>(*p);
    if (c >= 0x20 && c < 0x7F) {
      *unit = c - 0x20;
      return p + 1;
    }
    *unit = -1;
    if ((c == 0xC4 || c == 0xC5) && end - p >= 2) {
      const auto c2 = static_cast<unsigned char>(p[1]);
      if ((c2 & 0xC0) != 0x80) return p + 1;
      const char16_t ch = char16_t(((c & 0x1F) << 6) | (c2 & 0x3F));
      for (int i = 0; i < 10; ++i)
        if (kLetters[i] == ch) *unit = 95 + i;
      return p + 2;
    }
    return p + 1;
  }

  int pairRank(int first, int second) const {
    for (const Pair& pr : pairList_)
      if (pr.first == first && pr.second == second) return pr.rank;
    return 0;
  }

  struct Pair {
    int first, second, rank;
  };
  std::array<uint8_t, kUnits> rank_{};
  std::array<int, kUnits> pairs_{};  // >= 0: the unit may start a pair
  std::vector<Pair> pairList_;
};

bool FastKeys::build() {
  const QCollator& coll = rs_compare::collator();
  pairs_.fill(-1);
  // The pairs the collator takes as one letter: "lj" sorts after every "l" and a letter.
  struct Candidate {
    char16_t a, b;
  };
  const Candidate candidates[] = {{u'l', u'j'}, {u'L', u'j'}, {u'L', u'J'}, {u'l', u'J'},
                                  {u'n', u'j'}, {u'N', u'j'}, {u'N', u'J'}, {u'n', u'J'},
                                  {u'd', u'ž'}, {u'D', u'ž'}, {u'D', u'Ž'}, {u'd', u'Ž'}};
  const auto unitOf = [](char16_t ch) {
    if (ch >= 0x20 && ch < 0x7F) return int(ch - 0x20);
    for (int i = 0; i < 10; ++i)
      if (kLetters[i] == ch) return 95 + i;
    return -1;
  };
  std::vector<QString> texts;
  std::vector<int> unitOfText;  // unit, or kUnits + pair index
  for (int u = 0; u < kUnits; ++u) {
    texts.push_back(unitText(u));
    unitOfText.push_back(u);
  }
  for (const Candidate& c : candidates) {
    const QString pair = QString(QChar(c.a)) + QChar(c.b);
    if (coll.compare(pair, QString(QChar(c.a)) + QChar(u'z')) <= 0) continue;
    pairList_.push_back({unitOf(c.a), unitOf(c.b), 0});
    pairs_[size_t(unitOf(c.a))] = 1;
    texts.push_back(pair);
    unitOfText.push_back(kUnits + int(pairList_.size()) - 1);
  }
  // Ranks in the collator's order; equal texts share one.
  std::vector<int> order(texts.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return coll.compare(texts[size_t(a)], texts[size_t(b)]) < 0;
  });
  int rank = 0;
  for (size_t i = 0; i < order.size(); ++i) {
    if (i == 0 || coll.compare(texts[size_t(order[i - 1])], texts[size_t(order[i])]) != 0) ++rank;
    if (rank > 255) return false;
    const int u = unitOfText[size_t(order[i])];
    if (u < kUnits)
      rank_[size_t(u)] = uint8_t(rank);
    else
      pairList_[size_t(u - kUnits)].rank = rank;
  }
  // The check: every text of one or two units, and the pairs with a unit after them, in the
  // order of their keys, must stand in the collator's order, equal where the keys are.
  std::vector<QString> sample;
  for (int a = 0; a < kUnits; ++a) {
    sample.push_back(unitText(a));
    for (int b = 0; b < kUnits; ++b) sample.push_back(unitText(a) + unitText(b));
  }
  for (const Candidate& c : candidates)
    for (int u = 0; u < kUnits; ++u)
      sample.push_back(QString(QChar(c.a)) + QChar(c.b) + unitText(u));
  std::vector<std::string> keys(sample.size());
  for (size_t i = 0; i < sample.size(); ++i)
    if (!append(sample[i].toUtf8(), keys[i])) return false;
  std::vector<size_t> byKey(sample.size());
  std::iota(byKey.begin(), byKey.end(), size_t(0));
  std::sort(byKey.begin(), byKey.end(), [&](size_t a, size_t b) { return keys[a] < keys[b]; });
  for (size_t i = 1; i < byKey.size(); ++i) {
    const size_t a = byKey[i - 1], b = byKey[i];
    // Trailing blanks count for neither.
    const int byCollator = rs_compare::textOrder(sample[a], sample[b]);
    const bool sameKey = keys[a] == keys[b];
    if (byCollator > 0 || (byCollator == 0) != sameKey) return false;
  }
  return true;
}

// One sort key's values for the rows being sorted, by their place in the list.
struct Column {
  RecordStore::Kind kind;
  bool descending;
  std::vector<char> null;
  std::vector<int64_t> whole;
  std::vector<double> real;
  std::vector<QCollatorSortKey> collated;  // texts without fast keys, binary, other
  // Texts with fast keys: each row's key in the pool, and whether it covers the whole text.
  bool fast = false;
  std::string keyPool;
  std::vector<uint32_t> keyAt, keyLen;
  std::vector<char> complete;
  bool allComplete = true;  // every key covers its whole text
  const RecordStore* store = nullptr;
  const std::vector<uint32_t>* rows = nullptr;
  int field = 0;

  // Bytes 8 * word to 8 * word + 7 of a row's key, as one number in the same order.
  uint64_t prefix(size_t i, int word = 0) const {
    if (null[i]) return 0;
    if (word > 0 && (kind != RecordStore::Kind::Text || !fast)) return 0;
    switch (kind) {
      case RecordStore::Kind::Float:
      case RecordStore::Kind::Double: {
        // IEEE order as unsigned numbers: negatives reversed below the positives; -0 is 0.
        const double v = real[i] == 0 ? 0.0 : real[i];
        uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        return bits & (uint64_t(1) << 63) ? ~bits : bits | (uint64_t(1) << 63);
      }
      case RecordStore::Kind::Text: {
        if (!fast) return 0;
        uint64_t p = 0;
        const uint32_t from = uint32_t(8 * word);
        const uint32_t n = keyLen[i] > from ? std::min<uint32_t>(keyLen[i] - from, 8) : 0;
        for (uint32_t k = 0; k < n; ++k)
          p |= uint64_t(static_cast<unsigned char>(keyPool[keyAt[i] + from + k])) << (56 - 8 * k);
        return p;
      }
      case RecordStore::Kind::Bytes:
      case RecordStore::Kind::Other:
        return 0;
      default:
        return uint64_t(whole[i]) ^ (uint64_t(1) << 63);
    }
  }
  // Whether differing prefixes settle the order (texts: see the sort).
  bool prefixDecides() const { return kind != RecordStore::Kind::Text || fast; }

  // from: the bytes before it are known to be equal.
  int compareTexts(size_t a, size_t b, uint32_t from = 0) const {
    const uint32_t la = keyLen[a], lb = keyLen[b];
    const uint32_t common = std::min(la, lb);
    for (uint32_t k = from; k < common; ++k) {
      const auto x = static_cast<unsigned char>(keyPool[keyAt[a] + k]);
      const auto y = static_cast<unsigned char>(keyPool[keyAt[b] + k]);
      // The first difference lies within both keys: it decides.
      if (x != y) return x < y ? -1 : 1;
    }
    if (complete[a] && complete[b]) return la < lb ? -1 : la > lb ? 1 : 0;
    // One key ends where the other goes on, and a text holds more than its key shows.
    return rs_compare::collator().compare(rs_compare::rtrimmed(store->textAt((*rows)[a], field)),
                                          rs_compare::rtrimmed(store->textAt((*rows)[b], field)));
  }

  int compare(size_t a, size_t b) const {
    if (null[a] || null[b]) return int(null[b]) - int(null[a]);
    switch (kind) {
      case RecordStore::Kind::Float:
      case RecordStore::Kind::Double:
        return real[a] < real[b] ? -1 : real[b] < real[a] ? 1 : 0;
      case RecordStore::Kind::Text:
        if (fast) return compareTexts(a, b);
        return collated[a].compare(collated[b]);
      case RecordStore::Kind::Bytes:
      case RecordStore::Kind::Other:
        return collated[a].compare(collated[b]);
      default:
        return whole[a] < whole[b] ? -1 : whole[b] < whole[a] ? 1 : 0;
    }
  }
};

Column extract(const RecordStore& store, const Key& key, const std::vector<uint32_t>& rows) {
  Column c{store.kind(key.field), key.descending, {}, {}, {}, {}};
  c.store = &store;
  c.rows = &rows;
  c.field = key.field;
  const size_t n = rows.size();
  c.null.resize(n);
  const QCollator& coll = rs_compare::collator();
  const FastKeys* fast = c.kind == RecordStore::Kind::Text ? FastKeys::get() : nullptr;
  c.fast = fast != nullptr;
  switch (c.kind) {
    case RecordStore::Kind::Float:
    case RecordStore::Kind::Double:
      c.real.resize(n);
      break;
    case RecordStore::Kind::Text:
      if (c.fast) {
        c.keyAt.resize(n);
        c.keyPool.reserve(n * 16);
        c.keyLen.resize(n);
        c.complete.resize(n);
      } else {
        c.collated.reserve(n);
      }
      break;
    case RecordStore::Kind::Bytes:
    case RecordStore::Kind::Other:
      c.collated.reserve(n);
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
        if (c.fast) {
          const size_t start = c.keyPool.size();
          c.complete[i] = c.null[i] || fast->append(store.utf8At(r, key.field), c.keyPool);
          c.allComplete = c.allComplete && c.complete[i];
          c.keyAt[i] = uint32_t(start);
          c.keyLen[i] = uint32_t(c.keyPool.size() - start);
        } else {
          c.collated.push_back(coll.sortKey(
              c.null[i] ? QString() : rs_compare::rtrimmed(store.textAt(r, key.field)).toString()));
        }
        break;
      case RecordStore::Kind::Bytes:
      case RecordStore::Kind::Other:
        c.collated.push_back(coll.sortKey(store.value(r, key.field).toString()));
        break;
      default:
        if (!c.null[i]) c.whole[i] = store.intAt(r, key.field);
        break;
    }
  }
  return c;
}

// A row being sorted: the first 16 bytes of its first key beside its place in the list, so
// that most comparisons read nothing else.
struct Entry {
  uint64_t prefix, prefix2;
  uint32_t index;
  uint8_t rank;      // Null before values, after them when descending
  uint8_t shortKey;  // texts: 1 + the length of a key of at most 16 bytes, else 0
};

// Sorts 64-bit numbers by their bytes, least significant first; a byte that all of them share
// costs no pass.
void radixSort(std::vector<uint64_t>& v) {
  std::array<std::array<uint32_t, 256>, 8> counts{};
  for (const uint64_t x : v)
    for (int b = 0; b < 8; ++b) ++counts[size_t(b)][(x >> (8 * b)) & 0xFF];
  std::vector<uint64_t> out(v.size());
  for (int b = 0; b < 8; ++b) {
    auto& c = counts[size_t(b)];
    if (std::any_of(c.begin(), c.end(), [&](uint32_t n) { return n == v.size(); })) continue;
    uint32_t at = 0;
    for (uint32_t& n : c) at += std::exchange(n, at);
    for (const uint64_t x : v) out[c[(x >> (8 * b)) & 0xFF]++] = x;
    v.swap(out);
  }
}

// One key of whole numbers whose values span less than 2^32: each row's rank and its number
// packed into one 64-bit number, so the sort moves plain numbers and rows of equal values keep
// their order. False, rows untouched, where the values span more.
bool sortWhole(const RecordStore& store, const Key& key, std::vector<uint32_t>& rows) {
  switch (store.kind(key.field)) {
    case RecordStore::Kind::Int32:
    case RecordStore::Kind::Int64:
    case RecordStore::Kind::Bool:
    case RecordStore::Kind::Currency:
    case RecordStore::Kind::DateTime:
      break;
    default:
      return false;
  }
  int64_t low = std::numeric_limits<int64_t>::max(), high = std::numeric_limits<int64_t>::min();
  for (const uint32_t r : rows)
    if (!store.isNull(r, key.field)) {
      const int64_t v = store.intAt(r, key.field);
      low = std::min(low, v);
      high = std::max(high, v);
    }
  // Null comes before the values, after them when descending.
  const uint64_t span = low > high ? 0 : uint64_t(high) - uint64_t(low);
  if (span >= 0xFFFFFFFFull) return false;
  std::vector<uint64_t> packed(rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    const uint32_t r = rows[i];
    uint64_t rank;
    if (store.isNull(r, key.field))
      rank = key.descending ? span + 1 : 0;
    else if (key.descending)
      rank = uint64_t(high) - uint64_t(store.intAt(r, key.field));
    else
      rank = uint64_t(store.intAt(r, key.field)) - uint64_t(low) + 1;
    packed[i] = rank << 32 | r;
  }
  radixSort(packed);
  for (size_t i = 0; i < rows.size(); ++i) rows[i] = uint32_t(packed[i]);
  return true;
}

}  // namespace

void apply(const RecordStore& store, const std::vector<Key>& keys, std::vector<uint32_t>& rows) {
  if (keys.empty()) {
    std::sort(rows.begin(), rows.end());
    return;
  }
  if (keys.size() == 1 && sortWhole(store, keys.front(), rows)) return;
  std::vector<Column> cols;
  cols.reserve(keys.size());
  for (const Key& k : keys) cols.push_back(extract(store, k, rows));
  const Column& first = cols.front();
  const bool decides = first.prefixDecides();
  std::vector<Entry> entries(rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    const bool null = first.null[i];
    const uint64_t p = first.prefix(i), p2 = first.prefix(i, 1);
    const bool shortKey = !first.keyLen.empty() && first.keyLen[i] <= 16;
    entries[i] = {first.descending ? ~p : p, first.descending ? ~p2 : p2, uint32_t(i),
                  uint8_t(null != first.descending ? 0 : 1),
                  uint8_t(shortKey ? first.keyLen[i] + 1 : 0)};
  }
  // Rows come in their stored order (as the view lists them): their places then order them.
  const bool inOrder = std::is_sorted(rows.begin(), rows.end());
  // The other keys, and the order read for rows equal in all of them.
  const auto rest = [&](uint32_t a, uint32_t b) {
    for (size_t k = 1; k < cols.size(); ++k) {
      const int r = cols[k].compare(a, b);
      if (r != 0) return cols[k].descending ? r > 0 : r < 0;
    }
    return inOrder ? a < b : rows[a] < rows[b];
  };
  const bool text = first.kind == RecordStore::Kind::Text && first.fast;
  std::sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
    if (a.rank != b.rank) return a.rank < b.rank;
    if (!text) {
      if (a.prefix != b.prefix && decides) return a.prefix < b.prefix;
      const int r = first.compare(a.index, b.index);
      if (r != 0) return first.descending ? r > 0 : r < 0;
      return rest(a.index, b.index);
    }
    // Texts: the prefixes decide where they differ within both keys, or when neither key
    // is cut short; past them the keys, and the collator where a key is cut short.
    // Where every key is whole, the comparison reads nothing outside the two entries until
    // their prefixes tie.
    const bool whole = first.allComplete || (first.complete[a.index] && first.complete[b.index]);
    if (a.prefix != b.prefix || a.prefix2 != b.prefix2) {
      const uint32_t at = a.prefix != b.prefix
                              ? uint32_t(__builtin_clzll(a.prefix ^ b.prefix) / 8)
                              : 8 + uint32_t(__builtin_clzll(a.prefix2 ^ b.prefix2) / 8);
      if (whole || (at < first.keyLen[a.index] && at < first.keyLen[b.index]))
        return a.prefix != b.prefix ? a.prefix < b.prefix : a.prefix2 < b.prefix2;
    }
    if (a.rank == (first.descending ? 0 : 1)) {
      if (whole && a.shortKey && b.shortKey) {
        // Whole keys of at most 16 bytes whose prefixes tie differ in their length alone.
        if (a.shortKey != b.shortKey) return (a.shortKey < b.shortKey) != first.descending;
      } else {
        const int r = first.compareTexts(a.index, b.index, whole ? 16 : 0);
        if (r != 0) return first.descending ? r > 0 : r < 0;
      }
    }
    return rest(a.index, b.index);
  });
  std::vector<uint32_t> sorted(rows.size());
  for (size_t i = 0; i < entries.size(); ++i) sorted[i] = rows[entries[i].index];
  rows.swap(sorted);
}

}  // namespace RsSort
