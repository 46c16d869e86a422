// Replies of the tax authority's fiscalisation service (receipts, premises, tips, echo and the
// fiscalisation 2.0 reports): any text must be judged and read without a crash, and a reply
// that is not signed by the service's certificate is never taken.
#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>
#include "fiscal/identity.h"
#include "fiscal/sylibfiskalizacija.h"

namespace {

CisKomponenta* component = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static QTemporaryDir dir;
  const Identity service = MakeIdentity(dir.path(), QStringLiteral("service"),
                                        QStringLiteral("fiskalcis"), -1, 30, QString());
  CisPostavke p;
  p.serviceCert = service.cert;
  static CisKomponenta c(p);
  component = &c;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray reply(reinterpret_cast<const char*>(data), qsizetype(size));
  for (const char* answer :
       {"RacunOdgovor", "PoslovniProstorOdgovor", "EvidentirajNaplatuOdgovor"}) {
    FiskalOdgovor o;
    o.ishod = FiskalIshod::Prihvaceno;
    o.tekst = reply;
    component->Provjeri(&o, QLatin1String(answer), QStringLiteral("id"), true);
    // The fuzzer has no key of the service: nothing it writes may pass the check.
    if (o.ishod == FiskalIshod::Prihvaceno) abort();
    component->DohvatiSifruGreske(reply, QLatin1String(answer));
    component->DohvatiPorukuGreske(reply, QLatin1String(answer));
  }
  component->DohvatiJir(reply);
  SyLibFiskalizacija::Fiskalizacija_Cis_EchoOdgovor(reply);
  SyLibFiskalizacija::Fiskalizacija_Cis_NapojnicaOdgovor(reply);
  if (SyLibFiskalizacija::Fiskalizacija_Cis_EvidentirajERacunOdgovor(reply).size() != 4) abort();
  if (SyLibFiskalizacija::Fiskalizacija_Cis_EvidentirajNaplatuOdgovor(reply).size() != 4) abort();
  return 0;
}
