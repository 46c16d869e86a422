#include "masterdata/company/sy_firma_eracun.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>

#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "masterdata/company/eracun.h"

namespace {

QString nameOf(const char* prefix, const QString& key) {
  return QLatin1String(prefix) + key.toLower();
}

}  // namespace

sy_firma_eracun::sy_firma_eracun(QWidget* parent)
    : CompanySettingsDialog(parent, QStringLiteral("sy_firma_eracun"),
                            QStringLiteral("Postavke za eRačune")) {
  tab_eracun = form_->tabs(this, QStringLiteral("tab_eracun"));

  QGroupBox* moj = service(form_->page(tab_eracun, QStringLiteral("moj-eRačun")), "FIRMAMOJERACUN",
                           QStringLiteral("Uključi moj-eRačun"));
  field(moj, "FIRMAMOJERACUNID", QStringLiteral("Korisnička oznaka (ID):"));
  password(moj, "FIRMAMOJERACUNPASS", QStringLiteral("Lozinka:"));
  field(moj, "FIRMAMOJERACUNSOFTID", QStringLiteral("Šifra programa (Software ID):"));
  field(moj, "FIRMAMOJERACUNURL", QStringLiteral("Adresa servisa:"));

  QGroupBox* epo = service(form_->page(tab_eracun, QStringLiteral("ePoslovanje")),
                           "FIRMAEPOSLOVANJE", QStringLiteral("Uključi ePoslovanje"));
  field(epo, "FIRMAEPOSLOVANJEID", QStringLiteral("Korisnička oznaka (ID):"));
  password(epo, "FIRMAEPOSLOVANJEPASS", QStringLiteral("Lozinka:"));
  field(epo, "FIRMAEPOSLOVANJESOFT", QStringLiteral("Šifra programa (Software ID):"));
  field(epo, "FIRMAEPOSLOVANJEURL", QStringLiteral("Adresa servisa:"));
  password(epo, "FIRMAEPOSLOVANJEAPIK", QStringLiteral("API ključ:"));

  QWidget* finaPage = form_->page(tab_eracun, QStringLiteral("FINA"));
  QGroupBox* fina = service(finaPage, "FIRMAFINAERACUN", QStringLiteral("Uključi FINA eRačun"));
  field(fina, "FIRMAFINAERACUNURL", QStringLiteral("Adresa servisa:"));
  field(fina, "FIRMAFINAERACUNSCERT", QStringLiteral("Naziv certifikata (subject):"));
  QGroupBox* cert = form_->frame(finaPage, QStringLiteral("Certifikat"));
  form_->note(cert, QStringLiteral("Certifikat iz datoteke (PKCS#12, .p12 ili .pfx) s lozinkom."));
  certificateFile(cert, QStringLiteral("tdbt_cert_fina_filename"),
                  QStringLiteral("CERT_FINA_FILENAME"));
  password(cert, "CERT_FINA_FILEKEY", QStringLiteral("Lozinka certifikata:"));
  shown(cert, QStringLiteral("tdbt_cert_fina_subject"), QStringLiteral("Certifikat:"),
        QStringLiteral("CERT_FINA_SUBJECT"));
  shown(cert, QStringLiteral("tdbt_cert_fina_subjectname_oib"), QStringLiteral("OIB:"),
        QStringLiteral("CERT_FINA_SUBJECTNAME_OIB"));
  shown(cert, QStringLiteral("tdbt_cert_fina_validtodate"), QStringLiteral("Vrijedi do:"),
        QStringLiteral("CERT_FINA_VALIDTODATE"));

  QGroupBox* edi = service(form_->page(tab_eracun, QStringLiteral("Editel")), "FIRMAEDITEL",
                           QStringLiteral("Uključi Editel (EDI)"));
  field(edi, "FIRMAEDITELGLN", QStringLiteral("GLN firme:"));
  field(edi, "FIRMAEDITELFOLDERRAC", QStringLiteral("Mapa za račune:"));
  field(edi, "FIRMAEDITELFOLDEROTP", QStringLiteral("Mapa za otpremnice:"));
  field(edi, "FIRMAEDITELMETRORAC", QStringLiteral("Mapa za EDIFACT račune:"));
  field(edi, "FIRMAEDITELMETROOTP", QStringLiteral("Mapa za EDIFACT otpremnice:"));
  field(edi, "FIRMAEDITELMETROOIB", QStringLiteral("OIB kupca za EDIFACT:"));

  QGroupBox* other =
      form_->frame(form_->page(tab_eracun, QStringLiteral("Ostalo")), QStringLiteral("Ostalo"));
  const std::pair<const char*, QString> checks[] = {
      {"FIRMAPOSTAERACUN", QStringLiteral("Uključi slanje eRačuna e-poštom")},
      {"FIRMAB2BERACUN", QStringLiteral("Uključi B2B razmjenu eRačuna")},
      {"FIRMAARHIVERACUN", QStringLiteral("Uključi arhiviranje eRačuna")},
      {"FIRMAUTF8HRERACUN", QStringLiteral("Uključi hrvatske znakove u eRačunima")}};
  for (const auto& [key, caption] : checks)
    form_->check(other, nameOf("chkb_scfg_", QLatin1String(key)), caption, QLatin1String(key));
  finish(tab_eracun);
}

QGroupBox* sy_firma_eracun::service(QWidget* page, const char* key, const QString& caption) {
  QGroupBox* f = form_->frame(page, QStringLiteral("Servis"));
  form_->check(f, nameOf("chkb_scfg_", QLatin1String(key)), caption, QLatin1String(key));
  return f;
}

void sy_firma_eracun::field(QGroupBox* f, const char* key, const QString& label) {
  text(f, nameOf("tdbt_scfg_", QLatin1String(key)), label, QLatin1String(key), 250);
}

void sy_firma_eracun::password(QGroupBox* f, const char* key, const QString& label) {
  const QString k = QLatin1String(key);
  const char* prefix = k.startsWith(QLatin1String("CERT_")) ? "tdbt_" : "tdbt_scfg_";
  secrets_.insert(k, secret(f, nameOf(prefix, k), label, k));
}

void sy_firma_eracun::Form_Init() {
  Open<sy_firma_eracun>(eracun::Tables);
}

bool sy_firma_eracun::load(SettingsForm::Values* values, QString* error) {
  if (!eracun::Load(app().dbCompany->Connection(), values, error)) return false;
  const QDate valid = values->value(QStringLiteral("CERT_FINA_VALIDTODATE")).toDate();
  values->insert(
      QStringLiteral("CERT_FINA_VALIDTODATE"),
      valid > QDate(1899, 12, 30) ? valid.toString(QStringLiteral("dd.MM.yyyy")) : QString());
  for (auto it = secrets_.cbegin(); it != secrets_.cend(); ++it)
    setStored(it.value(),
              it.key().startsWith(QLatin1String("CERT_"))
                  ? !values->value(QStringLiteral("CERT_FINA_FILENAME")).toString().isEmpty()
                  : values->value(it.key() + QStringLiteral("_STORED")).toInt() == 1);
  return true;
}

codelist::Result sy_firma_eracun::save(const SettingsForm::Values& values) {
  eracun::Typed typedSecrets;
  for (auto it = secrets_.cbegin(); it != secrets_.cend(); ++it)
    if (auto t = typed(it.value())) typedSecrets.insert(it.key(), *t);
  return eracun::Save(app().dbCompany->Connection(), values, typedSecrets);
}
