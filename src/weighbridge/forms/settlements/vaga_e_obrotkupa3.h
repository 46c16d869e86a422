#pragma once
#include <QRadioButton>
#include <array>
#include <memory>

#include "company/recordset.h"
#include "ui/syformdialog.h"
#include "weighbridge/reckoning/settlement.h"

class QPushButton;
class SyGrid;
class TdbText;
class syLibClsPopUpMenu;

// "Učitavanje odvaga...": the weighing notes a settlement may take, of its unit, goods and
// partners in its direction, to be ticked. Notes another settlement holds and notes among
// the rows already are never offered. Modal.
class vaga_e_obrotkupa3 : public SyFormDialog {
  Q_OBJECT
 public:
  explicit vaga_e_obrotkupa3(QWidget* parent = nullptr);
  ~vaga_e_obrotkupa3() override;

  // Shows the picker; the notes with their ticks when it closes (none after "Odustani").
  // open: the properties whose analysis column is shown.
  std::unique_ptr<Recordset> vaga_e_obrotkupa3_Odvage(
      const vaga_obr::Criteria& c, const QString& goodsName, const QString& ownerName,
      const QString& supplierName, const QString& receiverName, Recordset& rows,
      const std::array<bool, vaga_standard::kProperties>& open);

  // The notes under the chosen status.
  void UcitajOdvage();
  void OznaciSve();
  void OdznaciSve();
  // Ticks or clears the current note.
  void Oznaci();
  Recordset* notes() const { return notes_.get(); }

  SyGrid* TDBGrid1;
  std::array<QRadioButton*, 3> optb_status{};
  QPushButton* cmdb_uredu;
  QPushButton* cmdb_odustani;
  syLibClsPopUpMenu* PopUpMenu1;

 protected:
  // A picker of that module, whose criteria boxes beyond the goods stay hidden unless shown.
  vaga_e_obrotkupa3(QWidget* parent, const QString& module, bool partners);
  void Confirm() override { accept(); }
  void keyPressEvent(QKeyEvent* e) override;
  // The notes offered under the status, into out.
  virtual bool read(DbConnection& c, vaga_obr::Status status, Recordset& out, QString* error);
  // Shows the picker with the grid's columns; the notes with their ticks when it closes.
  std::unique_ptr<Recordset> pick(const std::array<bool, vaga_standard::kProperties>& open);
  void showCriteria(int index, const QString& value);

 private:
  void markAll(int value);

  QString module_;

  vaga_obr::Criteria criteria_;
  Recordset* rows_ = nullptr;
  std::unique_ptr<Recordset> notes_;
  std::array<TdbText*, 8> shown_{};
};
