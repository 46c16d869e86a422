#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "app/forms/sylibfrmcompanycreate.h"
#include "app/forms/sylibfrmcompanyedit.h"
#include "app/forms/sylibfrmcompanyrecent.h"
#include "app/session/companydatabase.h"
#include "company/recordset.h"
#include "core/sy_util_iban.h"
#include "core/sy_util_ini.h"
#include "forms_fixture.h"

namespace {

using uitest::child;
using uitest::item;

TEST(CompanyForms, FirstStartCreatesACompanyThroughTheWizard) {
  TestContext t;
  QString chosen;
  onDialog([&](QWidget* chooser) {
    EXPECT_FALSE(child<QPushButton>(chooser, QStringLiteral("cmdUredu"))->isEnabled());
    onDialog([&](QWidget* wizard) {
      EXPECT_EQ(wizard->windowTitle(), QStringLiteral("Kreiranje nove firme 1/5"));
      click(wizard, "cmdNaprijed");
      edit(wizard, "txtFirma_Naz")->setText(QStringLiteral("   "));
      click(wizard, "cmdNaprijed");
      edit(wizard, "txtFirma_Naz")->setText(QStringLiteral("Žitar d.o.o."));
      edit(wizard, "txtFirma_Oib")->setText(QStringLiteral("1234567890"));
      click(wizard, "cmdNaprijed");
      edit(wizard, "txtFirma_Oib")->clear();
      click(wizard, "cmdNaprijed");
      EXPECT_EQ(wizard->windowTitle(), QStringLiteral("Kreiranje nove firme 3/5"));
      item<QRadioButton>(wizard, QStringLiteral("optOrac"), 2)->setChecked(true);
      click(wizard, "cmdNaprijed");
      EXPECT_EQ(edit(wizard, "txtCompanyFolder")->text(), QStringLiteral("Žitar"));
      EXPECT_EQ(edit(wizard, "txtCompanyFullPath")->text(), t.dataDir() + QStringLiteral("/Žitar"));
      EXPECT_FALSE(edit(wizard, "txtMSSQLServer")->isEnabled());
      click(wizard, "cmdNaprijed");
      click(wizard, "cmdNaprijed");  // "&Kreiraj"
      EXPECT_FALSE(wizard->isVisible());
    });
    click(chooser, "cmdNew");
    EXPECT_FALSE(chooser->isVisible());
    chosen = static_cast<SyLibFrmCompanyRecent*>(chooser)->Result();
  });
  EXPECT_EQ(SyLibFrmCompanyRecent::dwCompanyRecent(t.dataDir()), QStringLiteral("Žitar d.o.o."));
  EXPECT_EQ(chosen, QStringLiteral("Žitar d.o.o."));
  EXPECT_EQ(
      t.prompts(),
      (QStringList{QStringLiteral("Naziv firme nije dobro upisan. Molimo vas pokušajte ponovo?"),
                   QStringLiteral("OIB mora biti duljine 11 znakova!")}));
  EXPECT_EQ(t.messages.front().title, QStringLiteral("Kreiranje nove firme"));
  const QString folder = t.dataDir() + QStringLiteral("/Žitar");
  EXPECT_TRUE(QFileInfo(folder + QStringLiteral("/ERACUN")).isDir());
  EXPECT_EQ(sy_util::ReadIni(QStringLiteral("FIRMA"), QStringLiteral("Firma_Orac"),
                             folder + QStringLiteral("/Details.stf")),
            QStringLiteral("2"));

  // The new company opens on its own SQLite database.
  SyLibClsCompany co;
  co.ReadRecentFile(t.dataDir());
  SyLibClsDataBase db;
  db.DatabasePath = co.CompanyRecentPath[1];
  db.DatabaseName = QStringLiteral("KVDAT.db");
  EXPECT_EQ(co.CompanyRecentDataSource[1], folder + QStringLiteral("/KVDAT.db"));
  ASSERT_TRUE(db.Connection_Open()) << db.lastError().toStdString();
  EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/KVDAT.db")));
}

TEST(CompanyForms, CancellingTheWizardAsksFirst) {
  TestContext t;
  t.answers = {SyLibClsMsg::No, SyLibClsMsg::Yes};
  onDialog([&](QWidget* wizard) {
    click(wizard, "cmdOdustani");
    EXPECT_TRUE(wizard->isVisible());
    click(wizard, "cmdOdustani");
    EXPECT_FALSE(wizard->isVisible());
  });
  EXPECT_EQ(SyLibFrmCompanyCreate::dwCompanyCreate(t.dataDir()), QString());
  EXPECT_EQ(t.prompts(),
            QStringList(
                2, QStringLiteral("Jeste li sigurni da želite odustati od kreiranja nove firme?")));
}

TEST(CompanyForms, ChooserKeepsTheListAndAddsServerConnections) {
  FormsCompany f;
  TestPgDatabase pg;
  SyLibFrmCompanyRecent chooser(f.t.dataDir());
  ASSERT_TRUE(uitest::showActive(&chooser));
  Recordset* rs = chooser.List();
  ASSERT_EQ(rs->RecordCount(), 1);

  // A connection to the test server, entered by hand.
  onDialog([&](QWidget* w) {
    edit(w, "txtFirma_Naz")->setText(QStringLiteral("Poslužitelj d.d."));
    auto* provider = child<QComboBox>(w, QStringLiteral("cboxFirma_Provider"));
    EXPECT_EQ(provider->currentText(), QStringLiteral("datoteka (SQLite)"));
    EXPECT_FALSE(edit(w, "txtFirma_InitCatalog")->isEnabled());
    provider->setCurrentIndex(1);
    EXPECT_EQ(provider->currentText(), QStringLiteral("poslužitelj (PostgreSQL)"));
    edit(w, "txtFirma_Path")->setText(f.t.path(QStringLiteral("server")));
    edit(w, "txtFirma_DataSource")->setText(pg.host() + QLatin1Char(':') + pg.port());
    edit(w, "txtFirma_InitCatalog")->setText(pg.name());
    edit(w, "txtFirma_UserName")->setText(pg.user());
    edit(w, "txtFirma_Password")->setText(QStringLiteral("tajna"));
    child<QTabWidget>(w, QStringLiteral("TabOne1"))->setCurrentIndex(1);
    const QString udl = child<QPlainTextEdit>(w, QStringLiteral("txt_udl"))->toPlainText();
    EXPECT_TRUE(udl.contains(QStringLiteral("Database=") + pg.name()));
    EXPECT_FALSE(udl.contains(QStringLiteral("tajna")));
    click(w, "cmdURedu");
  });
  chooser.AddConnection();
  SyLibClsCompany list;
  list.ReadRecentFile(f.t.dataDir());
  ASSERT_EQ(list.RecentCount(), 2);
  EXPECT_EQ(list.CompanyRecentProvider[2], QStringLiteral("MSSQL"));
  EXPECT_EQ(list.CompanyRecentDriver[2], QStringLiteral("SQLOLEDB"));
  EXPECT_EQ(list.CompanyRecentPassword[2], QStringLiteral("tajna"));
  QFile raw(f.t.path(QStringLiteral("Recents.dat")));
  ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
  EXPECT_FALSE(raw.readAll().contains("tajna"));

  // An empty server database is no company; once it has a company's tables the entry
  // opens like any company. One whose server does not answer is refused with the opening
  // message and leaves no company open.
  if (pg.ok()) {
    f.t.messages.clear();
    EXPECT_EQ(shell_company::OpenCompany(f.t.dataDir(), QStringLiteral("Poslužitelj d.d."),
                                         [] { return sy_log::sy_login_susr(true); }),
              shell_company::OpenResult::Failed);
    ASSERT_EQ(f.t.messages.size(), 1u);
    EXPECT_TRUE(f.t.prompts().front().endsWith(
        QStringLiteral("Baza podataka nema nijednu tabelu: ") + pg.name()))
        << f.t.prompts().front().toStdString();
    SyLibClsDataBase server;
    server.DatabaseProvider = QStringLiteral("MSSQL");
    server.DatabaseDataSource = pg.host() + QLatin1Char(':') + pg.port();
    server.DatabaseInitCatalog = pg.name();
    server.DatabaseUser = pg.user();
    ASSERT_TRUE(server.Connection_Open());
    SyLibClsCompany co;
    const int year = QDate::currentDate().year();
    co.CompanyGod = QString::number(year);
    co.CompanyGodROd = QDate(year, 1, 1).toString(QStringLiteral("dd.MM.yyyy"));
    co.CompanyGodRDo = QDate(year, 12, 31).toString(QStringLiteral("dd.MM.yyyy"));
    ASSERT_TRUE(company_database::Build(server, co)) << f.t.errorLog().right(2000).toStdString();
    server.Connection().close();
    EXPECT_EQ(shell_company::OpenCompany(f.t.dataDir(), QStringLiteral("Poslužitelj d.d."),
                                         [] { return sy_log::sy_login_susr(true); }),
              shell_company::OpenResult::Opened)
        << f.t.prompts().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(f.db.IsServer());
    shell_company::CloseCompany();
  }
  // A name with a line break is refused and the dialog stays; the TLS mode of a server
  // entry is kept with it.
  onDialog([&](QWidget* w) {
    edit(w, "txtFirma_Naz")->setText(QStringLiteral("Ugašen\nCOMPANYDEF=1"));
    child<QComboBox>(w, QStringLiteral("cboxFirma_Provider"))->setCurrentIndex(1);
    edit(w, "txtFirma_Path")->setText(f.t.path(QStringLiteral("ugasen")));
    edit(w, "txtFirma_DataSource")->setText(QStringLiteral("127.0.0.1:1"));
    edit(w, "txtFirma_InitCatalog")->setText(QStringLiteral("nema"));
    child<QComboBox>(w, QStringLiteral("cboxFirma_SslMode"))->setCurrentText("verify-full");
    edit(w, "txtFirma_SslRootCert")->setText(QStringLiteral("/etc/korvena/root.crt"));
    f.t.messages.clear();
    click(w, "cmdURedu");
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(f.t.prompts(),
              QStringList{QStringLiteral("Podaci veze ne smiju sadržavati prijelom reda ni druge "
                                         "kontrolne znakove.")});
    edit(w, "txtFirma_Naz")->setText(QStringLiteral("Ugašen"));
    click(w, "cmdURedu");
  });
  chooser.AddConnection();
  list.ReadRecentFile(f.t.dataDir());
  EXPECT_EQ(list.CompanyRecentNaz.value(3), QStringLiteral("Ugašen"));
  EXPECT_EQ(list.CompanyRecentSslMode.value(3), QStringLiteral("verify-full"));
  EXPECT_EQ(list.CompanyRecentSslRootCert.value(3), QStringLiteral("/etc/korvena/root.crt"));
  f.t.messages.clear();
  EXPECT_EQ(
      shell_company::OpenCompany(f.t.dataDir(), QStringLiteral("Ugašen"), [] { return true; }),
      shell_company::OpenResult::Failed);
  ASSERT_EQ(f.t.messages.size(), 1u);
  EXPECT_TRUE(
      f.t.prompts().front().startsWith(QStringLiteral("OTVARANJE BAZE PODATAKA NIJE USPJELO!!!")));
  EXPECT_FALSE(f.db.Connection().isOpen());
  rs->MoveLast();
  f.t.answers = {SyLibClsMsg::Yes};
  chooser.DeleteConnection();

  // Deleting asks first; No keeps the entry.
  f.t.answers = {SyLibClsMsg::No, SyLibClsMsg::Yes};
  rs->MoveFirst();
  chooser.DeleteConnection();
  EXPECT_EQ(rs->RecordCount(), 2);
  chooser.DeleteConnection();
  list.ReadRecentFile(f.t.dataDir());
  EXPECT_EQ(list.RecentCount(), 1);
  EXPECT_EQ(list.CompanyRecentNaz[1], QStringLiteral("Poslužitelj d.d."));

  // Enter in the grid chooses the current company.
  QTest::keyClick(child<QWidget>(&chooser, QStringLiteral("tdbg_recent")), Qt::Key_Return);
  EXPECT_EQ(chooser.Result(), QStringLiteral("Poslužitelj d.d."));
}

TEST(CompanyForms, OpenFromAFolderAddsTheCompany) {
  FormsCompany f;
  const QString other = f.t.path(QStringLiteral("drugi"));
  ASSERT_TRUE(QDir().mkdir(other));
  onDialog([&](QWidget* chooser) {
    onDialog([&](QWidget* open) {
      child<QLineEdit>(open, QStringLiteral("tdbt_path"))->setText(f.t.dataDir());
      auto* list = child<QListWidget>(open, QStringLiteral("lbxCompany"));
      ASSERT_EQ(list->count(), 1);
      EXPECT_EQ(list->item(0)->text(), QStringLiteral("ZITAR"));
      click(open, "cmdUredu");
    });
    click(chooser, "cmdBrowse");
  });
  EXPECT_EQ(SyLibFrmCompanyRecent::dwCompanyRecent(other), QStringLiteral("Žitar d.o.o."));
  EXPECT_TRUE(SyLibClsCompany().Company_Recent_Naz_Found(other, QStringLiteral("Žitar d.o.o.")));
}

TEST(CompanyForms, CompanyDataNeedsAVatFormAndKeepsWhatItDoesNotShow) {
  FormsCompany f;
  const QString stf = f.folder + QStringLiteral("/Details.stf");
  ASSERT_TRUE(sy_util::WriteIni(QStringLiteral("FIRMA"), QStringLiteral("Firma_Orac"),
                                QStringLiteral("0"), stf));
  ASSERT_TRUE(sy_util::WriteIni(QStringLiteral("FIRMA"), QStringLiteral("Firma_Iban"),
                                QStringLiteral("HR1210010051863000160"), stf));
  onDialog([&](QWidget* w) {
    auto* orac = child<QComboBox>(w, QStringLiteral("cboFirma_Orac"));
    EXPECT_EQ(orac->currentIndex(), -1);
    edit(w, "txtFirma_Mje")->setText(QStringLiteral("Đakovo"));
    click(w, "cmdUredu");
    EXPECT_TRUE(w->isVisible());
    orac->setCurrentIndex(0);
    click(w, "cmdUredu");
    EXPECT_FALSE(w->isVisible());
  });
  EXPECT_TRUE(SyLibFrmCompanyEdit::dwCompanyEdit(f.folder));
  EXPECT_EQ(f.t.prompts(), QStringList{QStringLiteral("Obrazac računa mora biti definiran!")});
  EXPECT_EQ(sy_util::ReadIni(QStringLiteral("FIRMA"), QStringLiteral("Firma_Orac"), stf),
            QStringLiteral("1"));
  EXPECT_EQ(sy_util::ReadIni(QStringLiteral("FIRMA"), QStringLiteral("Firma_Mje"), stf),
            QStringLiteral("Đakovo"));
  EXPECT_EQ(sy_util::ReadIni(QStringLiteral("FIRMA"), QStringLiteral("Firma_Iban"), stf),
            QStringLiteral("HR1210010051863000160"));
}

}  // namespace
