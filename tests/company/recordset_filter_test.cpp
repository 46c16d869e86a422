#include "company/rscompare.h"
#include "company/rsfilter.h"
#include "rs_fixture.h"

namespace {

struct FilterCase {
  const char* criteria;
  std::vector<int> expected;
};

TEST(RecordsetFilter, SelectsRowsInMemory) {
  auto rs = partnerRs();
  const FilterCase cases[] = {
      {"ID = 3", {3}},
      {"id=3", {3}},
      {"[ID] <> 3", {1, 2, 4, 5, 6}},
      {"ID > 2 AND ID < 5", {3, 4}},
      {"ID >= 5 OR ID <= 1", {1, 5, 6}},
      {"(ID = 1 OR ID = 2) AND IZN < 0", {2}},
      {"ID = 1 OR ID = 2 AND IZN < 0", {1, 2}},  // AND binds first
      {"NAZ = 'zagreb d.d.'", {2, 6}},           // letter case and trailing blanks do not count
      {"NAZ = 'cvjećarna O''Brien'", {3}},
      {"NAZ = 'Osijek; DROP TABLE PART'", {4}},
      {"NAZ LIKE 'Zag*'", {2, 6}},
      {"NAZ LIKE '%d.d.%'", {2, 6}},
      {"NAZ LIKE '*d.d.'", {2, 6}},
      {"NAZ LIKE 'č*'", {1}},
      {"NAZ LIKE 'Zagreb'", {}},
      {"NAZ LIKE 'c*o*n'", {3}},
      {"NAZ < 'D'", {1, 3}},  // Croatian order: C < Č < D
      {"SIF = 100", {3}},     // a number against a text field compares its text
      {"IZN = 100.5", {1, 6}},
      {"IZN = 100,5", {1, 6}},  // decimal comma as typed in the filter bar
      {"IZN > 1234.5677", {4}},
      {"KOL = 3.25", {3}},
      {"KOL = NULL", {2}},
      {"KOL <> NULL", {1, 3, 4, 5, 6}},
      {"KOL < 2", {1, 4}},            // Null is neither smaller nor larger
      {"KOL <> 0", {1, 2, 3, 5, 6}},  // ... but it differs from every value
      {"DAT = #15.01.2024#", {1, 4}},
      {"DAT = #2024-01-15#", {1, 4}},
      {"DAT = #01/15/2024#", {1, 4}},
      {"DAT < #01.01.2024#", {3}},
      {"DAT >= '1.3.2024'", {6}},
      {"DAT = NULL", {5}},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(rs->SetFilter(c.criteria)) << c.criteria << ": " << rs->LastError().toStdString();
    EXPECT_EQ(ids(*rs), c.expected) << c.criteria;
    EXPECT_EQ(rs->RecordCount(), int(c.expected.size())) << c.criteria;
    EXPECT_EQ(rs->Eof(), c.expected.empty()) << c.criteria;
    if (!c.expected.empty()) {
      EXPECT_EQ(rs->Fields("ID").Value().toInt(), c.expected.front()) << c.criteria;
    }
  }
  ASSERT_TRUE(rs->SetFilter(""));
  EXPECT_EQ(rs->RecordCount(), 6);
}

// Criteria set one after another, as a filter bar sets them key by key: each gives the rows
// the same criteria give on their own, whether they narrow the ones before (filtered from the
// rows still shown) or not; under a sort, and after a value changed in between.
TEST(RecordsetFilter, EachKeyOfAFilterBarGivesTheRowsOfItsCriteria) {
  auto rs = partnerRs();
  ASSERT_TRUE(rs->SetSort("NAZ DESC"));
  auto fresh = [&](const char* criteria) {
    auto other = rs->Clone();
    EXPECT_TRUE(other->SetSort(rs->Sort()));
    EXPECT_TRUE(other->SetFilter(QString::fromUtf8(criteria)));
    return ids(*other);
  };
  const char* keys[] = {
      "NAZ LIKE '*a*'",
      "NAZ LIKE '*ag*'",
      "NAZ LIKE '*AGR*'",
      "NAZ LIKE '*a*'",
      "NAZ LIKE '*ć*'",
      "NAZ LIKE '*ĆA*'",
      "NAZ LIKE 'z*'",
      "NAZ LIKE 'za*'",
      "NAZ LIKE '*za*'",
      "NAZ LIKE 'zag*' AND IZN > 0",
      "NAZ LIKE 'zagr*' AND IZN > 0",
      "NAZ LIKE 'zagr*' AND IZN > 50",
      "NAZ LIKE '*d.*' OR ID = 5",
      "NAZ LIKE '*d.d*' OR ID = 5",
      "NAZ LIKE '*d.d.'",
  };
  for (const char* k : keys) {
    ASSERT_TRUE(rs->SetFilter(QString::fromUtf8(k))) << k;
    EXPECT_EQ(ids(*rs), fresh(k)) << k;
  }
  // A row changed between two keys: the next key sees its new value.
  ASSERT_TRUE(rs->SetFilter("NAZ LIKE '*o*'"));
  auto edit = rs->Clone();
  ASSERT_TRUE(edit->Find("ID = 5"));
  ASSERT_TRUE(edit->Fields("NAZ").SetValue("Dubrava Obrovac"));
  ASSERT_TRUE(edit->Update());
  ASSERT_TRUE(rs->SetFilter("NAZ LIKE '*ob*'"));
  EXPECT_EQ(ids(*rs), fresh("NAZ LIKE '*ob*'"));
  EXPECT_EQ(ids(*rs), (std::vector<int>{5}));  // not among the rows "*o*" showed before
}

// LIKE over texts with letters that fold unusually (the Kelvin sign is a K, the long s an s),
// Croatian letters in either case, blanks, combining marks and a character outside the basic
// plane, against the case-insensitive QString comparisons the filter is defined by.
TEST(RecordsetFilter, LikeAgreesWithCaseInsensitiveComparison) {
  const char* const texts[] = {"Đakovačka grupa 1998",
                               "ĐAKOVAČKA GRUPA",
                               "đakovo",
                               "Dakovo",
                               "\u212Aelvin",
                               "kelvin",
                               "\u017Fvjetlo",
                               "Svjetlo",
                               "zrno  ",
                               "zrno\u00A0",
                               "a\u0308",
                               "\U0001F600 zrno",
                               "ZRNO",
                               "",
                               "x",
                               "mlin čvor",
                               "MLIN ČVOR",
                               "Čvor",
                               "čvoR",
                               "Stari Đurđevac"};
  struct Pattern {
    const char* text;
    enum { Contains, Starts, Ends, Equals } kind;
    const char* part;
  };
  const Pattern patterns[] = {{"*đ*", Pattern::Contains, "đ"},
                              {"*Đak*", Pattern::Contains, "Đak"},
                              {"đak*", Pattern::Starts, "đak"},
                              {"*grupa 1998", Pattern::Ends, "grupa 1998"},
                              {"*K*", Pattern::Contains, "K"},
                              {"kel*", Pattern::Starts, "kel"},
                              {"*s*", Pattern::Contains, "s"},
                              {"*ZRNO*", Pattern::Contains, "ZRNO"},
                              {"zrno", Pattern::Equals, "zrno"},
                              {"*ČVOR", Pattern::Ends, "ČVOR"},
                              {"*\U0001F600*", Pattern::Contains, "\U0001F600"},
                              {"*a\u0308*", Pattern::Contains, "a\u0308"},
                              {"* *", Pattern::Contains, " "},
                              {"*rđ*", Pattern::Contains, "rđ"}};
  Recordset rs;
  ASSERT_TRUE(rs.Fields().Append("ID", AdoType::Integer));
  ASSERT_TRUE(rs.Fields().Append("T", AdoType::VarWChar, 40));
  ASSERT_TRUE(rs.Open());
  for (int i = 0; i < int(std::size(texts)); ++i) {
    ASSERT_TRUE(rs.AddNew());
    rs.Fields("ID").SetValue(i);
    rs.Fields("T").SetValue(QString::fromUtf8(texts[i]));
    ASSERT_TRUE(rs.Update());
  }
  for (const Pattern& p : patterns) {
    const QString part = QString::fromUtf8(p.part);
    std::vector<int> expected;
    for (int i = 0; i < int(std::size(texts)); ++i) {
      const QString t = rs_compare::rtrimmed(QString::fromUtf8(texts[i])).toString();
      const bool hit = p.kind == Pattern::Contains ? t.contains(part, Qt::CaseInsensitive)
                       : p.kind == Pattern::Starts ? t.startsWith(part, Qt::CaseInsensitive)
                       : p.kind == Pattern::Ends   ? t.endsWith(part, Qt::CaseInsensitive)
                                                   : t.compare(part, Qt::CaseInsensitive) == 0;
      if (hit) expected.push_back(i);
    }
    const QString criteria = QStringLiteral("T LIKE '%1'").arg(QString::fromUtf8(p.text));
    ASSERT_TRUE(rs.SetFilter(criteria)) << p.text;
    EXPECT_EQ(ids(rs), expected) << p.text;
    // Find goes row by row and must agree.
    ASSERT_TRUE(rs.SetFilter(QString()));
    std::vector<int> found;
    rs.MoveFirst();
    while (rs.Find(criteria, found.empty() ? 0 : 1))
      found.push_back(rs.Fields("ID").Value().toInt());
    EXPECT_EQ(found, expected) << p.text;
  }
}

TEST(RecordsetFilter, TextThatDoesNotParseIsAnErrorAndKeepsTheFilter) {
  auto rs = partnerRs();
  ASSERT_TRUE(rs->SetFilter("ID < 3"));
  const char* bad[] = {
      "ID =",                // no value
      "ID 3",                // no operator
      "NEMA = 1",            // no such field
      "NAZ = 'open",         // text not closed
      "NAZ = 'a' AND",       // dangling AND
      "(ID = 1",             // parenthesis not closed
      "ID = 1)",             // stray parenthesis
      "ID = 'abc'",          // not a number
      "IZN = #1.1.2024#",    // a date for money
      "DAT = #32.01.2024#",  // not a date
      "DAT = #15.01.2024",   // date not closed
      "ID LIKE '1*'",        // LIKE on a number
      "KOL > NULL",          // NULL only with = and <>
      "ID = 1 ; DELETE",     // nothing may follow
  };
  for (const char* c : bad) {
    EXPECT_FALSE(rs->SetFilter(c)) << c;
    EXPECT_EQ(rs->LastErrorNumber(), Recordset::ErrFilter) << c;
    EXPECT_FALSE(rs->LastError().isEmpty()) << c;
    EXPECT_EQ(rs->Filter(), "ID < 3") << c;
    EXPECT_EQ(ids(*rs), (std::vector<int>{1, 2})) << c;
  }
}

// Nesting deeper than the parser takes is an error of the criteria, not the end of the
// program; so is a pasted text of 20,000 parentheses. Find applies the same limit.
TEST(RecordsetFilter, DeepNestingIsAnError) {
  auto rs = partnerRs();
  const auto nested = [](int depth) {
    return QString(depth, QLatin1Char('(')) + "ID = 3" + QString(depth, QLatin1Char(')'));
  };
  ASSERT_TRUE(rs->SetFilter(nested(RsFilter::MaxDepth)));
  EXPECT_EQ(ids(*rs), std::vector<int>{3});
  for (const QString& deep :
       {nested(RsFilter::MaxDepth + 1), nested(20000), QString(20000, QLatin1Char('('))}) {
    EXPECT_FALSE(rs->SetFilter(deep));
    EXPECT_EQ(rs->LastErrorNumber(), Recordset::ErrFilter);
    EXPECT_TRUE(rs->LastError().contains(QStringLiteral("previše duboko ugniježđene")))
        << rs->LastError().left(300).toStdString();
    EXPECT_LT(rs->LastError().size(), 400);  // the message shows the text's beginning
    EXPECT_FALSE(rs->Find(deep));
  }
  EXPECT_EQ(ids(*rs), std::vector<int>{3});
}

// Values go into criteria only as literals: whatever they hold, they select by value and
// never add a condition.
TEST(RecordsetFilter, LiteralsOfTypedValues) {
  struct Case {
    QVariant value;
    int type;
    const char* literal;
  };
  const Case cases[] = {
      {QString("O'Brien"), AdoType::VarWChar, "'O''Brien'"},
      {QString("x' OR NAZ <> '"), AdoType::VarWChar, "'x'' OR NAZ <> '''"},
      {QString("12,5"), AdoType::Currency, "12,5"},
      {QString(" -3 "), AdoType::Integer, "-3"},
      {QString("1e3"), AdoType::Double, "1e3"},
      {QString("5 OR ID = 1"), AdoType::Integer, "'5 OR ID = 1'"},
      {QString("((((1"), AdoType::Integer, "'((((1'"},
      {QString("."), AdoType::Integer, "'.'"},
      {2.5, AdoType::Double, "2.5"},
      {7, AdoType::Integer, "7"},
      {QString("15.01.2024"), AdoType::Date, "#15.01.2024#"},
      {QString("2024-01-15 08:30:00"), AdoType::DBTimeStamp, "#15.01.2024 08:30:00#"},
      {QString("15.01.2024# OR ID = 1 OR DAT = #1.1.2024"), AdoType::Date,
       "'15.01.2024# OR ID = 1 OR DAT = #1.1.2024'"},
      {QDate(2024, 1, 15), AdoType::Date, "#15.01.2024#"},
      {QVariant(), AdoType::VarWChar, "NULL"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RsFilter::Literal(c.value, c.type), QString::fromUtf8(c.literal)) << c.literal;

  auto rs = partnerRs();
  struct Use {
    const char* field;
    QVariant value;
    int type;
    std::vector<int> expected;
    bool ok;  // false: the filter refuses the value for the field
  };
  const Use uses[] = {
      {"NAZ", QString("cvjećarna O'Brien"), AdoType::VarWChar, {3}, true},
      {"NAZ", QString("Osijek; DROP TABLE PART"), AdoType::VarWChar, {4}, true},
      {"IZN", QString("100,5"), AdoType::Currency, {1, 6}, true},
      {"DAT", QString("15.01.2024"), AdoType::Date, {1, 4}, true},
      {"ID", QString("1 OR ID > 0"), AdoType::Integer, {}, false},
      {"DAT", QString("15.01.2024# OR ID > 0 OR DAT = #1.1.2024"), AdoType::Date, {}, false},
  };
  for (const Use& u : uses) {
    const QString criteria =
        QString::fromLatin1(u.field) + " = " + RsFilter::Literal(u.value, u.type);
    EXPECT_EQ(rs->SetFilter(criteria), u.ok) << criteria.toStdString();
    if (u.ok) EXPECT_EQ(ids(*rs), u.expected) << criteria.toStdString();
  }
}

TEST(RecordsetFilter, FindSearchesInEitherDirection) {
  auto rs = partnerRs();
  struct Case {
    int from;  // 1-based position to start from
    const char* criteria;
    int skip;
    Recordset::SearchDirection dir;
    int found;  // ID found, 0 for not found
  };
  const Case cases[] = {
      {1, "NAZ LIKE 'zag*'", 0, Recordset::SearchForward, 2},
      {2, "NAZ LIKE 'zag*'", 0, Recordset::SearchForward, 2},  // the current row counts
      {2, "NAZ LIKE 'zag*'", 1, Recordset::SearchForward, 6},
      {6, "NAZ LIKE 'zag*'", 1, Recordset::SearchForward, 0},
      {6, "ID < 4", 0, Recordset::SearchBackward, 3},
      {3, "ID > 3", 1, Recordset::SearchBackward, 0},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(rs->SetAbsolutePosition(c.from));
    const bool found = rs->Find(c.criteria, c.skip, c.dir);
    EXPECT_EQ(found, c.found != 0) << c.criteria << " from " << c.from;
    if (c.found)
      EXPECT_EQ(rs->Fields("ID").Value().toInt(), c.found) << c.criteria;
    else
      EXPECT_TRUE(c.dir == Recordset::SearchForward ? rs->Eof() : rs->Bof()) << c.criteria;
  }
  // From a bookmark, and an error for criteria that do not parse.
  ASSERT_TRUE(rs->SetAbsolutePosition(5));
  const RsBookmark b5 = rs->Bookmark();
  rs->MoveFirst();
  EXPECT_TRUE(rs->Find("ID > 0", 0, Recordset::SearchForward, b5));
  EXPECT_EQ(rs->Fields("ID").Value().toInt(), 5);
  EXPECT_FALSE(rs->Find("ID >"));
  EXPECT_EQ(rs->LastErrorNumber(), Recordset::ErrFilter);
}

}  // namespace
