#include "core/sy_json.h"
#include <gtest/gtest.h>

using namespace sy_json;

namespace {
// The error lines of one read.
QStringList errorLines(const QString& text) {
  QString errors;
  ParseJson(text, &errors);
  QStringList lines = errors.split(QStringLiteral("\r\n"));
  EXPECT_TRUE(lines.last().isEmpty()) << "every line ends with CR LF";
  lines.removeLast();
  return lines;
}
}  // namespace

TEST(Json, ReadsValuesOfEveryKind) {
  QString errors = "old";
  const Value v = ParseJson(
      R"({"a": 1, "b": [true, false, null], "c": "x\ny", "d": -12.50e1, "e": {}, "f": "\u010d\"\\\/\t"})",
      &errors);
  EXPECT_EQ(errors, "");
  ASSERT_NE(v.dict(), nullptr);
  EXPECT_EQ(v.dict()->count(), 6);
  EXPECT_EQ(v["a"].type(), Value::Type::Decimal);
  EXPECT_EQ(v["a"].toInt64(), 1);
  const Value b = v["b"];
  ASSERT_NE(b.coll(), nullptr);
  ASSERT_EQ(b.coll()->count(), 3);
  EXPECT_EQ(b.item(1).type(), Value::Type::Bool);
  EXPECT_TRUE(b.item(1).toBool());
  EXPECT_FALSE(b.item(2).toBool());
  EXPECT_TRUE(b.item(3).isNull());
  EXPECT_TRUE(b.item(4).isNothing());
  EXPECT_EQ(v["c"].toText(), "x\ny");
  EXPECT_EQ(v["d"].toText(), "-125");
  EXPECT_EQ(v["e"].dict()->count(), 0);
  EXPECT_EQ(v["f"].toText(), QStringLiteral("č\"\\/\t"));
  EXPECT_TRUE(v["missing"].isNothing());
  QStringList keys;
  for (const auto& e : v.dict()->entries()) keys << e.first;
  EXPECT_EQ(keys, QStringList({"a", "b", "c", "d", "e", "f"}));  // order kept
}

TEST(Json, LenientForms) {
  // Bare keys, single quotes, missing commas, comments, blanks inside a quoted key.
  const Value v = ParseJson(
      "// start\n{a: 1 b:'two' /* note */ \"two words\": 3,\r\n"
      "// line with a/slash\n'c':'it\\'s', \"q\":'say \"hi\"'}");
  ASSERT_NE(v.dict(), nullptr);
  EXPECT_EQ(v["a"].toText(), "1");
  EXPECT_EQ(v["b"].toText(), "two");
  EXPECT_EQ(v["twowords"].toText(), "3");
  EXPECT_EQ(v["c"].toText(), "it's");
  EXPECT_EQ(v["q"].toText(), "say \"hi\"");
  EXPECT_EQ(ParseJson("[1,,2,]").coll()->count(), 2);
  EXPECT_EQ(ParseJson("  /** doc **/ [1]").coll()->count(), 1);
  EXPECT_EQ(ParseJson("{'Case':1,'case':2}").dict()->count(), 2);  // keys are exact
}

TEST(Json, Numbers) {
  struct Case {
    const char* text;
    const char* value;  // nullptr: not a number
  };
  const Case cases[] = {
      {"0", "0"},
      {"-0.0", "0"},
      {"1.5", "1.5"},
      {"+7", "7"},
      {".5", "0.5"},
      {"5.", "5"},
      {"1e3", "1000"},
      {"2.5E-3", "0.0025"},
      {"79228162514264337593543950335", "79228162514264337593543950335"},
      {"0.12345678901234567890123456789", "0.1234567890123456789012345679"},  // 28 decimals
      {"9.99999999999999999999999999999", "10"},
      {"1e-40", "0"},
      {"79228162514264337593543950336", nullptr},
      {"1e29", nullptr},
      {"1e", nullptr},
      {"1e+", nullptr},
      {"-", nullptr},
      {"1.2.3", nullptr},
      {"1-2", nullptr},
      {"", nullptr},
  };
  for (const auto& c : cases) {
    Decimal d;
    const bool ok = Decimal::parse(QString::fromLatin1(c.text), &d);
    EXPECT_EQ(ok, c.value != nullptr) << c.text;
    if (ok && c.value) {
      EXPECT_EQ(d.toString(), c.value) << c.text;
    }
  }
  Decimal d;
  ASSERT_TRUE(Decimal::parse(u"12.34565", &d));
  Currency cur;
  ASSERT_TRUE(d.toCurrency(&cur));
  EXPECT_EQ(cur.raw(), 123456);  // half to even
  ASSERT_TRUE(Decimal::parse(u"-0.00015", &d));
  ASSERT_TRUE(d.toCurrency(&cur));
  EXPECT_EQ(cur.raw(), -2);
  ASSERT_TRUE(Decimal::parse(u"1e20", &d));
  EXPECT_FALSE(d.toCurrency(&cur));
  EXPECT_DOUBLE_EQ(ParseJson("[2.25]").item(1).toDouble(), 2.25);
}

TEST(Json, BadTextGivesWhatWasReadAndErrorLines) {
  struct Case {
    const char* text;
    QStringList errors;
  };
  const Case cases[] = {
      {"", {"Invalid JSON"}},
      {"  \"a\"", {"Invalid JSON"}},
      {"{\"a\":1,\"b\":2", {"Missing '}': {\"a\":1,\"b\":2"}},
      {"{\"a\":1,\"b\":[1,2", {"Missing ']': {\"a\":1,\"b\":[1,2"}},
      {"{\"a\":1,\"a\":2}", {"Duplicate key: a"}},
      {"[tru, 1]", {"Invalid Boolean at position 2 : tru, 1]"}},
      {"{\"n\": nul}", {"Invalid null value at position 7 : nul}"}},
      {"{\"a\": x}", {"Invalid number: a"}},
      {"[1, @@, 2]", {"Invalid number: @@, 2]"}},
      {"{\"a\" 1}", {"Invalid Key at position 6 : a"}},
      {"{\"s\": \"open", {"Missing '}': {\"s\": \"open"}},
  };
  for (const auto& c : cases) EXPECT_EQ(errorLines(c.text), c.errors) << c.text;

  const Value v = ParseJson("{\"a\":1,\"b\":{\"c\":[1,2");
  EXPECT_EQ(v["a"].toInt64(), 1);
  EXPECT_EQ(v["b"]["c"].coll()->count(), 2);
  const Value dup = ParseJson("{\"a\":1,\"a\":2,\"z\":3}");
  EXPECT_EQ(dup["a"].toInt64(), 1);
  EXPECT_TRUE(dup["z"].isNothing());  // reading stops at the problem
  EXPECT_TRUE(ParseJson("[tru, 1]").item(1).type() == Value::Type::Bool);
  EXPECT_EQ(ParseJson("[tru, 1]").coll()->count(), 1);
  EXPECT_EQ(ParseJson("{\"a\" 1}")["a"].toInt64(), 1);  // the key is used
  EXPECT_EQ(ParseJson("{\"s\": \"open")["s"].toText(), "open");
  EXPECT_TRUE(ParseJson("nothing").isNothing());
}

TEST(Json, DeepNestingStopsInsteadOfExhaustingTheStack) {
  const QString deep = QString(100000, QLatin1Char('['));
  QString errors;
  const Value v = ParseJson(deep, &errors);
  EXPECT_NE(v.coll(), nullptr);
  EXPECT_TRUE(errors.startsWith("Nesting too deep at position 513"))
      << errors.left(80).toStdString();
  EXPECT_EQ(ParseJson(QString(500, '[') + QString(500, ']')).coll()->count(), 1);
}

TEST(Json, Writes) {
  Value root = Value::newDictionary();
  Dictionary* d = root.dict();
  d->add("a", Value(1.5));
  d->add("txt", Value(QStringLiteral("say \"é\"/\\\r\n\t\b\f č")));
  Value list = Value::newCollection();
  list.coll()->add(Value(true));
  list.coll()->add(Value::null());
  list.coll()->add(Value(qint64(-3)));
  list.coll()->add(Value(Currency::fromRaw(125000)));
  list.coll()->add(Value());
  d->add("l", list);
  d->add("date", Value(QDate(2024, 3, 5)));
  d->add("time", Value(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))));
  d->add("k\"ey", Value("v"));
  d->add("nan", Value(std::nan("")));
  d->add("big", Value(1e20));
  Decimal dec;
  ASSERT_TRUE(Decimal::parse(u"-0.000001", &dec));
  d->add("dec", Value(dec));
  EXPECT_EQ(
      ToJson(root),
      QStringLiteral(
          R"({"a":1.5,"txt":"say \"\u00E9\"\/\\\r\n\t\b\f \u010D","l":[true,null,-3,12.5,],)"
          R"("date":"05.03.2024","time":"05.03.2024 14:07:09","k\"ey":"v","nan":null,"big":1e+20,)"
          R"("dec":-0.000001})"));
  EXPECT_EQ(ToJson(Value()), "");
  // A single-precision value writes the digits it holds, not those of its double.
  EXPECT_EQ(ToJson(Value(0.1f)), "0.1");
  EXPECT_EQ(ToJson(Value(1234567.5f)), "1234568");
  EXPECT_EQ(ToJson(Value(-2.25f)), "-2.25");
  EXPECT_EQ(ToJson(Value(QString())), "\"\"");
  // What the writer writes, the reader reads back.
  const Value back = ParseJson(ToJson(root));
  EXPECT_EQ(back["txt"].toText(), d->value("txt").toText());
  EXPECT_EQ(back["l"].item(4).toText(), "12.5");
}

TEST(Json, RecordsText) {
  EXPECT_EQ(PairListToText("SIF~001~NAZ~Čaj {1}|SIF~002~NAZ~it's \"x\""),
            QStringLiteral("( {\"Records\": [\r\n"
                           "{\"SIF\":\"001\",\"NAZ\":\"\\u00C8aj \\u007B1\\u007D\"},\r\n"
                           "{\"SIF\":\"002\",\"NAZ\":\"it\\'s \\\"x\\\"\"}\r\n"
                           "], \"RecordCount\":\"2\" } )"));
  EXPECT_TRUE(PairListToText("").isNull());
  EXPECT_TRUE(RecordsToText({}).isNull());
  EXPECT_EQ(PairListToText("A~1~B"),
            QStringLiteral(
                "( {\"Records\": [\r\n{\"A\":\"1\",\"B\":\"\"}\r\n], \"RecordCount\":\"1\" } )"));
}
