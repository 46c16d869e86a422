#include <QAction>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include "app/builtforms.h"
#include "app/forms/sy_syslog.h"
#include "company/recordset.h"
#include "schema/schematestdb.h"
#include "schema/sy_table.h"
#include "ui/formregistry.h"
#include "ui/sygrid.h"
#include "ui/uitest.h"

namespace {

using uitest::onModal;

// Runs then() on the modal window of that name once it is open (another window of the test
// may still be the active modal one when this is called).
void onModalNamed(const QString& name, std::function<void(QWidget*)> then,
                  QDeadlineTimer deadline = QDeadlineTimer(30000)) {
  QTimer::singleShot(10, [=] {
    QWidget* w = QApplication::activeModalWidget();
    if (w && w->isVisible() && w->objectName() == name)
      then(w);
    else if (!deadline.hasExpired())
      onModalNamed(name, then, deadline);
    else
      ADD_FAILURE() << "no window " << name.toStdString() << " opened";
  });
}

class SyslogForm : public SchemaTest {
 protected:
  void SetUp() override {
    SchemaTest::SetUp();
    RegisterBuiltForms(FormRegistry::Current());
  }
  void add(const char* user, const char* datum, const char* cmd, const QString& txt) {
    ASSERT_TRUE(
        d->exec(QStringLiteral(
                    "INSERT INTO SYSL2024 (SYSL_MODUL, SYSL_SUSR, SYSL_NUSR, SYSL_DATUM, "
                    "SYSL_CMD, SYSL_ID, SYSL_NAPOMENA, SYSL_TXT) VALUES ('VAGAODV', ?, 'Ime', ?, "
                    "?, '1', 'n', ?)"),
                {QLatin1String(user), QLatin1String(datum), QLatin1String(cmd), txt}));
  }
  static QStringList users(sy_syslog* w) {
    QStringList out;
    QAbstractItemModel* m = w->TDBGrid1->model();
    for (int r = 0; r < m->rowCount(); ++r) out << m->index(r, 1).data().toString();
    return out;
  }
  // What a user types into a column's cell of the filter bar.
  static void filter(sy_syslog* w, int column, const QString& text) {
    QLineEdit* e = w->TDBGrid1->filterEditor(column);
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    uitest::typeInto(e, text);
  }
  static void press(sy_syslog* w, const char* key) {
    w->Toolbar1->findChild<QAction*>(QLatin1String(key))->trigger();
  }
};

TEST_P(SyslogForm, FiltersSortsAndPagesThroughTheRecords) {
  ASSERT_TRUE(sy_table::Table009(db()));
  add("ana", "15.01.2025T08:00:00", "ADD", QString(150, QLatin1Char('x')));
  add("ana", "02.03.2025T09:00:00", "EDIT", QStringLiteral("Odvaga 17 ispravljena"));
  add("bojan", "02.03.2025T10:00:00", "DEL", QStringLiteral("Odvaga 9 obrisana"));
  onModal([&](QWidget* widget) {
    auto* w = static_cast<sy_syslog*>(widget);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Log..."));
    EXPECT_EQ(users(w), QStringList({"ana", "ana", "bojan"}));
    EXPECT_EQ(w->TDBGrid1->model()->headerData(7, Qt::Horizontal).toString(),
              QStringLiteral("Opis"));
    Recordset* rs = w->Records();

    // The filter bar: by user, then by date, then by text; hiding it shows all again.
    press(w, "tbfilter_off");
    ASSERT_TRUE(w->TDBGrid1->filterBar());
    EXPECT_NE(w->Toolbar1->findChild<QAction*>(QStringLiteral("tbfilter_on")), nullptr);
    filter(w, 1, QStringLiteral("bojan"));
    EXPECT_EQ(users(w), QStringList({"bojan"}));
    filter(w, 1, QString());
    filter(w, 3, QStringLiteral("02.03.2025"));
    EXPECT_EQ(users(w), QStringList({"ana", "bojan"}));
    filter(w, 7, QStringLiteral("ispravljena"));
    EXPECT_EQ(users(w), QStringList({"ana"}));
    const QString current = rs->Fields(QStringLiteral("SYSL_CMD")).Value().toString();
    press(w, "tbfilter_on");
    EXPECT_FALSE(w->TDBGrid1->filterBar());
    EXPECT_EQ(users(w).size(), 3);
    EXPECT_EQ(rs->Fields(QStringLiteral("SYSL_CMD")).Value().toString(), current);
    EXPECT_TRUE(w->TDBGrid1->filterEditor(7) == nullptr ||
                w->TDBGrid1->filterEditor(7)->text().isEmpty());

    // A heading sorts ascending, then descending; another starts ascending.
    w->SortBy(4);
    EXPECT_EQ(rs->Sort(), QStringLiteral("SYSL_CMD ASC"));
    w->SortBy(4);
    EXPECT_EQ(rs->Sort(), QStringLiteral("SYSL_CMD DESC"));
    EXPECT_EQ(w->TDBGrid1->model()->index(0, 4).data().toString(), QStringLiteral("EDIT"));
    w->SortBy(1);
    EXPECT_EQ(rs->Sort(), QStringLiteral("SYSL_SUSR ASC"));

    // Paging stops at both ends.
    press(w, "tbfirst");
    press(w, "tbprevious");
    EXPECT_EQ(rs->AbsolutePosition(), 1);
    press(w, "tblast");
    press(w, "tbnext");
    EXPECT_EQ(rs->AbsolutePosition(), 3);
    // "Export" hands the records to the export wizard under "SIKR" and the year.
    onModalNamed(QStringLiteral("sy_dbexport"), [](QWidget* wizard) {
      EXPECT_TRUE(wizard->findChild<QLineEdit*>(QStringLiteral("tdbt_export_filename"))
                      ->text()
                      .contains(QStringLiteral("SIKR2024")));
      static_cast<QDialog*>(wizard)->reject();
    });
    press(w, "tbexport");
    QTest::keyClick(w->TDBGrid1, Qt::Key_Escape);
  });
  EXPECT_TRUE(FormRegistry::Current()
                  .Run(QStringLiteral("sy_syslog"), {QStringLiteral("VAGAODV")})
                  .toBool());
  EXPECT_TRUE(d->t.messages.empty());
}

TEST_P(SyslogForm, AYearWithoutAuditTableOpensNothing) {
  EXPECT_TRUE(
      FormRegistry::Current().Run(QStringLiteral("sy_syslog"), {QStringLiteral("OTP")}).toBool());
  ASSERT_EQ(d->t.messages.size(), 1u);
  EXPECT_TRUE(d->t.errorLog().contains(QStringLiteral("Form_Init")));
  EXPECT_TRUE(d->t.errorLog().contains(QStringLiteral("sy_syslog")));
}

INSTANTIATE_TEST_SUITE_P(Db, SyslogForm, ::testing::ValuesIn(schemaProviders()),
                         schemaProviderName);

}  // namespace
