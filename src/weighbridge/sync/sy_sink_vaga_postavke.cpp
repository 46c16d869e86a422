#include "weighbridge/sync/sy_sink_vaga_postavke.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "codes/sy_util_rights.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "schema/sy_table.h"
#include "ui/formparts.h"
#include "ui/tdbtext.h"
#include "weighbridge/reckoning/odvaga.h"

using form_parts::Named;

namespace {
const char* const kFrames[] = {
    "Podaci za konekciju na destinacijsku bazu podataka za sinkronizaciju podataka - INTERNET "
    "VEZA",
    "Podaci za konekciju na destinacijsku bazu podataka za sinkronizaciju podataka - LOKALNA "
    "VEZA"};

template <class T>
T* named(QWidget* parent, const char* base, int d) {
  auto* w = new T(parent);
  w->setObjectName(QLatin1String(base) + (d == 1 ? QStringLiteral("2") : QString()));
  return w;
}
}  // namespace

sy_sink_vaga_postavke::sy_sink_vaga_postavke(QWidget* parent) : SyFormDialog(parent) {
  setObjectName(QStringLiteral("sy_sink_vaga_postavke"));
  setWindowTitle(QStringLiteral("Postavke sinkronizacije odvaga"));
  auto* box = new QVBoxLayout(this);
  for (int d = 0; d < 2; ++d) {
    auto* frame = new QGroupBox(QString::fromUtf8(kFrames[d]), this);
    auto* form = new QFormLayout(frame);
    chkb_scfg_sifra_sinkvagaind[d] = named<QCheckBox>(frame, "chkb_scfg_sifra_sinkvagaind", d);
    chkb_scfg_sifra_sinkvagaind[d]->setText(QStringLiteral("&Uključi sinkronizaciju?"));
    cbox_scfg_sifra_sinkvagaprovider[d] =
        named<QComboBox>(frame, "cbox_scfg_sifra_sinkvagaprovider", d);
    cbox_scfg_sifra_sinkvagaprovider[d]->addItems(
        {QStringLiteral("ACCESS"), QStringLiteral("MSSQL")});
    tdbt_scfg_sifra_sinkvagadatasource[d] =
        named<TdbText>(frame, "tdbt_scfg_sifra_sinkvagadatasource", d);
    tdbt_scfg_sifra_sinkvagainitcatalog[d] =
        named<TdbText>(frame, "tdbt_scfg_sifra_sinkvagainitcatalog", d);
    tdbt_scfg_sifra_sinkvagausername[d] =
        named<TdbText>(frame, "tdbt_scfg_sifra_sinkvagausername", d);
    tdbt_scfg_sifra_sinkvagapassword[d] =
        named<TdbText>(frame, "tdbt_scfg_sifra_sinkvagapassword", d);
    tdbt_scfg_sifra_sinkvagapassword[d]->setEchoMode(QLineEdit::Password);
    cmdb_database_connection_test[d] = new QPushButton(QStringLiteral("Test"), frame);
    cmdb_database_connection_test[d]->setObjectName(
        d == 0 ? QStringLiteral("cmdb_database_connection_test")
               : QStringLiteral("cmdb_database_connection_test2"));
    form->addRow(chkb_scfg_sifra_sinkvagaind[d]);
    form->addRow(QStringLiteral("Vrsta baze:"), cbox_scfg_sifra_sinkvagaprovider[d]);
    form->addRow(QStringLiteral("Poslužitelj ili datoteka:"),
                 tdbt_scfg_sifra_sinkvagadatasource[d]);
    form->addRow(QStringLiteral("Baza podataka:"), tdbt_scfg_sifra_sinkvagainitcatalog[d]);
    form->addRow(QStringLiteral("Korisnik:"), tdbt_scfg_sifra_sinkvagausername[d]);
    form->addRow(QStringLiteral("Lozinka:"), tdbt_scfg_sifra_sinkvagapassword[d]);
    form->addRow(cmdb_database_connection_test[d]);
    box->addWidget(frame);
    connect(cmdb_database_connection_test[d], &QPushButton::clicked, this, [this, d] { Test(d); });
    // The two destinations exclude each other.
    connect(chkb_scfg_sifra_sinkvagaind[d], &QCheckBox::toggled, this, [this, d](bool on) {
      cmdb_database_connection_test[d]->setEnabled(on);
      QCheckBox* other = chkb_scfg_sifra_sinkvagaind[1 - d];
      if (other->isChecked() == on) other->setChecked(!on);
    });
  }
  auto* general = new QFormLayout;
  tdbt_scfg_sifra_sinkvagadefdana = Named<TdbText>(this, "tdbt_scfg_sifra_sinkvagadefdana");
  tdbt_scfg_sifra_sinkvagadatpart = Named<TdbText>(this, "tdbt_scfg_sifra_sinkvagadatpart");
  chkb_scfg_sifra_sinkvagadefswa = Named<QCheckBox>(this, "chkb_scfg_sifra_sinkvagadefswa");
  chkb_scfg_sifra_sinkvagadefswa->setText(
      QStringLiteral("Sinkronozacija samo artikala označenih kao web artikli?"));
  chkb_scfg_sifra_sinkvagadefsmp = Named<QCheckBox>(this, "chkb_scfg_sifra_sinkvagadefsmp");
  chkb_scfg_sifra_sinkvagadefsmp->setText(QStringLiteral("Sinkronozacija matičnih podataka?"));
  general->addRow(QStringLiteral("Broj dana unatrag:"), tdbt_scfg_sifra_sinkvagadefdana);
  general->addRow(QStringLiteral("Partneri preskočenih odvaga do dana (ggggmmdd):"),
                  tdbt_scfg_sifra_sinkvagadatpart);
  general->addRow(chkb_scfg_sifra_sinkvagadefswa);
  general->addRow(chkb_scfg_sifra_sinkvagadefsmp);
  box->addLayout(general);
  const QList<QPushButton*> buttons = form_parts::ButtonRow(
      this, box,
      {{"cmdb_uredu", QStringLiteral("&U redu")}, {"cmdb_odustani", QStringLiteral("&Odustani")}});
  cmdb_uredu = buttons[0];
  cmdb_odustani = buttons[1];
  connect(cmdb_uredu, &QPushButton::clicked, this, &sy_sink_vaga_postavke::Confirm);
  connect(cmdb_odustani, &QPushButton::clicked, this, &QDialog::reject);
  for (int d = 0; d < 2; ++d)
    for (QWidget* w : std::initializer_list<QWidget*>{
             cbox_scfg_sifra_sinkvagaprovider[d], tdbt_scfg_sifra_sinkvagadatasource[d],
             tdbt_scfg_sifra_sinkvagainitcatalog[d], tdbt_scfg_sifra_sinkvagausername[d],
             tdbt_scfg_sifra_sinkvagapassword[d], tdbt_scfg_sifra_sinkvagadefdana})
      CtrlArray.Add(w);
  CtrlArray.Add(cmdb_uredu);
}

void sy_sink_vaga_postavke::Form_Init() {
  if (!sy_util::CheckPravoAdmin()) return;
  if (!sy_util::CheckPravoPristup(QLatin1String(vaga_odv::Right))) return;
  SyLibClsDataBase* db = app().dbCompany;
  if (!db || !sy_table::Table005(*db)) {
    app().msg.MsgBox(QStringLiteral("Otvaranje baze podataka nije uspjelo!"),
                     SyLibClsMsg::Exclamation, app().appTitle);
    return;
  }
  sy_sink_vaga_postavke form(QApplication::activeWindow());
  form.show(sy_sink::Load(db->Connection()));
  form.exec();
}

sy_sink::Settings sy_sink_vaga_postavke::values() const {
  sy_sink::Settings s;
  for (int d = 0; d < 2; ++d) {
    sy_sink::Destination& x = s.destination[size_t(d)];
    x.on = chkb_scfg_sifra_sinkvagaind[d]->isChecked();
    x.provider = cbox_scfg_sifra_sinkvagaprovider[d]->currentText();
    x.dataSource = tdbt_scfg_sifra_sinkvagadatasource[d]->text().trimmed();
    x.catalog = tdbt_scfg_sifra_sinkvagainitcatalog[d]->text().trimmed();
    x.user = tdbt_scfg_sifra_sinkvagausername[d]->text().trimmed();
    x.password = tdbt_scfg_sifra_sinkvagapassword[d]->text();
    if (x.password.isEmpty()) {
      x.keptPassword = shown_.destination[size_t(d)].keptPassword;
      x.unreadable = shown_.destination[size_t(d)].unreadable;
    }
  }
  s.days = tdbt_scfg_sifra_sinkvagadefdana->text().trimmed();
  s.partnerDate = tdbt_scfg_sifra_sinkvagadatpart->text().trimmed();
  s.webGoodsOnly = chkb_scfg_sifra_sinkvagadefswa->isChecked();
  s.masterData = chkb_scfg_sifra_sinkvagadefsmp->isChecked();
  return s;
}

void sy_sink_vaga_postavke::show(const sy_sink::Settings& s) {
  shown_ = s;
  for (int d = 0; d < 2; ++d) {
    const sy_sink::Destination& x = s.destination[size_t(d)];
    tdbt_scfg_sifra_sinkvagapassword[d]->setPlaceholderText(
        x.unreadable.isEmpty() ? QString() : QStringLiteral("(spremljena, nečitljiva ovdje)"));
    tdbt_scfg_sifra_sinkvagapassword[d]->setToolTip(x.unreadable);
    cbox_scfg_sifra_sinkvagaprovider[d]->setCurrentText(x.provider);
    tdbt_scfg_sifra_sinkvagadatasource[d]->setValue(x.dataSource);
    tdbt_scfg_sifra_sinkvagainitcatalog[d]->setValue(x.catalog);
    tdbt_scfg_sifra_sinkvagausername[d]->setValue(x.user);
    tdbt_scfg_sifra_sinkvagapassword[d]->setValue(x.password);
  }
  // The first box's rule clears the second when the first is cleared: set them by hand.
  for (int d = 0; d < 2; ++d) {
    const QSignalBlocker block(chkb_scfg_sifra_sinkvagaind[d]);
    chkb_scfg_sifra_sinkvagaind[d]->setChecked(s.destination[size_t(d)].on);
    cmdb_database_connection_test[d]->setEnabled(s.destination[size_t(d)].on);
  }
  tdbt_scfg_sifra_sinkvagadefdana->setValue(s.days);
  tdbt_scfg_sifra_sinkvagadatpart->setValue(s.partnerDate);
  chkb_scfg_sifra_sinkvagadefswa->setChecked(s.webGoodsOnly);
  chkb_scfg_sifra_sinkvagadefsmp->setChecked(s.masterData);
}

void sy_sink_vaga_postavke::Test(int destination) {
  SyLibClsDataBase db;
  QString error;
  if (sy_sink::Open(db, values().destination[size_t(destination)], &error))
    app().msg.MsgBox(QStringLiteral("OTVARANJE BAZE PODATAKA ZA SINKRONIZACIJU JE USPJELO!"),
                     SyLibClsMsg::Information, app().appTitle);
  else
    app().msg.MsgBox(
        QStringLiteral("GREŠKA - OTVARANJE BAZE PODATAKA ZA SINKRONIZACIJU NIJE USPJELO!!!\n") +
            error,
        SyLibClsMsg::Exclamation, app().appTitle);
}

void sy_sink_vaga_postavke::Confirm() {
  QString error;
  if (!sy_sink::Save(app().dbCompany->Connection(), values(), &error)) {
    app().err.Log(-1, error, objectName(), QStringLiteral("Confirm"), objectName());
    return;
  }
  accept();
}
