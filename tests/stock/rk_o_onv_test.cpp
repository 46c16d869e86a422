#include "stock/forms/rk_o_onv.h"
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include "schema/sy_table.h"
#include "stock/forms/rk_o_onv_logic.h"
#include "stock/registerforms.h"
#include "stocktestdb.h"
#include "ui/formregistry.h"
#include "ui/tdbdate.h"
#include "ui/tdbtext.h"

using uitest::child;
using uitest::onModal;

namespace {

QDate D(int m, int d) {
  return QDate(2024, m, d);
}

// The form opened as the shell and the saves open it: by its registered name.
class CostForm : public StockTest {
 protected:
  void SetUp() override {
    StockTest::SetUp();
    d->company.CompanyGodROd = QStringLiteral("01.01.2024");
    d->company.CompanyGodRDo = QStringLiteral("31.12.2024");
    d->company.CompanyROd = QStringLiteral("01.01.2024");
    d->company.CompanyRDo = QStringLiteral("31.12.2024");
    stock::RegisterForms(FormRegistry::Current());
    d->insert(QStringLiteral("PJED"), {{"PJED_SIF", QStringLiteral("P1")},
                                       {"PJED_NAZ", QStringLiteral("Silos")},
                                       {"PJED_MNV", 2},
                                       {"PJED_ONV", QDateTime(D(1, 31), QTime(0, 0))}});
    d->insert(QStringLiteral("PJED"),
              {{"PJED_SIF", QStringLiteral("P2")}, {"PJED_NAZ", QStringLiteral("Skladište")}});
    d->t.ctx.session.settings.DCFG_TRG_MAL_DEFJED = QStringLiteral("P2");
    for (const char* unit : {"P1", "P2"}) {
      d->line(unit, "ULZ", 1, 1, D(2, 1), 1, "A", 10, "2.00", "20.00");
      outs << d->line(unit, "IZL", 5, 1, D(3, 1), 2, "A", 4);
    }
  }
  bool open(const QVariantList& args) {
    return FormRegistry::Current().Run("rk_o_onv", args).toBool();
  }
  QVariant mark(const char* column, const char* unit = "P1") {
    return d->scalar(QStringLiteral("SELECT %1 FROM PJED WHERE PJED_SIF = ?").arg(column),
                     {QString::fromLatin1(unit)});
  }
  QList<qint64> outs;
};

QStringList texts(QListWidget* list) {
  QStringList l;
  for (int i = 0; i < list->count(); ++i) l << list->item(i)->text().mid(13);
  return l;
}

}  // namespace

TEST_P(CostForm, FromTheMenuOneUnitThenAll) {
  onModal([&](QWidget* w) {
    auto* f = qobject_cast<rk_o_onv*>(w);
    ASSERT_NE(f, nullptr);
    // The company's unit is chosen; P1 shows its method and proposes the day after its mark.
    EXPECT_EQ(f->cbox_krit_jed->currentText(), QStringLiteral("P2   - Skladište"));
    EXPECT_EQ(f->tdbt_krit_mnv->text(), QStringLiteral("PROS"));
    f->cbox_krit_jed->setCurrentIndex(0);
    f->cbox_krit_jed_Click();
    EXPECT_EQ(f->tdbt_krit_mnv->text(), QStringLiteral("FIFO"));
    EXPECT_EQ(f->tdbd_krit_onv->date(), D(1, 31));
    EXPECT_EQ(f->tdbd_krit_raz_od->date(), D(2, 1));
    EXPECT_EQ(f->tdbd_krit_raz_do->date(), D(12, 31));
    EXPECT_TRUE(f->chkb_krit_avi->isChecked());
    EXPECT_FALSE(f->fram_proc->isVisible());

    f->cmdb_krit_ok->click();
    EXPECT_TRUE(f->fram_proc->isVisible());
    EXPECT_FALSE(f->fram_krit->isEnabled());
    EXPECT_EQ(texts(f->lbox_proc).last(), QStringLiteral("Kraj obračuna."));
    EXPECT_TRUE(f->lbox_proc->item(0)->text().startsWith(QLatin1Char('[')));
    EXPECT_EQ(f->cmdb_proc_cancel->text(), QStringLiteral("&Novi obračun"));
    EXPECT_EQ(f->pbar_proc->value(), 100);
    EXPECT_EQ(d->pv(outs[0]), QStringLiteral("2/8"));
    EXPECT_EQ(d->pv(outs[1]), QStringLiteral("0/0"));

    // "&Novi obračun" prepares the next run; "Sve" runs every unit with its own method.
    f->cmdb_proc_cancel->click();
    EXPECT_FALSE(f->fram_proc->isVisible());
    EXPECT_TRUE(f->fram_krit->isEnabled());
    f->cbox_jed_tip->setCurrentIndex(1);
    f->cbox_jed_tip_Click();
    EXPECT_FALSE(f->cbox_krit_jed->isEnabled());
    f->cmdb_krit_ok->click();
    EXPECT_EQ(d->pv(outs[1]), QStringLiteral("2/8"));
    EXPECT_EQ(f->cbox_krit_jed->currentIndex(), -1);
    uitest::key(Qt::Key_Escape);
  });
  EXPECT_TRUE(open({5, 0, QString(), QString(), 0, 0, 0}));
  EXPECT_EQ(mark("PJED_ONV").toDate(), D(12, 31));
  EXPECT_EQ(mark("PJED_ONV", "P2").toDate(), D(12, 31));
  EXPECT_TRUE(d->t.prompts().isEmpty()) << d->t.prompts().join(QLatin1Char('|')).toStdString();
}

TEST_P(CostForm, ClosingIsRefusedWhileTheRunWorksAndEscBreaksItOff) {
  d->fillLedger(20, 300);
  bool refused = false, brokenOff = false;
  onModal([&](QWidget* w) {
    auto* f = qobject_cast<rk_o_onv*>(w);
    ASSERT_NE(f, nullptr);
    f->cbox_krit_jed->setCurrentIndex(0);
    f->cbox_krit_jed_Click();
    // Inside the run, when it first lets the window work.
    QTimer::singleShot(0, f, [&, f] {
      if (!f->running()) return;
      f->close();
      f->tbar_tbar->findChild<QAction*>(QStringLiteral("tbclose"))->trigger();
      refused = f->isVisible() && f->running();
      QTest::keyClick(f, Qt::Key_Escape);
      brokenOff = f->isVisible() && !f->running();
    });
    f->cmdb_krit_ok->click();
    EXPECT_FALSE(f->running());
    EXPECT_FALSE(texts(f->lbox_proc).contains(QStringLiteral("Kraj obračuna.")));
    EXPECT_EQ(f->cmdb_proc_cancel->text(), QStringLiteral("&Novi obračun"));
    EXPECT_EQ(f->pbar_proc->value(), 0);
    f->close();
  });
  EXPECT_TRUE(open({5, 0, QString(), QString(), 0, 0, 0}));
  EXPECT_TRUE(refused);
  EXPECT_TRUE(brokenOff);
  EXPECT_EQ(mark("PJED_ONV").toDate(), D(1, 31));
}

TEST_P(CostForm, CalledForADocumentOrAUnitItRunsByItselfAndCloses) {
  // A save of the document: its articles from the year's start; the mark only lowered.
  d->exec(QStringLiteral("UPDATE PJED SET PJED_ONV = ? WHERE PJED_SIF = 'P1'"),
          {QDateTime(D(12, 31), QTime(0, 0))});
  EXPECT_TRUE(open({1, 2, QStringLiteral("P1"), QStringLiteral("IZL"), 5, D(3, 1), false}));
  EXPECT_EQ(d->pv(outs[0]), QStringLiteral("2/8"));
  EXPECT_EQ(mark("PJED_ONV2").toString(), QString());
  EXPECT_TRUE(d->t.prompts().isEmpty());

  // A whole unit: the end date is reported before the form closes.
  EXPECT_TRUE(open({1, 1, QStringLiteral("P2"), QString(), 0, D(6, 30), false}));
  EXPECT_EQ(d->pv(outs[1]), QStringLiteral("2/8"));
  EXPECT_EQ(d->t.prompts(),
            QStringList{QStringLiteral("Nabavna vrijednost obračunata do: 31.12.2024")});

  // Asked first: anything but Yes opens nothing.
  d->t.messages.clear();
  d->t.answers = {SyLibClsMsg::No};
  EXPECT_TRUE(open({1, 2, QStringLiteral("P1"), QStringLiteral("IZL"), 5, D(3, 1), true}));
  EXPECT_EQ(
      d->t.prompts(),
      QStringList{QStringLiteral("Jeste li sigurni da želite obračunati nabavnu vrijednost?")});
}

TEST_P(CostForm, WithAllUnitsABreakOffStopsOnlyTheUnitInProgress) {
  d->fillLedger(20, 300);
  onModal([&](QWidget* w) {
    auto* f = qobject_cast<rk_o_onv*>(w);
    ASSERT_NE(f, nullptr);
    f->cbox_jed_tip->setCurrentIndex(1);
    f->cbox_jed_tip_Click();
    // Breaks off the first unit (P1, with the large ledger) when it first lets the window work.
    QTimer::singleShot(0, f, [f] {
      if (f->running()) f->cmdb_proc_cancel->click();
    });
    f->cmdb_krit_ok->click();
    EXPECT_EQ(texts(f->lbox_proc).last(), QStringLiteral("Kraj obračuna."));
    f->close();
  });
  EXPECT_TRUE(open({5, 0, QString(), QString(), 0, 0, 0}));
  EXPECT_EQ(mark("PJED_ONV").toDate(), D(1, 31));
  EXPECT_EQ(d->pv(outs[1]), QStringLiteral("2/8"));
  EXPECT_EQ(mark("PJED_ONV", "P2").toDate(), D(12, 31));
}

TEST_P(CostForm, ACallThatCannotRunWaitsForTheUser) {
  // A unit that is not listed: nothing starts.
  onModal([&](QWidget* w) {
    auto* f = qobject_cast<rk_o_onv*>(w);
    ASSERT_NE(f, nullptr);
    QApplication::processEvents();
    EXPECT_FALSE(f->fram_proc->isVisible());
    EXPECT_EQ(f->lbox_proc->count(), 0);
    f->close();
  });
  EXPECT_TRUE(open({1, 2, QStringLiteral("P9"), QStringLiteral("IZL"), 5, D(3, 1), false}));
  EXPECT_EQ(d->pv(outs[0]), QStringLiteral("0/0"));

  // A run that fails has shown its error; the form stays open, unlocked, without claiming
  // the unit calculated.
  d->exec(QStringLiteral("DROP TABLE RISP"));
  bool stayed = false;
  onModal([&](QWidget* w) {
    auto* f = qobject_cast<rk_o_onv*>(w);
    ASSERT_NE(f, nullptr);
    QApplication::processEvents();
    stayed = f->isVisible();
    EXPECT_FALSE(f->running());
    EXPECT_FALSE(texts(f->lbox_proc).contains(QStringLiteral("Kraj obračuna.")));
    f->close();
  });
  EXPECT_TRUE(open({1, 1, QStringLiteral("P2"), QString(), 0, D(6, 30), false}));
  EXPECT_TRUE(stayed);
  EXPECT_TRUE(d->t.errorLog().contains(QStringLiteral("rk_o_onv")));
  EXPECT_FALSE(d->t.prompts().join(QLatin1Char('|')).contains(QStringLiteral("obračunata do")));
  // Still never calculated (the zero date counts as empty).
  EXPECT_FALSE(rk_o_onv_logic::ReadUnit(d->conn(), QStringLiteral("P2")).calculatedTo.isValid());
}

INSTANTIATE_TEST_SUITE_P(Engines, CostForm, ::testing::ValuesIn(testProviders()), providerName);
