#pragma once
#include <array>

#include "ui/syformdialog.h"

class TdbInputBox;
class QPushButton;

// The ten non-taxable parts of an issued invoice (rows I.1 to I.10), edited on the caller's
// boxes: the parts go back only when they add up to the non-taxable total.
class pdv_e_r2 : public SyFormDialog {
  Q_OBJECT
 public:
  using Dijelovi = std::array<TdbInputBox*, 10>;
  // Modal; the caller's part boxes take the parts when they are confirmed.
  static void Form_Init(TdbInputBox* ukupno, const Dijelovi& dijelovi, QWidget* parent = nullptr);

  pdv_e_r2(TdbInputBox* ukupno, const Dijelovi& dijelovi, QWidget* parent = nullptr);

  QPushButton* cmdb_uredu = nullptr;
  QPushButton* cmdb_odustani = nullptr;
  TdbInputBox* Kontrola(const QString& name) const;

 protected:
  void Confirm() override;

 private:
  TdbInputBox* ukupno_;
  Dijelovi dijelovi_;
  TdbInputBox* moj_ = nullptr;
  Dijelovi moji_{};
};
