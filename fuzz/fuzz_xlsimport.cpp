// Import of older .xls workbooks: any bytes read without a crash. The first byte sets the
// reader's options (merged cells allowed, a least count of columns).
#include "importfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  exchange::SourceOptions options;
  options.allowMergedCells = data[0] & 1;
  options.minColumns = (data[0] >> 1) & 7;
  fuzzimport::ReadFile(QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)),
                       QStringLiteral("xls"), options);
  return 0;
}
