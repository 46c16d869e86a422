#include "weighbridge/forms/notes/vaga_e_odvage9.h"

#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "company/recordset.h"
#include "core/appcontext.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/tdbtext.h"

using form_parts::Named;

namespace {
const QString kModule = QStringLiteral("vaga_e_odvage9");
const QString kAutoId = QStringLiteral("AUTOID");
}  // namespace

vaga_e_odvage9::vaga_e_odvage9(QWidget* parent) : SyOkCancelDialog(parent) {
  setObjectName(kModule);
  auto* box = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  box->addLayout(form);
  tdbt_setspr_srn = Named<TdbText>(this, "tdbt_setspr_srn");
  form->addRow(QStringLiteral("Radni nalog (veza):"), tdbt_setspr_srn);
  CtrlArray.Add(tdbt_setspr_srn);
  OkCancelRow(box);
  sy_cont::FormStyle(this);
  sy_util::FormSize(this, 11600, 4560, 1);
  sy_util::FormCenterTop(this);
}

bool vaga_e_odvage9::Isprava_Shift_Edit(Recordset& receipts) {
  if (!receipts.IsOpen() || receipts.Eof() || receipts.Bof()) return false;
  receipts_ = &receipts;
  autoId_ = receipts.Fields(kAutoId).Value().toLongLong();
  tdbt_setspr_srn->setValue(receipts.Fields(QStringLiteral("SETSPR_SRN")).Value());
  setWindowTitle(QStringLiteral("Ispravak"));
  exec();
  return saved_;
}

void vaga_e_odvage9::firstActivation() {
  tdbt_setspr_srn->setFocus();
}

void vaga_e_odvage9::Confirm() {
  if (!receipts_) return;
  // The row the dialog was opened on, wherever its list stands now.
  if (receipts_->Fields(kAutoId).Value().toLongLong() != autoId_) {
    receipts_->MoveFirst();
    if (!receipts_->Find(QStringLiteral("AUTOID = ") + QString::number(autoId_))) return;
  }
  DbConnection* conn = receipts_->ActiveConnection();
  if (!conn) return;
  DbTransaction tx(*conn);
  const bool ok = tx.ok() &&
                  receipts_->Fields(QStringLiteral("SETSPR_SRN"))
                      .SetValue(tdbt_setspr_srn->text().trimmed().left(20)) &&
                  receipts_->Update() && tx.commit();
  if (!ok) {
    const QString why =
        receipts_->LastError().isEmpty() ? conn->lastError() : receipts_->LastError();
    receipts_->CancelUpdate();
    app().err.Log(0, why, kModule, QStringLiteral("cmdStavkaUredu"), kModule);
    return;
  }
  saved_ = true;
  hide();
  accept();
}
