#pragma once
#include <QDate>
#include <memory>
#include "app/forms/sy_rokovnik_logic.h"
#include "ui/syformdialog.h"

class QLabel;
class QPushButton;
class QTableView;
class RokovnikModel;

// "Rokovnik(<table>)": one week as 24 hourly rows by seven days; a double click on a day cell
// edits its event, which is written at once. Modal.
class sy_rokovnik : public SyFormDialog {
  Q_OBJECT
 public:
  explicit sy_rokovnik(QWidget* parent = nullptr);
  ~sy_rokovnik() override;

  // Nothing without an open company; a login that makes no table name is told why.
  static void Form_Init();

  // The diary of the session user as the settings say; false (after the message) when the
  // login makes no table name.
  bool OpenDiary();
  // The week of the date: its grid, headings and label.
  void BuildWeek(const QDate& date);
  void CmdbRokovnikLeft_Click() { BuildWeek(monday_.addDays(-7)); }
  void CmdbRokovnikRight_Click() { BuildWeek(monday_.addDays(7)); }
  void CmdbRokovnikPostavke_Click();
  void CmdbRokovnikPrint_Click();
  // The event dialog for a cell of the grid; the hour column opens nothing.
  void EditCell(int row, int column);

  const QString& Table() const { return diary_.table; }
  const QDate& Monday() const { return monday_; }
  Recordset* Week() const { return week_.get(); }

  QTableView* TDBGridRokovnik;
  QPushButton* CmdbRokovnikLeft;
  QPushButton* CmdbRokovnikRight;
  QPushButton* CmdbRokovnikPostavke;
  QPushButton* CmdbRokovnikPrint;
  QPushButton* CmdbRokovnikZatvori;
  QLabel* LabelRokovnikWeek;

 protected:
  void Confirm() override {}
  void resizeEvent(QResizeEvent* e) override;

 private:
  void layoutColumns();

  sy_rokovnik_logic::Diary diary_;
  QDate monday_;
  std::unique_ptr<Recordset> week_;
  RokovnikModel* model_;
};
