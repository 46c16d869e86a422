#include "app/forms/sylibfrmcompanycreate.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/forms/sylibfrmcompanycreate_logic.h"
#include "app/forms/sylibfrmcompanyrecent_logic.h"
#include "core/appcontext.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_shf.h"

namespace {
const QString kTitle = QStringLiteral("Kreiranje nove firme");

QWidget* stepPage(QStackedWidget* stack, int index, const QString& heading, QVBoxLayout** box) {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("fraStep"));
  page->setProperty("Index", index);
  *box = new QVBoxLayout(page);
  auto* h = new QLabel(heading, page);
  QFont f = h->font();
  f.setBold(true);
  f.setPointSizeF(f.pointSizeF() * 1.2);
  h->setFont(f);
  (*box)->addWidget(h);
  stack->addWidget(page);
  return page;
}

QButtonGroup* options(QWidget* parent, QVBoxLayout* box, const QString& frame, const char* name,
                      const QStringList& captions, int selected) {
  auto* g = new QGroupBox(frame, parent);
  auto* gbox = new QVBoxLayout(g);
  auto* group = new QButtonGroup(parent);
  for (int i = 0; i < captions.size(); ++i) {
    auto* r = new QRadioButton(captions[i], g);
    r->setObjectName(QLatin1String(name));
    r->setProperty("Index", i);
    r->setChecked(i == selected);
    group->addButton(r, i);
    gbox->addWidget(r);
  }
  box->addWidget(g);
  return group;
}
}  // namespace

QLineEdit* SyLibFrmCompanyCreate::line(QWidget* page, const char* name) {
  return form_parts::Input(page, name);
}

SyLibFrmCompanyCreate::SyLibFrmCompanyCreate(const QString& strPath, QWidget* parent)
    : QDialog(parent), listFolder_(strPath) {
  setObjectName(QStringLiteral("SyLibFrmCompanyCreate"));
  auto* box = new QVBoxLayout(this);
  fraStep = new QStackedWidget(this);
  box->addWidget(fraStep, 1);

  QVBoxLayout* b = nullptr;
  QWidget* p = stepPage(fraStep, 0, QStringLiteral("Kreiranje nove firme"), &b);
  for (const char* t :
       {"Ovaj čarobnjak će vas voditi kroz kreiranje nove firme.",
        "Vi ćete biti pitani slijedeće:", "• Naziv i adresa firme", "• Razdoblje obračuna Pdv-a",
        "• Smještaj baze podataka", "Pritisnite Pomoć za više informacija na bilo kojem ekranu.",
        "Pritisnite Naprijed za nastavak."})
    b->addWidget(new QLabel(QString::fromUtf8(t), p));
  b->addStretch(1);

  p = stepPage(fraStep, 1, QStringLiteral("Podaci o firmi"), &b);
  auto* form = new QFormLayout;
  txtFirma_Naz = line(p, "txtFirma_Naz");
  txtFirma_Opi = line(p, "txtFirma_Opi");
  txtFirma_Uli = line(p, "txtFirma_Uli");
  txtFirma_Drz = line(p, "txtFirma_Drz");
  txtFirma_Ptt = line(p, "txtFirma_Ptt");
  txtFirma_Mje = line(p, "txtFirma_Mje");
  txtFirma_Tel = line(p, "txtFirma_Tel");
  txtFirma_Fax = line(p, "txtFirma_Fax");
  txtFirma_Mbr = line(p, "txtFirma_Mbr");
  txtFirma_Oib = line(p, "txtFirma_Oib");
  txtFirma_Sdj = line(p, "txtFirma_Sdj");
  txtFirma_Ban = line(p, "txtFirma_Ban");
  txtFirma_Rac = line(p, "txtFirma_Rac");
  txtFirma_Iban = line(p, "txtFirma_Iban");
  txtFirma_Bic = line(p, "txtFirma_Bic");
  txtFirma_Mail = line(p, "txtFirma_Mail");
  txtFirma_Web = line(p, "txtFirma_Web");
  form_parts::AddressRows(form, QStringLiteral("Naziv firme*:"), txtFirma_Naz, txtFirma_Opi,
                          txtFirma_Uli, txtFirma_Drz, txtFirma_Ptt, txtFirma_Mje, txtFirma_Tel,
                          txtFirma_Fax);
  labelMbr = new QLabel(QStringLiteral("Matični broj:"), p);
  form->addRow(labelMbr, txtFirma_Mbr);
  labelOib = new QLabel(QStringLiteral("OIB*:"), p);
  form->addRow(labelOib, txtFirma_Oib);
  form->addRow(QStringLiteral("Šifra djel.:"), txtFirma_Sdj);
  form->addRow(QStringLiteral("Banka:"), txtFirma_Ban);
  form->addRow(QStringLiteral("Žiro-račun:"), txtFirma_Rac);
  form->addRow(QStringLiteral("IBAN:"), txtFirma_Iban);
  form->addRow(QStringLiteral("S.W.I.F.T./BIC:"), txtFirma_Bic);
  form->addRow(QStringLiteral("E-mail:"), txtFirma_Mail);
  form->addRow(QStringLiteral("Web:"), txtFirma_Web);
  b->addLayout(form);
  const int country = app().euro.DCFG_DRZ;
  if (country == 2 || country == 3) {
    labelOib->hide();
    txtFirma_Oib->hide();
    labelMbr->setText(QStringLiteral("MB/ID broj:"));
  }

  p = stepPage(fraStep, 2, QStringLiteral("Obračun PDV-a"), &b);
  optOrac = options(p, b, QStringLiteral("Način obračuna PDV-a"), "optOrac",
                    {QStringLiteral("Nije u sustavu PDV-a"),
                     QStringLiteral("R1 -  obračun PDV-a po izdanim računima"),
                     QStringLiteral("R2 - obračun PDV-a  po naplaćenoj naknadi")},
                    1);
  optPdv = options(p, b, QStringLiteral("Razdoblje obračuna PDV-a"), "optPdv",
                   {QStringLiteral("Nije u sustavu PDV-a"), QStringLiteral("Mjesečno"),
                    QStringLiteral("Tromjesečno")},
                   1);
  b->addStretch(1);

  p = stepPage(fraStep, 3, QStringLiteral("Vrsta i mjesto smještaja baze podataka"), &b);
  form = new QFormLayout;
  cboxCompanyProvider = new QComboBox(p);
  cboxCompanyProvider->setObjectName(QStringLiteral("cboxCompanyProvider"));
  cboxCompanyProvider->addItems(company_recent::ProviderCaptions());
  form->addRow(QStringLiteral("Baza podataka:"), cboxCompanyProvider);
  txtCompanyPath = line(p, "txtCompanyPath");
  auto* browse = new QPushButton(QStringLiteral("..."), p);
  browse->setObjectName(QStringLiteral("cmdbCompanyPath"));
  browse->setAutoDefault(false);
  auto* pathRow = new QHBoxLayout;
  pathRow->addWidget(txtCompanyPath, 1);
  pathRow->addWidget(browse);
  form->addRow(QStringLiteral("Putanja za smještaja baze podataka:"), pathRow);
  txtCompanyFolder = line(p, "txtCompanyFolder");
  form->addRow(QStringLiteral("Naziv novog foldera za smještaj baze podataka:"), txtCompanyFolder);
  txtCompanyFullPath = line(p, "txtCompanyFullPath");
  txtCompanyFullPath->setReadOnly(true);
  form->addRow(QStringLiteral("Puni naziv putanje za smještaj baze podataka:"), txtCompanyFullPath);
  txtMSSQLServer = line(p, "txtMSSQLServer");
  txtMSSQLInitCatalog = line(p, "txtMSSQLInitCatalog");
  txtMSSQLUserName = line(p, "txtMSSQLUserName");
  txtMSSQLPassword = line(p, "txtMSSQLPassword");
  txtMSSQLPassword->setEchoMode(QLineEdit::Password);
  cboxMSSQLSslMode = new QComboBox(p);
  cboxMSSQLSslMode->setObjectName(QStringLiteral("cboxMSSQLSslMode"));
  cboxMSSQLSslMode->addItems(company_recent::SslModes());
  txtMSSQLSslRootCert = line(p, "txtMSSQLSslRootCert");
  const char* labels[] = {"Server:",  "Init Catalog:",       "Korisničko ime:",
                          "Lozinka:", "TLS veza (sslmode):", "Korijenski certifikat:"};
  QWidget* inputs[] = {txtMSSQLServer,   txtMSSQLInitCatalog, txtMSSQLUserName,
                       txtMSSQLPassword, cboxMSSQLSslMode,    txtMSSQLSslRootCert};
  for (int i = 0; i < 6; ++i) {
    auto* l = new QLabel(QString::fromUtf8(labels[i]), p);
    form->addRow(l, inputs[i]);
    serverInputs_ << l << inputs[i];
  }
  b->addLayout(form);
  b->addStretch(1);

  p = stepPage(fraStep, 4, QStringLiteral("Kraj"), &b);
  b->addWidget(
      new QLabel(QStringLiteral("Definiranje podataka za kreiranje nove firme završeno."), p));
  b->addWidget(new QLabel(QStringLiteral("Pritisnite Kreiraj za kraj."), p));
  b->addStretch(1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  cmdNatrag = new QPushButton(QStringLiteral("< Na&trag"), this);
  cmdNatrag->setObjectName(QStringLiteral("cmdNatrag"));
  cmdNaprijed = new QPushButton(this);
  cmdNaprijed->setObjectName(QStringLiteral("cmdNaprijed"));
  auto* cancel = new QPushButton(QStringLiteral("&Odustani"), this);
  cancel->setObjectName(QStringLiteral("cmdOdustani"));
  QPushButton* help = form_parts::HelpButton(this);
  for (QPushButton* button : {cmdNatrag, cmdNaprijed, cancel, help}) buttons->addWidget(button);
  box->addLayout(buttons);

  connect(cmdNaprijed, &QPushButton::clicked, this, &SyLibFrmCompanyCreate::cmdNaprijed_Click);
  connect(cmdNatrag, &QPushButton::clicked, this, &SyLibFrmCompanyCreate::cmdNatrag_Click);
  connect(cancel, &QPushButton::clicked, this, &SyLibFrmCompanyCreate::reject);
  connect(help, &QPushButton::clicked, this, [this] { showStep(step_); });
  connect(cboxCompanyProvider, &QComboBox::currentIndexChanged, this,
          &SyLibFrmCompanyCreate::providerChanged);
  connect(txtCompanyPath, &QLineEdit::textChanged, this, &SyLibFrmCompanyCreate::fullPathChanged);
  connect(txtCompanyFolder, &QLineEdit::textChanged, this, &SyLibFrmCompanyCreate::fullPathChanged);
  connect(browse, &QPushButton::clicked, this, [this] {
    const QString chosen = sy_shf::BrowseForPath(QStringLiteral("Izbor putanje"), this);
    txtCompanyPath->setText(chosen.isEmpty() ? app().dataDir : chosen);
  });

  txtCompanyPath->setText(strPath);
  providerChanged(company_recent::FileDatabase);
  resize(700, 560);
  sy_util::FormCenter(this);
  showStep(0);
}

QString SyLibFrmCompanyCreate::dwCompanyCreate(const QString& strPath) {
  SyLibFrmCompanyCreate f(strPath, QApplication::activeWindow());
  f.exec();
  return f.Result();
}

void SyLibFrmCompanyCreate::showStep(int step) {
  step_ = step;
  fraStep->setCurrentIndex(step);
  cmdNatrag->setEnabled(step > 0);
  cmdNaprijed->setText(step == 4 ? QStringLiteral("&Kreiraj") : QStringLiteral("&Naprijed >"));
  cmdNaprijed->setDefault(true);
  setWindowTitle(kTitle + QStringLiteral(" %1/5").arg(step + 1));
  if (step == 1) txtFirma_Naz->setFocus();
  if (step == 3) txtCompanyFolder->setText(company_create::ProposedFolder(input()));
}

company_create::NewCompany SyLibFrmCompanyCreate::input() const {
  company_create::NewCompany c;
  c.naz = txtFirma_Naz->text();
  c.opi = txtFirma_Opi->text();
  c.uli = txtFirma_Uli->text();
  c.drz = txtFirma_Drz->text();
  c.ptt = txtFirma_Ptt->text();
  c.mje = txtFirma_Mje->text();
  c.tel = txtFirma_Tel->text();
  c.fax = txtFirma_Fax->text();
  c.mbr = txtFirma_Mbr->text();
  c.oib = txtFirma_Oib->text();
  c.sdj = txtFirma_Sdj->text();
  c.ban = txtFirma_Ban->text();
  c.rac = txtFirma_Rac->text();
  c.iban = txtFirma_Iban->text();
  c.bic = txtFirma_Bic->text();
  c.mail = txtFirma_Mail->text();
  c.web = txtFirma_Web->text();
  c.orac = std::max(0, optOrac->checkedId());
  c.pdv = std::max(0, optPdv->checkedId());
  c.server = cboxCompanyProvider->currentIndex() == company_recent::ServerDatabase;
  c.path = txtCompanyPath->text();
  c.folder = txtCompanyFolder->text();
  c.server_ = txtMSSQLServer->text();
  c.catalog = txtMSSQLInitCatalog->text();
  c.user = txtMSSQLUserName->text();
  c.password = txtMSSQLPassword->text();
  if (c.server) {
    c.sslMode = company_recent::SslModeOf(cboxMSSQLSslMode->currentIndex());
    c.sslRootCert = txtMSSQLSslRootCert->text();
  }
  return c;
}

void SyLibFrmCompanyCreate::providerChanged(int index) {
  const bool server = index == company_recent::ServerDatabase;
  for (QWidget* w : serverInputs_) w->setEnabled(server);
  if (!server) {
    for (QLineEdit* e : {txtMSSQLServer, txtMSSQLInitCatalog, txtMSSQLUserName, txtMSSQLPassword,
                         txtMSSQLSslRootCert})
      e->clear();
    cboxMSSQLSslMode->setCurrentIndex(0);
    return;
  }
  if (txtMSSQLServer->text().isEmpty()) txtMSSQLServer->setText(company_create::DefaultServer());
  if (txtMSSQLInitCatalog->text().isEmpty()) txtMSSQLInitCatalog->setText(txtCompanyFolder->text());
}

void SyLibFrmCompanyCreate::fullPathChanged() {
  txtCompanyFullPath->setText(
      company_create::FullPath(txtCompanyPath->text(), txtCompanyFolder->text()));
}

void SyLibFrmCompanyCreate::cmdNaprijed_Click() {
  AppContext& a = app();
  if (step_ == 1) {
    txtFirma_Naz->setText(txtFirma_Naz->text().trimmed());
    const auto check = company_create::CheckStep1(input(), listFolder_, a.euro.DCFG_DRZ);
    if (check != company_create::Step1::Ok) {
      const bool name =
          check != company_create::Step1::OibLength && check != company_create::Step1::OibDigit;
      a.msg.MsgBox(
          company_create::Step1Message(check),
          name ? SyLibClsMsg::RetryCancel + SyLibClsMsg::Exclamation : SyLibClsMsg::Exclamation,
          name ? kTitle : a.appTitle);
      QLineEdit* focus = name ? txtFirma_Naz : txtFirma_Oib;
      if (focus->isEnabled() && focus->isVisible()) focus->setFocus();
      return;
    }
    const company_create::FieldRefusal field =
        company_create::CheckFields(input(), labelMbr->text());
    if (field.refused()) {
      a.msg.MsgBox(field.message, SyLibClsMsg::Exclamation, a.appTitle);
      if (auto* e = findChild<QLineEdit*>(field.field)) e->setFocus();
      return;
    }
  } else if (step_ == 3) {
    const QString refusal = company_create::CheckStep3(input(), listFolder_);
    if (!refusal.isEmpty()) {
      a.msg.MsgBox(refusal, SyLibClsMsg::RetryCancel + SyLibClsMsg::Exclamation, kTitle);
      return;
    }
  } else if (step_ == 4) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    result_ = company_create::Create(input(), listFolder_);
    QApplication::restoreOverrideCursor();
    if (result_.isEmpty()) return;
    closingFromCode_ = true;
    accept();
    return;
  }
  showStep(step_ + 1);
}

void SyLibFrmCompanyCreate::cmdNatrag_Click() {
  if (step_ > 0) showStep(step_ - 1);
}

void SyLibFrmCompanyCreate::reject() {
  if (!closingFromCode_ &&
      app().msg.MsgBox(
          QStringLiteral("Jeste li sigurni da želite odustati od kreiranja nove firme?"),
          SyLibClsMsg::YesNo + SyLibClsMsg::Information, kTitle) != SyLibClsMsg::Yes)
    return;
  result_.clear();
  QDialog::reject();
}

SyLibFrmDatabaseCreate::SyLibFrmDatabaseCreate(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("SyLibFrmDatabaseCreate"));
  setWindowTitle(QStringLiteral("Kreiranje baze podataka"));
  auto* box = new QVBoxLayout(this);
  bar_ = new QProgressBar(this);
  bar_->setObjectName(QStringLiteral("ProgressBar1"));
  bar_->setValue(0);
  box->addWidget(bar_);
  sy_util::FormSize(this, 5910, 1140, 1);
  sy_util::FormCenter(this);
}

void SyLibFrmDatabaseCreate::TableCreate() {
  bar_->setValue(bar_->value() + 1);
}
