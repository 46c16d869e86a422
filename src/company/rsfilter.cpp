#include "company/rsfilter.h"
#include <QRegularExpression>
#include <cmath>
#include <stdexcept>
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

  bool eval(const RecordStore& s, uint32_t row) const;
  bool like(QStringView v) const;
};

namespace {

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
  v = rs_compare::rtrimmed(v);
  if (likeParts.isEmpty()) return !(likeAnchorStart && likeAnchorEnd) || v.isEmpty();
  qsizetype from = 0;
  for (qsizetype i = 0; i < likeParts.size(); ++i) {
    const QString& part = likeParts[i];
    const bool first = i == 0, last = i == likeParts.size() - 1;
    if (first && likeAnchorStart) {
      if (!v.startsWith(part, Qt::CaseInsensitive)) return false;
      from = part.size();
      if (last && likeAnchorEnd) return v.size() == part.size();
      continue;
    }
    if (last && likeAnchorEnd)
      return v.size() - part.size() >= from && v.endsWith(part, Qt::CaseInsensitive);
    const qsizetype at = v.indexOf(part, from, Qt::CaseInsensitive);
    if (at < 0) return false;
    from = at + part.size();
  }
  return true;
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
      const QString v = s.textAt(row, col);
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

RsFilter::RsFilter(std::unique_ptr<Node> root) : root_(std::move(root)) {}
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

bool RsFilter::matches(const RecordStore& store, uint32_t row) const {
  return root_->eval(store, row);
}
