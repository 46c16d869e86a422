#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/forms/sy_opt.h"
#include "app/forms/sy_opt_logic.h"
#include "core/sy_util_ini.h"
#include "core/sy_util_options.h"
#include "forms_fixture.h"
#include "ui/tdbnumber.h"

namespace {

using uitest::child;

TEST(OptForm, SaveWritesOptionsDat) {
  TestContext t;
  FakeMainWindow main(t.ctx);
  sy_util::UcitajOpcije();
  t.ctx.options.ColorSheme = 9;
  t.ctx.options.Ispis_Spacing = 120;
  t.ctx.options.Ispis_XlsVerzija = 7;
  onDialog([&](QWidget* w) {
    EXPECT_EQ(child<QComboBox>(w, QStringLiteral("cbox_osn_colorsheme"))->currentIndex(), -1);
    EXPECT_EQ(child<QComboBox>(w, QStringLiteral("cbox_spacing"))->currentText(),
              QStringLiteral("50  - 1/2 reda"));
    EXPECT_EQ(child<QComboBox>(w, QStringLiteral("cbox_print_xlsverzija"))->currentText(),
              QStringLiteral("Excel 12.0"));
    child<QPushButton>(w, QStringLiteral("cmdb_margin_reset"))->click();
    EXPECT_EQ(child<TdbNumber>(w, QStringLiteral("tdbn_margin_top"))->value().toInt(), 1200);
    child<QCheckBox>(w, QStringLiteral("chkb_osn_tbar"))->setChecked(false);
    child<QPlainTextEdit>(w, QStringLiteral("tdbt_email_user_signature"))
        ->setPlainText(QStringLiteral("Ana\nŽitar"));
    auto* zoom = child<QComboBox>(w, QStringLiteral("cbox_zoommode"));
    zoom->setCurrentIndex(2);
    EXPECT_TRUE(child<TdbNumber>(w, QStringLiteral("tdbn_zoom"))->isHidden());
    if (sy_opt_logic::Naps2Console().isEmpty())
      EXPECT_FALSE(child<QComboBox>(w, QStringLiteral("cbox_naps2_profil"))->isEnabled());
    child<QPushButton>(w, QStringLiteral("cmdURedu"))->click();
    EXPECT_FALSE(w->isVisible());
  });
  sy_opt::Form_Init();
  EXPECT_FALSE(main.toolbarVisible);
  const QString file = sy_util::OptionsFile();
  const WorkstationOptions o = sy_util::UcitajOpcije(file);
  EXPECT_EQ(o.ColorSheme, -1);
  EXPECT_EQ(o.Ispis_Spacing, 50);
  EXPECT_EQ(o.Ispis_XlsVerzija, 12);
  EXPECT_EQ(o.Ispis_MarginLeft, 580);
  EXPECT_EQ(o.Ispis_MarginRight, 280);
  EXPECT_EQ(o.Ispis_MarginTop, 1200);
  EXPECT_EQ(o.Ispis_MarginBottom, 900);
  EXPECT_EQ(o.Ispis_ZoomMode, 2);
  EXPECT_EQ(o.Tbar, 0);
  EXPECT_EQ(o.Email_User_Signature, QStringLiteral("Ana\nŽitar"));
  EXPECT_EQ(sy_util::ReadIni(QStringLiteral("EMAIL"), QStringLiteral("Email_User_Signature"), file),
            QStringLiteral("Ana|Žitar"));
  EXPECT_EQ(sy_util::ReadIni(QStringLiteral("OPTIONS"), QStringLiteral("CurDir"), file), QString());
  EXPECT_EQ(t.ctx.options.Ispis_MarginTop, 1200);
  EXPECT_TRUE(t.messages.empty());
}

TEST(OptForm, CancelWritesNothing) {
  TestContext t;
  sy_util::UcitajOpcije();
  onDialog([](QWidget* w) {
    // There is no help to show, as the menu's "&Sadržaj" has none.
    EXPECT_FALSE(child<QPushButton>(w, QStringLiteral("cmdPomoc"))->isEnabled());
    child<QPushButton>(w, QStringLiteral("cmdb_margin_reset"))->click();
    child<QPushButton>(w, QStringLiteral("cmdOdustani"))->click();
  });
  sy_opt::Form_Init();
  EXPECT_FALSE(QFileInfo::exists(sy_util::OptionsFile()));
  EXPECT_EQ(t.ctx.options.Ispis_MarginTop, 1100);
}

}  // namespace
