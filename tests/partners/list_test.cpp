#include <QAction>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QToolBar>

#include "company/recordsetmodel.h"
#include "core/currency.h"
#include "dbtools/forms/sy_dbexport.h"
#include "dbtools/registerforms.h"
#include "partners/forms/mp_e_part0.h"
#include "partners/forms/mp_e_part1.h"
#include "partners/registerforms.h"
#include "schema/sy_table.h"
#include "support/db/testcompanydb.h"
#include "ui/formregistry.h"
#include "ui/sygrid.h"
#include "ui/sygriddelegate.h"
#include "ui/sylibclspopupmenu.h"
#include "ui/tdbtext.h"
#include "ui/uitest.h"

#include "partnertest.h"

using uitest::child;

namespace {

// Four partners, one of them inactive, as the list shows them.
class PartnerList : public PartnerDbTest {
 protected:
  void SetUp() override {
    PartnerDbTest::SetUp();
    dbtools::RegisterForms(FormRegistry::Current());
    struct Row {
      const char* code;
      const char* name;
      int inactive;
    };
    for (const Row& r : {Row{"100", "Mlin Osijek", 0}, Row{"200", "Stari mlin Đakovo", 0},
                         Row{"300", "Agro Čepin", 0}, Row{"400", "Mlinarstvo Zagreb", 1}})
      add(QStringLiteral("PART"), {{"PART_SIF", r.code},
                                   {"PART_NAZ", QString::fromUtf8(r.name)},
                                   {"PART_AKT", r.inactive}});
  }
  static QAction* tool(mp_e_part0* list, const char* key) {
    return child<QToolBar>(list, "Toolbar1")->findChild<QAction*>(QLatin1String(key));
  }
  static QStringList codes(mp_e_part0* list) {
    QStringList out;
    const QAbstractItemModel* m = list->tdbg_part()->model();
    for (int r = 0; r < m->rowCount(); ++r) out << m->index(r, 0).data().toString();
    return out;
  }
  static QString current(mp_e_part0* list) {
    return list->tdbg_part()->recordset()->Fields(QStringLiteral("PART_SIF")).Value().toString();
  }
  // A text typed into the filter bar under the name column.
  static void filterName(mp_e_part0* list, const QString& text) {
    QLineEdit* e = list->tdbg_part()->filterEditor(3);
    e->selectAll();
    uitest::typeInto(e, text);
  }
};

}  // namespace

// The toolbar in its order with its tips; the filter bar replaces the name filter and narrows
// the rows by "contains" or "starts with"; Shift+F7 shows and hides it by itself; the move
// buttons walk the rows; the menu copies the selected rows.
TEST_P(PartnerList, ToolbarFilterBarMovesAndClipboard) {
  openList([&](mp_e_part0* list) {
    QStringList keys;
    for (QAction* a : child<QToolBar>(list, "Toolbar1")->actions()) keys << a->objectName();
    EXPECT_EQ(keys,
              (QStringList{"tbclose", "tbfilter_off", "tbgraph", "tbprint", "tbfirst", "tbprevious",
                           "tbnext", "tblast", "tbkey", "tbexport", "tbimport", "tbhelp"}));
    EXPECT_EQ(tool(list, "tbfilter_off")->toolTip(),
              QStringLiteral("Uključi/isključi traku za filtriranje podataka"));
    EXPECT_EQ(tool(list, "tbexport")->toolTip(), QStringLiteral("Izvezi partnere u XML datoteku"));
    QStringList modes;
    for (QAction* a : tool(list, "tbfilter_off")->menu()->actions()) modes << a->text();
    EXPECT_EQ(modes, (QStringList{"Tekst sadrži ...", "Tekst počima s ..."}));

    list->tdbt_krit_npar->setValue(QStringLiteral("Agro"));
    tool(list, "tbfilter_off")->trigger();
    // The name filter steps aside: every active partner is listed for the bar to narrow.
    EXPECT_FALSE(list->tdbt_krit_npar->isEnabled());
    EXPECT_EQ(list->tdbt_krit_npar->text(), QString());
    EXPECT_TRUE(list->tdbg_part()->filterBar());
    ASSERT_NE(tool(list, "tbfilter_on"), nullptr);
    EXPECT_EQ(codes(list), (QStringList{"100", "200", "300"}));
    filterName(list, QStringLiteral("mlin"));
    EXPECT_EQ(codes(list), (QStringList{"100", "200"}));
    // "Starts with" starts the bar afresh.
    tool(list, "tbfilter_on")->menu()->actions().at(1)->trigger();
    EXPECT_EQ(list->FilterMode(), 1);
    EXPECT_EQ(list->tdbg_part()->filterEditor(3)->text(), QString());
    EXPECT_EQ(codes(list).size(), 3);
    filterName(list, QStringLiteral("mlin"));
    EXPECT_EQ(codes(list), QStringList{"100"});
    tool(list, "tbfilter_on")->trigger();
    EXPECT_FALSE(list->tdbg_part()->filterBar());
    EXPECT_TRUE(list->tdbt_krit_npar->isEnabled());
    EXPECT_EQ(codes(list).size(), 3);
    ASSERT_NE(tool(list, "tbfilter_off"), nullptr);

    QTest::keyClick(list->tdbg_part(), Qt::Key_F7, Qt::ShiftModifier);
    EXPECT_TRUE(list->tdbg_part()->filterBar());
    EXPECT_NE(tool(list, "tbfilter_off"), nullptr);  // the button stays as it was
    filterName(list, QStringLiteral("ag"));
    EXPECT_EQ(codes(list), QStringList{"300"});
    QTest::keyClick(list->tdbg_part(), Qt::Key_F7, Qt::ShiftModifier);
    EXPECT_FALSE(list->tdbg_part()->filterBar());
    EXPECT_EQ(codes(list).size(), 3);

    tool(list, "tblast")->trigger();
    EXPECT_EQ(current(list), QStringLiteral("300"));
    tool(list, "tbnext")->trigger();
    EXPECT_EQ(current(list), QStringLiteral("300"));
    tool(list, "tbprevious")->trigger();
    EXPECT_EQ(current(list), QStringLiteral("200"));
    tool(list, "tbfirst")->trigger();
    tool(list, "tbprevious")->trigger();
    EXPECT_EQ(current(list), QStringLiteral("100"));

    SyGrid* grid = list->tdbg_part();
    grid->clearSelection();
    grid->selectionModel()->select(grid->model()->index(1, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QApplication::clipboard()->clear();
    Q_EMIT list->PopUpMenu1->ItemClick(QStringLiteral("copy"));
    const QString copied = QApplication::clipboard()->text();
    EXPECT_TRUE(copied.contains(QStringLiteral("\t200\t"))) << copied;
    EXPECT_TRUE(copied.contains(QStringLiteral("Stari mlin Đakovo"))) << copied;
    EXPECT_EQ(copied.count(QLatin1Char('\n')), 1);
  });
  EXPECT_TRUE(d->t.prompts().isEmpty());
}

// Export and import take whole partner rows of the list's filters; the import is guarded
// by the administrator password.
TEST_P(PartnerList, ExportAndImportTakeWholeRows) {
  openList([&](mp_e_part0* list) {
    list->tdbt_krit_npar->setValue(QStringLiteral("mlin"));
    QTest::keyClick(list->tdbt_krit_npar, Qt::Key_Return);
    ASSERT_EQ(codes(list), (QStringList{"100", "200"}));
    uitest::onModal([](QWidget* w) {
      auto* wizard = qobject_cast<sy_dbexport*>(w);
      ASSERT_NE(wizard, nullptr);
      // Every column of the partner table, the password's protected form too.
      EXPECT_TRUE(wizard->logic().Available.contains(QStringLiteral("PART_WEBPAS")));
      EXPECT_TRUE(wizard->logic().Available.contains(QStringLiteral("PART_OTPAD_VDJ")));
      wizard->reject();
    });
    tool(list, "tbexport")->trigger();
    uitest::onModal([](QWidget* w) {
      EXPECT_EQ(w->objectName(), QStringLiteral("sy_admin"));
      qobject_cast<QDialog*>(w)->reject();
    });
    tool(list, "tbimport")->trigger();
  });
}

// The balance command asks first, then fills the balance columns of every partner from the
// journal and lists every partner with them; with a name filter only its partners.
TEST_P(PartnerList, BalanceCommandShowsTheColumns) {
  ASSERT_TRUE(sy_table::Table101(db()) && sy_table::Table102(db()) && sy_table::Table202(db()));
  add(QStringLiteral("FKON"), {{"FKON_SIF", "1200"}, {"FKON_ANA", 1}});
  add(QStringLiteral("FPGP2024"), {{"FPGP_ISP", "UR"},
                                   {"FPGP_RBR", 1},
                                   {"FPGP_DAT", QDate(2024, 3, 1)},
                                   {"FPGP_KON", "1200"},
                                   {"FPGP_ANS", "400"},
                                   {"FPGP_DUG", QVariant::fromValue(Currency::fromDouble(1234.5))},
                                   {"FPGP_POT", QVariant::fromValue(Currency())}});
  d->t.answers = {SyLibClsMsg::No, SyLibClsMsg::Yes, SyLibClsMsg::Yes};
  openList([&](mp_e_part0* list) {
    SyGrid* grid = list->tdbg_part();
    const auto column = [grid](const char* field) {
      for (int c = 0; c < grid->columnCount(); ++c)
        if (grid->columns()[c].dataField == QLatin1String(field)) return c;
      return -1;
    };
    const int saldo = column("PART_SDUG");
    ASSERT_GE(saldo, 0);
    EXPECT_TRUE(grid->isColumnHidden(saldo));
    tool(list, "tbgraph")->trigger();  // No
    EXPECT_TRUE(grid->isColumnHidden(saldo));
    EXPECT_EQ(
        d->scalar(QStringLiteral("SELECT PART_SDUG FROM PART WHERE PART_SIF = '400'")).toDouble(),
        0.0);
    tool(list, "tbgraph")->trigger();  // Yes
    EXPECT_FALSE(grid->isColumnHidden(saldo));
    EXPECT_FALSE(list->ProgressBar1->isVisible());
    // Every partner, the inactive one too, whatever the activity filter says.
    EXPECT_EQ(codes(list), (QStringList{"100", "200", "300", "400"}));
    const QModelIndex cell = grid->model()->index(3, saldo);
    EXPECT_EQ(SyGridDelegate::CellText(cell.data(RecordsetModel::ValueRole),
                                       grid->columns()[saldo].numberFormat),
              QStringLiteral("1.234,50"));
    list->tdbt_krit_npar->setValue(QStringLiteral("mlin"));
    tool(list, "tbgraph")->trigger();  // Yes
    EXPECT_EQ(codes(list), (QStringList{"100", "200"}));
  });
  EXPECT_EQ(d->t.prompts(),
            QStringList(3, QStringLiteral("Prikaži kolone financijskog stanja partnera?")));
  EXPECT_EQ(
      d->scalar(QStringLiteral("SELECT PART_SDUG FROM PART WHERE PART_SIF = '400'")).toDouble(),
      1234.5);
}

INSTANTIATE_TEST_SUITE_P(Engines, PartnerList, ::testing::ValuesIn(testProviders()), providerName);
