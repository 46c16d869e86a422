#include <zint.h>
#include "core/lazylibrary.h"

// The barcode library is opened when the first barcode is drawn, not at every start. These
// are its functions this program calls, each forwarding to the library's own.

namespace {
LazyLibrary& library() {
  static LazyLibrary lib(KORVENA_ZINT_SONAME);
  return lib;
}
}  // namespace

#define ZINT_TARGET(name) LazyTarget<&::name>(library(), #name)

extern "C" {

zint_symbol* ZBarcode_Create(void) {
  auto f = ZINT_TARGET(ZBarcode_Create);
  return f ? f() : nullptr;
}
void ZBarcode_Delete(zint_symbol* symbol) {
  if (auto f = ZINT_TARGET(ZBarcode_Delete)) f(symbol);
}
int ZBarcode_Encode_and_Buffer_Vector(zint_symbol* symbol, const unsigned char* source, int length,
                                      int rotate_angle) {
  auto f = ZINT_TARGET(ZBarcode_Encode_and_Buffer_Vector);
  return f ? f(symbol, source, length, rotate_angle) : ZINT_ERROR_MEMORY;
}

}  // extern "C"
