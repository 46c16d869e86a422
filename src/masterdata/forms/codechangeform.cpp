#include "masterdata/forms/codechangeform.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "company/recordset.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"

using form_parts::Named;

CodeChangeForm::CodeChangeForm(QWidget* parent, Recordset& list, code_change::Owner owner,
                               Texts texts, int years)
    : SyFormDialog(parent), list_(list), owner_(std::move(owner)), texts_(std::move(texts)) {
  auto* box = new QVBoxLayout(this);
  TabOne1 = Named<QTabWidget>(this, "TabOne1");
  box->addWidget(TabOne1);
  TabOne1->addTab(firstPage(), QStringLiteral("&Pojedinačno"));
  TabOne1->addTab(filePage(), QStringLiteral("&Višestruko"));
  auto* rows = new QFormLayout;
  tdbn_krit_godine = Named<TdbNumber>(this, "tdbn_krit_godine");
  tdbn_krit_godine->setValue(years);
  rows->addRow(QStringLiteral("Broj godina unatrag za koje se mijenjaju podaci (0-100):"),
               tdbn_krit_godine);
  box->addLayout(rows);
  for (QWidget* w : {static_cast<QWidget*>(tdbt_krit_oldsif),
                     static_cast<QWidget*>(tdbt_krit_newsif), static_cast<QWidget*>(cmdb_uredu)})
    CtrlArray.Add(w);
  sy_cont::FormStyle(this);
  sy_util::FormSize(this, 9000, 7000, 1);
}

QWidget* CodeChangeForm::firstPage() {
  auto* page = new QWidget;
  auto* f = new QFormLayout(page);
  tdbt_krit_oldsif = Named<TdbText>(this, "tdbt_krit_oldsif");
  tdbt_krit_newsif = Named<TdbText>(this, "tdbt_krit_newsif");
  f->addRow(texts_.oldCaption, tdbt_krit_oldsif);
  f->addRow(texts_.newCaption, tdbt_krit_newsif);
  pbar_proc = Named<QProgressBar>(this, "pbar_proc");
  pbar_proc->setRange(0, 100);
  label_proc = Named<QLabel>(this, "label_proc");
  f->addRow(pbar_proc);
  f->addRow(label_proc);
  showProgress(false);
  auto* b = new QVBoxLayout;
  f->addRow(b);
  const auto buttons = form_parts::ButtonRow(
      page, b,
      {{"cmdb_uredu", QStringLiteral("&U redu")}, {"cmdb_odustani", QStringLiteral("&Odustani")}});
  cmdb_uredu = buttons[0];
  connect(buttons[0], &QPushButton::clicked, this, [this] { Ok(); });
  connect(buttons[1], &QPushButton::clicked, this, &QDialog::reject);
  return page;
}

QWidget* CodeChangeForm::filePage() {
  auto* page = new QWidget;
  auto* f = new QFormLayout(page);
  auto* format = new TdbText(page);
  format->setObjectName(QStringLiteral("tdbt_tabela_importfile_format"));
  format->setValue(QStringLiteral("*.TXT"));
  format->setEnabled(false);
  f->addRow(QStringLiteral("Format datoteke:"), format);
  cbox_tabela_importfile_delimiter = Named<QComboBox>(this, "cbox_tabela_importfile_delimiter");
  cbox_tabela_importfile_delimiter->addItems(
      {QStringLiteral("{Tab}"), QStringLiteral(","), QStringLiteral(";")});
  f->addRow(QStringLiteral("Razdvojnik polja:"), cbox_tabela_importfile_delimiter);
  auto* pathRow = new QHBoxLayout;
  tdbt_tabela_ascii_file = Named<TdbText>(this, "tdbt_tabela_ascii_file");
  auto* browse = new QPushButton(QStringLiteral("..."), page);
  browse->setObjectName(QStringLiteral("cmdb_tabela_ascii_file"));
  pathRow->addWidget(tdbt_tabela_ascii_file, 1);
  pathRow->addWidget(browse);
  f->addRow(QStringLiteral("Putanja i naziv datoteke:"), pathRow);
  connect(browse, &QPushButton::clicked, this, [this] {
    tdbt_tabela_ascii_file->setValue(QString());
    tdbt_tabela_ascii_file->setValue(QFileDialog::getOpenFileName(
        this, QStringLiteral("Otvaranje datoteke"), QString(), QStringLiteral("Text (*.txt)")));
  });
  lview_tabela_ascii_file = Named<QTreeWidget>(this, "lview_tabela_ascii_file");
  lview_tabela_ascii_file->setRootIsDecorated(false);
  f->addRow(new QLabel(QStringLiteral("Sadržaj datoteke:")));
  f->addRow(lview_tabela_ascii_file);
  auto* b = new QVBoxLayout;
  f->addRow(b);
  const auto buttons =
      form_parts::ButtonRow(page, b,
                            {{"cmdb_tabela_ascii_file_ucitaj", QStringLiteral("&Učitaj")},
                             {"cmdb_tabela_uredu", QStringLiteral("&U redu")},
                             {"cmdb_tabela_odustani", QStringLiteral("&Odustani")}});
  cmdb_tabela_ascii_file_ucitaj = buttons[0];
  cmdb_tabela_uredu = buttons[1];
  cmdb_tabela_odustani = buttons[2];
  cmdb_tabela_uredu->setEnabled(false);
  connect(buttons[0], &QPushButton::clicked, this, &CodeChangeForm::Preview);
  connect(buttons[1], &QPushButton::clicked, this, &CodeChangeForm::FileOk);
  connect(buttons[2], &QPushButton::clicked, this, &QDialog::reject);
  return page;
}

QString CodeChangeForm::separator() const {
  const int i = cbox_tabela_importfile_delimiter->currentIndex();
  return i <= 0 ? QStringLiteral("\t") : cbox_tabela_importfile_delimiter->currentText();
}

void CodeChangeForm::showProgress(bool on) {
  pbar_proc->setValue(0);
  pbar_proc->setVisible(on);
  label_proc->setVisible(on);
  label_proc->clear();
}

void CodeChangeForm::progress(int percent, const QString& table) {
  pbar_proc->setValue(percent);
  label_proc->setText(table);
  QCoreApplication::processEvents();
}

bool CodeChangeForm::run(const QStringList& olds, const QStringList& news, QString* note) {
  SyLibClsDataBase* db = app().dbCompany;
  if (!db) return false;
  std::vector<code_change::Pair> pairs;
  for (int i = 0; i < olds.size(); ++i) pairs.push_back({olds[i], news.value(i)});
  code_change::Options o;
  o.businessYear = app().company ? app().company->CompanyGod.trimmed().toInt() : 0;
  o.years = tdbn_krit_godine->value().toInt();
  o.user = app().session.user.SUSR_LOG;
  o.userName = app().session.user.SUSR_NAZ;
  o.progress = [this](int percent, const QString& table) { progress(percent, table); };
  TabOne1->setCurrentIndex(0);
  showProgress(true);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const code_change::Result r = code_change::Change(db->Connection(), owner_, pairs, o);
  QApplication::restoreOverrideCursor();
  showProgress(false);
  if (!r.ok) {
    app().msg.MsgBox(texts_.failed + QStringLiteral("\r\n") + r.error, SyLibClsMsg::Exclamation,
                     app().appTitle);
    return false;
  }
  if (!r.kept.isEmpty())
    *note = QStringLiteral("\r\nRetci koji već postoje uz novu šifru ostali su uz staru: ") +
            r.kept.join(QStringLiteral(", "));
  return true;
}

void CodeChangeForm::Preview() {
  lview_tabela_ascii_file->clear();
  cmdb_tabela_uredu->setEnabled(false);
  if (!app().dbCompany) return;
  if (tdbt_tabela_ascii_file->text().trimmed().isEmpty()) {
    tdbt_tabela_ascii_file->setFocus();
    return;
  }
  const code_change::CodeFile file = code_change::ReadCodeFile(
      app().dbCompany->Connection(), owner_, tdbt_tabela_ascii_file->text().trimmed(), separator());
  lview_tabela_ascii_file->setHeaderLabels(
      {QStringLiteral("Stara šifra"), QStringLiteral("Nova šifra"), QStringLiteral("Kontrola")});
  for (const code_change::FileRow& r : file.rows)
    new QTreeWidgetItem(lview_tabela_ascii_file, {r.oldCode, r.newCode, r.check});
  if (!file.error.isEmpty()) {
    app().msg.MsgBox(file.error, SyLibClsMsg::Exclamation, app().appTitle);
    tdbt_tabela_ascii_file->setFocus();
    return;
  }
  cmdb_tabela_uredu->setEnabled(file.usable());
  if (file.usable())
    cmdb_tabela_uredu->setFocus();
  else
    app().msg.MsgBox(QStringLiteral("Datoteka sadrži neispravne retke (stupac \"Kontrola\")!"),
                     SyLibClsMsg::Exclamation, app().appTitle);
}

void CodeChangeForm::FileOk() {
  if (running_ || !app().dbCompany) return;
  const QString path = tdbt_tabela_ascii_file->text().trimmed();
  if (path.isEmpty() || !QFile::exists(path)) {
    app().msg.MsgBox(QStringLiteral("Tekst datoteka ne postoji!"), SyLibClsMsg::Exclamation,
                     app().appTitle);
    tdbt_tabela_ascii_file->setFocus();
    return;
  }
  if (app().msg.MsgBox(QStringLiteral("Promjena šifri?"), SyLibClsMsg::YesNo, app().appTitle) !=
      SyLibClsMsg::Yes) {
    tdbt_tabela_ascii_file->setFocus();
    return;
  }
  // Read again: the file or the list may have changed since the preview.
  const code_change::CodeFile file =
      code_change::ReadCodeFile(app().dbCompany->Connection(), owner_, path, separator());
  if (!file.usable()) return Preview();
  running_ = true;
  cmdb_tabela_uredu->setEnabled(false);
  cmdb_tabela_odustani->setEnabled(false);
  QStringList olds, news;
  for (const code_change::FileRow& r : file.rows) {
    olds << r.oldCode;
    news << r.newCode;
  }
  QString note;
  if (run(olds, news, &note)) {
    list_.Requery();
    app().msg.MsgBox(texts_.fileDone + note, SyLibClsMsg::Information, app().appTitle);
  }
  running_ = false;
  cmdb_tabela_odustani->setEnabled(true);
  tdbt_tabela_ascii_file->setValue(QString());
  TabOne1->setCurrentIndex(1);
  tdbt_tabela_ascii_file->setFocus();
}
