#include "ui/formbinder.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>

#include "company/recordset.h"
#include "core/currency.h"
#include "core/format.h"
#include "ui/sy_color.h"
#include "ui/syrichtextbox.h"
#include "ui/tdbinputbox.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"
#include "ui/tdbtextmulti.h"

namespace {
const char* const kColour = "colourValue";
// A rich text box hands back the text it was given until it is changed: read back through
// the editor, RTF it does not keep (the picture of a signature) would be lost.
const char* const kRichLoaded = "richLoaded";
const char* const kRichShown = "richShown";

QVariant fieldValue(const QWidget* w) {
  if (auto* t = qobject_cast<const TdbText*>(w)) return t->value();
  if (auto* b = qobject_cast<const TdbInputBox*>(w)) return b->value();
  if (auto* m = qobject_cast<const TdbTextMulti*>(w)) return m->value();
  if (auto* r = qobject_cast<const SyRichTextBox*>(w)) {
    const QString shown = r->TextRTF();
    if (shown == r->property(kRichShown).toString()) return r->property(kRichLoaded);
    return r->document()->isEmpty() ? QString() : shown;
  }
  return {};
}

void setFieldValue(QWidget* w, const QVariant& v) {
  if (auto* t = qobject_cast<TdbText*>(w))
    t->setValue(v);
  else if (auto* b = qobject_cast<TdbInputBox*>(w))
    b->setValue(v);
  else if (auto* m = qobject_cast<TdbTextMulti*>(w))
    m->setValue(v);
  else if (auto* r = qobject_cast<SyRichTextBox*>(w)) {
    r->setTextRTF(v.toString());
    r->setProperty(kRichLoaded, v);
    r->setProperty(kRichShown, r->TextRTF());
  }
}
}  // namespace

FormBinder::FormBinder(QWidget* owner) : QObject(owner), owner_(owner) {}

FormBinder::Binding& FormBinder::bind(Kind kind, QWidget* w, const QString& key) {
  bindings_.push_back(Binding{kind, w, key});
  return bindings_.back();
}

void FormBinder::Bind(QWidget* control, const QString& key) {
  if (qobject_cast<QCheckBox*>(control))
    bind(Kind::Check, control, key);
  else if (qobject_cast<QComboBox*>(control))
    bind(Kind::TextList, control, key);
  else
    bind(Kind::Field, control, key);
}

void FormBinder::BindItems(QComboBox* control, const QString& key) {
  bind(Kind::Items, control, key);
}

QStringList FormBinder::Keys() const {
  QStringList keys;
  for (const Binding& b : bindings_)
    if (!keys.contains(b.key)) keys << b.key;
  return keys;
}

FormBinder::Values FormBinder::Row(Recordset& rs, const QStringList& keys) {
  Values v;
  if (!rs.IsOpen() || rs.Eof() || rs.Bof()) return v;
  for (const QString& k : keys) {
    RsField f = rs.Fields(k);
    if (f.Exists()) v.insert(k, f.Value());
  }
  return v;
}

int FormBinder::ColourOf(const QLabel* l) {
  return l->property(kColour).toInt();
}

void FormBinder::SetColour(QLabel* l, int value) {
  l->setProperty(kColour, value);
  l->setAutoFillBackground(true);
  sy_color::SetBackColor(l, value);
}

void FormBinder::Load(const Values& v) {
  for (const Binding& b : bindings_) {
    if (!b.w) continue;
    const QVariant value = v.value(b.key);
    switch (b.kind) {
      case Kind::Check:
        static_cast<QCheckBox*>(b.w.data())->setChecked(value.toInt() == 1);
        break;
      case Kind::List: {
        const int i = b.codes.indexOf(value.toInt());
        static_cast<QComboBox*>(b.w.data())->setCurrentIndex(i >= 0 ? i : b.fallback);
        break;
      }
      case Kind::TextList: {
        auto* c = static_cast<QComboBox*>(b.w.data());
        const QString t = value.toString();
        if (c->findText(t, Qt::MatchFixedString | Qt::MatchCaseSensitive) < 0) c->addItem(t);
        c->setCurrentText(t);
        break;
      }
      case Kind::Items: {
        auto* c = static_cast<QComboBox*>(b.w.data());
        int chosen = -1;
        for (int i = 0; i < c->count() && chosen < 0 && !value.isNull(); ++i)
          if (c->itemData(i).toString().trimmed() == value.toString().trimmed()) chosen = i;
        c->setCurrentIndex(chosen);
        break;
      }
      case Kind::Number:
        static_cast<TdbNumber*>(b.w.data())->setValue(value.toLongLong());
        break;
      case Kind::Amount:
        static_cast<TdbNumber*>(b.w.data())->setValue(value.toDouble());
        break;
      case Kind::Text:
        static_cast<TdbText*>(b.w.data())->setValue(value.toString());
        break;
      case Kind::Lines:
        static_cast<QPlainTextEdit*>(b.w.data())->setPlainText(value.toString());
        break;
      case Kind::Colour:
        SetColour(static_cast<QLabel*>(b.w.data()), value.toInt());
        break;
      case Kind::Field:
        setFieldValue(b.w.data(), value);
        break;
      case Kind::Option: {
        b.group->setExclusive(false);
        for (QAbstractButton* r : b.group->buttons())
          r->setChecked(b.group->id(r) == value.toInt());
        b.group->setExclusive(true);
        break;
      }
    }
  }
}

void FormBinder::Store(Values& v) const {
  for (const Binding& b : bindings_) {
    if (!b.w) continue;
    switch (b.kind) {
      case Kind::Check:
        v.insert(b.key, static_cast<QCheckBox*>(b.w.data())->isChecked() ? 1 : 0);
        break;
      case Kind::List: {
        const int i = static_cast<QComboBox*>(b.w.data())->currentIndex();
        v.insert(b.key, i >= 0 ? b.codes.value(i) : b.codes.value(0) - 1);
        break;
      }
      case Kind::TextList:
        v.insert(b.key, static_cast<QComboBox*>(b.w.data())->currentText());
        break;
      case Kind::Items: {
        auto* c = static_cast<QComboBox*>(b.w.data());
        v.insert(b.key, c->currentIndex() >= 0 ? c->currentData() : QVariant());
        break;
      }
      case Kind::Number: {
        const QVariant n = static_cast<TdbNumber*>(b.w.data())->value();
        if (n.isNull()) break;
        const double r = Round(n.toDouble());
        if (r >= double(b.min) && r <= double(b.max)) v.insert(b.key, int(r));
        break;
      }
      case Kind::Amount: {
        auto* n = static_cast<TdbNumber*>(b.w.data());
        if (!n->value().isNull()) v.insert(b.key, QVariant::fromValue(n->toCurrency()));
        break;
      }
      case Kind::Text:
        v.insert(b.key, static_cast<TdbText*>(b.w.data())->text());
        break;
      case Kind::Lines:
        v.insert(b.key, static_cast<QPlainTextEdit*>(b.w.data())->toPlainText());
        break;
      case Kind::Colour:
        v.insert(b.key, ColourOf(static_cast<QLabel*>(b.w.data())));
        break;
      case Kind::Option:
        if (b.group->checkedId() != -1) v.insert(b.key, b.group->checkedId());
        break;
      case Kind::Field:
        v.insert(b.key, fieldValue(b.w.data()));
        break;
    }
  }
}
