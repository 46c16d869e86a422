#include "procurement/forms/na_e_ur3.h"

#include "company/recordset.h"
#include "procurement/documents/procdocument.h"

na_e_ur3::na_e_ur3(QWidget* parent)
    : sy_tmpdreg_add("na_e_ur3",
                     QStringLiteral("PDF Files (*.pdf)|*.pdf|Picture Files (*.jpg)|*.jpg|All "
                                    "Files (*.*)|*.*"),
                     parent) {}

bool na_e_ur3::Stavka_Add(Recordset& list, const QString& id) {
  return TmpDregDialog::Stavka_Add(list, QLatin1String(procdoc::DregTip), id);
}

bool na_e_ur3::Stavka_Edit(Recordset& list, const QString& id) {
  return TmpDregDialog::Stavka_Edit(list, QLatin1String(procdoc::DregTip), id);
}

int na_e_ur3::SljedeciRedniBroj(Recordset& list) {
  auto copy = list.Clone();
  return dreg::NextOrder(copy ? *copy : list);
}
