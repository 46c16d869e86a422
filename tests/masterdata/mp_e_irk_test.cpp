#include <QComboBox>
#include <QTabWidget>
#include "codelistformtest.h"
#include "company/recordset.h"
#include "lookup/layoutsettings.h"
#include "lookup/sy_brsif.h"
#include "lookup/sy_brsif_commands.h"
#include "masterdata/forms/mp_e_irk0.h"
#include "schema/sy_table.h"
#include "ui/sygrid.h"

using uitest::child;
using uitest::key;
using uitest::onModal;

namespace {

class DocumentKindForms : public CodeListFormTest {
 protected:
  void SetUp() override {
    CodeListFormTest::SetUp();
    ASSERT_TRUE(mp_e_irk1::Tables(db()));
    ASSERT_TRUE(sy_table::Table233(db()));
    ASSERT_TRUE(
        d->exec(QStringLiteral("INSERT INTO DTXT (DTXT_SIF, DTXT_NAZ) VALUES ('T1', 'T')")));
    ASSERT_TRUE(d->exec(QStringLiteral(
        "INSERT INTO RISP (RISP_SIF, RISP_NAZ, RISP_VRS, RISP_TIP) VALUES ('OTP', 'Otpremnica', "
        "120, 2)")));
    ASSERT_TRUE(d->exec(QStringLiteral("INSERT INTO ZPRO2024 (ZPRO_JED, ZPRO_ISP, ZPRO_RBR, "
                                       "ZPRO_DAT) VALUES ('0001', 'OTP', 1, ?)"),
                        {QDateTime(QDate(2024, 3, 1), QTime())}));
  }
  QVariantMap kind(const char* code) {
    return d->row(QStringLiteral("SELECT * FROM RISP WHERE RISP_SIF = ?"), {QLatin1String(code)});
  }
};

void choose(QWidget* dlg, const char* list, const QVariant& value) {
  auto* c = child<QComboBox>(dlg, QString::fromLatin1(list));
  c->setCurrentIndex(c->findData(value));
}

}  // namespace

TEST_P(DocumentKindForms, AddEditAndDeleteFromTheList) {
  const QString question = QStringLiteral("Jeste li sigurni da želite obrisati ovu stavku?");
  openList<mp_e_irk0>(QStringLiteral("mp_e_irk0"), [&](mp_e_irk0* list) {
    // F9: an invoice kind without its e-invoice data is told on the page of that group; the
    // text is taken from its list with F2.
    onModal([&](QWidget* dlg) {
      EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Dodavanje vrste isprave..."));
      typeInto(dlg, "tdbt_risp_sif", QStringLiteral("RAC"));
      typeInto(dlg, "tdbt_risp_naz", QStringLiteral("Račun"));
      choose(dlg, "cbox_risp_vrs", 121);
      choose(dlg, "cbox_risp_tip", 2);
      onModal([](QWidget*) {
        sy_brsif* b = sy_brsif::Current();
        ASSERT_NE(b, nullptr);
        b->TDBGrid1->setFocus();
        b->TDBGrid1->setCurrentIndex(b->TDBGrid1->model()->index(0, 0));
        key(Qt::Key_Return);
      });
      child<QTabWidget>(dlg, "tabs")->setCurrentIndex(0);
      child<TdbText>(dlg, "tdbt_risp_txt")->setFocus();
      key(Qt::Key_F2);
      EXPECT_EQ(child<TdbText>(dlg, "tdbt_risp_txt")->text(), QStringLiteral("T1"));
      ASSERT_TRUE(uitest::showActive(dlg));
      key(Qt::Key_PageDown);
      EXPECT_EQ(child<QTabWidget>(dlg, "tabs")->currentIndex(), 3);  // "Fiskalizacija"
      EXPECT_EQ(uitest::focused(), child<QComboBox>(dlg, "cbox_risp_eracuntip"));
      choose(dlg, "cbox_risp_eracuntip", QStringLiteral("380"));
      choose(dlg, "cbox_risp_eracunprofileid", QStringLiteral("P1"));
      key(Qt::Key_PageDown);
      EXPECT_FALSE(dlg->isVisible());
    });
    QTest::keyClick(list, Qt::Key_F9);
    QVariantMap rac = kind("RAC");
    EXPECT_EQ(rac["RISP_VRS"].toInt(), 121);
    EXPECT_EQ(rac["RISP_ERACUNPROFILEID"].toString(), QStringLiteral("P1"));
    EXPECT_EQ(rac["RISP_TXT"].toString(), QStringLiteral("T1"));

    onModal([&](QWidget* dlg) {
      EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Ispravak vrste isprave..."));
      EXPECT_FALSE(child<TdbText>(dlg, "tdbt_risp_sif")->isEnabled());
      EXPECT_EQ(child<QComboBox>(dlg, "cbox_risp_eracuntip")->currentData().toString(),
                QStringLiteral("380"));
      typeInto(dlg, "tdbt_risp_naz", QStringLiteral("Račun R1"));
      key(Qt::Key_PageDown);
    });
    QTest::keyClick(list, Qt::Key_F4);
    EXPECT_EQ(kind("RAC")["RISP_NAZ"].toString(), QStringLiteral("Račun R1"));

    // A kind a delivery note of the year carries stays; the new one goes.
    d->t.answers = {SyLibClsMsg::Yes, 0, SyLibClsMsg::Yes};
    Recordset* kinds = list->tdbg_risp->recordset();
    ASSERT_TRUE(kinds->MoveFirst() && kinds->Find(QStringLiteral("RISP_SIF = 'OTP'")));
    QTest::keyClick(list, Qt::Key_F8);
    ASSERT_TRUE(kinds->MoveFirst() && kinds->Find(QStringLiteral("RISP_SIF = 'RAC'")));
    QTest::keyClick(list, Qt::Key_F8);
  });
  EXPECT_EQ(
      d->t.prompts(),
      (QStringList{
          QStringLiteral("Za sve isprave tipa 121 potrebno je unijet podatke u grupi e-Račun!"),
          question,
          QStringLiteral("Šifra OTP se koristi u tabeli ZPRO2024 (Prodaja - zaglavlja), zapis "
                         "0001/OTP/1.\r\nBrisanje nije moguće!"),
          question}));
  EXPECT_EQ(d->column(QStringLiteral("SELECT RISP_SIF FROM RISP")), (QStringList{"OTP"}));
}

TEST_P(DocumentKindForms, TheLookupBrowserAddsThroughTheDialog) {
  Recordset kinds;
  ASSERT_TRUE(kinds.Open(mp_e_irk1::ListSql(), db()));
  onModal([&](QWidget* dlg) {
    EXPECT_EQ(dlg->objectName(), QStringLiteral("mp_e_irk1"));
    typeInto(dlg, "tdbt_risp_sif", QStringLiteral("PRI"));
    typeInto(dlg, "tdbt_risp_naz", QStringLiteral("Primka"));
    choose(dlg, "cbox_risp_vrs", 111);
    choose(dlg, "cbox_risp_tip", 1);
    key(Qt::Key_PageDown);
  });
  EXPECT_TRUE(sy_brsif_commands::Run(sy_brsif_commands::Command::Add, QStringLiteral("RISP"), kinds,
                                     LayoutSettings(), [] { return false; }));
  EXPECT_EQ(kinds.RecordCount(), 2);
  EXPECT_EQ(kind("PRI")["RISP_TIP"].toInt(), 1);
}

INSTANTIATE_TEST_SUITE_P(Engines, DocumentKindForms, ::testing::ValuesIn(testProviders()),
                         providerName);
