#include "core/sy_json.h"
#include <cctype>
#include <cmath>
#include "core/sy_util_codepage.h"
#include "core/sylibclsstringbuilder.h"

namespace sy_json {

// ---------------------------------------------------------------- Decimal

namespace {

using int128 = __int128;
const int kMaxScale = 28;
const int128 kMax96 = (int128(1) << 96) - 1;

// Drops the last n digits of a digit text, rounding half to even; the result has no
// leading zeros (empty for zero).
QString dropDigits(const QString& digits, qsizetype n) {
  if (n <= 0) return digits;
  const QString padded =
      QString(qMax<qsizetype>(0, n - digits.size() + 1), QLatin1Char('0')) + digits;
  QString kept = padded.left(padded.size() - n);
  const QStringView dropped = QStringView(padded).mid(padded.size() - n);
  bool restNonZero = false;
  for (QChar c : dropped.mid(1)) restNonZero = restNonZero || c != QLatin1Char('0');
  const QChar first = dropped.front();
  const bool lastOdd = (kept.back().unicode() - '0') % 2 == 1;
  if (first > QLatin1Char('5') || (first == QLatin1Char('5') && (restNonZero || lastOdd))) {
    qsizetype i = kept.size() - 1;
    while (i >= 0 && kept[i] == QLatin1Char('9')) kept[i--] = QLatin1Char('0');
    if (i < 0)
      kept.prepend(QLatin1Char('1'));
    else
      kept[i] = QChar(char16_t(kept[i].unicode() + 1));
  }
  while (kept.startsWith(QLatin1Char('0'))) kept.remove(0, 1);
  return kept;
}

bool isDigit(QChar c) {
  return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

}  // namespace

Decimal Decimal::fromInt(qint64 v) {
  Decimal d;
  d.mantissa_ = v;
  return d;
}

bool Decimal::parse(QStringView text, Decimal* out) {
  qsizetype i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
    negative = text[i++] == QLatin1Char('-');
  QString digits;
  qsizetype decimals = 0;
  bool point = false, any = false;
  for (; i < text.size(); ++i) {
    if (isDigit(text[i])) {
      any = true;
      if (!(digits.isEmpty() && text[i] == QLatin1Char('0'))) digits += text[i];
      if (point) ++decimals;
    } else if (text[i] == QLatin1Char('.') && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (!any) return false;
  qint64 exponent = 0;
  if (i < text.size() && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
    ++i;
    bool expNegative = false;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
      expNegative = text[i++] == QLatin1Char('-');
    const qsizetype expFrom = i;
    for (; i < text.size() && isDigit(text[i]); ++i) {
      if (exponent < 100000) exponent = exponent * 10 + (text[i].unicode() - '0');
    }
    if (i == expFrom) return false;
    if (expNegative) exponent = -exponent;
  }
  if (i != text.size()) return false;

  qint64 scale = qint64(decimals) - exponent;
  // Zero, whatever its exponent; also a value far below the smallest decimal.
  if (digits.isEmpty() || scale > kMaxScale + digits.size() + 1) {
    *out = Decimal();
    return true;
  }
  if (scale < 0) {
    if (digits.size() - scale > 29) return false;
    digits += QString(qsizetype(-scale), QLatin1Char('0'));
    scale = 0;
  }
  if (scale > kMaxScale) {
    digits = dropDigits(digits, qsizetype(scale - kMaxScale));
    scale = kMaxScale;
  }
  while (digits.size() > 29 && scale > 0) {
    digits = dropDigits(digits, 1);
    --scale;
  }
  if (digits.size() > 29) return false;
  int128 m = 0;
  for (QChar c : digits) m = m * 10 + (c.unicode() - '0');
  while (m > kMax96 && scale > 0) {
    digits = dropDigits(digits, 1);
    --scale;
    m = 0;
    for (QChar c : digits) m = m * 10 + (c.unicode() - '0');
  }
  if (m > kMax96) return false;
  out->mantissa_ = negative ? -m : m;
  out->scale_ = int(scale);
  return true;
}

QString Decimal::toString() const {
  int128 m = mantissa_ < 0 ? -mantissa_ : mantissa_;
  QString digits;
  do {
    digits.prepend(QChar(char16_t('0' + int(m % 10))));
    m /= 10;
  } while (m > 0);
  if (digits.size() <= scale_)
    digits.prepend(QString(scale_ - digits.size() + 1, QLatin1Char('0')));
  QString text = digits;
  if (scale_ > 0) {
    text.insert(text.size() - scale_, QLatin1Char('.'));
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
  }
  if (mantissa_ < 0) text.prepend(QLatin1Char('-'));
  return text;
}

double Decimal::toDouble() const {
  return toString().toDouble();
}

bool Decimal::toCurrency(Currency* out) const {
  int128 m = mantissa_ < 0 ? -mantissa_ : mantissa_;
  if (scale_ <= 4) {
    for (int s = scale_; s < 4; ++s) m *= 10;
  } else {
    int128 divisor = 1;
    for (int s = 4; s < scale_; ++s) divisor *= 10;
    const int128 rest = m % divisor;
    m /= divisor;
    if (rest * 2 > divisor || (rest * 2 == divisor && (m & 1))) ++m;
  }
  if (mantissa_ < 0) m = -m;
  if (m > int128(INT64_MAX) || m < int128(INT64_MIN)) return false;
  *out = Currency::fromRaw(int64_t(m));
  return true;
}

bool Decimal::toInt64(qint64* out) const {
  int128 m = mantissa_;
  for (int s = 0; s < scale_; ++s) m /= 10;
  if (m > int128(INT64_MAX) || m < int128(INT64_MIN)) return false;
  *out = qint64(m);
  return true;
}

bool Decimal::operator==(const Decimal& o) const {
  return toString() == o.toString();
}

// ---------------------------------------------------------------- Value

Value::Value(float v) : v_(std::isfinite(v) ? QString::number(v, 'g', 7).toDouble() : double(v)) {}

Value Value::null() {
  Value v;
  v.v_ = NullTag{};
  return v;
}

Value Value::newDictionary() {
  return Value(std::make_shared<Dictionary>());
}
Value Value::newCollection() {
  return Value(std::make_shared<Collection>());
}

Value::Type Value::type() const {
  return Type(v_.index());
}

bool Value::isNumber() const {
  const Type t = type();
  return t == Type::Integer || t == Type::Double || t == Type::Currency || t == Type::Decimal;
}

Dictionary* Value::dict() const {
  const auto* p = std::get_if<std::shared_ptr<Dictionary>>(&v_);
  return p ? p->get() : nullptr;
}

Collection* Value::coll() const {
  const auto* p = std::get_if<std::shared_ptr<Collection>>(&v_);
  return p ? p->get() : nullptr;
}

Value Value::operator[](const QString& key) const {
  return dict() ? dict()->value(key) : Value();
}

Value Value::item(int index) const {
  return coll() ? coll()->item(index) : Value();
}

QString Value::toText() const {
  switch (type()) {
    case Type::Text:
      return std::get<QString>(v_);
    case Type::Bool:
      return std::get<bool>(v_) ? QStringLiteral("true") : QStringLiteral("false");
    case Type::Integer:
      return QString::number(std::get<qint64>(v_));
    case Type::Double: {
      const double d = std::get<double>(v_);
      return std::isfinite(d) ? QString::number(d, 'g', 15) : QString();
    }
    case Type::Currency:
      return std::get<::Currency>(v_).toPlainString();
    case Type::Decimal:
      return std::get<Decimal>(v_).toString();
    default:
      return QString();
  }
}

bool Value::toBool() const {
  if (const bool* b = std::get_if<bool>(&v_)) return *b;
  return isNumber() && toDouble() != 0;
}

double Value::toDouble() const {
  switch (type()) {
    case Type::Integer:
      return double(std::get<qint64>(v_));
    case Type::Double:
      return std::get<double>(v_);
    case Type::Currency:
      return std::get<::Currency>(v_).toDouble();
    case Type::Decimal:
      return std::get<Decimal>(v_).toDouble();
    case Type::Text:
      return std::get<QString>(v_).toDouble();
    default:
      return 0;
  }
}

qint64 Value::toInt64() const {
  qint64 n = 0;
  if (const auto* i = std::get_if<qint64>(&v_)) return *i;
  if (const auto* d = std::get_if<Decimal>(&v_)) return d->toInt64(&n) ? n : 0;
  return qint64(toDouble());
}

bool Value::toDecimal(Decimal* out) const {
  if (const auto* d = std::get_if<Decimal>(&v_)) {
    *out = *d;
    return true;
  }
  return isNumber() && Decimal::parse(toText(), out);
}

QDateTime Value::toDateTime() const {
  const auto* d = std::get_if<QDateTime>(&v_);
  return d ? *d : QDateTime();
}

bool Dictionary::add(const QString& key, const Value& value) {
  if (index_.contains(key)) return false;
  index_.insert(key, int(entries_.size()));
  entries_.append({key, value});
  return true;
}

void Dictionary::set(const QString& key, const Value& value) {
  const auto it = index_.constFind(key);
  if (it == index_.constEnd())
    add(key, value);
  else
    entries_[*it].second = value;
}

Value Dictionary::value(const QString& key) const {
  const auto it = index_.constFind(key);
  return it == index_.constEnd() ? Value() : entries_.at(*it).second;
}

Value Collection::item(int index) const {
  return index >= 1 && index <= items_.size() ? items_.at(index - 1) : Value();
}

// ---------------------------------------------------------------- reader

namespace {

const QString kNumberChars = QStringLiteral("+-0123456789.eE");
// Deeper nesting than any service sends; it only guards the stack against hostile text.
const int kMaxDepth = 512;

class Reader {
 public:
  explicit Reader(const QString& text) : t_(text) {}

  Value parse() {
    skip();
    if (atEnd() || (t_[pos_] != QLatin1Char('{') && t_[pos_] != QLatin1Char('['))) {
      error(QStringLiteral("Invalid JSON"));
      return Value();
    }
    return t_[pos_] == QLatin1Char('{') ? readObject() : readArray();
  }

  QString errors;

 private:
  bool atEnd() const { return pos_ >= t_.size(); }
  void error(const QString& line) { errors += line + QStringLiteral("\r\n"); }
  QString position() const { return QString::number(pos_ + 1); }

  // Passes over blanks, tabs, line breaks, parentheses and // and /* */ comments.
  void skip() {
    enum { Plain, Slash, Line, Block, BlockStar } state = Plain;
    for (; !atEnd(); ++pos_) {
      const QChar c = t_[pos_];
      switch (state) {
        case Plain:
          if (c == QLatin1Char('/'))
            state = Slash;
          else if (!(c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') ||
                     c == QLatin1Char('\n') || c == QLatin1Char('(') || c == QLatin1Char(')') ||
                     c == QLatin1Char('*')))
            return;
          break;
        case Slash:
          if (c == QLatin1Char('/'))
            state = Line;
          else if (c == QLatin1Char('*'))
            state = Block;
          else if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char(' ') ||
                   c == QLatin1Char('\t'))
            state = Plain;
          else
            return;
          break;
        case Line:
          if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) state = Plain;
          break;
        case Block:
          if (c == QLatin1Char('*')) state = BlockStar;
          break;
        case BlockStar:
          if (c == QLatin1Char('/'))
            state = Plain;
          else if (c != QLatin1Char('*'))
            state = Block;
          break;
      }
    }
  }

  static bool dropped(QChar c) {
    return c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('\t') ||
           c == QLatin1Char(' ');
  }

  QString readKey() {
    skip();
    QString key;
    QChar quote;
    while (!atEnd()) {
      const QChar c = t_[pos_];
      if (!quote.isNull()) {
        ++pos_;
        if (c == quote) {
          // After the closing quote only blanks and comments may stand before the colon.
          skip();
          if (!atEnd() && t_[pos_] == QLatin1Char(':')) {
            ++pos_;
          } else {
            error(QStringLiteral("Invalid Key at position ") + position() + QStringLiteral(" : ") +
                  key);
          }
          return key;
        }
        if (!dropped(c)) key += c;
      } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
        quote = c;
        ++pos_;
      } else if (c == QLatin1Char(':')) {
        ++pos_;
        return key;
      } else {
        if (!dropped(c)) key += c;
        ++pos_;
      }
    }
    return key;
  }

  // A value; false with the reason when a number cannot be read. A bad truth value or
  // null stops the reading of the enclosing object or array.
  bool readValue(Value* out, QString* why) {
    skip();
    const QChar c = atEnd() ? QChar() : t_[pos_];
    if (c == QLatin1Char('{')) {
      *out = readObject();
    } else if (c == QLatin1Char('[')) {
      *out = readArray();
    } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
      *out = readString();
    } else if (c == QLatin1Char('t') || c == QLatin1Char('f')) {
      *out = readBool();
    } else if (c == QLatin1Char('n')) {
      *out = readNull();
    } else {
      return readNumber(out, why);
    }
    return true;
  }

  Value readObject() {
    Value result = Value::newDictionary();
    readMembers(QLatin1Char('}'), [&] {
      const QString key = readKey();
      Value v;
      QString why;
      if (!readValue(&v, &why)) {
        error(why + QStringLiteral(": ") + key);
        stop_ = true;
      } else if (!result.dict()->add(key, v)) {
        error(QStringLiteral("Duplicate key: ") + key);
        stop_ = true;
      }
    });
    return result;
  }

  Value readArray() {
    Value result = Value::newCollection();
    readMembers(QLatin1Char(']'), [&] {
      Value v;
      QString why;
      if (!readValue(&v, &why)) {
        error(why + QStringLiteral(": ") + t_.mid(pos_, 20));
        stop_ = true;
      } else {
        result.coll()->add(v);
      }
    });
    return result;
  }

  // The loop of an object or array from its opening bracket: commas are passed over (also
  // missing or repeated ones), readMember reads each member until the closing bracket, the
  // end of the text or a problem.
  template <typename ReadMember>
  void readMembers(QChar close, ReadMember readMember) {
    if (!enter()) return;
    ++pos_;
    while (!stop_) {
      skip();
      if (atEnd()) {
        error(QStringLiteral("Missing '") + close + QStringLiteral("': ") + t_.right(20));
        stop_ = true;
        break;
      }
      const QChar c = t_[pos_];
      if (c == close || c == QLatin1Char(',')) {
        ++pos_;
        if (c == close) break;
        continue;
      }
      readMember();
    }
    --depth_;
  }

  bool enter() {
    if (++depth_ <= kMaxDepth) return true;
    error(QStringLiteral("Nesting too deep at position ") + position());
    stop_ = true;
    --depth_;
    return false;
  }

  Value readString() {
    const QChar quote = t_[pos_++];
    QString s;
    while (!atEnd() && t_[pos_] != quote) {
      QChar c = t_[pos_++];
      if (c == QLatin1Char('\\') && !atEnd()) {
        c = t_[pos_++];
        switch (c.unicode()) {
          case 'b':
            c = QChar(8);
            break;
          case 'f':
            c = QChar(12);
            break;
          case 'n':
            c = QChar(10);
            break;
          case 'r':
            c = QChar(13);
            break;
          case 't':
            c = QChar(9);
            break;
          case 'u': {
            const QString hex = t_.mid(pos_, 4);
            bool ok = hex.size() == 4;
            for (QChar h : hex) ok = ok && isxdigit(h.toLatin1()) && h.unicode() < 128;
            if (ok) {
              c = QChar(char16_t(hex.toUInt(nullptr, 16)));
              pos_ += 4;
            }
            break;
          }
          default:
            break;  // the character itself
        }
      }
      s += c;
    }
    if (!atEnd()) ++pos_;
    return Value(s);
  }

  Value readBool() {
    if (QStringView(t_).mid(pos_).startsWith(QLatin1String("true"))) {
      pos_ += 4;
      return Value(true);
    }
    if (QStringView(t_).mid(pos_).startsWith(QLatin1String("false"))) {
      pos_ += 5;
      return Value(false);
    }
    error(QStringLiteral("Invalid Boolean at position ") + position() + QStringLiteral(" : ") +
          t_.mid(pos_));
    stop_ = true;
    return Value(false);
  }

  Value readNull() {
    if (QStringView(t_).mid(pos_).startsWith(QLatin1String("null"))) {
      pos_ += 4;
      return Value::null();
    }
    error(QStringLiteral("Invalid null value at position ") + position() + QStringLiteral(" : ") +
          t_.mid(pos_));
    stop_ = true;
    return Value();
  }

  bool readNumber(Value* out, QString* why) {
    qsizetype end = pos_;
    while (end < t_.size() && kNumberChars.contains(t_[end])) ++end;
    Decimal d;
    if (!Decimal::parse(QStringView(t_).mid(pos_, end - pos_), &d)) {
      *why = QStringLiteral("Invalid number");
      return false;
    }
    pos_ = end;
    *out = Value(d);
    return true;
  }

  const QString& t_;
  qsizetype pos_ = 0;
  int depth_ = 0;
  bool stop_ = false;
};

// ---------------------------------------------------------------- writer

QString hex4(uint code) {
  return QString::number(code, 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

void escapeText(const QString& s, syLibClsStringBuilder& out) {
  QString r;
  r.reserve(s.size() + 8);
  for (QChar c : s) {
    switch (c.unicode()) {
      case '"':
      case '\\':
      case '/':
        r += QLatin1Char('\\');
        r += c;
        break;
      case 8:
        r += QStringLiteral("\\b");
        break;
      case 12:
        r += QStringLiteral("\\f");
        break;
      case 10:
        r += QStringLiteral("\\n");
        break;
      case 13:
        r += QStringLiteral("\\r");
        break;
      case 9:
        r += QStringLiteral("\\t");
        break;
      default:
        if (c.unicode() >= 32 && c.unicode() <= 126)
          r += c;
        else
          r += QStringLiteral("\\u") + hex4(c.unicode());
    }
  }
  out.Append(QLatin1Char('"') + r + QLatin1Char('"'));
}

void write(const Value& v, syLibClsStringBuilder& out) {
  switch (v.type()) {
    case Value::Type::Nothing:
      return;
    case Value::Type::Null:
      out.Append(QStringLiteral("null"));
      return;
    case Value::Type::Bool:
      out.Append(v.toText());
      return;
    case Value::Type::Text:
      escapeText(v.toText(), out);
      return;
    case Value::Type::Date: {
      const QDateTime dt = v.toDateTime();
      QString text = dt.date().toString(QStringLiteral("dd.MM.yyyy"));
      if (dt.time() != QTime(0, 0)) text += dt.time().toString(QStringLiteral(" HH:mm:ss"));
      out.Append(QLatin1Char('"') + text + QLatin1Char('"'));
      return;
    }
    case Value::Type::Dictionary: {
      out.Append(QStringLiteral("{"));
      bool first = true;
      for (const auto& [key, value] : v.dict()->entries()) {
        if (!first) out.Append(QStringLiteral(","));
        first = false;
        // Keys are escaped as texts are, so a key with a quote still gives valid JSON.
        escapeText(key, out);
        out.Append(QStringLiteral(":"));
        write(value, out);
      }
      out.Append(QStringLiteral("}"));
      return;
    }
    case Value::Type::Collection: {
      out.Append(QStringLiteral("["));
      bool first = true;
      for (const Value& item : v.coll()->items()) {
        if (!first) out.Append(QStringLiteral(","));
        first = false;
        write(item, out);
      }
      out.Append(QStringLiteral("]"));
      return;
    }
    case Value::Type::Double:
      // JSON has no text for infinity or NaN.
      if (!std::isfinite(v.toDouble())) {
        out.Append(QStringLiteral("null"));
        return;
      }
      out.Append(v.toText());
      return;
    default:
      out.Append(v.toText());
  }
}

QString recordEscape(const QString& s) {
  QString r;
  for (QChar c : s) {
    switch (c.unicode()) {
      case 8:
        r += QStringLiteral("\\b");
        break;
      case 9:
        r += QStringLiteral("\\t");
        break;
      case 10:
        r += QStringLiteral("\\n");
        break;
      case 12:
        r += QStringLiteral("\\f");
        break;
      case 13:
        r += QStringLiteral("\\r");
        break;
      case '"':
      case '\'':
      case '\\':
        r += QLatin1Char('\\');
        r += c;
        break;
      default:
        if (c == QLatin1Char('{') || c == QLatin1Char('}') || c.unicode() < 32 ||
            c.unicode() > 127) {
          const QByteArray b = sy_util::TextToCodePage(QString(c), sy_util::CpWin1250);
          r += QStringLiteral("\\u") + hex4(b.isEmpty() ? uint('?') : uint(uchar(b.at(0))));
        } else {
          r += c;
        }
    }
  }
  return r;
}

}  // namespace

Value ParseJson(const QString& text, QString* errors) {
  Reader reader(text);
  Value v = reader.parse();
  if (errors) *errors = reader.errors;
  return v;
}

QString ToJson(const Value& value) {
  syLibClsStringBuilder out;
  write(value, out);
  return out.toString();
}

QString RecordsToText(const QList<QList<QPair<QString, QString>>>& records) {
  if (records.isEmpty()) return QString();
  syLibClsStringBuilder out;
  out.Append(QStringLiteral("( {\"Records\": [\r\n"));
  bool first = true;
  for (const auto& record : records) {
    if (!first) out.Append(QStringLiteral(",\r\n"));
    first = false;
    QStringList fields;
    for (const auto& [name, value] : record)
      fields << QLatin1Char('"') + name + QStringLiteral("\":\"") + recordEscape(value) +
                    QLatin1Char('"');
    out.Append(QLatin1Char('{') + fields.join(QLatin1Char(',')) + QLatin1Char('}'));
  }
  out.Append(QStringLiteral("\r\n], \"RecordCount\":\"") + QString::number(records.size()) +
             QStringLiteral("\" } )"));
  return out.toString();
}

QString PairListToText(const QString& list) {
  if (list.isEmpty()) return QString();
  QList<QList<QPair<QString, QString>>> records;
  for (const QString& r : list.split(QLatin1Char('|'))) {
    QList<QPair<QString, QString>> record;
    const QStringList parts = r.isEmpty() ? QStringList() : r.split(QLatin1Char('~'));
    for (qsizetype i = 0; i < parts.size(); i += 2)
      record.append({parts[i], i + 1 < parts.size() ? parts[i + 1] : QString()});
    records.append(record);
  }
  return RecordsToText(records);
}

}  // namespace sy_json
