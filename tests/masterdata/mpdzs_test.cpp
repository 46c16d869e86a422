#include <QAction>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QToolBar>
#include <QTreeWidget>
#include "codelistformtest.h"
#include "core/sy_util_codepage.h"
#include "masterdata/forms/mpdzs_e_kpd0.h"
#include "masterdata/forms/mpdzs_e_nkd0.h"

using uitest::child;
using uitest::onModal;

namespace {

// The initial data of the activities in the program's SYSTEM/INIT folder.
class ClassificationForms : public CodeListFormTest {
 protected:
  void SetUp() override {
    CodeListFormTest::SetUp();
    ctx().systemDir = d->t.path(QStringLiteral("program"));
    ASSERT_TRUE(QDir().mkpath(ctx().systemDir + QStringLiteral("/SYSTEM/INIT")));
    QFile file(ctx().systemDir + QStringLiteral("/SYSTEM/INIT/DZSNKD.TXT"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QString text = QStringLiteral(
        "DZSNKD_R1\tDZSNKD_R2\tDZSNKD_R3\tDZSNKD_R4\tDZSNKD_R5\tDZSNKD_SIF\tDZSNKD_NAZ1\t"
        "DZSNKD_NAZ2\tDZSNKD_NAZ3\tDZSNKD_NAZ4\tDZSNKD_NAZ5\r\n"
        "A\t\t\t\t\tA\tPoljoprivreda\t\t\t\tPoljoprivreda\r\n"
        "A\t01\t011\t0111\t01110\t01.11.0\tPoljoprivreda\tBiljna proizvodnja\tUsjevi\t"
        "Žitarice\tUzgoj žitarica\r\n"
        "A\t01\t011\t0113\t01130\t01.13.0\tPoljoprivreda\tBiljna proizvodnja\tUsjevi\t"
        "Povrće\tUzgoj povrća\r\n");
    file.write(sy_util::TextToCodePage(text, sy_util::CpWin1250));
  }
  int rows() { return d->rowCount(QStringLiteral("DZSNKD")); }
  static QStringList shown(QTreeWidget* tree) {
    QStringList l;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
      if ((*it)->parent() == nullptr || (*it)->parent()->isExpanded()) l << (*it)->text(0);
    return l;
  }
};

}  // namespace

// An empty table is filled from the initial data when the browser opens; a search shows the
// entries found, open; "Init" fills the table again only after the question.
TEST_P(ClassificationForms, TheActivitiesBrowser) {
  const QString question = QStringLiteral(
      "Ova operacija briše trenutni sadržaj u tabeli i puni tabelu inicijalnim podacima!\r\n"
      "Nastavak?\r\n");
  uitest::onModal([&](QWidget* w) {
    auto* form = qobject_cast<mpdzs_e_nkd0*>(w);
    ASSERT_NE(form, nullptr);
    auto* tree = child<QTreeWidget>(form, "tvw_dzsnkd");
    EXPECT_EQ(shown(tree), QStringList{"A"});
    child<TdbText>(form, "tdbt_dzsnkd_filter")->setText(QStringLiteral("povrć"));
    child<QPushButton>(form, "cmdb_trazi")->click();
    EXPECT_EQ(shown(tree), (QStringList{"A", "01", "011", "0113", "01.13.0"}));
    const auto found = tree->findItems(QStringLiteral("01.13.0"), Qt::MatchRecursive);
    EXPECT_EQ(found.size() == 1 ? found[0]->text(1) : QString(), QStringLiteral("Uzgoj povrća"));

    ASSERT_TRUE(d->exec(QStringLiteral("DELETE FROM DZSNKD WHERE DZSNKD_R1 = 'A'")));
    QAction* init = child<QToolBar>(form, "tbar_dzsnkd")->findChild<QAction*>("tbinit");
    d->t.answers = {SyLibClsMsg::No, SyLibClsMsg::Yes};
    init->trigger();
    EXPECT_EQ(rows(), 0);
    init->trigger();
    EXPECT_EQ(rows(), 3);
    EXPECT_EQ(shown(tree), (QStringList{"A", "01", "011", "0113", "01.13.0"}));
    QTest::keyClick(form, Qt::Key_Escape);
  });
  EXPECT_TRUE(FormRegistry::Current().Run(QStringLiteral("mpdzs_e_nkd0")).toBool());
  EXPECT_EQ(d->t.prompts(), (QStringList{question, question}));
}

// The products' browser opens on its own table; a missing initial-data file is told.
TEST_P(ClassificationForms, TheProductsBrowserTellsAMissingFile) {
  uitest::onModal([&](QWidget* w) {
    ASSERT_NE(qobject_cast<mpdzs_e_kpd0*>(w), nullptr);
    EXPECT_EQ(child<QTreeWidget>(w, "tvw_dzskpd")->topLevelItemCount(), 0);
    QTest::keyClick(w, Qt::Key_Escape);
  });
  EXPECT_TRUE(FormRegistry::Current().Run(QStringLiteral("mpdzs_e_kpd0")).toBool());
  ASSERT_EQ(d->t.prompts().size(), 1);
  EXPECT_TRUE(d->t.prompts()[0].endsWith(QStringLiteral("DZSKPD.TXT nije pronađena!")));
}

INSTANTIATE_TEST_SUITE_P(Engines, ClassificationForms, ::testing::ValuesIn(testProviders()),
                         providerName);
