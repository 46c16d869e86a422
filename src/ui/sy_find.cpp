#include "ui/sy_find.h"
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include "ui/twips.h"

sy_find::sy_find(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("sy_find"));
  setWindowTitle(QStringLiteral("Traži"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  resize(sy_twips::ToPixels(this, 5445), sy_twips::ToPixels(this, 2430));

  lstFields = new QListWidget(this);
  lstFields->setObjectName(QStringLiteral("lstFields"));
  lstOperators = new QListWidget(this);
  lstOperators->setObjectName(QStringLiteral("lstOperators"));
  txtExpression = new QLineEdit(this);
  txtExpression->setObjectName(QStringLiteral("txtExpression"));
  cmdURedu = new QPushButton(QStringLiteral("&U redu"), this);
  cmdURedu->setObjectName(QStringLiteral("cmdURedu"));
  cmdURedu->setDefault(true);
  cmdURedu->setEnabled(false);
  cmdOdustani = new QPushButton(QStringLiteral("&Odustani"), this);
  cmdOdustani->setObjectName(QStringLiteral("cmdOdustani"));
  cmdOdustani->setAutoDefault(false);

  const QString captions[4] = {QStringLiteral("Pronađi prvi"), QStringLiteral("Pronađi slijedeći"),
                               QStringLiteral("Pronađi prethodni"),
                               QStringLiteral("Pronađi zadnji")};
  auto* options = new QVBoxLayout;
  for (int i = 0; i < 4; ++i) {
    optFindType[i] = new QRadioButton(captions[i], this);
    optFindType[i]->setObjectName(QStringLiteral("optFindType"));
    optFindType[i]->setProperty("Index", i);
    options->addWidget(optFindType[i]);
    connect(optFindType[i], &QRadioButton::clicked, this, [this, i] { FindType = i; });
  }
  optFindType[0]->setChecked(true);

  for (const char* op : {">=", "<=", "LIKE", "=", "<>", ">", "<"})
    lstOperators->addItem(QString::fromLatin1(op));
  lstOperators->setCurrentRow(0);

  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel(QStringLiteral("Polja:"), this), 0, 0);
  grid->addWidget(new QLabel(QStringLiteral("Operatori:"), this), 0, 1);
  grid->addWidget(lstFields, 1, 0);
  grid->addWidget(lstOperators, 1, 1);
  grid->addLayout(options, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("Sadržaj traženja:"), this), 2, 0, 1, 3);
  grid->addWidget(txtExpression, 3, 0, 1, 3);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdURedu);
  buttons->addWidget(cmdOdustani);
  grid->addLayout(buttons, 4, 0, 1, 3);

  connect(txtExpression, &QLineEdit::textChanged, this, &sy_find::checkReady);
  for (QListWidget* l : {lstFields, lstOperators}) {
    connect(l, &QListWidget::itemSelectionChanged, this, &sy_find::checkReady);
    connect(l, &QListWidget::itemClicked, this, [this] {
      checkReady();
      txtExpression->setFocus();
    });
  }
  connect(cmdURedu, &QPushButton::clicked, this, &sy_find::confirm);
  connect(cmdOdustani, &QPushButton::clicked, this, &sy_find::reject);
}

void sy_find::checkReady() {
  cmdURedu->setEnabled(lstFields->currentItem() && lstFields->currentItem()->isSelected() &&
                       lstOperators->currentItem() && lstOperators->currentItem()->isSelected() &&
                       !txtExpression->text().isEmpty());
}

void sy_find::confirm() {
  if (!cmdURedu->isEnabled()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  FindField = lstFields->currentItem()->text();
  FindOperator = lstOperators->currentItem()->text();
  FindExpression = txtExpression->text();
  QApplication::restoreOverrideCursor();
  accept();
}

void sy_find::reject() {
  FindCancel = true;
  QDialog::reject();
}

void sy_find::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  checkReady();
  txtExpression->setFocus();
}

void sy_find::closeEvent(QCloseEvent* e) {
  FindCancel = true;
  QDialog::closeEvent(e);
}
