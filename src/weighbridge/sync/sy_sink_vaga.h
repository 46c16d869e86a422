#pragma once
#include "ui/syformdialog.h"

class QPushButton;

// "Sinkronizacija odvaga": the way to the settings and to the run.
class sy_sink_vaga : public SyFormDialog {
  Q_OBJECT
 public:
  explicit sy_sink_vaga(QWidget* parent = nullptr);
  // The read right of the weighing notes and their table, then the window, modally.
  static void Form_Init();

  QPushButton* cmdb_sinkronizacija_setup = nullptr;
  QPushButton* cmdb_sinkronizacija_run = nullptr;
  QPushButton* cmdb_sinkronizacija_exit = nullptr;

 protected:
  void Confirm() override {}
};
