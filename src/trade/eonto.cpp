#include "trade/eonto.h"

#include "company/dbconnection.h"
#include "core/appcontext.h"
#include "core/sy_secret.h"
#include "trade/tradedb.h"

namespace sy_utrg {

namespace {

qint64 number(const QVariant& v, bool* ok = nullptr) {
  bool good = false;
  const qint64 n = v.toString().trimmed().toLongLong(&good);
  if (ok) *ok = good;
  return good ? n : 0;
}

QString setting(DbConnection& c, const char* key) {
  QVector<QVariant> row;
  if (tradedb::firstRow(c, QStringLiteral("SCFG_VALUE"), QStringLiteral("SCFG"),
                        QStringLiteral("SCFG_SIFRA = ?"), {QLatin1String(key)},
                        &row) != tradedb::Found::Row)
    return QString();
  return tradedb::text(row[0]).trimmed();
}

}  // namespace

EOntoRezultat PartnerEOnto_Provjera(const QString& partner, EOntoKlijent* klijent) {
  EOntoRezultat r;
  DbConnection* c = tradedb::connection();
  QString naz, oib;
  int storedKind = 0, storedActive = 0;
  QVector<QVariant> row;
  if (c && tradedb::firstRow(*c,
                             QStringLiteral("PART_NAZ, PART_OIB, PART_MBR, PART_OTPAD_POOBRT, "
                                            "PART_OTPAD_EONTO_AKTIVAN"),
                             QStringLiteral("PART"), QStringLiteral("PART_SIF = ?"),
                             {tradedb::key(partner.trimmed(), 10)}, &row) == tradedb::Found::Row) {
    naz = tradedb::text(row[0]).trimmed();
    oib = tradedb::text(row[1]).trimmed();
    storedKind = tradedb::whole(row[3]);
    storedActive = tradedb::whole(row[4]);
    r.identifikator = storedKind == 2 ? tradedb::text(row[2]).trimmed() : oib;
  }
  const QString user = c ? setting(*c, "SINKONTOUSERNAME") : QString();
  QString token, unreadable;
  if (c && !sy_secret::Unprotect(setting(*c, "SINKONTOTOKEN"), &token, &unreadable)) {
    // Never a call with an empty token: the user learns what to do.
    app().msg.MsgBox(
        QStringLiteral("eOnto\r\nToken servisa eOnto nije moguće pročitati.\r\n") + unreadable,
        SyLibClsMsg::Exclamation, app().appTitle);
    return r;
  }

  const std::optional<QVariantList> person =
      klijent ? klijent->DohvatiPravnuOsobu(user, token, r.identifikator) : std::nullopt;
  if (!person && klijent && !klijent->ZadnjaGreska().isEmpty()) {
    // A service that could not be asked is no partner that was not found.
    app().msg.MsgBox(QStringLiteral("eOnto\r\n") + klijent->ZadnjaGreska() + QStringLiteral("\r\n"),
                     SyLibClsMsg::Exclamation, app().appTitle);
    return r;
  }
  if (person && !person->isEmpty() && c) {
    r.vrsta = number(person->value(0)) == 2 ? 2 : 1;
    r.aktivan = r.identifikator == person->value(r.vrsta == 2 ? 2 : 1).toString().trimmed();
  }
  if (person && c && (r.vrsta != storedKind || int(r.aktivan) != storedActive))
    c->exec(QStringLiteral("UPDATE PART SET PART_OTPAD_POOBRT = ?, PART_OTPAD_EONTO_AKTIVAN = ? "
                           "WHERE PART_SIF = ?"),
            {r.vrsta, int(r.aktivan), tradedb::key(partner.trimmed(), 10)});

  const std::optional<int> count =
      person && c ? klijent->PretraziLokacijeZaPravnuOsobuCount(user, token, r.identifikator)
                  : std::nullopt;
  const std::optional<QVariantList> ids =
      count && *count >= 1 ? klijent->PretraziLokacijeZaPravnuOsobu(user, token, r.identifikator)
                           : std::nullopt;
  qint64 flag8 = 0, flag9 = 0;
  for (const QVariant& idValue : ids.value_or(QVariantList())) {
    const qint64 id = number(idValue);
    if (id == 0) continue;
    const std::optional<QVariantList> loc = klijent->DohvatiLokaciju(user, token, id);
    if (!loc || number(loc->value(0)) == 0) continue;
    bool ok = false;
    const qint64 f8 = number(loc->value(8), &ok);
    if (ok) flag8 = f8;
    const qint64 f9 = number(loc->value(9), &ok);
    if (ok) flag9 = f9;
    const QVector<QPair<QString, QVariant>> values = {
        {"OTPADTLOK_ONTO_NAZIVLOKACIJE", loc->value(1).toString().left(120)},
        {"OTPADTLOK_ONTO_PARTNERID", partner.trimmed().left(10)},
        {"OTPADTLOK_ONTO_PARTNERNAZIV", naz.left(120)},
        {"OTPADTLOK_ONTO_PARTNEROIB", oib.left(11)},
        {"OTPADTLOK_ONTO_NASELJEID", number(loc->value(2))},
        {"OTPADTLOK_ONTO_OPCINAGRADID", number(loc->value(3))},
        {"OTPADTLOK_ONTO_ZUPANIJAID", number(loc->value(4))},
        {"OTPADTLOK_ONTO_ULICA", loc->value(5).toString().left(120)},
        {"OTPADTLOK_ONTO_KUCNIBROJ", loc->value(6).toString().left(120)},
        {"OTPADTLOK_ONTO_OPIS", loc->value(7).toString().left(120)},
        {"OTPADTLOK_ONTO_LOKACIJAIZSUMPA", flag8},
        {"OTPADTLOK_ONTO_AKTIVAN", flag9}};
    QStringList sets;
    QVariantList params;
    for (const auto& v : values) {
      sets << v.first + QStringLiteral(" = ?");
      params << v.second;
    }
    QString why;
    const QVariantList key = {id};
    const bool stored = tradedb::changeOrInsert(
        *c,
        QStringLiteral("UPDATE OTPADTLOK SET %1 WHERE OTPADTLOK_ONTO_LOKACIJAID = ?")
            .arg(sets.join(QLatin1Char(','))),
        params + key, QStringLiteral("OTPADTLOK"), QStringLiteral("OTPADTLOK_ONTO_LOKACIJAID = ?"),
        key,
        [&](QVector<QPair<QString, QVariant>>* out, QString*) {
          *out = values;
          out->append({QStringLiteral("OTPADTLOK_ONTO_LOKACIJAID"), id});
          return true;
        },
        &why);
    if (stored) ++r.lokacija;
  }

  const QString br = QStringLiteral("\r\n");
  if (r.aktivan)
    app().msg.MsgBox(QStringLiteral("eOnto") + br + QStringLiteral("Aktivan: Da") + br +
                         QStringLiteral("OIB/MB: ") + r.identifikator + br +
                         QStringLiteral("PravnaOsobaObrt: ") + QString::number(r.vrsta) + br,
                     SyLibClsMsg::Information, app().appTitle);
  else
    app().msg.MsgBox(QStringLiteral("eOnto") + br +
                         QStringLiteral("Pravna osoba/obrt nije pronađena! ") + r.identifikator +
                         br,
                     SyLibClsMsg::Exclamation, app().appTitle);
  return r;
}

}  // namespace sy_utrg
