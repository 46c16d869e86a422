#include "ui/formparts.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace form_parts {

namespace {
const char* const kHelp = "cmdPomoc";
}

QList<QPushButton*> ButtonRow(QWidget* parent, QBoxLayout* box,
                              const QList<std::pair<const char*, QString>>& buttons) {
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  QList<QPushButton*> made;
  for (const auto& [name, caption] : buttons) {
    auto* b = QLatin1String(name) == QLatin1String(kHelp) ? HelpButton(parent)
                                                          : new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    row->addWidget(b);
    made << b;
  }
  box->addLayout(row);
  return made;
}

QPushButton* HelpButton(QWidget* parent) {
  auto* b = new QPushButton(QStringLiteral("&Pomoć"), parent);
  b->setObjectName(QLatin1String(kHelp));
  b->setEnabled(false);
  return b;
}

QLabel* TitleBand(QWidget* parent, const QString& text) {
  auto* l = new QLabel(text, parent);
  QFont f = l->font();
  f.setBold(true);
  f.setPointSizeF(f.pointSizeF() * 1.3);
  l->setFont(f);
  return l;
}

QLineEdit* Input(QWidget* parent, const char* name) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(QLatin1String(name));
  return e;
}

void AddressRows(QFormLayout* form, const QString& nameLabel, QLineEdit* naz, QLineEdit* opi,
                 QLineEdit* uli, QLineEdit* drz, QLineEdit* ptt, QLineEdit* mje, QLineEdit* tel,
                 QLineEdit* fax) {
  form->addRow(nameLabel, naz);
  form->addRow(QString(), opi);
  form->addRow(QStringLiteral("Ulica:"), uli);
  auto* place = new QHBoxLayout;
  place->addWidget(drz, 1);
  place->addWidget(ptt, 1);
  place->addWidget(mje, 3);
  form->addRow(QStringLiteral("Drž,PTT,Mjesto:"), place);
  form->addRow(QStringLiteral("Telefon:"), tel);
  form->addRow(QStringLiteral("Fax:"), fax);
}

}  // namespace form_parts
