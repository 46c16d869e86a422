#pragma once
#include <memory>
#include "ledger/reports/journalprint.h"
#include "report/criteriawindow.h"

class QComboBox;
class TdbNumber;

// "Isprave prometa - ispis": the journal entries of one kind in a range of numbers, each on
// pages of its own, in the extended or the short layout.
class gk_i_isp : public CriteriaWindow {
  Q_OBJECT
 public:
  static void Form_Init(const QString& kind, double first, double last);

  gk_i_isp(const QString& kind, double first, double last, QWidget* parent = nullptr);
  ~gk_i_isp() override;

  QComboBox* cbox_isp_tip = nullptr;
  TdbText* tdbt_krit_isp = nullptr;
  QComboBox* cbox_rbr_tip = nullptr;
  TdbNumber* tdbn_krit_rbr_od = nullptr;
  TdbNumber* tdbn_krit_rbr_do = nullptr;
  QComboBox* cbox_krit_ispis = nullptr;

  // The entries the last document holds.
  int printedEntries() const { return printed_; }

 protected:
  bool checkCriteria() override;
  int collect() override;
  void body() override;
  void pageStart(ReportDocument& d) override;
  void lookUp(QWidget* ctrl) override;
  QWidget* criteriaFocus() const override;
  void PohraniKao() override;

 private:
  std::unique_ptr<journalprint::Printer> printer_;
  int printed_ = 0;
};
