#pragma once
#include <QDate>
#include <vector>
#include "partners/cards/partnercard.h"
#include "report/criteriawindow.h"

class QComboBox;

// "Analitička kartica partnera - ispis": the printed card of one partner for a period of one
// business year, one section per account (the one chosen or every account), in domestic,
// foreign or both amounts.
class kd_i_akp : public CriteriaWindow {
  Q_OBJECT
 public:
  // Year (empty: the business year), partner, account (empty: "1200"), the period (invalid
  // dates: the business year's bounds).
  static void Form_Init(const QString& year, const QString& partner, const QString& account,
                        const QDate& from, const QDate& to);
  // The tables the dialog reads.
  static bool Tables();

  kd_i_akp(const QString& year, const QString& partner, const QString& account, const QDate& from,
           const QDate& to, QWidget* parent = nullptr);

  QComboBox* cbox_krit_god = nullptr;
  QComboBox* cbox_par_tip = nullptr;
  TdbText* tdbt_krit_par = nullptr;
  QComboBox* cbox_kon_tip = nullptr;
  TdbText* tdbt_krit_kon = nullptr;
  QComboBox* cbox_krit_valuta = nullptr;

  // The choice of a year: its months and its period.
  void cbox_krit_god_Click();
  // What the last build printed.
  const partnercard::PrintResult& printed() const { return printed_; }

 protected:
  bool checkCriteria() override;
  int collect() override;
  void body() override;
  void pageStart(ReportDocument& d) override;
  bool landscape() const override;

 private:
  partnercard::PrintOptions options() const;
  int year() const;

  std::vector<partnercard::Line> lines_;
  partnercard::PrintResult printed_;
};
