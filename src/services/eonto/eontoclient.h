#pragma once
#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include "trade/eonto.h"

class DbConnection;

// The client of the waste-records service (eOnto) behind the check of a partner: four calls,
// each an HTTPS POST of a JSON object to a path below the service's address, the user name in
// the body and the token as a bearer token, TLS verified. The answers are JSON objects:
//   /pravne-osobe/dohvat          {"identifikator"}  -> {"pronadjena", "vrsta", "oib",
//                                                        "maticniBroj"}
//   /pravne-osobe/lokacije/broj   {"identifikator"}  -> {"broj"}
//   /pravne-osobe/lokacije        {"identifikator"}  -> {"lokacije": [id, ...]}
//   /lokacije/dohvat              {"lokacijaId"}     -> {"lokacijaId", "naziv", "naseljeId",
//        "opcinaGradId", "zupanijaId", "ulica", "kucniBroj", "opis", "lokacijaIzSumpa",
//        "aktivan"}
// A partner the service does not know is an answer ("pronadjena" false); a refusal, any
// other status than 200 (404 of a wrong address too), a malformed answer or silence past the
// time-out fails the call, and ZadnjaGreska says why in Croatian.
namespace eonto {

struct Settings {
  QString url;       // the service's address, "https://" only (SCFG key AddressKey)
  QString caFile;    // the workstation's CA file ("Tls_CaFile"); empty: the system's
  int timeout = 30;  // seconds for one call, connection included
};

// The company setting that holds the service's address.
inline constexpr const char* AddressKey = "EONTOURL";

// The address of the company's settings and the CA file of the workstation.
Settings ReadSettings(DbConnection& conn);

// What keeps the check from asking the service, in Croatian: no address, no user name or
// token, or a token kept protected with a key this workstation does not hold. Empty when
// everything is there.
QString MissingSetting(DbConnection& conn);

class Client : public sy_utrg::EOntoKlijent {
 public:
  explicit Client(Settings s);

  std::optional<QVariantList> DohvatiPravnuOsobu(const QString& user, const QString& token,
                                                 const QString& id) override;
  std::optional<int> PretraziLokacijeZaPravnuOsobuCount(const QString& user, const QString& token,
                                                        const QString& id) override;
  std::optional<QVariantList> PretraziLokacijeZaPravnuOsobu(const QString& user,
                                                            const QString& token,
                                                            const QString& id) override;
  std::optional<QVariantList> DohvatiLokaciju(const QString& user, const QString& token,
                                              qint64 locationId) override;
  QString ZadnjaGreska() const override { return error_; }

 private:
  // One call: the answer's object.
  std::optional<QJsonObject> call(const QString& path, const QString& user, const QString& token,
                                  QJsonObject body);
  // Keeps why the call failed; converts to the empty answer of every call.
  std::nullopt_t fail(const QString& text);

  Settings s_;
  QString error_;
};

}  // namespace eonto
