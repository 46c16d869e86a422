#pragma once
#include <QDate>
#include "core/sy_util_holidays.h"
#include "ui/syformdialog.h"

class QCalendarWidget;
class QLabel;
class QPushButton;
class QToolBar;

// "Kalendar": the whole year in twelve month calendars with the public holidays in red,
// stepped to the previous or next year. Modal.
class sy_kalendar : public SyFormDialog {
  Q_OBJECT
 public:
  explicit sy_kalendar(QWidget* parent = nullptr);

  // pvar_align: 1 top left, 2 top right, else centred at the top.
  static void Form_Init(int pvar_align);

  // The open company's business year, else the year of today.
  static int StartYear(const QDate& today);
  // Today's day and month in the year; 29 February of a common year becomes 1 March.
  static QDate SelectionDate(int year, const QDate& today);

  void BuildYear(int year);
  void cmdb_previous_Click() { BuildYear(year_ - 1); }
  void cmdb_next_Click() { BuildYear(year_ + 1); }

  int Year() const { return year_; }
  const sy_util::HolidayCalendar& Holidays() const { return holidays_; }
  QDate SelectedDate() const { return selected_; }
  // The calendar of a month, 1 to 12.
  QCalendarWidget* Month(int month) const;

  QWidget* TDBCalendar;
  QLabel* label_godina;
  QPushButton* cmdb_previous;
  QPushButton* cmdb_next;
  QToolBar* Toolbar1;

 protected:
  void Confirm() override {}

 private:
  int year_ = 0;
  sy_util::HolidayCalendar holidays_;
  QDate selected_;
  QCalendarWidget* months_[12];
};
