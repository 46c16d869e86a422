// Import of text files (TAB, ";" or "," separated, quoted values, any code page): any bytes
// read without a crash. The first byte chooses the code page the user would choose.
#include "importfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  exchange::SourceOptions options;
  options.codePage = exchange::CodePage(data[0] % 3);
  fuzzimport::ReadFile(QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)),
                       QStringLiteral("txt"), options);
  return 0;
}
