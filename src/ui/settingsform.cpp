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

SettingsForm::SettingsForm(QWidget* owner) : FormBinder(owner) {}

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
