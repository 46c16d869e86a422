#pragma once
#include "report/rangeprintwindow.h"

// "Obračunski blok - ispis": the settlement blocks of a range of purchase-settlement numbers
// of one unit and kind. Modal; needs the read right of the settlement list.
class vaga_i_obrotkupa_obrblok : public RangePrintWindow {
  Q_OBJECT
 public:
  vaga_i_obrotkupa_obrblok(const QString& unit, const QString& kind, int from, int to,
                           QWidget* parent = nullptr);

  static void Form_Init(const QString& unit, const QString& kind, int from, int to);

 protected:
  bool openDocuments(Recordset& rs, DbConnection& conn, int from, int to) override;
  void build(DbConnection& conn, Recordset& rs) override;
};
