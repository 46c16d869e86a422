#pragma once
#include "company/recordset.h"
#include "masterdata/forms/codelistform.h"

class QComboBox;

// The list of purchase standards ("Standardi"): the standards of the unit chosen in the unit
// box (the units of the scales), with the keys and commands of the code lists. Modal when the
// workstation shows forms modally; otherwise an open list is switched between maximised and
// normal instead of being opened again.
class vaga_e_dcij0 : public CodeListForm {
  Q_OBJECT
 public:
  explicit vaga_e_dcij0(QWidget* parent = nullptr);

  static void Form_Init();

  void Stavka_Add() override;
  void Stavka_Edit() override;
  // The standards of the unit in the box; "Jedinica mora biti popunjen!" without one.
  void LoadList();

  SyGrid* TDBGrid1;
  QToolBar* Toolbar1;
  QComboBox* cbox_filter_jed;

 protected:
  void toolAction(const QString& key) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  QString unit() const;
  // After a save: the list read again, on the standard of the goods.
  void reloadOn(const QString& goods);

  Recordset own_;
};
