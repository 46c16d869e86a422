#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include "app/mdistatusbar.h"
#include "app/shellmenu.h"
#include "app/sy_menu_tavir.h"
#include "company/sylibclscompany.h"
#include "core/sy_util_ini.h"
#include "core/sy_util_options.h"
#include "shellfixture.h"
#include "ui/uitest.h"

namespace {

QStringList captions(const QList<QAction*>& actions) {
  QStringList l;
  for (QAction* a : actions) l << (a->isSeparator() ? QStringLiteral("-") : a->text());
  return l;
}

QStringList visibleTopMenus(QMenuBar* bar) {
  QStringList l;
  for (QAction* a : bar->actions())
    if (a->isVisible()) l << a->text();
  return l;
}

// A form that records its openings, registered under a menu command.
struct Opened {
  QStringList names;
  QList<QVariantList> args;
};

void registerRecorder(maintavir& w, Opened& opened, const QStringList& names) {
  for (const QString& n : names)
    w.Registry().Add(n, [&opened, n](const QVariantList& a) {
      opened.names << n;
      opened.args << a;
      return QVariant();
    });
}

}  // namespace

using MenuTest = ShellFixture;

TEST_F(MenuTest, WithoutCompanyOnlyFirmaWindowsAndHelpAreThere) {
  maintavir* w = start();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(companyOpen());
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Korvena ") + QStringLiteral(KORVENA_VERSION));
  EXPECT_EQ(visibleTopMenus(w->menuBar()), (QStringList{"&Firma", "&Prozori", "&Pomoć"}));
  EXPECT_EQ(
      captions(menu("mnuFirma")->actions()),
      (QStringList{"&Izbor firme...", "-", "&Poslovna godina", "&Baza podataka", "-", "I&zlaz"}));
  EXPECT_TRUE(action("mnuFirma_Izbor")->isEnabled());
  EXPECT_EQ(action("mnuFirma_Izbor")->shortcut(), QKeySequence(QStringLiteral("Ctrl+I")));
  EXPECT_TRUE(action("mnuFirma_Izlaz")->isEnabled());
  EXPECT_EQ(action("mnuFirma_Izlaz")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
  EXPECT_FALSE(menu("mnuFirma_PoslovnaGodina")->isEnabled());
  EXPECT_FALSE(menu("mnuFirma_Baza")->isEnabled());
  // The help menu's commands run; only the help contents, which do nothing, stay disabled.
  for (const char* name :
       {"mnuPomoc_Rokovnik", "mnuPomoc_Kalendar", "mnuPomoc_History", "mnuPomoc_SupportTeamViewer",
        "mnuPomoc_SupportAnyDesk", "mnuPomoc_CheckForUpdate", "mnuPomoc_Oprogramu"})
    EXPECT_TRUE(action(name)->isEnabled()) << name;
  EXPECT_FALSE(action("mnuPomoc_Sadrzaj")->isEnabled());
  EXPECT_EQ(action("mnuPomoc_Sadrzaj")->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
  EXPECT_TRUE(action("mnuProzori_kaskadno")->isEnabled());

  EXPECT_EQ(panel("nf"), QStringLiteral("[????????????????????]"));
  EXPECT_EQ(panel("tg"), QStringLiteral("[][-]"));
  EXPECT_EQ(panel("rk"), QStringLiteral("[??????????-??????????]"));
  EXPECT_FALSE(w->StatusBar()->Panel("xx")->isVisible());

  const QStringList toolbar = {"Tb32Firma",  "Tb32Odvage",     "Tb32ObrOtkupa", "Tb32ObrSusenja",
                               "Tb32Backup", "Tb32Kalkulator", "Tb32Pomoc",     "Tb32Izlaz"};
  QStringList keys;
  for (QAction* a : uitest::child<QToolBar>(w, "tbar_mdi")->actions()) keys << a->objectName();
  EXPECT_EQ(keys, toolbar);
  EXPECT_TRUE(action("Tb32Firma")->isEnabled());
  EXPECT_TRUE(action("Tb32Izlaz")->isEnabled());
  for (const char* k : {"Tb32Odvage", "Tb32ObrOtkupa", "Tb32ObrSusenja", "Tb32Backup"})
    EXPECT_FALSE(action(k)->isEnabled()) << k;
  EXPECT_EQ(w->SideMenu(), nullptr);
}

TEST_F(MenuTest, MenusFollowTheCompanyAndItsTradeSwitches) {
  addCompany(QStringLiteral("Žitni Trg"), true);
  Opened opened;
  maintavir* w = start([&](maintavir& m) {
    registerRecorder(m, opened, {"mp_e_part0", "rk_p_aka", "pr_e_pis0"});
  });
  ASSERT_TRUE(companyOpen());
  // A new company's settings row has every trade switch on.
  EXPECT_EQ(
      visibleTopMenus(w->menuBar()),
      (QStringList{"&Firma", "&Matični podaci", "&Odvage", "&Obračuni otkupa", "&Obračuni sušenja",
                   "&Nabava", "&Prodaja", "&Robno-materijalno", "&Alati", "&Prozori", "&Pomoć"}));
  EXPECT_FALSE(menu("mnuObrSusenja")->isEnabled());
  EXPECT_TRUE(menu("mnuFirma_PoslovnaGodina")->isEnabled());
  EXPECT_EQ(panel("nf"), QStringLiteral("[Žitni Trg]"));
  const QString year = QString::number(QDate::currentDate().year());
  EXPECT_EQ(panel("tg"), "[" + year + "][01.01." + year + "-31.12." + year + "]");
  EXPECT_EQ(panel("rk"), "[01.01." + year + "-31.12." + year + "]");
  EXPECT_EQ(panel("us"), QStringLiteral("admin"));

  EXPECT_TRUE(action("mnuMaticniPodaci_Partneri")->isEnabled());
  EXPECT_TRUE(action("mnuMaticniPodaci_Artikli")->isEnabled());
  // Registered by the master data's own registration call at start-up.
  for (const char* entry : {"mnuMaticniPodaci_JediniceMjera", "mnuMaticniPodaci_PoslovneJedinice",
                            "mnuMaticniPodaci_Porezi", "mnuMaticniPodaci_Tekstovi"})
    EXPECT_TRUE(action(entry)->isEnabled()) << entry;
  EXPECT_TRUE(action("mnuMaticniPodaci_Statistika_Menu", 1)->isEnabled());
  EXPECT_TRUE(action("mnuMaticniPodaci_Statistika_Menu", 2)->isEnabled());
  EXPECT_FALSE(action("mnuObrOtkupa_IspisRekObracunaPoPartnerima")->isEnabled());
  EXPECT_TRUE(action("mnuAlati_ChangePassword")->isEnabled());
  action("mnuMaticniPodaci_Partneri")->trigger();
  action("mnuMal_PregledAnalitickeKarticeArtikla")->trigger();
  action("mnuProdaja_PomocneIsprave_ProdajniNalozi")->trigger();
  EXPECT_EQ(opened.names, (QStringList{"mp_e_part0", "rk_p_aka", "pr_e_pis0"}));
  EXPECT_EQ(opened.args.value(1), (QVariantList{1, QString(), QString()}));
  EXPECT_EQ(opened.args.value(2), (QVariantList{8}));

  // Trade groups off: their menus go.
  app().session.settings.DCFG_TRG_NA_MNUVIS = 0;
  app().session.settings.DCFG_TRG_MAL_MNUVIS = 0;
  w->RefreshMenus();
  EXPECT_FALSE(menu("mnuNabava")->menuAction()->isVisible());
  EXPECT_FALSE(menu("mnuMal")->menuAction()->isVisible());
  EXPECT_TRUE(menu("mnuProdaja")->menuAction()->isVisible());
  EXPECT_FALSE(menu("mnuObrUslVaganja")->menuAction()->isVisible());
}

TEST_F(MenuTest, SideMenuGroupsKeysAndCommands) {
  addCompany(QStringLiteral("Firma"), true);
  Opened opened;
  maintavir* w = start([&](maintavir& m) {
    registerRecorder(m, opened, {"mp_e_part0", "inv_e_isp0"});
  });
  ASSERT_TRUE(companyOpen());
  sy_menu_tavir* side = w->SideMenu();
  ASSERT_NE(side, nullptr);
  EXPECT_TRUE(side->isVisible());
  EXPECT_EQ(side->property("Tag").toString(), QStringLiteral("SYS"));
  EXPECT_EQ(uitest::child<QLabel>(side, "Label_naslov")->text(),
            QStringLiteral("Korvena          "));

  // All three trade groups on: "Matični podaci" is button 7.
  EXPECT_EQ(side->GroupPosition(QStringLiteral("Matični podaci")), 7);
  EXPECT_EQ(side->GroupPosition(QStringLiteral("Robno-materijalno")), 1);
  EXPECT_TRUE(side->RunKey(QStringLiteral("C7106")));
  side->ShowGroup(1);
  EXPECT_TRUE(side->RunKey(QStringLiteral("C1E04")));
  EXPECT_EQ(opened.names, (QStringList{"mp_e_part0", "inv_e_isp0"}));
  EXPECT_EQ(opened.args.value(1), (QVariantList{5}));
  // No command, a folder, an unknown key, a form not built: nothing runs.
  for (const char* key : {"C1P13", "C1E", "C9999", "C3401"}) EXPECT_FALSE(side->RunKey(key)) << key;

  // Trade groups off: buttons 0 to 4, "Matični podaci" chosen with keys C4101 to C4112.
  app().session.settings.DCFG_TRG_NA_MNUVIS = 0;
  app().session.settings.DCFG_TRG_PR_MNUVIS = 0;
  app().session.settings.DCFG_TRG_MAL_MNUVIS = 0;
  side->BuildGroups();
  QStringList buttons;
  for (int i = 0; i < 10; ++i) {
    QPushButton* b = uitest::item<QPushButton>(side, "xpcmdb_menu_gmenu", i);
    if (b && !b->isHidden()) buttons << b->text() + (b->isEnabled() ? "" : " (off)");
  }
  EXPECT_EQ(buttons, (QStringList{"Alati", "Obračuni sušenja (off)", "Obračuni otkupa", "Odvage",
                                  "Matični podaci"}));
  for (int i = 0; i < 5; ++i)  // the chosen group's button stands out
    EXPECT_EQ(
        uitest::item<QPushButton>(side, "xpcmdb_menu_gmenu", i)->palette().color(QPalette::Button),
        i == 4 ? QColor(255, 128, 0) : QColor(110, 126, 185))
        << i;
  auto* tree = uitest::child<QTreeWidget>(side, "TreeView_Menu");
  QTreeWidgetItem* root = tree->topLevelItem(0);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->childCount(), 12);
  EXPECT_EQ(root->child(0)->data(0, Qt::UserRole).toString(), QStringLiteral("C4101"));
  EXPECT_EQ(root->child(11)->data(0, Qt::UserRole).toString(), QStringLiteral("C4112"));
  EXPECT_TRUE(root->child(5)->flags() & Qt::ItemIsEnabled);  // Partneri, registered
  // Artikli, business units, units, tax groups, texts
  for (int entry : {6, 0, 7, 8, 9})
    EXPECT_TRUE(root->child(entry)->flags() & Qt::ItemIsEnabled) << entry;
  Q_EMIT tree->itemDoubleClicked(root->child(5), 0);
  EXPECT_EQ(opened.names.last(), QStringLiteral("mp_e_part0"));
}

TEST_F(MenuTest, ClosingTheSideMenuTurnsItOffForLaterRuns) {
  addCompany(QStringLiteral("Firma"), true);
  maintavir* w = start([](maintavir& m) {
    m.Registry().Add(QStringLiteral("SyLibFrmCompanyRecent"),
                     [](const QVariantList&) { return QVariant("Firma"); });
  });
  ASSERT_NE(w->SideMenu(), nullptr);
  w->SideMenu()->close();
  EXPECT_TRUE(QTest::qWaitFor([w] { return w->SideMenu() == nullptr; }, 2000));
  EXPECT_EQ(app().options.Lbar, 0);
  EXPECT_EQ(sy_util::UcitajOpcije(sy_util::OptionsFile()).Lbar, 0);
  // The next selection of the company keeps it hidden.
  t.answers = {SyLibClsMsg::Ok};
  select([w] { w->mnuFirma_Izbor(); });
  ASSERT_TRUE(companyOpen());
  ASSERT_NE(w->SideMenu(), nullptr);
  EXPECT_FALSE(w->SideMenu()->isVisible());
}

TEST_F(MenuTest, SideMenuIsThereAfterEveryReopening) {
  addCompany(QStringLiteral("Firma"), true);
  maintavir* w = start([](maintavir& m) {
    m.Registry().Add(QStringLiteral("SyLibFrmCompanyRecent"),
                     [](const QVariantList&) { return QVariant("Firma"); });
  });
  ASSERT_TRUE(companyOpen());
  for (int round = 1; round <= 3; ++round) {
    t.answers = {SyLibClsMsg::Ok};
    select([w] { w->mnuFirma_Izbor(); });
    ASSERT_TRUE(companyOpen()) << "round " << round;
    // The menu closed with the company is deleted once the events run.
    QTest::qWait(10);
    ASSERT_NE(w->SideMenu(), nullptr) << "round " << round;
    EXPECT_TRUE(w->SideMenu()->isVisible()) << "round " << round;
    EXPECT_EQ(w->dockWidgetArea(w->SideMenu()), Qt::LeftDockWidgetArea);
  }
  EXPECT_EQ(w->findChildren<sy_menu_tavir*>().size(), 1);
}

TEST_F(MenuTest, EveryEntryNamesItsCommandOnce) {
  // The tables hold each entry once by name (control arrays by index), so menus are
  // found by objectName.
  QSet<QString> names;
  std::function<void(const std::vector<shell_menu::Entry>&)> walk =
      [&](const std::vector<shell_menu::Entry>& es) {
        for (const shell_menu::Entry& e : es) {
          const QString key = e.name + (e.index ? QString::number(e.index) : QString());
          EXPECT_FALSE(names.contains(key)) << key.toStdString();
          names.insert(key);
          walk(e.entries);
        }
      };
  for (const shell_menu::TopMenu& m : shell_menu::MainMenu()) walk(m.entries);
  EXPECT_EQ(shell_menu::MainMenu().size(), 12u);
  EXPECT_TRUE(shell_menu::Commands().contains(QStringLiteral("pr_p_graf")));  // side menu only
}

// The toolbar's pictures share one size, and a disabled entry shows a grey picture.
TEST_F(MenuTest, ToolbarPicturesHaveOneSizeAndGreyWhenDisabled) {
  start();
  auto* bar = run.main->findChild<QToolBar*>(QStringLiteral("tbar_mdi"));
  ASSERT_NE(bar, nullptr);
  const int size = bar->iconSize().height();
  EXPECT_EQ(bar->iconSize(), QSize(size, size));
  int disabled = 0;
  for (QAction* a : bar->actions()) {
    if (a->isSeparator()) continue;
    EXPECT_EQ(a->icon().availableSizes(), QList<QSize>{QSize(size, size)})
        << a->objectName().toStdString();
    const QImage off = a->icon().pixmap(size, size, QIcon::Disabled).toImage();
    const QImage on = a->icon().pixmap(size, size, QIcon::Normal).toImage();
    EXPECT_NE(off, on) << a->objectName().toStdString();
    for (int y = 0; y < off.height(); ++y)
      for (int x = 0; x < off.width(); ++x) {
        const QRgb p = off.pixel(x, y);
        if (qAlpha(p) == 0) continue;
        ASSERT_TRUE(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p))
            << a->objectName().toStdString() << " " << x << "," << y;
      }
    disabled += a->isEnabled() ? 0 : 1;
  }
  EXPECT_GT(disabled, 0) << "no disabled entry without a company";
}
