#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include "app/forms/sylibfrmcompanyrecent.h"
#include "core/sy_util_options.h"
#include "forms_fixture.h"
#include "shellfixture.h"
#include "ui/tdbtext.h"

namespace {

using uitest::child;

using FormsShellTest = ShellFixture;

// The program from its first start: a company made with the wizard, the business year and
// both settings dialogs changed from the menus, then the company opened again.
TEST_F(FormsShellTest, EverySettingIsKeptWhenTheCompanyIsOpenedAgain) {
  onDialog([&](QWidget* chooser) {
    onDialog([&](QWidget* wizard) {
      click(wizard, "cmdNaprijed");
      child<QLineEdit>(wizard, QStringLiteral("txtFirma_Naz"))
          ->setText(QStringLiteral("Žitar d.o.o."));
      for (int i = 0; i < 4; ++i) click(wizard, "cmdNaprijed");
    });
    click(chooser, "cmdNew");
  });
  maintavir* w = start([](maintavir& m) {
    m.Registry().Add(QStringLiteral("SyLibFrmCompanyRecent"), [](const QVariantList& a) {
      return QVariant(SyLibFrmCompanyRecent::dwCompanyRecent(a.value(0).toString()));
    });
  });
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(companyOpen()) << t.prompts().join(QStringLiteral(" | ")).toStdString();
  EXPECT_EQ(app().company->CompanyNaz, QStringLiteral("Žitar d.o.o."));
  EXPECT_EQ(app().company->CompanyPath, t.path(QStringLiteral("Žitar")));

  const QString year = QString::number(QDate::currentDate().year() - 1);
  onDialog([&](QWidget* d) {
    child<TdbText>(d, QStringLiteral("tdbt_dcfg_firma_god"))->setText(year);
    child<QCheckBox>(d, QStringLiteral("chkb_krit_save"))->setChecked(true);
    click(d, "cmdb_uredu");
  });
  action(QStringLiteral("mnuFirma_PoslovnaGodina_PromjenaGodine"))->trigger();
  EXPECT_EQ(app().company->CompanyGod, year);
  EXPECT_EQ(panel(QStringLiteral("tg")), QStringLiteral("[%1][01.01.%1-31.12.%1]").arg(year));

  onDialog([&](QWidget* d) {
    child<QCheckBox>(d, QStringLiteral("chkb_scfg_sifra_trglot"))->setChecked(true);
    child<QComboBox>(d, QStringLiteral("cbox_pos_omsr"))->setCurrentIndex(3);
    child<QLineEdit>(d, QStringLiteral("tdbt_pos_ktfbl"))->setText(QStringLiteral("1020"));
    click(d, "cmdURedu");
  });
  action(QStringLiteral("mnuAlati_SysPostavke"))->trigger();
  onDialog([&](QWidget* d) {
    child<QLineEdit>(d, QStringLiteral("tdbt_email_server_smtp"))
        ->setText(QStringLiteral("smtp.zitar.hr"));
    click(d, "cmdURedu");
  });
  action(QStringLiteral("mnuAlati_KorPostavke"))->trigger();
  // No message so far: the new database carries the program's version.
  EXPECT_TRUE(t.messages.empty()) << t.prompts().join(" | ").toStdString();

  // Open the company again from the chooser.
  t.answers = {SyLibClsMsg::Ok};
  onDialog([&](QWidget* chooser) { click(chooser, "cmdUredu"); });
  select([&] { action(QStringLiteral("mnuFirma_Izbor"))->trigger(); });
  ASSERT_TRUE(companyOpen());
  EXPECT_EQ(app().company->CompanyGod, year);
  const SessionSettings& s = app().session.settings;
  EXPECT_EQ(s.TRGLOT, 1);
  EXPECT_EQ(s.DCFG_POS_OMSR, 3);
  EXPECT_EQ(s.DCFG_POS_KTFBL, QStringLiteral("1020"));
  EXPECT_EQ(sy_util::UcitajOpcije(sy_util::OptionsFile()).Email_Server_Smtp,
            QStringLiteral("smtp.zitar.hr"));
}

}  // namespace
