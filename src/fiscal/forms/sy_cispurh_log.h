#pragma once
#include <QString>
#include <memory>
#include "fiscal/pos/fiskallog.h"
#include "ui/syformdialog.h"

class QAction;
class QComboBox;
class QTabWidget;
class QToolBar;
class Recordset;
class SyGrid;
class TdbDate;
class TdbNumber;
class TdbText;

// The fiscal log windows, one family: receipts (sy_cispurh_pos_log), tips
// (sy_cispurh_napojnica_log), payment changes (sy_cispurh_prnacplac_log), receipt copies
// (sy_cispurh_sikr_log) and premises (sy_cispurh_trg_log). A modal list of one log of one unit
// with sorting by heading, the filter bar, moving, export, the delete mark (administrator) and,
// for receipts and tips, the totals of the "Izvješća" tab; the premises log prints.
class sy_cispurh_log : public SyFormDialog {
  Q_OBJECT
 public:
  // Opens the unit's rows (receipts also of one kind and number) and shows the window; an
  // error while opening is logged under the window's name and shown.
  static void Form_Init(fiskal_log::Dnevnik d, const QString& jed, const QString& isp = {},
                        qint64 rbr = 0);

  sy_cispurh_log(fiskal_log::Dnevnik d, const QString& jed, std::unique_ptr<Recordset> rs,
                 QWidget* parent = nullptr);
  ~sy_cispurh_log() override;

  Recordset* Records() const { return rs_.get(); }
  void Toolbar1_ButtonClick(const QString& key);
  void SortBy(int column);
  void OznaciObrisano();
  void cmdb_prikazi_Click();
  // A type combo changed: fields enabled or reset as the criteria say.
  void TipChanged(QComboBox* combo);
  fiskal_log::Kriteriji Kriteriji() const;

  QToolBar* Toolbar1;
  QTabWidget* TabOne1 = nullptr;
  SyGrid* TDBGrid1;
  QComboBox *cbox_jed_tip = nullptr, *cbox_isp_tip = nullptr, *cbox_rbr_tip = nullptr,
            *cbox_blr_tip = nullptr, *cbox_raz_tip = nullptr, *cbox_razsla_tip = nullptr,
            *cbox_usr_tip = nullptr;
  TdbText *tdbt_krit_jed = nullptr, *tdbt_krit_isp = nullptr, *tdbt_krit_usr = nullptr;
  TdbNumber *tdbn_krit_rbr_od = nullptr, *tdbn_krit_rbr_do = nullptr, *tdbn_krit_blr_od = nullptr,
            *tdbn_krit_blr_do = nullptr;
  TdbDate *tdbd_krit_raz_od = nullptr, *tdbd_krit_raz_do = nullptr, *tdbd_krit_razsla_od = nullptr,
          *tdbd_krit_razsla_do = nullptr;

 protected:
  void Confirm() override {}
  void LookUp(QWidget* ctrl) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  QWidget* criteriaTab();
  QAction* action(const QString& key) const;
  TdbNumber* result(class QFormLayout* form, const char* name, const char* label,
                    const char* format);

  fiskal_log::Dnevnik d_;
  QString jed_;
  std::unique_ptr<Recordset> rs_;
};
