#include <QAbstractScrollArea>
#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>

#include "app/forms/sylibfrmcompanyrecent.h"
#include "app/mdistatusbar.h"
#include "codes/sy_password.h"
#include "company/sylibclsdatabase.h"
#include "forms_fixture.h"
#include "shellfixture.h"
#include "ui/formparts.h"
#include "ui/mainwindowhost.h"

namespace {

// The test program's screen is 1366 x 768 (main.cpp). The window lies on it, and so does
// every button of it that is shown, not hidden by the window's own edge.
void expectFits(QWidget* w) {
  const QRect screen = w->screen()->availableGeometry();
  const QString name = w->objectName() + QLatin1Char(' ') + w->windowTitle();
  ASSERT_EQ(screen.size(), QSize(1366, 768));
  // The offscreen platform draws a thin frame without a title bar: a usual one is allowed for.
  QRect outer = w->frameGeometry();
  if (!w->isMaximized() && w->geometry().top() - outer.top() < 30)
    outer.setSize(w->size() + QSize(8, 34));
  EXPECT_TRUE(screen.contains(outer)) << name.toStdString() << " at " << outer.x() << ","
                                      << outer.y() << " " << outer.width() << "x" << outer.height();
  for (QPushButton* b : w->findChildren<QPushButton*>()) {
    if (!b->isVisibleTo(w)) continue;
    // Inside a scrolled page a button is reached by scrolling.
    bool scrolled = false;
    for (QWidget* p = b->parentWidget(); p && p != w && !scrolled; p = p->parentWidget())
      scrolled = qobject_cast<QAbstractScrollArea*>(p) != nullptr;
    if (scrolled) continue;
    const QRect r(b->mapTo(w, QPoint(0, 0)), b->size());
    EXPECT_TRUE(w->rect().contains(r))
        << name.toStdString() << ": " << b->objectName().toStdString() << " "
        << b->text().toStdString();
  }
}

void addUser(const QString& login, const QString& password) {
  ASSERT_TRUE(app().dbCompany->Connection().exec(
      QStringLiteral("INSERT INTO SUSR (SUSR_LOG, SUSR_PAS, SUSR_NAZ, SUSR_TYP, SUSR_PRR, "
                     "SUSR_PRW, SUSR_PRD, SUSR_AKT) VALUES (?, ?, ?, 0, 1, 1, 1, 0)"),
      {login, sy_password::Hash(password), login}))
      << app().dbCompany->Connection().lastError().toStdString();
}

using ScreenFitTest = ShellFixture;

TEST_F(ScreenFitTest, EveryShellDialogFitsASmallScreen) {
  addCompany(QStringLiteral("Firma"), true);
  maintavir* w = start([](maintavir& m) {
    m.Registry().Add(QStringLiteral("SyLibFrmCompanyRecent"), [](const QVariantList& a) {
      return QVariant(SyLibFrmCompanyRecent::dwCompanyRecent(a.value(0).toString()));
    });
  });
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(companyOpen());
  expectFits(w);

  // The company chooser and the wizard it opens; cancelling the wizard asks first.
  // Ok: the open company is closed first.
  t.answers = {SyLibClsMsg::Ok, SyLibClsMsg::Yes};
  onDialog([&](QWidget* chooser) {
    ASSERT_EQ(chooser->objectName(), QStringLiteral("SyLibFrmCompanyRecent"))
        << chooser->windowTitle().toStdString();
    expectFits(chooser);
    onDialog([&](QWidget* wizard) {
      expectFits(wizard);
      for (int step = 0; step < 4; ++step) {
        click(wizard, "cmdNaprijed");
        expectFits(wizard);
      }
    });
    click(chooser, "cmdNew");
    click(chooser, "cmdUredu");
  });
  select([&] { action(QStringLiteral("mnuFirma_Izbor"))->trigger(); });

  ASSERT_TRUE(companyOpen());
  addUser(QStringLiteral("ana"), QStringLiteral("tajna"));
  app().session.user.SUSR_LOG = QStringLiteral("ana");

  QStringList seen;
  for (const char* entry :
       {"mnuFirma_PoslovnaGodina_PromjenaGodine", "mnuFirma_PoslovnaGodina_PromjenaRazdoblja",
        "mnuAlati_KorPostavke", "mnuAlati_SysPostavke", "mnuAlati_ChangePassword",
        "mnuPomoc_Rokovnik", "mnuPomoc_Kalendar", "mnuPomoc_Oprogramu"}) {
    onDialog([&](QWidget* d) {
      seen << d->objectName();
      expectFits(d);
      if (d->objectName() != QLatin1String("sy_optsys")) return;
      // The inner tabs of a page fill it rather than a strip of it.
      auto* outer = uitest::child<QTabWidget>(d, QStringLiteral("TabOne_opt"));
      for (const char* name : {"TabOne_fin", "TabOne_trg"}) {
        auto* inner = uitest::child<QTabWidget>(d, QLatin1String(name));
        form_parts::FocusOn(inner);
        QApplication::processEvents();
        EXPECT_GT(inner->height(), outer->height() * 3 / 4)
            << name << " " << inner->height() << " of " << outer->height();
      }
    });
    action(QString::fromLatin1(entry))->trigger();
  }
  EXPECT_EQ(seen.size(), 8) << seen.join(' ').toStdString();

  // The login dialog, from the user panel.
  bool login = false;
  onDialog([&](QWidget* d) {
    login = true;
    expectFits(d);
  });
  QTest::mouseClick(w->StatusBar()->Panel(QStringLiteral("us")), Qt::LeftButton);
  EXPECT_TRUE(login);
}

// A company name far longer than the status bar leaves the window and its panels on the
// screen: the panel cuts the text and keeps it whole as its tool tip.
TEST_F(ScreenFitTest, ALongCompanyNameDoesNotWidenTheWindow) {
  maintavir* w = start();
  ASSERT_NE(w, nullptr);
  const QString name = QString(300, QChar(u'Ž'));
  sy_util::StatusBarText(QStringLiteral("nf"), name);
  QApplication::processEvents();
  expectFits(w);
  EXPECT_LE(w->frameGeometry().width(), 1366);
  EXPECT_TRUE(w->StatusBar()->PanelText(QStringLiteral("nf")).contains(name));
  for (const char* key : {"nf", "tg", "rk", "us", "td", "tv"}) {
    QWidget* p = w->StatusBar()->Panel(QString::fromLatin1(key));
    const QRect r(p->mapTo(w, QPoint(0, 0)), p->size());
    EXPECT_TRUE(w->rect().contains(r)) << key;
  }
}

}  // namespace
