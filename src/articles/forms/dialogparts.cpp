#include "articles/forms/dialogparts.h"

#include <QPushButton>

#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/sylibclsmsg.h"
#include "lookup/sy_brsif.h"
#include "ui/formparts.h"
#include "ui/syformdialog.h"
#include "ui/twips.h"

using form_parts::Named;

namespace article_dialogs {

void OkCancel(SyFormDialog* d, QBoxLayout* box, const std::function<void()>& ok) {
  auto* okb = Named<QPushButton>(d, "cmdb_uredu");
  okb->setText(QStringLiteral("&U redu"));
  auto* cancel = Named<QPushButton>(d, "cmdb_odustani");
  cancel->setText(QStringLiteral("&Odustani"));
  QObject::connect(okb, &QPushButton::clicked, d, ok);
  QObject::connect(cancel, &QPushButton::clicked, d, &QDialog::reject);
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(okb);
  row->addWidget(cancel);
  box->addLayout(row);
}

void Tell(QWidget* dlg, const article::Refusal& r) {
  if (!r.text.isEmpty()) app().msg.MsgBox(r.text, r.style, app().appTitle);
  if (QWidget* w = r.field.isEmpty() ? nullptr : dlg->findChild<QWidget*>(r.field);
      w && w->isEnabled())
    w->setFocus();
}

DbConnection* Company() {
  return app().dbCompany ? &app().dbCompany->Connection() : nullptr;
}

void LookUpBelow(QWidget* form, QWidget* field, const QString& id, const QString& sql,
                 const QVariantList& params, const QString& column, bool addEdit,
                 const QString& module) {
  if (!field || !field->isEnabled() || !app().dbCompany) return;
  Recordset list;
  if (!sy_brsif::OpenList(list, id, sql, app().dbCompany->Connection(), params,
                          {{field->objectName(), column}})) {
    app().err.Log(list.LastErrorNumber(), list.LastError(), module, QStringLiteral("LookUp"),
                  module);
    return;
  }
  const QPoint below = field->mapToGlobal(QPoint(0, field->height()));
  sy_brsif::LookUpSif(id, &list, form, {{field->objectName(), column}}, addEdit,
                      float(sy_twips::FromPixels(form, below.x())),
                      float(sy_twips::FromPixels(form, below.y())), QString());
}

}  // namespace article_dialogs
