#include <QComboBox>
#include "codelistformtest.h"
#include "company/recordset.h"
#include "lookup/layoutsettings.h"
#include "lookup/sy_brsif_commands.h"
#include "schema/sy_table.h"

using sy_brsif_commands::Command;
using uitest::child;
using uitest::key;
using uitest::onModal;

namespace {

// The partner groups as the lookup browser shows them, with another kind's entry beside.
class GenericCodeForms : public CodeListFormTest {
 protected:
  void SetUp() override {
    CodeListFormTest::SetUp();
    ctx().session.user.SUSR_LOG = QStringLiteral("ivo");
    ASSERT_TRUE(sy_table::Table166(db()));
    ASSERT_TRUE(d->exec(
        QStringLiteral("INSERT INTO DSIF (DSIF_VRS, DSIF_SIF, DSIF_NAZ, DSIF_BCK) VALUES "
                       "('PART_GRU', 'VIP', 'Važni kupci', 123456), ('PRO', 'A', 'Hitno', 0)")));
    ASSERT_TRUE(groups.Open(QStringLiteral("SELECT * FROM DSIF WHERE DSIF_VRS = 'PART_GRU' "
                                           "ORDER BY DSIF_VRS, DSIF_SIF"),
                            db()));
    settings.Set(QStringLiteral("DCFG_TRG_BRSIFADD"), 1);
  }
  bool run(Command command) {
    return sy_brsif_commands::Run(command, QStringLiteral("DSIFPART_GRU"), groups, settings,
                                  [] { return false; });
  }
  QVariantMap entry(const char* kind, const char* code) {
    return d->row(QStringLiteral("SELECT * FROM DSIF WHERE DSIF_VRS = ? AND DSIF_SIF = ?"),
                  {QLatin1String(kind), QLatin1String(code)});
  }

  Recordset groups;
  LayoutSettings settings;
};

}  // namespace

TEST_P(GenericCodeForms, AddsAnEntryOfTheListsKind) {
  onModal([&](QWidget* dlg) {
    EXPECT_EQ(dlg->objectName(), QStringLiteral("mp_e_dsif1"));
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Dodavanje..."));
    key(Qt::Key_PageDown);
    typeInto(dlg, "tdbt_dsif_sif", QStringLiteral("vip"));
    key(Qt::Key_PageDown);
    typeInto(dlg, "tdbt_dsif_naz", QStringLiteral("  Mali kupci "));
    key(Qt::Key_PageDown);
    EXPECT_TRUE(child<TdbText>(dlg, "tdbt_dsif_sif")->text().isEmpty());
    uitest::type(QStringLiteral("A"));  // the code another kind has too
    auto* colour = child<QComboBox>(dlg, "cbox_dsif_bck");
    colour->setCurrentIndex(colour->findText(QStringLiteral("Zelena")));
    key(Qt::Key_PageDown);
    EXPECT_FALSE(dlg->isVisible());
  });
  EXPECT_TRUE(run(Command::Add));
  EXPECT_EQ(d->t.prompts(),
            (QStringList{QStringLiteral("Šifra nije dobro upisana. Molimo Vas pokušajte ponovo!"),
                         QStringLiteral("Naziv nije dobro upisan. Molimo Vas pokušajte ponovo!"),
                         QStringLiteral("Šifra postoji u evidenciji!")}));
  const QVariantMap row = entry("PART_GRU", "A");
  EXPECT_EQ(row["DSIF_NAZ"].toString(), QStringLiteral("Mali kupci"));
  EXPECT_EQ(row["DSIF_BCK"].toInt(), 170 | (230 << 8) | (170 << 16));
  EXPECT_EQ(row["DSIF_AKT"].toInt(), 0);
  EXPECT_EQ(row["DSIF_USR"].toString(), QStringLiteral("ivo"));
  EXPECT_EQ(groups.RecordCount(), 2);  // the browser's list read again
}

// Changing an entry keeps its code, and a colour stored from elsewhere stays as it was.
TEST_P(GenericCodeForms, ChangesTheCurrentEntry) {
  onModal([&](QWidget* dlg) {
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Ispravak..."));
    EXPECT_FALSE(child<TdbText>(dlg, "tdbt_dsif_sif")->isEnabled());
    EXPECT_EQ(child<QComboBox>(dlg, "cbox_dsif_bck")->currentText(),
              QStringLiteral("Vlastita boja"));
    typeInto(dlg, "tdbt_dsif_naz", QStringLiteral("Ključni kupci"));
    key(Qt::Key_PageDown);
  });
  EXPECT_TRUE(run(Command::Edit));
  const QVariantMap row = entry("PART_GRU", "VIP");
  EXPECT_EQ(row["DSIF_NAZ"].toString(), QStringLiteral("Ključni kupci"));
  EXPECT_EQ(row["DSIF_BCK"].toInt(), 123456);
  EXPECT_EQ(groups.Fields("DSIF_NAZ").Value().toString(), QStringLiteral("Ključni kupci"));
}

INSTANTIATE_TEST_SUITE_P(Engines, GenericCodeForms, ::testing::ValuesIn(testProviders()),
                         providerName);
