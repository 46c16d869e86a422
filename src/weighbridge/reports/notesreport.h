#pragma once
#include <QDateTime>
#include <functional>
#include "weighbridge/reports/weighreport.h"

// The weighing notes by goods and by partners: the notes of a unit and period read with
// their names in one query, sorted, and drawn in groups with sums and averages weighted by
// the net weight; the list by goods also goes into its spreadsheet.
namespace vaga_izv {

struct NoteRow : RowHead {
  QDate firstDate;  // invalid: no first weighing
  QTime firstTime;
  double first = 0;
  QDate secondDate;
  QTime secondTime;
  double second = 0;
  double net = 0;
  Quality analysis{};
  QString settlement;
};

// The notes of the criteria from the table of the open year, ordered by goods and date;
// false with the engine's error. keepGoing is asked between goods groups (false stops).
bool ReadNotes(DbConnection& conn, const QString& table, const Criteria& c,
               std::vector<NoteRow>& out, QString& error,
               const std::function<bool()>& keepGoing = {});

// The orders of the two lists: by goods with the order box's key (0 date ... 5 receiver),
// and by the grouping partner (0 owner, 1 sender, 2 receiver) and goods.
void SortByGoods(std::vector<NoteRow>& rows, int sort);
void SortByPartner(std::vector<NoteRow>& rows, int partner);

Outcome BuildNotesByGoods(ReportDocument& doc, const std::vector<NoteRow>& rows,
                          const QStringList& criteria, ReportSheet* sheet);
Outcome BuildNotesByPartners(ReportDocument& doc, const std::vector<NoteRow>& rows,
                             const QStringList& criteria, int partner, ReportSheet* sheet);

// The columns of the spreadsheet of the list by goods.
QStringList NoteSheetColumns();

}  // namespace vaga_izv
