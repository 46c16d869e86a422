#include "dbtools/backup/sy_dbbck.h"
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "dbtools/backup/dbbackup.h"
#include "dbtools/forms/toolbuttons.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/sy_shf.h"
#include "ui/tdbtext.h"

using form_parts::Named;

namespace {

const QString kModule = QStringLiteral("sy_dbbck");

QLabel* label(QWidget* parent, const char* name, const QString& text = QString()) {
  auto* l = Named<QLabel>(parent, name);
  l->setText(text);
  return l;
}

// The databases of the backup: the company's, and the picture and registry databases when
// the company keeps them apart.
QVector<SyLibClsDataBase*> databases() {
  QVector<SyLibClsDataBase*> out;
  if (app().dbCompany) out << app().dbCompany;
  if (app().session.settings.KVDATDIMG == 1 && app().dbPicture) out << app().dbPicture;
  if (app().session.settings.KVDATDREG == 1 && app().dbRegistry) out << app().dbRegistry;
  return out;
}

}  // namespace

sy_dbbck::sy_dbbck(QWidget* parent) : SyFormDialog(parent) {
  setObjectName(QStringLiteral("sy_dbbck"));
  setWindowTitle(QStringLiteral("Kreiranje sigurnosne kopije (backup)"));
  auto* box = new QVBoxLayout(this);

  frame_details = Named<QGroupBox>(this, "frame_details");
  frame_details->setTitle(QStringLiteral("Zadnje kreiranje kopije"));
  auto* details = new QGridLayout(frame_details);
  Label_details_bckdate = label(frame_details, "Label_details_bckdate");
  label_details_bckfile = label(frame_details, "label_details_bckfile");
  details->addWidget(label(frame_details, "label_details_datum", QStringLiteral("Datum:")), 0, 0);
  details->addWidget(Label_details_bckdate, 0, 1);
  details->addWidget(label(frame_details, "Label_details_naziv", QStringLiteral("Naziv datoteke:")),
                     1, 0);
  details->addWidget(label_details_bckfile, 1, 1);
  details->setColumnStretch(1, 1);
  box->addWidget(frame_details);

  frame_bck = Named<QGroupBox>(this, "frame_bck");
  frame_bck->setTitle(QStringLiteral("Kreiranje kopije"));
  auto* bck = new QVBoxLayout(frame_bck);
  auto* fileRow = new QHBoxLayout;
  tdbt_bck_file = Named<TdbText>(frame_bck, "tdbt_bck_file");
  cmdb_bck_file = Named<QPushButton>(frame_bck, "cmdb_bck_file");
  cmdb_bck_file->setText(QStringLiteral("..."));
  fileRow->addWidget(tdbt_bck_file, 1);
  fileRow->addWidget(cmdb_bck_file);
  bck->addLayout(fileRow);
  chkb_bck_zip = Named<QCheckBox>(frame_bck, "chkb_bck_zip");
  chkb_bck_zip->setText(QStringLiteral("Uključi sažimanje sigurnosne kopije u ZIP datoteku"));
  bck->addWidget(chkb_bck_zip);
  label_poruka = label(frame_bck, "label_poruka");
  bck->addWidget(label_poruka);
  box->addWidget(frame_bck, 1);

  const tool_parts::StartCloseHelp buttons = tool_parts::AddStartCloseHelp(this, box);
  cmdb_start = buttons.start;
  cmdb_zatvori = buttons.close;
  cmdb_pomoc = buttons.help;

  connect(cmdb_start, &QPushButton::clicked, this, &sy_dbbck::cmdb_start_Click);
  connect(cmdb_zatvori, &QPushButton::clicked, this, &sy_dbbck::reject);
  connect(cmdb_bck_file, &QPushButton::clicked, this, &sy_dbbck::cmdb_bck_file_Click);
  connect(chkb_bck_zip, &QCheckBox::clicked, this, &sy_dbbck::SetZipExtension);

  // What the dialog proposes when it opens.
  const SyLibClsCompany* co = app().company;
  const SyLibClsDataBase* db = app().dbCompany;
  defaultName_ = dbbackup::DefaultFileName(co ? co->CompanyPath : QString(), db && db->IsServer(),
                                           QDateTime::currentDateTime());
  // A date without a backup file is no backup (older companies were made with one).
  if (co && !co->CompanyBckFile.trimmed().isEmpty()) {
    Label_details_bckdate->setText(co->CompanyBckDate);
    label_details_bckfile->setText(co->CompanyBckFile);
  }
  tdbt_bck_file->setText(
      dbbackup::ProposedTarget(co ? co->CompanyBckFile : QString(), defaultName_));
  if (app().session.settings.KVDATDIMG == 1 || app().session.settings.KVDATDREG == 1) {
    chkb_bck_zip->setChecked(true);
    SetZipExtension();
  }

  sy_util::FormSize(this, 10400, 5200, 1);
  sy_util::FormCenter(this);
  sy_cont::FormStyle(this);
}

void sy_dbbck::Form_Init() {
  sy_dbbck form(QApplication::activeWindow());
  form.exec();
}

void sy_dbbck::SetZipExtension() {
  tdbt_bck_file->setText(
      dbbackup::SetZipExtension(tdbt_bck_file->text(), chkb_bck_zip->isChecked()));
}

void sy_dbbck::cmdb_bck_file_Click() {
  const QString folder = sy_shf::BrowseForPath(QStringLiteral("Izbor putanje"), this);
  tdbt_bck_file->setText(folder.isEmpty() ? dbbackup::ProgramBackupFolder() + defaultName_
                                          : QDir(folder).filePath(defaultName_));
  SetZipExtension();
}

void sy_dbbck::cmdb_start_Click() {
  const QVector<SyLibClsDataBase*> dbs = databases();
  if (dbs.isEmpty() || busy_) return;
  QDir().mkpath(dbbackup::ProgramBackupFolder());
  for (SyLibClsDataBase* db : dbs) {
    const QString file = dbbackup::DatabaseFile(*db);
    if (!db->IsServer() && !QFileInfo::exists(file)) {
      app().msg.MsgBox(
          QStringLiteral("Baza podataka: ") + file + QStringLiteral(" nije pronađena!"),
          SyLibClsMsg::Exclamation, app().appTitle);
      return;
    }
  }
  const QString target = tdbt_bck_file->text().trimmed();
  busy_ = true;
  for (QPushButton* b : {cmdb_start, cmdb_zatvori}) b->setEnabled(false);
  label_poruka->setText(QStringLiteral("Kreiranje kopije baze podataka u toku..."));
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QApplication::processEvents();
  QString error;
  const bool ok = dbbackup::Backup(dbs, app().company ? app().company->CompanyPath : QString(),
                                   target, chkb_bck_zip->isChecked(), dbbackup::PgDumpProgram(),
                                   &error, [] { QApplication::processEvents(); });
  QApplication::restoreOverrideCursor();
  label_poruka->clear();
  busy_ = false;
  for (QPushButton* b : {cmdb_start, cmdb_zatvori}) b->setEnabled(true);
  if (!ok) {
    app().err.Log(0, error, kModule, QStringLiteral("cmdb_start_Click"), kModule, false);
    app().msg.MsgBox(QStringLiteral("KREIRANJE SIGURNOSNE KOPIJE NIJE USPJELO!!!\n") + error,
                     SyLibClsMsg::Exclamation, app().appTitle);
    return;
  }
  if (app().company) {
    dbbackup::RecordBackup(*app().company, target, QDate::currentDate());
    Label_details_bckdate->setText(app().company->CompanyBckDate);
    label_details_bckfile->setText(app().company->CompanyBckFile);
  }
  app().msg.MsgBox(QStringLiteral("Kreiranje sigurnosne kopije korektno završeno!"),
                   SyLibClsMsg::Information, app().appTitle);
}

void sy_dbbck::reject() {
  if (busy_) return;
  SyFormDialog::reject();
}

void sy_dbbck::closeEvent(QCloseEvent* e) {
  if (busy_) {
    e->ignore();
    return;
  }
  SyFormDialog::closeEvent(e);
}
