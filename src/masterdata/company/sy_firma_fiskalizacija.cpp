#include "masterdata/company/sy_firma_fiskalizacija.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "masterdata/company/fiskalizacija.h"

namespace {

// A date of the row for the eye: empty for the system's empty date.
QString shownDate(const QVariant& v) {
  const QDate d = v.toDate();
  return d.isValid() && d > QDate(1899, 12, 30) ? d.toString(QStringLiteral("dd.MM.yyyy"))
                                                : QString();
}

}  // namespace

sy_firma_fiskalizacija::sy_firma_fiskalizacija(QWidget* parent)
    : CompanySettingsDialog(parent, QStringLiteral("sy_firma_fiskalizacija"),
                            QStringLiteral("Postavke za fiskalizaciju")) {
  tab_fiskalizacija = form_->tabs(this, QStringLiteral("tab_fiskalizacija"));

  QWidget* p10 = form_->page(tab_fiskalizacija, QStringLiteral("FISKALIZACIJA10"),
                             QStringLiteral("Fiskalizacija računa (1.0)"));
  QGroupBox* s10 = form_->frame(p10, QStringLiteral("Servis"));
  form_->check(s10, QStringLiteral("chkb_dcfg_fis_fis"), QStringLiteral("Uključi servis:"),
               QStringLiteral("DCFG_FIS_FIS"));
  QLineEdit* url = text(s10, "tdbt_dcfg_fis_cis_purl", QStringLiteral("Adresa servisa:"),
                        QStringLiteral("DCFG_FIS_CIS_PURL"), 160);
  QPushButton* production =
      form_->button(s10, QStringLiteral("cmdb_produkcija"), QStringLiteral("Produkcijski servis"));
  QPushButton* test =
      form_->button(s10, QStringLiteral("cmdb_test"), QStringLiteral("Test servis"));
  connect(production, &QPushButton::clicked, this,
          [url] { url->setText(fiskalizacija::ProductionAddress()); });
  connect(test, &QPushButton::clicked, this, [url] { url->setText(fiskalizacija::TestAddress()); });
  tdbt_cert_fpc_filekey = addCertificate(p10, QStringLiteral("CERT_FPC_"));

  QWidget* p20 = form_->page(tab_fiskalizacija, QStringLiteral("FISKALIZACIJA20"),
                             QStringLiteral("Fiskalizacija eRačuna (2.0)"));
  QGroupBox* s20 = form_->frame(p20, QStringLiteral("Servis"));
  form_->check(s20, QStringLiteral("chkb_dcfg_fis_fis20"), QStringLiteral("Uključi servis:"),
               QStringLiteral("DCFG_FIS_FIS20"));
  text(s20, "tdbt_dcfg_fis_cis20_purl", QStringLiteral("Adresa servisa:"),
       QStringLiteral("DCFG_FIS_CIS20_PURL"), 160);
  tdbt_cert_fpc20_filekey = addCertificate(p20, QStringLiteral("CERT_FPC20_"));
  finish(tab_fiskalizacija);
}

QLineEdit* sy_firma_fiskalizacija::addCertificate(QWidget* page, const QString& prefix) {
  QGroupBox* f = form_->frame(page, QStringLiteral("Certifikat"));
  form_->note(f, QStringLiteral("Certifikat iz datoteke (PKCS#12, .p12 ili .pfx) s lozinkom."));
  const QString p = QStringLiteral("tdbt_") + prefix.toLower();
  certificateFile(f, p + QStringLiteral("filename"), prefix + QStringLiteral("FILENAME"));
  QLineEdit* key = secret(f, p + QStringLiteral("filekey"), QStringLiteral("Lozinka certifikata:"),
                          prefix + QStringLiteral("FILEKEY"));
  shown(f, p + QStringLiteral("subject"), QStringLiteral("Certifikat:"),
        prefix + QStringLiteral("SUBJECT"));
  shown(f, p + QStringLiteral("subjectname_oib"), QStringLiteral("OIB:"),
        prefix + QStringLiteral("SUBJECTNAME_OIB"));
  shown(f, p + QStringLiteral("issuer"), QStringLiteral("Izdavatelj:"),
        prefix + QStringLiteral("ISSUER"));
  shown(f, p + QStringLiteral("validtodate"), QStringLiteral("Vrijedi do:"),
        prefix + QStringLiteral("VALIDTODATE"));
  return key;
}

void sy_firma_fiskalizacija::Form_Init() {
  Open<sy_firma_fiskalizacija>(fiskalizacija::Tables);
}

bool sy_firma_fiskalizacija::load(SettingsForm::Values* values, QString* error) {
  if (!fiskalizacija::Load(app().dbCompany->Connection(), values, error)) return false;
  for (const char* prefix : {"CERT_FPC_", "CERT_FPC20_"}) {
    const QString date = QLatin1String(prefix) + QStringLiteral("VALIDTODATE");
    values->insert(date, shownDate(values->value(date)));
  }
  setStored(tdbt_cert_fpc_filekey,
            !values->value(QStringLiteral("CERT_FPC_FILENAME")).toString().trimmed().isEmpty());
  setStored(tdbt_cert_fpc20_filekey,
            !values->value(QStringLiteral("CERT_FPC20_FILENAME")).toString().trimmed().isEmpty());
  return true;
}

codelist::Result sy_firma_fiskalizacija::save(const SettingsForm::Values& values) {
  return fiskalizacija::Save(app().dbCompany->Connection(), values,
                             {typed(tdbt_cert_fpc_filekey), typed(tdbt_cert_fpc20_filekey)});
}
