#include "partners/forms/mp_e_part92.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "codes/sy_util_rights.h"
#include "company/dbfirstrow.h"
#include "company/recordset.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "masterdata/forms/codeeditform.h"
#include "partners/forms/mp_e_part1.h"
#include "partners/reckoning/codechange.h"
#include "schema/sy_table.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"

using form_parts::Named;

namespace {
const QString kModule = QStringLiteral("mp_e_part92");

QString quoted(const QString& code) {
  return QLatin1Char('\'') + code.trimmed().replace(QLatin1Char('\''), QStringLiteral("''")) +
         QLatin1Char('\'');
}
}  // namespace

mp_e_part92::mp_e_part92(QWidget* parent, Recordset& prsPART)
    : SyFormDialog(parent), list_(prsPART) {
  setObjectName(kModule);
  setWindowTitle(QStringLiteral("Promjena šifre partnera..."));
  auto* box = new QVBoxLayout(this);
  TabOne1 = Named<QTabWidget>(this, "TabOne1");
  box->addWidget(TabOne1);
  TabOne1->addTab(firstPage(), QStringLiteral("&Pojedinačno"));
  TabOne1->addTab(filePage(), QStringLiteral("&Višestruko"));
  auto* years = new QFormLayout;
  tdbn_krit_godine = Named<TdbNumber>(this, "tdbn_krit_godine");
  tdbn_krit_godine->setValue(5);
  years->addRow(QStringLiteral("Broj godina unatrag za koje se mijenjaju podaci (0-100):"),
                tdbn_krit_godine);
  box->addLayout(years);
  const bool hasRow = list_.RecordCount() > 0 && !list_.Eof() && !list_.Bof();
  tdbt_krit_oldsif->setValue(
      hasRow ? list_.Fields(QStringLiteral("PART_SIF")).Value().toString().trimmed() : QString());
  for (QWidget* w : {static_cast<QWidget*>(tdbt_krit_oldsif),
                     static_cast<QWidget*>(tdbt_krit_newsif), static_cast<QWidget*>(cmdb_uredu)})
    CtrlArray.Add(w);
  sy_cont::FormStyle(this);
  sy_util::FormSize(this, 9000, 7000, 1);
}

QWidget* mp_e_part92::firstPage() {
  auto* page = new QWidget;
  auto* f = new QFormLayout(page);
  tdbt_krit_oldsif = Named<TdbText>(this, "tdbt_krit_oldsif");
  tdbt_krit_newsif = Named<TdbText>(this, "tdbt_krit_newsif");
  f->addRow(QStringLiteral("Stara šifra . . . . . . . . . . . . . . . . . . . . "),
            tdbt_krit_oldsif);
  f->addRow(QStringLiteral("Nova šifra . . . . . . . . . . . . . . . . . . . . "),
            tdbt_krit_newsif);
  pbar_proc = Named<QProgressBar>(this, "pbar_proc");
  pbar_proc->setRange(0, 100);
  label_proc = Named<QLabel>(this, "label_proc");
  pbar_proc->hide();
  label_proc->hide();
  f->addRow(pbar_proc);
  f->addRow(label_proc);
  auto* b = new QVBoxLayout;
  f->addRow(b);
  const auto buttons = form_parts::ButtonRow(
      page, b,
      {{"cmdb_uredu", QStringLiteral("&U redu")}, {"cmdb_odustani", QStringLiteral("&Odustani")}});
  cmdb_uredu = buttons[0];
  connect(buttons[0], &QPushButton::clicked, this, [this] { ChangeCode(false); });
  connect(buttons[1], &QPushButton::clicked, this, &QDialog::reject);
  return page;
}

QWidget* mp_e_part92::filePage() {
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
  connect(buttons[0], &QPushButton::clicked, this, &mp_e_part92::Preview);
  connect(buttons[1], &QPushButton::clicked, this, &mp_e_part92::FileOk);
  connect(buttons[2], &QPushButton::clicked, this, &QDialog::reject);
  return page;
}

bool mp_e_part92::Tables(SyLibClsDataBase& db) {
  // The audit log of the year takes the trace of a change that reaches an earlier year.
  return mp_e_part1::Tables(db) && sy_table::TableByNumber(db, 9, QString());
}

void mp_e_part92::Form_Init(Recordset& prsPART) {
  if (!sy_util::CheckPravoAdmin() || !sy_util::CheckPravoPristup(QString())) return;
  if (!codelist_forms::TablesReady(&mp_e_part92::Tables)) return;
  mp_e_part92 dlg(QApplication::activeWindow(), prsPART);
  dlg.exec();
}

QString mp_e_part92::separator() const {
  const int i = cbox_tabela_importfile_delimiter->currentIndex();
  return i <= 0 ? QStringLiteral("\t") : cbox_tabela_importfile_delimiter->currentText();
}

bool mp_e_part92::run(const QStringList& olds, const QStringList& news, QString* note) {
  SyLibClsDataBase* db = app().dbCompany;
  if (!db) return false;
  std::vector<partner_codechange::Pair> pairs;
  for (int i = 0; i < olds.size(); ++i) pairs.push_back({olds[i], news.value(i)});
  partner_codechange::Options o;
  o.businessYear = app().company ? app().company->CompanyGod.trimmed().toInt() : 0;
  o.years = tdbn_krit_godine->value().toInt();
  o.user = app().session.user.SUSR_LOG;
  o.userName = app().session.user.SUSR_NAZ;
  o.progress = [this](int percent, const QString& table) {
    pbar_proc->setValue(percent);
    label_proc->setText(table);
    QCoreApplication::processEvents();
  };
  TabOne1->setCurrentIndex(0);
  pbar_proc->setValue(0);
  pbar_proc->show();
  label_proc->show();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const partner_codechange::Result r = partner_codechange::Change(db->Connection(), pairs, o);
  QApplication::restoreOverrideCursor();
  pbar_proc->hide();
  label_proc->hide();
  label_proc->clear();
  if (!r.ok) {
    app().msg.MsgBox(QStringLiteral("Promjena šifre partnera nije uspjela!\r\n") + r.error,
                     SyLibClsMsg::Exclamation, app().appTitle);
    return false;
  }
  if (!r.kept.isEmpty())
    *note = QStringLiteral("\r\nRetci koji već postoje uz novu šifru ostali su uz staru: ") +
            r.kept.join(QStringLiteral(", "));
  return true;
}

void mp_e_part92::ChangeCode(bool) {
  if (running_ || !app().dbCompany) return;
  running_ = true;
  const QString from = tdbt_krit_oldsif->text().trimmed(), to = tdbt_krit_newsif->text().trimmed();
  DbConnection& conn = app().dbCompany->Connection();
  const auto done = [this] {
    running_ = false;
    tdbt_krit_oldsif->setFocus();
  };
  const QString why = partner_codechange::CheckPair(conn, {from, to});
  if (!why.isEmpty()) {
    app().msg.MsgBox(why, SyLibClsMsg::Exclamation, app().appTitle);
    return done();
  }
  const bool merge =
      QueryFirstRow(conn, QStringLiteral("SELECT PART_SIF FROM PART WHERE PART_SIF = ?"), {to})
          .found();
  if (merge && app().msg.MsgBox(QStringLiteral("Nova šifra partnera već postoji - spajanje stare "
                                               "i nove šifre?\r\nNastavak?\r\n"),
                                SyLibClsMsg::YesNo + SyLibClsMsg::Information,
                                app().appTitle) != SyLibClsMsg::Yes)
    return done();
  if (app().msg.MsgBox(QStringLiteral("Ova operacija mijenja šifru partnera u svim tabelama.\r\n"
                                      "Nastavak operacije?\r\n"),
                       SyLibClsMsg::YesNo + SyLibClsMsg::Information,
                       app().appTitle) != SyLibClsMsg::Yes)
    return done();
  QString note;
  if (!run({from}, {to}, &note)) return done();
  list_.Requery();
  if (!list_.Find(QStringLiteral("PART_SIF = ") + quoted(to)) && list_.RecordCount() > 0)
    list_.MoveFirst();
  app().msg.MsgBox(
      QStringLiteral("Šifra partnera ") + from + QStringLiteral(" promjenjena u ") + to + note,
      SyLibClsMsg::Information, app().appTitle);
  tdbt_krit_oldsif->setValue(QString());
  tdbt_krit_newsif->setValue(QString());
  done();
}

void mp_e_part92::Preview() {
  lview_tabela_ascii_file->clear();
  cmdb_tabela_uredu->setEnabled(false);
  if (!app().dbCompany) return;
  if (tdbt_tabela_ascii_file->text().trimmed().isEmpty()) {
    tdbt_tabela_ascii_file->setFocus();
    return;
  }
  const partner_codechange::CodeFile file = partner_codechange::ReadCodeFile(
      app().dbCompany->Connection(), tdbt_tabela_ascii_file->text().trimmed(), separator());
  lview_tabela_ascii_file->setHeaderLabels(
      {QStringLiteral("Stara šifra"), QStringLiteral("Nova šifra"), QStringLiteral("Kontrola")});
  for (const partner_codechange::FileRow& r : file.rows)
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

void mp_e_part92::FileOk() {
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
  // Read again: the file or the partners may have changed since the preview.
  const partner_codechange::CodeFile file =
      partner_codechange::ReadCodeFile(app().dbCompany->Connection(), path, separator());
  if (!file.usable()) return Preview();
  running_ = true;
  cmdb_tabela_uredu->setEnabled(false);
  cmdb_tabela_odustani->setEnabled(false);
  QStringList olds, news;
  for (const partner_codechange::FileRow& r : file.rows) {
    olds << r.oldCode;
    news << r.newCode;
  }
  QString note;
  const bool ok = run(olds, news, &note);
  if (ok) {
    list_.Requery();
    app().msg.MsgBox(QStringLiteral("Import podataka uspješno završen!") + note,
                     SyLibClsMsg::Information, app().appTitle);
  }
  running_ = false;
  cmdb_tabela_odustani->setEnabled(true);
  tdbt_tabela_ascii_file->setValue(QString());
  TabOne1->setCurrentIndex(1);
  tdbt_tabela_ascii_file->setFocus();
}
