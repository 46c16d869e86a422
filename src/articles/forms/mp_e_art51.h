#pragma once
#include "ui/syformdialog.h"

class QTreeWidget;

// "Web atributi": the web attribute values stored for an article, read-only, as a hierarchy;
// for customer profile 31 the chains of producer, series and model.
class mp_e_art51 : public SyFormDialog {
  Q_OBJECT
 public:
  mp_e_art51(QWidget* parent, const QString& pvarArt);
  static void Form_Init(const QString& pvarArt);

  QTreeWidget* TDBGrid1;

 protected:
  void Confirm() override {}

 private:
  void build();
  QString article_;
  bool incomplete_ = false;
};
