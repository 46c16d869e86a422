#include "weighbridge/forms/notes/vaga_e_odvage2.h"

#include <QDateTime>

#include "ui/formparts.h"
#include "ui/tdbnumber.h"

vaga_e_odvage2::vaga_e_odvage2(QWidget* parent)
    : WeighingDialog(QStringLiteral("vaga_e_odvage2"), QStringLiteral("PRVO VAGANJE"), parent) {
  tdbn_vagadodv_odv1izn = form_parts::Named<TdbNumber>(this, "tdbn_vagadodv_odv1izn");
  tdbn_vagadodv_odv1izn->setDisplayFormat(QStringLiteral("########0"));
  addRow(QStringLiteral("Izvagana masa je (kg)"), {tdbn_vagadodv_odv1izn});
  CtrlArray.Add(tdbn_vagadodv_odv1izn);
  finishLayout();
}

bool vaga_e_odvage2::Isprava_PrvoVaganje(Recordset& notes, qint64 autoId, vaga_e_odvage0* list) {
  if (!load(notes, autoId, list, tdbn_vagadodv_odv1izn)) return false;
  setWindowTitle(QStringLiteral("Prvo vaganje..."));
  present();
  return true;
}

void vaga_e_odvage2::Confirm() {
  if (!notes_ || !key_ || !weightAccepted()) return;
  if (!saved(vaga_odv::FirstWeighing(
          *notes_, *key_, {tdbn_vagadodv_odv1izn->toDouble(), QDateTime::currentDateTime()})))
    return;
  accept();
}
