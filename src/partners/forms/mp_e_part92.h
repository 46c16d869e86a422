#pragma once
#include "masterdata/forms/codechangeform.h"

class SyLibClsDataBase;

// The change of a partner's code in every table, or the merge into the partner that already has
// the new code; one pair typed on the first tab or the pairs of a text file on the second.
class mp_e_part92 : public CodeChangeForm {
  Q_OBJECT
 public:
  mp_e_part92(QWidget* parent, Recordset& prsPART);
  static void Form_Init(Recordset& prsPART);
  static bool Tables(SyLibClsDataBase& db);

  // The pair of the first tab (batch false) with its questions and the list moved to the new
  // code.
  void ChangeCode(bool batch);

 protected:
  void Ok() override { ChangeCode(false); }
};
