#pragma once
#include <QBoxLayout>
#include <QVariantList>
#include <functional>
#include "articles/reckoning/article.h"

class DbConnection;
class SyFormDialog;

// What the article form's line editors share: their OK and Cancel buttons, how a refusal
// is told, and the company connection they read from.
namespace article_dialogs {

void OkCancel(SyFormDialog* d, QBoxLayout* box, const std::function<void()>& ok);
void Tell(QWidget* dlg, const article::Refusal& r);
DbConnection* Company();
// The lookup of a code field over the rows of sql, opened just below the field; the chosen
// row's column goes into the field. A failed read is logged under the module.
void LookUpBelow(QWidget* form, QWidget* field, const QString& id, const QString& sql,
                 const QVariantList& params, const QString& column, bool addEdit,
                 const QString& module);

}  // namespace article_dialogs
