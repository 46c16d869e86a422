#pragma once
#include <array>
#include "ui/syformdialog.h"
#include "weighbridge/sync/syncsettings.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class TdbText;

// The settings of the weighing synchronisation: the internet and the local destination
// (one of them chosen), the days to copy, the shown-only switches and the day up to which
// skipped notes still bring their partners. "Test" opens a destination from what is typed.
class sy_sink_vaga_postavke : public SyFormDialog {
  Q_OBJECT
 public:
  explicit sy_sink_vaga_postavke(QWidget* parent = nullptr);
  // The administrator and read rights, the settings table, then the form, modally.
  static void Form_Init();

  // The values as typed, and back.
  sy_sink::Settings values() const;
  void show(const sy_sink::Settings& s);
  // "Test" of destination 0 or 1.
  void Test(int destination);

  std::array<QCheckBox*, 2> chkb_scfg_sifra_sinkvagaind{};
  std::array<QComboBox*, 2> cbox_scfg_sifra_sinkvagaprovider{};
  std::array<TdbText*, 2> tdbt_scfg_sifra_sinkvagadatasource{};
  std::array<TdbText*, 2> tdbt_scfg_sifra_sinkvagainitcatalog{};
  std::array<TdbText*, 2> tdbt_scfg_sifra_sinkvagausername{};
  std::array<TdbText*, 2> tdbt_scfg_sifra_sinkvagapassword{};
  std::array<QPushButton*, 2> cmdb_database_connection_test{};
  TdbText* tdbt_scfg_sifra_sinkvagadefdana = nullptr;
  TdbText* tdbt_scfg_sifra_sinkvagadatpart = nullptr;
  QCheckBox* chkb_scfg_sifra_sinkvagadefswa = nullptr;
  QCheckBox* chkb_scfg_sifra_sinkvagadefsmp = nullptr;
  QPushButton* cmdb_uredu = nullptr;
  QPushButton* cmdb_odustani = nullptr;

 private:
  // The settings as loaded: a stored password that cannot be read here is kept from them.
  sy_sink::Settings shown_;

 protected:
  void Confirm() override;
};
