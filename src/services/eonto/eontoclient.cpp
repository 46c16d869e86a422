#include "services/eonto/eontoclient.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>

#include "company/dbfirstrow.h"
#include "core/sy_secret.h"
#include "core/sy_util_options.h"
#include "services/net/netclient.h"

namespace eonto {

namespace {

QString scfg(DbConnection& conn, const char* key) {
  return QueryFirstRow(conn, QStringLiteral("SELECT SCFG_VALUE FROM SCFG WHERE SCFG_SIFRA = ?"),
                       {QLatin1String(key)})
      .value(0)
      .toString()
      .trimmed();
}

// A JSON number that is a whole number stays a whole number; anything else as it came.
QVariant plain(const QJsonValue& v) {
  if (v.isDouble()) {
    const double d = v.toDouble();
    if (std::floor(d) == d && std::fabs(d) < 9.0e15) return qint64(d);
  }
  return v.toVariant();
}

}  // namespace

Settings ReadSettings(DbConnection& conn) {
  Settings s;
  s.url = scfg(conn, AddressKey);
  s.caFile = sy_util::CitajOpciju(QStringLiteral("Tls_CaFile")).trimmed();
  return s;
}

QString MissingSetting(DbConnection& conn) {
  if (scfg(conn, AddressKey).isEmpty())
    return QStringLiteral("Adresa servisa eOnto nije upisana u postavkama tvrtke (ključ ") +
           QLatin1String(AddressKey) + QStringLiteral(").");
  const QString user = scfg(conn, "SINKONTOUSERNAME");
  const QString token = scfg(conn, "SINKONTOTOKEN");
  if (user.isEmpty() || token.isEmpty())
    return QStringLiteral(
        "Korisničko ime ili token servisa eOnto nisu upisani u postavkama tvrtke "
        "(SINKONTOUSERNAME, SINKONTOTOKEN).");
  QString plain, why;
  if (!sy_secret::Unprotect(token, &plain, &why))
    return QStringLiteral("Token servisa eOnto nije moguće pročitati.\r\n") + why;
  return QString();
}

Client::Client(Settings s) : s_(std::move(s)) {}

std::nullopt_t Client::fail(const QString& text) {
  error_ = QStringLiteral("Servis eOnto: ") + text;
  return std::nullopt;
}

std::optional<QJsonObject> Client::call(const QString& path, const QString& user,
                                        const QString& token, QJsonObject body) {
  error_.clear();
  QString base = s_.url.trimmed();
  while (base.endsWith(QLatin1Char('/'))) base.chop(1);
  if (base.isEmpty()) return fail(QStringLiteral("adresa servisa nije upisana."));
  body.insert(QStringLiteral("korisnik"), user);
  const net::Headers headers = {{"Content-Type", "application/json; charset=utf-8"},
                                {"Accept", "application/json"},
                                {"Authorization", "Bearer " + token.toUtf8()}};
  QByteArray answer;
  const net::Result r =
      net::Post(base + path, headers, QJsonDocument(body).toJson(QJsonDocument::Compact), s_.caFile,
                &answer, s_.timeout);
  if (!r.ok) return fail(r.withDetail());
  QJsonParseError parse{};
  const QJsonDocument doc = QJsonDocument::fromJson(answer, &parse);
  const QString said = doc.isObject()
                           ? doc.object().value(QStringLiteral("poruka")).toString().trimmed()
                           : QString();
  if (r.status == 401 || r.status == 403)
    return fail(QStringLiteral("prijava je odbijena (korisničko ime ili token)."));
  if (r.status < 200 || r.status >= 300)
    return fail(QStringLiteral("greška ") + QString::number(r.status) +
                (said.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + said));
  if (parse.error != QJsonParseError::NoError || !doc.isObject())
    return fail(QStringLiteral("odgovor nije ispravan."));
  return doc.object();
}

std::optional<QVariantList> Client::DohvatiPravnuOsobu(const QString& user, const QString& token,
                                                       const QString& id) {
  const auto o = call(QStringLiteral("/pravne-osobe/dohvat"), user, token,
                      {{QStringLiteral("identifikator"), id}});
  if (!o) return std::nullopt;
  const QJsonValue found = o->value(QStringLiteral("pronadjena"));
  if (!found.isBool()) return fail(QStringLiteral("odgovor nije ispravan."));
  if (!found.toBool()) return QVariantList();
  return QVariantList{plain(o->value(QStringLiteral("vrsta"))),
                      o->value(QStringLiteral("oib")).toString(),
                      o->value(QStringLiteral("maticniBroj")).toString()};
}

std::optional<int> Client::PretraziLokacijeZaPravnuOsobuCount(const QString& user,
                                                              const QString& token,
                                                              const QString& id) {
  const auto o = call(QStringLiteral("/pravne-osobe/lokacije/broj"), user, token,
                      {{QStringLiteral("identifikator"), id}});
  if (!o) return std::nullopt;
  const QJsonValue n = o->value(QStringLiteral("broj"));
  if (!n.isDouble()) return fail(QStringLiteral("odgovor nije ispravan."));
  return n.toInt();
}

std::optional<QVariantList> Client::PretraziLokacijeZaPravnuOsobu(const QString& user,
                                                                  const QString& token,
                                                                  const QString& id) {
  const auto o = call(QStringLiteral("/pravne-osobe/lokacije"), user, token,
                      {{QStringLiteral("identifikator"), id}});
  if (!o) return std::nullopt;
  QVariantList ids;
  for (const QJsonValue& v : o->value(QStringLiteral("lokacije")).toArray()) ids << plain(v);
  return ids;
}

std::optional<QVariantList> Client::DohvatiLokaciju(const QString& user, const QString& token,
                                                    qint64 locationId) {
  const auto o = call(QStringLiteral("/lokacije/dohvat"), user, token,
                      {{QStringLiteral("lokacijaId"), double(locationId)}});
  if (!o) return std::nullopt;
  QVariantList l;
  for (const char* f : {"lokacijaId", "naziv", "naseljeId", "opcinaGradId", "zupanijaId", "ulica",
                        "kucniBroj", "opis", "lokacijaIzSumpa", "aktivan"})
    l << plain(o->value(QLatin1String(f)));
  return l;
}

}  // namespace eonto
