#include "report/reportbarcode.h"
#include <zint.h>

BarcodeSymbol BarcodeSymbol::encode(Type type, const QByteArray& data, int eccLevel) {
  BarcodeSymbol out;
  zint_symbol* s = ZBarcode_Create();
  if (!s) {
    out.error = QStringLiteral("zint: out of memory");
    return out;
  }
  switch (type) {
    case Pdf417:
      s->symbology = BARCODE_PDF417;
      if (eccLevel >= 0 && eccLevel <= 8) s->option_1 = eccLevel;
      break;
    case QrCode:
      s->symbology = BARCODE_QRCODE;
      s->option_1 = (eccLevel >= 1 && eccLevel <= 4) ? eccLevel : 2;
      break;
    case Ean13:
      s->symbology = BARCODE_EANX;
      break;
    case Code128:
      s->symbology = BARCODE_CODE128;
      break;
  }
  s->input_mode = DATA_MODE;
  s->show_hrt = 0;
  s->scale = 1;
  // Linear symbols: bars 50 modules high before the layout stretches them.
  if (type == Ean13 || type == Code128) s->height = 50;
  const int rc = ZBarcode_Encode_and_Buffer_Vector(
      s, reinterpret_cast<const unsigned char*>(data.constData()), int(data.size()), 0);
  if (rc >= ZINT_ERROR) {
    out.error = QString::fromLatin1(s->errtxt);
  } else if (s->vector) {
    // zint's vector output is scaled so one module is 2 units; keep its proportions.
    out.width = s->vector->width;
    out.height = s->vector->height;
    for (zint_vector_rect* r = s->vector->rectangles; r; r = r->next) {
      if (r->colour == -1 || r->colour == 7) out.bars.emplace_back(r->x, r->y, r->width, r->height);
    }
    if (out.bars.empty()) out.error = QStringLiteral("zint: empty symbol");
  } else {
    out.error = QStringLiteral("zint: no vector output");
  }
  ZBarcode_Delete(s);
  return out;
}
