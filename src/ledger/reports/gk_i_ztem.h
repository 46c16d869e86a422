#pragma once
#include <vector>
#include "ledger/reports/summaryjournal.h"
#include "report/criteriawindow.h"

class QComboBox;
class TdbNumber;

// "Stanje konta - ispis": the summary journal printed, the journal lines summed per account
// for one kind or all, a range of numbers or all, and a period or one month.
class gk_i_ztem : public CriteriaWindow {
  Q_OBJECT
 public:
  static void Form_Init(const QString& kind, double first, double last, const QDate& from,
                        const QDate& to);

  gk_i_ztem(const QString& kind, double first, double last, const QDate& from, const QDate& to,
            QWidget* parent = nullptr);
  ~gk_i_ztem() override;

  QComboBox* cbox_isp_tip = nullptr;
  TdbText* tdbt_krit_isp = nullptr;
  QComboBox* cbox_rbr_tip = nullptr;
  TdbNumber* tdbn_krit_rbr_od = nullptr;
  TdbNumber* tdbn_krit_rbr_do = nullptr;

  const std::vector<summaryjournal::Row>& rows() const { return rows_; }

 protected:
  bool checkCriteria() override;
  int collect() override;
  void body() override;
  void pageStart(ReportDocument& d) override;
  void lookUp(QWidget* ctrl) override;
  QWidget* criteriaFocus() const override;

 private:
  void numbersRule();

  std::vector<summaryjournal::Row> rows_;
};

namespace summaryjournal {
// The criteria of a summary-journal window's fields: kind, numbers and dates as they stand.
Criteria FromFields(const QString& kind, const TdbNumber* first, const TdbNumber* last,
                    const QDate& from, const QDate& to);
// Kind and dates checked as the summary journal checks them before it reads: a kind that
// fails the kind check (which shows its message) or an empty date ("Datum mora biti
// popunjen!") gives the field to focus; nullptr when all is well.
QWidget* CheckFields(TdbText* kind, QWidget* fromField, const QDate& from, QWidget* toField,
                     const QDate& to);
}  // namespace summaryjournal
