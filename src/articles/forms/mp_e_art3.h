#pragma once
#include "articles/reckoning/article.h"
#include "ui/syformdialog.h"

class TdbNumber;
class TdbText;

// A normative line: a component article and its quantity (a share in percent for type K).
class mp_e_art3 : public SyFormDialog {
  Q_OBJECT
 public:
  mp_e_art3(QWidget* parent, bool shares);
  static void Stavka_Add(QList<article::NormLine>& lines, bool shares);
  static void Stavka_Edit(QList<article::NormLine>& lines, int row, bool shares);

  TdbText* tdbt_dnor_art;
  TdbText *tdbt_work_nart, *tdbt_work_jart, *tdbt_work_tart;
  TdbNumber* tdbn_dnor_kol;
  TdbNumber* tdbn_dnor_poz;

 protected:
  void Confirm() override;
  void firstActivation() override;

 private:
  QList<article::NormLine>* lines_ = nullptr;
  int row_ = -1;
};
