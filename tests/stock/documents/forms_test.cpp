#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QToolBar>
#include <cmath>
#include "company/recordset.h"
#include "stock/documents/stocksave.h"
#include "stock/forms/rk_e_is0.h"
#include "stock/forms/rk_e_is1.h"
#include "stock/forms/rk_e_is2.h"
#include "stock/registerforms.h"
#include "stockdoctestdb.h"
#include "ui/formregistry.h"
#include "ui/sygrid.h"
#include "ui/sylibfrmmsg.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"
#include "ui/uitest.h"

using uitest::child;
using uitest::key;
using uitest::onModal;

namespace {

// A key to a control of a form that may have lost the active window to a dialog it opened.
void press(QWidget* target, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
  if (!QApplication::focusWidget()) uitest::showActive(target->window());
  target->setFocus();
  QTest::keyClick(target, k, m);
}

void typeInto(QWidget* dlg, const char* control, const QString& text) {
  auto* box = child<QLineEdit>(dlg, QString::fromLatin1(control));
  box->setFocus();
  box->selectAll();
  uitest::type(text);
}

// One line through the line form: article, Enter, quantity and purchase price, Shift+F2.
void lineForm(const char* art, const char* kol, const char* nc) {
  onModal([=](QWidget* dlg) {
    EXPECT_EQ(dlg->objectName(), QStringLiteral("rk_e_is2"));
    typeInto(dlg, "tdbt_pdok_art", QString::fromLatin1(art));
    key(Qt::Key_Return);
    EXPECT_EQ(child<TdbText>(dlg, "tdbt_work_nart")->text(),
              QStringLiteral("Artikl ") + QLatin1String(art));
    typeInto(dlg, "tdbn_pdok_kol", QString::fromLatin1(kol));
    key(Qt::Key_Return);
    if (nc) {
      typeInto(dlg, "tdbn_pdok_nc", QString::fromLatin1(nc));
      key(Qt::Key_Return);
    }
    key(Qt::Key_F2, Qt::ShiftModifier);
    EXPECT_FALSE(dlg->isVisible());
  });
}

class StockForms : public StockDocTest {
 protected:
  void SetUp() override {
    StockDocTest::SetUp();
    stock::RegisterForms(FormRegistry::Current());
  }
  // The list opened as the shell opens it; then() runs inside it.
  void openList(const std::function<void(rk_e_is0*)>& then) {
    onModal([then](QWidget* w) {
      auto* list = qobject_cast<rk_e_is0*>(w);
      ASSERT_NE(list, nullptr);
      then(list);
      if (list->isVisible()) QTest::keyClick(list->TDBGrid1, Qt::Key_Escape);
    });
    EXPECT_TRUE(FormRegistry::Current().Run(QStringLiteral("rk_e_is0"), {5}).toBool());
  }
  static void listKey(rk_e_is0* list, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    press(list->TDBGrid1, k, m);
  }
  // A new document through F9 of the list: unit, kind, date and the lines given.
  void addDocument(rk_e_is0* list, const char* isp, const char* dat,
                   const std::function<void(rk_e_is1*)>& lines, qint32* number = nullptr) {
    onModal([=](QWidget* w) {
      auto* form = qobject_cast<rk_e_is1*>(w);
      ASSERT_NE(form, nullptr);
      EXPECT_EQ(form->windowTitle(), QStringLiteral("Dodavanje isprave"));
      typeInto(form, "tdbt_zdok_jed", QStringLiteral("01"));
      typeInto(form, "tdbt_zdok_isp", QString::fromLatin1(isp));
      typeInto(form, "tdbd_zdok_dat", QString::fromLatin1(dat));
      lines(form);
      press(form->TDBGrid1, Qt::Key_F2, Qt::ShiftModifier);
      EXPECT_FALSE(form->isVisible());
      if (number) *number = qint32(form->tdbn_zdok_rbr->toDouble());
    });
    listKey(list, Qt::Key_F9);
  }
};

}  // namespace

// A receipt and an issue entered through the forms move the stock; an edit of a line moves it
// by the change, viewing writes nothing, and a delete gives the stock back.
TEST_P(StockForms, ReceiptAndIssueThroughTheForms) {
  openList([&](rk_e_is0* list) {
    EXPECT_EQ(list->TDBGrid1->model()->rowCount(), 0);
    qint32 number = 0;
    addDocument(
        list, "PRI", "10.03.2024",
        [](rk_e_is1* form) {
          lineForm("A1", "10", "2");
          press(form->TDBGrid1, Qt::Key_F9);
          lineForm("A2", "5", "3");
          press(form->TDBGrid1, Qt::Key_F9);
        },
        &number);
    EXPECT_EQ(number, 1);
    EXPECT_EQ(list->TDBGrid1->model()->rowCount(), 1);
    EXPECT_EQ(d->stock("A1"), 10);
    EXPECT_EQ(d->stock("A2"), 5);
    EXPECT_EQ(d->scalar("SELECT ZDOK_NV FROM ZDOK2024").value<Currency>(), money("35"));

    addDocument(list, "IZD", "11.03.2024", [](rk_e_is1* form) {
      lineForm("A1", "4", nullptr);
      press(form->TDBGrid1, Qt::Key_F9);
    });
    EXPECT_EQ(d->stock("A1"), 6);
    EXPECT_EQ(list->TDBGrid1->model()->rowCount(), 2);

    // F4 on the receipt: its first line 10 -> 12.
    ASSERT_TRUE(list->List().Find("ZDOK_ISP = 'PRI'", 0, Recordset::SearchForward,
                                  list->List().BookmarkAt(0)));
    onModal([&](QWidget* w) {
      auto* form = qobject_cast<rk_e_is1*>(w);
      EXPECT_FALSE(form->tdbt_zdok_jed->isEnabled());
      EXPECT_EQ(form->Lines().RecordCount(), 2);
      form->Lines().MoveFirst();
      onModal([&](QWidget* line) {
        EXPECT_EQ(child<TdbText>(line, "tdbt_pdok_art")->text(), QStringLiteral("A1"));
        typeInto(line, "tdbn_pdok_kol", QStringLiteral("12"));
        key(Qt::Key_F2, Qt::ShiftModifier);
      });
      press(form->TDBGrid1, Qt::Key_F4);
      EXPECT_EQ(form->tdbn_uk_nv->toCurrency(), money("39"));
      press(form->TDBGrid1, Qt::Key_F2, Qt::ShiftModifier);
    });
    listKey(list, Qt::Key_F4);
    EXPECT_EQ(d->stock("A1"), 8);
    EXPECT_EQ(d->scalar("SELECT ZDOK_NV FROM ZDOK2024 WHERE ZDOK_ISP = 'PRI'").value<Currency>(),
              money("39"));

    // F3: lines cannot be deleted, nothing typed is written, Shift+F2 only closes.
    onModal([&](QWidget* w) {
      auto* form = qobject_cast<rk_e_is1*>(w);
      d->t.answers = {SyLibClsMsg::Yes};
      press(form->TDBGrid1, Qt::Key_F8);
      EXPECT_EQ(form->Lines().RecordCount(), 2);
      EXPECT_FALSE(form->cmdb_poz_add->isEnabled());
      typeInto(w, "tdbt_zdok_txt", QStringLiteral("samo pogled"));
      key(Qt::Key_F2, Qt::ShiftModifier);
      EXPECT_FALSE(w->isVisible());
    });
    listKey(list, Qt::Key_F3);
    EXPECT_EQ(d->scalar("SELECT COUNT(*) FROM ZDOK2024 WHERE ZDOK_TXT = 'samo pogled'").toInt(), 0);

    // F8 on the issue, after the question.
    ASSERT_TRUE(list->List().Find("ZDOK_ISP = 'IZD'", 0, Recordset::SearchForward,
                                  list->List().BookmarkAt(0)));
    d->t.answers = {SyLibClsMsg::Yes};
    listKey(list, Qt::Key_F8);
    EXPECT_EQ(d->stock("A1"), 12);
    EXPECT_EQ(list->TDBGrid1->model()->rowCount(), 1);
  });
  EXPECT_EQ(shown(), QStringList{QStringLiteral("Jeste li sigurni da želite obrisati ispravu?")});
}

// Changing only the header marks the document changed: closing asks, No drops the change and
// Yes saves it.
TEST_P(StockForms, HeaderEditsAreNotLostWithoutAQuestion) {
  auto lines = stockdoc::TmpRs991();
  line(*lines, 1, "R", "A1", 1);
  ASSERT_EQ(save(header("01", "PRI", 1, QDate(2024, 3, 1)), *lines), 1);
  const QString question = QStringLiteral(
      "ISPRAVA JE MIJENJANA!          \r\nŽelite li spremiti "
      "promjene?");
  openList([&](rk_e_is0* list) {
    for (int answer : {int(SyLibClsMsg::No), int(SyLibClsMsg::Yes)}) {
      onModal([&](QWidget* w) {
        typeInto(w, "tdbt_zdok_txt", QStringLiteral("novi opis"));
        EXPECT_TRUE(child<QCheckBox>(w, "chkb_update")->isChecked());
        key(Qt::Key_Escape);
        EXPECT_FALSE(w->isVisible());
      });
      d->t.answers = {answer};
      listKey(list, Qt::Key_F4);
      EXPECT_EQ(shown(), QStringList{question});
      EXPECT_EQ(d->scalar("SELECT ZDOK_TXT FROM ZDOK2024").toString(),
                answer == SyLibClsMsg::Yes ? QStringLiteral("novi opis") : QString());
    }
    // Unchanged: Esc closes at once.
    onModal([](QWidget*) { key(Qt::Key_Escape); });
    listKey(list, Qt::Key_F4);
    EXPECT_TRUE(shown().isEmpty());
  });
}

// A new document takes unit and kind from the list's current row and the next number; a typed
// number in use is refused on leaving the field, a kind without partners empties and disables
// the partner, and a line command or a save without a date stops at the date.
TEST_P(StockForms, TheHeaderOfANewDocument) {
  auto lines = stockdoc::TmpRs991();
  line(*lines, 1, "R", "A1", 1);
  ASSERT_EQ(save(header("01", "PRI", 1, QDate(2024, 3, 1)), *lines), 1);
  openList([&](rk_e_is0* list) {
    onModal([&](QWidget* w) {
      auto* form = qobject_cast<rk_e_is1*>(w);
      ASSERT_NE(form, nullptr);
      EXPECT_EQ(form->tdbt_zdok_jed->text(), QStringLiteral("01"));
      EXPECT_EQ(form->tdbt_zdok_isp->text(), QStringLiteral("PRI"));
      EXPECT_EQ(form->tdbn_zdok_rbr->toDouble(), 2);
      EXPECT_TRUE(form->tdbt_zdok_par->isEnabled());

      typeInto(form, "tdbn_zdok_rbr", QStringLiteral("1"));
      key(Qt::Key_Return);
      EXPECT_EQ(shown(), QStringList{QStringLiteral("Broj isprave postoji.")});
      EXPECT_EQ(form->tdbn_zdok_rbr->toDouble(), 2);
      EXPECT_EQ(uitest::focused(), form->tdbn_zdok_rbr);

      typeInto(form, "tdbt_zdok_par", QStringLiteral("1"));
      EXPECT_EQ(form->tdbt_zdok_npar->text(), QStringLiteral("Kupac d.o.o."));
      typeInto(form, "tdbt_zdok_isp", QStringLiteral("IZD"));
      EXPECT_FALSE(form->tdbt_zdok_par->isEnabled());
      EXPECT_TRUE(form->tdbt_zdok_par->text().isEmpty());
      EXPECT_EQ(form->tdbn_zdok_rbr->toDouble(), 1);
      EXPECT_EQ(form->tdbn_risp_tip->toDouble(), 2);

      form->tdbd_zdok_dat->setValue(QVariant());
      form->cmdb_poz_add->click();
      EXPECT_EQ(shown(), QStringList{QStringLiteral("Obvezan je ispravan unos datuma isprave.")});
      EXPECT_EQ(form->Lines().RecordCount(), 0);
      press(form->TDBGrid1, Qt::Key_F2, Qt::ShiftModifier);
      EXPECT_TRUE(form->isVisible());
      EXPECT_TRUE(shown().isEmpty());
      EXPECT_EQ(uitest::focused(), form->tdbd_zdok_dat);

      typeInto(form, "tdbt_zdok_jed", QStringLiteral("99"));
      press(form->TDBGrid1, Qt::Key_F2, Qt::ShiftModifier);
      EXPECT_TRUE(form->isVisible());
      // The unknown unit is refused as the field is left, and again by the save.
      EXPECT_EQ(shown().size(), 2);
      EXPECT_EQ(uitest::focused(), form->tdbt_zdok_jed);

      d->t.answers = {SyLibClsMsg::No};
      key(Qt::Key_Escape);
      EXPECT_FALSE(form->isVisible());
    });
    listKey(list, Qt::Key_F9);
  });
  EXPECT_EQ(shown().size(), 1);  // the closing question
  EXPECT_EQ(d->rowCount("ZDOK2024"), 1);
}

// An unknown unit is refused as its field is left, by the program's own message box: the box
// takes the keys typed while it shows, and the unit keeps the focus. A known unit passes, and
// closing from the refused field asks only whether to save.
TEST_P(StockForms, AnUnknownUnitIsRefusedAsItsFieldIsLeft) {
  const QString unknown = QStringLiteral(
      "Šifra poslovne jedinice ne postoji u matičnim podacima ili korisniku nije dodjeljana!");
  openList([&](rk_e_is0* list) {
    onModal([&](QWidget* w) {
      auto* form = qobject_cast<rk_e_is1*>(w);
      ASSERT_NE(form, nullptr);
      typeInto(form, "tdbt_zdok_jed", QStringLiteral("05"));
      key(Qt::Key_Return);
      EXPECT_TRUE(shown().isEmpty());
      EXPECT_EQ(uitest::focused(), form->tdbt_zdok_isp);

      const SyLibClsMsg::Responder recorder = ctx().msg.responder();
      ctx().msg.setResponder([recorder](const QString& p, int b, const QString& t) {
        recorder(p, b, t);
        return SyLibFrmMsg::dwMessageBox(p, b, t);
      });
      typeInto(form, "tdbt_zdok_jed", QStringLiteral("99"));
      bool boxHadTheKeys = false;
      onModal([&](QWidget* box) {
        boxHadTheKeys = box != form && box->isAncestorOf(uitest::focused());
        uitest::type(QStringLiteral("12"));
        EXPECT_EQ(form->tdbt_zdok_jed->text(), QStringLiteral("99"));
        key(Qt::Key_Escape);
      });
      key(Qt::Key_Return);
      ctx().msg.setResponder(recorder);
      EXPECT_TRUE(boxHadTheKeys);
      EXPECT_EQ(shown(), QStringList{unknown});
      // Offscreen, no window manager gives the form the active window back from the box.
      uitest::showActive(form);
      EXPECT_EQ(uitest::focused(), form->tdbt_zdok_jed);
      EXPECT_EQ(form->tdbt_zdok_jed->text(), QStringLiteral("99"));

      d->t.answers = {SyLibClsMsg::No};
      key(Qt::Key_Escape);
      EXPECT_FALSE(form->isVisible());
    });
    listKey(list, Qt::Key_F9);
  });
  EXPECT_EQ(shown(), QStringList{QStringLiteral("ISPRAVA JE MIJENJANA!          \r\nŽelite li "
                                                "spremiti promjene?")});
  EXPECT_EQ(d->rowCount("ZDOK2024"), 0);
}

// The list's settings (administrators only) open the settings of its form code; the default
// unit and kind saved there narrow the list at once.
TEST_P(StockForms, TheSettingsOfTheListSetItsDefaultFilters) {
  ASSERT_TRUE(d->define({"DOBR"}));
  auto lines = stockdoc::TmpRs991();
  line(*lines, 1, "R", "A1", 1);
  ASSERT_EQ(save(header("01", "PRI", 1, QDate(2024, 3, 1)), *lines), 1);
  ASSERT_EQ(save(header("05", "IZD", 1, QDate(2024, 3, 1)), *lines), 1);
  QStringList opened;
  FormRegistry::Current().Add(QStringLiteral("rk_e_set"), [&](const QVariantList& args) {
    opened << args.value(0).toString();
    EXPECT_TRUE(
        d->insert("DOBR", {{"DOBR_SIF", "RKI"}, {"DOBR_DEFJED", "05"}, {"DOBR_DEFISP", "IZD"}}));
    return QVariant(true);
  });
  openList([&](rk_e_is0* list) {
    QAction* setup = nullptr;
    for (QAction* a : list->Toolbar1->actions())
      if (a->objectName() == QLatin1String("tbsetup")) setup = a;
    ASSERT_NE(setup, nullptr);
    ASSERT_TRUE(setup->isEnabled());
    EXPECT_EQ(list->TDBGrid1->model()->rowCount(), 2);
    ctx().session.user.SUSR_TYP = 1;
    setup->trigger();
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(shown().size(), 1);
    ctx().session.user.SUSR_TYP = 0;
    setup->trigger();
    EXPECT_EQ(opened, QStringList{"RKI"});
    EXPECT_TRUE(list->cbox_filter_jed->currentText().startsWith("05"));
    EXPECT_TRUE(list->cbox_filter_isp->currentText().startsWith("IZD"));
    EXPECT_EQ(list->TDBGrid1->model()->rowCount(), 1);
    // Choosing a filter reads the list anew.
    for (QComboBox* filter : {list->cbox_filter_jed, list->cbox_filter_isp}) {
      filter->setCurrentIndex(0);
      Q_EMIT filter->activated(0);
    }
    EXPECT_EQ(list->TDBGrid1->model()->rowCount(), 2);
  });
}

// A locked document made by another family refuses edit and delete; unlocked, the edit says
// where it comes from, while Ctrl+Shift+F4 opens it. Lock and unlock work from the list.
TEST_P(StockForms, MirrorDocumentsAndLocks) {
  ASSERT_TRUE(d->insert("ZDOK2024", {{"ZDOK_JED", "01"},
                                     {"ZDOK_ISP", "PRI"},
                                     {"ZDOK_RBR", 7},
                                     {"ZDOK_DAT", QDateTime(QDate(2024, 4, 1), QTime(0, 0))},
                                     {"ZDOK_BPI", "RAC:01/RAC/7"},
                                     {"ZDOK_STA", 1}}));
  openList([&](rk_e_is0* list) {
    listKey(list, Qt::Key_F4);
    d->t.answers = {SyLibClsMsg::Yes};
    listKey(list, Qt::Key_F8);
    EXPECT_EQ(shown(),
              (QStringList{QStringLiteral("Operacija nije dozvoljena! Slog je zaključan."),
                           QStringLiteral("Operacija nije dozvoljena! Slog je zaključan.")}));
    list->cmdb_isprava_unlock->click();
    EXPECT_EQ(d->scalar("SELECT ZDOK_STA FROM ZDOK2024").toInt(), 0);
    listKey(list, Qt::Key_F4);
    EXPECT_EQ(shown(), QStringList{QStringLiteral("Ispravu nije dozvoljeno ispravljati.\r\n"
                                                  "Isprava kreirana na drugom mjestu.")});
    onModal([](QWidget* w) {
      EXPECT_EQ(w->windowTitle(), QStringLiteral("Ispravak isprave..."));
      key(Qt::Key_Escape);
    });
    listKey(list, Qt::Key_F4, Qt::ControlModifier | Qt::ShiftModifier);
    list->cmdb_isprava_lock->click();
    EXPECT_EQ(d->scalar("SELECT ZDOK_STA FROM ZDOK2024").toInt(), 1);
    // Commands whose forms are not built are disabled; the registered ones are offered.
    EXPECT_FALSE(list->cmdb_isprava_ecij->isEnabled());
    EXPECT_TRUE(list->cmdb_isprava_print->isEnabled());
    EXPECT_TRUE(list->cmdb_isprava_kalo->isEnabled());
  });
  EXPECT_TRUE(shown().isEmpty());
}

// The list's price-list update takes every price of the current document's lines, selling prices
// included, after the question; No changes nothing.
TEST_P(StockForms, ThePriceListUpdateFromTheList) {
  settings().DCFG_TRG_AACIJ = 0;  // a save alone keeps the selling prices out
  auto lines = stockdoc::TmpRs991();
  line(*lines, 1, "R", "A1", 10, "2", "3", "3.75");
  ASSERT_EQ(save(header("01", "PRI", 1, QDate(2024, 3, 1)), *lines), 1);
  ASSERT_TRUE(d->exec("UPDATE DCIJ SET DCIJ_NC = 9, DCIJ_CSP = 0"));
  const auto prices = [&] {
    return d->column("SELECT DCIJ_NC || '/' || DCIJ_CSP FROM DCIJ WHERE DCIJ_ART = 'A1'");
  };
  const QStringList before = prices();
  openList([&](rk_e_is0* list) {
    d->t.answers = {SyLibClsMsg::No};
    list->cmdb_isprava_azur_dcij->click();
    EXPECT_EQ(prices(), before);
    d->t.answers = {SyLibClsMsg::Yes};
    list->cmdb_isprava_azur_dcij->click();
  });
  EXPECT_EQ(d->scalar("SELECT DCIJ_NC FROM DCIJ WHERE DCIJ_ART = 'A1'").value<Currency>(),
            money("2"));
  EXPECT_EQ(d->scalar("SELECT DCIJ_CSP FROM DCIJ WHERE DCIJ_ART = 'A1'").value<Currency>(),
            money("3.75"));
  EXPECT_EQ(
      shown(),
      QStringList(2, QStringLiteral("Jeste li sigurni da želite ažurirati cijene u cjeniku?")));
}

// The lines of a viewed document go to a new mobile list named after the document, one row per
// line, with the article's EAN from the register.
TEST_P(StockForms, TheLinesGoToAMobileList) {
  ASSERT_TRUE(d->exec("UPDATE DART SET DART_EAN = '3850001' WHERE DART_SIF = 'A1'"));
  QString name;
  QStringList rows;
  FormRegistry::Current().Add(QStringLiteral("mla_a_list1"), [&](const QVariantList& args) {
    name = args.value(0).toString();
    auto* set = qobject_cast<Recordset*>(args.value(1).value<QObject*>());
    for (int i = 0; set && i < set->VisibleRowCount(); ++i) {
      QStringList row;
      for (const char* f : {"TMP_SIFART", "TMP_NAZART", "TMP_JMART", "TMP_EANART", "TMP_KOLART"})
        row << set->ValueAt(i, set->FieldIndex(QLatin1String(f))).toString();
      row << QString::number(
          set->ValueAt(i, set->FieldIndex("TMP_CIJART")).value<Currency>().toDouble());
      rows << row.join(QLatin1Char('|'));
    }
    return QVariant();
  });
  auto lines = stockdoc::TmpRs991();
  line(*lines, 1, "R", "A1", 2.5, "2", "3", "3.75");
  line(*lines, 2, "V", "V1", 1);
  ASSERT_EQ(save(header("01", "PRI", 12, QDate(2024, 3, 1)), *lines), 12);
  openList([&](rk_e_is0* list) {
    onModal([&](QWidget* w) {
      auto* form = qobject_cast<rk_e_is1*>(w);
      EXPECT_FALSE(form->cmdb_poz_importminv->isEnabled());
      form->cmdb_poz_exportminv->click();
      key(Qt::Key_Escape);
    });
    listKey(list, Qt::Key_F3);
  });
  EXPECT_EQ(name, QStringLiteral("Lista #01/PRI/12/2024"));
  EXPECT_EQ(rows, (QStringList{"A1|Artikl A1|kg|3850001|2.5|3.75", "V1|Artikl V1|kg||1|0"}));
}

// F2 clones the current document: the next number, today's day in the business year, no time,
// the source's lines and the changed flag; saved, its whole quantity moves the stock. With
// automatic calculation the cost-of-goods run of the document's articles follows the commit.
TEST_P(StockForms, ACloneCopiesTheLinesUnderANewNumber) {
  settings().TRGAONV = 1;
  QVariantList calculation;
  int depth = -1;
  FormRegistry::Current().Add(QStringLiteral("rk_o_onv"), [&](const QVariantList& args) {
    calculation = args;
    depth = conn().transactionDepth();
    return QVariant(true);
  });
  auto lines = stockdoc::TmpRs991();
  line(*lines, 1, "R", "A1", 3);
  line(*lines, 2, "R", "A2", 4);
  stockdoc::Header h = header("01", "PRI", 1, QDate(2024, 3, 1));
  h.txt = QStringLiteral("izvor");
  ASSERT_EQ(save(h, *lines), 1);
  openList([&](rk_e_is0* list) {
    onModal([&](QWidget* w) {
      auto* form = qobject_cast<rk_e_is1*>(w);
      EXPECT_EQ(form->windowTitle(), QStringLiteral("Kloniranje isprave"));
      EXPECT_EQ(form->tdbn_zdok_rbr->toDouble(), 2);
      EXPECT_EQ(form->tdbd_zdok_dat->date(), stockdoc::DanasUGodini());
      EXPECT_EQ(form->Lines().RecordCount(), 2);
      EXPECT_EQ(form->Quantities().RecordCount(), 0);
      EXPECT_TRUE(form->chkb_update->isChecked());
      // F8 on the second line, after the question.
      form->Lines().MoveLast();
      d->t.answers = {SyLibClsMsg::Yes};
      press(form->TDBGrid1, Qt::Key_F8);
      EXPECT_EQ(form->Lines().RecordCount(), 1);
      EXPECT_EQ(form->tdbn_uk_kol->toDouble(), 3);
      press(form->TDBGrid1, Qt::Key_F2, Qt::ShiftModifier);
    });
    listKey(list, Qt::Key_F2);
    EXPECT_EQ(list->TDBGrid1->model()->rowCount(), 2);

    // Shift+F4: the time of the clone, with its lines.
    ASSERT_TRUE(
        list->List().Find("ZDOK_RBR = 2", 0, Recordset::SearchForward, list->List().BookmarkAt(0)));
    onModal([&](QWidget* w) {
      EXPECT_EQ(w->objectName(), QStringLiteral("rk_e_is9"));
      typeInto(w, "tdbt_zdok_time", QStringLiteral("09:30:00"));
      key(Qt::Key_PageDown);
      EXPECT_FALSE(w->isVisible());
    });
    listKey(list, Qt::Key_F4, Qt::ShiftModifier);
  });
  EXPECT_EQ(d->column("SELECT PDOK_TIME FROM PDOK2024 WHERE PDOK_RBR = 2"),
            QStringList{"09:30:00"});
  EXPECT_EQ(d->scalar("SELECT ZDOK_TIME FROM ZDOK2024 WHERE ZDOK_RBR = 2").toString(), "09:30:00");
  EXPECT_EQ(d->stock("A1"), 6);
  EXPECT_EQ(d->stock("A2"), 4);
  EXPECT_EQ(d->scalar("SELECT ZDOK_TXT FROM ZDOK2024 WHERE ZDOK_RBR = 2").toString(), "izvor");
  EXPECT_EQ(shown(), QStringList{QStringLiteral("Jeste li sigurni da želite obrisati stavku?")});
  ASSERT_EQ(calculation.size(), 7);
  EXPECT_EQ(calculation[1].toInt(), 2);  // the articles of one document
  EXPECT_EQ(calculation[4].toInt(), 2);
  EXPECT_FALSE(calculation[6].toBool());  // no question
  EXPECT_EQ(depth, 0);
}

// With automatic calculation the cost-of-goods run that follows a save values the saved
// issue from the receipts before it.
TEST_P(StockForms, TheRunAfterASaveValuesTheIssue) {
  settings().TRGAONV = 1;
  auto in = stockdoc::TmpRs991();
  line(*in, 1, "R", "A1", 10, "2");
  ASSERT_EQ(save(header("01", "PRI", 1, QDate(2024, 3, 1)), *in), 1);
  auto out = stockdoc::TmpRs991();
  line(*out, 1, "R", "A1", 4);
  const stockdoc::Header issue = header("01", "IZD", 1, QDate(2024, 3, 2));
  ASSERT_EQ(save(issue, *out), 1);
  EXPECT_EQ(d->scalar("SELECT PDOK_NV FROM PDOK2024 WHERE PDOK_ISP = 'IZD'").value<Currency>(),
            Currency());
  stockdoc::ObracunNakonPohrane(issue);
  EXPECT_EQ(d->scalar("SELECT PDOK_NV FROM PDOK2024 WHERE PDOK_ISP = 'IZD'").value<Currency>(),
            money("8"));
  EXPECT_TRUE(shown().isEmpty());
}

// F2 in the article field opens the article lookup; the chosen article is entered as if typed,
// with its name and the unit's price-list purchase price.
TEST_P(StockForms, TheArticleLookupOfTheLineForm) {
  ASSERT_TRUE(d->insert(
      "DCIJ",
      {{"DCIJ_JED", "01"}, {"DCIJ_ART", "A2"}, {"DCIJ_NC", QVariant::fromValue(money("2.5"))}}));
  auto lines = stockdoc::TmpRs991();
  rk_e_is2::Dokument doc{header("01", "PRI", 1, QDate(2024, 3, 1)), 4, 1, nullptr};
  rk_e_is2 form;
  onModal([&](QWidget*) {
    onModal([](QWidget* browser) {
      ASSERT_EQ(browser->objectName(), QStringLiteral("sy_brsif"));
      // The row of A2 in the browser's order, chosen with Enter in the grid.
      auto* grid = child<SyGrid>(browser, "TDBGrid1");
      Recordset* articles = grid->recordset();
      for (int i = 0; i < articles->VisibleRowCount(); ++i)
        if (articles->ValueAt(i, articles->FieldIndex("DART_SIF")).toString() == "A2")
          grid->setCurrentIndex(grid->model()->index(i, 0));
      grid->setFocus();
      key(Qt::Key_Return);
    });
    key(Qt::Key_F2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.tdbt_work_nart->text() == "Artikl A2"; }));
    EXPECT_EQ(form.tdbt_pdok_art->text(), QStringLiteral("A2"));
    EXPECT_EQ(form.tdbn_pdok_nc->toCurrency(), money("2.5"));
    if (!QApplication::focusWidget()) uitest::showActive(&form);
    typeInto(&form, "tdbn_pdok_kol", QStringLiteral("4"));
    key(Qt::Key_F2, Qt::ShiftModifier);
  });
  EXPECT_TRUE(form.Stavka_Add(4, *lines, doc));
  ASSERT_EQ(lines->RecordCount(), 1);
  EXPECT_EQ(lines->Fields("PDOK_ART").Value().toString(), "A2");
  EXPECT_EQ(lines->Fields("PDOK_NV").Value().value<Currency>(), money("10"));
  EXPECT_TRUE(lines->Fields("PDOK_TRID").Value().toString().startsWith("01/PRI/1/20240301/"));
}

// F2 in the transaction id offers the article's open receipts in the transaction picker; the
// choice gives the line its transaction id, the open quantity and the purchase price, and the
// value follows. The document's own lines count in place of its stored ones.
TEST_P(StockForms, TheTransactionPickerOfTheLineForm) {
  settings().DCFG_FIN_UKAL = 1;
  auto in = stockdoc::TmpRs991();
  line(*in, 1, "R", "A1", 10, "2");
  ASSERT_EQ(save(header("01", "PRI", 1, QDate(2024, 3, 1)), *in), 1);
  ASSERT_TRUE(d->exec("UPDATE PDOK2024 SET PDOK_TRID = 'T-1'"));
  auto lines = stockdoc::TmpRs991();
  line(*lines, 1, "R", "A1", 3);
  lines->Fields("PDOK_TRID").SetValue("T-1");
  lines->Update();
  rk_e_is2::Dokument doc{header("01", "IZD", 1, QDate(2024, 3, 2)), 4, 1, nullptr};
  doc.header.smjer = 2;
  rk_e_is2 form;
  onModal([&](QWidget*) {
    typeInto(&form, "tdbt_pdok_art", QStringLiteral("A1"));
    key(Qt::Key_Return);
    onModal([](QWidget* picker) {
      ASSERT_EQ(picker->objectName(), QStringLiteral("sy_brtra"));
      EXPECT_EQ(picker->windowTitle(), QStringLiteral("Otvoreni ulazi"));
      auto* grid = child<SyGrid>(picker, "TDBGrid1");
      ASSERT_EQ(grid->recordset()->VisibleRowCount(), 1);
      EXPECT_EQ(grid->recordset()->Fields("ROST_SKOL").Value().toDouble(), 7);
      key(Qt::Key_Return);
    });
    press(form.tdbt_pdok_trid, Qt::Key_F2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.tdbt_pdok_trid->text() == "T-1"; }));
    EXPECT_EQ(form.tdbn_pdok_kol->toDouble(), 7);
    EXPECT_EQ(form.tdbn_pdok_nc->toCurrency(), money("2"));
    EXPECT_EQ(form.tdbn_pdok_nv->toCurrency(), money("14"));
    press(form.tdbn_pdok_kol, Qt::Key_F2, Qt::ShiftModifier);
  });
  EXPECT_TRUE(form.Stavka_Add(4, *lines, doc));
  ASSERT_EQ(lines->RecordCount(), 2);
  EXPECT_EQ(lines->Fields("PDOK_TRID").Value().toString(), "T-1");
}

INSTANTIATE_TEST_SUITE_P(Engines, StockForms, ::testing::ValuesIn(testProviders()), providerName);
