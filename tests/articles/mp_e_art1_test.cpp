#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include "articles/forms/gridfooter.h"
#include "articles/forms/mp_e_art1.h"
#include "articles/forms/mp_e_art2.h"
#include "articles/registerforms.h"
#include "articletest.h"
#include "core/sylibclsmsg.h"
#include "lookup/sy_brsif.h"
#include "ui/formregistry.h"
#include "ui/sygrid.h"
#include "ui/sylibclspopupmenu.h"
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
    click(f, "cmdb_cij_poz_del");  // asks, and Yes
    fill(f, "tdbt_dart_por", QStringLiteral("X9"));
    click(f, "cmdb_uredu");
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(tabs->currentIndex(), 0);
    fill(f, "tdbt_dart_por", QStringLiteral("P25"));
    click(f, "cmdb_uredu");
    EXPECT_FALSE(f->isVisible());
  });
  d->t.messages.clear();
  d->t.answers = {SyLibClsMsg::Yes};
  run("mp_e_art1.Stavka_Edit");
  EXPECT_EQ(d->t.prompts().value(0),
            QStringLiteral("Jeste li sigurni da želite obrisati cijenu iz cjenika?"));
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

// A picture row takes a file the chooser found that is a picture, shown in the box.
TEST_P(ArticleForm, APictureRowTakesOnlyAPictureTheChooserFound) {
  const QString chosen = file(QStringLiteral("slika.jpg"), picture(30, "JPG"));
  const QString notPicture = file(QStringLiteral("tekst.jpg"), "JPEG");
  QList<article::FileRow> files;
  onModal([&](QWidget* w) {
    auto* dlg = qobject_cast<mp_e_art2*>(w);
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->tdbt_dimg_put->isReadOnly());
    EXPECT_FALSE(dlg->Choose(d->t.path(QStringLiteral("nema.jpg"))));
    EXPECT_EQ(dlg->tdbt_dimg_put->text(), QString());
    EXPECT_FALSE(dlg->Choose(notPicture));
    EXPECT_EQ(dlg->tdbt_dimg_put->text(), QString());
    key(Qt::Key_PageDown);
    EXPECT_TRUE(dlg->isVisible());  // no file, no row
    EXPECT_TRUE(dlg->Choose(chosen));
    EXPECT_FALSE(dlg->ElasticOne_Picture->pixmap().isNull());
    key(Qt::Key_PageDown);
    EXPECT_FALSE(dlg->isVisible());
  });
  mp_e_art2::Stavka_Add(1, files);
  EXPECT_EQ(d->t.prompts(), (QStringList{"Oprostite, ne mogu naći datoteku.",
                                         "Odabrana datoteka nije slika: " + notPicture}));
  EXPECT_TRUE(d->t.errorLog().contains(notPicture));
  ASSERT_EQ(files.size(), 1);
  EXPECT_EQ(files[0].path, chosen);
  EXPECT_EQ(files[0].len, 0);
}

// "&Zalijepi sliku": nothing without a picture on the clipboard; each pasted picture gets a
// file of its own in the program's TEMP folder, which the row then names. The dialog tells
// the sizes pictures should keep.
TEST_P(ArticleForm, APastedPictureKeepsAFileOfItsOwn) {
  QList<article::FileRow> files;
  QStringList pasted;
  for (int width : {40, 50}) {
    onModal([&, width](QWidget* w) {
      auto* dlg = qobject_cast<mp_e_art2*>(w);
      ASSERT_NE(dlg, nullptr);
      const QList<QAction*> items = dlg->PopUpMenuImage->menu()->actions();
      ASSERT_EQ(items.size(), 1);
      EXPECT_EQ(items[0]->text(), QStringLiteral("&Zalijepi sliku"));
      EXPECT_TRUE(dlg->label_napomena->text().startsWith(QStringLiteral(
          "Optimalizacija slika:\nSlike obično zauzimaju jako puno prostora u bazi podataka, "
          "pa bi trebalo obratiti pažnju na njihovu veličinu.\nSlike nebi smjele prelaziti "
          "150-200 KB za bilo koji sliku.\nProsječna veličina slika trebala bi biti 50-100 "
          "KB.\nSlike možete optimizirati pomoću popularne usluge kao što je https://")));
      QApplication::clipboard()->setText(QStringLiteral("nije slika"));
      dlg->PopUpMenuImage_ItemClick(QStringLiteral("paste"));
      EXPECT_EQ(dlg->tdbt_dimg_put->text(), QString());
      QImage image(width, 10, QImage::Format_RGB32);
      image.fill(Qt::red);
      QApplication::clipboard()->setImage(image);
      dlg->PopUpMenuImage_ItemClick(QStringLiteral("paste"));
      pasted << dlg->tdbt_dimg_put->text();
      EXPECT_FALSE(dlg->ElasticOne_Picture->pixmap().isNull());
      key(Qt::Key_PageDown);
    });
    mp_e_art2::Stavka_Add(1, files);
  }
  ASSERT_EQ(files.size(), 2);
  EXPECT_EQ(files[0].path, pasted[0]);
  EXPECT_NE(pasted[0], pasted[1]);
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(pasted[i].startsWith(d->t.path(QStringLiteral("TEMP/DIMGFILE-")))) << pasted[i];
    EXPECT_EQ(QImage(pasted[i]).width(), i == 0 ? 40 : 50);
    EXPECT_EQ(QFile(pasted[i]).permissions() & (QFile::ReadOther | QFile::ReadGroup), 0);
  }
  EXPECT_TRUE(d->t.prompts().isEmpty());
}

// The sub-lists of a stored article: every delete asks its own question and No keeps the row;
// the totals under the normative and price grids follow the rows; the picture grid's menu
// runs its buttons; the "?" of the attributes explains them. The save stores what is left.
TEST_P(ArticleForm, SubListsAskBeforeDeletingAndShowTheirTotals) {
  ASSERT_TRUE(d->exec(QStringLiteral(
      "INSERT INTO DART (DART_SIF, DART_NAZ, DART_JM, DART_TIP, DART_POR, DART_AKT, DART_KNORM) "
      "VALUES ('9', 'Smjesa', 'KG', 'N', 'P25', 0, 1)")));
  // Per line: 1,25 x 2 and 0 x 1 purchase; 0,125 x 2 = 0,25 and 0,125 x 1 = 0,12 (half to
  // even) without tax, so 0,37 and not the 0,38 of the rounded sum.
  ASSERT_TRUE(
      d->exec(QStringLiteral("INSERT INTO DNOR (DNOR_SIF, DNOR_POZ, DNOR_ART, DNOR_KOL, DNOR_NC, "
                             "DNOR_CBP, DNOR_CPN, DNOR_CSP) VALUES ('9', 1, '7', 2, 1.25, 0.125, "
                             "0, 1), ('9', 2, '8', 1, 0, 0.125, 0, 1)")));
  ASSERT_TRUE(d->exec(QStringLiteral(
      "INSERT INTO DCIJ (DCIJ_JED, DCIJ_ART, DCIJ_POR, DCIJ_ZAL) VALUES ('01', '9', 'P25', 5), "
      "('02', '9', 'P25', -2.5)")));
  ASSERT_TRUE(d->exec(QStringLiteral("INSERT INTO DIMG (DIMG_ART, DIMG_POZ, DIMG_PUT, DIMG_LEN, "
                                     "DIMG_IMG, DIMG_WEBID) VALUES ('9', 1, 'a.jpg', 4, ?, 0), "
                                     "('9', 2, 'b.jpg', 4, ?, 0)"),
                      {QByteArray("AAAA"), QByteArray("BBBB")}));
  ASSERT_TRUE(d->exec(QStringLiteral(
      "INSERT INTO DWAA (DWAA_ART, DWAA_ATR, DWAA_NATR, DWAA_TERM, DWAA_NTERM) VALUES "
      "('9', 'BOJA', 'Boja', '1', 'Crvena')")));
  ASSERT_TRUE(d->exec(QStringLiteral(
      "INSERT INTO DWOA (DWOA_ART, DWOA_OZN, DWOA_NOZN) VALUES ('9', 'NOVO', 'Novo')")));
  list.Close();
  openList();
  ASSERT_TRUE(list.Find(QStringLiteral("DART_SIF = '9'")));
  const int No = SyLibClsMsg::No, Yes = SyLibClsMsg::Yes;
  d->t.answers = {No, Yes, Yes, No, Yes, No, Yes, SyLibClsMsg::Ok};
  onModal([&](QWidget* w) {
    auto* f = qobject_cast<mp_e_art1*>(w);
    ASSERT_NE(f, nullptr);
    const auto footers = [](GridFooter* g, std::initializer_list<int> columns) {
      QStringList texts;
      for (int c : columns) texts << g->text(c);
      return texts;
    };
    auto* tabs = f->TabOne1;
    tabs->setCurrentIndex(10);
    EXPECT_EQ(footers(f->TDBGrid_Nor_Footer, {5, 6, 7, 8}),
              (QStringList{"3,000000", "2,50", "0,37", "3,00"}));
    f->TDBGrid_Nor->setCurrentCell(0, 0);
    click(f, "cmdb_nor_poz_del");  // No
    EXPECT_EQ(f->TDBGrid_Nor->rowCount(), 2);
    click(f, "cmdb_nor_poz_del");  // Yes
    EXPECT_EQ(f->TDBGrid_Nor->rowCount(), 1);
    EXPECT_EQ(footers(f->TDBGrid_Nor_Footer, {5, 6, 7, 8}),
              (QStringList{"1,000000", "0,00", "0,12", "1,00"}));

    tabs->setCurrentIndex(11);
    EXPECT_EQ(f->TDBGrid_Cij_Footer->text(6), QStringLiteral("2,5"));
    f->TDBGrid_Cij->setCurrentCell(1, 0);
    click(f, "cmdb_cij_poz_del");  // Yes
    EXPECT_EQ(f->TDBGrid_Cij->rowCount(), 1);
    EXPECT_EQ(f->TDBGrid_Cij_Footer->text(6), QStringLiteral("5"));

    tabs->setCurrentIndex(4);
    QStringList captions;
    for (QAction* a : f->PopUpMenuDimg->menu()->actions()) captions << a->text();
    EXPECT_EQ(captions,
              (QStringList{"&Dodaj novu datoteku", "&Prikaži izabranu datoteku",
                           "&Izbriši izabranu datoteku", "&Pomakni izabranu datoteku gore",
                           "&Pomakni izabranu datoteku dolje"}));
    f->TDBGrid_DImg->setCurrentCell(0, 0);
    click(f, "cmdb_dimg_poz_del");  // No
    EXPECT_EQ(f->TDBGrid_DImg->rowCount(), 2);
    // The menu at the right mouse button: its third item deletes.
    onModal([](QWidget* menu) {
      for (int i = 0; i < 3; ++i) QTest::keyClick(menu, Qt::Key_Down);
      QTest::keyClick(menu, Qt::Key_Return);
    });
    Q_EMIT f->TDBGrid_DImg->customContextMenuRequested(QPoint(5, 5));  // Yes
    ASSERT_EQ(f->TDBGrid_DImg->rowCount(), 1);
    EXPECT_EQ(f->TDBGrid_DImg->item(0, 1)->text(), QStringLiteral("b.jpg"));
    f->PopUpMenuDPdf_ItemClick(QStringLiteral("dpdf_del"));  // no PDF: a beep, no question
    f->PopUpMenuDPdf_ItemClick(QStringLiteral("dimg_del"));  // not the PDF menu's key

    tabs->setCurrentIndex(12);
    f->TDBGrid_WebAtr->setCurrentCell(0, 0);
    click(f, "cmdb_webatr_poz_del");  // No
    EXPECT_EQ(f->TDBGrid_WebAtr->rowCount(), 1);
    f->TDBGrid_WebOzn->setCurrentCell(0, 0);
    click(f, "cmdb_webozn_poz_del");  // Yes
    EXPECT_EQ(f->TDBGrid_WebOzn->rowCount(), 0);

    click(f, "cmdb_dart_vapi");
    click(f, "cmdb_uredu");
    EXPECT_FALSE(f->isVisible());
  });
  run("mp_e_art1.Stavka_Edit");
  EXPECT_EQ(d->t.prompts(),
            (QStringList{"Jeste li sigurni da želite obrisati poziciju?",
                         "Jeste li sigurni da želite obrisati poziciju?",
                         "Jeste li sigurni da želite obrisati cijenu iz cjenika?",
                         "Jeste li sigurni da želite obrisati slog?",
                         "Jeste li sigurni da želite obrisati slog?",
                         "Jeste li sigurni da želite obrisati izabrani atribut?",
                         "Jeste li sigurni da želite obrisati izabranu oznaku?",
                         "ukoliko je unešena bilo koja vrijednost artibuta\r\nprogram neće "
                         "dozvoliti unos stavke isprave bez unosa vrijednosti atributa."}));
  EXPECT_EQ(d->column(QStringLiteral("SELECT DNOR_ART FROM DNOR")), QStringList{"8"});
  EXPECT_EQ(d->column(QStringLiteral("SELECT DCIJ_JED FROM DCIJ")), QStringList{"01"});
  EXPECT_EQ(d->column(QStringLiteral("SELECT DIMG_PUT FROM DIMG")), QStringList{"b.jpg"});
  EXPECT_EQ(d->rowCount(QStringLiteral("DWAA")), 1);
  EXPECT_EQ(d->rowCount(QStringLiteral("DWOA")), 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, ArticleForm, ::testing::ValuesIn(testProviders()), providerName);
