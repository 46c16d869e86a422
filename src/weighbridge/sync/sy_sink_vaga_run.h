#pragma once
#include <memory>
#include "ui/syformdialog.h"
#include "weighbridge/sync/syncrun.h"
#include "weighbridge/sync/syncsettings.h"

class QCheckBox;
class QListWidget;
class QPushButton;
class SyLibClsDataBase;
class TdbText;

// "Sinkronizacija...": the open company's database as the source, the chosen destination of
// the settings, both testable, and the run with its log. The source's password is never
// shown: the run reads through the company's open connection.
class sy_sink_vaga_run : public SyFormDialog {
  Q_OBJECT
 public:
  explicit sy_sink_vaga_run(QWidget* parent = nullptr);
  ~sy_sink_vaga_run() override;
  // The read and write rights of the weighing notes, the tables, then the window, modally.
  static void Form_Init();

  void cmdb_source_test_Click();
  void cmdb_destination_test_Click();
  // "&Sinkroniziraj": the destination opened, then the run; today's date as given.
  void cmdb_uredu_Click();
  QDate today;
  bool running() const { return running_; }
  const sy_sink::RunCounts& counts() const { return counts_; }

  TdbText* tdbt_source_firma = nullptr;
  TdbText* tdbt_source_provider = nullptr;
  TdbText* tdbt_source_datasource = nullptr;
  TdbText* tdbt_source_initcatalog = nullptr;
  TdbText* tdbt_source_username = nullptr;
  TdbText* tdbt_destination_firma = nullptr;
  TdbText* tdbt_destination_provider = nullptr;
  TdbText* tdbt_destination_datasource = nullptr;
  TdbText* tdbt_destination_initcatalog = nullptr;
  TdbText* tdbt_destination_username = nullptr;
  TdbText* tdbt_destination_password = nullptr;
  TdbText* tdbt_filter_defdana = nullptr;
  QCheckBox* chkb_filter_defswa = nullptr;
  QCheckBox* chkb_filter_defsmp = nullptr;
  QListWidget* lbox_proc = nullptr;
  QPushButton* cmdb_source_test = nullptr;
  QPushButton* cmdb_destination_test = nullptr;
  QPushButton* cmdb_uredu = nullptr;
  QPushButton* cmdb_odustani = nullptr;

 protected:
  void Confirm() override {}
  void Cancel() override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void logLine(const QString& text, bool withTime = true);

  sy_sink::Settings settings_;
  sy_sink::Destination destination_;
  bool running_ = false;
  bool stop_ = false;
  sy_sink::RunCounts counts_;
};
