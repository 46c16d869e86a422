#pragma once
#include <QBoxLayout>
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

}  // namespace article_dialogs
