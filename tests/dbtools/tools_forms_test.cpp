#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include "codes/sy_admin.h"
#include "company/recordset.h"
#include "company/sylibclscompany.h"
#include "dbtools/backup/dbbackup.h"
#include "dbtools/backup/sy_dbbck.h"
#include "dbtools/compact/sy_dbcom.h"
#include "dbtools/forms/sy_dbexport.h"
#include "dbtools/registerforms.h"
#include "dbtools/structure/sy_dbstr.h"
#include "dbtools/structure/tablecheck.h"
#include "dbtools/version/sy_chkver.h"
#include "schema/sy_table.h"
#include "ui/formregistry.h"
#include "ui/sygrid.h"
#include "ui/tdbtext.h"
#include "ui/uitest.h"
#include "unitstable.h"

using uitest::child;
using uitest::onModal;

namespace {

const QString kQuestion = QStringLiteral(
    "Ova operacija provjerava i mijenja strukturu tabela u bazi podaktaka.\n"
    "Prije izvođenja ove operacije obvezno napravite arhivu baze podataka (backup)!\n"
    "Nastavak?\n");

// A small company: its settings row, the units with their index missing, and the
// contracts with a few rows; the tools registered as the shell registers them.
class ToolForms : public CompanyDbTest {
 protected:
  void SetUp() override {
    CompanyDbTest::SetUp();
    ctx().CheckTableExist = 1;
    ASSERT_TRUE(sy_table::TableByCode(db(), "TABLE132", "DCFG"));
    ASSERT_TRUE(d->exec("INSERT INTO DCFG (DCFG_SIF, DCFG_VER) VALUES ('1', '0.0.0')"));
    ASSERT_TRUE(sy_table::TableByCode(db(), "TABLE141", "DUGO"));
    for (const char* code : {"1", "2", "3"})
      ASSERT_TRUE(d->exec("INSERT INTO DUGO (DUGO_SIF) VALUES (?)", {QString::fromLatin1(code)}));
    unitstable::Make(*d, unitstable::Fields(db()), {}, 7);
    ctx().CheckTableExist = 0;
    ctx().session.settings.DCFG_VER = QStringLiteral("0.0.0");
    folder = d->t.path("MojaFirma");
    ASSERT_TRUE(QDir().mkpath(folder));
    d->company.CompanyPath = folder;
    ASSERT_TRUE(d->company.WriteFirma(folder));
    dbtools::RegisterForms(FormRegistry::Current());
  }
  // Opens a tool by its registered name and runs then() on its window.
  template <class Form>
  void open(const QString& name, const QVariantList& args, const std::function<void(Form*)>& then) {
    bool seen = false;
    onModal([&](QWidget* w) {
      auto* form = qobject_cast<Form*>(w);
      ASSERT_NE(form, nullptr) << w->metaObject()->className();
      seen = true;
      then(form);
      if (form->isVisible()) form->reject();
    });
    EXPECT_TRUE(FormRegistry::Current().Run(name, args).toBool());
    EXPECT_TRUE(seen);
  }
  // Ticks the row of a table by a click on its box.
  static void tick(sy_dbstr* f, const QString& table) {
    Recordset* rs = f->TDBGrid1->recordset();
    ASSERT_TRUE(unitstable::Seek(*rs, table));
    const int row = rs->RowOfBookmark(rs->Bookmark());
    const QModelIndex box = f->TDBGrid1->model()->index(row, 0);
    f->TDBGrid1->scrollTo(box);
    QTest::mouseClick(f->TDBGrid1->viewport(), Qt::LeftButton, {},
                      f->TDBGrid1->visualRect(box).center());
  }
  static int ticked(Recordset& rs) {
    int n = 0;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) n += rs.Fields("TMP_SELTAB").Value().toInt();
    return n;
  }
  QString version() { return d->scalar("SELECT DCFG_VER FROM DCFG").toString(); }
  QString folder;
};

}  // namespace

// The structure tool lists the catalogue, ticks by click and by the two buttons (the day
// tables never by "&Označi sve"), counts, asks before the check and mends the ticked table.
TEST_P(ToolForms, StructureToolTicksCountsAndMends) {
  open<sy_dbstr>("sy_dbstr", {1, QVariant()}, [&](sy_dbstr* f) {
    EXPECT_EQ(f->windowTitle(), "Baza podataka");
    EXPECT_EQ(f->label_oldver->text(), "Verzija baze podataka: 0.0.0");
    EXPECT_EQ(f->label_newver->text(), "Verzija programa: " + tablecheck::ProgramVersion());
    EXPECT_EQ(f->label_brojtabela->text(), "#TAB:3");
    EXPECT_TRUE(f->cmdb_change_structure->isEnabled());
    EXPECT_TRUE(f->cmdb_export->isEnabled());
    EXPECT_TRUE(f->cmdb_import->isEnabled());
    EXPECT_FALSE(f->chkb_check_droptable->isChecked());
    EXPECT_EQ(
        uitest::item<QLabel>(f, "label_check_value", 1)->text(),
        "- ova opcija uključuje kreiranje novih tabela i kopiranje podataka iz starih tabela");
    Recordset* rs = f->TDBGrid1->recordset();
    ASSERT_NE(rs, nullptr);
    const int rows = rs->RecordCount();
    EXPECT_GT(rows, 300);

    f->cmdb_select->click();
    EXPECT_EQ(ticked(*rs), rows - 1);
    ASSERT_TRUE(unitstable::Seek(*rs, "TYYMMDD"));
    EXPECT_EQ(rs->Fields("TMP_SELTAB").Value().toInt(), 0);
    f->cmdb_unselect->click();
    EXPECT_EQ(ticked(*rs), 0);
    tick(f, "DJMJ");
    tick(f, "DUGO");
    EXPECT_EQ(ticked(*rs), 2);

    // Counting follows the filter.
    ASSERT_TRUE(rs->SetFilter("TMP_SELTAB = 1"));
    f->cmdb_recno->click();
    EXPECT_EQ(f->label_brojslogova->text(), "#REC:10");
    ASSERT_TRUE(rs->SetFilter(""));

    // "No" changes nothing; "Yes" runs the check of the two ticked tables.
    d->t.answers = {SyLibClsMsg::No};
    f->cmdb_change_structure->click();
    EXPECT_EQ(version(), "0.0.0");
    d->t.answers = {SyLibClsMsg::Yes};
    f->cmdb_change_structure->click();
    ASSERT_EQ(d->t.messages.size(), 2u);
    EXPECT_EQ(d->t.messages[1].prompt, kQuestion);
    EXPECT_EQ(d->t.messages[1].buttons, SyLibClsMsg::YesNo + SyLibClsMsg::Information);
    ASSERT_TRUE(unitstable::Seek(*rs, "DJMJ"));
    EXPECT_EQ(rs->Fields("TMP_CHKTAB").Value().toInt(), 1);
    EXPECT_EQ(rs->Fields("TMP_STRTAB").Value().toInt(), 1);
    EXPECT_EQ(rs->Fields("TMP_NAPTAB").Value().toString(), "I");
    EXPECT_FALSE(conn().exec("INSERT INTO DJMJ (DJMJ_SIF) VALUES ('U1')"));
    EXPECT_EQ(f->label_oldver->text(), "Verzija baze podataka: " + tablecheck::ProgramVersion());
    EXPECT_TRUE(f->cmdb_zatvori->isEnabled());
    EXPECT_FALSE(f->cmdb_prekid->isEnabled());

    // The list print gets every row, whatever the filter.
    QVariantList printed;
    FormRegistry::Current().Add("sy_dbstr_print", [&](const QVariantList& a) {
      printed = a.value(0).toList();
      return QVariant(true);
    });
    ASSERT_TRUE(rs->SetFilter("TMP_SELTAB = 1"));
    f->cmdb_print->click();
    EXPECT_EQ(printed.size(), rows);
  });
  EXPECT_EQ(version(), tablecheck::ProgramVersion());
}

// While the check runs the tool does not close; "&Prekid" ends the run after the table in
// hand, and the version is stamped all the same.
TEST_P(ToolForms, StructureToolBreaksAndStaysOpenWhileRunning) {
  open<sy_dbstr>("sy_dbstr", {1, QVariant()}, [&](sy_dbstr* f) {
    f->cmdb_unselect->click();
    for (const char* t : {"DCFG", "DJMJ", "DUGO"}) tick(f, t);
    bool stayedOpen = false;
    QTimer::singleShot(0, f, [&] {
      f->reject();
      stayedOpen = f->isVisible() && f->Running();
      f->cmdb_prekid->click();
    });
    d->t.answers = {SyLibClsMsg::Yes};
    f->cmdb_change_structure->click();
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(f->isVisible());
    Recordset* rs = f->TDBGrid1->recordset();
    ASSERT_TRUE(unitstable::Seek(*rs, "DCFG"));
    EXPECT_EQ(rs->Fields("TMP_CHKTAB").Value().toInt(), 1);
    ASSERT_TRUE(unitstable::Seek(*rs, "DJMJ"));
    EXPECT_EQ(rs->Fields("TMP_CHKTAB").Value().toInt(), 0);
  });
  EXPECT_EQ(version(), tablecheck::ProgramVersion());
}

// Without the administrator right the tool does not open; with a database newer than the
// program the check is not offered.
TEST_P(ToolForms, StructureToolRightAndVersionGate) {
  ctx().session.user.SUSR_TYP = 1;
  EXPECT_TRUE(FormRegistry::Current().Run("sy_dbstr", {1, QVariant()}).toBool());
  ASSERT_EQ(d->t.messages.size(), 1u);
  EXPECT_TRUE(d->t.messages[0].prompt.endsWith(" nema administratorska prava!"));
  ctx().session.user.SUSR_TYP = 0;
  ctx().session.settings.DCFG_VER = QStringLiteral("99.0.0");
  open<sy_dbstr>("sy_dbstr", {1, QVariant()},
                 [](sy_dbstr* f) { EXPECT_FALSE(f->cmdb_change_structure->isEnabled()); });
}

// "&Export ->" opens the export wizard on every row of the current row's table; "&Import <-"
// appends the rows of such an XML export to it and counts the table again.
TEST_P(ToolForms, StructureToolExportsAndImportsTheCurrentTable) {
  const QStringList columns = {"DJMJ_SIF", "DJMJ_NAZ", "DJMJ_NEU", "DJMJ_INT", "DJMJ_ERACUNTIP"};
  const QStringList before = unitstable::Rows(*d, columns);
  const QString file = d->t.path("DJMJ.xml");
  ctx().session.user.SUSR_PAS = QString::fromLatin1(sy_admin::DefaultAdministratorPassword);
  open<sy_dbstr>("sy_dbstr", {1, QVariant()}, [&](sy_dbstr* f) {
    Recordset* rs = f->TDBGrid1->recordset();
    ASSERT_TRUE(unitstable::Seek(*rs, "DJMJ"));
    QString result;
    onModal([&](QWidget* w) {
      auto* wizard = qobject_cast<sy_dbexport*>(w);
      ASSERT_NE(wizard, nullptr) << w->metaObject()->className();
      EXPECT_EQ(wizard->tdbt_export_filename->text(), file);
      wizard->cmdb_desno->click();  // every field
      d->t.answers = {SyLibClsMsg::Yes};
      wizard->cmdb_naprijed->click();
      result = wizard->txt_rezultat->toPlainText();
      wizard->reject();
    });
    f->cmdb_export->click();
    EXPECT_EQ(result.toStdString(),
              QString("Kreirana je datoteka: " + file + "\nExportirano slogova: 7").toStdString());

    ASSERT_TRUE(d->exec("DELETE FROM DJMJ"));
    QString suggested;
    f->cdlg_xml = [&](const QString&, const QString&, const QString& name, const QString&) {
      suggested = name;
      return QStringList{file};
    };
    d->t.answers = {SyLibClsMsg::Yes};
    f->cmdb_import->click();
    EXPECT_EQ(suggested, "DJMJ");
    ASSERT_TRUE(unitstable::Seek(*rs, "DJMJ"));
    EXPECT_EQ(rs->Fields("TMP_RNOTAB").Value().toInt(), 7);
  });
  EXPECT_EQ(unitstable::Rows(*d, columns), before);
}

// The version check finds the damaged table, hands it to the structure tool, and agrees
// after the repair.
TEST_P(ToolForms, VersionCheckHandsTheDifferencesToTheStructureTool) {
  open<sy_chkver>("sy_chkver", {}, [&](sy_chkver* f) {
    EXPECT_EQ(f->windowTitle(), "Provjera tabela baze podataka...");
    EXPECT_FALSE(f->cmdb_proc_structure->isVisible());
    f->cmdb_krit_uredu->click();
    EXPECT_TRUE(f->cmdb_proc_structure->isVisible());
    EXPECT_TRUE(f->cmdb_proc_compact->isVisible());
    EXPECT_EQ(f->cmdb_proc_prekid->text(), "&Kraj/Zatvori");
    QStringList lines;
    for (int i = 0; i < f->lbox_chkver->count(); ++i) lines << f->lbox_chkver->item(i)->text();
    EXPECT_EQ(lines.filter("potrebno je ažurirati!").size(), 1) << lines.join("\n").toStdString();
    EXPECT_TRUE(lines.filter("DJMJ").size() == 1);
    EXPECT_EQ(version(), "0.0.0");

    bool repaired = false;
    onModal([&](QWidget* w) {
      auto* tool = qobject_cast<sy_dbstr*>(w);
      ASSERT_NE(tool, nullptr);
      EXPECT_EQ(tool->TDBGrid1->model()->rowCount(), 1);
      d->t.answers = {SyLibClsMsg::Yes};
      tool->cmdb_change_structure->click();
      repaired = true;
      tool->reject();
    });
    f->cmdb_proc_structure->click();
    EXPECT_TRUE(repaired);
    EXPECT_EQ(f->lbox_chkver->count(), 0);

    f->cmdb_krit_uredu->click();
    ASSERT_GT(f->lbox_chkver->count(), 0);
    EXPECT_TRUE(f->lbox_chkver->item(f->lbox_chkver->count() - 1)
                    ->text()
                    .endsWith("Instalirana verzija programa je usklađena sa bazom podataka."));
    EXPECT_FALSE(f->cmdb_proc_structure->isVisible());
    f->cmdb_proc_prekid->click();
    EXPECT_FALSE(f->isVisible());
  });
  EXPECT_EQ(version(), tablecheck::ProgramVersion());
}

// The backup dialog proposes a file in the program's backup folder, adds ".ZIP" with the
// box, writes the backup and remembers it; a failure says so.
TEST_P(ToolForms, BackupDialogWritesAndRemembersTheBackup) {
  QString written;
  // A company with a date but no backup file has had no backup: no date is shown.
  d->company.CompanyBckDate = QStringLiteral("01.02.2024");
  d->company.CompanyBckFile.clear();
  open<sy_dbbck>("sy_dbbck", {}, [&](sy_dbbck* f) {
    EXPECT_EQ(f->windowTitle(), "Kreiranje sigurnosne kopije (backup)");
    EXPECT_TRUE(f->Label_details_bckdate->text().isEmpty());
    EXPECT_TRUE(f->label_details_bckfile->text().isEmpty());
    const QString proposed = f->tdbt_bck_file->text();
    EXPECT_TRUE(proposed.startsWith(dbbackup::ProgramBackupFolder() + "MOJAFIRMA_"))
        << proposed.toStdString();
    f->chkb_bck_zip->click();
    EXPECT_EQ(f->tdbt_bck_file->text(), proposed + ".ZIP");
    f->cmdb_start->click();
    EXPECT_EQ(d->t.prompts(), QStringList{"Kreiranje sigurnosne kopije korektno završeno!"});
    written = f->tdbt_bck_file->text();
    EXPECT_EQ(f->label_details_bckfile->text(), written);
    EXPECT_EQ(f->Label_details_bckdate->text(), QDate::currentDate().toString("dd.MM.yyyy"));

    d->t.messages.clear();
    f->tdbt_bck_file->setText(d->t.path("nema/A.ZIP"));
    f->cmdb_start->click();
    EXPECT_EQ(d->t.prompts(), QStringList{"KREIRANJE SIGURNOSNE KOPIJE NIJE USPJELO!!!\nFolder " +
                                          d->t.path("nema") + " ne postoji."});
  });
  EXPECT_TRUE(QFileInfo(written).size() > 0);
  SyLibClsCompany again;
  ASSERT_TRUE(again.GetFirma(folder, QString()));
  EXPECT_EQ(again.CompanyBckFile, written);
}

// The compact dialog shows the sizes and compacts.
TEST_P(ToolForms, CompactDialogCompacts) {
  open<sy_dbcom>("sy_dbcom", {}, [&](sy_dbcom* f) {
    EXPECT_EQ(f->windowTitle(), "Sažimanje baze");
    EXPECT_FALSE(f->label_prije_size->text().isEmpty());
    EXPECT_TRUE(f->label_nakon_size->text().isEmpty());
    f->cmdb_start->click();
    EXPECT_EQ(d->t.prompts(), QStringList{"Sažimanje baze uspješno završeno!"});
    EXPECT_FALSE(f->label_nakon_size->text().isEmpty());
    EXPECT_TRUE(f->cmdb_zatvori->isEnabled());
  });
  EXPECT_TRUE(conn().isOpen());
  EXPECT_EQ(d->rowCount("DUGO"), 3);
}

INSTANTIATE_TEST_SUITE_P(Engines, ToolForms, ::testing::ValuesIn(testProviders()), providerName);
