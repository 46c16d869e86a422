#include "lookup/sy_brsif.h"

#include "company/recordset.h"
#include "company/recordsetmodel.h"
#include "company/recordsetreader.h"
#include "lookup/sy_brsif_delegate.h"
#include "lookupcompany.h"
#include "ui/sy_find.h"
#include "ui/sygrid.h"
#include "ui/sylibclspopupmenu.h"
#include "ui/uitest.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>
#include <QTimer>
#include <QToolBar>

using sy_brsif_commands::Command;
using uitest::onModal;

namespace {

// Counts the Enter presses a control receives.
class EnterCounter : public QObject {
 public:
  int count = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Return)
      ++count;
    return false;
  }
};

// A document header with a partner field, over a company with partners, articles with
// prices and stock, units and document kinds.
class Browser : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(c.create({4, 103, 121, 124, 125, 140}));
    c.t.ctx.euro.CompanyGod = "2024";
    const char* partners[][3] = {{"100", "Zrno d.o.o.", "Osijek"},
                                 {"101", "Agro O'Brien", "Vukovar"},
                                 {"102", "Zlatno polje", "Osijek"},
                                 {"103", "Mlin Banovac", "Đakovo"}};
    for (auto& p : partners)
      c.exec("INSERT INTO PART (PART_SIF, PART_NAZ, PART_MJE, PART_AKT) VALUES (?, ?, ?, 0)",
             {p[0], p[1], p[2]});
    sif = new QLineEdit(&form);
    sif->setObjectName("txt_part_sif");
    naz = new QLineEdit(&form);
    naz->setObjectName("txt_part_naz");
    sif->installEventFilter(&enters);
    ASSERT_TRUE(uitest::showActive(&form));
    sif->setFocus();
  }

  void open(const QString& id, Recordset* rs, bool addEdit = false) {
    sy_brsif::LookUpSif(id, rs, &form, {{"txt_part_sif", "PART_SIF"}, {"txt_part_naz", "PART_NAZ"}},
                        addEdit, 0, 0, QString());
    QCoreApplication::processEvents();
  }
  static sy_brsif* browser() { return sy_brsif::Current(); }
  static QStringList captions(SyGrid* g) {
    QStringList c;
    for (const auto& col : g->columns()) c << col.caption;
    return c;
  }
  // Runs one step on each showing of the browser's find dialog.
  static void onFind(sy_brsif* b, std::vector<std::function<void(sy_find*)>> steps, size_t step = 0,
                     int tries = 100) {
    QTimer::singleShot(20, [=] {
      sy_find* f = b->findChild<sy_find*>();
      if (!f || !f->isVisible()) {
        if (tries > 0)
          onFind(b, steps, step, tries - 1);
        else
          ADD_FAILURE() << "the find dialog did not show";
        return;
      }
      if (step + 1 < steps.size()) onFind(b, steps, step + 1);
      steps[step](f);
    });
  }
  static QStyleOptionViewItem style(sy_brsif* b, int row, int column) {
    auto* d = static_cast<sy_brsif_delegate*>(b->TDBGrid1->itemDelegate());
    return d->Style(b->TDBGrid1->model()->index(row, column));
  }
  static QString cell(sy_brsif* b, int row, int column) { return style(b, row, column).text; }

  LookupCompany c;
  QWidget form;
  QLineEdit* sif;
  QLineEdit* naz;
  EnterCounter enters;
};

}  // namespace

TEST_F(Browser, PartnerFoundByNameIsChosen) {
  Recordset rs;
  ASSERT_TRUE(rs.Open("SELECT * FROM PART ORDER BY PART_SIF", c.conn()));
  bool checked = false;
  onModal([&](QWidget*) {
    sy_brsif* b = browser();
    ASSERT_TRUE(b);
    SyGrid* g = b->TDBGrid1;
    EXPECT_EQ(captions(g).mid(0, 3), (QStringList{"Naziv partnera", "Šifra", "Zemlja"}));
    EXPECT_EQ(rs.Sort(), "PART_NAZ ASC");
    EXPECT_TRUE(b->findChild<QAction*>("IDFILTER_ON"));
    EXPECT_EQ(b->Toolbar1->actions().size(), 6);
    // The grid has the focus; typing goes to the filter bar and filters the names, Enter
    // there only edits.
    EXPECT_EQ(QApplication::focusWidget(), g);
    uitest::type("zr");
    EXPECT_EQ(QApplication::focusWidget(), g->filterEditor(0));
    EXPECT_EQ(g->filterEditor(0)->text(), "zr");
    EXPECT_EQ(rs.RecordCount(), 1);
    uitest::key(Qt::Key_Return);
    EXPECT_EQ(sy_brsif::Current(), b);
    uitest::key(Qt::Key_Backspace);
    uitest::key(Qt::Key_Backspace);
    EXPECT_EQ(rs.RecordCount(), 4);
    g->setFocus();
    g->setCurrentIndex(g->model()->index(3, 0));  // Zrno, last by name
    EXPECT_EQ(cell(b, 0, 0), "Agro O'Brien");
    EXPECT_EQ(cell(b, 0, g->columnCount() - 1), "");  // an active partner
    checked = true;
    uitest::key(Qt::Key_Return);
  });
  open("PART", &rs);
  ASSERT_TRUE(checked);
  EXPECT_EQ(sy_brsif::Current(), nullptr);
  EXPECT_EQ(sif->text(), "100");
  EXPECT_EQ(naz->text(), "Zrno d.o.o.");
  EXPECT_EQ(enters.count, 1);
  EXPECT_EQ(rs.Fields("PART_SIF").Value().toString(),
            "100");  // the list stays where the user left it
}

// A list longer than a screen opens on its first rows with the columns its layout shows; the
// rest comes while the browser is open, and a name typed into the filter bar finds a partner
// that was not among the first rows (the database looks for it while the rest is read). The
// choice fills the caller's fields as ever.
TEST_F(Browser, ALongListShowsItsFirstRowsAndTheRestComes) {
  ASSERT_TRUE(
      c.exec("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 599) "
             "INSERT INTO PART (PART_SIF, PART_NAZ, PART_MJE, PART_AKT) "
             "SELECT CAST(1000 + i AS TEXT), 'Silos ' || i, 'Osijek', 0 FROM n"));
  Recordset rs;
  ASSERT_TRUE(sy_brsif::OpenList(rs, "PART", "SELECT * FROM PART ORDER BY PART_SIF", c.conn(), {},
                                 {{"txt_part_sif", "PART_SIF"}, {"txt_part_naz", "PART_NAZ"}}));
  EXPECT_EQ(rs.RecordCount(), 501);
  EXPECT_TRUE(RecordsetReader::Of(rs));
  EXPECT_GE(rs.FieldIndex("AUTOID"), 0);
  EXPECT_GE(rs.FieldIndex("PART_MJE"), 0);
  EXPECT_LT(rs.FieldIndex("PART_BUGO"), 0);  // not shown, not read
  EXPECT_TRUE(rs.Source().startsWith("SELECT AUTOID,PART_SIF,")) << rs.Source().toStdString();
  bool checked = false;
  onModal([&](QWidget*) {
    sy_brsif* b = browser();
    ASSERT_TRUE(b);
    uitest::type("silos 599");
    // The partner shows as soon as the database found it, or the rest came, whichever first.
    for (int i = 0; i < 1000 && rs.RecordCount() == 0; ++i) {
      QCoreApplication::processEvents();
      QThread::msleep(5);
    }
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Fields("PART_SIF").Value().toString(), "1599");
    for (int i = 0; i < 1000 && RecordsetReader::Of(rs); ++i) {
      QCoreApplication::processEvents();
      QThread::msleep(5);
    }
    EXPECT_FALSE(RecordsetReader::Of(rs));
    EXPECT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Fields("PART_SIF").Value().toString(), "1599");
    checked = true;
    b->TDBGrid1->setFocus();
    uitest::key(Qt::Key_Return);
  });
  open("PART", &rs);
  ASSERT_TRUE(checked);
  EXPECT_EQ(sif->text(), "1599");
  EXPECT_EQ(naz->text(), "Silos 599");
  ASSERT_TRUE(rs.SetFilter(""));
  EXPECT_EQ(rs.RecordCount(), 604);
}

// The browser opens on the caller's value, named after its list, with the grid focused and
// every header whole, so Enter alone picks the row the caller had.
TEST_F(Browser, OpensOnTheCallersValueAndEnterPicksIt) {
  Recordset rs;
  ASSERT_TRUE(rs.Open("SELECT * FROM PART ORDER BY PART_SIF", c.conn()));
  sif->setText("100");
  naz->setText("Zrno");
  bool checked = false;
  onModal([&](QWidget*) {
    sy_brsif* b = browser();
    ASSERT_TRUE(b);
    SyGrid* g = b->TDBGrid1;
    EXPECT_EQ(b->windowTitle(), "Partneri");
    EXPECT_EQ(QApplication::focusWidget(), g);
    EXPECT_EQ(rs.Fields("PART_NAZ").Value().toString(), "Zrno d.o.o.");
    EXPECT_EQ(g->currentIndex().row(), 3);
    QHeaderView* h = g->horizontalHeader();
    for (int i = 0; i < g->columnCount(); ++i) {
      if (h->isSectionHidden(i)) continue;
      EXPECT_GE(h->sectionSize(i), h->fontMetrics().horizontalAdvance(g->columns()[i].caption))
          << g->columns()[i].caption.toStdString();
    }
    checked = true;
    uitest::key(Qt::Key_Return);
  });
  open("PART", &rs);
  ASSERT_TRUE(checked);
  EXPECT_EQ(naz->text(), "Zrno d.o.o.");
  EXPECT_EQ(sif->text(), "100");
  EXPECT_EQ(enters.count, 1);
}

TEST_F(Browser, EscapeLeavesTheCallerAlone) {
  Recordset rs;
  ASSERT_TRUE(rs.Open("SELECT * FROM PART ORDER BY PART_SIF", c.conn()));
  sif->setText("999");
  onModal([&](QWidget*) { uitest::key(Qt::Key_Escape); });
  open("PART", &rs);
  EXPECT_EQ(sif->text(), "999");
  EXPECT_EQ(enters.count, 0);
}

TEST_F(Browser, SortFilterBarAndFind) {
  Recordset rs;
  ASSERT_TRUE(rs.Open("SELECT * FROM PART ORDER BY PART_SIF", c.conn()));
  onModal([&](QWidget*) {
    sy_brsif* b = browser();
    SyGrid* g = b->TDBGrid1;
    QHeaderView* h = g->horizontalHeader();
    Q_EMIT h->sectionClicked(1);
    EXPECT_EQ(rs.Sort(), "PART_SIF ASC");
    EXPECT_EQ(h->sortIndicatorOrder(), Qt::AscendingOrder);
    Q_EMIT h->sectionClicked(1);
    EXPECT_EQ(rs.Sort(), "PART_SIF DESC");
    EXPECT_EQ(h->sortIndicatorSection(), 1);
    EXPECT_EQ(b->SearchColumn(), 0);  // header clicks do not move the quick search

    // F2: off with every filter gone, on again empty and focused.
    g->filterEditor(2)->setText("HR");
    g->setFilterText(0, "zr");
    Q_EMIT g->FilterChange();
    EXPECT_EQ(rs.RecordCount(), 1);
    uitest::key(Qt::Key_F2);
    EXPECT_EQ(b->FilterState(), 0);
    EXPECT_EQ(rs.Filter(), "");
    EXPECT_EQ(rs.RecordCount(), 4);
    uitest::key(Qt::Key_F2);
    EXPECT_EQ(b->FilterState(), 1);
    EXPECT_EQ(g->filterEditor(0)->text(), "");
    EXPECT_TRUE(g->filterEditor(g->currentColumn())->hasFocus());
    // Begins-with: a fresh filter bar in the new mode.
    b->findChild<QAction*>("POCIMA")->trigger();
    EXPECT_EQ(b->FilterMode(), 1);
    g->setFilterText(0, "lat");
    Q_EMIT g->FilterChange();
    EXPECT_EQ(rs.RecordCount(), 0);
    g->setFilterText(0, "");
    Q_EMIT g->FilterChange();

    // Find: ">=" on the name from the first row, then the next match, then nothing more.
    rs.SetSort("PART_NAZ ASC");
    auto ask = [](const char* text, int type) {
      return [=](sy_find* f) {
        f->lstFields->setCurrentRow(0);
        f->lstOperators->setCurrentRow(0);
        f->txtExpression->setText(text);
        f->optFindType[type]->click();
        f->cmdURedu->click();
      };
    };
    QStringList found;
    auto seen = [&](auto then) {
      return [&, then](sy_find* f) {
        found << rs.Fields("PART_SIF").Value().toString();
        then(f);
      };
    };
    onFind(b, {ask("Mlin", 0), seen(ask("Mlin", 1)), seen(ask("Ž", 1)),
               seen([](sy_find* f) { f->cmdOdustani->click(); })});
    b->findChild<QAction*>("IDFIND")->trigger();
    EXPECT_EQ(found, (QStringList{"103", "102", "102"}));  // nothing found: the row stays
    EXPECT_EQ(rs.Fields("PART_SIF").Value().toString(), "102");
    QTest::keyClick(g, Qt::Key_Escape);
  });
  open("PART", &rs);
}

// Letters in a number column: the recordset refuses the filter; the shared filter routine
// says so, clears the filter bar and the browser stays open on the whole list.
TEST_F(Browser, AFilterTheListRefusesIsShownAndCleared) {
  ASSERT_TRUE(c.create({108}));
  Recordset rs;
  ASSERT_TRUE(rs.Open("SELECT * FROM DVAL ORDER BY DVAL_SIF", c.conn()));
  const int all = rs.RecordCount();
  ASSERT_GT(all, 1);
  bool checked = false;
  onModal([&](QWidget*) {
    sy_brsif* b = browser();
    ASSERT_TRUE(b);
    SyGrid* g = b->TDBGrid1;
    ASSERT_EQ(captions(g).value(4), "Kupovni tečaj");
    g->filterEditor(0)->setFocus();
    uitest::type("e");
    EXPECT_LT(rs.RecordCount(), all);
    g->filterEditor(4)->setFocus();
    uitest::type("x");
    ASSERT_EQ(c.t.messages.size(), 1u);
    EXPECT_TRUE(c.t.messages[0].prompt.startsWith("Recordset:\n"));
    EXPECT_EQ(rs.Filter(), "");
    EXPECT_EQ(rs.RecordCount(), all);
    EXPECT_EQ(g->filterEditor(0)->text(), "");
    EXPECT_EQ(g->filterEditor(4)->text(), "");
    EXPECT_EQ(sy_brsif::Current(), b);
    checked = true;
    QTest::keyClick(g, Qt::Key_Escape);
  });
  open("DVAL", &rs);
  EXPECT_TRUE(checked);
}

TEST_F(Browser, ArticlesWithPricesShowTheirComputedCells) {
  c.exec(
      "INSERT INTO DART (DART_SIF, DART_NAZ, DART_JM) VALUES ('A1', 'Kukuruz', 'T'), ('A2', "
      "'Pšenica', 'T')");
  c.exec(
      "INSERT INTO DCIJ (DCIJ_JED, DCIJ_ART, DCIJ_ZAL, DCIJ_NC, DCIJ_CBP, DCIJ_CSP) VALUES "
      "('001', 'A1', 0, 100, 120, 150), ('001', 'A2', 12.5, 0, 50, 62.5)");
  c.t.ctx.session.settings.DCFG_TRG_BACKCOLOR_KOL = 0xC0FFC0;
  Recordset rs;
  ASSERT_TRUE(
      rs.Open("SELECT * FROM DART LEFT JOIN DCIJ ON DCIJ_ART = DART_SIF AND DCIJ_JED = '001' "
              "ORDER BY DART_SIF",
              c.conn(), {}, RsLock::ReadOnly));
  onModal([&](QWidget*) {
    sy_brsif* b = browser();
    SyGrid* g = b->TDBGrid1;
    EXPECT_EQ(captions(g).mid(0, 3), (QStringList{"Naziv", "Šifra", "JM"}));
    const int zal = b->Layout().ColumnOfField("DCIJ_ZAL");
    const int cbp = b->Layout().ColumnOfField("DCIJ_CBP");
    EXPECT_EQ(g->columns()[cbp].caption, "Cij.bez PDV(EUR)");
    EXPECT_FALSE(g->columns()[b->Layout().ColumnOfField("DCIJ_REZ")].visible);
    EXPECT_EQ(cell(b, 0, zal), "");  // Kukuruz: no stock
    EXPECT_EQ(cell(b, 1, zal), "12,5");
    EXPECT_EQ(cell(b, 0, cbp), "120,00");
    EXPECT_EQ(b->Layout().columns[zal].backColor, 0xC0FFC0);
    // Adding articles needs its own switch and a dialog; neither is there.
    EXPECT_FALSE(b->findChild<QAction*>("IDNEW")->isEnabled());
    uitest::key(Qt::Key_F9);
    EXPECT_TRUE(c.t.messages.empty());
    uitest::key(Qt::Key_Escape);
  });
  open("DARTDCIJ", &rs, true);
}

TEST_F(Browser, ArticleRowsTakeTheirColour) {
  c.exec(
      "INSERT INTO DART (DART_SIF, DART_NAZ, DART_BCK, DART_AKT) VALUES "
      "('A1', 'Kukuruz', 255, 1), ('A2', 'Pšenica', 0, 0)");
  Recordset rs;
  ASSERT_TRUE(rs.Open("SELECT * FROM DART ORDER BY DART_SIF", c.conn()));
  onModal([&](QWidget*) {
    sy_brsif* b = browser();
    const int s = b->Layout().ColumnOfField("DART_AKT");
    EXPECT_EQ(cell(b, 0, s), "N");
    EXPECT_EQ(cell(b, 1, s), "");
    EXPECT_EQ(style(b, 0, 3).backgroundBrush.color(), QColor(255, 0, 0));  // the whole row
    EXPECT_EQ(style(b, 1, 3).backgroundBrush.style(), Qt::NoBrush);
    EXPECT_EQ(style(b, 1, 0).backgroundBrush.color(), QColor(225, 225, 225));  // the first column
    QTest::keyClick(b->TDBGrid1, Qt::Key_Escape);
  });
  open("DART", &rs);
}

TEST_F(Browser, UnitsAreAddedAndDeletedFromTheList) {
  c.exec("DELETE FROM DJMJ");
  c.exec(
      "INSERT INTO DJMJ (DJMJ_SIF, DJMJ_NAZ, DJMJ_INT) VALUES ('KG', 'Kilogram', 0), ('KOM', "
      "'Komad', 1)");
  Recordset rs;
  ASSERT_TRUE(rs.Open("SELECT * FROM DJMJ ORDER BY DJMJ_SIF", c.conn()));
  FormRegistry::Current().AddListDialog(
      "mp_e_jmj1.Stavka_BrSif_Add", [&](Recordset&, const QString&) {
        c.exec("INSERT INTO DJMJ (DJMJ_SIF, DJMJ_NAZ, DJMJ_INT) VALUES ('T', 'Tona', 0)");
      });
  c.t.answers = {SyLibClsMsg::No, SyLibClsMsg::Yes};
  onModal([&](QWidget*) {
    sy_brsif* b = browser();
    SyGrid* g = b->TDBGrid1;
    EXPECT_EQ(cell(b, 1, 2), "CB");
    EXPECT_EQ(cell(b, 0, 2), "");
    // The list has an add dialog, so it is offered whatever the caller's add/edit flag; F9
    // works too: the unit dialog, then the list read again.
    auto* add = b->findChild<QAction*>("IDNEW");
    ASSERT_NE(add, nullptr);
    EXPECT_TRUE(add->isEnabled());
    EXPECT_EQ(b->findChild<QAction*>("IDEDIT"), nullptr);
    EXPECT_TRUE(b->PopUpMenu1()->menu()->actions()[0]->isEnabled());
    uitest::key(Qt::Key_F9);
    EXPECT_EQ(rs.RecordCount(), 3);
    EXPECT_EQ(rs.Fields("DJMJ_SIF").Value().toString(), "KG");
    // The caller did not allow changes here: the menu's delete is greyed.
    EXPECT_FALSE(b->PopUpMenu1()->menu()->actions()[3]->isEnabled());
    g->setCurrentIndex(g->model()->index(2, 0));
    b->PopUpMenu1_ItemClick("del");  // No
    b->PopUpMenu1_ItemClick("del");  // Yes
    EXPECT_EQ(rs.RecordCount(), 2);
    uitest::key(Qt::Key_Escape);
  });
  open("DJMJ", &rs);
  EXPECT_EQ(c.t.prompts(), QStringList(2, "Jeste li sigurni da želite obrisati ovu stavku?"));
  Recordset left;
  ASSERT_TRUE(
      left.Open("SELECT DJMJ_SIF FROM DJMJ ORDER BY DJMJ_SIF", c.conn(), {}, RsLock::ReadOnly));
  EXPECT_EQ(left.RecordCount(), 2);
}

TEST_F(Browser, DocumentKindsAndTheOneBrowserRule) {
  c.exec("DELETE FROM RISP");
  c.exec(
      "INSERT INTO RISP (RISP_SIF, RISP_NAZ, RISP_AKT) VALUES ('PR', 'Primka', 0), ('IZ', "
      "'Izdatnica', 1)");
  Recordset rs;
  ASSERT_TRUE(rs.Open("SELECT * FROM RISP ORDER BY RISP_SIF", c.conn()));
  Recordset partners;
  ASSERT_TRUE(partners.Open("SELECT * FROM PART", c.conn()));
  onModal([&](QWidget*) {
    sy_brsif* b = browser();
    EXPECT_EQ(captions(b->TDBGrid1).mid(0, 2), (QStringList{"Šifra", "Naziv"}));
    EXPECT_EQ(cell(b, 0, 8), "N");  // IZ first by code, inactive
    EXPECT_FALSE(b->findChild<QAction*>("IDNEW")->isEnabled());
    uitest::key(Qt::Key_F3);  // no status view for document kinds
    // A second browser from inside this one is refused; this one keeps its list.
    sy_brsif::LookUpSif("PART", &partners, &form, {}, false, 0, 0, QString());
    EXPECT_EQ(sy_brsif::Current(), b);
    EXPECT_EQ(b->List(), &rs);
    uitest::key(Qt::Key_Escape);
  });
  open("RISP", &rs, true);
  ASSERT_EQ(c.t.messages.size(), 2u);
  EXPECT_EQ(c.t.messages[0].prompt, "Operacija nije aktivna na ovom mjestu!");
  EXPECT_TRUE(c.t.messages[1].prompt.contains("Pregled šifrarnika je već otvoren."));
}

TEST_F(Browser, ASavedLayoutReplacesTheColumns) {
  c.exec(
      "INSERT INTO SFRM (SFRM_SIF, SFRM_POZ, SFRM_CAP, SFRM_FLD, SFRM_WIDTH, SFRM_ALIGN) VALUES "
      "('BRSIF_PART', 1, 'Šifra', 'PART_SIF', 1000, 0), ('BRSIF_PART', 2, 'Mjesto', 'PART_MJE', "
      "2000, 0)");
  Recordset rs;
  ASSERT_TRUE(rs.Open("SELECT * FROM PART ORDER BY PART_SIF", c.conn()));
  onModal([&](QWidget*) {
    EXPECT_EQ(captions(browser()->TDBGrid1), (QStringList{"Šifra", "Mjesto"}));
    EXPECT_EQ(rs.Sort(), "PART_NAZ ASC");  // sorted by the built-in first column
    uitest::key(Qt::Key_Escape);
  });
  open("PART", &rs);
}
