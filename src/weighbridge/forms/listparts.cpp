#include "weighbridge/forms/listparts.h"

#include <QBoxLayout>
#include <QPushButton>

#include "ui/formparts.h"

namespace list_parts {

QVector<SyGridColumn> Columns(std::initializer_list<Column> columns) {
  QVector<SyGridColumn> c;
  for (const Column& def : columns) {
    SyGridColumn col(QString::fromUtf8(def.caption), QLatin1String(def.field), def.width);
    col.numberFormat = QLatin1String(def.format);
    c << col;
  }
  return c;
}

QPushButton* Button(QWidget* parent, QBoxLayout* box, const char* name, const QString& text) {
  auto* b = form_parts::Named<QPushButton>(parent, name);
  b->setText(text);
  box->addWidget(b);
  return b;
}

}  // namespace list_parts
