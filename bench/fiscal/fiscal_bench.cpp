// The protective code of a receipt, and one receipt fiscalised against the stand-in of the
// tax authority's service (which checks the signature and the code with xmlsec1 and openssl,
// and signs its answer).
#include <benchmark/benchmark.h>
#include <QJsonObject>
#include <QTemporaryDir>
#include "benchsupport.h"
#include "fiscal/identity.h"
#include "fiscal/sylibfiskalizacija.h"
#include "support/standin.h"
#include "support/testcontext.h"

namespace {

const QString kPassword = QStringLiteral("Lozinka-1");

struct Setup {
  TestContext t;
  QTemporaryDir dir;
  Identity client = MakeIdentity(dir.path(), QStringLiteral("client"), QStringLiteral("FISKAL 1"),
                                 -1, 30, kPassword);
  Identity service = MakeIdentity(dir.path(), QStringLiteral("service"),
                                  QStringLiteral("fiskalcis"), -1, 30, QString());
  standin::Server server{QStringLiteral("../../fiscal/fiscalstandin.py"),
                         QJsonObject{{QStringLiteral("client_cert"), client.cert},
                                     {QStringLiteral("client_key"), client.key},
                                     {QStringLiteral("service_cert"), service.cert},
                                     {QStringLiteral("service_key"), service.key}},
                         dir.path()};

  std::unique_ptr<SyLibFiskalizacija> receipt() {
    CisPostavke p;
    p.url = server.Url() + QStringLiteral("/FiskalizacijaService/jir");
    p.caFile = server.CaFile();
    p.serviceCert = service.cert;
    auto c = std::make_unique<SyLibFiskalizacija>(
        p, [](const CisPostavke& x) { return std::make_unique<CisKomponenta>(x); });
    c->Fiskalizacija_Cert_Load(client.p12, kPassword);
    c->Fiskalizacija_Cert_Apl_SubjectName_Oib = QStringLiteral("12345678903");
    c->Fiskalizacija_Racun_BrOznRac = 1234;
    c->Fiskalizacija_Racun_OznPosPr = QStringLiteral("SILOS1");
    c->Fiskalizacija_Racun_OznNapUr = QStringLiteral("1");
    c->Fiskalizacija_Racun_Pdv_Stopa = {25};
    c->Fiskalizacija_Racun_Pdv_Osnovica = {Currency::fromDouble(100)};
    c->Fiskalizacija_Racun_Pdv_Iznos = {Currency::fromDouble(25)};
    c->Fiskalizacija_Racun_IznosUkupno = Currency::fromDouble(125);
    c->Fiskalizacija_Racun_NacinPlac = QStringLiteral("G");
    return c;
  }
};

Setup& setup() {
  static Setup s;
  return s;
}

void FiscalProtectiveCode(benchmark::State& state) {
  auto c = setup().receipt();
  for (auto _ : state) {
    c->Fiskalizacija_Racun_BrOznRac++;
    const QString zki = c->Fiskalizacija_ZastitniKodIzracunaj();
    if (zki.size() != 32) return state.SkipWithError("no protective code");
    benchmark::DoNotOptimize(zki);
  }
}
BENCHMARK(FiscalProtectiveCode)->Unit(benchmark::kMillisecond);

void FiscalReceiptAgainstStandIn(benchmark::State& state) {
  if (!setup().server.ok()) return state.SkipWithError("the stand-in did not start");
  auto c = setup().receipt();
  for (auto _ : state) {
    c->Fiskalizacija_Racun_BrOznRac++;
    if (!c->Fiskalizacija_Cis_RacunZahtjev())
      return state.SkipWithError(qPrintable(c->Fiskalizacija_Cis_Razlog));
  }
}
BENCHMARK(FiscalReceiptAgainstStandIn)->Unit(benchmark::kMillisecond)->Iterations(20);

const bool checks =
    benchsupport::Limit("fiscal: protective code", "FiscalProtectiveCode", "", 5, " ms") &&
    benchsupport::Limit("fiscal: one receipt against the stand-in", "FiscalReceiptAgainstStandIn",
                        "", 200, " ms");

}  // namespace
