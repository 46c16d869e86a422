#include "company/dbfirstrow.h"
#include "support/db/testdatabase.h"

// The first row of a query tells a failed query from one without rows.
TEST_P(DbTest, FirstRowOfAQuery) {
  ASSERT_TRUE(
      d->table("TF", {{"AUTOID", AdoType::Integer, 0, 0}, {"TF_SIF", AdoType::VarWChar, 10, 2}}));
  ASSERT_TRUE(d->exec("INSERT INTO TF (TF_SIF) VALUES ('B'), ('A')"));

  const DbFirstRow none = QueryFirstRow(conn(), "SELECT TF_SIF FROM TF WHERE TF_SIF = ?", {"X"});
  EXPECT_TRUE(none.ok());
  EXPECT_FALSE(none.found());
  EXPECT_FALSE(none.value(0).isValid());

  const DbFirstRow first = QueryFirstRow(conn(), "SELECT TF_SIF FROM TF ORDER BY TF_SIF");
  ASSERT_TRUE(first.found());
  EXPECT_EQ(first.value("tf_sif").toString(), "A");  // by name, letter case ignored
  EXPECT_EQ(first.column("TF_NAZ"), -1);
  EXPECT_FALSE(first.value(1).isValid());
  // Of two columns of one name, the first is the one found.
  const DbFirstRow twice =
      QueryFirstRow(conn(), "SELECT AUTOID, TF_SIF, 'x' AS tf_sif FROM TF ORDER BY 2");
  EXPECT_EQ(twice.column("Tf_Sif"), 1);
  EXPECT_EQ(twice.value("TF_SIF").toString(), "A");
  EXPECT_EQ(twice.column("AUTOID"), 0);

  const DbFirstRow failed = QueryFirstRow(conn(), "SELECT TF_NAZ FROM TF");
  EXPECT_FALSE(failed.ok());
  EXPECT_FALSE(conn().lastError().isEmpty());
}
