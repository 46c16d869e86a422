#include "lookup/sy_brtra.h"

#include "codes/sy_tmprs.h"
#include "company/recordset.h"
#include "lookup/sy_brtraedit.h"
#include "support/db/testcompanydb.h"
#include "ui/sygrid.h"
#include "ui/sylibclspopupmenu.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"
#include "ui/uitest.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QToolBar>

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

// An entry form's stand-in: the controls a caller names, a control array of two members,
// and a control whose name differs from a pair's only in letter case.
class Picker : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    d.emplace(GetParam());
    ASSERT_TRUE(d->open());
    rac = named<TdbText>("tdbt_tmp_rac");
    txt0 = named<QLineEdit>("tdbt_tmp_txt");
    txt0->setProperty("Index", 0);
    txt1 = named<QLineEdit>("tdbt_tmp_txt");
    txt1->setProperty("Index", 1);
    dpot = named<TdbNumber>("tdbn_tmp_dpot");
    kom = named<QLineEdit>("TDBT_TMP_KOM");
    rnl = named<TdbNumber>("tdbn_krit_rnl_rbr");
    rac->installEventFilter(&enters);
    ASSERT_TRUE(uitest::showActive(&form));
    rac->setFocus();
  }

  template <class T>
  T* named(const char* name) {
    auto* w = new T(&form);
    w->setObjectName(name);
    return w;
  }

  // Open ledger items: payments (VP 3) and an invoice (VP 1), on two accounts.
  std::unique_ptr<Recordset> openItems() {
    auto rs = sy_tmprs::TmpRsFOST();
    EXPECT_TRUE(rs->IsOpen() || rs->Open());
    struct Row {
      const char* rac;
      int vpr;
      const char* kon;
      double dug;
      double dpot;
      const char* txt;
    } rows[] = {{"R-1/2024", 1, "1200", 100, 0, "prvi"},
                {"R-2/2024", 3, "1200", -12.5, 7, "drugi"},
                {"R-3/2024", 3, "2200", 0, 0, "treći"}};
    int pos = 1;
    for (const Row& r : rows) {
      rs->AddNew();
      rs->Fields("FOST_ISP").SetValue("TEM");
      rs->Fields("FOST_RBR").SetValue(7);
      rs->Fields("FOST_POZ").SetValue(pos++);
      rs->Fields("FOST_DAT").SetValue(QDate(2024, 3, 1));
      rs->Fields("FOST_RAC").SetValue(r.rac);
      rs->Fields("FOST_VPR").SetValue(r.vpr);
      rs->Fields("FOST_KON").SetValue(r.kon);
      rs->Fields("FOST_DUG").SetValue(r.dug);
      rs->Fields("FOST_DPOT").SetValue(r.dpot);
      rs->Fields("FOST_TXT").SetValue(r.txt);
      rs->Fields("FOST_KOM").SetValue("K1");
      rs->Fields("SLOG_SEL").SetValue(0);
      rs->Update();
    }
    rs->MoveFirst();
    return rs;
  }

  void open(const QString& id, Recordset* rs) {
    sy_brtra::LookUpTra(id, rs, &form,
                        {{"tdbt_tmp_rac", "FOST_RAC"},
                         {"tdbt_tmp_txt", "FOST_TXT", 1},  // the index is not read
                         {"tdbt_tmp_kom", "FOST_KOM"},     // the control is TDBT_TMP_KOM
                         {"tdbn_tmp_dpot", "FOST_DPOT"},
                         {"tdbt_tmp_missing", "FOST_NEMA"},
                         {"tdbt_tmp_rac", ""},
                         {"", ""},
                         {"tdbn_krit_rnl_rbr", "ZRNL_RBR"}});
  }
  static sy_brtra* picker() { return sy_brtra::Current(); }
  static void press(sy_brtra* p, const char* key) {
    QAction* a = p->Toolbar1->findChild<QAction*>(key);
    ASSERT_NE(a, nullptr) << key;
    a->trigger();
  }
  static QStringList visibleCaptions(SyGrid* g) {
    QStringList c;
    for (const auto& col : g->columns())
      if (col.visible) c << col.caption;
    return c;
  }
  void expectUntouched() {
    EXPECT_EQ(rac->text(), "");
    EXPECT_EQ(txt0->text(), "");
    EXPECT_EQ(dpot->toDouble(), 0);
  }

  std::optional<TestCompanyDb> d;
  QWidget form;
  TdbText* rac;
  QLineEdit* txt0;
  QLineEdit* txt1;
  TdbNumber* dpot;
  QLineEdit* kom;
  TdbNumber* rnl;
  EnterCounter enters;
};

}  // namespace

// The open items laid out, moved through with the toolbar and chosen with Enter: every
// control of a pair's exact name takes the field, the caller gets no key.
TEST_P(Picker, EnterWritesThePairsIntoTheCallersControls) {
  auto rs = openItems();
  bool checked = false;
  onModal([&](QWidget* w) {
    sy_brtra* p = picker();
    ASSERT_EQ(w, p);
    EXPECT_EQ(p->windowTitle(), "Otvorene stavke");
    EXPECT_EQ(visibleCaptions(p->TDBGrid1).mid(0, 5),
              (QStringList{"RAČUN", "DATUM", "VALUTA", "DUGUJE", "POTRAŽUJE"}));
    EXPECT_EQ(p->FilterState(), 1);
    EXPECT_TRUE(p->Toolbar1->findChild<QAction*>("IDFILTER_ON"));
    // "&Prethodni" on the first row and "&Slijedeći" on the last leave the row.
    press(p, "IDPREVIOUS");
    EXPECT_EQ(rs->AbsolutePosition(), 1);
    press(p, "IDLAST");
    press(p, "IDNEXT");
    EXPECT_EQ(rs->AbsolutePosition(), 3);
    press(p, "IDPREVIOUS");
    press(p, "IDHELP");
    EXPECT_EQ(rs->AbsolutePosition(), 2);
    checked = true;
    // Enter in the filter cell confirms like anywhere else.
    ASSERT_TRUE(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
    uitest::key(Qt::Key_Return);
  });
  open("FOSTXXXX", rs.get());
  ASSERT_TRUE(checked);
  EXPECT_EQ(sy_brtra::Current(), nullptr);
  EXPECT_EQ(rac->text(), "R-2/2024");
  EXPECT_EQ(txt0->text(), "drugi");
  EXPECT_EQ(txt1->text(), "drugi");
  EXPECT_EQ(dpot->toDouble(), 7);
  EXPECT_EQ(kom->text(), "");
  EXPECT_EQ(enters.count, 0);
  EXPECT_EQ(rs->AbsolutePosition(), 2);
}

// Esc, "&Odustani" and the close box write nothing.
TEST_P(Picker, CancelWritesNothing) {
  const std::function<void(sy_brtra*)> ways[] = {
      [](sy_brtra*) { uitest::key(Qt::Key_Escape); },
      [](sy_brtra* p) { press(p, "IDCANCEL"); },
      [](sy_brtra* p) { p->close(); },
  };
  for (const auto& cancel : ways) {
    auto rs = openItems();
    rs->MoveLast();
    onModal([&](QWidget*) { cancel(picker()); });
    open("FOSTXXXX", rs.get());
    EXPECT_EQ(sy_brtra::Current(), nullptr);
    expectUntouched();
  }
}

// An id without a layout keeps the title and two unbound columns, and still writes back;
// a double-click confirms.
TEST_P(Picker, UnknownIdStillWritesBack) {
  Recordset rs;
  ASSERT_TRUE(rs.Fields().Append("ZRNL_RBR", AdoType::Integer));
  ASSERT_TRUE(rs.Open());
  for (int n : {11, 12}) {
    rs.AddNew();
    rs.Fields("ZRNL_RBR").SetValue(n);
    rs.Update();
  }
  rs.MoveLast();
  onModal([&](QWidget*) {
    sy_brtra* p = picker();
    EXPECT_EQ(p->windowTitle(), "Transakcije");
    ASSERT_EQ(p->TDBGrid1->columnCount(), 2);
    EXPECT_TRUE(p->TDBGrid1->columns()[0].dataField.isEmpty());
    SyGrid* g = p->TDBGrid1;
    Q_EMIT g->doubleClicked(g->model()->index(1, 0));
  });
  open("ZRNLXXXX", &rs);
  EXPECT_EQ(rnl->toDouble(), 12);
}

// With no row to choose (an empty list, or one the filter empties) confirming writes
// nothing and every menu entry does nothing.
TEST_P(Picker, NoCurrentRowWritesNothing) {
  auto empty = sy_tmprs::TmpRsFOST();
  ASSERT_TRUE(empty->IsOpen() || empty->Open());
  onModal([&](QWidget*) {
    sy_brtra* p = picker();
    for (const char* k :
         {"select", "unselect", "selectall", "unselectall", "fostxxxx_fost_rac_edit"})
      p->PopUpMenu1_ItemClick(k);
    press(p, "IDOK");
  });
  open("FOSTXXXX", empty.get());
  EXPECT_TRUE(d->t.messages.empty());
  expectUntouched();

  auto rs = openItems();
  onModal([&](QWidget*) {
    sy_brtra* p = picker();
    uitest::typeInto(p->TDBGrid1->filterEditor(0), "nema");
    EXPECT_EQ(rs->RecordCount(), 0);
    press(p, "IDOK");
  });
  open("FOSTXXXX", rs.get());
  expectUntouched();
  EXPECT_EQ(rs->Filter().isEmpty(), false);  // the caller sees the list as it was left
}

// Header clicks sort ascending, descending, ascending; a column without a field keeps the
// order. The caller's order is replaced and stays after the picker closes.
TEST_P(Picker, HeaderClicksToggleTheOrder) {
  auto rs = openItems();
  onModal([&](QWidget*) {
    sy_brtra* p = picker();
    QHeaderView* h = p->TDBGrid1->horizontalHeader();
    const int dug = p->Layout().ColumnOfField("FOST_DUG");
    Q_EMIT h->sectionClicked(dug);
    EXPECT_EQ(rs->Sort(), "FOST_DUG ASC");
    EXPECT_EQ(rs->ValueAt(0, rs->FieldIndex("FOST_RAC")).toString(), "R-2/2024");
    EXPECT_EQ(p->Layout().columns[dug].backColor, 0xE1E1E1);
    Q_EMIT h->sectionClicked(dug);
    EXPECT_EQ(rs->Sort(), "FOST_DUG DESC");
    Q_EMIT h->sectionClicked(dug);
    EXPECT_EQ(rs->Sort(), "FOST_DUG ASC");
    Q_EMIT h->sectionClicked(0);
    EXPECT_EQ(rs->Sort(), "FOST_RAC ASC");
    EXPECT_EQ(p->Layout().columns[dug].backColor, -1);
    press(p, "IDCANCEL");
  });
  open("FOSTXXXX", rs.get());
  EXPECT_EQ(rs->Sort(), "FOST_RAC ASC");

  Recordset plain;
  ASSERT_TRUE(plain.Fields().Append("ZRNL_RBR", AdoType::Integer));
  ASSERT_TRUE(plain.Open());
  plain.SetSort("ZRNL_RBR DESC");
  onModal([&](QWidget*) {
    Q_EMIT picker()->TDBGrid1->horizontalHeader()->sectionClicked(1);
    press(picker(), "IDCANCEL");
  });
  open("ZRNLXXXX", &plain);
  EXPECT_EQ(plain.Sort(), "ZRNL_RBR DESC");
}

// Marks on a list read from a table go into the table at once: one row, every row the
// filter shows (hidden rows keep theirs), and the box of the marking column (-1 stored as 1).
TEST_P(Picker, MarksAreSavedInTheTable) {
  ASSERT_TRUE(d->table("ZOTP2024", {{"AUTOID", AdoType::Integer, 0, 0},
                                    {"ZOTP_JED", AdoType::VarWChar, 4},
                                    {"ZOTP_RBR", AdoType::Integer},
                                    {"ZOTP_PAR", AdoType::VarWChar, 10},
                                    {"SLOG_SEL", AdoType::SmallInt}}));
  for (int n = 1; n <= 4; ++n)
    ASSERT_TRUE(
        d->exec("INSERT INTO ZOTP2024 (ZOTP_JED, ZOTP_RBR, ZOTP_PAR, SLOG_SEL) VALUES "
                "('01', ?, ?, 0)",
                {n, n % 2 ? "100" : "200"}));
  Recordset rs;
  ASSERT_TRUE(rs.Open("SELECT * FROM ZOTP2024 ORDER BY ZOTP_RBR", d->conn()));
  auto marked = [&] {
    return d->column("SELECT ZOTP_RBR FROM ZOTP2024 WHERE SLOG_SEL = 1 ORDER BY ZOTP_RBR");
  };
  onModal([&](QWidget*) {
    sy_brtra* p = picker();
    SyGrid* g = p->TDBGrid1;
    EXPECT_EQ(p->windowTitle(), "Otpremnice");
    p->PopUpMenu1_ItemClick("select");  // the first row
    EXPECT_EQ(marked(), QStringList{"1"});
    const int par = p->Layout().ColumnOfField("ZOTP_PAR");
    uitest::typeInto(g->filterEditor(par), "200");
    ASSERT_EQ(rs.RecordCount(), 2);
    p->PopUpMenu1_ItemClick("selectall");
    EXPECT_EQ(marked(), (QStringList{"1", "2", "4"}));
    p->PopUpMenu1_ItemClick("unselect");
    p->PopUpMenu1_ItemClick("nepoznato");
    EXPECT_EQ(marked(), (QStringList{"1", "4"}));
    // The box of the marking column: a click ticks it, another clears it.
    const int sel = p->Layout().ColumnOfField("SLOG_SEL");
    ASSERT_GE(sel, 0);
    EXPECT_TRUE(p->Layout().columns[sel].checkBox);
    const QModelIndex cell = g->model()->index(0, sel);
    Q_EMIT g->clicked(cell);
    EXPECT_EQ(marked(), (QStringList{"1", "2", "4"}));
    Q_EMIT g->clicked(cell);
    EXPECT_EQ(marked(), (QStringList{"1", "4"}));
    press(p, "IDFILTER_ON");  // the filter bar off: the filter goes
    EXPECT_EQ(p->FilterState(), 0);
    EXPECT_EQ(rs.RecordCount(), 4);
    p->PopUpMenu1_ItemClick("unselectall");
    EXPECT_TRUE(marked().isEmpty());
    press(p, "IDFILTER_OFF");
    EXPECT_EQ(p->FilterState(), 1);
    press(p, "IDCANCEL");
  });
  open("ZOTPXXXX", &rs);
}

// The invoice-number correction is offered for open items only and only on payments.
TEST_P(Picker, CorrectionOnlyOnPayments) {
  auto rs = openItems();
  bool opened = false;
  onModal([&](QWidget*) {
    sy_brtra* p = picker();
    EXPECT_EQ(p->PopUpMenu1()->Count(), 7);
    p->PopUpMenu1_ItemClick("fostxxxx_fost_rac_edit");  // VP 1
    EXPECT_EQ(
        d->t.prompts(),
        QStringList{"Ispravak broja računa dozvoljen samo za stavke plaćanja (VP=3 ili VP=4)!"});
    press(p, "IDNEXT");
    onModal([&](QWidget* w) {
      auto* e = qobject_cast<sy_brtraedit*>(w);
      ASSERT_NE(e, nullptr);
      EXPECT_EQ(e->tdbt_work_rac->text(), "R-2/2024");
      opened = true;
      EXPECT_EQ(QApplication::focusWidget(), e->tdbt_work_rac);
      QTest::keyClick(e->tdbt_work_rac, Qt::Key_Escape);
    });
    p->PopUpMenu1_ItemClick("fostxxxx_fost_rac_edit");
    press(p, "IDCANCEL");
  });
  open("FOSTXXXX", rs.get());
  EXPECT_TRUE(opened);
  rs->MoveFirst();
  rs->MoveNext();
  EXPECT_EQ(rs->Fields("FOST_RAC").Value().toString(), "R-2/2024");

  // Another list has no such entry.
  auto other = openItems();
  onModal([&](QWidget*) {
    EXPECT_EQ(picker()->PopUpMenu1()->Count(), 5);
    press(picker(), "IDCANCEL");
  });
  open("ROSTXXXX", other.get());
}

INSTANTIATE_TEST_SUITE_P(Engines, Picker, ::testing::ValuesIn(testProviders()), providerName);
