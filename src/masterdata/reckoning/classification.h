#pragma once
#include <QString>
#include <vector>

class DbConnection;
class SyLibClsDataBase;

// The national classifications of activities (NKD 2025, table DZSNKD, five levels) and of
// products (KPD 2025, table DZSKPD, six levels) as trees: each row is one entry at its place,
// its codes at levels 1 to n in R1 ... Rn (empty below its own level), its full code in SIF and
// the names of every level above and at its own in NAZ1 ... NAZn.
namespace classification {

struct Source {
  QString table;                    // "DZSNKD"
  int levels;                       // 5
  bool (*fill)(SyLibClsDataBase&);  // the filler of the table from its initial-data file
  bool (*define)(SyLibClsDataBase&, const QString&);  // the table's definition procedure
};
const Source& Nkd();
const Source& Kpd();

struct Node {
  QString key;   // the code at its level
  QString code;  // what is shown: the entry's full code, the code at its level until then
  QString name;
  std::vector<Node> children;
};

// The tree of the rows in the order of their levels and full code; with a filter only the rows
// whose name at the deepest level contains it (letter case ignored), under the entries above
// them. False with error when the rows cannot be read.
bool Load(DbConnection& conn, const Source& source, const QString& filter, std::vector<Node>* roots,
          QString* error);

// Fills the table from its initial data when it holds no row (an unreadable table counts as
// empty); true when the table could be read or filled.
bool FillWhenEmpty(SyLibClsDataBase& db, const Source& source);

}  // namespace classification
