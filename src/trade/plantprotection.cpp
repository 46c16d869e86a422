#include "trade/plantprotection.h"

#include "core/appcontext.h"
#include "trade/tradedb.h"

namespace plantprotection {

namespace {

Provjera& installed() {
  static Provjera p;
  return p;
}

}  // namespace

void Postavi(Provjera provjera) {
  installed() = std::move(provjera);
}

bool Ukljuceno() {
  DbConnection* c = tradedb::connection();
  QVector<QVariant> row;
  return c &&
         tradedb::firstRow(*c, QStringLiteral("SCFG_VALUE"), QStringLiteral("SCFG"),
                           QStringLiteral("SCFG_SIFRA = ?"), {QStringLiteral("SINKFISIND")},
                           &row) == tradedb::Found::Row &&
         tradedb::text(row[0]).trimmed() == QLatin1String("1");
}

Ishod Provjeri(const Upit& upit) {
  if (installed()) return installed()(upit);
  app().err.Log(0,
                QStringLiteral("plant-protection register check is not available; article ") +
                    upit.art.trimmed() + QStringLiteral(" sold unchecked"),
                QStringLiteral("plantprotection"), QStringLiteral("Provjeri"),
                QStringLiteral("plantprotection"), false);
  return Ishod::NijeProvjereno;
}

}  // namespace plantprotection
