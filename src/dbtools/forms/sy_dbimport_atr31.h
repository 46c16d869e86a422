#pragma once
#include <memory>
#include "dbtools/forms/filechoice.h"
#include "dbtools/forms/importtoolform.h"

class QTableView;
class Recordset;
class RecordsetModel;

// "Uvoz web atributa iz xls datoteke": the first sheet of a workbook as a work list of
// article codes and three levels of web attribute values, imported into DWAP, DWAA and
// the articles' DART_WEBNOA. The reckoning is sy_dbimport_atr31_logic's.
class sy_dbimport_atr31 : public ImportToolForm {
  Q_OBJECT
 public:
  explicit sy_dbimport_atr31(QWidget* parent = nullptr);
  ~sy_dbimport_atr31() override;
  static void Form_Init();

  TdbText* tdbt_file;
  QTableView* TDBGrid1;
  filechoice::Chooser ChooseFile;
  Recordset& workList() { return *work_; }

  void Ucitaj();
  void Import();

 private:
  void browse();
  std::unique_ptr<Recordset> work_;
  RecordsetModel* model_;
};
