#include <gtest/gtest.h>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>

#include "app/mdistatusbar.h"
#include "app/qttranslation.h"
#include "forms_fixture.h"
#include "shellfixture.h"
#include "ui/mainwindowhost.h"

namespace {

// The toolkit's own buttons and dialogs speak Croatian once its translation is installed;
// the translation comes with the packages the program needs, so it must be there.
TEST(QtTranslation, StandardButtonsSpeakCroatian) {
  QTranslator* translator = qt_translation::Install(*qApp);
  ASSERT_NE(translator, nullptr) << "qtbase_hr missing: is qt6-translations-l10n installed?";
  QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Save);
  EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Odustani"));
  EXPECT_EQ(box.button(QDialogButtonBox::Save)->text(), QStringLiteral("Spremi"));
  QCoreApplication::removeTranslator(translator);
  delete translator;
  QDialogButtonBox english(QDialogButtonBox::Cancel);
  EXPECT_EQ(english.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
}

using ScreenTextsTest = ShellFixture;

// Before a company is open the panels hold question marks: they say what they stand for and
// are drawn dimmed; an open company's name is its own tool tip.
TEST_F(ScreenTextsTest, AnEmptyCompanyPanelSaysNoCompanyIsOpen) {
  maintavir* w = start();
  ASSERT_NE(w, nullptr);
  ASSERT_FALSE(companyOpen());
  auto* nf = w->StatusBar()->findChild<QLabel*>(QStringLiteral("nf_text"));
  ASSERT_NE(nf, nullptr);
  EXPECT_EQ(nf->text(), QStringLiteral("[????????????????????]"));
  EXPECT_EQ(nf->toolTip(), QStringLiteral("Nije otvorena nijedna firma."));
  EXPECT_EQ(nf->foregroundRole(), QPalette::PlaceholderText);
  sy_util::StatusBarText(QStringLiteral("nf"), QStringLiteral("Žitar d.o.o."));
  EXPECT_EQ(nf->toolTip(), QStringLiteral("[Žitar d.o.o.]"));
  EXPECT_EQ(nf->foregroundRole(), QPalette::WindowText);
}

// The partner list's kind filter is reached with Alt+V: its caption shows no "&".
TEST_F(ScreenTextsTest, ThePartnerKindFilterHasItsShortcut) {
  addCompany(QStringLiteral("Firma"), true);
  maintavir* w = start();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(companyOpen());
  bool seen = false;
  onDialog([&](QWidget* list) {
    seen = true;
    QLabel* caption = nullptr;
    for (QLabel* l : list->findChildren<QLabel*>())
      if (l->text() == QStringLiteral("&Vrsta partnera (filter):")) caption = l;
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->buddy(), list->findChild<QComboBox*>(QStringLiteral("cbox_krit_vrs")));
  });
  w->Registry().Run(QStringLiteral("mp_e_part0"));
  EXPECT_TRUE(seen);
}

}  // namespace
