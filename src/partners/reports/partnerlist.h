#pragma once
#include <QString>
#include <QStringList>
#include <QVariantList>

class DbConnection;
class Recordset;
class ReportDocument;
class ReportSheet;

// The partner list print: the selection of the criteria, and the three forms of the print
// (short and extended list, address labels) with the spreadsheet side table.
namespace partner_list {

struct Criteria {
  bool codes = false;  // "Od/Do" rather than "Sve"
  QString codeFrom, codeTo;
  bool group = false;
  QString groupValue;
  bool kind = false;
  int kindValue = 0;
  QString kindText;
  bool vatClass = false;
  int vatClassValue = 0;
  QString vatClassText;
  bool onlyActive = false, onlyWeb = false, onlyEracun = false;
  int sort = 1;  // 1 code, 2 name, 3 place, 4 group
  int form = 1;  // 1 short list, 2 extended list, 3 address labels
};

// The query of the selection, its values bound. codeType 2: codes sort by value.
QString SelectionSql(DbConnection& conn, const Criteria& c, int codeType, QVariantList* params);

// The eleven columns of the spreadsheet side table.
QStringList SideColumns();

// The page top of the list forms (title, the criteria on the first page, the column
// heading); before startDoc. Form 3 has none.
void InstallPageTop(ReportDocument& doc, const Criteria& c, bool ibanOnly);
// The body over the selection from its first row; nothing for an empty selection.
void PrintList(ReportDocument& doc, const Criteria& c, Recordset& selection, bool ibanOnly,
               ReportSheet* side);

}  // namespace partner_list
