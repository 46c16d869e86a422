#pragma once
#include <vector>
#include "ledger/reports/accountcard.h"
#include "ledger/reports/accountcardprint.h"
#include "report/criteriawindow.h"

class QComboBox;

// "Analitička kartica konta - ispis": the account card printed for a year of the year list,
// one analytic code or all of them, a period or a whole month, in home or foreign currency;
// with "Ispis_CreateXls" also its spreadsheet copy.
class gk_i_akk : public CriteriaWindow {
  Q_OBJECT
 public:
  // Each may be missing: the business year, empty codes, the business year's period.
  static void Form_Init(const QString& year, const QString& account, const QString& analytic,
                        const QDate& from, const QDate& to);

  gk_i_akk(const QString& year, const QString& account, const QString& analytic, const QDate& from,
           const QDate& to, QWidget* parent = nullptr);
  ~gk_i_akk() override;

  QComboBox* cbox_god_tip = nullptr;
  QComboBox* cbox_krit_god = nullptr;
  QComboBox* cbox_kon_tip = nullptr;
  TdbText* tdbt_krit_kon = nullptr;
  QComboBox* cbox_ans_tip = nullptr;
  TdbText* tdbt_krit_ans = nullptr;
  QComboBox* cbox_krit_valuta = nullptr;

  // "tbxls": the spreadsheet copy of the last build with lines.
  void IzvozXls();
  // The spreadsheet file of the last build; empty when that build wrote none.
  QString sheetFile() const { return sheetReady_ ? sheetPath() : QString(); }
  const accountcardprint::Written& written() const { return written_; }
  const accountcardprint::Heading& heading() const { return heading_; }

 protected:
  bool checkCriteria() override;
  int collect() override;
  void body() override;
  void pageStart(ReportDocument& d) override;
  void toolbarKey(const QString& key) override;
  void lookUp(QWidget* ctrl) override;
  QWidget* criteriaFocus() const override;
  void PohraniKao() override;

 private:
  void accountChanged();
  void analyticChanged();
  void yearChosen();
  int year() const;
  QString sheetPath() const;

  int kind_ = 0, foreignFlag_ = 0;
  accountcardprint::Heading heading_;
  accountcard::Lines lines_;
  accountcardprint::Written written_;
  bool sheetReady_ = false;
};
