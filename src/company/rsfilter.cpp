#include "company/rsfilter.h"
#include <emmintrin.h>
#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <thread>
#include "company/dbvalue.h"
#include "company/rscompare.h"
#include "core/currency.h"

namespace {

enum class Op { Eq, Ne, Lt, Gt, Le, Ge, Like };

struct Token {
  enum Type { End, Name, Text, Number, Date, LParen, RParen, Oper, And, Or, Like, Null } type = End;
  QString text;
  Op op = Op::Eq;
  int pos = 0;
};

class ParseError : public std::runtime_error {
 public:
  explicit ParseError(QString m) : std::runtime_error("filter"), message(std::move(m)) {}
  QString message;
};

class Lexer {
 public:
  explicit Lexer(const QString& s) : s_(s) {}

  Token next() {
    while (i_ < s_.size() && s_[i_].isSpace()) ++i_;
    Token t;
    t.pos = int(i_);
    if (i_ >= s_.size()) return t;
    const QChar c = s_[i_];
    if (c == u'(') {
      ++i_;
      t.type = Token::LParen;
      return t;
    }
    if (c == u')') {
      ++i_;
      t.type = Token::RParen;
      return t;
    }
    if (c == u'\'') return quoted(t);
    if (c == u'#') {
      const qsizetype end = s_.indexOf(u'#', i_ + 1);
      if (end < 0) throw ParseError(QStringLiteral("datum nije zatvoren znakom #"));
      t.type = Token::Date;
      t.text = s_.mid(i_ + 1, end - i_ - 1).trimmed();
      i_ = end + 1;
      return t;
    }
    if (c == u'[') {
      const qsizetype end = s_.indexOf(u']', i_ + 1);
      if (end < 0) throw ParseError(QStringLiteral("ime polja nije zatvoreno znakom ]"));
      t.type = Token::Name;
      t.text = s_.mid(i_ + 1, end - i_ - 1);
      i_ = end + 1;
      return t;
    }
    if (c == u'=' || c == u'<' || c == u'>') {
      t.type = Token::Oper;
      const QChar d = i_ + 1 < s_.size() ? s_[i_ + 1] : QChar();
      if (c == u'<' && d == u'>') {
        t.op = Op::Ne;
        i_ += 2;
      } else if (c == u'<' && d == u'=') {
        t.op = Op::Le;
        i_ += 2;
      } else if (c == u'>' && d == u'=') {
        t.op = Op::Ge;
        i_ += 2;
      } else {
        t.op = c == u'=' ? Op::Eq : c == u'<' ? Op::Lt : Op::Gt;
        ++i_;
      }
      return t;
    }
    if (c.isDigit() || ((c == u'-' || c == u'+' || c == u'.') && i_ + 1 < s_.size() &&
                        (s_[i_ + 1].isDigit() || s_[i_ + 1] == u'.'))) {
      const qsizetype start = i_++;
      while (i_ < s_.size() && (s_[i_].isDigit() || s_[i_] == u'.' || s_[i_] == u',')) ++i_;
      if (i_ < s_.size() && (s_[i_] == u'e' || s_[i_] == u'E')) {
        ++i_;
        if (i_ < s_.size() && (s_[i_] == u'-' || s_[i_] == u'+')) ++i_;
        while (i_ < s_.size() && s_[i_].isDigit()) ++i_;
      }
      t.type = Token::Number;
      t.text = s_.mid(start, i_ - start);
      return t;
    }
    if (c.isLetter() || c == u'_') {
      const qsizetype start = i_;
      while (i_ < s_.size() && (s_[i_].isLetterOrNumber() || s_[i_] == u'_')) ++i_;
      t.text = s_.mid(start, i_ - start);
      const QString u = t.text.toUpper();
      t.type = u == QLatin1String("AND")    ? Token::And
               : u == QLatin1String("OR")   ? Token::Or
               : u == QLatin1String("LIKE") ? Token::Like
               : u == QLatin1String("NULL") ? Token::Null
                                            : Token::Name;
      if (t.type == Token::Like) t.op = Op::Like;
      return t;
    }
    throw ParseError(QStringLiteral("neočekivani znak \"%1\"").arg(c));
  }

 private:
  Token quoted(Token& t) {
    ++i_;
    while (true) {
      if (i_ >= s_.size()) throw ParseError(QStringLiteral("tekst nije zatvoren apostrofom"));
      if (s_[i_] == u'\'') {
        if (i_ + 1 < s_.size() && s_[i_ + 1] == u'\'') {
          t.text += u'\'';
          i_ += 2;
          continue;
        }
        ++i_;
        break;
      }
      t.text += s_[i_++];
    }
    t.type = Token::Text;
    return t;
  }

  const QString& s_;
  qsizetype i_ = 0;
};

bool parseNumber(const QString& text, double& out) {
  QString s = text.trimmed();
  if (s.count(u',') == 1 && !s.contains(u'.')) s.replace(u',', u'.');
  bool ok = false;
  out = s.toDouble(&ok);
  return ok && std::isfinite(out);
}

bool parseDateTime(QString s, QDateTime& out) {
  s = s.trimmed();
  if (s.endsWith(u'.') && s.count(u'.') == 3) s.chop(1);
  static const char* const dateTimes[] = {
      "d.M.yyyy H:mm:ss", "d.M.yyyy H:mm",    "yyyy-MM-dd H:mm:ss", "yyyy-MM-ddTH:mm:ss",
      "yyyy-MM-dd H:mm",  "M/d/yyyy H:mm:ss", "M/d/yyyy H:mm"};
  for (const char* f : dateTimes) {
    const QDateTime dt = dbvalue::wallClock(QDateTime::fromString(s, QLatin1String(f)));
    if (dt.isValid()) {
      out = dt;
      return true;
    }
  }
  for (const char* f : {"d.M.yyyy", "yyyy-MM-dd", "M/d/yyyy"}) {
    const QDate d = QDate::fromString(s, QLatin1String(f));
    if (d.isValid()) {
      out = QDateTime(d, QTime(0, 0));
      return true;
    }
  }
  return false;
}

bool parseDate(const QString& s, int64_t& key) {
  QDateTime dt;
  if (!parseDateTime(s, dt)) return false;
  key = RecordStore::dateKey(dt);
  return true;
}

QString quotedText(QString text) {
  return QLatin1Char('\'') + text.replace(QLatin1Char('\''), QLatin1String("''")) +
         QLatin1Char('\'');
}

bool isNumberType(int adoType) {
  switch (adoType) {
    case AdoType::SmallInt:
    case AdoType::Integer:
    case AdoType::Single:
    case AdoType::Double:
    case AdoType::Currency:
    case AdoType::Boolean:
    case AdoType::BigInt:
      return true;
    default:
      return false;
  }
}

}  // namespace

namespace {

// Simple case folding of the basic plane, as QString compares without regard to case.
const std::vector<char16_t>& foldTable() {
  static const std::vector<char16_t> table = [] {
    std::vector<char16_t> t(0x10000);
    for (char32_t c = 0; c < 0x10000; ++c) t[c] = char16_t(QChar::toCaseFolded(c));
    return t;
  }();
  return table;
}

// How often a character turns up in Croatian and English names, roughly: the test below
// looks for the rarest one of the pattern.
int commonness(char16_t c) {
  if (c >= 0x80) return 1;
  const char16_t l = c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
  static const char* const rare = "qxywfcjhpgbzumdvkltsrnioea";  // rarest first
  if (l >= u'a' && l <= u'z') return 2 + int(std::strchr(rare, char(l)) - rare);
  if (l >= u'0' && l <= u'9') return 20;
  if (l == u' ') return 40;
  return 10;
}

}  // namespace

// A LIKE pattern's quick test on a text's UTF-8: a few of the pattern's rarest characters,
// each in one of the forms that fold to the same letter, must all be in every matching
// text. A text without them is ruled out on its bytes alone, sixteen at a time; the others
// go on to the full comparison, unless the pattern is that one character anywhere.
class LikeScan {
 public:
  // Null when no character of the pattern makes a useful test.
  static std::unique_ptr<LikeScan> of(const QStringList& parts, bool anchoredStart,
                                      bool anchoredEnd) {
    const std::vector<char16_t>& fold = foldTable();
    std::vector<char16_t> chars;  // folded, rarest first
    for (const QString& part : parts)
      for (const QChar ch : part)
        if (!ch.isSurrogate() &&
            std::find(chars.begin(), chars.end(), fold[ch.unicode()]) == chars.end())
          chars.push_back(fold[ch.unicode()]);
    std::stable_sort(chars.begin(), chars.end(),
                     [](char16_t a, char16_t b) { return commonness(a) < commonness(b); });
    auto scan = std::make_unique<LikeScan>();
    bool shortForms = true;
    for (const char16_t want : chars) {
      if (scan->count_ == kAnchors) break;
      Anchor& a = scan->anchors_[scan->count_];
      a.forms = 0;
      bool fits = true;
      for (char32_t c = 0; c < 0x10000 && fits; ++c) {
        if (fold[c] != want || (c >= 0xD800 && c <= 0xDFFF)) continue;
        if (a.forms == kForms) {
          fits = false;
          break;
        }
        // The first two bytes of the character's UTF-8 (one byte: any second byte).
        uint8_t first, second = 0;
        bool two = true;
        if (c < 0x80) {
          first = uint8_t(c);
          two = false;
        } else if (c < 0x800) {
          first = uint8_t(0xC0 | (c >> 6));
          second = uint8_t(0x80 | (c & 0x3F));
        } else {
          first = uint8_t(0xE0 | (c >> 12));
          second = uint8_t(0x80 | ((c >> 6) & 0x3F));
          shortForms = false;
        }
        a.first[a.forms] = _mm_set1_epi8(char(first));
        a.second[a.forms] = _mm_set1_epi8(char(second));
        a.anySecond[a.forms] = two ? _mm_setzero_si128() : _mm_set1_epi8(char(0xFF));
        a.bytes[a.forms][0] = first;
        a.bytes[a.forms][1] = two ? second : 0;
        a.two[a.forms] = two;
        ++a.forms;
      }
      if (fits && a.forms) ++scan->count_;
    }
    if (!scan->count_) return nullptr;
    // "%x%" with one character that is no blank: having it is matching it.
    scan->exact_ = parts.size() == 1 && parts.front().size() == 1 && !anchoredStart &&
                   !anchoredEnd && chars.size() == 1 && scan->count_ == 1 && shortForms &&
                   !parts.front().front().isSpace();
    return scan;
  }

  bool mayMatch(QByteArrayView text) const {
    const auto* p = reinterpret_cast<const uint8_t*>(text.data());
    const size_t n = size_t(text.size());
    for (int k = 0; k < count_; ++k)
      if (!anchors_[k].in(p, n)) return false;
    return true;
  }
  // mayMatch() is the answer itself.
  bool exact() const { return exact_; }

 private:
  static constexpr int kAnchors = 3, kForms = 4;
  struct Anchor {
    int forms = 0;
    // Each form's bytes in every lane; a one-byte form takes any second byte.
    __m128i first[kForms], second[kForms], anySecond[kForms];
    uint8_t bytes[kForms][2];
    bool two[kForms];

    bool at(const uint8_t* p, size_t i, size_t n) const {
      for (int k = 0; k < forms; ++k)
        if (p[i] == bytes[k][0] && (!two[k] || (i + 1 < n && p[i + 1] == bytes[k][1]))) return true;
      return false;
    }
    bool block(const uint8_t* p) const {
      const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
      const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 1));
      __m128i hit = _mm_setzero_si128();
      for (int k = 0; k < forms; ++k)
        hit = _mm_or_si128(hit,
                           _mm_and_si128(_mm_cmpeq_epi8(a, first[k]),
                                         _mm_or_si128(_mm_cmpeq_epi8(b, second[k]), anySecond[k])));
      return _mm_movemask_epi8(hit) != 0;
    }
    // Blocks of sixteen starts, each with the byte after it for a second byte; the last
    // block overlaps the one before, and the last byte is looked at on its own.
    bool in(const uint8_t* p, size_t n) const {
      if (n < 17) {
        for (size_t i = 0; i < n; ++i)
          if (at(p, i, n)) return true;
        return false;
      }
      for (size_t i = 0;; i += 16) {
        if (i + 17 > n) i = n - 17;
        if (block(p + i)) return true;
        if (i == n - 17) break;
      }
      return at(p, n - 1, n);
    }
  };
  Anchor anchors_[kAnchors];
  int count_ = 0;
  bool exact_ = false;
};

// One node of the parsed criteria: an AND or OR of its children, or one comparison.
struct RsFilter::Node {
  enum Type { And, Or, Compare } type = Compare;
  std::vector<std::unique_ptr<Node>> children;

  // A comparison of field `col` with a literal of the field's kind.
  int col = -1;
  Op op = Op::Eq;
  bool nullLiteral = false;
  int64_t whole = 0;     // integers, currency (ten-thousandths), dates (dateKey), booleans
  bool isWhole = false;  // an integer field compared with a whole number
  double real = 0;
  QString text;           // texts: the literal; LIKE: the literal pattern
  QStringList likeParts;  // LIKE: the pattern's pieces between wildcards
  bool likeAnchorStart = true, likeAnchorEnd = true;

  // LIKE: a test that rules out most texts on their bytes (see LikeScan).
  std::unique_ptr<LikeScan> scan;

  bool eval(const RecordStore& s, uint32_t row) const;
  // eval() of every row r of [begin, end) where want[r] (every row when want is null) into
  // out[r]; the others are left as they are. A node at a time, each over the rows in their
  // order.
  void evalRows(const RecordStore& s, std::vector<char>& out, const std::vector<char>* want,
                uint32_t begin, uint32_t end) const;
  bool like(QStringView v) const;
  bool likeIn(QStringView v, const QStringList& parts, Qt::CaseSensitivity cs) const;
  QStringList foldedParts;  // LIKE: likeParts folded, for texts folded as they are read
};

namespace {

// A stored text as UTF-16, in a buffer kept for the thread: valid until the next call.
QStringView decoded(QByteArrayView utf8) {
  thread_local QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  thread_local std::vector<QChar> buffer;
  const size_t need = size_t(decoder.requiredSpace(utf8.size()));
  if (buffer.size() < need) buffer.resize(std::max(need, buffer.size() * 2));
  QChar* end = decoder.appendToBuffer(buffer.data(), utf8);
  return QStringView(buffer.data(), end - buffer.data());
}

// A stored text as UTF-16 with every character folded (see foldTable), in a buffer kept
// for the thread; false for text outside the basic plane or bytes that are no UTF-8, which
// take decoded() and the folding comparisons instead.
bool foldedUtf8(QByteArrayView utf8, QStringView* out) {
  thread_local std::vector<char16_t> buffer;
  if (buffer.size() < size_t(utf8.size())) buffer.resize(std::max(size_t(utf8.size()), size_t(64)));
  const std::vector<char16_t>& fold = foldTable();
  const auto* p = reinterpret_cast<const uint8_t*>(utf8.data());
  const auto* end = p + utf8.size();
  char16_t* o = buffer.data();
  while (p < end) {
    const uint8_t b = *p;
    char32_t c;
    if (b < 0x80) {
      c = b;
      p += 1;
    } else if ((b & 0xE0) == 0xC0 && b >= 0xC2 && end - p >= 2 && (p[1] & 0xC0) == 0x80) {
      c = char32_t(b & 0x1F) << 6 | (p[1] & 0x3F);
      p += 2;
    } else if ((b & 0xF0) == 0xE0 && end - p >= 3 && (p[1] & 0xC0) == 0x80 &&
               (p[2] & 0xC0) == 0x80) {
      c = char32_t(b & 0x0F) << 12 | char32_t(p[1] & 0x3F) << 6 | (p[2] & 0x3F);
      if (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF)) return false;
      p += 3;
    } else {
      return false;
    }
    *o++ = fold[c];
  }
  *out = QStringView(buffer.data(), o - buffer.data());
  return true;
}

template <typename T>
bool relate(const T& a, const T& b, Op op) {
  switch (op) {
    case Op::Eq:
      return a == b;
    case Op::Ne:
      return !(a == b);
    case Op::Lt:
      return a < b;
    case Op::Gt:
      return b < a;
    case Op::Le:
      return !(b < a);
    case Op::Ge:
      return !(a < b);
    case Op::Like:
      return false;
  }
  return false;
}

bool relateOrder(int cmp, Op op) {
  return relate(cmp, 0, op);
}

class Parser {
 public:
  Parser(const QString& text, const RecordStore& store) : lex_(text), store_(store) { advance(); }

  std::unique_ptr<RsFilter::Node> criteria() {
    auto n = orGroup();
    if (tok_.type != Token::End)
      throw ParseError(QStringLiteral("višak teksta od znaka %1").arg(tok_.pos + 1));
    return n;
  }

 private:
  using NodePtr = std::unique_ptr<RsFilter::Node>;

  void advance() { tok_ = lex_.next(); }

  NodePtr group(RsFilter::Node::Type type, Token::Type joiner, NodePtr (Parser::*sub)()) {
    NodePtr first = (this->*sub)();
    if (tok_.type != joiner) return first;
    auto n = std::make_unique<RsFilter::Node>();
    n->type = type;
    n->children.push_back(std::move(first));
    while (tok_.type == joiner) {
      advance();
      n->children.push_back((this->*sub)());
    }
    return n;
  }
  NodePtr orGroup() { return group(RsFilter::Node::Or, Token::Or, &Parser::andGroup); }
  NodePtr andGroup() { return group(RsFilter::Node::And, Token::And, &Parser::factor); }

  NodePtr factor() {
    if (tok_.type == Token::LParen) {
      // Each level is a few frames of this parser; pasted criteria must not end the program.
      if (++depth_ > RsFilter::MaxDepth)
        throw ParseError(QStringLiteral("zagrade su previše duboko ugniježđene (najviše %1)")
                             .arg(RsFilter::MaxDepth));
      advance();
      NodePtr n = orGroup();
      --depth_;
      if (tok_.type != Token::RParen)
        throw ParseError(QStringLiteral("nedostaje zatvorena zagrada"));
      advance();
      return n;
    }
    if (tok_.type != Token::Name)
      throw ParseError(tok_.type == Token::End
                           ? QStringLiteral("izraz je nepotpun")
                           : QStringLiteral("očekuje se ime polja na znaku %1").arg(tok_.pos + 1));
    auto n = std::make_unique<RsFilter::Node>();
    n->col = store_.indexOf(tok_.text);
    if (n->col < 0) throw ParseError(QStringLiteral("nepoznato polje %1").arg(tok_.text));
    advance();
    if (tok_.type != Token::Oper && tok_.type != Token::Like)
      throw ParseError(
          QStringLiteral("nakon polja %1 očekuje se usporedba").arg(store_.fields()[n->col].name));
    n->op = tok_.op;
    advance();
    literal(*n);
    advance();
    return n;
  }

  void literal(RsFilter::Node& n) {
    const DbColumn& f = store_.fields()[n.col];
    const auto mismatch = [&] {
      return ParseError(
          QStringLiteral("vrijednost %1 ne odgovara tipu polja %2").arg(tok_.text, f.name));
    };
    if (tok_.type == Token::Null) {
      if (n.op != Op::Eq && n.op != Op::Ne)
        throw ParseError(QStringLiteral("NULL se uspoređuje samo s = i <>"));
      n.nullLiteral = true;
      return;
    }
    if (tok_.type != Token::Text && tok_.type != Token::Number && tok_.type != Token::Date)
      throw ParseError(QStringLiteral("nakon usporedbe očekuje se vrijednost"));
    const RecordStore::Kind kind = store_.kind(n.col);
    if (n.op == Op::Like && kind != RecordStore::Kind::Text)
      throw ParseError(
          QStringLiteral("LIKE se primjenjuje samo na tekstualna polja (%1)").arg(f.name));
    switch (kind) {
      case RecordStore::Kind::Text:
        if (tok_.type == Token::Date) throw mismatch();
        n.text = tok_.text;
        if (n.op == Op::Like) {
          QString p = n.text;
          p.replace(u'%', u'*');
          n.likeAnchorStart = !p.startsWith(u'*');
          n.likeAnchorEnd = !p.endsWith(u'*');
          n.likeParts = p.split(u'*', Qt::SkipEmptyParts);
          if (n.likeAnchorEnd && !n.likeParts.isEmpty())
            n.likeParts.last() = rs_compare::rtrimmed(n.likeParts.last()).toString();
        }
        return;
      case RecordStore::Kind::DateTime: {
        if (tok_.type == Token::Number || !parseDate(tok_.text, n.whole)) throw mismatch();
        return;
      }
      case RecordStore::Kind::Bool:
        if (n.op != Op::Eq && n.op != Op::Ne)
          throw ParseError(QStringLiteral("polje %1 se uspoređuje samo s = i <>").arg(f.name));
        [[fallthrough]];
      case RecordStore::Kind::Int32:
      case RecordStore::Kind::Int64:
      case RecordStore::Kind::Float:
      case RecordStore::Kind::Double:
      case RecordStore::Kind::Currency: {
        if (tok_.type == Token::Date || !parseNumber(tok_.text, n.real)) throw mismatch();
        if (kind == RecordStore::Kind::Currency) {
          try {
            n.whole = Currency::fromDouble(n.real).raw();
          } catch (const std::overflow_error&) {
            throw mismatch();
          }
        } else if (kind == RecordStore::Kind::Float) {
          n.real = double(float(n.real));
        } else if (kind != RecordStore::Kind::Double && n.real == std::trunc(n.real) &&
                   std::fabs(n.real) < 9e18) {
          n.isWhole = true;
          n.whole = int64_t(n.real);
        }
        return;
      }
      case RecordStore::Kind::Bytes:
      case RecordStore::Kind::Other:
        throw ParseError(QStringLiteral("polje %1 se ne može uspoređivati").arg(f.name));
    }
  }

  Lexer lex_;
  const RecordStore& store_;
  Token tok_;
  int depth_ = 0;
};

}  // namespace

bool RsFilter::Node::like(QStringView v) const {
  return likeIn(v, likeParts, Qt::CaseInsensitive);
}

// Texts and parts folded already compare case-sensitively, the fast way.
bool RsFilter::Node::likeIn(QStringView v, const QStringList& parts, Qt::CaseSensitivity cs) const {
  v = rs_compare::rtrimmed(v);
  if (parts.isEmpty()) return !(likeAnchorStart && likeAnchorEnd) || v.isEmpty();
  qsizetype from = 0;
  for (qsizetype i = 0; i < parts.size(); ++i) {
    const QString& part = parts[i];
    const bool first = i == 0, last = i == parts.size() - 1;
    if (first && likeAnchorStart) {
      if (!v.startsWith(part, cs)) return false;
      from = part.size();
      if (last && likeAnchorEnd) return v.size() == part.size();
      continue;
    }
    if (last && likeAnchorEnd) return v.size() - part.size() >= from && v.endsWith(part, cs);
    const qsizetype at = v.indexOf(part, from, cs);
    if (at < 0) return false;
    from = at + part.size();
  }
  return true;
}

void RsFilter::Node::evalRows(const RecordStore& s, std::vector<char>& out,
                              const std::vector<char>* want, uint32_t begin, uint32_t end) const {
  const uint32_t n = s.rowCount();
  if (type == Compare) {
    if (!scan || nullLiteral || s.kind(col) != RecordStore::Kind::Text) {
      for (uint32_t r = begin; r < end; ++r)
        if (!want || (*want)[r]) out[r] = eval(s, r);
      return;
    }
    // A LIKE on a text rules most rows out on their bytes, read straight from the column.
    const RecordStore::TextColumn t = s.textColumn(col);
    const LikeScan quick = *scan;
    for (uint32_t r = begin; r < end; ++r) {
      if (want && !(*want)[r]) continue;
      if (!t.refs || (t.nulls[r >> 6] >> (r & 63)) & 1) {
        out[r] = 0;
        continue;
      }
      const RecordStore::TextRef ref = t.refs[r];
      const bool may = quick.mayMatch(QByteArrayView(t.pool + ref.off, ref.len));
      out[r] = may && (quick.exact() || eval(s, r));
    }
    return;
  }
  // AND: each further child only where all before it held; OR: where none did.
  const bool isAnd = type == And;
  children.front()->evalRows(s, out, want, begin, end);
  std::vector<char> pending(n), result(n);
  for (size_t k = 1; k < children.size(); ++k) {
    bool any = false;
    for (uint32_t r = begin; r < end; ++r) {
      pending[r] = (!want || (*want)[r]) && (isAnd ? out[r] != 0 : out[r] == 0);
      any = any || pending[r];
    }
    if (!any) break;
    children[k]->evalRows(s, result, &pending, begin, end);
    for (uint32_t r = begin; r < end; ++r)
      if (pending[r]) out[r] = result[r];
  }
}

bool RsFilter::Node::eval(const RecordStore& s, uint32_t row) const {
  switch (type) {
    case And:
      for (const auto& c : children)
        if (!c->eval(s, row)) return false;
      return true;
    case Or:
      for (const auto& c : children)
        if (c->eval(s, row)) return true;
      return false;
    case Compare:
      break;
  }
  if (nullLiteral) return s.isNull(row, col) == (op == Op::Eq);
  if (s.isNull(row, col)) return op == Op::Ne;
  switch (s.kind(col)) {
    case RecordStore::Kind::Text: {
      const QByteArrayView utf8 = s.utf8At(row, col);
      if (scan && !scan->mayMatch(utf8)) return false;
      if (op == Op::Like) {
        QStringView folded;
        if (foldedUtf8(utf8, &folded)) return likeIn(folded, foldedParts, Qt::CaseSensitive);
      }
      const QStringView v = decoded(utf8);
      if (op == Op::Like) return like(v);
      if (op == Op::Eq || op == Op::Ne) return rs_compare::textEqual(v, text) == (op == Op::Eq);
      return relateOrder(rs_compare::textOrder(v, text), op);
    }
    case RecordStore::Kind::Bool:
      return relate(s.intAt(row, col) != 0, real != 0, op);
    case RecordStore::Kind::Int32:
    case RecordStore::Kind::Int64:
      if (isWhole) return relate(s.intAt(row, col), whole, op);
      return relate(double(s.intAt(row, col)), real, op);
    case RecordStore::Kind::Currency:
    case RecordStore::Kind::DateTime:
      return relate(s.intAt(row, col), whole, op);
    case RecordStore::Kind::Float:
    case RecordStore::Kind::Double:
      return relate(s.doubleAt(row, col), real, op);
    case RecordStore::Kind::Bytes:
    case RecordStore::Kind::Other:
      return false;
  }
  return false;
}

RsFilter::RsFilter(std::unique_ptr<Node> root) : root_(std::move(root)) {
  std::vector<Node*> nodes{root_.get()};
  while (!nodes.empty()) {
    Node* n = nodes.back();
    nodes.pop_back();
    for (const auto& c : n->children) nodes.push_back(c.get());
    if (n->type == Node::Compare && n->op == Op::Like && !n->nullLiteral) {
      n->scan = LikeScan::of(n->likeParts, n->likeAnchorStart, n->likeAnchorEnd);
      for (const QString& part : n->likeParts) {
        QString f = part;
        for (QChar& c : f)
          if (!c.isSurrogate()) c = QChar(foldTable()[c.unicode()]);
        n->foldedParts << f;
      }
    }
  }
}
RsFilter::~RsFilter() = default;

std::unique_ptr<RsFilter> RsFilter::parse(const QString& text, const RecordStore& store,
                                          QString& error) {
  try {
    Parser p(text, store);
    return std::unique_ptr<RsFilter>(new RsFilter(p.criteria()));
  } catch (const ParseError& e) {
    // A pasted text may be long: the message shows its beginning.
    const QString shown = text.size() > 200 ? text.left(200) + QStringLiteral("…") : text;
    error = QStringLiteral("Uvjet \"%1\" nije ispravan: %2.").arg(shown, e.message);
    return nullptr;
  }
}

QString RsFilter::Literal(const QVariant& value, int adoType) {
  if (!value.isValid() || value.isNull()) return QStringLiteral("NULL");
  const int type = value.metaType().id();
  if (adoType == AdoType::Date || adoType == AdoType::DBTimeStamp) {
    QDateTime dt;
    if (type == QMetaType::QDate)
      dt = QDateTime(value.toDate(), QTime(0, 0));
    else if (type == QMetaType::QDateTime)
      dt = value.toDateTime();
    else if (!parseDateTime(value.toString(), dt))
      return quotedText(value.toString());
    if (!dt.isValid()) return quotedText(value.toString());
    const bool midnight = dt.time() == QTime(0, 0);
    return QLatin1Char('#') +
           dt.toString(midnight ? QStringLiteral("dd.MM.yyyy")
                                : QStringLiteral("dd.MM.yyyy HH:mm:ss")) +
           QLatin1Char('#');
  }
  if (isNumberType(adoType)) {
    if (type == qMetaTypeId<Currency>()) return value.value<Currency>().toPlainString();
    if (type == QMetaType::Double || type == QMetaType::Float)
      return QString::number(value.toDouble(), 'g', 17);
    if (type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::Bool ||
        type == QMetaType::Short || type == QMetaType::UInt || type == QMetaType::ULongLong)
      return QString::number(value.toLongLong());
    // A typed number: one number token of the criteria (sign, digits, "." or ",", exponent).
    static const QRegularExpression number(
        QStringLiteral("^[+-]?(?=[.,]?[0-9])[0-9.,]*([eE][+-]?[0-9]+)?$"));
    const QString t = value.toString().trimmed();
    if (number.match(t).hasMatch()) return t;
  }
  return quotedText(value.toString());
}

namespace {

// A LIKE of one piece that is open at its end: "*X*" or "X*".
bool grows(const RsFilter::Node& n, const RsFilter::Node& o);

}  // namespace

bool RsFilter::narrows(const RsFilter& older) const {
  std::vector<std::pair<const Node*, const Node*>> pairs{{root_.get(), older.root_.get()}};
  while (!pairs.empty()) {
    const auto [n, o] = pairs.back();
    pairs.pop_back();
    // AND and OR keep a narrower child narrower; anything else must be the same test.
    if (n->type != o->type || n->children.size() != o->children.size()) return false;
    for (size_t i = 0; i < n->children.size(); ++i)
      pairs.emplace_back(n->children[i].get(), o->children[i].get());
    if (n->type != Node::Compare) continue;
    if (n->col != o->col || n->op != o->op || n->nullLiteral != o->nullLiteral) return false;
    if (n->op == Op::Like && !n->nullLiteral && grows(*n, *o)) continue;
    if (n->whole != o->whole || n->isWhole != o->isWhole || n->real != o->real ||
        n->text != o->text)
      return false;
  }
  return true;
}

namespace {

bool grows(const RsFilter::Node& n, const RsFilter::Node& o) {
  if (n.likeAnchorEnd || o.likeAnchorEnd || n.likeAnchorStart != o.likeAnchorStart ||
      n.likeParts.size() != 1 || o.likeParts.size() != 1)
    return false;
  // Texts are matched folded (foldTable) or, outside it, without regard to case: the longer
  // piece must hold the shorter one both ways.
  const QString &a = n.foldedParts.front(), &b = o.foldedParts.front();
  const QString &x = n.likeParts.front(), &y = o.likeParts.front();
  if (n.likeAnchorStart) return a.startsWith(b) && x.startsWith(y, Qt::CaseInsensitive);
  return a.contains(b) && x.contains(y, Qt::CaseInsensitive);
}

}  // namespace

bool RsFilter::matches(const RecordStore& store, uint32_t row) const {
  return root_->eval(store, row);
}

std::vector<char> RsFilter::matchAll(const RecordStore& store) const {
  const uint32_t n = store.rowCount();
  std::vector<char> live(n), hit(n);
  for (uint32_t r = 0; r < n; ++r) live[r] = !store.isDeleted(r);
  // A long list is filtered in parts side by side (the store is only read; each part writes
  // its own rows), so a key typed into a filter bar over a million rows is not kept waiting.
  constexpr uint32_t kPart = 1u << 18;
  const uint32_t parts =
      std::min<uint32_t>({n / kPart + 1, 4, std::max(1u, std::thread::hardware_concurrency())});
  if (parts <= 1) {
    root_->evalRows(store, hit, &live, 0, n);
    return hit;
  }
  std::vector<std::thread> others;
  const uint32_t step = n / parts + 1;
  for (uint32_t b = step; b < n; b += step)
    others.emplace_back([&, b] { root_->evalRows(store, hit, &live, b, std::min(n, b + step)); });
  root_->evalRows(store, hit, &live, 0, std::min(n, step));
  for (std::thread& t : others) t.join();
  return hit;
}
