#include "ui/settingsform.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/currency.h"
#include "core/format.h"
#include "ui/sy_color.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"

namespace {
const char* const kColour = "colourValue";
const char* const kPage = "settingsPage";

QBoxLayout* boxOf(QWidget* w) {
  if (auto* box = qobject_cast<QBoxLayout*>(w->layout())) return box;
  auto* box = new QVBoxLayout(w);
  box->addStretch(1);
  return box;
}

// Before the trailing stretch of a page.
void append(QWidget* page, QWidget* w) {
  QBoxLayout* box = boxOf(page);
  box->insertWidget(box->count() - 1, w);
}
}  // namespace

SettingsForm::SettingsForm(QWidget* owner) : QObject(owner), owner_(owner) {}

QTabWidget* SettingsForm::tabs(QWidget* parent, const QString& name) {
  auto* t = new QTabWidget(parent);
  t->setObjectName(name);
  if (parent->property(kPage).toBool())
    append(parent, t);
  else if (parent->layout())
    parent->layout()->addWidget(t);
  else
    (new QVBoxLayout(parent))->addWidget(t);
  return t;
}

QWidget* SettingsForm::page(QTabWidget* tabs, const QString& caption, const QString& heading) {
  auto* scroll = new QScrollArea;
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto* content = new QWidget;
  content->setProperty(kPage, true);
  boxOf(content);
  scroll->setWidget(content);
  tabs->addTab(scroll, caption);
  if (!heading.isEmpty()) {
    auto* h = new QLabel(heading, content);
    QFont f = h->font();
    f.setBold(true);
    h->setFont(f);
    append(content, h);
  }
  return content;
}

QGroupBox* SettingsForm::frame(QWidget* page, const QString& caption) {
  auto* g = new QGroupBox(caption, page);
  new QFormLayout(g);
  append(page, g);
  return g;
}

void SettingsForm::add(QGroupBox* f, const QString& label, QWidget* w) {
  auto* form = static_cast<QFormLayout*>(f->layout());
  if (label.isEmpty())
    form->addRow(w);
  else
    form->addRow(label, w);
}

void SettingsForm::row(QGroupBox* f, const QString& label, QWidget* w) {
  add(f, label, w);
}

template <class T>
T* SettingsForm::make(QGroupBox* f, const QString& name) {
  auto* w = new T(f);
  w->setObjectName(name);
  return w;
}

SettingsForm::Binding& SettingsForm::bind(Kind kind, QWidget* w, const QString& key) {
  bindings_.push_back(Binding{kind, w, key});
  return bindings_.back();
}

QCheckBox* SettingsForm::check(QGroupBox* f, const QString& name, const QString& caption,
                               const QString& key) {
  auto* c = make<QCheckBox>(f, name);
  c->setText(caption);
  add(f, QString(), c);
  if (!key.isEmpty()) bind(Kind::Check, c, key);
  return c;
}

QComboBox* SettingsForm::list(QGroupBox* f, const QString& name, const QString& label,
                              const QStringList& entries, const QString& key, int base,
                              int fallback) {
  QVector<int> codes;
  for (int i = 0; i < entries.size(); ++i) codes << base + i;
  return codeList(f, name, label, entries, codes, key, fallback);
}

QComboBox* SettingsForm::codeList(QGroupBox* f, const QString& name, const QString& label,
                                  const QStringList& entries, const QVector<int>& codes,
                                  const QString& key, int fallback) {
  auto* c = make<QComboBox>(f, name);
  c->addItems(entries);
  add(f, label, c);
  Binding& b = bind(Kind::List, c, key);
  b.codes = codes;
  b.fallback = fallback;
  return c;
}

QComboBox* SettingsForm::textList(QGroupBox* f, const QString& name, const QString& label,
                                  const QStringList& entries, const QString& key) {
  auto* c = make<QComboBox>(f, name);
  c->addItems(entries);
  add(f, label, c);
  bind(Kind::TextList, c, key);
  return c;
}

TdbNumber* SettingsForm::number(QGroupBox* f, const QString& name, const QString& label,
                                const QString& key, qint64 min, qint64 max) {
  auto* n = make<TdbNumber>(f, name);
  n->setDisplayFormat(QStringLiteral("#########0"));
  add(f, label, n);
  Binding& b = bind(Kind::Number, n, key);
  b.min = min;
  b.max = max;
  return n;
}

TdbNumber* SettingsForm::amount(QGroupBox* f, const QString& name, const QString& label,
                                const QString& key, const QString& format) {
  auto* n = make<TdbNumber>(f, name);
  n->setDisplayFormat(format);
  add(f, label, n);
  bind(Kind::Amount, n, key);
  return n;
}

QLineEdit* SettingsForm::text(QGroupBox* f, const QString& name, const QString& label,
                              const QString& key, int maxLength) {
  auto* t = make<TdbText>(f, name);
  if (maxLength > 0) t->setMaxLength(maxLength);
  add(f, label, t);
  bind(Kind::Text, t, key);
  return t;
}

QLineEdit* SettingsForm::password(QGroupBox* f, const QString& name, const QString& label,
                                  const QString& key) {
  QLineEdit* t = text(f, name, label, key);
  t->setEchoMode(QLineEdit::Password);
  return t;
}

QPlainTextEdit* SettingsForm::lines(QGroupBox* f, const QString& name, const QString& label,
                                    const QString& key) {
  auto* t = make<QPlainTextEdit>(f, name);
  t->setTabChangesFocus(true);
  t->setMaximumHeight(90);
  add(f, label, t);
  bind(Kind::Lines, t, key);
  return t;
}

QLabel* SettingsForm::colour(QGroupBox* f, const QString& name, const QString& label,
                             const QString& key) {
  auto* l = make<QLabel>(f, name);
  l->setMinimumSize(60, 20);
  l->setFrameShape(QFrame::Box);
  l->setCursor(Qt::PointingHandCursor);
  l->installEventFilter(this);
  add(f, label, l);
  bind(Kind::Colour, l, key);
  return l;
}

QRadioButton* SettingsForm::option(QGroupBox* f, const QString& name, const QString& caption,
                                   const QString& key, int value) {
  auto* r = make<QRadioButton>(f, name);
  r->setText(caption);
  add(f, QString(), r);
  QButtonGroup*& g = groups_[key];
  if (!g) {
    g = new QButtonGroup(this);
    bind(Kind::Option, r, key).group = g;
  }
  g->addButton(r, value);
  return r;
}

QPushButton* SettingsForm::button(QGroupBox* f, const QString& name, const QString& caption) {
  auto* b = make<QPushButton>(f, name);
  b->setText(caption);
  b->setAutoDefault(false);
  add(f, QString(), b);
  return b;
}

QLabel* SettingsForm::note(QGroupBox* f, const QString& text) {
  auto* l = new QLabel(text, f);
  l->setWordWrap(true);
  l->setTextInteractionFlags(Qt::TextSelectableByMouse);
  add(f, QString(), l);
  return l;
}

int SettingsForm::ColourOf(const QLabel* l) {
  return l->property(kColour).toInt();
}

void SettingsForm::SetColour(QLabel* l, int value) {
  l->setProperty(kColour, value);
  l->setAutoFillBackground(true);
  sy_color::SetBackColor(l, value);
}

bool SettingsForm::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::MouseButtonRelease) {
    auto* l = qobject_cast<QLabel*>(watched);
    if (l && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
      const QColor c = QColorDialog::getColor(sy_color::ToQColor(ColourOf(l)), owner_);
      if (c.isValid()) SetColour(l, sy_color::FromQColor(c));
      return true;
    }
  }
  return QObject::eventFilter(watched, e);
}

void SettingsForm::Load(const Values& v) {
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
      case Kind::Number:
        static_cast<TdbNumber*>(b.w.data())->setValue(value.toLongLong());
        break;
      case Kind::Amount:
        static_cast<TdbNumber*>(b.w.data())->setValue(value.value<Currency>().toDouble());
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

void SettingsForm::Store(Values& v) const {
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
    }
  }
}
