#include "articles/forms/mp_e_art92.h"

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

#include "articles/forms/mp_e_art0.h"
#include "articles/reckoning/articlecodechange.h"
#include "codes/sy_util_rights.h"
#include "codes/sy_util_validators.h"
#include "company/dbfirstrow.h"
#include "company/recordset.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "masterdata/forms/codeeditform.h"
#include "schema/sy_table.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"

using form_parts::Named;

namespace {
const QString kModule = QStringLiteral("mp_e_art92");

QString quoted(const QString& code) {
  return QLatin1Char('\'') + code.trimmed().replace(QLatin1Char('\''), QStringLiteral("''")) +
         QLatin1Char('\'');
}

int businessYear() {
  return app().company ? app().company->CompanyGod.trimmed().toInt() : 0;
}
}  // namespace

mp_e_art92::mp_e_art92(QWidget* parent, const QString& mode, Recordset& prsDART)
    : SyFormDialog(parent), tax_(mode == QLatin1String("P")), list_(prsDART) {
  setObjectName(kModule);
  setWindowTitle(QStringLiteral("Promjena šifre"));
  auto* box = new QVBoxLayout(this);
  TabOne1 = Named<QTabWidget>(this, "TabOne1");
  box->addWidget(TabOne1);
  TabOne1->addTab(firstPage(), QStringLiteral("&Pojedinačno"));
  TabOne1->addTab(filePage(), QStringLiteral("&Višestruko"));
  TabOne1->setTabEnabled(1, !tax_);
  auto* years = new QFormLayout;
  tdbn_krit_godine = Named<TdbNumber>(this, "tdbn_krit_godine");
  tdbn_krit_godine->setValue(0);
  years->addRow(QStringLiteral("Broj godina unatrag za koje se mijenjaju podaci (0-100):"),
                tdbn_krit_godine);
  box->addLayout(years);
  const bool hasRow = list_.RecordCount() > 0 && !list_.Eof() && !list_.Bof();
  const QString field = tax_ ? QStringLiteral("DART_POR") : QStringLiteral("DART_SIF");
  tdbt_krit_oldsif->setValue(hasRow ? list_.Fields(field).Value().toString().trimmed() : QString());
  for (QWidget* w : {static_cast<QWidget*>(tdbt_krit_oldsif),
                     static_cast<QWidget*>(tdbt_krit_newsif), static_cast<QWidget*>(cmdb_uredu)})
    CtrlArray.Add(w);
  sy_cont::FormStyle(this);
  sy_util::FormSize(this, 9000, 7000, 1);
}

QWidget* mp_e_art92::firstPage() {
  auto* page = new QWidget;
  auto* f = new QFormLayout(page);
  tdbt_krit_oldsif = Named<TdbText>(this, "tdbt_krit_oldsif");
  tdbt_krit_newsif = Named<TdbText>(this, "tdbt_krit_newsif");
  if (tax_) {
    tdbt_krit_oldsif->setMaxLength(3);
    tdbt_krit_newsif->setMaxLength(3);
  }
  f->addRow(tax_ ? QStringLiteral("Stara šifra poreza:") : QStringLiteral("Stara šifra artikla:"),
            tdbt_krit_oldsif);
  f->addRow(tax_ ? QStringLiteral("Nova šifra poreza:") : QStringLiteral("Nova šifra artikla:"),
            tdbt_krit_newsif);
  pbar_proc = Named<QProgressBar>(this, "pbar_proc");
  pbar_proc->setRange(0, 100);
  label_proc = Named<QLabel>(this, "label_proc");
  showProgress(false);
  f->addRow(pbar_proc);
  f->addRow(label_proc);
  auto* b = new QVBoxLayout;
  f->addRow(b);
  const auto buttons = form_parts::ButtonRow(
      page, b,
      {{"cmdb_uredu", QStringLiteral("&U redu")}, {"cmdb_odustani", QStringLiteral("&Odustani")}});
  cmdb_uredu = buttons[0];
  connect(buttons[0], &QPushButton::clicked, this, [this] {
    if (tax_)
      ChangeTaxCode();
    else
      ChangeArticleCode();
  });
  connect(buttons[1], &QPushButton::clicked, this, &QDialog::reject);
  return page;
}

QWidget* mp_e_art92::filePage() {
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
  connect(buttons[0], &QPushButton::clicked, this, &mp_e_art92::Preview);
  connect(buttons[1], &QPushButton::clicked, this, &mp_e_art92::FileOk);
  connect(buttons[2], &QPushButton::clicked, this, &QDialog::reject);
  return page;
}

bool mp_e_art92::Tables(SyLibClsDataBase& db) {
  if (app().CheckTableExist != 1) return true;
  bool ok = true;
  // Lines of the year, the article's master tables, then the orders; the audit log of the
  // year takes the trace of a change that reaches an earlier year.
  for (int n : {232, 240, 234, 236, 242, 238, 244, 247, 249, 250, 255, 256, 259, 264, 125, 130,
                139, 141, 142, 145, 147, 148, 124, 814, 512, 286, 282, 292, 294, 296, 9})
    ok = sy_table::TableByNumber(db, n, QString()) && ok;
  return ok && mp_e_art0::Tables(db);
}

void mp_e_art92::Form_Init(const QString& mode, Recordset& prsDART) {
  if (!sy_util::CheckPravoAdmin()) return;
  if (!codelist_forms::TablesReady(&mp_e_art92::Tables)) return;
  mp_e_art92 dlg(QApplication::activeWindow(), mode, prsDART);
  dlg.exec();
}

QString mp_e_art92::separator() const {
  const int i = cbox_tabela_importfile_delimiter->currentIndex();
  return i <= 0 ? QStringLiteral("\t") : cbox_tabela_importfile_delimiter->currentText();
}

void mp_e_art92::showProgress(bool on) {
  pbar_proc->setValue(0);
  pbar_proc->setVisible(on);
  label_proc->setVisible(on);
  label_proc->clear();
}

bool mp_e_art92::run(const QStringList& olds, const QStringList& news, QString* note) {
  SyLibClsDataBase* db = app().dbCompany;
  if (!db) return false;
  std::vector<article_codechange::Pair> pairs;
  for (int i = 0; i < olds.size(); ++i) pairs.push_back({olds[i], news.value(i)});
  article_codechange::Options o;
  o.businessYear = businessYear();
  o.years = tdbn_krit_godine->value().toInt();
  o.user = app().session.user.SUSR_LOG;
  o.userName = app().session.user.SUSR_NAZ;
  o.progress = [this](int percent, const QString& table) {
    pbar_proc->setValue(percent);
    label_proc->setText(table);
    QCoreApplication::processEvents();
  };
  TabOne1->setCurrentIndex(0);
  showProgress(true);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const article_codechange::Result r = article_codechange::Change(db->Connection(), pairs, o);
  QApplication::restoreOverrideCursor();
  showProgress(false);
  if (!r.ok) {
    app().msg.MsgBox(QStringLiteral("Promjena šifre artikla nije uspjela!\r\n") + r.error,
                     SyLibClsMsg::Exclamation, app().appTitle);
    return false;
  }
  if (!r.kept.isEmpty())
    *note = QStringLiteral("\r\nRetci koji već postoje uz novu šifru ostali su uz staru: ") +
            r.kept.join(QStringLiteral(", "));
  return true;
}

void mp_e_art92::ChangeArticleCode() {
  if (running_ || !app().dbCompany) return;
  running_ = true;
  const QString from = tdbt_krit_oldsif->text().trimmed(), to = tdbt_krit_newsif->text().trimmed();
  const auto done = [this] {
    running_ = false;
    tdbt_krit_oldsif->setFocus();
  };
  const QString why = article_codechange::CheckPair(app().dbCompany->Connection(), {from, to});
  if (!why.isEmpty()) {
    app().msg.MsgBox(why, SyLibClsMsg::Exclamation, app().appTitle);
    return done();
  }
  if (app().msg.MsgBox(QStringLiteral("Ova operacija mijenja šifru artikla u svim tabelama.\r\n"
                                      "Nastavak operacije?\r\n"),
                       SyLibClsMsg::YesNo, app().appTitle) != SyLibClsMsg::Yes)
    return done();
  QString note;
  const int position = list_.AbsolutePosition();
  if (!run({from}, {to}, &note)) return done();
  list_.Requery();
  list_.MoveFirst();
  if (!list_.Find(QStringLiteral("DART_SIF = ") + quoted(to)) && position > 0)
    list_.SetAbsolutePosition(qMin(position, list_.RecordCount()));
  app().msg.MsgBox(
      QStringLiteral("Šifra artikla ") + from + QStringLiteral(" promjenjena u ") + to + note,
      SyLibClsMsg::Information, app().appTitle);
  tdbt_krit_oldsif->setValue(QString());
  tdbt_krit_newsif->setValue(QString());
  done();
}

void mp_e_art92::ChangeTaxCode() {
  if (running_ || !app().dbCompany) return;
  const QString from = tdbt_krit_oldsif->text().trimmed(), to = tdbt_krit_newsif->text().trimmed();
  if (!sy_util::CheckSifGrupaPoreza(to)) {
    tdbt_krit_newsif->setFocus();
    return;
  }
  if (list_.RecordCount() == 0 || list_.Eof() || list_.Bof()) return;
  running_ = true;
  article_codechange::TaxChange c;
  c.article = list_.Fields(QStringLiteral("DART_SIF")).Value().toString();
  c.newGroup = to;
  c.businessYear = businessYear();
  c.progress = [this](int percent, const QString& table) {
    pbar_proc->setValue(percent);
    label_proc->setText(table);
    QCoreApplication::processEvents();
  };
  showProgress(true);
  QString error;
  const bool ok = article_codechange::ChangeTaxGroup(app().dbCompany->Connection(), c, &error);
  showProgress(false);
  running_ = false;
  if (!ok) {
    app().msg.MsgBox(QStringLiteral("Promjena šifre poreza nije uspjela!\r\n") + error,
                     SyLibClsMsg::Information, app().appTitle);
    tdbt_krit_oldsif->setFocus();
    return;
  }
  // The row as stored, without writing it again.
  list_.Requery();
  list_.MoveFirst();
  list_.Find(QStringLiteral("DART_SIF = ") + quoted(c.article));
  app().msg.MsgBox(QStringLiteral("Šifra poreza ") + from + QStringLiteral(" promjenjena u ") + to,
                   SyLibClsMsg::Information, app().appTitle);
  tdbt_krit_oldsif->setValue(QString());
  tdbt_krit_newsif->setValue(QString());
  tdbt_krit_oldsif->setFocus();
}

void mp_e_art92::Preview() {
  lview_tabela_ascii_file->clear();
  cmdb_tabela_uredu->setEnabled(false);
  if (!app().dbCompany) return;
  if (tdbt_tabela_ascii_file->text().trimmed().isEmpty()) {
    tdbt_tabela_ascii_file->setFocus();
    return;
  }
  const article_codechange::CodeFile file = article_codechange::ReadCodeFile(
      app().dbCompany->Connection(), tdbt_tabela_ascii_file->text().trimmed(), separator(),
      app().session.settings.DCFG_TRG_ADDEAN == 1);
  lview_tabela_ascii_file->setHeaderLabels(
      {QStringLiteral("Stara šifra"), QStringLiteral("Nova šifra"), QStringLiteral("Kontrola")});
  for (const article_codechange::FileRow& r : file.rows)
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

void mp_e_art92::FileOk() {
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
  // Read again: the file or the articles may have changed since the preview.
  const article_codechange::CodeFile file =
      article_codechange::ReadCodeFile(app().dbCompany->Connection(), path, separator(),
                                       app().session.settings.DCFG_TRG_ADDEAN == 1);
  if (!file.usable()) return Preview();
  running_ = true;
  cmdb_tabela_uredu->setEnabled(false);
  cmdb_tabela_odustani->setEnabled(false);
  QStringList olds, news;
  for (const article_codechange::FileRow& r : file.rows) {
    olds << r.oldCode;
    news << r.newCode;
  }
  QString note;
  if (run(olds, news, &note)) {
    list_.Requery();
    app().msg.MsgBox(QStringLiteral("Promjena šifri artikala uspješno završena!") + note,
                     SyLibClsMsg::Information, app().appTitle);
  }
  running_ = false;
  cmdb_tabela_odustani->setEnabled(true);
  tdbt_tabela_ascii_file->setValue(QString());
  TabOne1->setCurrentIndex(1);
  tdbt_tabela_ascii_file->setFocus();
}
