#pragma once
#include "report/rangeprintwindow.h"

// "Vagarinka - ispis": the weighbridge tickets of a range of note numbers of one unit and
// scale. Modal.
class vaga_i_odvage_vagarinka : public RangePrintWindow {
  Q_OBJECT
 public:
  vaga_i_odvage_vagarinka(const QString& unit, const QString& kind, int from, int to,
                          QWidget* parent = nullptr);

  static void Form_Init(const QString& unit, const QString& kind, int from, int to);

 protected:
  bool openDocuments(Recordset& rs, DbConnection& conn, int from, int to) override;
  void build(DbConnection& conn, Recordset& rs) override;
};
