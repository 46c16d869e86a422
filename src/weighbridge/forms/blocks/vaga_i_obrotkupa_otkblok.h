#pragma once
#include "report/rangeprintwindow.h"

// "Otkupni blok - ispis": the purchase blocks of a range of purchase-settlement numbers of one
// unit and kind, with the payment barcode when the form settings ask for it. Modal; needs the
// read right of the settlement list.
class vaga_i_obrotkupa_otkblok : public RangePrintWindow {
  Q_OBJECT
 public:
  vaga_i_obrotkupa_otkblok(const QString& unit, const QString& kind, int from, int to,
                           QWidget* parent = nullptr);

  static void Form_Init(const QString& unit, const QString& kind, int from, int to);

 protected:
  bool openDocuments(Recordset& rs, DbConnection& conn, int from, int to) override;
  void build(DbConnection& conn, Recordset& rs) override;
};
