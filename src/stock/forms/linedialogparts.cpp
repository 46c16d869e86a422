#include "stock/forms/linedialogparts.h"

#include <QBoxLayout>
#include <QDialog>
#include <QFormLayout>
#include <QPushButton>
#include "ui/formparts.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"

using form_parts::Named;

namespace linedialogparts {

Head AddHead(QWidget* form, QBoxLayout* box, const char* prefix, const Line& line) {
  const auto name = [prefix](const char* kind, const char* field) {
    return (QByteArray(kind) + prefix + field);
  };
  Head h;
  h.poz = Named<TdbNumber>(form, name("tdbn_", "poz").constData());
  h.art = Named<TdbText>(form, name("tdbt_", "art").constData());
  h.nart = Named<TdbText>(form, name("tdbt_", "nart").constData());
  h.jart = Named<TdbText>(form, name("tdbt_", "jart").constData());
  h.tart = Named<TdbText>(form, name("tdbt_", "tart").constData());
  h.kol = Named<TdbNumber>(form, name("tdbn_", "kol").constData());
  h.kol->setDisplayFormat(QStringLiteral("###,###,##0.000"));
  auto* rows = new QFormLayout;
  rows->addRow(QStringLiteral("Pozicija"), h.poz);
  rows->addRow(QStringLiteral("Artikl"), h.art);
  rows->addRow(QStringLiteral("Naziv"), h.nart);
  rows->addRow(QStringLiteral("JM / vrsta"), h.jart);
  rows->addRow(QString(), h.tart);
  rows->addRow(QStringLiteral("Količina"), h.kol);
  box->addLayout(rows);
  h.poz->setValue(double(line.poz));
  h.art->setValue(line.art);
  h.nart->setValue(line.naz);
  h.jart->setValue(line.jm);
  h.tart->setValue(line.tip);
  h.kol->setValue(line.kol);
  for (QWidget* w : std::initializer_list<QWidget*>{h.poz, h.art, h.nart, h.jart, h.tart, h.kol})
    w->setEnabled(false);
  return h;
}

Buttons AddButtons(QDialog* form, QBoxLayout* box) {
  Buttons b;
  b.uredu = Named<QPushButton>(form, "cmdb_uredu");
  b.uredu->setText(QStringLiteral("&U redu"));
  b.odustani = Named<QPushButton>(form, "cmdb_odustani");
  b.odustani->setText(QStringLiteral("&Odustani"));
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  row->addWidget(b.uredu);
  row->addWidget(b.odustani);
  box->addLayout(row);
  QObject::connect(b.odustani, &QPushButton::clicked, form, &QDialog::reject);
  return b;
}

}  // namespace linedialogparts
