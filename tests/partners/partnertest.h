#pragma once
#include <QTest>
#include <functional>

#include "dbtools/exchange/tableimport.h"
#include "partners/forms/mp_e_part0.h"
#include "partners/forms/mp_e_part1.h"
#include "partners/registerforms.h"
#include "support/db/testcompanydb.h"
#include "ui/formregistry.h"
#include "ui/sygrid.h"
#include "ui/uitest.h"

// The partner tables, a user who may write, and the partner forms known to the shell.
class PartnerDbTest : public CompanyDbTest {
 protected:
  void SetUp() override {
    CompanyDbTest::SetUp();
    ctx().CheckTableExist = 1;
    ctx().session.user.SUSR_LOG = QStringLiteral("pero");
    ASSERT_TRUE(mp_e_part1::Tables(db()));
    partners::RegisterForms(FormRegistry::Current());
  }
  // The partner list as the shell opens it, closed after then unless then closed it.
  void openList(const std::function<void(mp_e_part0*)>& then) {
    uitest::onModal([then](QWidget* w) {
      auto* list = qobject_cast<mp_e_part0*>(w);
      ASSERT_NE(list, nullptr);
      then(list);
      if (list->isVisible()) QTest::keyClick(list->tdbg_part(), Qt::Key_Escape);
    });
    EXPECT_TRUE(FormRegistry::Current().Run(QStringLiteral("mp_e_part0")).toBool());
  }
  // A row with every other column at its empty value.
  void add(const QString& table, const QVariantMap& values) {
    QString error;
    ASSERT_TRUE(exchange::InsertWithDefaults(conn(), table, values, &error))
        << table.toStdString() << ": " << error.toStdString();
  }
};
