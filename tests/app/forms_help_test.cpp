#include <QCalendarWidget>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextCharFormat>
#include <QUrl>

#include "app/builtforms.h"
#include "app/forms/sy_about.h"
#include "app/forms/sy_kalendar.h"
#include "company/sylibclscompany.h"
#include "forms_fixture.h"
#include "ui/formregistry.h"

// Receives the addresses the desktop would open.
class UrlCatcher : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> opened;
 public Q_SLOTS:
  void open(const QUrl& url) { opened << url; }
};

namespace {

using uitest::child;

bool red(QCalendarWidget* c, const QDate& d) {
  return c->dateTextFormat(d).foreground().color() == QColor(255, 0, 0);
}

TEST(AboutForm, VersionsAndLinks) {
  TestContext t;
  RegisterBuiltForms(FormRegistry::Current());
  UrlCatcher catcher;
  onDialog([&](QWidget* w) {
    EXPECT_EQ(w->windowTitle(), QStringLiteral("O programu"));
    EXPECT_EQ(child<QLabel>(w, "label_title")->text(), QStringLiteral("Korvena"));
    EXPECT_EQ(child<QLabel>(w, "label_verzijaprograma")->text(),
              QStringLiteral("Verzija programa: ") + QStringLiteral(KORVENA_VERSION));
    // No company opened yet: no database version.
    EXPECT_EQ(child<QLabel>(w, "label_verzijabaze")->text(),
              QStringLiteral("Verzija baze podataka: "));
    EXPECT_TRUE(child<QLabel>(w, "image_logo")->pixmap().isNull());
    auto* about = static_cast<sy_about*>(w);
    // Without a program for mail links the reason is shown.
    about->OpenLink(about->label_copyright);
    ASSERT_EQ(t.messages.size(), 1u);
    EXPECT_EQ(t.messages[0].prompt,
              QStringLiteral("Greška kod otvaranja 'mailto:info@nostrel.hr'.\n\n[No application "
                             "is associated with this file type.]"));
    EXPECT_EQ(t.messages[0].buttons, int(SyLibClsMsg::Exclamation));
    EXPECT_EQ(t.messages[0].title, QString());
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    QTest::mouseClick(about->label_url, Qt::LeftButton);
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    EXPECT_EQ(catcher.opened, QList<QUrl>{QUrl(QStringLiteral("https://www.nostrel.hr"))});
    child<QPushButton>(w, "cmdb_uredu")->click();
    EXPECT_FALSE(w->isVisible());
  });
  EXPECT_TRUE(FormRegistry::Current().Run(QStringLiteral("sy_about")).toBool());
  EXPECT_EQ(t.messages.size(), 1u);
}

TEST(CalendarForm, YearsWithTheirHolidays) {
  TestContext t;
  SyLibClsCompany company;
  company.CompanyGod = QStringLiteral("2020");
  t.ctx.company = &company;
  RegisterBuiltForms(FormRegistry::Current());
  onDialog([&](QWidget* w) {
    auto* cal = static_cast<sy_kalendar*>(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Kalendar"));
    EXPECT_EQ(cal->label_godina->text(), QStringLiteral("2020"));
    EXPECT_TRUE(red(cal->Month(4), QDate(2020, 4, 12)));  // Easter Sunday
    EXPECT_TRUE(red(cal->Month(5), QDate(2020, 5, 30)));
    EXPECT_TRUE(red(cal->Month(11), QDate(2020, 11, 18)));
    EXPECT_FALSE(red(cal->Month(6), QDate(2020, 6, 25)));
    EXPECT_EQ(cal->Month(2)->minimumDate(), QDate(2020, 2, 1));
    EXPECT_EQ(cal->Month(2)->maximumDate(), QDate(2020, 2, 29));
    EXPECT_EQ(cal->Month(1)->locale().dayName(1, QLocale::ShortFormat), QStringLiteral("pon"));

    // One year back: the old statehood and independence days, Easter of 2019.
    cal->cmdb_previous->click();
    EXPECT_EQ(cal->label_godina->text(), QStringLiteral("2019"));
    EXPECT_TRUE(red(cal->Month(6), QDate(2019, 6, 25)));
    EXPECT_TRUE(red(cal->Month(10), QDate(2019, 10, 8)));
    EXPECT_TRUE(red(cal->Month(4), QDate(2019, 4, 21)));
    EXPECT_FALSE(red(cal->Month(5), QDate(2019, 5, 30)));
    EXPECT_FALSE(red(cal->Month(4), QDate(2019, 4, 12)));
    EXPECT_FALSE(red(cal->Month(11), QDate(2019, 11, 18)));
    cal->cmdb_next->click();
    cal->cmdb_next->click();
    EXPECT_EQ(cal->Year(), 2021);
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
  });
  EXPECT_TRUE(FormRegistry::Current().Run(QStringLiteral("sy_kalendar"), {0}).toBool());

  // No company: the year of today; 29 February of a common year is 1 March.
  t.ctx.company = nullptr;
  EXPECT_EQ(sy_kalendar::StartYear(QDate(2031, 7, 1)), 2031);
  EXPECT_EQ(sy_kalendar::SelectionDate(2023, QDate(2024, 2, 29)), QDate(2023, 3, 1));
  EXPECT_EQ(sy_kalendar::SelectionDate(2024, QDate(2025, 3, 17)), QDate(2024, 3, 17));
}

}  // namespace

#include "forms_help_test.moc"
