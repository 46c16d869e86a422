#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include "articles/forms/mp_e_art2.h"
#include "articles/registerforms.h"
#include "articletest.h"
#include "core/sylibclsmsg.h"
#include "lookup/sy_brsif.h"
#include "ui/formregistry.h"
#include "ui/sygrid.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"
#include "ui/tdbtextmulti.h"
#include "ui/uitest.h"

using uitest::child;
using uitest::key;
using uitest::onModal;

namespace {

class ArticleForm : public ArticleDbTest {
 protected:
  void SetUp() override {
    ArticleDbTest::SetUp();
    ctx().session.settings.DCFG_TRG_ADDEAN = 1;
    articles::RegisterForms(FormRegistry::Current());
  }
  // The lookup browser's command on its article list.
  void run(const char* entry) {
    const auto* dialog = FormRegistry::Current().ListDialogOf(QLatin1String(entry));
    ASSERT_NE(dialog, nullptr) << entry;
    (*dialog)(list, QString());
  }
};

void fill(QWidget* dlg, const char* name, const QString& text) {
  auto* box = child<QLineEdit>(dlg, QLatin1String(name));
  box->setFocus();
  box->selectAll();
  uitest::typeInto(box, text);
}

// Back on the form after a dialog of its own closed (the offscreen platform leaves no focus).
void refocus(QWidget* form, const char* name) {
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  child<QWidget>(form, QLatin1String(name))->setFocus();
}

void click(QWidget* dlg, const char* name) {
  child<QPushButton>(dlg, QLatin1String(name))->click();
}

// A price row through the price dialog: the price without tax gives the price with tax.
void addPrice(QWidget* form, const char* unit, const char* cbp) {
  onModal([unit, cbp](QWidget* p) {
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Dodavanje nove cijene u cjenik"));
    EXPECT_EQ(child<TdbText>(p, "tdbt_dcij_por")->text(), QStringLiteral("P25"));
    fill(p, "tdbt_dcij_jed", QLatin1String(unit));
    fill(p, "tdbn_dcij_cbp", QLatin1String(cbp));
    key(Qt::Key_Return);
    key(Qt::Key_PageDown);
    EXPECT_FALSE(p->isVisible());
  });
  click(form, "cmdb_cij_poz_add");
}

}  // namespace

TEST_P(ArticleForm, ANewArticleWithPricesCodesAndANormativeIsSavedAndReopened) {
  onModal([&](QWidget* f) {
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Dodavanje artikla..."));
    // Text codes: the highest stored code is 8, so 9 is proposed.
    EXPECT_EQ(child<TdbText>(f, "tdbt_dart_sif")->text(), QStringLiteral("9"));
    fill(f, "tdbt_dart_naz", QStringLiteral("Smjesa Šđ"));
    child<QComboBox>(f, "cbox_dart_tip")->setCurrentIndex(5);  // K - composite by shares
    fill(f, "tdbt_dart_por", QStringLiteral("P25"));
    fill(f, "tdbt_dart_ean", QStringLiteral("3850000000046"));
    auto* tabs = child<QTabWidget>(f, "TabOne1");
    EXPECT_TRUE(tabs->isTabVisible(10));
    tabs->setCurrentIndex(11);
    addPrice(f, "01", "10");
    addPrice(f, "02", "20");
    EXPECT_EQ(child<QTableWidget>(f, "TDBGrid_Cij")->rowCount(), 2);
    EXPECT_EQ(child<QTableWidget>(f, "TDBGrid_Cij")->item(0, 5)->text(), QStringLiteral("12,50"));

    // Two additional EAN codes typed as text; a wrong check digit keeps the list open.
    onModal([](QWidget* l) {
      onModal([](QWidget* e) {
        auto* text = child<TdbTextMulti>(e, "rtxt_krit_txt");
        text->setText(QStringLiteral("3850000000022\r\n3850000000038"));
        click(e, "cmdb_uredu");
      });
      click(l, "cmdb_sta_edit");
      click(l, "cmdb_uredu");
      EXPECT_TRUE(l->isVisible());
      auto* grid = child<QTableWidget>(l, "TDBGrid1");
      grid->setCurrentCell(1, 0);
      click(l, "cmdb_sta_del");
      onModal([](QWidget* e) {
        child<TdbTextMulti>(e, "rtxt_krit_txt")
            ->setText(QStringLiteral("3850000000022\r\n3850000000039"));
        click(e, "cmdb_uredu");
      });
      click(l, "cmdb_sta_edit");
      click(l, "cmdb_uredu");
      EXPECT_FALSE(l->isVisible());
    });
    click(f, "cmdb_dart_ean_addean");

    // A normative of one component at 100 %; a component of type K is refused.
    tabs->setCurrentIndex(10);
    refocus(f, "TDBGrid_Nor");
    onModal([](QWidget* n) {
      fill(n, "tdbt_dnor_art", QStringLiteral("7"));
      EXPECT_EQ(child<TdbText>(n, "tdbt_work_nart")->text(), QStringLiteral("Pšenica"));
      fill(n, "tdbn_dnor_kol", QStringLiteral("100"));
      key(Qt::Key_PageDown);
      EXPECT_FALSE(n->isVisible());
    });
    key(Qt::Key_F9);
    EXPECT_EQ(child<QTableWidget>(f, "TDBGrid_Nor")->rowCount(), 1);
    refocus(f, "tdbt_dart_naz");
    key(Qt::Key_PageDown);
    EXPECT_FALSE(f->isVisible());
  });
  run("mp_e_art1.Stavka_Add");
  EXPECT_EQ(d->t.prompts().size(), 1);  // the wrong check digit of the second EAN code
  EXPECT_EQ(d->scalar(QStringLiteral("SELECT DART_NAZ FROM DART WHERE DART_SIF = '9'")).toString(),
            QStringLiteral("Smjesa Šđ"));
  EXPECT_EQ(d->column(QStringLiteral("SELECT DCIJ_JED FROM DCIJ WHERE DCIJ_ART = '9' ORDER BY 1")),
            (QStringList{"01", "02"}));
  EXPECT_EQ(d->column(QStringLiteral("SELECT DEAN_EAN FROM DEAN ORDER BY 1")),
            (QStringList{"3850000000022", "3850000000039"}));
  EXPECT_EQ(d->rowCount(QStringLiteral("DNOR")), 1);

  // Reopened for editing from the list: the code is fixed, the sets are back.
  ASSERT_TRUE(list.Find(QStringLiteral("DART_SIF = '9'")));
  onModal([](QWidget* f) {
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Ispravak artikla..."));
    EXPECT_FALSE(child<TdbText>(f, "tdbt_dart_sif")->isEnabled());
    EXPECT_EQ(child<QComboBox>(f, "cbox_dart_tip")->currentIndex(), 5);
    EXPECT_EQ(child<TdbText>(f, "tdbt_dart_ean")->text(), QStringLiteral("3850000000046"));
    EXPECT_EQ(child<QTableWidget>(f, "TDBGrid_Cij")->rowCount(), 2);
    EXPECT_EQ(child<QTableWidget>(f, "TDBGrid_Nor")->rowCount(), 1);
    // Deleting the second price row is stored; a check that fails keeps the form open.
    auto* tabs = child<QTabWidget>(f, "TabOne1");
    tabs->setCurrentIndex(11);
    child<QTableWidget>(f, "TDBGrid_Cij")->setCurrentCell(1, 0);
    click(f, "cmdb_cij_poz_del");
    fill(f, "tdbt_dart_por", QStringLiteral("X9"));
    click(f, "cmdb_uredu");
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(tabs->currentIndex(), 0);
    fill(f, "tdbt_dart_por", QStringLiteral("P25"));
    click(f, "cmdb_uredu");
    EXPECT_FALSE(f->isVisible());
  });
  run("mp_e_art1.Stavka_Edit");
  EXPECT_EQ(d->column(QStringLiteral("SELECT DCIJ_JED FROM DCIJ WHERE DCIJ_ART = '9'")),
            QStringList{"01"});
}

TEST_P(ArticleForm, AnExistingCodeIsToldOnLeavingAndSectionsFollowTheirSwitches) {
  onModal([](QWidget* f) {
    auto* sif = child<TdbText>(f, "tdbt_dart_sif");
    EXPECT_EQ(uitest::focused(), sif);
    sif->selectAll();
    uitest::type(QStringLiteral("7"));
    key(Qt::Key_Return);
    EXPECT_EQ(uitest::focused(), sif);
    auto* kom = child<TdbText>(f, "tdbt_dart_komkpr");
    EXPECT_FALSE(kom->isEnabled());
    child<QCheckBox>(f, "chkb_dart_komauk")->setChecked(true);
    EXPECT_TRUE(kom->isEnabled());
    // The KEUB group chooses its class list; both write their codes; switching off empties.
    auto* gr = child<QComboBox>(f, "cbox_dart_keubgr");
    auto* kl = child<QComboBox>(f, "cbox_dart_keubkl");
    EXPECT_FALSE(gr->isEnabled());
    child<QCheckBox>(f, "chkb_dart_keub")->setChecked(true);
    ASSERT_TRUE(gr->isEnabled());
    gr->activated(1);  // as a choice of the user
    EXPECT_EQ(child<TdbText>(f, "tdbt_dart_keubgr")->text(), QStringLiteral("2"));
    EXPECT_EQ(kl->count(), 7);
    kl->activated(3);
    EXPECT_EQ(child<TdbText>(f, "tdbt_dart_keubkl")->text(), QStringLiteral("4"));
    child<QCheckBox>(f, "chkb_dart_keub")->setChecked(false);
    EXPECT_EQ(child<TdbText>(f, "tdbt_dart_keubkl")->text(), QString());
    EXPECT_EQ(gr->currentIndex(), -1);
    // F2 on the tax group: the chosen group lands in the field.
    onModal([](QWidget*) {
      sy_brsif* b = sy_brsif::Current();
      ASSERT_NE(b, nullptr);
      b->TDBGrid1->setFocus();
      b->TDBGrid1->setCurrentIndex(b->TDBGrid1->model()->index(0, 0));
      key(Qt::Key_Return);
    });
    auto* por = child<TdbText>(f, "tdbt_dart_por");
    por->setValue(QString());
    refocus(f, "tdbt_dart_por");
    key(Qt::Key_F2);
    EXPECT_EQ(por->text(), QStringLiteral("P25"));
    refocus(f, "tdbt_dart_naz");
    key(Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
  });
  run("mp_e_art1.Stavka_Add");
  EXPECT_EQ(d->t.prompts(), QStringList{"Artikl s istom šifrom već postoji u evidenciji!"});
  EXPECT_EQ(d->rowCount(QStringLiteral("DART")), 2);
}

TEST_P(ArticleForm, APictureRowTakesOnlyAFileTheChooserFound) {
  const QString picture = file(QStringLiteral("slika.jpg"), "JPEG");
  QList<article::FileRow> files;
  onModal([&](QWidget* w) {
    auto* dlg = qobject_cast<mp_e_art2*>(w);
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->tdbt_dimg_put->isReadOnly());
    EXPECT_FALSE(dlg->Choose(d->t.path(QStringLiteral("nema.jpg"))));
    EXPECT_EQ(dlg->tdbt_dimg_put->text(), QString());
    key(Qt::Key_PageDown);
    EXPECT_TRUE(dlg->isVisible());  // no file, no row
    EXPECT_TRUE(dlg->Choose(picture));
    key(Qt::Key_PageDown);
    EXPECT_FALSE(dlg->isVisible());
  });
  mp_e_art2::Stavka_Add(1, files);
  EXPECT_EQ(d->t.prompts(), QStringList{"Oprostite, ne mogu naći datoteku."});
  ASSERT_EQ(files.size(), 1);
  EXPECT_EQ(files[0].path, picture);
  EXPECT_EQ(files[0].len, 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, ArticleForm, ::testing::ValuesIn(testProviders()), providerName);
