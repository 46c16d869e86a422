#pragma once
#include "report/rangeprintwindow.h"

// "Otkupni blok - ispis": the purchase blocks of a range of procurement document numbers of one
// unit and kind, one page per document. Modal.
class na_i_otkblok : public RangePrintWindow {
  Q_OBJECT
 public:
  na_i_otkblok(const QString& unit, const QString& kind, int from, int to,
               QWidget* parent = nullptr);

  // The tables the print reads, then the window; refused when they cannot be opened.
  static void Form_Init(const QString& unit, const QString& kind, int from, int to);

 protected:
  bool openDocuments(Recordset& rs, DbConnection& conn, int from, int to) override;
  void build(DbConnection& conn, Recordset& rs) override;
};
