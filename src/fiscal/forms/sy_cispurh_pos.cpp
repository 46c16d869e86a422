#include "fiscal/forms/sy_cispurh_pos.h"

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include "codes/sy_util_lookups.h"
#include "company/dbconnection.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "fiscal/forms/fiskalforms.h"
#include "fiscal/pos/fiskallog.h"
#include "fiscal/sylibfiskalizacija.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/mainwindowhost.h"

using form_parts::Named;

namespace {

const QString kCancel = QStringLiteral("cancel");
const QString kModule = QStringLiteral("sy_cispurh_pos");

QString amount(Currency v) {
  return sy_format::FormatPoint(v, QStringLiteral("###########0.00"));
}

void markRed(QLineEdit* e, bool red) {
  e->setStyleSheet(red ? QStringLiteral("background-color: rgb(255, 0, 0);") : QString());
  e->setProperty("red", red);
}

QString year() {
  return app().company ? app().company->CompanyGod : QString();
}

}  // namespace

RacunOdgovor sy_cispurh_pos::FiskalizacijaRacunZahtjev(const RacunZahtjev& z) {
  SyLibClsDataBase* db = app().dbCompany;
  if (!db) {
    app().err.Log(-1, QStringLiteral("Baza podataka firme nije otvorena."), kModule,
                  QStringLiteral("FiskalizacijaRacunZahtjev"), kModule, true);
    return {kCancel, kCancel, {}, false};
  }
  sy_cispurh_pos dlg(z, std::make_unique<SyLibFiskalizacija>(&db->Connection()),
                     QApplication::activeWindow());
  dlg.exec();
  return dlg.Odgovor();
}

QLineEdit* sy_cispurh_pos::field(QFormLayout* form, const char* name, const QString& label) {
  auto* e = Named<QLineEdit>(this, name);
  e->setReadOnly(true);
  form->addRow(label, e);
  return e;
}

sy_cispurh_pos::sy_cispurh_pos(const RacunZahtjev& z, std::unique_ptr<SyLibFiskalizacija> client,
                               QWidget* parent)
    : SyFormDialog(parent), z_(z), client_(std::move(client)) {
  SetPageDownConfirms(false);
  setObjectName(kModule);
  setWindowTitle(QStringLiteral("Fiskalizacija računa (B2C)..."));
  auto* box = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  auto* racun = new QGroupBox(QStringLiteral("Podaci o računu:"), this);
  auto* rf = new QFormLayout(racun);
  tdbt_oib = field(rf, "tdbt_oib", QStringLiteral("OIB obveznika:"));
  tdbt_usustpdv = field(rf, "tdbt_usustpdv", QStringLiteral("U sustavu PDV-a:"));
  tdbt_datvrijeme = field(rf, "tdbt_datvrijeme", QStringLiteral("Datum i vrijeme:"));
  tdbt_oznslijed = field(rf, "tdbt_oznslijed", QStringLiteral("Oznaka slijednosti:"));
  tdbt_broznrac = field(rf, "tdbt_broznrac", QStringLiteral("Broj računa:"));
  tdbt_oznpospr = field(rf, "tdbt_oznpospr", QStringLiteral("Ozn.posl.prostora:"));
  tdbt_oznnapur = field(rf, "tdbt_oznnapur", QStringLiteral("Ozn.napl.uređaja:"));
  tdbt_iznosukupno = field(rf, "tdbt_iznosukupno", QStringLiteral("Ukupan iznos:"));
  tdbt_nacinplac = field(rf, "tdbt_nacinplac", QStringLiteral("Način plaćanja:"));
  tdbt_oiboper = field(rf, "tdbt_oiboper", QStringLiteral("OIB operatera:"));
  tdbt_oibprimatelja = field(rf, "tdbt_oibprimatelja", QStringLiteral("OIB primatelja računa:"));
  top->addWidget(racun, 1);
  auto* side = new QVBoxLayout;
  auto* cert = new QGroupBox(QStringLiteral("Certifikat:"), this);
  auto* cf = new QFormLayout(cert);
  tdbt_cert_nositelj = field(cf, "tdbt_cert_nositelj", QStringLiteral("Nositelj:"));
  tdbt_cert_oib = field(cf, "tdbt_cert_oib", QStringLiteral("OIB:"));
  tdbt_cert_vrijedido = field(cf, "tdbt_cert_vrijedido", QStringLiteral("Vrijedi do:"));
  side->addWidget(cert);
  const auto button = [this, side](const char* name, const char* caption) {
    auto* b = Named<QPushButton>(this, name);
    b->setText(QString::fromUtf8(caption));
    b->setAutoDefault(false);
    side->addWidget(b);
    return b;
  };
  cmdb_krit_fiskalizacija = button("cmdb_krit_fiskalizacija", "&Potpiši i pošalji");
  cmdb_krit_odustani = button("cmdb_krit_odustani", "&Odustani");
  cmdb_proc_ponoviti = button("cmdb_proc_ponoviti", "&Ponovi postupak fiskalizacije računa");
  cmdb_proc_odustati = button("cmdb_proc_odustati", "&Odustani od fiskalizacije računa");
  cmdb_proc_nastaviti = button("cmdb_proc_nastaviti", "&Nastavi dalje bez fiskalizacije računa");
  side->addStretch(1);
  top->addLayout(side);
  box->addLayout(top);
  lvw_proc = fiskal_forms::ProgressList(this);
  box->addWidget(lvw_proc, 1);
  for (QPushButton* b : {cmdb_proc_ponoviti, cmdb_proc_odustati, cmdb_proc_nastaviti}) b->hide();

  connect(cmdb_krit_fiskalizacija, &QPushButton::clicked, this,
          &sy_cispurh_pos::cmdb_krit_fiskalizacija_Click);
  connect(cmdb_krit_odustani, &QPushButton::clicked, this, &sy_cispurh_pos::giveUp);
  connect(cmdb_proc_odustati, &QPushButton::clicked, this, &sy_cispurh_pos::giveUp);
  connect(cmdb_proc_ponoviti, &QPushButton::clicked, this,
          &sy_cispurh_pos::cmdb_proc_ponoviti_Click);
  connect(cmdb_proc_nastaviti, &QPushButton::clicked, this, [this] { accept(); });

  sy_util::FormCenterTop(this);
  if (MainWindowHost* h = app().mainWindow) sy_util::SetFormHeightTw(this, h->MainHeightTw() - 120);
}

sy_cispurh_pos::~sy_cispurh_pos() = default;

void sy_cispurh_pos::firstActivation() {
  PripremaRacuna();
  if (app().session.settings.DCFG_FIS_CIS_MANUAL == 1) {
    if (cmdb_krit_fiskalizacija->isEnabled()) cmdb_krit_fiskalizacija->setFocus();
  } else {
    QTimer::singleShot(0, this, &sy_cispurh_pos::cmdb_krit_fiskalizacija_Click);
  }
}

void sy_cispurh_pos::PripremaRacuna() {
  const fiskal_racun::Postavke postavke = fiskal_racun::IzSesije();
  const QVector<fiskal_racun::Stavka> stavke =
      z_.prsTMP991 ? fiskal_racun::Stavke(*z_.prsTMP991) : QVector<fiskal_racun::Stavka>{};
  priprema_ = fiskal_racun::PripremaRacuna(stavke, z_.placeno, z_.napojnica, postavke);
  odgovor_ = {};

  const SyLibFiskalizacija& c = *client_;
  tdbt_oib->setText(c.Fiskalizacija_Cert_Apl_SubjectName_Oib);
  markRed(tdbt_oib, tdbt_oib->text().size() != 11);
  tdbt_usustpdv->setText(postavke.uSustavuPdv ? QStringLiteral("true") : QStringLiteral("false"));
  tdbt_datvrijeme->setText(z_.pvar_ppos_dat.toString(QStringLiteral("dd.MM.yyyy")) +
                           QLatin1Char(' ') + z_.pvar_ppos_time);
  tdbt_oznslijed->setText(QStringLiteral("N"));
  tdbt_broznrac->setText(QString::number(z_.pvar_ppos_blr));
  tdbt_oznpospr->setText(sy_util::PjedFiskalnaOznaka(z_.pvar_ppos_jed));
  tdbt_oznnapur->setText(sy_util::RispFiskalniBroj(z_.pvar_ppos_isp));
  tdbt_iznosukupno->setText(amount(priprema_.ukupno));
  tdbt_nacinplac->setText(priprema_.nacinPlac);
  tdbt_oiboper->setText(z_.pvar_ppos_oiboper.trimmed().isEmpty()
                            ? c.Fiskalizacija_Cert_Apl_SubjectName_Oib
                            : z_.pvar_ppos_oiboper.trimmed());
  tdbt_oibprimatelja->setText(z_.pvar_ppos_oibprimatelja.trimmed());
  const QString nositelj = c.Fiskalizacija_Cert_Apl_Certificate.IsLoaded()
                               ? c.Fiskalizacija_Cert_Apl_SubjectName
                               : QString();
  tdbt_cert_nositelj->setText(nositelj);
  tdbt_cert_oib->setText(nositelj.isEmpty() ? QString() : c.Fiskalizacija_Cert_Apl_SubjectName_Oib);
  tdbt_cert_vrijedido->setText(nositelj.isEmpty() ? QString()
                                                  : c.Fiskalizacija_Cert_Apl_ValidToDate.toString(
                                                        QStringLiteral("dd.MM.yyyy")));
  for (QLineEdit* e : {tdbt_cert_nositelj, tdbt_cert_oib, tdbt_cert_vrijedido})
    markRed(e, e->text().isEmpty());
}

void sy_cispurh_pos::fillClient() {
  SyLibFiskalizacija& c = *client_;
  c.Fiskalizacija_Racun_USustPdv = tdbt_usustpdv->text();
  c.Fiskalizacija_Racun_Dat = z_.pvar_ppos_dat;
  c.Fiskalizacija_Racun_Vrijeme = z_.pvar_ppos_time;
  c.Fiskalizacija_Racun_OznSlijed = tdbt_oznslijed->text();
  c.Fiskalizacija_Racun_BrOznRac = tdbt_broznrac->text().toLongLong();
  c.Fiskalizacija_Racun_OznPosPr = tdbt_oznpospr->text();
  c.Fiskalizacija_Racun_OznNapUr = tdbt_oznnapur->text();
  c.Fiskalizacija_Racun_Pdv_Stopa.clear();
  c.Fiskalizacija_Racun_Pdv_Osnovica.clear();
  c.Fiskalizacija_Racun_Pdv_Iznos.clear();
  for (const auto& r : priprema_.pdv) {
    c.Fiskalizacija_Racun_Pdv_Stopa << double(r.stp);
    c.Fiskalizacija_Racun_Pdv_Osnovica << r.osnovica;
    c.Fiskalizacija_Racun_Pdv_Iznos << r.porez;
  }
  c.Fiskalizacija_Racun_Pnp_Stopa.clear();
  c.Fiskalizacija_Racun_Pnp_Osnovica.clear();
  c.Fiskalizacija_Racun_Pnp_Iznos.clear();
  for (const auto& r : priprema_.pnp) {
    c.Fiskalizacija_Racun_Pnp_Stopa << double(r.stp);
    c.Fiskalizacija_Racun_Pnp_Osnovica << r.osnovica;
    c.Fiskalizacija_Racun_Pnp_Iznos << r.porez;
  }
  c.Fiskalizacija_Racun_IznosOslobPdv = priprema_.oslobodeno;
  c.Fiskalizacija_Racun_Naknade_NazivN.clear();
  c.Fiskalizacija_Racun_Naknade_IznosN.clear();
  if (priprema_.naknada != Currency()) {
    c.Fiskalizacija_Racun_Naknade_NazivN << QStringLiteral("Povratna naknada");
    c.Fiskalizacija_Racun_Naknade_IznosN << priprema_.naknada;
  }
  c.Fiskalizacija_Racun_IznosUkupno = priprema_.ukupno;
  c.Fiskalizacija_Racun_NacinPlac = tdbt_nacinplac->text();
  c.Fiskalizacija_Racun_OibOper = tdbt_oiboper->text();
  c.Fiskalizacija_Racun_OibPrimateljaRacuna = tdbt_oibprimatelja->text();
  c.Fiskalizacija_Racun_NakDost = z_.naknadnaDostava;
}

void sy_cispurh_pos::cmdb_krit_fiskalizacija_Click() {
  if (busy_) return;
  if (!fiskal_forms::CertifikatPostoji(*client_)) return;
  cmdb_krit_odustani->setEnabled(false);
  cmdb_krit_fiskalizacija->setEnabled(false);
  busy_ = true;
  sent_ = true;
  lvw_proc->show();
  lvw_proc->clear();
  fiskal_forms::AddLine(lvw_proc, true, QStringLiteral("Početak."));
  fiskal_forms::AddLine(lvw_proc, true, QStringLiteral("Priprema podataka o računu..."));
  fillClient();
  fiskal_forms::AddLine(lvw_proc, true, QStringLiteral("Slanje xml zahtjeva računa..."));
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool accepted = client_->Fiskalizacija_Cis_RacunZahtjev();
  QApplication::restoreOverrideCursor();
  SyLibFiskalizacija& c = *client_;
  odgovor_.zki = c.Fiskalizacija_Racun_ZastKod;
  odgovor_.jir.clear();
  if (accepted) {
    odgovor_.jir = c.Fiskalizacija_Racun_Jir;
    odgovor_.fiskalizirano = QDateTime::currentDateTime();
    fiskal_forms::AddLine(lvw_proc, true,
                          QStringLiteral("Slanje xml zahtjeva računa uspješno završeno."));
    fiskal_forms::AddLine(lvw_proc, true, QStringLiteral("ZKI: ") + odgovor_.zki);
    fiskal_forms::AddLine(lvw_proc, true, QStringLiteral("JIR: ") + odgovor_.jir);
    fiskal_forms::AddLine(lvw_proc, true, QStringLiteral("Kraj."));
    odgovor_.spremljeno = store();
    tip();
  } else {
    fiskal_forms::AddFailure(lvw_proc, c,
                             QStringLiteral("Greška - Slanje xml zahtjeva računa nije uspjelo."));
  }
  busy_ = false;
  if (odgovor_.jir.isEmpty()) {
    for (QPushButton* b : {cmdb_proc_ponoviti, cmdb_proc_odustati, cmdb_proc_nastaviti}) b->show();
    cmdb_proc_nastaviti->setText(QStringLiteral("&Nastavi dalje bez fiskalizacije računa"));
    cmdb_proc_ponoviti->setFocus();
    return;
  }
  cmdb_proc_ponoviti->hide();
  cmdb_proc_odustati->hide();
  cmdb_proc_nastaviti->setText(QStringLiteral("&Nastavi"));
  cmdb_proc_nastaviti->show();
  cmdb_proc_nastaviti->setFocus();
  if (app().session.settings.DCFG_FIS_CIS_MANUAL != 1) accept();
}

bool sy_cispurh_pos::store() {
  SyLibClsDataBase* db = app().dbCompany;
  fiskal_log::RacunRed r;
  r.jed = z_.pvar_ppos_jed;
  r.isp = z_.pvar_ppos_isp;
  r.rbr = z_.pvar_ppos_rbr;
  r.blr = z_.pvar_ppos_blr;
  r.uSustavuPdv = tdbt_usustpdv->text();
  r.dat = z_.pvar_ppos_dat;
  r.vrijeme = z_.pvar_ppos_time;
  r.oznSlijed = tdbt_oznslijed->text();
  r.brOznRac = tdbt_broznrac->text();
  r.oznPosPr = tdbt_oznpospr->text();
  r.oznNapUr = tdbt_oznnapur->text();
  r.iznos = priprema_.ukupno;
  r.nacinPlac = tdbt_nacinplac->text();
  r.oibOper = tdbt_oiboper->text();
  r.zki = odgovor_.zki;
  r.jir = odgovor_.jir;
  // The JIR must not be lost: the log row and the caller's document are one unit of work,
  // tried again for as long as the operator asks.
  for (;;) {
    QString why = QStringLiteral("Baza podataka firme nije otvorena.");
    bool ok = false;
    if (db) {
      DbConnection& c = db->Connection();
      DbTransaction tx(c);
      ok = tx.ok() && fiskal_log::UpisiRacun(c, year(), r, odgovor_.fiskalizirano, &why) &&
           (!z_.spremi || z_.spremi(c, odgovor_.zki, odgovor_.jir, odgovor_.fiskalizirano, &why)) &&
           tx.commit();
      if (!ok && why.isEmpty()) why = c.lastError();
    }
    if (ok) return true;
    app().err.Log(-1, why, kModule, QStringLiteral("Spremi"), kModule, false);
    if (app().msg.MsgBox(
            QStringLiteral("Račun je fiskaliziran (JIR: %1), ali nije spremljen:\n%2\n\n"
                           "Pokušati spremanje ponovno?")
                .arg(odgovor_.jir, why),
            SyLibClsMsg::Exclamation + SyLibClsMsg::YesNo, app().appTitle) != SyLibClsMsg::Yes) {
      fiskal_forms::AddLine(lvw_proc, false,
                            QStringLiteral("Greška - fiskalizirani račun nije spremljen."));
      return false;
    }
  }
}

void sy_cispurh_pos::tip() {
  if (!fiskal_racun::IzSesije().napojnice || priprema_.napojnica == Currency()) return;
  SyLibFiskalizacija& c = *client_;
  c.Fiskalizacija_Napojnica_IznosNapojnice = priprema_.napojnica;
  c.Fiskalizacija_Napojnica_NacinPlacanjaNapojnice = priprema_.nacinNapojnice;
  fiskal_forms::AddLine(lvw_proc, true, QStringLiteral("Slanje xml zahtjeva napojnice..."));
  QApplication::setOverrideCursor(Qt::WaitCursor);
  c.Fiskalizacija_Cis_NapojnicaZahtjev();
  QApplication::restoreOverrideCursor();
  const QString code = SyLibFiskalizacija::Fiskalizacija_Cis_NapojnicaOdgovor(
      c.Fiskalizacija_Cis_HttpWebRequest_ResponseText);
  if (c.Fiskalizacija_Cis_Ishod == FiskalIshod::Prihvaceno && code == QLatin1String("p002")) {
    fiskal_forms::AddLine(lvw_proc, true,
                          QStringLiteral("Slanje xml zahtjeva napojnice uspješno završeno."));
    fiskal_forms::AddLine(lvw_proc, true, QStringLiteral("NapojnicaOdgovor: ") + code);
    fiskal_forms::AddLine(lvw_proc, true, QStringLiteral("Kraj."));
    fiskal_log::NapojnicaRed r{
        z_.pvar_ppos_jed,    z_.pvar_ppos_isp,         z_.pvar_ppos_rbr,
        z_.pvar_ppos_blr,    z_.pvar_ppos_dat,         z_.pvar_ppos_time,
        priprema_.napojnica, priprema_.nacinNapojnice, z_.pvar_ppos_oiboper.trimmed()};
    QString why;
    if (!app().dbCompany || !fiskal_log::UpisiNapojnicu(app().dbCompany->Connection(), year(), r,
                                                        QDateTime::currentDateTime(), &why)) {
      app().err.Log(-1, why, kModule, QStringLiteral("Napojnica"), kModule, false);
      fiskal_forms::AddLine(lvw_proc, false,
                            QStringLiteral("Greška - napojnica nije upisana u log: ") + why);
    }
  } else {
    fiskal_forms::AddFailure(
        lvw_proc, c, QStringLiteral("Greška - Slanje xml zahtjeva napojnice nije uspjelo."));
  }
}

void sy_cispurh_pos::cmdb_proc_ponoviti_Click() {
  lvw_proc->hide();
  for (QPushButton* b : {cmdb_proc_ponoviti, cmdb_proc_odustati, cmdb_proc_nastaviti}) b->hide();
  cmdb_krit_odustani->setEnabled(true);
  cmdb_krit_fiskalizacija->setEnabled(true);
  cmdb_krit_fiskalizacija->setFocus();
}

void sy_cispurh_pos::giveUp() {
  if (busy_) return;
  odgovor_ = {kCancel, kCancel, {}, false};
  accept();
}

void sy_cispurh_pos::Cancel() {
  if (busy_) return;
  // Closed before anything was sent: the document stays as it was.
  if (!sent_) odgovor_ = {kCancel, kCancel, {}, false};
  QDialog::reject();
}
