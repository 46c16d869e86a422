#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "codes/sy_admin.h"
#include "company/recordset.h"
#include "core/sy_secret.h"
#include "dbtools/exchange/recordsetexport.h"
#include "partners/forms/mp_e_part0.h"
#include "partners/forms/mp_e_part1.h"
#include "partners/forms/mp_e_part92.h"
#include "partners/registerforms.h"
#include "partners/registers/registers.h"
#include "partners/reports/gdpr_part_privola.h"
#include "partners/reports/mp_i_par.h"
#include "partnertest.h"
#include "report/reportdocument.h"
#include "schema/sy_table.h"
#include "support/db/testcompanydb.h"
#include "ui/formregistry.h"
#include "ui/sygrid.h"
#include "ui/sylibclspopupmenu.h"
#include "ui/tdbdate.h"
#include "ui/tdbtext.h"
#include "ui/tdbtextmulti.h"
#include "ui/uitest.h"

using uitest::child;
using uitest::key;
using uitest::onModal;

namespace {

class PartnerForms : public PartnerDbTest {
 protected:
  void SetUp() override {
    PartnerDbTest::SetUp();
    ASSERT_TRUE(sy_table::Table107(db()) && sy_table::Table108(db()));
  }
  QVariantMap stored(const QString& code) {
    return d->row(QStringLiteral("SELECT * FROM PART WHERE PART_SIF = ?"), {code});
  }
};

// Back to the dialog after a nested one closed, the focus on the box.
void focusIn(QWidget* dlg, QWidget* box) {
  dlg->activateWindow();
  (void)QTest::qWaitForWindowActive(dlg, 5000);
  box->setFocus();
}

void fill(QWidget* dlg, const char* name, const QString& text) {
  auto* box = child<TdbText>(dlg, QString::fromLatin1(name));
  focusIn(dlg, box);
  box->clear();
  uitest::type(text);
}

void toTab(QWidget* dlg, const char* key) {
  auto* tabs = child<QTabWidget>(dlg, "TabOne1");
  tabs->setCurrentWidget(child<QWidget>(dlg, QString::fromLatin1(key)));
}

// A row dialog filled by its named boxes and saved with PgDn, opened by the tab's add button.
void addRow(QWidget* dlg, const char* button,
            const std::vector<std::pair<const char*, QString>>& boxes) {
  onModal([boxes](QWidget* row) {
    for (const auto& [name, text] : boxes) fill(row, name, text);
    key(Qt::Key_PageDown);
    EXPECT_FALSE(row->isVisible()) << "row saved";
  });
  child<QPushButton>(dlg, QString::fromLatin1(button))->click();
}

const QString kOib = QStringLiteral("12345678903");
const QString kIban = QStringLiteral("HR6423400091100012348");

}  // namespace

// A partner added with two bank accounts, a delivery address, a vehicle and a note, saved with
// PgDn and opened again with every value.
TEST_P(PartnerForms, AddWithListsAndReopen) {
  openList([&](mp_e_part0* list) {
    onModal([&](QWidget* dlg) {
      EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Dodavanje partnera..."));
      EXPECT_FALSE(child<QPushButton>(dlg, "cmdb_part_pdvid")->isEnabled());
      EXPECT_FALSE(child<QPushButton>(dlg, "cmdb_sudreg_api")->isEnabled());
      fill(dlg, "tdbt_part_sif", QStringLiteral("100"));
      fill(dlg, "tdbt_part_naz", QStringLiteral("Žitna zadruga Đurđevac"));
      fill(dlg, "tdbt_part_uli", QStringLiteral("Šetalište 3"));
      fill(dlg, "tdbt_part_mje", QStringLiteral("Čačinci"));
      fill(dlg, "tdbt_part_oib", kOib);
      fill(dlg, "tdbt_part_ema", QStringLiteral("uprava@zadruga.hr"));
      toTab(dlg, "WEB");
      EXPECT_FALSE(child<TdbText>(dlg, "tdbt_part_webpas")->isEnabled());
      child<QCheckBox>(dlg, "chkb_part_web")->setChecked(true);
      fill(dlg, "tdbt_part_weblog", QStringLiteral("zadruga"));
      fill(dlg, "tdbt_part_webpas", QStringLiteral("lozinka1"));
      toTab(dlg, "DODATNO");
      fill(dlg, "tdbt_part_bugo", QStringLiteral("UG-2024"));
      fill(dlg, "tdbt_part_bugo_add", QStringLiteral("UG-2025, UG-2026"));
      toTab(dlg, "RACUNI");
      addRow(dlg, "cmdb_racuni_dodaj",
             {{"tdbt_dzrn_ban", QString()},
              {"tdbt_dzrn_iban", QStringLiteral("hr64 2340 0091 1000 1234 8")}});
      addRow(dlg, "cmdb_racuni_dodaj",
             {{"tdbt_dzrn_iban", QStringLiteral("HR1210010051863000160")}});
      toTab(dlg, "OTPREMA");
      addRow(dlg, "cmdb_otprema_dodaj", {{"tdbt_daot_naz", QStringLiteral("Skladište Čepin")}});
      toTab(dlg, "VOZILA");
      addRow(dlg, "cmdb_vozila_dodaj", {{"tdbt_vps_reg", QStringLiteral("ĐA-777-ŽŠ")}});
      toTab(dlg, "BILJESKE");
      onModal([](QWidget* note) {
        auto* text = child<TdbTextMulti>(note, "tdbt_dbil_mtxt");
        text->setFocus();
        uitest::type(QStringLiteral("Dogovor o sušenju"));
        key(Qt::Key_F2, Qt::ShiftModifier);
      });
      child<QPushButton>(dlg, "cmdb_biljeske_dodaj")->click();
      EXPECT_EQ(child<SyGrid>(dlg, "TDBGrid_Zrn")->model()->rowCount(), 2);
      focusIn(dlg, child<TdbText>(dlg, "tdbt_part_sif"));
      key(Qt::Key_PageDown);
      EXPECT_FALSE(dlg->isVisible());
    });
    QTest::keyClick(list->tdbg_part(), Qt::Key_F9);
    EXPECT_EQ(list->tdbg_part()->model()->rowCount(), 1);

    // F4: every value is back.
    onModal([&](QWidget* dlg) {
      EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Ispravak partnera..."));
      EXPECT_FALSE(child<TdbText>(dlg, "tdbt_part_sif")->isEnabled());
      EXPECT_EQ(child<TdbText>(dlg, "tdbt_part_naz")->text(),
                QStringLiteral("Žitna zadruga Đurđevac"));
      EXPECT_EQ(child<TdbText>(dlg, "tdbt_part_drz")->text(), QStringLiteral("HR"));
      EXPECT_EQ(child<TdbText>(dlg, "tdbt_part_webpas")->text(), QStringLiteral("lozinka1"));
      EXPECT_EQ(child<TdbText>(dlg, "tdbt_part_bugo")->text(), QStringLiteral("UG-2024"));
      EXPECT_EQ(child<TdbText>(dlg, "tdbt_part_bugo_add")->text(),
                QStringLiteral("UG-2025, UG-2026"));
      EXPECT_EQ(child<SyGrid>(dlg, "TDBGrid_Zrn")->model()->rowCount(), 2);
      EXPECT_EQ(child<SyGrid>(dlg, "TDBGrid_Aot")->model()->rowCount(), 1);
      EXPECT_EQ(child<SyGrid>(dlg, "TDBGrid_Vozila")->model()->rowCount(), 1);
      EXPECT_EQ(child<SyGrid>(dlg, "TDBGrid_Bilj")->model()->rowCount(), 1);
      key(Qt::Key_Escape);
    });
    QTest::keyClick(list->tdbg_part(), Qt::Key_F4);
  });
  const QVariantMap p = stored(QStringLiteral("100"));
  EXPECT_EQ(p.value("PART_MJE").toString(), QStringLiteral("Čačinci"));
  EXPECT_EQ(p.value("PART_BUGO").toString(),
            QStringLiteral("UG-2024             |UG-2025, UG-2026"));
  EXPECT_TRUE(sy_secret::IsProtected(p.value("PART_WEBPAS").toString()));
  EXPECT_EQ(d->column(QStringLiteral(
                "SELECT DZRN_IBAN FROM DZRN WHERE DZRN_PAR = '100' ORDER BY DZRN_IBAN")),
            (QStringList{QStringLiteral("HR1210010051863000160"), kIban}));
  EXPECT_EQ(
      d->scalar(QStringLiteral("SELECT DAOT_SIF FROM DAOT WHERE DAOT_PAR = '100'")).toString(),
      QStringLiteral("001"));
  EXPECT_EQ(
      d->scalar(QStringLiteral("SELECT DVPS_REG FROM DVPS WHERE DVPS_PAR = '100'")).toString(),
      QStringLiteral("ĐA-777-ŽŠ"));
  EXPECT_EQ(
      d->scalar(QStringLiteral("SELECT DBIL_MTXT FROM DBIL WHERE DBIL_PAR = '100'")).toString(),
      QStringLiteral("Dogovor o sušenju"));
  EXPECT_TRUE(d->t.prompts().isEmpty()) << d->t.prompts().join(QLatin1Char('|')).toStdString();
}

// Bad input through the dialog: the message word for word, the focus on the field (on its
// page), nothing stored; cancel stores nothing either.
TEST_P(PartnerForms, BadInputIsRefusedOnItsField) {
  struct Case {
    const char* box;
    const char* value;
    const char* message;
  };
  const Case cases[] = {
      {"tdbt_part_oib", "1234567890", "OIB partnera mora biti duljine 11 znakova!"},
      {"tdbt_part_oib", "12345678904", "OIB partnera nije točno upisan!"},
      {"tdbt_part_iban", "HR65 2340 0091 1000 1234 8", "IBAN nije dobro upisan."},
      {"tdbt_part_ema", "uprava.zadruga.hr", "E-mail adresa partnera nije dobro upisana!"},
  };
  openList([&](mp_e_part0* list) {
    onModal([&](QWidget* dlg) {
      fill(dlg, "tdbt_part_naz", QStringLiteral("Čvor"));
      for (const Case& c : cases) {
        fill(dlg, "tdbt_part_oib", kOib);
        fill(dlg, "tdbt_part_iban", QString());
        fill(dlg, "tdbt_part_ema", QString());
        fill(dlg, c.box, QString::fromUtf8(c.value));
        toTab(dlg, "WEB");
        focusIn(dlg, child<TdbText>(dlg, "tdbt_part_weblog"));
        key(Qt::Key_PageDown);
        ASSERT_FALSE(d->t.messages.empty());
        EXPECT_EQ(d->t.messages.back().prompt, QString::fromUtf8(c.message));
        EXPECT_EQ(uitest::focused(), child<QWidget>(dlg, QString::fromLatin1(c.box))) << c.value;
        EXPECT_EQ(child<QTabWidget>(dlg, "TabOne1")->currentWidget()->objectName(),
                  QStringLiteral("OSNOVNO"));
      }
      key(Qt::Key_Escape);
    });
    QTest::keyClick(list->tdbg_part(), Qt::Key_F9);
  });
  EXPECT_EQ(d->rowCount(QStringLiteral("PART")), 0);
  EXPECT_EQ(d->rowCount(QStringLiteral("DAOT")), 0);
}

// Customer profile 13 offers a seventh discount system, which is stored; choosing it leaves
// the discount and the discount group as they were. Other profiles offer six.
TEST_P(PartnerForms, DiscountSystemSevenForProfile13) {
  for (const int profile : {13, 0}) {
    ctx().session.settings.DCFG_KOR = profile;
    openList([&](mp_e_part0* list) {
      onModal([&](QWidget* dlg) {
        auto* systems = child<QComboBox>(dlg, "cbox_part_rsustav");
        ASSERT_EQ(systems->count(), profile == 13 ? 7 : 6);
        if (profile != 13) return key(Qt::Key_Escape);
        EXPECT_EQ(systems->itemText(6),
                  QStringLiteral("7 - sustav posebnog cjenika za grupu partnera"));
        systems->setCurrentIndex(1);  // groups: the discount off, the group on
        systems->setCurrentIndex(6);
        EXPECT_FALSE(child<QWidget>(dlg, "tdbn_part_orab")->isEnabled());
        EXPECT_TRUE(child<QWidget>(dlg, "cbox_part_rgru")->isEnabled());
        fill(dlg, "tdbt_part_sif", QStringLiteral("700"));
        fill(dlg, "tdbt_part_naz", QStringLiteral("Grupa kupaca"));
        fill(dlg, "tdbt_part_oib", kOib);
        key(Qt::Key_PageDown);
        EXPECT_FALSE(dlg->isVisible());
      });
      QTest::keyClick(list->tdbg_part(), Qt::Key_F9);
    });
  }
  EXPECT_EQ(stored(QStringLiteral("700")).value(QStringLiteral("PART_RSUSTAV")).toInt(), 7);
}

// The search fills the list; F8 on a partner of a document is refused saying where; the
// lookup browser's partner commands open this dialog.
TEST_P(PartnerForms, SearchAndDeleteFromTheList) {
  for (const char* code : {"100", "200"})
    ASSERT_TRUE(
        d->exec(QStringLiteral("INSERT INTO PART (PART_SIF, PART_NAZ, PART_AKT) VALUES (?, ?, 0)"),
                {QString::fromLatin1(code), QStringLiteral("Mlin ") + QLatin1String(code)}));
  ASSERT_TRUE(sy_table::Table241(db()));
  ASSERT_TRUE(
      d->exec(QStringLiteral("INSERT INTO ZDOK2024 (ZDOK_JED, ZDOK_ISP, ZDOK_RBR, ZDOK_DAT, "
                             "ZDOK_PAR) VALUES ('01', 'PRI', 7, ?, '100')"),
              {QDate(2024, 5, 2)}));
  openList([&](mp_e_part0* list) {
    EXPECT_EQ(list->tdbg_part()->model()->rowCount(), 0);
    list->tdbt_krit_npar->setFocus();
    uitest::type(QStringLiteral("mlin"));
    key(Qt::Key_Return);
    ASSERT_EQ(list->tdbg_part()->model()->rowCount(), 2);
    d->t.answers = {SyLibClsMsg::Yes, SyLibClsMsg::Ok, SyLibClsMsg::Yes};
    QTest::keyClick(list->tdbg_part(), Qt::Key_F8);
    EXPECT_EQ(d->rowCount(QStringLiteral("PART")), 2);
    list->tdbg_part()->setCurrentIndex(list->tdbg_part()->model()->index(1, 0));
    QTest::keyClick(list->tdbg_part(), Qt::Key_F8);
    EXPECT_EQ(d->column(QStringLiteral("SELECT PART_SIF FROM PART")),
              QStringList{QStringLiteral("100")});
  });
  const QStringList prompts = d->t.prompts();
  ASSERT_EQ(prompts.size(), 3) << prompts.join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(prompts[0], QStringLiteral("Jeste li sigurni da želite obrisati partnera?"));
  EXPECT_TRUE(prompts[1].startsWith(
      QStringLiteral("Brisanje partnera nije dozvoljeno!\r\nPartner postoji u prometu!")));
  EXPECT_TRUE(prompts[1].contains(QStringLiteral("ZDOK2024")));
  for (const char* entry :
       {"mp_e_part1.Stavka_Add", "mp_e_part1.Stavka_Clone", "mp_e_part1.Stavka_Edit"})
    EXPECT_NE(FormRegistry::Current().ListDialogOf(QLatin1String(entry)), nullptr) << entry;
  // The lookup browser's edit on its own partner list opens the dialog on its current row.
  Recordset browser;
  ASSERT_TRUE(browser.Open(QStringLiteral("SELECT * FROM PART ORDER BY PART_SIF"), db()));
  onModal([](QWidget* dlg) {
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Ispravak partnera..."));
    EXPECT_EQ(child<TdbText>(dlg, "tdbt_part_naz")->text(), QStringLiteral("Mlin 100"));
    focusIn(dlg, child<TdbText>(dlg, "tdbt_part_naz"));
    key(Qt::Key_Escape);
  });
  (*FormRegistry::Current().ListDialogOf(QStringLiteral("mp_e_part1.Stavka_Edit")))(browser,
                                                                                    QString());
}

// The row dialogs: a bank account with a wrong IBAN is refused in its dialog; addresses are
// numbered on; a vehicle code of another partner is refused; a partner saved without an
// address gets "001" with its own address.
TEST_P(PartnerForms, RowDialogsAndTheFirstAddress) {
  ASSERT_TRUE(
      d->exec(QStringLiteral("INSERT INTO DVPS (DVPS_SIF, DVPS_PAR) VALUES ('0007', '999')")));
  ASSERT_TRUE(
      d->exec(QStringLiteral("INSERT INTO PART (PART_SIF, PART_MJE) VALUES ('999', 'Đakovo')")));
  ctx().options.Unos_AutoComplete = 1;
  openList([&](mp_e_part0* list) {
    onModal([&](QWidget* dlg) {
      // Enter in the empty country opens the country lookup; in a filled one it moves on.
      onModal([](QWidget* lookup) {
        EXPECT_EQ(lookup->objectName(), QStringLiteral("sy_brsif"));
        lookup->close();
      });
      focusIn(dlg, child<TdbText>(dlg, "tdbt_part_drz"));
      key(Qt::Key_Return);
      fill(dlg, "tdbt_part_drz", QStringLiteral("HR"));
      key(Qt::Key_Return);
      EXPECT_EQ(uitest::focused(), child<QWidget>(dlg, "tdbt_part_ptt"));
      // A stored code or an unknown currency is refused on leaving its box.
      fill(dlg, "tdbt_part_sif", QStringLiteral("999"));
      focusIn(dlg, child<TdbText>(dlg, "tdbt_part_naz"));
      EXPECT_TRUE(child<TdbText>(dlg, "tdbt_part_sif")->text().isEmpty());
      toTab(dlg, "DODATNO");
      fill(dlg, "tdbt_part_val", QStringLiteral("XYZ"));
      focusIn(dlg, child<TdbText>(dlg, "tdbt_part_opl"));
      EXPECT_TRUE(child<TdbText>(dlg, "tdbt_part_val")->text().isEmpty());
      EXPECT_EQ(d->t.prompts(),
                (QStringList{QStringLiteral("Partner s istom šifrom postoji u evidenciji!"),
                             QStringLiteral("Šifra valute ne postoji u matičnim podacima!")}));
      toTab(dlg, "OSNOVNO");
      // A place completes from the stored ones; what it added stays selected.
      fill(dlg, "tdbt_part_mje", QStringLiteral("Đa"));
      EXPECT_EQ(child<TdbText>(dlg, "tdbt_part_mje")->text(), QStringLiteral("Đakovo"));
      EXPECT_EQ(child<TdbText>(dlg, "tdbt_part_mje")->selectedText(), QStringLiteral("kovo"));
      fill(dlg, "tdbt_part_sif", QStringLiteral("300"));
      fill(dlg, "tdbt_part_naz", QStringLiteral("Sušara Đurić"));
      fill(dlg, "tdbt_part_uli", QStringLiteral("Ulica 1"));
      fill(dlg, "tdbt_part_oib", kOib);
      toTab(dlg, "RACUNI");
      onModal([&](QWidget* row) {
        fill(row, "tdbt_dzrn_iban", QStringLiteral("HR65 2340 0091 1000 1234 8"));
        key(Qt::Key_PageDown);
        EXPECT_TRUE(row->isVisible());
        EXPECT_EQ(d->t.messages.back().prompt, QStringLiteral("IBAN nije dobro upisan."));
        key(Qt::Key_Escape);
      });
      child<QPushButton>(dlg, "cmdb_racuni_dodaj")->click();
      EXPECT_EQ(child<SyGrid>(dlg, "TDBGrid_Zrn")->model()->rowCount(), 0);
      toTab(dlg, "VOZILA");
      onModal([&](QWidget* row) {
        EXPECT_EQ(child<TdbText>(row, "tdbt_vps_sif")->text(), QStringLiteral("0008"));
        fill(row, "tdbt_vps_sif", QStringLiteral("0007"));
        key(Qt::Key_PageDown);
        EXPECT_EQ(d->t.messages.back().prompt, QStringLiteral("Šifra postoji u evidenciji!"));
        EXPECT_TRUE(child<TdbText>(row, "tdbt_vps_sif")->text().isEmpty());
        key(Qt::Key_Escape);
      });
      child<QPushButton>(dlg, "cmdb_vozila_dodaj")->click();
      focusIn(dlg, child<TdbText>(dlg, "tdbt_part_naz"));
      key(Qt::Key_PageDown);
      EXPECT_FALSE(dlg->isVisible());
    });
    QTest::keyClick(list->tdbg_part(), Qt::Key_F9);
    // Edit: the stored address is listed, and the next one proposed is "002".
    onModal([&](QWidget* dlg) {
      toTab(dlg, "OTPREMA");
      EXPECT_EQ(child<SyGrid>(dlg, "TDBGrid_Aot")->model()->rowCount(), 1);
      onModal([](QWidget* row) {
        EXPECT_EQ(child<TdbText>(row, "tdbt_daot_sif")->text(), QStringLiteral("002"));
        key(Qt::Key_Escape);
      });
      child<QPushButton>(dlg, "cmdb_otprema_dodaj")->click();
      focusIn(dlg, child<SyGrid>(dlg, "TDBGrid_Aot"));
      key(Qt::Key_Escape);
    });
    QTest::keyClick(list->tdbg_part(), Qt::Key_F4);
  });
  const QVariantMap a = d->row(QStringLiteral("SELECT * FROM DAOT WHERE DAOT_PAR = '300'"));
  EXPECT_EQ(a.value("DAOT_SIF").toString(), QStringLiteral("001"));
  EXPECT_EQ(a.value("DAOT_NAZ").toString(), QStringLiteral("Sušara Đurić"));
  EXPECT_EQ(a.value("DAOT_ULI").toString(), QStringLiteral("Ulica 1"));
  EXPECT_EQ(d->rowCount(QStringLiteral("DZRN")), 0);
  EXPECT_EQ(d->rowCount(QStringLiteral("DVPS")), 1);
}

// The bulk change of the status from the list's context menu, after the administrator
// password: the partners of the range with the old status get the new one.
TEST_P(PartnerForms, BulkStatusFromTheList) {
  for (const char* code : {"100", "200", "300"})
    ASSERT_TRUE(d->exec(
        QStringLiteral("INSERT INTO PART (PART_SIF, PART_NAZ, PART_ISTA) VALUES (?, 'Mlin', ?)"),
        {QString::fromLatin1(code), QLatin1String(code[0] == '3' ? "P" : "O")}));
  openList([&](mp_e_part0* list) {
    list->tdbt_krit_npar->setFocus();
    key(Qt::Key_Return);
    onModal([](QWidget* password) {
      child<TdbText>(password, "tdbt_superadmin")->setText(sy_admin::DefaultAdministratorPassword);
      onModal([](QWidget* bulk) {
        EXPECT_EQ(bulk->windowTitle(), QStringLiteral("Promjena statusa partnera..."));
        EXPECT_EQ(child<TdbText>(bulk, "tdbt_status_krit_par_od")->text(), QStringLiteral("100"));
        child<TdbText>(bulk, "tdbt_status_krit_par_do")->setValue(QStringLiteral("300"));
        child<QComboBox>(bulk, "cbox_status_krit_ista_old")->setCurrentIndex(2);  // O
        child<QComboBox>(bulk, "cbox_status_krit_ista_new")->setCurrentIndex(3);  // T
        child<TdbDate>(bulk, "tdbd_status_krit_dsta")->setValue(QDate(2024, 6, 1));
        child<QPushButton>(bulk, "cmdb_status_uredu")->click();
        child<QPushButton>(bulk, "cmdb_status_odustani")->click();
      });
      child<QPushButton>(password, "cmdb_uredu")->click();
    });
    Q_EMIT list->PopUpMenu1->ItemClick(QStringLiteral("edit_ista"));
  });
  EXPECT_EQ(d->column(QStringLiteral("SELECT PART_ISTA FROM PART ORDER BY PART_SIF")),
            (QStringList{QStringLiteral("T"), QStringLiteral("T"), QStringLiteral("P")}));
  EXPECT_EQ(d->t.prompts(), QStringList{QStringLiteral("Status partnera O promjenjen je u T")});
}

// The code change from the list: the merge question comes only for a code in use, the
// documents follow the partner, and an empty new code is refused before anything is asked.
TEST_P(PartnerForms, CodeChangeFromTheList) {
  for (const char* code : {"100", "200"})
    ASSERT_TRUE(d->exec(QStringLiteral("INSERT INTO PART (PART_SIF, PART_NAZ) VALUES (?, 'Mlin')"),
                        {QString::fromLatin1(code)}));
  ASSERT_TRUE(sy_table::Table241(db()));
  ASSERT_TRUE(d->exec(QStringLiteral("INSERT INTO ZDOK2024 (ZDOK_JED, ZDOK_ISP, ZDOK_RBR, "
                                     "ZDOK_DAT, ZDOK_PAR) VALUES ('01', 'PRI', 7, ?, '100')"),
                      {QDate(2024, 5, 2)}));
  d->t.answers = {SyLibClsMsg::Ok, SyLibClsMsg::Yes, SyLibClsMsg::Ok};
  openList([&](mp_e_part0* list) {
    list->tdbt_krit_npar->setFocus();
    key(Qt::Key_Return);
    onModal([](QWidget* password) {
      child<TdbText>(password, "tdbt_superadmin")->setText(sy_admin::DefaultAdministratorPassword);
      onModal([](QWidget* dlg) {
        EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Promjena šifre partnera..."));
        EXPECT_EQ(child<TdbText>(dlg, "tdbt_krit_oldsif")->text(), QStringLiteral("100"));
        child<QPushButton>(dlg, "cmdb_uredu")->click();  // no new code
        child<TdbText>(dlg, "tdbt_krit_oldsif")->setValue(QStringLiteral("100"));
        child<TdbText>(dlg, "tdbt_krit_newsif")->setValue(QStringLiteral("300"));
        child<QPushButton>(dlg, "cmdb_uredu")->click();
        EXPECT_TRUE(child<TdbText>(dlg, "tdbt_krit_newsif")->text().isEmpty());
        child<QPushButton>(dlg, "cmdb_odustani")->click();
      });
      child<QPushButton>(password, "cmdb_uredu")->click();
    });
    // The toolbar's "Prom.ID" runs the menu's "edit_sif".
    auto* tbkey = list->findChild<QAction*>(QStringLiteral("tbkey"));
    ASSERT_NE(tbkey, nullptr);
    EXPECT_EQ(tbkey->toolTip(), QStringLiteral("Promjeni šifru partnera"));
    tbkey->trigger();
  });
  EXPECT_EQ(d->t.prompts(),
            (QStringList{QStringLiteral("Stara i nova šifra partnera moraju biti upisane!"),
                         QStringLiteral("Ova operacija mijenja šifru partnera u svim tabelama.\r\n"
                                        "Nastavak operacije?\r\n"),
                         QStringLiteral("Šifra partnera 100 promjenjena u 300")}));
  EXPECT_EQ(d->column(QStringLiteral("SELECT PART_SIF FROM PART WHERE PART_CHID_OLDSIF = '100'")),
            QStringList{QStringLiteral("300")});
  EXPECT_EQ(d->column(QStringLiteral("SELECT ZDOK_PAR FROM ZDOK2024")),
            QStringList{QStringLiteral("300")});
}

// The file tab: the preview names a bad row and keeps "&U redu" off; a good file runs whole.
TEST_P(PartnerForms, CodeChangeFromAFile) {
  for (const char* code : {"100", "200"})
    ASSERT_TRUE(d->exec(QStringLiteral("INSERT INTO PART (PART_SIF, PART_NAZ) VALUES (?, 'Mlin')"),
                        {QString::fromLatin1(code)}));
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("sifre.txt"));
  const auto write = [&](const QByteArray& text) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
  };
  Recordset list;
  ASSERT_TRUE(list.Open(QStringLiteral("SELECT * FROM PART ORDER BY PART_SIF"), db()));
  mp_e_part92 dlg(nullptr, list);
  dlg.tdbt_tabela_ascii_file->setValue(path);
  dlg.cbox_tabela_importfile_delimiter->setCurrentIndex(2);  // ";"
  write("POLJE1;POLJE2\n100;300\n999;400\n");
  dlg.cmdb_tabela_ascii_file_ucitaj->click();
  ASSERT_EQ(dlg.lview_tabela_ascii_file->topLevelItemCount(), 2);
  EXPECT_EQ(dlg.lview_tabela_ascii_file->topLevelItem(1)->text(2),
            QStringLiteral("GREŠKA - stara šifra partnera nije pronađen u datoteci partnera"));
  EXPECT_FALSE(dlg.cmdb_tabela_uredu->isEnabled());
  write("POLJE1;POLJE2\n100;300\n200;300\n");
  dlg.cmdb_tabela_ascii_file_ucitaj->click();
  ASSERT_TRUE(dlg.cmdb_tabela_uredu->isEnabled());
  d->t.answers = {SyLibClsMsg::Yes, SyLibClsMsg::Ok};
  dlg.cmdb_tabela_uredu->click();
  EXPECT_EQ(d->t.prompts(),
            (QStringList{QStringLiteral("Datoteka sadrži neispravne retke (stupac \"Kontrola\")!"),
                         QStringLiteral("Promjena šifri?"),
                         QStringLiteral("Import podataka uspješno završen!")}));
  EXPECT_EQ(d->column(QStringLiteral("SELECT PART_SIF FROM PART ORDER BY PART_SIF")),
            (QStringList{QStringLiteral("200"), QStringLiteral("300")}));
}

// Shift+F9 clones the current partner under the next code: its data and bank accounts come
// along, its vehicles (whose codes are unique) do not.
TEST_P(PartnerForms, CloneTheCurrentPartner) {
  ASSERT_TRUE(d->exec(QStringLiteral("INSERT INTO PART (PART_SIF, PART_NAZ, PART_OIB, PART_DRZ) "
                                     "VALUES ('100', 'Mlin Šarić', ?, 'HR')"),
                      {kOib}));
  ASSERT_TRUE(
      d->exec(QStringLiteral("INSERT INTO DZRN (DZRN_PAR, DZRN_IBAN) VALUES ('100', ?)"), {kIban}));
  ASSERT_TRUE(
      d->exec(QStringLiteral("INSERT INTO DVPS (DVPS_SIF, DVPS_PAR) VALUES ('0001', '100')")));
  d->t.answers = {SyLibClsMsg::Yes};  // the same OIB: go on
  openList([&](mp_e_part0* list) {
    list->tdbt_krit_npar->setFocus();
    key(Qt::Key_Return);
    onModal([&](QWidget* dlg) {
      EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Dodavanje partnera..."));
      EXPECT_EQ(child<TdbText>(dlg, "tdbt_part_sif")->text(), QStringLiteral("101"));
      EXPECT_EQ(child<TdbText>(dlg, "tdbt_part_naz")->text(), QStringLiteral("Mlin Šarić"));
      EXPECT_EQ(child<SyGrid>(dlg, "TDBGrid_Zrn")->model()->rowCount(), 1);
      EXPECT_EQ(child<SyGrid>(dlg, "TDBGrid_Vozila")->model()->rowCount(), 0);
      focusIn(dlg, child<TdbText>(dlg, "tdbt_part_naz"));
      key(Qt::Key_PageDown);
      EXPECT_FALSE(dlg->isVisible());
    });
    QTest::keyClick(list->tdbg_part(), Qt::Key_F9, Qt::ShiftModifier);
    EXPECT_EQ(list->tdbg_part()->model()->rowCount(), 2);
  });
  EXPECT_EQ(d->column(QStringLiteral("SELECT DZRN_PAR FROM DZRN ORDER BY DZRN_PAR")),
            (QStringList{QStringLiteral("100"), QStringLiteral("101")}));
  EXPECT_EQ(d->rowCount(QStringLiteral("DVPS")), 1);
  EXPECT_EQ(
      d->t.prompts(),
      QStringList{QStringLiteral("Partner s istim OIB brojem postoji u evidenciji!\r\nNastavak?")});
}

// A document's unknown partner: the dialog opens filled, its first delivery address from the
// delivery texts, and the code saved comes back.
TEST_P(PartnerForms, AddNewWithTheDocumentsData) {
  onModal([&](QWidget* dlg) {
    EXPECT_EQ(child<TdbText>(dlg, "tdbt_part_naz")->text(), QStringLiteral("Farma Kožić"));
    EXPECT_EQ(child<TdbText>(dlg, "tdbt_part_oib")->text(), kOib);
    focusIn(dlg, child<TdbText>(dlg, "tdbt_part_naz"));
    key(Qt::Key_PageDown);
  });
  const QVariant code = FormRegistry::Current().Run(
      QStringLiteral("mp_e_part1.Stavka_AddNew"),
      {QStringLiteral("Farma Kožić"), QString(), QStringLiteral("Polje 2"), QStringLiteral("HR"),
       QStringLiteral("31000"), QStringLiteral("Osijek"), kOib, QStringLiteral("farma@kozic.hr"),
       QString(), QStringLiteral("Ekonomija Tenja"), QString(), QStringLiteral("Tenjska 9"),
       QStringLiteral("HR"), QStringLiteral("31207"), QStringLiteral("Tenja"), 17});
  EXPECT_EQ(code.toString(), QStringLiteral("0001"));
  EXPECT_EQ(stored(QStringLiteral("0001")).value("PART_WEBID").toInt(), 17);
  const QVariantMap a = d->row(QStringLiteral("SELECT * FROM DAOT WHERE DAOT_PAR = '0001'"));
  EXPECT_EQ(a.value("DAOT_NAZ").toString(), QStringLiteral("Ekonomija Tenja"));
  EXPECT_EQ(a.value("DAOT_MJE").toString(), QStringLiteral("Tenja"));
}

// The further contract numbers: a row deleted in their list (F8) and the list's OK leave the
// others in the partner's box; the editor rewrites the list line by line.
TEST_P(PartnerForms, FurtherContractNumbers) {
  openList([&](mp_e_part0* list) {
    onModal([&](QWidget* dlg) {
      toTab(dlg, "DODATNO");
      fill(dlg, "tdbt_part_bugo_add", QStringLiteral("A1|B2"));
      onModal([](QWidget* numbers) {
        EXPECT_EQ(numbers->windowTitle(), QStringLiteral("Dodatni brojevi ugovora"));
        auto* grid = child<SyGrid>(numbers, "TDBGrid1");
        ASSERT_EQ(grid->model()->rowCount(), 2);
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(0, 0));
        key(Qt::Key_F8);
        onModal([](QWidget* editor) {
          auto* text = child<TdbTextMulti>(editor, "rtxt_krit_txt");
          EXPECT_EQ(text->toPlainText(), QStringLiteral("B2"));
          text->setText(QStringLiteral("B2\r\n\r\nČ-3"));
          child<QPushButton>(editor, "cmdb_uredu")->click();
        });
        child<QPushButton>(numbers, "cmdb_sta_edit")->click();
        EXPECT_EQ(grid->model()->rowCount(), 3);
        child<QPushButton>(numbers, "cmdb_uredu")->click();
      });
      child<QPushButton>(dlg, "cmdb_part_bugo_addbugo")->click();
      EXPECT_EQ(child<TdbText>(dlg, "tdbt_part_bugo_add")->text(), QStringLiteral("B2|Č-3"));
      focusIn(dlg, child<TdbText>(dlg, "tdbt_part_bugo_add"));
      key(Qt::Key_Escape);
    });
    QTest::keyClick(list->tdbg_part(), Qt::Key_F9);
  });
}

namespace {

// The registers as the tests answer them: what was asked, and a fixed entity.
class RegistersStandIn : public partner_registers::Registers {
 public:
  QStringList BusinessEntity(bool takeOver) override {
    calls << (takeOver ? QStringLiteral("preuzmi") : QStringLiteral("traži"));
    return {kOib,
            QStringLiteral("080012345"),
            QStringLiteral("ŽITO d.d."),
            QStringLiteral("Žito"),
            QStringLiteral("Trg slobode"),
            QStringLiteral("5"),
            QStringLiteral("14"),
            QString(),
            QString(),
            QString(),
            QString(),
            QString(),
            QStringLiteral("Čačinci"),
            QStringLiteral("info@zito.hr")};
  }
  void Vies(const QString& vatId) override { calls << QStringLiteral("VIES ") + vatId; }
  QStringList SubjectInformation(const QString&, const QString&, const QString&) override {
    return {QStringLiteral("eracun@zito.hr"), QString()};
  }
  void AmsCheck(const QString&, const QString&, const QString&, const QString&) override {}
  QStringList calls;
};

}  // namespace

// With a client the register buttons work: an entity taken over fills a new partner, its post
// code found by the place; the VAT check gets the number typed.
TEST_P(PartnerForms, OutsideRegistersThroughTheirClient) {
  ASSERT_TRUE(sy_table::Table189(db()));
  ASSERT_TRUE(d->exec(QStringLiteral("INSERT INTO DPTT (DPTT_BROJ, DPTT_NAZIV, DPTT_NASELJE, "
                                     "DPTT_DATUM) VALUES ('33514', 'Čačinci', 'ČAČINCI', ?)"),
                      {QDate(2024, 1, 1)}));
  ctx().session.settings.TRGOTPAD = 1;
  auto standIn = std::make_shared<RegistersStandIn>();
  partner_registers::Current().registers = standIn;
  openList([&](mp_e_part0* list) {
    onModal([&](QWidget* dlg) {
      child<QPushButton>(dlg, "cmdb_sudreg_api")->click();
      EXPECT_EQ(child<TdbText>(dlg, "tdbt_part_oib")->text(), kOib);
      EXPECT_EQ(child<TdbText>(dlg, "tdbt_part_naz")->text(), QStringLiteral("Žito"));
      EXPECT_EQ(child<TdbText>(dlg, "tdbt_part_uli")->text(), QStringLiteral("Trg slobode 5"));
      EXPECT_EQ(child<TdbText>(dlg, "tdbt_part_ptt")->text(), QStringLiteral("33514"));
      EXPECT_EQ(child<TdbText>(dlg, "tdbt_part_ema")->text(), QStringLiteral("info@zito.hr"));
      fill(dlg, "tdbt_part_pdvid", QStringLiteral("HR") + kOib);
      child<QPushButton>(dlg, "cmdb_part_pdvid")->click();
      child<QPushButton>(dlg, "cmdb_part_eracun_getsubjectinformation")->click();
      EXPECT_EQ(child<TdbText>(dlg, "tdbt_part_eracunemail")->text(),
                QStringLiteral("eracun@zito.hr"));
      focusIn(dlg, child<TdbText>(dlg, "tdbt_part_sif"));
      key(Qt::Key_Escape);
    });
    QTest::keyClick(list->tdbg_part(), Qt::Key_F9);
  });
  EXPECT_EQ(standIn->calls,
            (QStringList{QStringLiteral("preuzmi"), QStringLiteral("VIES HR") + kOib}));
  EXPECT_EQ(d->rowCount(QStringLiteral("PART")), 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, PartnerForms, ::testing::ValuesIn(testProviders()), providerName);

// The e-invoice export from the list: without a ticked column it only beeps and stays open;
// confirmed with its defaults the wizard gets the names and OIBs of the marked partners.
TEST_P(PartnerForms, EracunExportFromTheList) {
  ASSERT_TRUE(sy_table::Table005(db()));
  ASSERT_TRUE(d->exec(QStringLiteral("INSERT INTO PART (PART_SIF, PART_NAZ, PART_OIB, "
                                     "PART_ERACUN) VALUES ('100', 'Žitar', ?, 1), "
                                     "('200', 'Mlin', '', 0)"),
                      {kOib}));
  QString wizardName;
  QStringList exported;
  FormRegistry::Current().Add(QStringLiteral("sy_dbexport.Form_Init"), [&](const QVariantList& a) {
    wizardName = a.value(0).toString();
    auto* rs = qobject_cast<Recordset*>(a.value(1).value<QObject*>());
    for (int r = 0; rs && r < rs->VisibleRowCount(); ++r)
      for (int f = 0; f < rs->FieldCount(); ++f)
        exported << rs->FieldName(f) + QLatin1Char('=') + rs->ValueAt(r, f).toString();
    return QVariant(true);
  });
  openList([&](mp_e_part0* list) {
    list->tdbt_krit_npar->setFocus();
    key(Qt::Key_Return);
    onModal([&](QWidget* dlg) {
      EXPECT_EQ(dlg->objectName(), QStringLiteral("mp_e_part72"));
      EXPECT_TRUE(child<QCheckBox>(dlg, "chkb_part_eracun")->isChecked());
      child<QCheckBox>(dlg, "chkb_part_naz")->setChecked(false);
      child<QCheckBox>(dlg, "chkb_part_oib")->setChecked(false);
      child<QPushButton>(dlg, "cmdb_uredu")->click();
      EXPECT_TRUE(dlg->isVisible()) << "nothing ticked: the dialog stays";
      EXPECT_TRUE(wizardName.isEmpty());
      child<QCheckBox>(dlg, "chkb_part_naz")->setChecked(true);
      child<QCheckBox>(dlg, "chkb_part_oib")->setChecked(true);
      child<QPushButton>(dlg, "cmdb_uredu")->click();
      EXPECT_FALSE(dlg->isVisible());
    });
    Q_EMIT list->PopUpMenu1->ItemClick(QStringLiteral("eracun_export"));
  });
  EXPECT_EQ(wizardName, QStringLiteral("PARTERACUN"));
  EXPECT_EQ(exported,
            (QStringList{QStringLiteral("PART_NAZ=Žitar"), QStringLiteral("PART_OIB=") + kOib}));
}

// The partner import from the list: a sheet read into the grid, imported after the
// question, the list read again; "&Import" stays off until the next load.
TEST_P(PartnerForms, SpreadsheetImportFromTheList) {
  ASSERT_TRUE(sy_table::Table188(db()));
  for (const char* f : {"PART_SIF", "PART_NAZ", "PART_MJE"})
    ASSERT_TRUE(d->exec(QStringLiteral("INSERT INTO DXLS (DXLS_TABLENAME, DXLS_XLSCOLUMN, "
                                       "DXLS_FIELDNAME) VALUES ('PART', ?, ?)"),
                        {double(d->rowCount(QStringLiteral("DXLS"))), QString::fromLatin1(f)}));
  // The sheet has no place column: a stored partner keeps its place.
  ASSERT_TRUE(
      d->exec(QStringLiteral("INSERT INTO PART (PART_SIF, PART_NAZ, PART_MJE) VALUES "
                             "('300', 'Stari naziv', 'Našice')")));
  Recordset sheet;
  for (const char* f : {"SIFRA", "NAZIV"})
    sheet.Fields().Append(QString::fromLatin1(f), AdoType::VarWChar, 50);
  ASSERT_TRUE(sheet.Open());
  for (const char* code : {"300", "400"}) {
    sheet.AddNew();
    sheet.Fields(0).SetValue(QString::fromLatin1(code));
    sheet.Fields(1).SetValue(QStringLiteral("Šljunčara Đurđenovac ") + QLatin1String(code));
    ASSERT_TRUE(sheet.Update());
  }
  exchange::ExportOptions o;
  o.format = exchange::ExportFormat::Xlsx;
  o.path = d->t.path(QStringLiteral("partneri.xlsx"));
  o.fields = QStringList{QStringLiteral("SIFRA"), QStringLiteral("NAZIV")};
  ASSERT_TRUE(exchange::ExportRecordset(sheet, o).ok);
  d->t.answers = {SyLibClsMsg::Yes, SyLibClsMsg::Ok};
  openList([&](mp_e_part0* list) {
    onModal([&](QWidget* dlg) {
      auto* import = child<QPushButton>(dlg, "cmdb_import");
      EXPECT_FALSE(import->isEnabled());
      child<TdbText>(dlg, "tdbt_file")->setValue(o.path);
      child<QPushButton>(dlg, "cmdb_file_ucitaj")->click();
      EXPECT_EQ(child<SyGrid>(dlg, "TDBGrid1")->model()->rowCount(), 2);
      ASSERT_TRUE(import->isEnabled());
      import->click();
      EXPECT_FALSE(import->isEnabled());
      child<QPushButton>(dlg, "cmdb_zatvori")->click();
    });
    Q_EMIT list->PopUpMenu1->ItemClick(QStringLiteral("import_xls"));
  });
  EXPECT_EQ(d->t.prompts(),
            (QStringList{QStringLiteral("Ova operacija dodaje nove ili ažurira postojeće partnere "
                                        "po šifri partnera\r\nNastavak?\r\n"),
                         QStringLiteral("Uvoz podataka uspješno završen!")}));
  EXPECT_EQ(d->column(QStringLiteral(
                "SELECT PART_NAZ || '|' || COALESCE(PART_MJE, '') FROM PART ORDER BY PART_SIF")),
            (QStringList{QStringLiteral("Šljunčara Đurđenovac 300|Našice"),
                         QStringLiteral("Šljunčara Đurđenovac 400|")}));
  EXPECT_EQ(d->rowCount(QStringLiteral("DAOT")), 2);
}

// The list print from the list: codes "Od/Do" need both codes; then the chosen partners are
// printed into the preview.
TEST_P(PartnerForms, ListPrintChecksItsCriteria) {
  for (const char* code : {"100", "200", "300"})
    ASSERT_TRUE(
        d->exec(QStringLiteral("INSERT INTO PART (PART_SIF, PART_NAZ) VALUES (?, ?)"),
                {QString::fromLatin1(code), QStringLiteral("Mlin ") + QLatin1String(code)}));
  d->t.answers = {SyLibClsMsg::Ok};
  int pages = -1;
  openList([&](mp_e_part0* list) {
    onModal([&](QWidget* w) {
      auto* print = qobject_cast<mp_i_par*>(w);
      ASSERT_NE(print, nullptr);
      EXPECT_EQ(print->windowTitle(), QStringLiteral("Partneri - ispis"));
      print->cbox_par_tip->setCurrentIndex(0);
      print->tdbt_krit_par_od->setValue(QStringLiteral("200"));
      EXPECT_FALSE(print->cmdb_uredu_Click());
      print->tdbt_krit_par_do->setValue(QStringLiteral("300"));
      EXPECT_TRUE(print->cmdb_uredu_Click());
      pages = print->doc.pageCount();
      print->close();
    });
    Q_EMIT list->PopUpMenu1->ItemClick(QStringLiteral("print"));
  });
  EXPECT_EQ(d->t.prompts(), QStringList{QStringLiteral("Šifra partnera mora biti popunjena!")});
  EXPECT_EQ(pages, 1);
}

// The e-invoice import from the list: the sheet's rows in the list, the partners of the OIB
// marked after the question, the row without a valid address named afterwards.
TEST_P(PartnerForms, EracunImportFromTheList) {
  ASSERT_TRUE(d->exec(
      QStringLiteral("INSERT INTO PART (PART_SIF, PART_NAZ, PART_OIB) VALUES ('100', 'Mlin', ?)"),
      {kOib}));
  Recordset sheet;
  for (const char* f : {"RB", "OIB", "NAZIV", "MAIL", "STATUS"})
    sheet.Fields().Append(QString::fromLatin1(f), AdoType::VarWChar, 50);
  ASSERT_TRUE(sheet.Open());
  const QStringList rows[] = {{"1", kOib, "Mlin", "racuni@mlin.hr", "aktivan"},
                              {"2", kOib, "Mlin", "bez-adrese", ""}};
  for (const QStringList& r : rows) {
    sheet.AddNew();
    for (int i = 0; i < r.size(); ++i) sheet.Fields(i).SetValue(r[i]);
    ASSERT_TRUE(sheet.Update());
  }
  exchange::ExportOptions o;
  o.format = exchange::ExportFormat::Xlsx;
  o.path = d->t.path(QStringLiteral("eracun.xlsx"));
  for (int i = 0; i < sheet.FieldCount(); ++i) o.fields << sheet.FieldName(i);
  ASSERT_TRUE(exchange::ExportRecordset(sheet, o).ok);
  d->t.answers = {SyLibClsMsg::Yes, SyLibClsMsg::Ok, SyLibClsMsg::Ok};
  openList([&](mp_e_part0* list) {
    onModal([&](QWidget* dlg) {
      child<TdbText>(dlg, "tdbt_file")->setValue(o.path);
      child<QPushButton>(dlg, "cmdb_file_ucitaj")->click();
      auto* rowsShown = child<QTreeWidget>(dlg, "ListView1");
      ASSERT_EQ(rowsShown->topLevelItemCount(), 2);
      EXPECT_EQ(rowsShown->topLevelItem(0)->text(2), QStringLiteral("racuni@mlin.hr"));
      child<QPushButton>(dlg, "cmdb_import")->click();
      EXPECT_FALSE(child<QPushButton>(dlg, "cmdb_import")->isEnabled());
      child<QPushButton>(dlg, "cmdb_zatvori")->click();
    });
    Q_EMIT list->PopUpMenu1->ItemClick(QStringLiteral("eracun_import"));
  });
  EXPECT_EQ(d->t.prompts(),
            (QStringList{QStringLiteral("Uvoz podataka u bazu?"),
                         QStringLiteral("Uvoz podataka uspješno završen!"),
                         QStringLiteral("Preskočeni redovi datoteke:\r\nRedak 3: e-mail adresa "
                                        "\"bez-adrese\" nije ispravna.")}));
  EXPECT_EQ(stored(QStringLiteral("100")).value(QStringLiteral("PART_ERACUNEMAIL")),
            QStringLiteral("racuni@mlin.hr"));
}

// The consent form from the list: the boxes left ticked are listed, renumbered.
TEST_P(PartnerForms, ConsentFormFromTheList) {
  QStringList printed;
  openList([&](mp_e_part0* list) {
    onModal([&](QWidget* w) {
      auto* form = qobject_cast<gdpr_part_privola*>(w);
      ASSERT_NE(form, nullptr);
      EXPECT_EQ(form->tdbt_krit_svrha->text(), QStringLiteral("evidencije kupaca"));
      form->chkb_krit_podaci[1]->setChecked(false);
      form->cmdb_uredu->click();
      for (const ReportFlowItem& item : form->doc.flow())
        for (const ReportFlowCell& cell : item.cells)
          if (!cell.text.trimmed().isEmpty()) printed << cell.text;
      form->close();
    });
    Q_EMIT list->PopUpMenu1->ItemClick(QStringLiteral("gdpr"));
  });
  EXPECT_TRUE(printed.contains(QStringLiteral("PRIVOLA")));
  EXPECT_TRUE(printed.contains(QStringLiteral("2. OIB")));
  EXPECT_TRUE(printed.contains(QStringLiteral("5. IBAN")));
  EXPECT_FALSE(printed.contains(QStringLiteral("2. Adresa")));
}
