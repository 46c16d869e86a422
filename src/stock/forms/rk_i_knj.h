#pragma once
#include <vector>
#include "report/criteriawindow.h"
#include "stock/reports/articlecardprint.h"

class QCheckBox;
class QComboBox;

// The analytical book of goods and material accounting of one unit: for every article of a
// range or group its movements of the period with "DONOS", "PROMET" and "UKUPNO".
class rk_i_knj : public CriteriaWindow {
  Q_OBJECT
 public:
  static void Form_Init(int callMode, const QString& unit, const QString& article);

  rk_i_knj(int callMode, const QString& unit, const QString& article, QWidget* parent = nullptr);
  ~rk_i_knj() override;

  QComboBox* cbox_art_tip = nullptr;
  TdbText* tdbt_krit_art_od = nullptr;
  TdbText* tdbt_krit_art_do = nullptr;
  QComboBox* cbox_gru_tip = nullptr;
  TdbText* tdbt_krit_gru = nullptr;
  QComboBox* cbox_krit_nvm = nullptr;
  QCheckBox* chkb_tip_ns = nullptr;

  void UnitRule();

  // The last build: the lines read and, per article printed, its code and totals.
  const std::vector<articleledger::Line>& lines() const { return lines_; }
  const std::vector<std::pair<QString, articlecardprint::Totals>>& articles() const {
    return articles_;
  }

 protected:
  bool checkCriteria() override;
  int collect() override;
  void body() override;
  void pageStart(ReportDocument& d) override;
  void lookUp(QWidget* ctrl) override;

 private:
  std::vector<articleledger::Line> lines_;
  std::vector<std::pair<QString, articlecardprint::Totals>> articles_;
};
