#include "fiscal/pos/poslovniprostor.h"

#include "codes/sy_util_lookups.h"
#include "company/dbconnection.h"
#include "company/dbfirstrow.h"
#include "fiscal/cispostavke.h"
#include "trade/tradedb.h"

namespace poslovni_prostor {

namespace {

QString scfg(DbConnection* c, const char* key, const QString& fallback) {
  const QString v = c ? cis_postavke::Scfg(*c, key) : QString();
  return v.isEmpty() ? fallback : v;
}

}  // namespace

bool Procitaj(DbConnection& c, const QString& jed, Prostor* out, QString* why) {
  *out = {};
  const DbFirstRow row = QueryFirstRow(
      c,
      QStringLiteral("SELECT PJED_ULI, PJED_KBR, PJED_KBRADD, PJED_PTT, PJED_MJE, PJED_OPC, "
                     "PJED_RVR, PJED_RVRDPP, PJED_AKT FROM PJED WHERE PJED_SIF = ?"),
      {tradedb::key(jed, 4)});
  if (!row.ok()) {
    if (why) *why = c.lastError();
    return false;
  }
  if (!row.found()) return true;
  const auto text = [&](int i, int n) { return tradedb::text(row.value(i)).trimmed().left(n); };
  out->postoji = true;
  out->oznaka = sy_util::PjedFiskalnaOznaka(jed).trimmed();
  out->ulica = text(0, 100);
  out->kucniBroj = text(1, 4);
  out->kucniBrojDodatak = text(2, 4);
  out->brojPoste = text(3, 5);
  out->naselje = text(4, 35);
  out->opcina = text(5, 35);
  out->radnoVrijeme = text(6, 200);
  out->datumPocetkaPrimjene = tradedb::date(row.value(7));
  out->zatvoren = tradedb::whole(row.value(8)) == 1;
  return true;
}

Proizvodac ProizvodacIzPostavki(DbConnection* c) {
  return {scfg(c, "FIS_PROIZVODAC_OIB", QStringLiteral("57204968315")),
          scfg(c, "FIS_PROIZVODAC_NAZIV", QStringLiteral("Korvena d.o.o.")),
          scfg(c, "FIS_PROIZVODAC_ADRESA", QStringLiteral("Zagreb"))};
}

QString InternetTestAdresa(DbConnection* c) {
  return scfg(c, "FIS_INTERNET_TEST", QStringLiteral("https://www.google.com"));
}

}  // namespace poslovni_prostor
