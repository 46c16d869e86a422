#pragma once
#include <QString>
#include <QVariantList>
#include <optional>

// The check of a partner with the waste-records service (eOnto): whether the service knows
// the partner as a legal person or a craft under its tax or registration number, and which
// waste locations it has there.
namespace sy_utrg {

// The service as the check uses it. Each call answers nullopt when it could not be made.
class EOntoKlijent {
 public:
  virtual ~EOntoKlijent() = default;
  // Empty when the service has no such partner; else kind (2 craft), tax number, registration
  // number.
  virtual std::optional<QVariantList> DohvatiPravnuOsobu(const QString& user, const QString& token,
                                                         const QString& id) = 0;
  virtual std::optional<int> PretraziLokacijeZaPravnuOsobuCount(const QString& user,
                                                                const QString& token,
                                                                const QString& id) = 0;
  // The location ids.
  virtual std::optional<QVariantList> PretraziLokacijeZaPravnuOsobu(const QString& user,
                                                                    const QString& token,
                                                                    const QString& id) = 0;
  // Ten elements: id, name, settlement, municipality, county, street, house number,
  // description, the service's flag, active.
  virtual std::optional<QVariantList> DohvatiLokaciju(const QString& user, const QString& token,
                                                      qint64 locationId) = 0;
  // Why the last call failed, in Croatian; empty when it did not or the client cannot tell.
  virtual QString ZadnjaGreska() const { return {}; }
};

// What the check found (also shown to the user).
struct EOntoRezultat {
  bool aktivan = false;
  int vrsta = 0;  // 0 not found, 1 legal person, 2 craft
  QString identifikator;
  int lokacija = 0;  // locations written
};

// Checks the partner with the client (nullptr: no client, as a failed call): a changed kind or
// flag is written to the partner, the partner's locations to OTPADTLOK, and the result shown.
// A failed call leaves the partner and the locations as they were; when the client says why
// the first call failed, that is shown instead of "not found". The token is kept protected
// in the settings (a plain one of an older database is taken as it is).
EOntoRezultat PartnerEOnto_Provjera(const QString& partner, EOntoKlijent* klijent);

}  // namespace sy_utrg
