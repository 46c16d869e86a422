#include "app/forms/sylibfrmcompanyrecentedit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/forms/sylibfrmcompanyrecent_logic.h"
#include "company/recordset.h"
#include "core/appcontext.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_color.h"

namespace {
QString field(Recordset& rs, const char* name) {
  return rs.Fields(QLatin1String(name)).Value().toString();
}
}  // namespace

SyLibFrmCompanyRecentEdit::SyLibFrmCompanyRecentEdit(Recordset& rs, Mode mode, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      rs_(rs),
      mode_(mode) {
  setObjectName(QStringLiteral("SyLibFrmCompanyRecentEdit"));
  setWindowTitle(QStringLiteral("Uredi"));
  auto* box = new QVBoxLayout(this);
  TabOne1 = new QTabWidget(this);
  TabOne1->setObjectName(QStringLiteral("TabOne1"));
  auto* veza = new QWidget;
  veza->setObjectName(QStringLiteral("frame_veza"));
  auto* form = new QFormLayout(veza);
  const auto line = [&](const char* name, const QString& label) {
    QLineEdit* e = form_parts::Input(veza, name);
    form->addRow(label, e);
    return e;
  };
  txtFirma_Naz = line("txtFirma_Naz", QStringLiteral("&Naziv firme (konekcije):......"));
  cboxFirma_Provider = new QComboBox(veza);
  cboxFirma_Provider->setObjectName(QStringLiteral("cboxFirma_Provider"));
  cboxFirma_Provider->addItems(company_recent::ProviderCaptions());
  form->addRow(QStringLiteral("&Vrsta baze podataka:.........."), cboxFirma_Provider);
  txtFirma_Path = line("txtFirma_Path", QStringLiteral("Putanja:............................"));
  txtFirma_DataSource =
      line("txtFirma_DataSource", QStringLiteral("Data source:......................"));
  txtFirma_InitCatalog =
      line("txtFirma_InitCatalog", QStringLiteral("Init catalog:......................"));
  txtFirma_UserName =
      line("txtFirma_UserName", QStringLiteral("Korisničko ime:..................."));
  txtFirma_Password =
      line("txtFirma_Password", QStringLiteral("Lozinka:............................"));
  txtFirma_Password->setEchoMode(QLineEdit::Password);
  cboxFirma_SslMode = new QComboBox(veza);
  cboxFirma_SslMode->setObjectName(QStringLiteral("cboxFirma_SslMode"));
  cboxFirma_SslMode->addItems(company_recent::SslModes());
  form->addRow(QStringLiteral("TLS veza (sslmode):................"), cboxFirma_SslMode);
  txtFirma_SslRootCert =
      line("txtFirma_SslRootCert", QStringLiteral("Korijenski certifikat:............"));
  cboxFirma_Arhiva = new QComboBox(veza);
  cboxFirma_Arhiva->setObjectName(QStringLiteral("cboxFirma_Arhiva"));
  cboxFirma_Arhiva->addItems({QStringLiteral("Produkcija"), QStringLiteral("Arhiva")});
  form->addRow(QStringLiteral("&Lista:..............................."), cboxFirma_Arhiva);
  chkFirma_Def = new QCheckBox(QStringLiteral("Unaprijed definirana firma (default)"), veza);
  chkFirma_Def->setObjectName(QStringLiteral("chkFirma_Def"));
  form->addRow(chkFirma_Def);
  TabOne1->addTab(veza, QStringLiteral("&Veza na bazu"));
  auto* udl = new QWidget;
  udl->setObjectName(QStringLiteral("frame_udl"));
  auto* udlBox = new QVBoxLayout(udl);
  txt_udl = new QPlainTextEdit(udl);
  txt_udl->setObjectName(QStringLiteral("txt_udl"));
  txt_udl->setReadOnly(true);
  udlBox->addWidget(txt_udl);
  TabOne1->addTab(udl, QStringLiteral("&Univerzal data link"));
  box->addWidget(TabOne1);

  const auto buttons = form_parts::ButtonRow(
      this, box,
      {{"cmdURedu", QStringLiteral("&U redu")}, {"cmdOdustani", QStringLiteral("&Odustani")}});
  connect(buttons[0], &QPushButton::clicked, this, &SyLibFrmCompanyRecentEdit::cmdURedu_Click);
  connect(buttons[1], &QPushButton::clicked, this, &QDialog::reject);
  connect(cboxFirma_Provider, &QComboBox::currentIndexChanged, this,
          &SyLibFrmCompanyRecentEdit::providerChanged);
  connect(TabOne1, &QTabWidget::currentChanged, this, [this](int i) {
    if (i == 1) showConnectionText();
  });

  cboxFirma_Provider->setCurrentIndex(company_recent::FileDatabase);
  providerChanged(company_recent::FileDatabase);
  if (mode_ == Edit) {
    txtFirma_Naz->setText(field(rs_, "TMP_RECENT_NAZ"));
    txtFirma_Path->setText(field(rs_, "TMP_RECENT_PATH"));
    txtFirma_DataSource->setText(field(rs_, "TMP_RECENT_DATASOURCE"));
    txtFirma_InitCatalog->setText(field(rs_, "TMP_RECENT_INITCATALOG"));
    txtFirma_UserName->setText(field(rs_, "TMP_RECENT_USERNAME"));
    txtFirma_Password->setText(field(rs_, "TMP_RECENT_PASSWORD"));
    cboxFirma_SslMode->setCurrentIndex(
        company_recent::SslModeIndexOf(field(rs_, "TMP_RECENT_SSLMODE")));
    txtFirma_SslRootCert->setText(field(rs_, "TMP_RECENT_SSLROOTCERT"));
    oldDriver_ = field(rs_, "TMP_RECENT_DRIVER");
    cboxFirma_Provider->setCurrentIndex(
        company_recent::ProviderIndexOf(field(rs_, "TMP_RECENT_PROVIDER")));
    cboxFirma_Arhiva->setCurrentIndex(field(rs_, "TMP_RECENT_ARHIVA") == QLatin1String("1") ? 1
                                                                                            : 0);
    chkFirma_Def->setChecked(field(rs_, "TMP_RECENT_DEF") == QLatin1String("1"));
  }
  sy_util::FormSize(this, 8505, 6420, 1);
  sy_util::FormCenter(this);
}

bool SyLibFrmCompanyRecentEdit::dwCompanyRecentEdit(Recordset& prsTMPRECENT) {
  SyLibFrmCompanyRecentEdit f(prsTMPRECENT, Edit, QApplication::activeWindow());
  f.exec();
  return f.Result();
}

bool SyLibFrmCompanyRecentEdit::dwCompanyRecentAdd(Recordset& prsTMPRECENT) {
  SyLibFrmCompanyRecentEdit f(prsTMPRECENT, Add, QApplication::activeWindow());
  f.exec();
  return f.Result();
}

void SyLibFrmCompanyRecentEdit::providerChanged(int index) {
  const bool server = index == company_recent::ServerDatabase;
  txtFirma_InitCatalog->setEnabled(server);
  cboxFirma_SslMode->setEnabled(server);
  txtFirma_SslRootCert->setEnabled(server);
  sy_color::SetBackColor(
      txtFirma_InitCatalog,
      server ? sy_color::White : sy_color::FromQColor(palette().color(QPalette::Button)));
}

void SyLibFrmCompanyRecentEdit::showConnectionText() {
  txt_udl->setPlainText(company_recent::ConnectionText(
      cboxFirma_Provider->currentIndex(), txtFirma_Path->text(), txtFirma_DataSource->text(),
      txtFirma_InitCatalog->text(), txtFirma_UserName->text()));
}

void SyLibFrmCompanyRecentEdit::cmdURedu_Click() {
  QString provider, driver;
  const bool server = cboxFirma_Provider->currentIndex() == company_recent::ServerDatabase;
  company_recent::ProviderOf(cboxFirma_Provider->currentIndex(), oldDriver_, &provider, &driver);
  const QStringList values = {
      txtFirma_Naz->text().left(80),
      txtFirma_Path->text().left(125),
      provider,
      driver,
      txtFirma_DataSource->text().left(125),
      txtFirma_InitCatalog->text().left(80),
      txtFirma_UserName->text().left(40),
      txtFirma_Password->text().left(40),
      server ? company_recent::SslModeOf(cboxFirma_SslMode->currentIndex()) : QString(),
      server ? txtFirma_SslRootCert->text().left(255) : QString(),
      cboxFirma_Arhiva->currentIndex() == 1 ? QStringLiteral("1") : QStringLiteral("0"),
      chkFirma_Def->isChecked() ? QStringLiteral("1") : QString()};
  const QString refusal = company_recent::CheckEntry(values);
  if (!refusal.isEmpty()) {
    app().msg.MsgBox(refusal, 48, app().appTitle);
    return;
  }
  if (mode_ == Add) rs_.AddNew();
  for (int k = 0; k < company_recent::Fields().size(); ++k)
    rs_.Fields(company_recent::Fields().at(k)).SetValue(values[k]);
  result_ = rs_.Update();
  accept();
}
