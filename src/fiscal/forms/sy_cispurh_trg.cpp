#include "fiscal/forms/sy_cispurh_trg.h"

#include <QAction>
#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "fiscal/forms/fiskalforms.h"
#include "fiscal/forms/sy_cispurh.h"
#include "fiscal/pos/fiskallog.h"
#include "fiscal/pos/poslovniprostor.h"
#include "fiscal/sylibfiskalizacija.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"

using form_parts::Named;

namespace {

const QString kModule = QStringLiteral("sy_cispurh_trg");

void markRed(QLineEdit* e, bool red) {
  e->setStyleSheet(red ? QStringLiteral("background-color: rgb(255, 0, 0);") : QString());
  e->setProperty("red", red);
}

}  // namespace

void sy_cispurh_trg::Form_Init(const QString& pvar_jed) {
  DbConnection* c = app().dbCompany ? &app().dbCompany->Connection() : nullptr;
  sy_cispurh_trg form(pvar_jed, std::make_unique<SyLibFiskalizacija>(c),
                      QApplication::activeWindow());
  form.exec();
}

sy_cispurh_trg::sy_cispurh_trg(const QString& jed, std::unique_ptr<SyLibFiskalizacija> client,
                               QWidget* parent)
    : SyFormDialog(parent), jed_(jed), client_(std::move(client)) {
  SetPageDownConfirms(false);
  setObjectName(kModule);
  setWindowTitle(QStringLiteral("Zahtjev za dostavu podataka o poslovnom prostoru..."));
  auto* box = new QVBoxLayout(this);
  Toolbar1 = Named<QToolBar>(this, "Toolbar1");
  QAction* close = Toolbar1->addAction(QStringLiteral("Zatvori"));
  close->setObjectName(QStringLiteral("tbclose"));
  connect(close, &QAction::triggered, this, [this] { Cancel(); });
  QAction* cis = Toolbar1->addAction(QStringLiteral("CIS"));
  cis->setObjectName(QStringLiteral("tbcispurh"));
  connect(cis, &QAction::triggered, this, [] { sy_cispurh::Form_Init(1); });
  box->addWidget(Toolbar1);
  auto* top = new QHBoxLayout;
  const auto field = [this](QFormLayout* f, const char* name, const char* label) {
    auto* e = Named<QLineEdit>(this, name);
    e->setReadOnly(true);
    f->addRow(QString::fromUtf8(label), e);
    return e;
  };
  auto* prostor = new QGroupBox(QStringLiteral("Podaci o poslovnom prostoru:"), this);
  auto* pf = new QFormLayout(prostor);
  tdbt_oznaka = field(pf, "tdbt_oznaka", "Oznaka*");
  tdbt_ulica = field(pf, "tdbt_ulica", "Ulica");
  tdbt_kucnibroj = field(pf, "tdbt_kucnibroj", "Kućni broj");
  tdbt_kucnibrojdodatak = field(pf, "tdbt_kucnibrojdodatak", "Kućni broj - dodatak");
  tdbt_brojposte = field(pf, "tdbt_brojposte", "Broj pošte");
  tdbt_naselje = field(pf, "tdbt_naselje", "Naselje");
  tdbt_opcina = field(pf, "tdbt_opcina", "Općina");
  tdbt_radnovrijeme = field(pf, "tdbt_radnovrijeme", "Radno vrijeme*");
  tdbt_datumpocetka = field(pf, "tdbt_datumpocetka", "Dat.poč.primjene*");
  tdbt_oznakazatvaranja = field(pf, "tdbt_oznakazatvaranja", "Oznaka zatvaranja");
  tdbt_specnamj = field(pf, "tdbt_specnamj", "Specifična namjena");
  top->addWidget(prostor, 1);
  auto* side = new QVBoxLayout;
  auto* cert = new QGroupBox(QStringLiteral("Certifikat:"), this);
  auto* cf = new QFormLayout(cert);
  tdbt_cert_nositelj = field(cf, "tdbt_cert_nositelj", "Nositelj");
  tdbt_cert_oib = field(cf, "tdbt_cert_oib", "OIB");
  tdbt_cert_vrijedido = field(cf, "tdbt_cert_vrijedido", "Vrijedi do");
  side->addWidget(cert);
  cmdb_krit_ok = Named<QPushButton>(this, "cmdb_krit_ok");
  cmdb_krit_ok->setText(QStringLiteral("&Potpiši i pošalji"));
  cmdb_krit_ok->setAutoDefault(false);
  side->addWidget(cmdb_krit_ok);
  cmdb_proc_prekid = Named<QPushButton>(this, "cmdb_proc_prekid");
  cmdb_proc_prekid->setText(QStringLiteral("&Prekid"));
  cmdb_proc_prekid->setAutoDefault(false);
  cmdb_proc_prekid->hide();
  side->addWidget(cmdb_proc_prekid);
  side->addStretch(1);
  top->addLayout(side);
  box->addLayout(top);
  lvw_proc = fiskal_forms::ProgressList(this);
  box->addWidget(lvw_proc, 1);
  connect(cmdb_krit_ok, &QPushButton::clicked, this, &sy_cispurh_trg::cmdb_krit_ok_Click);
  connect(cmdb_proc_prekid, &QPushButton::clicked, this, [this] { Cancel(); });
  fill();
  sy_util::FormCenterTop(this);
}

sy_cispurh_trg::~sy_cispurh_trg() = default;

void sy_cispurh_trg::fill() {
  poslovni_prostor::Prostor p;
  QString why;
  DbConnection* c = app().dbCompany ? &app().dbCompany->Connection() : nullptr;
  if (c && !poslovni_prostor::Procitaj(*c, jed_, &p, &why))
    app().err.Log(-1, why, kModule, QStringLiteral("Form_Load"), kModule);
  tdbt_oznaka->setText(p.oznaka);
  tdbt_ulica->setText(p.ulica);
  tdbt_kucnibroj->setText(p.kucniBroj);
  tdbt_kucnibrojdodatak->setText(p.kucniBrojDodatak);
  tdbt_brojposte->setText(p.brojPoste);
  tdbt_naselje->setText(p.naselje);
  tdbt_opcina->setText(p.opcina);
  tdbt_radnovrijeme->setText(p.radnoVrijeme);
  tdbt_datumpocetka->setText(p.datumPocetkaPrimjene.toString(QStringLiteral("dd.MM.yyyy")));
  tdbt_oznakazatvaranja->setText(p.zatvoren ? QStringLiteral("Z") : QString());
  tdbt_specnamj->setText(poslovni_prostor::ProizvodacIzPostavki(c).oib);
  const SyLibFiskalizacija& k = *client_;
  const QString nositelj = k.Fiskalizacija_Cert_Apl_Certificate.IsLoaded()
                               ? k.Fiskalizacija_Cert_Apl_SubjectName
                               : QString();
  tdbt_cert_nositelj->setText(nositelj);
  tdbt_cert_oib->setText(nositelj.isEmpty() ? QString() : k.Fiskalizacija_Cert_Apl_SubjectName_Oib);
  tdbt_cert_vrijedido->setText(nositelj.isEmpty() ? QString()
                                                  : k.Fiskalizacija_Cert_Apl_ValidToDate.toString(
                                                        QStringLiteral("dd.MM.yyyy")));
  for (QLineEdit* e : {tdbt_oznaka, tdbt_ulica, tdbt_radnovrijeme, tdbt_datumpocetka,
                       tdbt_cert_nositelj, tdbt_cert_oib, tdbt_cert_vrijedido})
    markRed(e, e->text().isEmpty());
}

void sy_cispurh_trg::firstActivation() {
  if (cmdb_krit_ok->isEnabled()) cmdb_krit_ok->setFocus();
}

bool sy_cispurh_trg::refuse(QLineEdit* field, const QString& text) {
  if (!field->text().trimmed().isEmpty()) return false;
  app().msg.MsgBox(text, SyLibClsMsg::Exclamation, app().appTitle);
  return true;
}

void sy_cispurh_trg::cmdb_krit_ok_Click() {
  if (busy_) return;
  if (refuse(tdbt_oznaka, QStringLiteral("Oznaka (naziv) poslovnog prostora mora biti unešeno!")) ||
      refuse(tdbt_radnovrijeme,
             QStringLiteral("Radno vrijeme poslovnog prostora mora biti unešeno!")) ||
      refuse(tdbt_datumpocetka, QStringLiteral("Datum početka primjene mora biti unešen!")) ||
      !fiskal_forms::CertifikatPostoji(*client_))
    return;
  if (app().msg.MsgBox(QStringLiteral("Jeste li sigurni da želite poslati zahtjev za dostavu "
                                      "podataka o poslovnom prostoru?"),
                       SyLibClsMsg::Information + SyLibClsMsg::YesNo,
                       app().appTitle) != SyLibClsMsg::Yes)
    return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  cmdb_krit_ok->setEnabled(false);
  busy_ = true;
  lvw_proc->show();
  lvw_proc->clear();
  cmdb_proc_prekid->setText(QStringLiteral("&Prekid"));
  cmdb_proc_prekid->setEnabled(true);
  cmdb_proc_prekid->show();
  fiskal_forms::AddLine(lvw_proc, true, QStringLiteral("Početak."));
  fiskal_forms::AddLine(lvw_proc, true,
                        QStringLiteral("Priprema podataka o poslovnom prostoru..."));
  SyLibFiskalizacija& k = *client_;
  fiskal_log::ProstorRed r{jed_,
                           tdbt_oznaka->text(),
                           tdbt_ulica->text(),
                           tdbt_kucnibroj->text(),
                           tdbt_kucnibrojdodatak->text(),
                           tdbt_brojposte->text(),
                           tdbt_naselje->text(),
                           tdbt_opcina->text(),
                           tdbt_radnovrijeme->text(),
                           tdbt_datumpocetka->text(),
                           tdbt_oznakazatvaranja->text(),
                           tdbt_specnamj->text()};
  k.Fiskalizacija_PoslovniProstor_Oznaka = r.oznaka;
  k.Fiskalizacija_PoslovniProstor_Ulica = r.ulica;
  k.Fiskalizacija_PoslovniProstor_KucniBroj = r.kucniBroj;
  k.Fiskalizacija_PoslovniProstor_KucniBrojDodatak = r.kucniBrojDodatak;
  k.Fiskalizacija_PoslovniProstor_BrojPoste = r.brojPoste;
  k.Fiskalizacija_PoslovniProstor_Naselje = r.naselje;
  k.Fiskalizacija_PoslovniProstor_Opcina = r.opcina;
  k.Fiskalizacija_PoslovniProstor_RadnoVrijeme = r.radnoVrijeme;
  k.Fiskalizacija_PoslovniProstor_DatumPocetkaPrimjene = r.datumPocetkaPrimjene;
  k.Fiskalizacija_PoslovniProstor_OznakaZatvaranja = r.oznakaZatvaranja;
  k.Fiskalizacija_PoslovniProstor_SpecNamj = r.specNamj;
  fiskal_forms::AddLine(lvw_proc, true,
                        QStringLiteral("Slanje xml zahtjeva o poslovnom prostoru..."));
  // Only an accepted request is logged; a refusal shows the service's code and message.
  if (k.Fiskalizacija_Cis_PoslovniProstorZahtjev()) {
    fiskal_forms::AddLine(lvw_proc, true, QStringLiteral("Slanje xml zahtjeva uspješno završeno."));
    fiskal_forms::AddLine(lvw_proc, true, QStringLiteral("Kraj."));
    QString why;
    if (!app().dbCompany || !fiskal_log::UpisiProstor(app().dbCompany->Connection(), r,
                                                      QDateTime::currentDateTime(), &why)) {
      app().err.Log(-1, why, kModule, QStringLiteral("SFPP"), kModule, false);
      fiskal_forms::AddLine(lvw_proc, false,
                            QStringLiteral("Greška - zahtjev nije upisan u log: ") + why);
    }
  } else {
    fiskal_forms::AddFailure(lvw_proc, k,
                             QStringLiteral("Greška - Slanje xml zahtjeva nije uspjelo."));
  }
  busy_ = false;
  QApplication::restoreOverrideCursor();
  cmdb_proc_prekid->setText(QStringLiteral("&Zatvori"));
  cmdb_proc_prekid->setFocus();
}

void sy_cispurh_trg::Cancel() {
  if (busy_) {
    busy_ = false;
    return;
  }
  QDialog::reject();
}
