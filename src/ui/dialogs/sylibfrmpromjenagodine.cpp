#include "ui/dialogs/sylibfrmpromjenagodine.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"

SyLibFrmPromjenaGodine::SyLibFrmPromjenaGodine(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("SyLibFrmPromjenaGodine"));
  setWindowTitle(QStringLiteral("Promjena poslovne godine"));
  auto* box = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  tdbn_godina = new TdbNumber(this);
  tdbn_godina->setObjectName(QStringLiteral("tdbn_godina"));
  tdbn_godina->setDisplayFormat(QStringLiteral("####0;;Null"));
  tdbd_razdobljeod = new TdbDate(this);
  tdbd_razdobljeod->setObjectName(QStringLiteral("tdbd_razdobljeod"));
  tdbd_razdobljedo = new TdbDate(this);
  tdbd_razdobljedo->setObjectName(QStringLiteral("tdbd_razdobljedo"));
  form->addRow(QStringLiteral("Poslovna godina:"), tdbn_godina);
  form->addRow(QStringLiteral("Razdoblje od:"), tdbd_razdobljeod);
  form->addRow(QStringLiteral("Razdoblje do:"), tdbd_razdobljedo);
  box->addLayout(form);
  const auto buttons = form_parts::ButtonRow(this, box,
                                             {{"cmdUredu", QStringLiteral("&U redu")},
                                              {"cmdOdustani", QStringLiteral("&Odustani")},
                                              {"cmdPomoc", QStringLiteral("&Pomoć")}});
  cmdUredu = buttons[0];
  cmdOdustani = buttons[1];
  cmdPomoc = buttons[2];
  connect(cmdUredu, &QPushButton::clicked, this, &SyLibFrmPromjenaGodine::cmdUredu_Click);
  connect(cmdOdustani, &QPushButton::clicked, this, &SyLibFrmPromjenaGodine::cmdOdustani_Click);
}

QVariantList SyLibFrmPromjenaGodine::dwPromjenaGodine(qint16 godina, const QDate& od,
                                                      const QDate& do_) {
  SyLibFrmPromjenaGodine f(QApplication::activeWindow());
  f.values_ = {int(godina), od, do_};
  f.tdbn_godina->setValue(int(godina));
  f.tdbd_razdobljeod->setValue(od);
  f.tdbd_razdobljedo->setValue(do_);
  sy_util::FormCenter(&f);
  f.exec();
  return f.values_;
}

void SyLibFrmPromjenaGodine::cmdUredu_Click() {
  values_ = {int(tdbn_godina->toDouble()), tdbd_razdobljeod->date(), tdbd_razdobljedo->date()};
  accept();
}

void SyLibFrmPromjenaGodine::cmdOdustani_Click() {
  values_[0] = 0;
  QDialog::reject();
}
