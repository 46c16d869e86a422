#include "weighbridge/sync/sy_sink_vaga_run.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QTime>
#include <QVBoxLayout>

#include "codes/sy_util_rights.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "schema/sy_table.h"
#include "ui/formparts.h"
#include "ui/tdbtext.h"
#include "weighbridge/reckoning/odvaga.h"

using form_parts::Named;

sy_sink_vaga_run::sy_sink_vaga_run(QWidget* parent) : SyFormDialog(parent) {
  setObjectName(QStringLiteral("sy_sink_vaga_run"));
  setWindowTitle(QStringLiteral("Sinkronizacija..."));
  today = QDate::currentDate();
  auto* box = new QVBoxLayout(this);
  auto* sides = new QHBoxLayout;
  const auto side = [&](const QString& title, const char* prefix, bool withPassword,
                        QPushButton*& test, const char* testName) {
    auto* frame = new QGroupBox(title, this);
    auto* form = new QFormLayout(frame);
    std::vector<TdbText*> boxes;
    const char* fields[] = {"firma",       "provider", "datasource",
                            "initcatalog", "username", "password"};
    const char* labels[] = {"Firma:",         "Vrsta baze:", "Poslužitelj ili datoteka:",
                            "Baza podataka:", "Korisnik:",   "Lozinka:"};
    for (int i = 0; i < (withPassword ? 6 : 5); ++i) {
      auto* t = new TdbText(frame);
      t->setObjectName(QLatin1String(prefix) + QLatin1String(fields[i]));
      t->setReadOnly(true);
      form->addRow(QString::fromUtf8(labels[i]), t);
      boxes.push_back(t);
    }
    test = new QPushButton(QStringLiteral("Test"), frame);
    test->setObjectName(QLatin1String(testName));
    form->addRow(test);
    sides->addWidget(frame);
    return boxes;
  };
  const auto source = side(QStringLiteral("Izvorna baza podataka"), "tdbt_source_", false,
                           cmdb_source_test, "cmdb_source_test");
  const auto destination = side(QStringLiteral("Destinacijska baza podataka"), "tdbt_destination_",
                                true, cmdb_destination_test, "cmdb_destination_test");
  tdbt_source_firma = source[0];
  tdbt_source_provider = source[1];
  tdbt_source_datasource = source[2];
  tdbt_source_initcatalog = source[3];
  tdbt_source_username = source[4];
  tdbt_destination_firma = destination[0];
  tdbt_destination_provider = destination[1];
  tdbt_destination_datasource = destination[2];
  tdbt_destination_initcatalog = destination[3];
  tdbt_destination_username = destination[4];
  tdbt_destination_password = destination[5];
  tdbt_destination_password->setEchoMode(QLineEdit::Password);
  box->addLayout(sides);
  auto* filter = new QFormLayout;
  tdbt_filter_defdana = Named<TdbText>(this, "tdbt_filter_defdana");
  tdbt_filter_defdana->setReadOnly(true);
  chkb_filter_defswa = Named<QCheckBox>(this, "chkb_filter_defswa");
  chkb_filter_defswa->setEnabled(false);
  chkb_filter_defsmp = Named<QCheckBox>(this, "chkb_filter_defsmp");
  chkb_filter_defsmp->setEnabled(false);
  filter->addRow(QStringLiteral("Razdoblje:"), tdbt_filter_defdana);
  filter->addRow(chkb_filter_defswa);
  filter->addRow(chkb_filter_defsmp);
  box->addLayout(filter);
  lbox_proc = Named<QListWidget>(this, "lbox_proc");
  box->addWidget(lbox_proc, 1);
  const QList<QPushButton*> buttons =
      form_parts::ButtonRow(this, box,
                            {{"cmdb_uredu", QStringLiteral("&Sinkroniziraj")},
                             {"cmdb_odustani", QStringLiteral("&Zatvori")}});
  cmdb_uredu = buttons[0];
  cmdb_odustani = buttons[1];
  connect(cmdb_uredu, &QPushButton::clicked, this, &sy_sink_vaga_run::cmdb_uredu_Click);
  connect(cmdb_odustani, &QPushButton::clicked, this, &sy_sink_vaga_run::Cancel);
  connect(cmdb_source_test, &QPushButton::clicked, this, &sy_sink_vaga_run::cmdb_source_test_Click);
  connect(cmdb_destination_test, &QPushButton::clicked, this,
          &sy_sink_vaga_run::cmdb_destination_test_Click);

  if (app().company) tdbt_source_firma->setValue(app().company->CompanyNaz);
  if (SyLibClsDataBase* db = app().dbCompany) {
    tdbt_source_provider->setValue(db->DatabaseProvider);
    tdbt_source_datasource->setValue(db->IsServer()
                                         ? db->DatabaseDataSource
                                         : db->DatabasePath + QLatin1Char('/') + db->DatabaseName);
    tdbt_source_initcatalog->setValue(db->DatabaseInitCatalog);
    tdbt_source_username->setValue(db->DatabaseUser);
    settings_ = sy_sink::Load(db->Connection());
  }
  const int chosen = sy_sink::ChosenDestination(settings_);
  destination_ = settings_.destination[size_t(chosen)];
  if (destination_.on && app().company) tdbt_destination_firma->setValue(app().company->CompanyNaz);
  tdbt_destination_provider->setValue(destination_.provider);
  tdbt_destination_datasource->setValue(destination_.dataSource);
  tdbt_destination_initcatalog->setValue(destination_.catalog);
  tdbt_destination_username->setValue(destination_.user);
  tdbt_destination_password->setValue(destination_.password);
  int days = 0;
  if (sy_sink::Run::ParseDays(settings_.days, &days))
    tdbt_filter_defdana->setValue(
        sy_format::Format(today.addDays(-days), QStringLiteral("dd.mm.yyyy")) + QLatin1Char('-') +
        sy_format::Format(today, QStringLiteral("dd.mm.yyyy")));
  chkb_filter_defswa->setChecked(settings_.webGoodsOnly);
  chkb_filter_defsmp->setChecked(settings_.masterData);
}

sy_sink_vaga_run::~sy_sink_vaga_run() = default;

void sy_sink_vaga_run::Form_Init() {
  if (!sy_util::CheckPravoPristup(QLatin1String(vaga_odv::Right)) ||
      !sy_util::CheckPravoUpis(QLatin1String(vaga_odv::Right), QString()))
    return;
  SyLibClsDataBase* db = app().dbCompany;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool ok = db && sy_table::Table005(*db) && sy_table::Table832(*db);
  QApplication::restoreOverrideCursor();
  if (!ok) {
    app().msg.MsgBox(QStringLiteral("Otvaranje baze podataka nije uspjelo!"),
                     SyLibClsMsg::Exclamation, app().appTitle);
    return;
  }
  sy_sink_vaga_run form(QApplication::activeWindow());
  form.exec();
}

void sy_sink_vaga_run::logLine(const QString& text, bool withTime) {
  lbox_proc->addItem(withTime ? QLatin1Char('[') +
                                    QTime::currentTime().toString(QStringLiteral("HH:mm:ss")) +
                                    QStringLiteral("]   ") + text
                              : text);
  lbox_proc->setCurrentRow(lbox_proc->count() - 1);
}

void sy_sink_vaga_run::cmdb_source_test_Click() {
  const bool open = app().dbCompany && app().dbCompany->Connection().isOpen();
  if (open)
    app().msg.MsgBox(QStringLiteral("OTVARANJE SOURCE DATABASE JE USPJELO!"),
                     SyLibClsMsg::Information, app().appTitle);
  else
    app().msg.MsgBox(QStringLiteral("GREŠKA - OTVARANJE SOURCE DATABASE NIJE USPJELO!!!"),
                     SyLibClsMsg::Exclamation, app().appTitle);
}

void sy_sink_vaga_run::cmdb_destination_test_Click() {
  SyLibClsDataBase db;
  QString error;
  if (sy_sink::Open(db, destination_, &error))
    app().msg.MsgBox(QStringLiteral("OTVARANJE DESTINATION DATABASE JE USPJELO!"),
                     SyLibClsMsg::Information, app().appTitle);
  else
    app().msg.MsgBox(
        QStringLiteral("GREŠKA - OTVARANJE DESTINATION DATABASE NIJE USPJELO!!!\n") + error,
        SyLibClsMsg::Exclamation, app().appTitle);
}

void sy_sink_vaga_run::cmdb_uredu_Click() {
  if (running_) return;
  SyLibClsDataBase* source = app().dbCompany;
  if (!source || !source->Connection().isOpen()) {
    logLine(QStringLiteral("GREŠKA - Otvaranje source database nije uspjelo!!!"), false);
    return;
  }
  SyLibClsDataBase destination;
  QString error;
  if (!sy_sink::Open(destination, destination_, &error)) {
    logLine(QStringLiteral("GREŠKA - Otvaranje destination database nije uspjelo!!!"), false);
    return;
  }
  lbox_proc->clear();
  int days = 0;
  if (!sy_sink::Run::ParseDays(settings_.days, &days)) {
    logLine(QStringLiteral("Broj dana za sinkronizaciju nije ispravno upisan u postavkama."));
    return;
  }
  running_ = true;
  stop_ = false;
  cmdb_uredu->setEnabled(false);
  cmdb_odustani->setText(QStringLiteral("Prekid"));
  sy_sink::Run run;
  run.log = [this](const QString& t) { logLine(t); };
  run.keepGoing = [this] {
    QApplication::processEvents();
    return !stop_;
  };
  run.askContinue = [](const QString& e) {
    return app().msg.MsgBox(QStringLiteral("GREŠKA:") + e +
                                QStringLiteral("\nNastavak ili prekid rada programa?"),
                            SyLibClsMsg::YesNo + SyLibClsMsg::Information,
                            app().appTitle) == SyLibClsMsg::Yes;
  };
  sy_sink::RunOptions o;
  o.table = vaga_odv::Table();
  o.today = today;
  o.days = days;
  o.partnerDate = settings_.partnerDate;
  counts_ = run.Execute(source->Connection(), destination.Connection(), o);
  running_ = false;
  cmdb_uredu->setEnabled(true);
  cmdb_odustani->setText(QStringLiteral("&Zatvori"));
}

void sy_sink_vaga_run::Cancel() {
  if (running_) {
    stop_ = true;
    return;
  }
  SyFormDialog::Cancel();
}

void sy_sink_vaga_run::closeEvent(QCloseEvent* e) {
  if (running_) {
    e->ignore();
    return;
  }
  SyFormDialog::closeEvent(e);
}
