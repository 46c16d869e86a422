// The tools' forms offscreen, driven through their named controls.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include "codes/sy_admin.h"
#include "company/recordset.h"
#include "dbtools/attachments/dregattachments.h"
#include "dbtools/forms/sy_dbexport.h"
#include "dbtools/forms/sy_dbimport.h"
#include "dbtools/forms/sy_dbimport_atr31.h"
#include "dbtools/forms/sy_dbimport_image.h"
#include "dbtools/forms/sy_tmpdreg_add.h"
#include "dbtools/forms/sy_tmpdreg_addscan.h"
#include "dbtools/forms/uvozxmlutabelu.h"
#include "dbtools/reckoning/sy_dbexport_logic.h"
#include "dbtools/registerforms.h"
#include "exchangefiles.h"
#include "schema/sy_table.h"
#include "support/db/testcompanydb.h"
#include "ui/formregistry.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"
#include "ui/uitest.h"

namespace {

void click(QPushButton* b) {
  ASSERT_TRUE(b->isEnabled()) << b->objectName().toStdString();
  QTest::mouseClick(b, Qt::LeftButton);
}

class Forms : public CompanyDbTest {
 protected:
  void SetUp() override {
    CompanyDbTest::SetUp();
    ctx().CheckTableExist = 1;
    ASSERT_TRUE(sy_table::Table140(db()));  // DJMJ, with its initial units
  }
  QStringList texts(QListWidget* l) {
    QStringList s;
    for (int i = 0; i < l->count(); ++i) s << l->item(i)->text();
    return s;
  }
};

TEST_P(Forms, ExportWizardChoosesFieldsAndFormatAndWritesTheFile) {
  Recordset rs;
  ASSERT_TRUE(rs.Open(QStringLiteral("SELECT * FROM DJMJ WHERE DJMJ_SIF = 'KG'"), db()));
  const QString kg = rs.Fields(QStringLiteral("DJMJ_NAZ")).Value().toString();
  sy_dbexport w(QStringLiteral("DJMJ"), &rs);
  w.show();
  EXPECT_FALSE(w.optb_export_tip_xls->isEnabled());  // Ispis_CreateXls is 0
  EXPECT_TRUE(w.optb_export_tip_xml->isChecked());
  EXPECT_TRUE(w.fram_rezultat->isHidden());
  w.optb_export_tip_txt->click();
  EXPECT_EQ(w.tdbt_export_filename->text(), d->t.path(QStringLiteral("DJMJ.txt")));

  // The left list starts ticked: ">>" moves everything; "<<" brings back the ticked one.
  click(w.cmdb_desno);
  EXPECT_EQ(w.listbox1->count(), 0);
  const int sif = int(texts(w.listbox2).indexOf(QStringLiteral("DJMJ_SIF")));
  const int naz = int(texts(w.listbox2).indexOf(QStringLiteral("DJMJ_NAZ")));
  for (int i = 0; i < w.listbox2->count(); ++i)
    if (i != sif && i != naz) w.listbox2->item(i)->setCheckState(Qt::Checked);
  click(w.cmdb_lijevo);
  EXPECT_EQ(texts(w.listbox2), (QStringList{"DJMJ_SIF", "DJMJ_NAZ"}));

  d->t.answers = {SyLibClsMsg::Yes};
  click(w.cmdb_naprijed);
  EXPECT_EQ(w.cmdb_naprijed->text(), QStringLiteral("< &Natrag"));
  EXPECT_EQ(w.cmdb_odustani->text(), QStringLiteral("&Kraj"));
  EXPECT_FALSE(w.fram_rezultat->isHidden());
  EXPECT_EQ(w.txt_rezultat->toPlainText(),
            QStringLiteral("Kreirana je datoteka: %1\nExportirano slogova:1")
                .arg(d->t.path(QStringLiteral("DJMJ.txt"))));
  QFile f(d->t.path(QStringLiteral("DJMJ.txt")));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), "DJMJ_SIF\tDJMJ_NAZ\r\nKG\t" + kg.toLatin1() + "\r\n");

  click(w.cmdb_naprijed);  // back: the choice stays
  EXPECT_EQ(w.cmdb_naprijed->text(), QStringLiteral("&Naprijed >"));
  EXPECT_TRUE(w.fram_rezultat->isHidden());
  EXPECT_EQ(w.listbox2->count(), 2);
}

TEST_P(Forms, ImportWizardPreviewsMapsAndImportsInOneGo) {
  Recordset rs;
  ASSERT_TRUE(rs.Open(QStringLiteral("SELECT * FROM DJMJ"), db()));
  const QString file = d->t.path(QStringLiteral("jmj.txt"));
  ASSERT_TRUE(exchangefiles::WriteFile(file, "Šifra;DJMJ_NAZ\r\nKG;Kila\r\nL;Litra\r\n"));
  sy_dbimport w(conn(), QStringLiteral("DJMJ"), &rs, QStringLiteral("DJMJ_SIF"), true);
  ASSERT_TRUE(w.ready());
  w.ChooseFile = [&](const QString& title, const QString&, const QString&, const QString&) {
    EXPECT_EQ(title, QStringLiteral("Importiraj podatke kao XML datoteku"));
    return QStringList{file};
  };
  w.show();
  EXPECT_EQ(w.tdbt_import_table->text(), QStringLiteral("DJMJ"));
  click(w.cmdb_import_filename);
  EXPECT_EQ(w.tdbt_import_filename->text(), file);
  ASSERT_EQ(w.tdbg_import_preview->rowCount(), 2);
  EXPECT_EQ(w.tdbg_import_preview->item(1, 1)->text(), QStringLiteral("Litra"));
  // "Šifra" names no column: mapped by hand to the key.
  auto* map = w.findChild<QComboBox*>(QStringLiteral("cbox_mapa_0"));
  ASSERT_TRUE(map);
  EXPECT_EQ(map->currentText(), QString());
  map->setCurrentText(QStringLiteral("DJMJ_SIF"));
  w.chkb_opcije_del->setChecked(true);

  d->t.answers = {SyLibClsMsg::Yes};
  click(w.cmdb_naprijed);
  EXPECT_EQ(w.txt_rezultat->toPlainText(), QStringLiteral("Importirano slogova: 2"));
  EXPECT_TRUE(w.cmdb_naprijed->isHidden());
  EXPECT_EQ(d->column(QStringLiteral("SELECT DJMJ_NAZ FROM DJMJ ORDER BY DJMJ_SIF")),
            (QStringList{"Kila", "Litra"}));
  EXPECT_EQ(rs.RecordCount(), 2);  // the list's recordset was re-queried
}

TEST_P(Forms, AttachmentDialogAddsSeveralFilesAndShowsOne) {
  auto tmp = dreg::NewTmpDreg();
  ASSERT_TRUE(
      dreg::WriteRow(*tmp, true, 4, QStringLiteral("/x.pdf"), 0, QDateTime::currentDateTime()));
  QStringList files;
  for (const char* n : {"a.pdf", "b.xml", "c.jpg"}) {
    files << d->t.path(QString::fromLatin1(n));
    ASSERT_TRUE(exchangefiles::WriteFile(files.last(), "x"));
  }
  sy_tmpdreg_add w;
  w.ChooseFiles = [&](const QString&, const QString&, const QString&, const QString&) {
    return files;
  };
  QList<std::pair<QString, dreg::Viewer>> shown;
  w.OpenViewer = [&](const QString& p, dreg::Viewer v) {
    shown << std::pair{p, v};
    return true;
  };
  uitest::onModal([&](QWidget*) {
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Dodavanje..."));
    EXPECT_EQ(w.tdbn_dreg_order->value().toInt(), 5);
    EXPECT_EQ(uitest::focused(), w.tdbt_dreg_file);
    click(w.cmdb_dreg_file);
    EXPECT_FALSE(w.cmdb_dreg_file_open->isEnabled());
    EXPECT_EQ(w.tdbt_dreg_file->text(), files.join(u';'));
    uitest::key(Qt::Key_F2, Qt::ShiftModifier);  // saves
  });
  EXPECT_TRUE(w.Stavka_Add(*tmp, QStringLiteral("ZNAB"), QStringLiteral("PRI/1")));
  ASSERT_EQ(tmp->RecordCount(), 4);
  QStringList rows;
  for (int r = 0; r < tmp->RecordCount(); ++r)
    rows << QStringLiteral("%1 %2")
                .arg(tmp->ValueAt(r, tmp->FieldIndex("DREG_ORDER")).toInt())
                .arg(
                    QFileInfo(tmp->ValueAt(r, tmp->FieldIndex("DREG_FILE")).toString()).fileName());
  EXPECT_EQ(rows, (QStringList{"4 x.pdf", "5 a.pdf", "6 b.xml", "7 c.jpg"}));

  sy_tmpdreg_add e;
  e.OpenViewer = w.OpenViewer;
  e.ChooseFiles = [&](const QString&, const QString&, const QString&, const QString&) {
    return QStringList{files[1]};
  };
  QTimer::singleShot(0, &e, [&] {
    EXPECT_EQ(e.windowTitle(), QStringLiteral("Ispravak..."));
    click(e.cmdb_dreg_file);
    click(e.cmdb_dreg_file_open);
    e.reject();
  });
  tmp->MoveLast();
  EXPECT_FALSE(e.Stavka_Edit(*tmp, QStringLiteral("ZNAB"), QStringLiteral("PRI/1")));
  ASSERT_EQ(shown.size(), 1);
  EXPECT_EQ(shown[0].first, files[1]);
  EXPECT_EQ(shown[0].second, dreg::Viewer::Xml);
}

TEST_P(Forms, AttachmentDialogRefusesAUserWithoutTheWriteRight) {
  ctx().session.user.SUSR_TYP = 1;
  ctx().session.user.SUSR_PRW = 0;
  auto tmp = dreg::NewTmpDreg();
  sy_tmpdreg_add w;
  QTimer::singleShot(0, &w, [&] {
    w.tdbt_dreg_file->setText(QStringLiteral("/x.pdf"));
    click(w.cmdb_uredu);
    EXPECT_TRUE(w.isVisible());
    w.reject();
  });
  EXPECT_FALSE(w.Stavka_Add(*tmp, QStringLiteral("FZGP"), QStringLiteral("TM/1")));
  EXPECT_EQ(tmp->RecordCount(), 0);
  ASSERT_FALSE(d->t.messages.empty());
  EXPECT_TRUE(d->t.messages.back().prompt.startsWith(QStringLiteral("KONTROLA PRAVA KORISNIKA")));
}

// A stand-in scanner console on the PATH: writes a small PDF to the output path when
// write is set, nothing otherwise.
class ScannerOnPath {
 public:
  ScannerOnPath(const QString& dir, bool write) : old_(qgetenv("PATH")) {
    const QString path = QDir(dir).filePath(QStringLiteral("naps2"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(write ? "#!/bin/sh\nwhile [ \"$1\" != --output ]; do shift; done\nprintf '%%PDF-1.4' > "
                    "\"$2\"\n"
                  : "#!/bin/sh\nexit 0\n");
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("PATH", dir.toLocal8Bit() + ':' + old_);
  }
  ~ScannerOnPath() { qputenv("PATH", old_); }

 private:
  QByteArray old_;
};

TEST_P(Forms, ScanDialogWaitsForTheScannedPdfAndStoresIt) {
  const QString bin = d->t.path(QStringLiteral("bin"));
  QDir().mkpath(bin);
  ScannerOnPath scanner(bin, true);
  ctx().options.Naps2_Profil = QStringLiteral("Skener 1");
  auto tmp = dreg::NewTmpDreg();
  sy_tmpdreg_addscan w;
  w.PollMs = 50;
  QTimer::singleShot(0, &w, [&] {
    EXPECT_EQ(w.cmdb_dreg_file->toolTip(), QStringLiteral("Pokreni postupak skeniranja..."));
    click(w.cmdb_dreg_file);
    EXPECT_EQ(w.tdbt_dreg_file->text(),
              QDir(d->t.dataDir()).filePath(QStringLiteral("TEMP/Scan001.pdf")));
    click(w.cmdb_uredu);
  });
  EXPECT_TRUE(w.Stavka_Add(*tmp, QStringLiteral("FZGP"), QStringLiteral("TM/1")));
  EXPECT_TRUE(tmp->Fields(QStringLiteral("DREG_FILE"))
                  .Value()
                  .toString()
                  .endsWith(QStringLiteral("Scan001.pdf")));
}

TEST_P(Forms, ScanDialogGivesUpWhenTheUserStopsWaitingAndIsOffWithoutTheScanner) {
  const QString bin = d->t.path(QStringLiteral("bin"));
  QDir().mkpath(bin);
  {
    ScannerOnPath scanner(bin, false);
    ctx().options.Naps2_Profil = QStringLiteral("Skener 1");
    auto tmp = dreg::NewTmpDreg();
    sy_tmpdreg_addscan w;
    w.PollMs = 10;
    w.PollsPerRound = 3;
    d->t.answers = {SyLibClsMsg::Yes, SyLibClsMsg::No};
    QTimer::singleShot(0, &w, [&] {
      click(w.cmdb_dreg_file);
      EXPECT_TRUE(w.tdbt_dreg_file->text().isEmpty());
      w.tdbt_dreg_file->setText(d->t.path(QStringLiteral("nema.pdf")));
      click(w.cmdb_uredu);
      EXPECT_TRUE(w.isVisible());
      w.reject();
    });
    EXPECT_FALSE(w.Stavka_Add(*tmp, QStringLiteral("FZGP"), QStringLiteral("TM/1")));
    QStringList prompts = d->t.prompts();
    EXPECT_EQ(prompts.count(QStringLiteral("Nema odgovora servisa!\r\nNastavi čekati odgovor?")),
              2);
    EXPECT_EQ(prompts.last(), QStringLiteral("PDF datoteka nije pronađena!"));
  }
  QFile::remove(QDir(bin).filePath(QStringLiteral("naps2")));
  qputenv("PATH", "/nonexistent");
  sy_tmpdreg_addscan off;
  qputenv("PATH", "/usr/local/bin:/usr/bin:/bin");
  EXPECT_FALSE(off.cmdb_dreg_file->isEnabled());
}

TEST_P(Forms, AttributeImportLoadsTheSheetAndImportsIt) {
  for (bool (*table)(SyLibClsDataBase&, const QString&) :
       {sy_table::Table124, sy_table::Table180, sy_table::Table181, sy_table::Table182})
    ASSERT_TRUE(table(db(), QString()));
  const QString p = d->t.path(QStringLiteral("atr.xlsx"));
  const auto c = [](const char* r, const char* t) {
    return QStringLiteral("<c r=\"%1\" t=\"inlineStr\"><is><t>%2</t></is></c>")
        .arg(QLatin1String(r), QString::fromUtf8(t));
  };
  ASSERT_TRUE(exchangefiles::WriteXlsx(
      p, "<row r=\"1\">" + c("A1", "Artikl") + c("D1", "R3") + "</row>" + "<row r=\"2\">" +
             c("A2", "A1") + c("B2", "Voće") + c("C2", "Jabuke") + c("D2", "Zelene") + "</row>" +
             "<row r=\"3\">" + c("D3", "Crvene") + "</row>"));
  sy_dbimport_atr31 w;
  w.show();
  EXPECT_FALSE(w.cmdb_import->isEnabled());
  w.tdbt_file->setText(p);
  click(w.cmdb_ucitaj);
  EXPECT_EQ(w.TDBGrid1->model()->rowCount(), 2);
  d->t.answers = {SyLibClsMsg::Yes};
  click(w.cmdb_import);
  EXPECT_EQ(d->t.prompts().last(), QStringLiteral("Uvoz podataka uspješno završen!"));
  EXPECT_EQ(d->column(QStringLiteral("SELECT DWAA_TERM FROM DWAA WHERE DWAA_ATR = '3'")),
            QStringList{"1|2"});
  EXPECT_FALSE(w.cmdb_import->isEnabled());
  EXPECT_TRUE(w.tdbt_file->text().isEmpty());
}

TEST_P(Forms, PictureImportListsTheFolderAndMarksTheNewPictures) {
  ASSERT_TRUE(sy_table::Table124(db()));
  ASSERT_TRUE(sy_table::Table178(db()));
  ASSERT_TRUE(d->exec(QStringLiteral("INSERT INTO DART (DART_SIF) VALUES ('12345')")));
  const QString folder = d->t.path(QStringLiteral("slike"));
  QDir().mkpath(folder);
  ASSERT_TRUE(exchangefiles::WriteFile(folder + QStringLiteral("/12345.jpg"), "JPEG"));
  ASSERT_TRUE(exchangefiles::WriteFile(folder + QStringLiteral("/99999.jpg"), "JPEG"));
  sy_dbimport_image w(1);
  w.ChooseFolder = [&] { return folder; };
  w.show();
  click(w.cmdb_putanja);
  click(w.cmdb_ucitaj);
  EXPECT_EQ(w.lview_imagefolder->topLevelItemCount(), 2);
  d->t.answers = {SyLibClsMsg::Yes};
  click(w.cmdb_import);
  QStringList items;
  for (int i = 0; i < w.lview_imagefolder->topLevelItemCount(); ++i)
    items << w.lview_imagefolder->topLevelItem(i)->text(0);
  items.sort();
  EXPECT_EQ(items, (QStringList{"12345.jpg - ažurirano", "99999.jpg"}));
  EXPECT_EQ(d->t.prompts().last(), QStringLiteral("Uvoz podataka uspješno završen!"));
  EXPECT_EQ(d->rowCount(QStringLiteral("DIMG")), 1);
  EXPECT_FALSE(w.cmdb_import->isEnabled());
}

TEST_P(Forms, XmlImportOfTheStructureToolAsksAndAppendsAllOrNothing) {
  Recordset rs;
  ASSERT_TRUE(rs.Open(QStringLiteral("SELECT * FROM DJMJ"), db()));
  const int units = rs.RecordCount();
  sy_dbexport_logic e(QStringLiteral("DJMJ"), &rs, d->t.dataDir(), false);
  ASSERT_FALSE(e.Run({}).isEmpty());
  ASSERT_TRUE(d->exec(QStringLiteral("DELETE FROM DJMJ")));
  rs.Requery();
  ctx().session.user.SUSR_PAS = QString::fromLatin1(sy_admin::DefaultAdministratorPassword);
  const auto chooser = [&](const QString& title, const QString&, const QString& file,
                           const QString&) {
    EXPECT_EQ(title, QStringLiteral("Učitaj podatke iz XML datoteke"));
    EXPECT_EQ(file, QStringLiteral("DJMJ.xml"));
    return QStringList{e.Path};
  };
  d->t.answers = {SyLibClsMsg::No};
  sy_util::UvozXmlUTabelu(QStringLiteral("DJMJ.xml"), rs, chooser);
  EXPECT_EQ(rs.RecordCount(), 0);
  ASSERT_FALSE(d->t.messages.empty());
  EXPECT_EQ(d->t.messages.back().prompt,
            QStringLiteral("\nOva operacija će dodati podatke na već postojeće podatke.\nJeste li "
                           "sigurni da želite importirati podatke?\n"));
  d->t.answers = {SyLibClsMsg::Yes};
  sy_util::UvozXmlUTabelu(QStringLiteral("DJMJ.xml"), rs, chooser);
  EXPECT_EQ(rs.RecordCount(), units);
  EXPECT_EQ(d->rowCount(QStringLiteral("DJMJ")), units);
}

TEST_P(Forms, ToolsOpenByTheirRegisteredNames) {
  dbtools::RegisterForms(FormRegistry::Current());
  Recordset rs;
  ASSERT_TRUE(rs.Open(QStringLiteral("SELECT * FROM DJMJ"), db()));
  QStringList opened;
  uitest::onModal([&](QWidget* w) {
    opened << w->objectName() + QLatin1Char(' ') + w->windowTitle();
    uitest::key(Qt::Key_Escape);
  });
  EXPECT_TRUE(FormRegistry::Current()
                  .Run(QStringLiteral("sy_dbexport.Form_Init"),
                       {QStringLiteral("DJMJ"), QVariant::fromValue<QObject*>(&rs)})
                  .toBool());
  // The import asks for the administrator password first; the session holds it.
  ctx().session.user.SUSR_PAS = QString::fromLatin1(sy_admin::DefaultAdministratorPassword);
  uitest::onModal([&](QWidget* w) {
    opened << w->objectName() + QLatin1Char(' ') + w->windowTitle();
    uitest::key(Qt::Key_F10, Qt::ShiftModifier);
  });
  EXPECT_TRUE(FormRegistry::Current()
                  .Run(QStringLiteral("sy_dbimport.Form_Init"),
                       {QStringLiteral("DJMJ"), QVariant::fromValue<QObject*>(&rs),
                        QStringLiteral("DJMJ_SIF"), QVariant(), true})
                  .toBool());
  EXPECT_EQ(opened, (QStringList{"sy_dbexport Export (izvoz) podataka",
                                 "sy_dbimport Import (uvoz) podataka"}));
}

INSTANTIATE_TEST_SUITE_P(Engines, Forms, ::testing::ValuesIn(testProviders()), providerName);

}  // namespace
