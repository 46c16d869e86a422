#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest/QTest>

#include "company/recordset.h"
#include "invtestdb.h"
#include "stock/inventory/forms/inv_e_import.h"
#include "stock/inventory/forms/inv_e_import_minv.h"
#include "stock/inventory/forms/inv_e_isp0.h"
#include "stock/inventory/forms/inv_e_isp1.h"
#include "stock/inventory/forms/inv_e_isp2.h"
#include "stock/inventory/forms/inv_e_isp3.h"
#include "stock/inventory/registerforms.h"
#include "ui/formregistry.h"
#include "ui/sygrid.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"
#include "ui/uitest.h"

using uitest::child;
using uitest::key;
using uitest::onModal;

namespace {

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

class InvForms : public InvTest {
 protected:
  void SetUp() override {
    InvTest::SetUp();
    stock::inventory::RegisterForms(FormRegistry::Current());
  }
  // The register as the menu opens it; then() runs inside it.
  void openRegister(const std::function<void(inv_e_isp0*)>& then) {
    onModal([then](QWidget* w) {
      auto* reg = qobject_cast<inv_e_isp0*>(w);
      ASSERT_NE(reg, nullptr);
      then(reg);
      if (reg->isVisible()) QTest::keyClick(reg->TDBGrid1, Qt::Key_Escape);
    });
    EXPECT_TRUE(FormRegistry::Current().Run(QStringLiteral("inv_e_isp0"), {5}).toBool());
  }
};

}  // namespace

// A user with units of his own sees only them; F9 creates an inventory of the filter's unit,
// which the register then shows; lock writes the stored state, after which changing commands
// are refused, and unlock opens it again.
TEST_P(InvForms, RegisterCreatesLocksAndUnlocks) {
  ASSERT_TRUE(d->insert("SUSRJED", {{"SUSRJED_USR", "marko"}, {"SUSRJED_JED", "01"}}));
  ASSERT_TRUE(d->move("PRI", 1, QDate(2024, 3, 1), 1, "A1", 4, "40", "10", "12", "15"));
  openRegister([&](inv_e_isp0* reg) {
    ASSERT_EQ(reg->cbox_filter_jed->count(), 1);
    EXPECT_TRUE(reg->cbox_filter_jed->currentText().startsWith(QStringLiteral("01")));
    EXPECT_FALSE(reg->buttons.value("post")->isEnabled());  // its form comes later
    onModal([](QWidget* w) {
      EXPECT_EQ(w->objectName(), QStringLiteral("inv_p_inv"));
      EXPECT_EQ(child<TdbText>(w, "tdbt_krit_jed")->text(), QStringLiteral("01"));
      EXPECT_EQ(child<TdbNumber>(w, "tdbn_krit_rbr")->toDouble(), 1);
      child<QPushButton>(w, "cmdb_krit_ok")->click();
      auto* log = child<QListWidget>(w, "lbox_proc");
      ASSERT_GE(log->count(), 3);
      EXPECT_TRUE(log->item(log->count() - 1)
                      ->text()
                      .endsWith(QStringLiteral("]   Kreiranje inventurne liste je završeno.")));
      auto* end = child<QPushButton>(w, "cmdb_proc_prekid");
      EXPECT_EQ(end->text(), QStringLiteral("&Kraj"));
      end->click();
    });
    press(reg->TDBGrid1, Qt::Key_F9);
    ASSERT_EQ(reg->List().RecordCount(), 1);
    EXPECT_EQ(d->articles(1), QStringList{"A1"});

    reg->buttons.value("lock")->click();
    EXPECT_EQ(d->scalar(QStringLiteral("SELECT ZINV_STA FROM ZINV2024")).toInt(), 1);
    shown();
    press(reg->TDBGrid1, Qt::Key_F3);  // the refresh refuses a locked inventory
    EXPECT_EQ(shown(), QStringList{"Operacija nije dozvoljena! Slog je zaključan."});
    reg->buttons.value("unlock")->click();
    EXPECT_EQ(d->scalar(QStringLiteral("SELECT ZINV_STA FROM ZINV2024")).toInt(), 0);
  });
}

// The count entry: F9 adds a line through the editor by bar code; an article kept by size
// is refused while its sizes do not add up to the counted quantity.
TEST_P(InvForms, CountEntryAndLineEditor) {
  settings().DCFG_TRG_SIZE = 1;
  ASSERT_TRUE(d->exec(QStringLiteral("UPDATE DART SET DART_VSPI = 1 WHERE DART_SIF = 'A2'")));
  ASSERT_TRUE(d->inventory("01", 1, QDate(2024, 6, 30)));
  ASSERT_TRUE(d->priceList("A1", "10", "12", "15", 7));
  onModal([&](QWidget* w) {
    auto* entry = qobject_cast<inv_e_isp1*>(w);
    ASSERT_NE(entry, nullptr);
    onModal([](QWidget* dlg) {
      EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Dodavanje stavke"));
      typeInto(dlg, "tdbt_pinv_art", QStringLiteral("3850001"));
      key(Qt::Key_Return);
      EXPECT_EQ(child<TdbText>(dlg, "tdbt_pinv_art")->text(), QStringLiteral("A1"));
      EXPECT_EQ(child<TdbText>(dlg, "tdbt_pinv_nart")->text(), QStringLiteral("Artikl A1"));
      EXPECT_EQ(child<TdbNumber>(dlg, "tdbn_pinv_k_kol")->toDouble(), 7);
      typeInto(dlg, "tdbn_pinv_s_kol", QStringLiteral("5"));
      key(Qt::Key_F2, Qt::ShiftModifier);
      EXPECT_FALSE(dlg->isVisible());
    });
    press(entry->TDBGrid1, Qt::Key_F9);
    EXPECT_EQ(entry->Lines().RecordCount(), 1);

    onModal([&](QWidget* dlg) {
      auto* editor = qobject_cast<inv_e_isp2*>(dlg);
      ASSERT_NE(editor, nullptr);
      typeInto(dlg, "tdbt_pinv_art", QStringLiteral("A2"));
      key(Qt::Key_Return);
      EXPECT_TRUE(editor->cmdb_poz_size->isVisible());
      typeInto(dlg, "tdbn_pinv_s_kol", QStringLiteral("6"));
      editor->tdbn_pinv_s_v[0]->setValue(3);
      editor->tdbn_pinv_s_v[1]->setValue(2);
      key(Qt::Key_F2, Qt::ShiftModifier);
      EXPECT_EQ(shown(), QStringList{"Obvezan je ispravan unos količina po veličinama."});
      EXPECT_TRUE(dlg->isVisible());
      editor->tdbn_pinv_s_v[1]->setValue(3);
      editor->cmdb_uredu->click();
      EXPECT_FALSE(dlg->isVisible());
    });
    press(entry->TDBGrid1, Qt::Key_F9);
    QTest::keyClick(entry->TDBGrid1, Qt::Key_Escape);
  });
  EXPECT_TRUE(FormRegistry::Current()
                  .Run(QStringLiteral("inv_e_isp1.Isprava_Edit"), {5, "01", 1, QDate(2024, 6, 30)})
                  .toBool());
  EXPECT_EQ(d->articles(1), (QStringList{"A1", "A2"}));
  EXPECT_DOUBLE_EQ(d->line(1, 1)["PINV_X_KOL"].toDouble(), -2);
  EXPECT_DOUBLE_EQ(d->line(1, 2)["PINV_S_V02"].toDouble(), 3);
}

// The text import: read, shown in the list, then imported after the question.
TEST_P(InvForms, TextFileImport) {
  ASSERT_TRUE(d->inventory("01", 1, QDate(2024, 6, 30)));
  const QString file = d->t.path(QStringLiteral("popis.csv"));
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("Sifra;Kolicina\r\n3850002;2,5\r\nNEMA;1\r\n");
  f.close();
  onModal([&](QWidget* w) {
    auto* form = qobject_cast<inv_e_import*>(w);
    ASSERT_NE(form, nullptr);
    form->tdbt_ascii_file->setValue(file);
    form->cbox_importfile_delimiter->setCurrentIndex(2);
    form->cmdb_ascii_file_ucitaj->click();
    ASSERT_EQ(form->List().RecordCount(), 2);
    EXPECT_TRUE(form->cmdb_ascii_import->isEnabled());
    d->t.answers.push_back(SyLibClsMsg::Yes);
    form->cmdb_ascii_import->click();
    EXPECT_EQ(shown(), (QStringList{"Ova operacija će dodati sve artikle u inventuru.\r\nNastavak?",
                                    "Import podataka uspješno završen!"}));
    EXPECT_EQ(form->tdbt_ascii_file->text(), QString());
    form->cmdb_ascii_zatvori->click();
  });
  FormRegistry::Current().Run(QStringLiteral("inv_e_import"), {5, "01", 1, QDate(2024, 6, 30)});
  EXPECT_EQ(d->articles(1), QStringList{"A2"});
  EXPECT_FLOAT_EQ(d->line(1, 1)["PINV_S_KOL"].toFloat(), 2.5f);
}

// The mobile lists of the business year only; a loaded list shows "1-učitano".
TEST_P(InvForms, MobileListsOfTheYear) {
  ASSERT_TRUE(d->inventory("01", 1, QDate(2024, 6, 30)));
  for (const auto& [lista, year] : {std::pair{"TEKUCA", 2024}, {"STARA", 2023}})
    ASSERT_TRUE(d->insert("MINV", {{"MINV_LISTA", lista},
                                   {"MINV_DATUM", QDateTime(QDate(year, 6, 1), QTime(0, 0))},
                                   {"MINV_SIFART", "A1"},
                                   {"MINV_KOLART", 3.0},
                                   {"MINV_STATUS", 0}}));
  onModal([&](QWidget* w) {
    auto* form = qobject_cast<inv_e_import_minv*>(w);
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->Lists().RecordCount(), 1);
    EXPECT_EQ(form->tdbn_uk_kol->toDouble(), 3);
    d->t.answers.push_back(SyLibClsMsg::Yes);
    form->cmdb_liste_import->click();
    EXPECT_EQ(shown().value(1), QStringLiteral("Učitavanje liste je završeno."));
    EXPECT_EQ(form->Lists().Fields(QStringLiteral("TINV_STATUS")).Value().toInt(), 1);
    form->cmdb_liste_close->click();
  });
  FormRegistry::Current().Run(QStringLiteral("inv_e_import_minv"),
                              {5, "01", 1, QDate(2024, 6, 30)});
  EXPECT_EQ(d->articles(1), QStringList{"A1"});
  EXPECT_EQ(d->line(1, 1)["PINV_LOK"].toString(), QStringLiteral("TEKUCA"));
}

// The size entry of a line: only the article's sizes are offered, and they must add up to
// the counted quantity.
TEST_P(InvForms, SizeEntryOfALine) {
  ASSERT_TRUE(
      d->exec(QStringLiteral("UPDATE DART SET DART_V01 = 'S', DART_V02 = 'M' WHERE "
                             "DART_SIF = 'A2'")));
  ASSERT_TRUE(d->inventory("01", 1, QDate(2024, 6, 30)));
  ASSERT_TRUE(d->insert("PINV2024", {{"PINV_JED", "01"},
                                     {"PINV_RBR", 1},
                                     {"PINV_DAT", QDateTime(QDate(2024, 6, 30), QTime(0, 0))},
                                     {"PINV_POZ", 1},
                                     {"PINV_ART", "A2"},
                                     {"PINV_S_KOL", 6.0}}));
  Recordset lines;
  ASSERT_TRUE(lines.Open(QStringLiteral("SELECT * FROM PINV2024"), db()));
  onModal([&](QWidget* w) {
    auto* form = qobject_cast<inv_e_isp3*>(w);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->label_v[1]->text(), QStringLiteral("M"));
    EXPECT_FALSE(form->tdbn_pinv_s_v[2]->isEnabled());
    form->tdbn_pinv_s_v[0]->setValue(3);
    form->tdbn_pinv_s_v[1]->setValue(2);
    form->cmdb_uredu->click();
    EXPECT_EQ(shown(), QStringList{"Ukupna količina i zbroj količina po veličinama nije jednak!"});
    form->tdbn_pinv_s_v[1]->setValue(3);
    form->cmdb_uredu->click();
    EXPECT_FALSE(w->isVisible());
  });
  EXPECT_TRUE(
      FormRegistry::Current()
          .Run(QStringLiteral("inv_e_isp3.Stavka_Size"), {QVariant::fromValue<QObject*>(&lines)})
          .toBool());
  EXPECT_DOUBLE_EQ(d->line(1, 1)["PINV_S_V01"].toDouble(), 3);
  EXPECT_DOUBLE_EQ(d->line(1, 1)["PINV_S_V02"].toDouble(), 3);
}

INSTANTIATE_TEST_SUITE_P(Engines, InvForms, ::testing::ValuesIn(testProviders()), providerName);
