#include <QCheckBox>
#include <QDialog>
#include <QProgressBar>
#include <QPushButton>

#include "app/forms/sy_godina.h"
#include "app/forms/sy_godina_logic.h"
#include "app/forms/sy_razdoblje.h"
#include "app/forms/sylibfrmcompanycreate.h"
#include "core/sy_util_ini.h"
#include "forms_fixture.h"
#include "ui/dialogs/sylibclsgodina.h"
#include "ui/tdbdate.h"
#include "ui/tdbtext.h"

namespace {

using uitest::child;

TEST(GodinaForm, YearChangeRemembersAndOpensTheYear) {
  FormsCompany f;
  ASSERT_TRUE(f.open()) << f.t.prompts().join(QLatin1Char('\n')).toStdString();
  const int year = QDate::currentDate().year();
  const QString next = QString::number(year + 1);
  ASSERT_EQ(f.company.CompanyGod, QString::number(year));
  f.t.ctx.CheckTableExist = 0;
  bool closed = false;
  onDialog([&](QWidget* w) {
    auto* box = child<TdbText>(w, QStringLiteral("tdbt_dcfg_firma_god"));
    EXPECT_EQ(box->text(), QString::number(year));
    for (const char* bad : {"20", "20255"}) {
      box->setText(QLatin1String(bad));
      child<QPushButton>(w, QStringLiteral("cmdb_uredu"))->click();
      EXPECT_TRUE(w->isVisible()) << bad;
    }
    EXPECT_EQ(f.t.prompts(), QStringList(2, sy_godina_logic::YearMessage()));
    box->setText(QString::number(year));
    child<QPushButton>(w, QStringLiteral("cmdb_dcfg_firma_god_plus"))->click();
    EXPECT_EQ(box->text(), next);
    EXPECT_EQ(child<TdbText>(w, QStringLiteral("tdbt_fgod_god"))->text(), next);
    EXPECT_EQ(child<TdbDate>(w, QStringLiteral("tdbd_fgod_godrdo"))->date(),
              QDate(year + 1, 12, 31));
    child<QCheckBox>(w, QStringLiteral("chkb_krit_save"))->setChecked(true);
    child<QPushButton>(w, QStringLiteral("cmdb_uredu"))->click();
    closed = !w->isVisible();
  });
  sy_godina::Form_Init();
  EXPECT_TRUE(closed);
  EXPECT_EQ(f.company.CompanyGod, next);
  EXPECT_EQ(f.company.CompanyGodROd, QStringLiteral("01.01.") + next);
  EXPECT_EQ(f.one(QStringLiteral("SELECT DCFG_FIRMA_GOD FROM DCFG")), next);
  EXPECT_EQ(sy_util::ReadIni(QStringLiteral("GODINA"), QStringLiteral("Godina"),
                             f.folder + QStringLiteral("/Details.stf")),
            next);
  EXPECT_EQ(f.main.panels.value(QStringLiteral("tg")),
            QStringLiteral("[%1][01.01.%1-31.12.%1]").arg(next));
  // The year was opened: its tables and the fixed code tables are there.
  EXPECT_TRUE(f.db.DatabaseTable_Exist(QStringLiteral("PDVN") + next));
  EXPECT_TRUE(f.db.DatabaseTable_Exist(QStringLiteral("DVAL")));
  EXPECT_EQ(f.t.ctx.CheckTableExist, 0);
  EXPECT_EQ(f.t.messages.size(), 2u);
}

TEST(GodinaForm, CancelGivesThePeriodBack) {
  FormsCompany f;
  ASSERT_TRUE(f.open());
  const int year = QDate::currentDate().year();
  onDialog([&](QWidget* w) {
    child<QPushButton>(w, QStringLiteral("cmdb_dcfg_firma_god_minus"))->click();
    child<QPushButton>(w, QStringLiteral("cmdb_odustani"))->click();
  });
  sy_godina::Form_Init();
  EXPECT_EQ(f.company.CompanyGod, QString::number(year));
  EXPECT_EQ(f.company.CompanyGodROd, QStringLiteral("01.01.%1").arg(year));
  EXPECT_EQ(f.company.CompanyGodRDo, QStringLiteral("31.12.%1").arg(year));
  // Showing the year made its period table, and that stays.
  EXPECT_TRUE(f.db.DatabaseTable_Exist(QStringLiteral("FGOD%1").arg(year - 1)));
  EXPECT_EQ(f.one(QStringLiteral("SELECT DCFG_FIRMA_GOD FROM DCFG")), QString::number(year));
}

TEST(RazdobljeForm, PeriodForTheSessionAndRemembered) {
  FormsCompany f;
  ASSERT_TRUE(f.open());
  onDialog([&](QWidget* w) {
    auto* from = child<TdbDate>(w, QStringLiteral("tdbd_dcfg_firma_rod"));
    auto* to = child<TdbDate>(w, QStringLiteral("tdbd_dcfg_firma_rdo"));
    EXPECT_EQ(from->date(), QDate(QDate::currentDate().year(), 1, 1));
    from->setValue(QDate(2024, 3, 1));
    to->setValue(QDate(2024, 2, 28));
    child<QPushButton>(w, QStringLiteral("cmdb_uredu"))->click();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), to);
    to->setValue(QDate(2025, 2, 28));
    child<QCheckBox>(w, QStringLiteral("chkb_krit_save"))->setChecked(true);
    child<QPushButton>(w, QStringLiteral("cmdb_uredu"))->click();
    EXPECT_FALSE(w->isVisible());
  });
  sy_razdoblje::Form_Init();
  EXPECT_EQ(f.company.CompanyROd, QStringLiteral("01.03.2024"));
  EXPECT_EQ(f.main.panels.value(QStringLiteral("rk")), QStringLiteral("[01.03.2024-28.02.2025]"));
  EXPECT_EQ(f.one(QStringLiteral("SELECT DCFG_FIRMA_RDO FROM DCFG")), QStringLiteral("28.02.2025"));
  EXPECT_TRUE(f.t.messages.empty());
}

}  // namespace

namespace {

TEST(GodinaClass, ConfirmKeepsTheValuesAndCancelClearsOnlyTheYear) {
  SyLibClsGodina g;
  const int year = QDate::currentDate().year();
  EXPECT_EQ(g.Godina, year);
  EXPECT_EQ(g.RazdobljeOd, QDate(year, 1, 1));
  EXPECT_EQ(g.RazdobljeDo, QDate(year, 12, 31));
  g.RazdobljeOd = QDate(year, 7, 1);
  onDialog([](QWidget* w) {
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Promjena poslovne godine"));
    click(w, "cmdUredu");
  });
  g.PromjenaGodine();
  EXPECT_EQ(g.Godina, year);
  EXPECT_EQ(g.RazdobljeOd, QDate(year, 7, 1));

  onDialog([](QWidget* w) {
    uitest::child<TdbDate>(w, QStringLiteral("tdbd_razdobljedo"))->setValue(QDate(2000, 1, 1));
    click(w, "cmdOdustani");
  });
  g.PromjenaGodine();
  EXPECT_EQ(g.Godina, 0);
  EXPECT_EQ(g.RazdobljeOd, QDate(year, 7, 1));
  EXPECT_EQ(g.RazdobljeDo, QDate(year, 12, 31));
}

TEST(DatabaseCreateForm, EachTableMovesTheBarOn) {
  SyLibFrmDatabaseCreate f;
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Kreiranje baze podataka"));
  f.TableCreate();
  f.TableCreate();
  EXPECT_EQ(f.bar()->value(), 2);
}

}  // namespace
