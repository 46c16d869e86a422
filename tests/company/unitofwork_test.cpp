#include "company/unitofwork.h"
#include "support/db/testdatabase.h"

namespace {

class UnitOfWork : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    ASSERT_TRUE(d->table(QStringLiteral("UOW"),
                         {{"AUTOID", AdoType::Integer, 0, 0}, {"UOW_K", AdoType::Integer, 0, 0}},
                         {{"UOW1", "UOW_K", true, true}}));
  }
  bool put(int k) { return conn().exec(QStringLiteral("INSERT INTO UOW (UOW_K) VALUES (?)"), {k}); }
  int rows() { return d->rowCount(QStringLiteral("UOW")); }
  bool run(const unitofwork::Work& work) {
    return unitofwork::Run(conn(), QStringLiteral("forma"), QStringLiteral("Pohrani"), work,
                           [this] { ++restored; });
  }
  int restored = 0;
};

}  // namespace

// A failure after a first write rolls the whole run back; Yes runs all of it again, No ends it
// with the error in the log. Nothing of a failed run stays.
TEST_P(UnitOfWork, AFailureRollsBackAndTheAnswerDecides) {
  const QString prompt = QStringLiteral("Greška:\r\nkvar u sredini\r\nPokušaj ponovo?");
  int runs = 0;
  const auto failingOnce = [&](unitofwork::Failure& f) {
    if (!put(10 + runs)) return false;
    if (++runs == 1) {
      f.description = QStringLiteral("kvar u sredini");
      return false;
    }
    return true;
  };
  d->t.answers = {SyLibClsMsg::Yes};
  EXPECT_TRUE(run(failingOnce));
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(d->column("SELECT UOW_K FROM UOW"), QStringList{"11"});
  EXPECT_EQ(restored, 1);
  EXPECT_EQ(d->t.prompts(), QStringList{prompt});

  d->t.messages.clear();
  d->t.answers = {SyLibClsMsg::Yes, SyLibClsMsg::No};
  EXPECT_FALSE(run([&](unitofwork::Failure& f) {
    f.description = QStringLiteral("kvar u sredini");
    return put(20) && false;
  }));
  EXPECT_EQ(rows(), 1);
  EXPECT_EQ(restored, 3);
  ASSERT_EQ(d->t.prompts().size(), 3);  // twice the question, then the logged error shown
  EXPECT_EQ(d->t.prompts()[1], prompt);
  EXPECT_TRUE(d->t.errorLog().contains(QStringLiteral("kvar u sredini")));
  EXPECT_TRUE(d->t.errorLog().contains(QStringLiteral("Pohrani")));
}

// A unique index refusing a row runs the work again without asking; a run marked final is
// asked about once and ends whatever the answer.
TEST_P(UnitOfWork, AUniqueRefusalRetriesAtOnceAndAFinalFailureIsNotRetried) {
  ASSERT_TRUE(put(1));
  int next = 1;
  EXPECT_TRUE(run([&](unitofwork::Failure&) { return put(next++); }));
  EXPECT_EQ(next, 3);
  EXPECT_TRUE(d->t.messages.empty());
  EXPECT_EQ(d->column("SELECT UOW_K FROM UOW ORDER BY UOW_K"), (QStringList{"1", "2"}));

  int runs = 0;
  d->t.answers = {SyLibClsMsg::Yes};
  EXPECT_FALSE(run([&](unitofwork::Failure& f) {
    ++runs;
    f.description = QStringLiteral("Nema slobodnog broja isprave do 999999.");
    f.final = true;
    return false;
  }));
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(
      d->t.prompts().first(),
      QStringLiteral("Greška:\r\nNema slobodnog broja isprave do 999999.\r\nPokušaj ponovo?"));
}

INSTANTIATE_TEST_SUITE_P(Engines, UnitOfWork, ::testing::ValuesIn(testProviders()), providerName);
