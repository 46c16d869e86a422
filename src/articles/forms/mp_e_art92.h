#pragma once
#include "masterdata/forms/codechangeform.h"

class SyLibClsDataBase;

// The change of an article's code in every table (mode "A"), or the merge into the article that
// already has the new code; one pair typed on the first tab or the pairs of a text file on the
// second. Mode "P" moves the list's current article to another tax group.
class mp_e_art92 : public CodeChangeForm {
  Q_OBJECT
 public:
  mp_e_art92(QWidget* parent, const QString& mode, Recordset& prsDART);
  static void Form_Init(const QString& mode, Recordset& prsDART);
  static bool Tables(SyLibClsDataBase& db);

  void ChangeArticleCode();
  void ChangeTaxCode();

 protected:
  void Ok() override;

 private:
  bool tax_;
};
