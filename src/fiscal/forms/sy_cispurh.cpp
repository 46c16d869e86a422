#include "fiscal/forms/sy_cispurh.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include "company/dbfirstrow.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "fiscal/pos/poslovniprostor.h"
#include "fiscal/sylibfiskalizacija.h"
#include "services/net/netclient.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"

using form_parts::Named;

namespace {

const QString kModule = QStringLiteral("sy_cispurh");

DbConnection* connection() {
  return app().dbCompany ? &app().dbCompany->Connection() : nullptr;
}

}  // namespace

void sy_cispurh::Form_Init(int pvar_fiskalizacija) {
  DbConnection* c = connection();
  auto client = std::make_unique<SyLibFiskalizacija>(c);
  sy_cispurh form(pvar_fiskalizacija, std::move(client), QApplication::activeWindow());
  form.exec();
}

sy_cispurh::sy_cispurh(int generacija, std::unique_ptr<SyLibFiskalizacija> client, QWidget* parent)
    : SyFormDialog(parent), generacija_(generacija), client_(std::move(client)) {
  SetPageDownConfirms(false);
  setObjectName(kModule);
  setWindowTitle(QStringLiteral(
      "CIS - Centralni informacijski sustav Ministarstva financija, Porezne uprave "));
  auto* box = new QVBoxLayout(this);
  Toolbar1 = Named<QToolBar>(this, "Toolbar1");
  QAction* close = Toolbar1->addAction(QStringLiteral("Zatvori"));
  close->setObjectName(QStringLiteral("tbclose"));
  connect(close, &QAction::triggered, this, &QDialog::reject);
  box->addWidget(Toolbar1);
  const auto group = [this, box](const char* title, const char* button) {
    auto* row = new QHBoxLayout;
    auto* g = new QGroupBox(QString::fromUtf8(title), this);
    row->addWidget(g, 1);
    auto* b = Named<QPushButton>(this, button);
    b->setMinimumSize(64, 48);
    b->setAutoDefault(false);
    row->addWidget(b);
    box->addLayout(row);
    return std::make_pair(new QFormLayout(g), b);
  };
  const auto field = [this](QFormLayout* f, const char* name, const char* label) {
    auto* e = Named<QLineEdit>(this, name);
    e->setReadOnly(true);
    f->addRow(QString::fromUtf8(label), e);
    return e;
  };
  auto [f1, b1] = group("1. Internet veza", "cmdb_internet");
  cmdb_internet = b1;
  tdbt_internet_status = field(f1, "tdbt_internet_status", "Status veze");
  auto [f2, b2] = group("2. Aplikacijski certifikat", "cmdb_aplcert");
  cmdb_aplcert = b2;
  tdbt_cert_nositelj = field(f2, "tdbt_cert_nositelj", "Nositelj");
  tdbt_cert_oib = field(f2, "tdbt_cert_oib", "OIB");
  tdbt_cert_vrijedido = field(f2, "tdbt_cert_vrijedido", "Vrijedi do");
  auto [f3, b3] = group("3. CIS (echo zahtjev)", "cmdb_cisecho");
  cmdb_cisecho = b3;
  tdbt_echo_zahtjev = field(f3, "tdbt_echo_zahtjev", "Echo zahtjev");
  tdbt_echo_zahtjev->setReadOnly(false);
  tdbt_echo_zahtjev->setText(QStringLiteral("Test"));
  tdbt_echo_odgovor = field(f3, "tdbt_echo_odgovor", "Echo odgovor");
  tdbt_echo_url = field(f3, "tdbt_echo_url", "Url servisa");
  tdbt_echo_vrijeme = field(f3, "tdbt_echo_vrijeme", "Vrijeme odgovora");
  tdbt_echo_status = field(f3, "tdbt_echo_status", "Status");
  box->addStretch(1);
  connect(cmdb_internet, &QPushButton::clicked, this,
          [this] { run(cmdb_internet, &sy_cispurh::TestInternet); });
  connect(cmdb_aplcert, &QPushButton::clicked, this,
          [this] { run(cmdb_aplcert, &sy_cispurh::TestCertifikat); });
  connect(cmdb_cisecho, &QPushButton::clicked, this,
          [this] { run(cmdb_cisecho, &sy_cispurh::TestEcho); });
  sy_util::FormSize(this, 9600, 8400, 0);
  sy_util::FormCenterTop(this);
}

sy_cispurh::~sy_cispurh() = default;

void sy_cispurh::firstActivation() {
  // After the window is on the screen, so the operator sees each test run.
  QTimer::singleShot(0, this, [this] {
    run(cmdb_internet, &sy_cispurh::TestInternet);
    run(cmdb_aplcert, &sy_cispurh::TestCertifikat);
    run(cmdb_cisecho, &sy_cispurh::TestEcho);
  });
}

bool sy_cispurh::run(QPushButton* button, bool (sy_cispurh::*test)()) {
  button->setIcon(QIcon());
  button->setText(QStringLiteral("Testiram..."));
  QApplication::setOverrideCursor(Qt::WaitCursor);
  button->repaint();
  const bool ok = (this->*test)();
  QApplication::restoreOverrideCursor();
  button->setText(QString());
  button->setIcon(
      style()->standardIcon(ok ? QStyle::SP_DialogApplyButton : QStyle::SP_MessageBoxCritical));
  button->setProperty("status", ok ? QStringLiteral("OK") : QStringLiteral("NOK"));
  return ok;
}

bool sy_cispurh::TestInternet() {
  net::Endpoint e;
  e.base = poslovni_prostor::InternetTestAdresa(connection());
  e.caFile = client_->postavke().caFile;
  e.connectTimeout = 10;
  e.timeout = 20;
  QByteArray body;
  const net::Result r = net::Get(e, QStringLiteral("/"), &body, 4 * 1024 * 1024);
  // Any answer but "not found" shows the way out is open; no answer shows why.
  const bool ok = r.status != 0 && r.status != 404;
  tdbt_internet_status->setText(ok              ? QStringLiteral("U redu")
                                : r.status != 0 ? QStringLiteral("Error %1").arg(r.status)
                                                : r.error);
  return ok;
}

bool sy_cispurh::TestCertifikat() {
  for (QLineEdit* e : {tdbt_cert_nositelj, tdbt_cert_oib, tdbt_cert_vrijedido}) e->clear();
  DbConnection* c = connection();
  const QString p = generacija_ == 1   ? QStringLiteral("CERT_FPC_")
                    : generacija_ == 2 ? QStringLiteral("CERT_FPC20_")
                                       : QString();
  if (!c || p.isEmpty()) return false;
  const DbFirstRow row = QueryFirstRow(*c, QStringLiteral("SELECT * FROM CERT ORDER BY AUTOID"));
  if (!row.found() || row.value(p + QStringLiteral("HASPRIVATEKEY")).toInt() != 1 ||
      row.value(p + QStringLiteral("SUBJECT")).toString().trimmed().isEmpty())
    return false;
  tdbt_cert_nositelj->setText(row.value(p + QStringLiteral("SUBJECTNAME")).toString().trimmed());
  tdbt_cert_oib->setText(row.value(p + QStringLiteral("SUBJECTNAME_OIB")).toString().trimmed());
  tdbt_cert_vrijedido->setText(
      row.value(p + QStringLiteral("VALIDTODATE")).toDate().toString(QStringLiteral("dd.MM.yyyy")));
  return true;
}

bool sy_cispurh::TestEcho() {
  const auto& s = app().session.settings;
  client_->Fiskalizacija_Cis_Url = generacija_ == 2 ? s.DCFG_FIS_CIS20_PURL : s.DCFG_FIS_CIS_PURL;
  tdbt_echo_odgovor->clear();
  tdbt_echo_url->setText(client_->Fiskalizacija_Cis_Url);
  tdbt_echo_vrijeme->clear();
  tdbt_echo_status->clear();
  QElapsedTimer timer;
  timer.start();
  client_->Fiskalizacija_Cis_EchoZahtjev(tdbt_echo_zahtjev->text());
  const qint64 ms = timer.elapsed();
  const QByteArray& reply = client_->Fiskalizacija_Cis_HttpWebRequest_ResponseText;
  const bool ok = !reply.isEmpty();
  if (ok) tdbt_echo_odgovor->setText(SyLibFiskalizacija::Fiskalizacija_Cis_EchoOdgovor(reply));
  tdbt_echo_vrijeme->setText(
      QTime(0, 0).addMSecs(int(ms)).toString(QStringLiteral("hh:mm:ss:zzz")));
  tdbt_echo_status->setText(ok || client_->Fiskalizacija_Cis_Razlog.isEmpty()
                                ? client_->Fiskalizacija_Cis_HttpWebRequest_Status
                                : client_->Fiskalizacija_Cis_Razlog);
  return ok;
}
