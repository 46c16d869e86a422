#include "stock/valuation/articlevaluation.h"
#include <gtest/gtest.h>
#include <vector>

using namespace stock;

namespace {

Currency C(const char* text) {
  Currency c;
  EXPECT_TRUE(Currency::fromPlainString(QString::fromLatin1(text), c)) << text;
  return c;
}

// One line of a hand-computed sequence: the line as stored, and the price and value it must get
// (for inputs of PROS and FIFO: their own).
struct Step {
  int direction;
  double quantity;
  const char* nc;
  const char* nv;
  const char* price;
  const char* value;
  bool notPosted = false;
};

struct Sequence {
  const char* name;
  ValuationMethod method;
  int priceDecimals;
  std::vector<Step> steps;
  const char* stockValue;  // at the end
  double stockQuantity;
};

void run(const Sequence& s, const PriceListRow& price = {}) {
  std::vector<StockMove> moves;
  for (const Step& st : s.steps) {
    StockMove m;
    m.direction = st.direction;
    m.quantity = st.quantity;
    m.price = C(st.nc);
    m.value = C(st.nv);
    m.notPosted = st.notPosted;
    moves.push_back(m);
  }
  ArticleValuation v(s.method, s.priceDecimals, StartGroup(moves, price));
  for (size_t i = 0; i < moves.size(); ++i) {
    const LineValue r = v.Value(moves[i]);
    if (s.steps[i].notPosted) {
      EXPECT_FALSE(r.valued) << s.name << " line " << i + 1;
      continue;
    }
    EXPECT_EQ(r.price, C(s.steps[i].price))
        << s.name << " line " << i + 1 << " price " << r.price.toPlainString().toStdString();
    EXPECT_EQ(r.value, C(s.steps[i].value))
        << s.name << " line " << i + 1 << " value " << r.value.toPlainString().toStdString();
  }
  EXPECT_EQ(v.stockValue(), C(s.stockValue)) << s.name;
  EXPECT_DOUBLE_EQ(v.stockQuantity(), s.stockQuantity) << s.name;
}

}  // namespace

TEST(ArticleValuation, MovingAverageSequences) {
  const std::vector<Sequence> cases = {
      {"pros 2024",
       ValuationMethod::Pros,
       4,
       {
           {In, 10, "2.00", "20.00", "2.00", "20.00"},
           {In, 5, "2.60", "13.00", "2.60", "13.00"},
           {Out, 4, "0", "0", "2.2", "8.80"},              // 33.00 / 15
           {StornoOut, 1, "0", "0", "2.2", "2.20"},        // a customer return at the average
           {StornoIn, 2, "0", "0", "2.2", "4.40"},         // a return to the supplier
           {In, 3, "3.3333", "10.00", "3.3333", "10.00"},  // stock 13 / 32.00
           {Out, 13, "0", "0", "2.4615", "32.00"},         // the whole stock takes the whole value
           {In, 0, "0", "0.50", "0", "0.50"},              // a value correction
           {Out, 0, "0", "0", "3.3333", "0.50"},           // nothing left but the value
           {Out, 2, "0", "0", "3.3333", "6.67"},           // short: the last input price
           {StornoOut, 1, "0", "0", "3.3333", "3.33"},     // negative stock: the last input price
       },
       "-3.34",
       -1},
      {"pros 2022 prices to two decimals",
       ValuationMethod::Pros,
       2,
       {
           {In, 13, "2.4615", "32.00", "2.4615", "32.00"},
           {Out, 6, "0", "0", "2.46", "14.76"},
           {Out, 7, "0", "0", "2.46", "17.24"},  // the whole stock: 17.24 / 7 to two decimals
           {Out, 2, "0", "0", "2.46", "4.92"},   // last input price 2.4615: 4.923 -> 4.92
       },
       "-4.92",
       -2},
      {"not posted kinds neither valued nor counted",
       ValuationMethod::Pros,
       4,
       {
           {In, 10, "2.00", "20.00", "2.00", "20.00"},
           {Out, 5, "0", "0", "0", "0", true},
           {Out, 10, "0", "0", "2", "20.00"},
       },
       "0",
       0},
  };
  for (const auto& c : cases) run(c);
}

TEST(ArticleValuation, FifoSequences) {
  const std::vector<Sequence> cases = {
      {"deficit layer settled by a later input",
       ValuationMethod::Fifo,
       4,
       {
           {In, 10, "2.00", "20.00", "2.00", "20.00"},
           {In, 5, "3.00", "15.00", "3.00", "15.00"},
           {Out, 12, "0", "0", "2.1667", "26.00"},  // 10 x 2.00 + 2 x 3.00
           {Out, 5, "0", "0", "3", "15.00"},        // 3 x 3.00 + a shortfall of 2 at 3.00
           {In, 4, "3.50", "14.00", "3.50", "14.00"},
           {Out, 1, "0", "0", "4.5", "4.50"},  // 3.50 + the shortfall's 2 x (3.50 - 3.00)
           {Out, 1, "0", "0", "3.5", "3.50"},
       },
       "0",
       0},
      {"value correction reaches only an output of the whole stock",
       ValuationMethod::Fifo,
       4,
       {
           {In, 2, "1.00", "2.00", "1.00", "2.00"},
           {In, 0, "0", "0.40", "0", "0.40"},
           {Out, 1, "0", "0", "1", "1.00"},
           {Out, 1, "0", "0", "1.4", "1.40"},
       },
       "0",
       0},
      {"customer return undoes the latest takings",
       ValuationMethod::Fifo,
       4,
       {
           {In, 5, "2.00", "10.00", "2.00", "10.00"},
           {In, 5, "3.00", "15.00", "3.00", "15.00"},
           {Out, 7, "0", "0", "2.2857", "16.00"},
           {StornoOut, 3, "0", "0", "2.6667", "8.00"},  // 2 x 3.00 back, then 1 x 2.00
           {Out, 6, "0", "0", "2.8333", "17.00"},       // 1 x 2.00 + 5 x 3.00
           {StornoOut, 2, "0", "0", "3", "6.00"},       // 5 x 3.00 taken last: 2 of it back
       },
       "6.00",
       2},
      {"customer return beyond every taking",
       ValuationMethod::Fifo,
       4,
       {
           {In, 1, "2.00", "2.00", "2.00", "2.00"},
           {StornoOut, 2, "0", "0", "2", "4.00"},
           {Out, 3, "0", "0", "2", "6.00"},
       },
       "0",
       0},
      {"negative input shrinks the newest layer",
       ValuationMethod::Fifo,
       4,
       {
           {In, 10, "2.00", "20.00", "2.00", "20.00"},
           {Out, 4, "0", "0", "2", "8.00"},
           {In, -3, "2.00", "-6.00", "2.00", "-6.00"},
           {Out, 3, "0", "0", "2", "6.00"},
           {Out, 1, "0", "0", "2", "2.00"},  // short: a deficit at the last input price
       },
       "-2.00",
       -1},
      {"return to the supplier walks the layers",
       ValuationMethod::Fifo,
       2,
       {
           {In, 3, "1.00", "3.00", "1.00", "3.00"},
           {In, 3, "1.50", "4.50", "1.50", "4.50"},
           {StornoIn, 4, "0", "0", "1.12", "4.50"},  // 3.00 + 1.50; 1.125 half to even
           {Out, 0, "0", "0", "1.50", "0"},          // no quantity: the last input price
       },
       "3.00",
       2},
  };
  for (const auto& c : cases) run(c);
}

TEST(ArticleValuation, PlannedPriceRewritesEveryLine) {
  PriceListRow row;
  row.exists = true;
  row.DCIJ_NC = C("9.99");
  row.DCIJ_NC2 = C("1.5");
  run({"plan",
       ValuationMethod::Plan,
       4,
       {
           {In, 10, "2.00", "20.00", "1.5", "15.00"},
           {Out, 3, "0", "0", "1.5", "4.50"},
           {StornoOut, 1, "0", "0", "1.5", "1.50"},
       },
       "0",
       0},
      row);
  // No price-list row: nothing to value by.
  run({"plan without a price list",
       ValuationMethod::Plan,
       4,
       {{In, 10, "2.00", "20.00", "0", "0"}, {Out, 3, "0", "0", "0", "0"}},
       "0",
       0});
}

TEST(ArticleValuation, GroupStartsFromTheFirstPricedInputOrThePriceList) {
  auto move = [](int dir, const char* nc, const char* type = "R") {
    StockMove m;
    m.direction = dir;
    m.price = C(nc);
    m.articleType = QString::fromLatin1(type);
    return m;
  };
  PriceListRow row;
  row.exists = true;
  row.DCIJ_NC = C("1.75");
  row.DCIJ_NC2 = C("1.60");

  GroupStart s = StartGroup({move(Out, "9"), move(In, "0"), move(In, "2.50"), move(In, "3")}, row);
  EXPECT_EQ(s.lastInputPrice, C("2.50"));
  EXPECT_EQ(s.plannedPrice, C("1.60"));
  EXPECT_FALSE(s.clearPriceListPrice);

  EXPECT_EQ(StartGroup({move(Out, "9"), move(In, "0")}, row).lastInputPrice, C("1.75"));
  EXPECT_EQ(StartGroup({move(Out, "9")}, PriceListRow()).lastInputPrice, Currency());

  // Normatives and composite articles: no purchase price, and the price list's is cleared.
  s = StartGroup({move(In, "2.50", "N")}, row);
  EXPECT_EQ(s.lastInputPrice, Currency());
  EXPECT_TRUE(s.clearPriceListPrice);
  row.DCIJ_NC = Currency();
  EXPECT_FALSE(StartGroup({move(In, "2.50", "S")}, row).clearPriceListPrice);
  EXPECT_FALSE(StartGroup({move(Out, "0", "S")}, row).clearPriceListPrice);
}

TEST(ArticleValuation, MethodTexts) {
  EXPECT_EQ(MethodText(1), QStringLiteral("PROS"));
  EXPECT_EQ(MethodText(2), QStringLiteral("FIFO"));
  EXPECT_EQ(MethodText(3), QStringLiteral("PLAN"));
  EXPECT_EQ(MethodText(0), QStringLiteral("PROS"));
  EXPECT_EQ(MethodText(7), QStringLiteral("PROS"));
  EXPECT_EQ(MethodFromText(QStringLiteral("FIFO ")), ValuationMethod::Fifo);
  EXPECT_EQ(MethodFromText(QStringLiteral("LIFO")), ValuationMethod::None);
}
