#pragma once
#include "dbtools/forms/sy_tmpdreg_add.h"

// One row of a procurement document's attachment list, added or changed: order number,
// one file chosen with "...", shown with "&Prikaži" (a PDF in the PDF viewer, anything else
// in the picture viewer). The chosen file keeps its folder until the document's save reads
// it into the registry.
class na_e_ur3 : public sy_tmpdreg_add {
  Q_OBJECT
 public:
  explicit na_e_ur3(QWidget* parent = nullptr);

  // id: the document's key (procdoc::DregId), for showing a stored file.
  bool Stavka_Add(Recordset& list, const QString& id);
  bool Stavka_Edit(Recordset& list, const QString& id);
  // The order a new row proposes: the last row's + 1, 1 for an empty list.
  static int SljedeciRedniBroj(Recordset& list);

 protected:
  dreg::Viewer viewerFor(const QString& file) const override { return dreg::PdfOrPicture(file); }
};
