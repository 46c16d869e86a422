#include "dbtools/forms/toolbuttons.h"

#include <QBoxLayout>
#include <QPushButton>

#include "ui/formparts.h"

namespace tool_parts {

StartCloseHelp AddStartCloseHelp(QWidget* dialog, QBoxLayout* box) {
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  StartCloseHelp b;
  b.start = form_parts::Named<QPushButton>(dialog, "cmdb_start");
  b.start->setText(QStringLiteral("&Start"));
  b.close = form_parts::Named<QPushButton>(dialog, "cmdb_zatvori");
  b.close->setText(QStringLiteral("&Zatvori"));
  b.close->setDefault(true);
  b.help = form_parts::HelpButton(dialog);
  b.help->setObjectName(QStringLiteral("cmdb_pomoc"));
  for (QPushButton* p : {b.start, b.close, b.help}) row->addWidget(p);
  box->addLayout(row);
  return b;
}

}  // namespace tool_parts
