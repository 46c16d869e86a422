#include "weighbridge/forms/settlementrowform.h"

#include <QColor>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/formbinder.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "weighbridge/forms/documenteditor.h"

SettlementRowForm::SettlementRowForm(QWidget* parent, const QString& module, const QString& table)
    : CodeEditForm(parent, module, table) {
  box_ = new QVBoxLayout(this);
  form_ = new QFormLayout;
  box_->addLayout(form_);
  const QByteArray prefix = table.toLower().toLatin1();
  position_ = document_editor::Number(this, "tdbn_" + prefix + "_poz", "#####0");
  position_->setReadOnly(true);
  row(QStringLiteral("Pozicija:"), position_);
  binder_->Bind(position_, table + QStringLiteral("_POZ"));
  noteNumber_ = document_editor::Number(this, "tdbn_" + prefix + "_odvrbr", "#####0");
  row(QStringLiteral("Broj odvage:"), noteNumber_);
  bind(noteNumber_, (table + QStringLiteral("_ODVRBR")).toLatin1().constData());
  noteDate_ = form_parts::Named<TdbDate>(this, ("tdbd_" + prefix + "_odvdat").constData());
  row(QStringLiteral("Datum odvage:"), noteDate_);
  bind(noteDate_, (table + QStringLiteral("_ODVDAT")).toLatin1().constData());
}

void SettlementRowForm::row(const QString& caption, QWidget* field, const QColor& colour) {
  auto* l = new QLabel(caption);
  if (colour.isValid()) {
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, colour);
    l->setPalette(pal);
  }
  form_->addRow(l, field);
}

void SettlementRowForm::finishLayout() {
  addButtons(box_);
  CtrlArray.Add(cmdb_uredu);
  sy_cont::FormStyle(this);
  sy_util::FormSize(this, 11600, 8200, 1);
  sy_util::FormCenterTop(this);
}

void SettlementRowForm::CtrlArray_KeyDown(QWidget* ctrl, int& KeyCode, int& Shift) {
  if (ctrl == noteNumber_ && document_editor::EnterOnEmpty(noteNumber_, KeyCode, Shift)) {
    LookUp(ctrl);
    return;
  }
  CodeEditForm::CtrlArray_KeyDown(ctrl, KeyCode, Shift);
}
