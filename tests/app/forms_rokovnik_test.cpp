#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTime>
#include <QToolBar>

#include "app/builtforms.h"
#include "app/forms/sy_rokovnik.h"
#include "app/forms/sy_rokovnik_dog.h"
#include "app/prints/sy_rokovnik_print.h"
#include "forms_fixture.h"
#include "ui/formregistry.h"
#include "ui/tdbnumber.h"
#include "ui/twips.h"

namespace {

using uitest::child;
using uitest::onModal;
namespace logic = sy_rokovnik_logic;

void doubleClick(QTableView* grid, int row, int column) {
  const QModelIndex i = grid->model()->index(row, column);
  grid->scrollTo(i);
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(i).center());
  QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(i).center());
}

void toolbar(QWidget* w, const char* key) {
  child<QToolBar>(w, "Toolbar1")->findChild<QAction*>(QLatin1String(key))->trigger();
}

QPushButton* colourButton(QWidget* dlg, int index) {
  for (auto* b : dlg->findChildren<QPushButton*>(QStringLiteral("arbtn_CellBckColor")))
    if (b->property("Index").toInt() == index) return b;
  return nullptr;
}

class RokovnikForm : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(f.open()) << f.t.prompts().join(QLatin1Char('\n')).toStdString();
    f.t.ctx.session.user.SUSR_LOG = QStringLiteral("ana");
    f.t.ctx.session.user.SUSR_TYP = 0;
    RegisterBuiltForms(FormRegistry::Current());
    f.t.messages.clear();
  }
  QString stored(const QDate& day, const char* hour) {
    return f.one(QStringLiteral("SELECT SROK_TXT || '|' || SROK_BCK FROM ANASROK WHERE SROK_DAT = "
                                "'%1' AND SROK_SAT = '%2'")
                     .arg(day.toString(QStringLiteral("yyyyMMdd")), QLatin1String(hour)));
  }
  FormsCompany f;
};

TEST_F(RokovnikForm, EventsAreWrittenFromTheGrid) {
  const QDate today = QDate::currentDate();
  const QDate monday = logic::WeekMonday(today);
  const qint32 blue = sy_rokovnik_dog::ButtonColour(0);
  onDialog([&](QWidget* w) {
    auto* d = static_cast<sy_rokovnik*>(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Rokovnik(ANASROK)"));
    EXPECT_EQ(d->LabelRokovnikWeek->text(), logic::WeekLabel(today));
    QAbstractItemModel* m = d->TDBGridRokovnik->model();
    EXPECT_EQ(m->rowCount(), 24);
    EXPECT_EQ(m->columnCount(), 8);
    EXPECT_EQ(m->headerData(3, Qt::Horizontal).toString(), logic::DayHeading(3, monday));
    const int now = QTime::currentTime().hour();
    EXPECT_EQ(m->data(m->index(now, 2), Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
    const int todayColumn = today.dayOfWeek();
    const int otherColumn = todayColumn == 3 ? 4 : 3;
    EXPECT_EQ(m->data(m->index(0, todayColumn), Qt::BackgroundRole).value<QColor>(),
              QColor(153, 203, 242));

    // Wednesday (or Thursday) 08:00: a text and the first colour, saved.
    onModal([&](QWidget* dlg) {
      EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Događaj..."));
      child<QLineEdit>(dlg, "tdbt_CellTekst")->setText(QStringLiteral("Sastanak"));
      colourButton(dlg, 0)->click();
      toolbar(dlg, "tbsave");
    });
    doubleClick(d->TDBGridRokovnik, 8, otherColumn);
    const QDate day = monday.addDays(otherColumn - 1);
    EXPECT_EQ(stored(day, "08:00"), QStringLiteral("Sastanak|%1").arg(blue));
    EXPECT_EQ(m->data(m->index(8, otherColumn)).toString(), QStringLiteral("Sastanak"));
    EXPECT_EQ(m->data(m->index(8, otherColumn), Qt::BackgroundRole).value<QColor>(),
              QColor(83, 132, 237));

    // Another colour, then "Odustani": nothing changes.
    onModal([&](QWidget* dlg) {
      EXPECT_EQ(child<QLineEdit>(dlg, "tdbt_CellTekst")->text(), QStringLiteral("Sastanak"));
      colourButton(dlg, 8)->click();
      toolbar(dlg, "tbclose");
    });
    doubleClick(d->TDBGridRokovnik, 8, otherColumn);
    EXPECT_EQ(stored(day, "08:00"), QStringLiteral("Sastanak|%1").arg(blue));

    // The hour column opens nothing.
    d->EditCell(8, 0);

    // The next week has nothing there; back again the event is read from the table.
    d->CmdbRokovnikRight->click();
    EXPECT_EQ(m->data(m->index(8, otherColumn)).toString(), QString());
    d->CmdbRokovnikLeft->click();
    EXPECT_EQ(m->data(m->index(8, otherColumn)).toString(), QStringLiteral("Sastanak"));

    // The print of the week, whole: the event in its colour.
    onModal([&](QWidget* pw) {
      auto* print = static_cast<sy_rokovnik_print*>(pw);
      EXPECT_FALSE(print->chkb_krit_dan[1]->isEnabled());
      print->cmdb_uredu->click();
      bool found = false;
      for (const ReportFlowItem& item : print->doc.flow())
        for (const ReportFlowCell& c : item.cells)
          if (c.text == QStringLiteral("Sastanak")) found = c.fill == QColor(83, 132, 237);
      EXPECT_TRUE(found);
      print->button(QStringLiteral("tboptions"))->trigger();
      EXPECT_FALSE(print->vsp->isVisible());
      EXPECT_TRUE(print->cmdb_uredu->isVisible());
      print->optb_krit_dan->setChecked(true);
      EXPECT_TRUE(print->chkb_krit_dan[1]->isEnabled());
      print->button(QStringLiteral("tbclose"))->trigger();
    });
    d->CmdbRokovnikPrint->click();

    // "Obriši" removes the event and empties the cell.
    onModal([&](QWidget* dlg) { toolbar(dlg, "tbdelete"); });
    doubleClick(d->TDBGridRokovnik, 8, otherColumn);
    EXPECT_EQ(stored(day, "08:00"), QStringLiteral("<none>"));
    EXPECT_EQ(m->data(m->index(8, otherColumn)).toString(), QString());
    EXPECT_EQ(m->data(m->index(8, otherColumn), Qt::BackgroundRole).value<QColor>(),
              QColor(Qt::white));
    d->CmdbRokovnikZatvori->click();
  });
  EXPECT_TRUE(FormRegistry::Current().Run(QStringLiteral("sy_rokovnik")).toBool());
  EXPECT_TRUE(f.t.messages.empty()) << f.t.prompts().join(QLatin1Char('\n')).toStdString();
}

// "Postavke" opens the settings of the diary; what is saved there holds when it closes.
TEST_F(RokovnikForm, SettingsTakeEffectWhenTheirDialogCloses) {
  onDialog([&](QWidget* w) {
    auto* d = static_cast<sy_rokovnik*>(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Rokovnik(ANASROK)"));
    ASSERT_TRUE(d->CmdbRokovnikPostavke->isEnabled());
    const int before = d->TDBGridRokovnik->verticalHeader()->defaultSectionSize();
    onModal([](QWidget* dlg) {
      EXPECT_EQ(child<QLabel>(dlg, "lbl_dobr_sif")->text(), QStringLiteral("Obrazac: SROK"));
      child<QCheckBox>(dlg, "chkb_dobr_chpzu")->setChecked(true);
      child<TdbNumber>(dlg, "tdbn_dobr_chkzt")->setValue(900);
      child<QPushButton>(dlg, "cmdb_uredu")->click();
    });
    d->CmdbRokovnikPostavke->click();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Rokovnik(SROK)"));
    EXPECT_EQ(d->TDBGridRokovnik->verticalHeader()->defaultSectionSize(),
              sy_twips::ToPixels(w, 900));
    EXPECT_NE(before, sy_twips::ToPixels(w, 900));
    EXPECT_EQ(d->LabelRokovnikWeek->text(), logic::WeekLabel(QDate::currentDate()));
    d->CmdbRokovnikZatvori->click();
  });
  EXPECT_TRUE(FormRegistry::Current().Run(QStringLiteral("sy_rokovnik")).toBool());
  EXPECT_TRUE(f.t.messages.empty()) << f.t.prompts().join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(f.one(QStringLiteral("SELECT DOBR_CHPZU FROM DOBR WHERE DOBR_SIF = 'SROK'")),
            QStringLiteral("1"));
  // A login that makes no table name now opens the shared diary.
  f.t.ctx.session.user.SUSR_LOG = QStringLiteral("ana.kovac");
  onDialog([](QWidget* w) {
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Rokovnik(SROK)"));
    static_cast<sy_rokovnik*>(w)->CmdbRokovnikZatvori->click();
  });
  EXPECT_TRUE(FormRegistry::Current().Run(QStringLiteral("sy_rokovnik")).toBool());
  EXPECT_TRUE(f.t.messages.empty()) << f.t.prompts().join(QLatin1Char('\n')).toStdString();
}

// The grid has its eight columns from the first reset on, so the view never asks the heading
// of a day past Sunday; a section past the last column has none.
TEST_F(RokovnikForm, TheFirstWeekShowsOnlyItsOwnColumns) {
  sy_rokovnik form;
  QAbstractItemModel* m = form.TDBGridRokovnik->model();
  int widest = 0;
  QObject::connect(m, &QAbstractItemModel::modelReset,
                   [&] { widest = qMax(widest, m->columnCount()); });
  form.show();
  ASSERT_TRUE(form.OpenDiary());
  form.BuildWeek(QDate(2025, 3, 19));
  QCoreApplication::processEvents();
  EXPECT_EQ(widest, 8);
  ASSERT_EQ(m->columnCount(), 8);
  for (int section = 0; section < 16; ++section)
    EXPECT_EQ(m->headerData(section, Qt::Horizontal).toString(),
              logic::DayHeading(section, QDate(2025, 3, 17)))
        << section;
  EXPECT_EQ(m->headerData(7, Qt::Horizontal).toString(), QStringLiteral("Ned\n23.03.2025"));
  EXPECT_EQ(m->headerData(8, Qt::Horizontal).toString(), QString());
}

TEST_F(RokovnikForm, ALoginThatMakesNoTableNameIsTold) {
  f.t.ctx.session.user.SUSR_LOG = QStringLiteral("ana.kovac");
  EXPECT_TRUE(FormRegistry::Current().Run(QStringLiteral("sy_rokovnik")).toBool());
  ASSERT_EQ(f.t.messages.size(), 1u);
  EXPECT_TRUE(f.t.messages[0].prompt.startsWith(
      QStringLiteral("Korisničko ime \"ana.kovac\" ne može dati naziv tablice rokovnika")));
  // No company open: nothing at all.
  f.t.ctx.company = nullptr;
  EXPECT_TRUE(FormRegistry::Current().Run(QStringLiteral("sy_rokovnik")).toBool());
  EXPECT_EQ(f.t.messages.size(), 1u);
}

}  // namespace
