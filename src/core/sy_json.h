#pragma once
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <memory>
#include <variant>
#include "core/currency.h"

// JSON of the web services: a lenient reader (comments, single quotes, bare keys, missing
// commas) that reports problems as text lines instead of failing, and a compact writer.
namespace sy_json {

// A decimal fixed-point number as the Windows Decimal holds it: a mantissa of at most
// 96 bits and up to 28 decimals. Numbers read from JSON keep every digit they fit.
class Decimal {
 public:
  Decimal() = default;
  static Decimal fromInt(qint64 v);
  // Reads sign, digits, "." and an exponent; more decimals than fit are rounded half to
  // even. False when the text is no number or its value is too large.
  static bool parse(QStringView text, Decimal* out);

  // Plain text with "." and no exponent; trailing zero decimals are left off.
  QString toString() const;
  double toDouble() const;
  // Rounded half to even to four decimals; false when outside the currency range.
  bool toCurrency(Currency* out) const;
  // The whole part; false when it does not fit.
  bool toInt64(qint64* out) const;
  bool operator==(const Decimal& o) const;

 private:
  __int128 mantissa_ = 0;
  int scale_ = 0;
};

class Value;
class Dictionary;
class Collection;

// A value read from or written to JSON. Dictionaries and collections are shared, as
// objects are: copying a Value that holds one refers to the same one.
class Value {
 public:
  enum class Type {
    Nothing,
    Null,
    Bool,
    Integer,
    Double,
    Currency,
    Decimal,
    Text,
    Date,
    Dictionary,
    Collection
  };

  Value() = default;  // nothing: writes as an empty text
  static Value null();
  Value(bool v) : v_(v) {}
  Value(int v) : v_(qint64(v)) {}
  Value(qint64 v) : v_(v) {}
  Value(double v) : v_(v) {}
  // A single-precision value keeps the 7 significant digits it has ("0.1", not the
  // 0.100000001490116 of its double).
  Value(float v);
  Value(::Currency v) : v_(v) {}
  Value(const sy_json::Decimal& v) : v_(v) {}
  Value(const QString& v) : v_(v) {}
  Value(const char* v) : v_(QString::fromUtf8(v)) {}
  Value(const QDate& v) : v_(QDateTime(v, QTime(0, 0))) {}
  Value(const QDateTime& v) : v_(v) {}
  Value(std::shared_ptr<sy_json::Dictionary> v) : v_(std::move(v)) {}
  Value(std::shared_ptr<sy_json::Collection> v) : v_(std::move(v)) {}
  static Value newDictionary();
  static Value newCollection();

  Type type() const;
  bool isNothing() const { return type() == Type::Nothing; }
  bool isNull() const { return type() == Type::Null; }
  bool isNumber() const;

  // The dictionary or collection held, or nullptr.
  sy_json::Dictionary* dict() const;
  sy_json::Collection* coll() const;
  // A member of a dictionary, or nothing.
  Value operator[](const QString& key) const;
  // An item of a collection from 1, or nothing.
  Value item(int index) const;

  // Text of a text value, of a number ("." decimal point) or of a truth value
  // ("true", "false"); empty for the rest.
  QString toText() const;
  bool toBool() const;
  double toDouble() const;
  qint64 toInt64() const;
  // A number as an exact decimal, when it is one.
  bool toDecimal(sy_json::Decimal* out) const;
  QDateTime toDateTime() const;

 private:
  struct NullTag {
    bool operator==(const NullTag&) const { return true; }
  };
  std::variant<std::monostate, NullTag, bool, qint64, double, ::Currency, sy_json::Decimal, QString,
               QDateTime, std::shared_ptr<sy_json::Dictionary>,
               std::shared_ptr<sy_json::Collection>>
      v_;
};

// Key to value, keys compared exactly, in the order they were added.
class Dictionary {
 public:
  // False when the key is there already (the old value stays).
  bool add(const QString& key, const Value& value);
  // Adds or replaces.
  void set(const QString& key, const Value& value);
  bool contains(const QString& key) const { return index_.contains(key); }
  Value value(const QString& key) const;
  int count() const { return int(entries_.size()); }
  const QList<QPair<QString, Value>>& entries() const { return entries_; }

 private:
  QList<QPair<QString, Value>> entries_;
  QHash<QString, int> index_;
};

// Values in order, numbered from 1.
class Collection {
 public:
  void add(const Value& value) { items_.append(value); }
  int count() const { return int(items_.size()); }
  Value item(int index) const;
  const QList<Value>& items() const { return items_; }

 private:
  QList<Value> items_;
};

// Reads a JSON object or array. A text that does not begin (after blanks and comments)
// with "{" or "[" gives nothing and the error line "Invalid JSON". Every problem appends
// one line, ended by CR LF, to errors; what was read up to the problem is returned.
Value ParseJson(const QString& text, QString* errors = nullptr);

// The JSON text of a value, without blanks or line breaks.
QString ToJson(const Value& value);

// The records text of a list of records, each a list of field names and values:
// ( {"Records": [ ... ], "RecordCount":"n" } ). A null text for no records.
QString RecordsToText(const QList<QList<QPair<QString, QString>>>& records);
// The same of a list text: records separated by "|", in each names and values
// separated by "~".
QString PairListToText(const QString& list);

}  // namespace sy_json
