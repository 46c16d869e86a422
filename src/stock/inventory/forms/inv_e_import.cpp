#include "stock/inventory/forms/inv_e_import.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "codes/codelookup.h"
#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "stock/inventory/textimport.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/sygrid.h"
#include "ui/tdbtext.h"

using form_parts::Named;

namespace {
const QString kModule = QStringLiteral("inv_e_import");
}

std::unique_ptr<Recordset> inv_e_import::crTMPIMPORT() {
  auto rs = std::make_unique<Recordset>();
  rs->Fields().Append(QStringLiteral("TMP_FLD1"), AdoType::VarWChar, 25);
  rs->Fields().Append(QStringLiteral("TMP_FLD2"), AdoType::Single);
  rs->Fields().Append(QStringLiteral("TMP_NAP"), AdoType::VarWChar, 255);
  rs->Fields().Append(QStringLiteral("TMP_LOK"), AdoType::VarWChar, 255);
  return rs;
}

inv_e_import::inv_e_import(QWidget* parent) : SyFormDialog(parent) {
  setObjectName(kModule);
  setWindowTitle(QStringLiteral("Import podataka za inventuru"));
  SetPageDownConfirms(false);
  auto* box = new QVBoxLayout(this);
  frame_importfile = Named<QGroupBox>(this, "frame_importfile");
  frame_importfile->setTitle(QStringLiteral("Podaci o ulazno datoteci"));
  auto* frame = new QVBoxLayout(frame_importfile);
  auto* form = new QFormLayout;
  tdbt_importfile_format = Named<TdbText>(frame_importfile, "tdbt_importfile_format");
  tdbt_importfile_format->setValue(QStringLiteral("CSV ili TXT"));
  tdbt_importfile_format->setReadOnly(true);
  form->addRow(QStringLiteral("Format datoteke:"), tdbt_importfile_format);
  auto* path = new QHBoxLayout;
  tdbt_ascii_file = Named<TdbText>(frame_importfile, "tdbt_ascii_file");
  cmdb_ascii_file = Named<QPushButton>(frame_importfile, "cmdb_ascii_file");
  cmdb_ascii_file->setText(QStringLiteral("..."));
  path->addWidget(tdbt_ascii_file, 1);
  path->addWidget(cmdb_ascii_file);
  form->addRow(QStringLiteral("Putanja i naziv datoteke:"), path);
  cbox_importfile_delimiter = Named<QComboBox>(frame_importfile, "cbox_importfile_delimiter");
  cbox_importfile_delimiter->addItems(
      {QStringLiteral("{Tab}"), QStringLiteral(","), QStringLiteral(";")});
  form->addRow(QStringLiteral("Razdvojnik polja:"), cbox_importfile_delimiter);
  chkb_importfile_header = Named<QCheckBox>(frame_importfile, "chkb_importfile_header");
  chkb_importfile_header->setText(QStringLiteral("Zaglavlje polja:"));
  chkb_importfile_header->setChecked(app().session.settings.DCFG_KOR != 12);
  form->addRow(chkb_importfile_header);
  tdbt_importfile_field1 = Named<TdbText>(frame_importfile, "tdbt_importfile_field1");
  tdbt_importfile_field1->setValue(QStringLiteral("Šifra artikla"));
  tdbt_importfile_field2 = Named<TdbText>(frame_importfile, "tdbt_importfile_field2");
  tdbt_importfile_field2->setValue(QStringLiteral("Količina"));
  for (TdbText* t : {tdbt_importfile_field1, tdbt_importfile_field2}) t->setReadOnly(true);
  form->addRow(QStringLiteral("Polje 1:"), tdbt_importfile_field1);
  form->addRow(QStringLiteral("Polje 2:"), tdbt_importfile_field2);
  cmdb_ascii_file_ucitaj = Named<QPushButton>(frame_importfile, "cmdb_ascii_file_ucitaj");
  cmdb_ascii_file_ucitaj->setText(QStringLiteral("&Učitaj"));
  form->addRow(cmdb_ascii_file_ucitaj);
  frame->addLayout(form);
  label_ascii_file_row = Named<QLabel>(frame_importfile, "label_ascii_file_row");
  label_ascii_file_row->hide();
  frame->addWidget(label_ascii_file_row);
  TDBGrid1 = Named<SyGrid>(frame_importfile, "TDBGrid1");
  frame->addWidget(TDBGrid1, 1);
  ProgressBarImport = Named<QProgressBar>(frame_importfile, "ProgressBarImport");
  ProgressBarImport->setRange(0, 100);
  ProgressBarImport->hide();
  frame->addWidget(ProgressBarImport);
  box->addWidget(frame_importfile, 1);

  auto* row = new QHBoxLayout;
  row->addStretch(1);
  const auto button = [&](const char* name, const char* caption) {
    auto* b = Named<QPushButton>(this, name);
    b->setText(QString::fromUtf8(caption));
    row->addWidget(b);
    return b;
  };
  cmdb_ascii_import = button("cmdb_ascii_import", "&Import");
  cmdb_ascii_zatvori = button("cmdb_ascii_zatvori", "&Zatvori");
  cmdb_ascii_pomoc = button("cmdb_ascii_pomoc", "&Pomoć");
  cmdb_ascii_import->setEnabled(false);
  box->addLayout(row);
  CtrlArray.Add(tdbt_ascii_file);
  CtrlArray.Add(cbox_importfile_delimiter);
  CtrlArray.Add(chkb_importfile_header);
  CtrlArray.Add(cmdb_ascii_file_ucitaj);

  connect(cmdb_ascii_file, &QPushButton::clicked, this, [this] {
    const QString f = QFileDialog::getOpenFileName(
        this, QString(), tdbt_ascii_file->text(),
        QStringLiteral("Text Files (*.txt);;Text Files (*.csv);;All Files (*.*)"));
    if (!f.isEmpty()) tdbt_ascii_file->setValue(f);
    tdbt_ascii_file->setFocus();
  });
  connect(cmdb_ascii_file_ucitaj, &QPushButton::clicked, this, &inv_e_import::Ucitaj);
  connect(cmdb_ascii_import, &QPushButton::clicked, this, &inv_e_import::Import);
  connect(cmdb_ascii_zatvori, &QPushButton::clicked, this, &QDialog::close);

  list_ = crTMPIMPORT();
  list_->Open();
  TDBGrid1->setRecordset(list_.get());
  TDBGrid1->setColumns({{QStringLiteral("Šifra artikla (1)"), QStringLiteral("TMP_FLD1"), 2000},
                        {QStringLiteral("Količina (2)"), QStringLiteral("TMP_FLD2"), 1300},
                        {QStringLiteral("Napomena"), QStringLiteral("TMP_NAP"), 4000},
                        {QStringLiteral("Lokacija"), QStringLiteral("TMP_LOK"), 2000}});
  sy_util::FormSize(this, 11600, 8000, 1);
  sy_util::FormCenterTop(this);
  sy_cont::FormStyle(this);
}

inv_e_import::~inv_e_import() = default;

void inv_e_import::Form_Init(int, const QString& jed, qint32 rbr, const QDate& dat) {
  jed_ = jed;
  rbr_ = rbr;
  dat_ = dat;
  exec();
}

void inv_e_import::Ucitaj() {
  QString path = tdbt_ascii_file->text().trimmed();
  if (path.isEmpty()) return tdbt_ascii_file->setFocus();
  if (!QFile::exists(path)) {
    codelookup::warn(QStringLiteral("Tekst datoteka ne postoji!"));
    return tdbt_ascii_file->setFocus();
  }
  const bool profile12 = app().session.settings.DCFG_KOR == 12;
  QString why;
  if (profile12) {
    if (!inventura::Profil12Kopija(path, QDateTime::currentDateTime(), &path, &why)) {
      app().err.Log(0, why, kModule, QStringLiteral("cmdb_ascii_file_ucitaj_Click"), kModule);
      return;
    }
    tdbt_ascii_file->setValue(path);
  }
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) {
    codelookup::warn(QStringLiteral("Tekst datoteka ne postoji!"));
    return tdbt_ascii_file->setFocus();
  }
  inventura::Artikli articles;
  if (!app().dbCompany || !articles.Ucitaj(app().dbCompany->Connection(),
                                           app().session.settings.DCFG_TRG_ADDEAN == 1, &why)) {
    app().err.Log(0, why, kModule, QStringLiteral("cmdb_ascii_file_ucitaj_Click"), kModule);
    return;
  }
  inventura::PostavkeUvoza p;
  p.razdvojnik = cbox_importfile_delimiter->currentIndex() == 0
                     ? QStringLiteral("\t")
                     : cbox_importfile_delimiter->currentText();
  p.zaglavlje = chkb_importfile_header->isChecked();
  p.profil12 = profile12;
  const inventura::Citanje c =
      inventura::Citaj(inventura::TekstDatoteke(f.readAll()), path, p, articles);
  list_ = crTMPIMPORT();
  list_->Open();
  if (c.greskaLinija > 0) {
    TDBGrid1->setRecordset(list_.get());
    cmdb_ascii_import->setEnabled(false);
    app().err.Log(0, inventura::GreskaCitanja(c), kModule,
                  QStringLiteral("cmdb_ascii_file_ucitaj_Click"), kModule);
    return tdbt_ascii_file->setFocus();
  }
  for (const inventura::RedUvoza& r : c.redovi) {
    list_->AddNew();
    list_->Fields(QStringLiteral("TMP_FLD1")).SetValue(r.sif);
    list_->Fields(QStringLiteral("TMP_FLD2")).SetValue(r.kol);
    list_->Fields(QStringLiteral("TMP_NAP")).SetValue(r.nap);
    list_->Fields(QStringLiteral("TMP_LOK")).SetValue(r.lok);
    list_->Update();
  }
  if (list_->RecordCount() > 0) list_->MoveFirst();
  TDBGrid1->setRecordset(list_.get());
  cmdb_ascii_import->setEnabled(true);
  cmdb_ascii_import->setFocus();
}

void inv_e_import::Import() {
  if (!QFile::exists(tdbt_ascii_file->text().trimmed())) {
    codelookup::warn(QStringLiteral("Datoteka ne postoji!"));
    return tdbt_ascii_file->setFocus();
  }
  if (app().msg.MsgBox(
          QStringLiteral("Ova operacija će dodati sve artikle u inventuru.\r\nNastavak?"),
          SyLibClsMsg::YesNo + SyLibClsMsg::Information, app().appTitle) != SyLibClsMsg::Yes)
    return tdbt_ascii_file->setFocus();
  QVector<inventura::RedUvoza> rows;
  for (int i = 0; i < list_->VisibleRowCount(); ++i)
    rows << inventura::RedUvoza{list_->ValueAt(i, 0).toString(), list_->ValueAt(i, 1).toFloat(),
                                list_->ValueAt(i, 2).toString(), list_->ValueAt(i, 3).toString()};
  busy_ = true;
  for (QPushButton* b : {cmdb_ascii_import, cmdb_ascii_zatvori, cmdb_ascii_pomoc})
    b->setEnabled(false);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  int added = 0;
  QString why;
  const bool ok =
      app().dbCompany && inventura::Uvoz(app().dbCompany->Connection(), {jed_, rbr_, dat_}, rows,
                                         app().session.settings.DCFG_KOR == 12, &added, &why);
  QApplication::restoreOverrideCursor();
  if (ok)
    app().msg.MsgBox(QStringLiteral("Import podataka uspješno završen!"), SyLibClsMsg::Information,
                     app().appTitle);
  else
    app().err.Log(0, why, kModule, QStringLiteral("cmdb_ascii_import_Click"), kModule);
  busy_ = false;
  cmdb_ascii_zatvori->setEnabled(true);
  cmdb_ascii_pomoc->setEnabled(true);
  tdbt_ascii_file->setValue(QString());
  tdbt_ascii_file->setFocus();
}

void inv_e_import::Cancel() {
  if (!busy_) SyFormDialog::Cancel();
}

void inv_e_import::closeEvent(QCloseEvent* e) {
  if (busy_) return e->ignore();
  SyFormDialog::closeEvent(e);
}
