#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/forms/sy_optsys.h"
#include "app/forms/sy_optsys_logic.h"
#include "company/recordset.h"
#include "forms_fixture.h"
#include "lookup/sy_brsif.h"
#include "ui/settingsform.h"
#include "ui/sygrid.h"
#include "ui/tdbnumber.h"

namespace {

using uitest::child;
using uitest::item;

QCheckBox* box(QWidget* w, const char* name) {
  return child<QCheckBox>(w, QLatin1String(name));
}

class OptsysForm : public ::testing::TestWithParam<bool> {};

TEST_P(OptsysForm, SavedSettingsAreThereAfterTheCompanyIsOpenedAgain) {
  FormsCompany f(GetParam());
  if (GetParam() && !f.pg->ok()) GTEST_SKIP() << "no PostgreSQL server";
  ASSERT_TRUE(f.open()) << f.t.prompts().join(QLatin1Char('\n')).toStdString();
  const int chartYear = sy_optsys_logic::ChartYearProposal(f.company.CompanyGod);
  onDialog([&](QWidget* w) {
    box(w, "chkb_scfg_sifra_syslog")->setChecked(true);
    auto* country = child<QComboBox>(w, QStringLiteral("cbox_dcfg_drz"));
    country->setCurrentIndex(3);
    Q_EMIT country->activated(3);
    EXPECT_EQ(child<QLineEdit>(w, QStringLiteral("tdbt_dcfg_val"))->text(), QStringLiteral("DKK"));
    box(w, "chkb_trg_pakiranje")->setChecked(true);
    box(w, "chkb_trg_komadi")->setChecked(true);
    click(w, "cmdURedu");
    ASSERT_TRUE(w->isVisible());
    box(w, "chkb_trg_komadi")->setChecked(false);
    item<QLineEdit>(w, QStringLiteral("tdbt_trg_atr"), 3)->setText(QStringLiteral("Boja"));
    SettingsForm::SetColour(item<QLabel>(w, QStringLiteral("label_trg_backcolor"), 2), 0x00FF00);
    box(w, "chkb_pos_akfblupl")->setChecked(true);
    box(w, "chkb_pos_akfblisp")->setChecked(true);
    child<QComboBox>(w, QStringLiteral("cbox_trg_negruc"))->setCurrentIndex(2);
    box(w, "chkb_scfg_sifra_finfkon16")->click();
    auto* chart = child<TdbNumber>(w, QStringLiteral("tdbn_scfg_sifra_finfkon16"));
    EXPECT_EQ(chart->value().toInt(), chartYear);
    chart->setValue(2016);
    click(w, "cmdURedu");
    ASSERT_TRUE(w->isVisible());
    chart->setValue(2018);
    click(w, "cmdURedu");
    EXPECT_FALSE(w->isVisible());
  });
  sy_optsys::Form_Init();
  EXPECT_EQ(f.t.prompts(),
            (QStringList{
                QStringLiteral("Program ne dozvoljava istovremeno vođenje dodatnih podataka za "
                               "PAKIRANJA I KOMADE.\nIsključite jednu ili obje opcije!\n"),
                QStringLiteral("Financijsko = Godina od koje se primjenjuje novi kontni plan može "
                               "biti 2017 ili veća.")}));
  EXPECT_EQ(f.one(QStringLiteral("SELECT SCFG_VALUE FROM SCFG WHERE SCFG_SIFRA = 'FINFKON16'")),
            QStringLiteral("2018"));
  EXPECT_EQ(f.one(QStringLiteral("SELECT DCFG_VAL FROM DCFG")), QStringLiteral("DKK"));

  // A new opening of the company reads back what was saved.
  f.t.ctx.session.settings.Reset();
  f.t.ctx.euro = EuroSession();
  ASSERT_TRUE(sy_log::sy_login_susr(true));
  const SessionSettings& s = f.t.ctx.session.settings;
  EXPECT_EQ(s.SYSLOG, 1);
  EXPECT_EQ(f.t.ctx.euro.DCFG_DRZ, 4);
  EXPECT_EQ(f.t.ctx.euro.DCFG_VAL, QStringLiteral("DKK"));
  EXPECT_EQ(s.DCFG_TRG_PAKIRANJE, 1);
  EXPECT_EQ(s.DCFG_TRG_KOMADI, 0);
  EXPECT_EQ(s.DCFG_TRG_A03, QStringLiteral("Boja"));
  EXPECT_EQ(s.DCFG_TRG_BACKCOLOR_NC, 0x00FF00);
  EXPECT_EQ(s.DCFG_POS_AKFBL, 3);
  EXPECT_EQ(s.TRGNEGRUC, 3);
  EXPECT_EQ(s.FINFKON16, 2018);

  onDialog([&](QWidget* w) {
    EXPECT_TRUE(box(w, "chkb_pos_akfblupl")->isChecked());
    EXPECT_TRUE(box(w, "chkb_pos_akfblisp")->isChecked());
    EXPECT_EQ(child<QComboBox>(w, QStringLiteral("cbox_dcfg_drz"))->currentText(),
              QStringLiteral("Danska"));
    EXPECT_EQ(SettingsForm::ColourOf(item<QLabel>(w, QStringLiteral("label_trg_backcolor"), 2)),
              0x00FF00);
    EXPECT_TRUE(box(w, "chkb_scfg_sifra_finfkon16")->isChecked());
    EXPECT_EQ(child<TdbNumber>(w, QStringLiteral("tdbn_scfg_sifra_finfkon16"))->value().toInt(),
              2018);
    click(w, "cmdOdustani");
  });
  sy_optsys::Form_Init();
}

INSTANTIATE_TEST_SUITE_P(Db, OptsysForm, ::testing::Values(false, true), [](const auto& i) {
  return std::string(i.param ? "PostgreSQL" : "SQLite");
});

TEST(OptsysFormRights, OnlyAdministratorsAndTheProfileNeedsThePassword) {
  FormsCompany f;
  ASSERT_TRUE(f.open());
  f.t.ctx.session.user.SUSR_TYP = 1;
  sy_optsys::Form_Init();  // refused: no dialog opens
  ASSERT_EQ(f.t.messages.size(), 1u);
  EXPECT_TRUE(f.t.prompts().front().startsWith(QStringLiteral("KONTROLA PRAVA KORISNIKA")));

  f.t.ctx.session.user.SUSR_TYP = 0;
  onDialog([&](QWidget* w) {
    auto* profile = child<QComboBox>(w, QStringLiteral("cbox_dcfg_kor"));
    EXPECT_FALSE(profile->isEnabled());
    uitest::onModal([](QWidget* prompt) {
      child<QLineEdit>(prompt, QStringLiteral("tdbt_superadmin"))
          ->setText(QStringLiteral("kas418253"));
      child<QPushButton>(prompt, QStringLiteral("cmdb_uredu"))->click();
    });
    click(w, "cmdb_dcfg_kor");
    EXPECT_TRUE(profile->isEnabled());
    EXPECT_TRUE(box(w, "chkb_scfg_sifra_kvdatdimg")->isEnabled());
    EXPECT_EQ(profile->count(), 84);
    click(w, "cmdOdustani");
  });
  sy_optsys::Form_Init();
}

}  // namespace

namespace {

TEST(OptsysFormPictures, ThePictureDatabaseMustOpenBeforeItIsSwitchedOn) {
  FormsCompany f;
  ASSERT_TRUE(f.open());
  SyLibClsDataBase pictures;
  f.t.ctx.dbPicture = &pictures;
  // A folder where the picture database file should be: it cannot be opened.
  const QString blocked = f.folder + QStringLiteral("/KVDATDIMG.db");
  ASSERT_TRUE(QDir().mkdir(blocked));
  onDialog([&](QWidget* w) {
    box(w, "chkb_scfg_sifra_kvdatdimg")->setChecked(true);
    click(w, "cmdURedu");
    EXPECT_TRUE(w->isVisible());
    ASSERT_TRUE(QDir().rmdir(blocked));
    click(w, "cmdURedu");
    EXPECT_FALSE(w->isVisible());
  });
  sy_optsys::Form_Init();
  ASSERT_EQ(f.t.messages.size(), 1u);
  EXPECT_TRUE(f.t.prompts().front().startsWith(
      QStringLiteral("OTVARANJE BAZE PODATAKA SLIKA NIJE USPJELO!!!\nDatabase: ACCESS")));
  EXPECT_TRUE(pictures.Connection().isOpen());
  EXPECT_EQ(f.t.ctx.session.settings.KVDATDIMG, 1);
  EXPECT_EQ(f.one(QStringLiteral("SELECT SCFG_VALUE FROM SCFG WHERE SCFG_SIFRA = 'KVDATDIMG'")),
            QStringLiteral("1"));
}

}  // namespace

namespace {

TEST(OptsysFormLookup, CurrencyComesFromTheCurrencyList) {
  FormsCompany f;
  ASSERT_TRUE(f.open());
  int browsers = 0;
  onDialog([&](QWidget* w) {
    QLineEdit* val = edit(w, "tdbt_dcfg_val");
    const QString before = val->text();
    // The drop-down button opens the list; Esc leaves the field as it was.
    uitest::onModal([&](QWidget*) {
      ++browsers;
      EXPECT_NE(sy_brsif::Current(), nullptr);
      uitest::key(Qt::Key_Escape);
    });
    auto* dropDown = val->findChild<QAction*>(QStringLiteral("tdbt_dcfg_val_dropdown"));
    ASSERT_NE(dropDown, nullptr);
    dropDown->trigger();
    EXPECT_EQ(val->text(), before);

    // F2 in the field: every currency, no adding or editing.
    ASSERT_TRUE(uitest::showActive(w));
    uitest::onModal([&](QWidget*) {
      ++browsers;
      sy_brsif* b = sy_brsif::Current();
      ASSERT_NE(b, nullptr);
      EXPECT_EQ(b->List()->RecordCount(), 15);
      EXPECT_EQ(b->findChild<QAction*>(QStringLiteral("IDNEW")), nullptr);
      uitest::type(QStringLiteral("usd"));
      EXPECT_EQ(b->List()->RecordCount(), 1);
      b->TDBGrid1->setFocus();
      uitest::key(Qt::Key_Return);
    });
    QTest::keyClick(val, Qt::Key_F2);
    EXPECT_EQ(sy_brsif::Current(), nullptr);
    EXPECT_EQ(val->text(), QStringLiteral("USD"));
    EXPECT_TRUE(w->isVisible()) << "the Enter after the choice must not close the dialog";
    click(w, "cmdURedu");
    EXPECT_FALSE(w->isVisible());
  });
  sy_optsys::Form_Init();
  EXPECT_EQ(browsers, 2);
  EXPECT_EQ(f.one(QStringLiteral("SELECT DCFG_VAL FROM DCFG")), QStringLiteral("USD"));
}

}  // namespace
