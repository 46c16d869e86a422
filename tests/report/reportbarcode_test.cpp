#include "report/reportbarcode.h"
#include <gtest/gtest.h>
#include <QDir>
#include "report/reportdocument.h"
#include "reporttools.h"
#include "support/testcontext.h"

// Each symbol is drawn into a PDF the way a print draws it, the page is rendered by
// poppler and read back by zxing: the bytes must come back exactly.
TEST(ReportBarcode, DrawnSymbolsDecodeToTheirContent) {
  struct Case {
    BarcodeSymbol::Type type;
    const char* format;
    QByteArray data;
    QSizeF size;  // twips
  };
  // Payment-barcode style payload: UTF-8 bytes carried as they are.
  const QByteArray hub = QByteArray("HRVHUB30\nEUR\n000000000123450\n") +
                         QStringLiteral("Čakovec Žito\nIlica 1\n10000 Zagreb\n").toUtf8();
  const Case cases[] = {
      {BarcodeSymbol::Pdf417, "PDF417", hub, QSizeF(4384, 1096)},
      {BarcodeSymbol::QrCode, "QRCode",
       QByteArray("https://porezna.gov.hr/rn?jir=abc&datv=20240101_1200"), QSizeF(2000, 2000)},
      {BarcodeSymbol::Ean13, "EAN-13", QByteArray("5901234123457"), QSizeF(3000, 1000)},
      {BarcodeSymbol::Code128, "Code128", QByteArray("KV-2024/0001"), QSizeF(4000, 900)},
  };
  TestContext tc;
  for (const Case& c : cases) {
    const BarcodeSymbol sym = BarcodeSymbol::encode(c.type, c.data);
    ASSERT_TRUE(sym.ok()) << c.format << ": " << sym.error.toStdString();
    ReportDocument doc;
    doc.startDoc();
    doc.paragraph(QStringLiteral("2D kod za plaćanje"));
    doc.barcode(sym, QRectF(QPointF(1440, 3000), c.size));
    doc.endDoc();
    const QString pdf = tc.path(QString::fromLatin1(c.format) + QStringLiteral(".pdf"));
    ASSERT_TRUE(doc.writePdf(pdf)) << c.format;
    const QString png = tc.path(QString::fromLatin1(c.format));
    int rc = -1;
    runTool(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("200"), QStringLiteral("-png"),
             QStringLiteral("-singlefile"), pdf, png},
            &rc);
    ASSERT_EQ(rc, 0) << c.format;
    const QByteArray decoded = runTool(QStringLiteral("ZXingReader"),
                                       {QStringLiteral("-format"), QString::fromLatin1(c.format),
                                        QStringLiteral("-bytes"), png + QStringLiteral(".png")});
    EXPECT_EQ(decoded, c.data) << c.format;
  }
}

TEST(ReportBarcode, InvalidDataIsRefused) {
  EXPECT_FALSE(BarcodeSymbol::encode(BarcodeSymbol::Ean13, QByteArray("12AB")).ok());
  EXPECT_FALSE(BarcodeSymbol::encode(BarcodeSymbol::Ean13, QByteArray("12AB")).error.isEmpty());
}
