#pragma once
#include <QDate>
#include <vector>
#include "partners/cards/openitemsreport.h"
#include "report/criteriawindow.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;

// "Otvorene stavke partnera - ispis": the open or due items of a range of partners on a range
// of analytic accounts as at a day, one block per partner with account, partner and grand
// totals; with "Ispis_CreateXls" also a spreadsheet copy of the rows.
class kd_i_osp : public CriteriaWindow {
  Q_OBJECT
 public:
  // Partner (empty: every partner), account (empty: "1200"), the day (invalid: today), open (1)
  // or due (2) items, all items (1) or invoices only (2).
  static void Form_Init(const QString& partner, const QString& account, const QDate& day,
                        int openOrDue, int allOrInvoices);
  static bool Tables();

  kd_i_osp(const QString& partner, const QString& account, const QDate& day, int openOrDue,
           int allOrInvoices, QWidget* parent = nullptr);

  QComboBox* cbox_par_tip = nullptr;
  TdbText* tdbt_krit_par_od = nullptr;
  TdbText* tdbt_krit_par_do = nullptr;
  QComboBox* cbox_kon_tip = nullptr;
  TdbText* tdbt_krit_kon_od = nullptr;
  TdbText* tdbt_krit_kon_do = nullptr;
  QComboBox* cbox_dan_tip = nullptr;
  TdbDate* tdbd_krit_dan = nullptr;
  QComboBox* cbox_krit_otvdos = nullptr;
  TdbDate* tdbd_krit_dval = nullptr;
  QComboBox* cbox_krit_starac = nullptr;
  QComboBox* cbox_krit_valuta = nullptr;
  QCheckBox* chkb_krit_part_vrn = nullptr;
  QComboBox* cbox_krit_part_vrn = nullptr;
  QCheckBox* chkb_krit_part_gru = nullptr;
  QComboBox* cbox_krit_part_gru = nullptr;
  QCheckBox* chkb_krit_isprac = nullptr;
  QComboBox* cbox_krit_isprac = nullptr;
  QCheckBox* chkb_krit_datrac = nullptr;
  TdbDate* tdbd_krit_datrac_od = nullptr;
  TdbDate* tdbd_krit_datrac_do = nullptr;
  QCheckBox* chkb_krit_par_ns = nullptr;
  QComboBox* cbox_krit_ispis_usmjerenje = nullptr;
  QComboBox* cbox_sort_vsp = nullptr;
  QProgressBar* ProgressBar1 = nullptr;
  QLabel* label_progressbar = nullptr;

  // "Izvoz(xls)": the spreadsheet copy of the last list under a name the user chooses.
  void SpremiXls();
  QString sheetPath() const;
  const std::vector<openitemsreport::PartnerRow>& partners() const { return partners_; }
  const openitemsreport::Result& result() const { return result_; }

 protected:
  bool checkCriteria() override;
  int collect() override;
  void body() override;
  void pageStart(ReportDocument& d) override;
  bool landscape() const override;
  void toolbarKey(const QString& key) override;
  void lookUp(QWidget* ctrl) override;

 private:
  openitemsreport::Criteria criteria() const;
  void buildSecondTab();
  QString rangeText(const QComboBox* type, const TdbText* from, const TdbText* to) const;

  bool thisYearOnly_ = false;  // last year's lines are not read (see cards::PreviousYearMode)
  std::vector<openitemsreport::PartnerRow> partners_;
  std::vector<openitemsreport::AccountRow> accounts_;
  openitemsreport::Result result_;
};
