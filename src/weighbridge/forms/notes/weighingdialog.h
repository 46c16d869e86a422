#pragma once
#include <optional>

#include "ui/syformdialog.h"
#include "weighbridge/device/scalereader.h"
#include "weighbridge/reckoning/odvaga.h"

class QFrame;
class QGridLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class Recordset;
class TdbDate;
class TdbNumber;
class TdbText;
class TdbTime;
class vaga_e_odvage0;

// What the first and second weighing share: the note's header shown read-only, the weight
// field, the live reading of the scale's indicator ("&Izvaži" takes the weight shown while it
// is fresh and a number) and OK / Cancel. The dialog stays bound to the note it was opened on
// by the note's key, whatever the list's current row is meanwhile. Closing without saving
// asks first while a weight was taken or a value typed.
class WeighingDialog : public SyFormDialog {
  Q_OBJECT
 public:
  // The weight is read from the scale while the list's scale is connected.
  weighbridge::ScaleReader* MSCommVaga;
  QLabel* label_vaga_chk;
  QFrame* shape_vaga_display;
  QLabel* label_vaga_display;
  QLabel* label_vaga_status;  // why no weight can be taken from the scale
  QPushButton* cmdb_odvaga;

  TdbNumber* tdbn_vagadodv_rbr;
  TdbDate* tdbd_vagadodv_dat;
  TdbTime* tdbd_vagadodv_vri;
  TdbText* tdbt_vagadodv_nart;
  TdbText* tdbt_vagadodv_parnvla;
  TdbText* tdbt_vagadodv_parnisp;
  TdbText* tdbt_vagadodv_parnpri;
  TdbText* tdbt_vagadodv_parntra;
  TdbText* tdbt_vagadodv_reg1tra;
  TdbText* tdbt_vagadodv_reg2tra;
  TdbText* tdbt_vagadodv_voztra;
  QPushButton* cmdb_uredu;
  QPushButton* cmdb_odustani;

  // Takes the weight shown by the indicator into the weight field.
  void cmdb_odvaga_Click();

 protected:
  WeighingDialog(const QString& module, const QString& heading, QWidget* parent);
  ~WeighingDialog() override;

  // Lays out the header fields in the grid; the dialog adds its own rows after them.
  QGridLayout* grid() const { return grid_; }
  int addRow(const QString& caption, std::initializer_list<QWidget*> widgets);
  // The reader's panel and the buttons, after the dialog's own rows.
  void finishLayout();

  // Binds the dialog to the note of autoId in the list, reads the note as stored, loads the
  // header and, for a connected scale of the list, opens its port; false when the note is not
  // in the list or cannot be read.
  bool load(Recordset& notes, qint64 autoId, vaga_e_odvage0* list, TdbNumber* weight);
  // Shows the dialog as the workstation wants it (modal when ShowStyle is 1); what its input
  // controls hold then is what closing compares with.
  void present();
  // A weight taken or typed, or another value changed since the dialog was shown.
  bool changed() const;
  // A value of the note as read when the dialog opened.
  QVariant noteValue(const char* column);
  // A date and a time of the note in their boxes; empty when Null.
  static void showStamp(TdbDate* date, TdbTime* time, const QVariant& d, const QVariant& t);

  // The weight typed or taken, checked as both weighings check it; false after telling why.
  bool weightAccepted();
  // Tells what the save answered; true when the note was written.
  bool saved(const codelist::Result& r);

  void firstActivation() override;
  // Esc, Shift+F10, "&Odustani" or closing the window: asks before dropping a change.
  void Cancel() override;
  // OK, Cancel, Esc or closing the window: the port is free again.
  void done(int result) override;

  Recordset* notes_ = nullptr;
  Recordset note_;
  std::optional<vaga_odv::NoteKey> key_;
  TdbNumber* weight_ = nullptr;
  const QString module_;

 private:
  void showReading();
  void openScale(vaga_e_odvage0* list);

  QVariantList inputs() const;

  QVariantList shown_;
  QVBoxLayout* box_;
  QGridLayout* grid_;
  int row_ = 0;
};
