// Import of the XML files recordsets were kept in: any bytes read without a crash.
#include "importfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzimport::ReadFile(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)),
                       QStringLiteral("xml"));
  return 0;
}
