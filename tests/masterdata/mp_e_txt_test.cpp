#include <QPushButton>
#include "codelistformtest.h"
#include "company/recordset.h"
#include "lookup/layoutsettings.h"
#include "lookup/sy_brsif_commands.h"
#include "masterdata/forms/mp_e_txt0.h"
#include "schema/sy_table.h"
#include "ui/sygrid.h"
#include "ui/tdbtextmulti.h"

using uitest::child;
using uitest::key;
using uitest::onModal;

namespace {

class TextForms : public CodeListFormTest {
 protected:
  void SetUp() override {
    CodeListFormTest::SetUp();
    ASSERT_TRUE(sy_table::Table126(db()));
    ASSERT_TRUE(sy_table::Table121(db()));
    ASSERT_TRUE(d->exec(QStringLiteral(
        "INSERT INTO DTXT (DTXT_SIF, DTXT_NAZ, DTXT_MTXT) VALUES ('R1', 'Račun', 'Hvala!')")));
    ASSERT_TRUE(
        d->exec(QStringLiteral("INSERT INTO RISP (RISP_SIF, RISP_TXT) VALUES ('RAC', 'R1')")));
  }
  QVariantMap text(const char* code) {
    return d->row(QStringLiteral("SELECT * FROM DTXT WHERE DTXT_SIF = ?"), {QLatin1String(code)});
  }
};

}  // namespace

TEST_P(TextForms, AddEditAndDeleteFromTheList) {
  ctx().session.user.SUSR_LOG = QStringLiteral("ana");
  const QString question = QStringLiteral("Jeste li sigurni da želite obrisati ovu stavku?");
  openList<mp_e_txt0>(QStringLiteral("mp_e_txt0"), [&](mp_e_txt0* list) {
    // F9: a code the table has is refused and emptied, a missing name is told; the text
    // comes from the large editor.
    onModal([&](QWidget* dlg) {
      typeInto(dlg, "tdbt_dtxt_sif", QStringLiteral("r1"));
      typeInto(dlg, "tdbt_dtxt_naz", QStringLiteral("Otpremnica"));
      key(Qt::Key_PageDown);
      EXPECT_TRUE(child<TdbText>(dlg, "tdbt_dtxt_sif")->text().isEmpty());
      uitest::type(QStringLiteral("O1"));
      typeInto(dlg, "tdbt_dtxt_naz", QString());
      key(Qt::Key_PageDown);
      EXPECT_EQ(uitest::focused(), child<TdbText>(dlg, "tdbt_dtxt_naz"));
      uitest::type(QStringLiteral("Otpremnica"));
      onModal([](QWidget* editor) {
        EXPECT_EQ(editor->objectName(), QStringLiteral("rk_e_mtxt"));
        child<TdbTextMulti>(editor, "tdbt_mtxt")
            ->setPlainText(QStringLiteral("Roba je\npreuzeta."));
        child<QPushButton>(editor, "cmdb_uredu")->click();
      });
      child<QPushButton>(dlg, "cmdb_mtxt")->click();
      ASSERT_TRUE(uitest::showActive(dlg));
      key(Qt::Key_PageDown);
      EXPECT_FALSE(dlg->isVisible());
    });
    QTest::keyClick(list, Qt::Key_F9);
    EXPECT_EQ(list->tdbg_dtxt->model()->rowCount(), 2);

    onModal([&](QWidget* dlg) {
      EXPECT_FALSE(child<TdbText>(dlg, "tdbt_dtxt_sif")->isEnabled());
      EXPECT_EQ(child<TdbTextMulti>(dlg, "tdbt_dtxt_mtxt")->text(),
                QStringLiteral("Roba je\npreuzeta."));
      typeInto(dlg, "tdbt_dtxt_naz", QStringLiteral("Otpremnica robe"));
      child<QPushButton>(dlg, "cmdb_uredu")->click();
    });
    QTest::keyClick(list, Qt::Key_F4);

    // The text a document kind names stays; the new one goes.
    d->t.answers = {SyLibClsMsg::Yes, 0, SyLibClsMsg::Yes};
    Recordset* texts = list->tdbg_dtxt->recordset();
    ASSERT_TRUE(texts->MoveFirst() && texts->Find(QStringLiteral("DTXT_SIF = 'R1'")));
    QTest::keyClick(list, Qt::Key_F8);
    ASSERT_TRUE(texts->MoveFirst() && texts->Find(QStringLiteral("DTXT_SIF = 'O1'")));
    EXPECT_EQ(text("O1")["DTXT_NAZ"].toString(), QStringLiteral("Otpremnica robe"));
    EXPECT_EQ(text("O1")["DTXT_USR"].toString(), QStringLiteral("ana"));
    QTest::keyClick(list, Qt::Key_F8);
  });
  EXPECT_EQ(d->t.prompts(),
            (QStringList{QStringLiteral("Šifra postoji u evidenciji!"),
                         QStringLiteral("Naziv mora biti popunjen!"), question,
                         QStringLiteral("Šifra R1 se koristi u tabeli RISP (Vrste isprava "
                                        "rob.knjigovodstva), zapis RAC.\r\nBrisanje nije moguće!"),
                         question}));
  EXPECT_EQ(d->column(QStringLiteral("SELECT DTXT_SIF FROM DTXT")), (QStringList{"R1"}));
}

TEST_P(TextForms, TheLookupBrowserAddsThroughTheDialog) {
  Recordset texts;
  ASSERT_TRUE(texts.Open(QStringLiteral("SELECT * FROM DTXT ORDER BY DTXT_SIF"), db()));
  onModal([&](QWidget* dlg) {
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Dodavanje..."));
    typeInto(dlg, "tdbt_dtxt_sif", QStringLiteral("P1"));
    typeInto(dlg, "tdbt_dtxt_naz", QStringLiteral("Ponuda"));
    key(Qt::Key_PageDown);
  });
  EXPECT_TRUE(sy_brsif_commands::Run(sy_brsif_commands::Command::Add, QStringLiteral("DTXT"), texts,
                                     LayoutSettings(), [] { return false; }));
  EXPECT_EQ(texts.RecordCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(Engines, TextForms, ::testing::ValuesIn(testProviders()), providerName);
