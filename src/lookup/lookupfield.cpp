#include "lookup/lookupfield.h"

#include "company/recordset.h"
#include "core/currency.h"
#include "ui/tdbinputbox.h"
#include "ui/tdbtext.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace lookupfield {

namespace {

QString plainText(const QVariant& v) {
  if (v.metaType() == QMetaType::fromType<Currency>())
    return QString::number(v.value<Currency>().toDouble(), 'g', 19);
  return v.toString();
}

}  // namespace

bool SetControlValue(QWidget* control, const QVariant& value) {
  const bool null = !value.isValid() || value.isNull();
  if (auto* box = qobject_cast<TdbInputBox*>(control)) {
    box->setValue(value);
    return true;
  }
  if (auto* text = qobject_cast<TdbText*>(control)) {
    text->setValue(value);
    return true;
  }
  if (null) return false;
  if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    edit->setText(plainText(value));
  } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
    if (combo->isEditable())
      combo->setEditText(plainText(value));
    else
      combo->setCurrentIndex(combo->findText(plainText(value)));
  } else if (auto* area = qobject_cast<QPlainTextEdit*>(control)) {
    area->setPlainText(plainText(value));
  } else if (auto* rich = qobject_cast<QTextEdit*>(control)) {
    rich->setPlainText(plainText(value));
  } else if (auto* label = qobject_cast<QLabel*>(control)) {
    label->setText(plainText(value));
  } else if (auto* button = qobject_cast<QAbstractButton*>(control);
             button && button->isCheckable()) {
    button->setChecked(value.toInt() != 0);
  } else {
    return false;
  }
  return true;
}

void FillControls(QWidget* form, const LookupFields& fields, Recordset& list, bool exactNames) {
  if (!form || fields.isEmpty() || !list.IsOpen() || list.Eof() || list.Bof()) return;
  const bool byIndex = !exactNames && fields.front().index >= 0;
  const Qt::CaseSensitivity names = exactNames ? Qt::CaseSensitive : Qt::CaseInsensitive;
  for (QWidget* control : form->findChildren<QWidget*>()) {
    if (control->objectName().isEmpty()) continue;
    const QVariant ownIndex = control->property("Index");
    for (const LookupField& f : fields) {
      if (f.control.isEmpty() || control->objectName().compare(f.control, names) != 0) continue;
      if (byIndex && ownIndex.isValid() && ownIndex.toInt() != f.index) continue;
      const int field = f.field.isEmpty() ? -1 : list.FieldIndex(f.field);
      if (field < 0) continue;
      SetControlValue(control, list.Fields(field).Value());
    }
  }
}

}  // namespace lookupfield
