#include "dbtools/forms/wizardpages.h"
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include "ui/formparts.h"

using form_parts::Named;

void WizardPages::addTop(QWidget* dialog, QVBoxLayout* box, const QString& title) {
  auto* t = new QLabel(title, dialog);
  QFont f = t->font();
  f.setBold(true);
  t->setFont(f);
  label_hint = Named<QLabel>(dialog, "label_hint");
  box->addWidget(t);
  box->addWidget(label_hint);
}

void WizardPages::addBottom(QWidget* dialog, QVBoxLayout* box, const char* progressName) {
  fram_rezultat = Named<QGroupBox>(dialog, "fram_rezultat");
  auto* res = new QVBoxLayout(fram_rezultat);
  progress = Named<QProgressBar>(fram_rezultat, progressName);
  progress->setRange(0, 100);
  txt_rezultat = Named<QPlainTextEdit>(fram_rezultat, "txt_rezultat");
  txt_rezultat->setReadOnly(true);
  res->addWidget(progress);
  res->addWidget(txt_rezultat);
  box->addWidget(fram_rezultat);
  auto* buttons = new QHBoxLayout;
  cmdb_naprijed = Named<QPushButton>(dialog, "cmdb_naprijed");
  cmdb_odustani = Named<QPushButton>(dialog, "cmdb_odustani");
  buttons->addStretch();
  buttons->addWidget(cmdb_naprijed);
  buttons->addWidget(cmdb_odustani);
  box->addLayout(buttons);
}

void WizardPages::show(bool result, const QString& choiceHint) {
  resultPage = result;
  cmdb_naprijed->setText(result ? QStringLiteral("< &Natrag") : QStringLiteral("&Naprijed >"));
  cmdb_odustani->setText(result ? QStringLiteral("&Kraj") : QStringLiteral("&Odustani"));
  label_hint->setText(result ? QStringLiteral("Rezultat akcije") : choiceHint);
  fram_rezultat->setVisible(result);
  txt_rezultat->clear();
}
