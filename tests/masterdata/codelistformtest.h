#pragma once
#include <QTest>
#include <functional>

#include "masterdata/registerforms.h"
#include "support/db/testcompanydb.h"
#include "ui/formregistry.h"
#include "ui/tdbtext.h"
#include "ui/uitest.h"

// A company whose tables are made on demand, with the master data's forms registered, for
// tests that open the code lists as the shell does: by their registered names.
class CodeListFormTest : public CompanyDbTest {
 protected:
  void SetUp() override {
    CompanyDbTest::SetUp();
    ctx().CheckTableExist = 1;
    masterdata::RegisterForms(FormRegistry::Current());
  }

  // Opens the list by its name and runs then on it while it is shown; Esc closes it.
  template <class List>
  void openList(const QString& name, const std::function<void(List*)>& then) {
    uitest::onModal([then](QWidget* w) {
      auto* list = qobject_cast<List*>(w);
      ASSERT_NE(list, nullptr);
      then(list);
      if (list->isVisible()) QTest::keyClick(list, Qt::Key_Escape);
    });
    EXPECT_TRUE(FormRegistry::Current().Run(name).toBool());
  }
};

// Types the text into a text box of the dialog, replacing what it held (an empty text
// deletes it).
inline void typeInto(QWidget* dlg, const char* control, const QString& text) {
  auto* box = uitest::child<QLineEdit>(dlg, QString::fromLatin1(control));
  box->setFocus();
  box->selectAll();
  if (text.isEmpty()) QTest::keyClick(box, Qt::Key_Delete);
  uitest::type(text);
}
