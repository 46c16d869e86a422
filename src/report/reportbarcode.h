#pragma once
#include <QByteArray>
#include <QRectF>
#include <QString>
#include <vector>

// A barcode as dark rectangles in its own units (one module = 1), drawn by stretching
// it over the box the layout gives. Encoded with libzint.
struct BarcodeSymbol {
  enum Type { Pdf417, QrCode, Ean13, Code128 };

  double width = 0;
  double height = 0;
  std::vector<QRectF> bars;
  QString error;  // empty when encoded

  bool ok() const { return error.isEmpty() && !bars.empty(); }

  // The bytes are encoded as they are (binary mode), so a payload that is already in
  // the code page its reader expects stays byte for byte.
  // eccLevel: PDF417 0-8 (-1: by data size); QR 1-4 (L, M, Q, H; -1: M).
  static BarcodeSymbol encode(Type type, const QByteArray& data, int eccLevel = -1);
};
