#pragma once
#include <vector>
#include "report/criteriawindow.h"
#include "stock/reports/articlecardprint.h"

class QComboBox;

// "Analitička kartica artikla - ispis": the movements of one article in one unit for a
// period, the earlier ones brought forward into "DONOS", at one of three price kinds, and
// optionally for one partner; with "Ispis_CreateXls" also a spreadsheet copy.
class rk_i_aka : public CriteriaWindow {
  Q_OBJECT
 public:
  // Call mode (5 from the menus: the price with tax), unit (empty: the company's default
  // retail unit) and article.
  static void Form_Init(int callMode, const QString& unit, const QString& article);

  rk_i_aka(int callMode, const QString& unit, const QString& article, QWidget* parent = nullptr);
  ~rk_i_aka() override;

  QComboBox* cbox_art_tip = nullptr;
  TdbText* tdbt_krit_art = nullptr;
  QComboBox* cbox_par_tip = nullptr;
  TdbText* tdbt_krit_par = nullptr;
  QComboBox* cbox_krit_nvm = nullptr;

  // The unit's type chooses the price kind.
  void UnitRule();
  // "tbxls": the spreadsheet copy of the last build under a name the user chooses.
  void PohraniXls();

  // The last build.
  const std::vector<articleledger::Line>& lines() const { return lines_; }
  const std::vector<articleledger::PrintRow>& rows() const { return rows_; }
  const articlecardprint::Totals& totals() const { return totals_; }
  QString sheetPath() const;

 protected:
  bool checkCriteria() override;
  int collect() override;
  void body() override;
  void pageStart(ReportDocument& d) override;
  void toolbarKey(const QString& key) override;
  void lookUp(QWidget* ctrl) override;

 private:
  articlecardprint::Options options() const;

  int callMode_;
  std::vector<articleledger::Line> lines_;
  std::vector<articleledger::PrintRow> rows_;
  articlecardprint::Totals totals_;
};
