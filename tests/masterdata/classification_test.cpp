#include "masterdata/reckoning/classification.h"

#include "schema/sy_table.h"
#include "support/db/testcompanydb.h"
#include "ui/uitest.h"

namespace {

// Entries of the activities at their levels; a class whose group and division rows are
// missing hangs under the names it carries. The lower levels of an entry are Null or empty.
class ClassificationTest : public CompanyDbTest {
 protected:
  void SetUp() override {
    CompanyDbTest::SetUp();
    ctx().CheckTableExist = 1;
    ASSERT_TRUE(sy_table::Table190(db()));
    const char* const rows[][11] = {
        {"A", nullptr, nullptr, nullptr, nullptr, "A", "Poljoprivreda", "", "", "", ""},
        {"A", "01", "", "", "", "01", "Poljoprivreda", "Biljna proizvodnja", "", "", ""},
        {"A", "01", "011", "0111", "01110", "01.11.0", "Poljoprivreda", "Biljna proizvodnja",
         "Jednogodišnji usjevi", "Žitarice", "Uzgoj žitarica"},
        {"A", "01", "011", "0112", "01120", "01.12.0", "Poljoprivreda", "Biljna proizvodnja",
         "Jednogodišnji usjevi", "Riža", "Uzgoj riže"},
        {"C", "10", "106", "1061", "10610", "10.61.0", "Prerađivačka industrija",
         "Prehrambeni proizvodi", "Mlinski proizvodi", "Mlinski proizvodi", "Mlinarstvo"},
    };
    for (const auto& r : rows) {
      QVariantList values;
      for (const char* v : r) values << (v ? QVariant(QString::fromUtf8(v)) : QVariant());
      ASSERT_TRUE(d->exec(QStringLiteral("INSERT INTO DZSNKD (DZSNKD_R1, DZSNKD_R2, DZSNKD_R3, "
                                         "DZSNKD_R4, DZSNKD_R5, DZSNKD_SIF, DZSNKD_NAZ1, "
                                         "DZSNKD_NAZ2, DZSNKD_NAZ3, DZSNKD_NAZ4, DZSNKD_NAZ5) "
                                         "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                          values));
    }
  }
  // "code name" of the nodes, depth first, indented by level.
  static QStringList lines(const std::vector<classification::Node>& nodes, int depth = 0) {
    QStringList out;
    for (const classification::Node& n : nodes) {
      out << QString(depth, QLatin1Char(' ')) + n.code + QLatin1Char(' ') + n.name;
      out << lines(n.children, depth + 1);
    }
    return out;
  }
  QStringList load(const QString& filter) {
    std::vector<classification::Node> roots;
    QString error;
    EXPECT_TRUE(classification::Load(conn(), classification::Nkd(), filter, &roots, &error))
        << error.toStdString();
    return lines(roots);
  }
};

}  // namespace

TEST_P(ClassificationTest, RowsBecomeATreeOfTheirLevels) {
  // A level without its own row shows its code at that level.
  const QStringList all = {
      "A Poljoprivreda",         " 01 Biljna proizvodnja",     "  011 Jednogodišnji usjevi",
      "   0111 Žitarice",        "    01.11.0 Uzgoj žitarica", "   0112 Riža",
      "    01.12.0 Uzgoj riže",  "C Prerađivačka industrija",  " 10 Prehrambeni proizvodi",
      "  106 Mlinski proizvodi", "   1061 Mlinski proizvodi",  "    10.61.0 Mlinarstvo"};
  EXPECT_EQ(load(QString()), all);
  // A search keeps the entries whose deepest name holds the text, with the levels above them.
  EXPECT_EQ(load(QStringLiteral("ŽITAR")), all.mid(0, 5));
  EXPECT_TRUE(load(QStringLiteral("kukuruz")).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Engines, ClassificationTest, ::testing::ValuesIn(testProviders()),
                         providerName);
