#include "ui/syokcanceldialog.h"

#include <QPushButton>

#include "ui/formparts.h"

void SyOkCancelDialog::OkCancelRow(QBoxLayout* box, bool lastInput) {
  const auto buttons = form_parts::ButtonRow(
      this, box,
      {{"cmdb_uredu", QStringLiteral("&U redu")}, {"cmdb_odustani", QStringLiteral("&Odustani")}});
  cmdb_uredu = buttons[0];
  cmdb_odustani = buttons[1];
  if (lastInput) CtrlArray.Add(cmdb_uredu);
  connect(cmdb_uredu, &QPushButton::clicked, this, [this] { Confirm(); });
  connect(cmdb_odustani, &QPushButton::clicked, this, &SyOkCancelDialog::reject);
}
