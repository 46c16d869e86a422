#include "lookup/sy_brtraedit.h"

#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "lookup/sy_brtraedit_logic.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/tdbtext.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using form_parts::Named;

void sy_brtraedit::Form_Init(const QString& pvarCall, Recordset& pvarRS, QWidget* parent) {
  sy_brtraedit d(pvarCall, pvarRS, parent);
  d.exec();
}

sy_brtraedit::sy_brtraedit(const QString& call, Recordset& rs, QWidget* parent)
    : SyFormDialog(parent), call_(call), rs_(rs) {
  setObjectName(QStringLiteral("sy_brtraedit"));
  setWindowTitle(QStringLiteral("Ispravak..."));
  auto* box = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(QStringLiteral("Broj računa:"), this));
  tdbt_work_rac = Named<TdbText>(this, "tdbt_work_rac");
  tdbt_work_rac->setMaxLength(sy_brtraedit_logic::MaxLength);
  row->addWidget(tdbt_work_rac, 1);
  box->addLayout(row);
  box->addStretch(1);
  // The two buttons show a picture and no text, either side of the window's centre.
  cmdb_uredu = Named<QPushButton>(this, "cmdb_uredu");
  cmdb_uredu->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
  cmdb_uredu->setToolTip(QStringLiteral("U redu"));
  cmdb_odustani = Named<QPushButton>(this, "cmdb_odustani");
  cmdb_odustani->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
  cmdb_odustani->setToolTip(QStringLiteral("Odustani"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cmdb_uredu);
  buttons->addSpacing(4);
  buttons->addWidget(cmdb_odustani);
  buttons->addStretch(1);
  box->addLayout(buttons);
  connect(cmdb_uredu, &QPushButton::clicked, this, &sy_brtraedit::Confirm);
  connect(cmdb_odustani, &QPushButton::clicked, this, &QDialog::reject);
  CtrlArray.Add(tdbt_work_rac);
  CtrlArray.Add(cmdb_uredu);
  sy_util::FormSize(this, 11600, 8200, 1);
  sy_util::FormCenterTop(this);
  sy_cont::FormStyle(this);
  if (rs_.IsOpen() && rs_.RecordCount() > 0 && !rs_.Eof() && !rs_.Bof())
    tdbt_work_rac->setValue(rs_.Fields(QStringLiteral("FOST_RAC")).Value().toString());
}

void sy_brtraedit::Confirm() {
  if (!app().dbCompany) return;
  using sy_brtraedit_logic::Outcome;
  const Outcome o = sy_brtraedit_logic::IspraviBrojRacuna(app().dbCompany->Connection(), rs_,
                                                          tdbt_work_rac->text());
  if (o == Outcome::Unchanged || o == Outcome::Changed) return accept();
  // Nothing was written; the user was told why and may type again or cancel.
  if (tdbt_work_rac->isEnabled()) tdbt_work_rac->setFocus();
}
