#include "report/paymentbarcode.h"
#include <gtest/gtest.h>
#include "report/reportbarcode.h"
#include "report/reportdocument.h"
#include "reporttools.h"
#include "support/testcontext.h"

namespace {

paymentbarcode::Payment purchase(const char* amount) {
  paymentbarcode::Payment p;
  p.currency = paymentbarcode::CurrencyOfYear(2025);
  Currency::fromPlainString(QString::fromLatin1(amount), p.amount);
  p.payer = {QStringLiteral("Žitopromet & sinovi d.o.o."),
             QStringLiteral("Ilica 1"),
             QStringLiteral("10000"),
             QStringLiteral("Zagreb"),
             {}};
  p.payee = {QStringLiteral("OPG Čičak Ivan"), QStringLiteral("Vukovarska 12   "),
             QStringLiteral("31000  "), QStringLiteral("Osijek"),
             QStringLiteral("HR1210010051863000160 ")};
  p.reference = QStringLiteral("17");
  p.description = paymentbarcode::PurchaseBlockDescription(17, QDate(2025, 7, 14));
  return p;
}

QList<QByteArray> elements(const QByteArray& payload) {
  QList<QByteArray> parts = payload.split('\n');
  EXPECT_EQ(parts.takeLast(), QByteArray());  // every element ends with a line feed
  return parts;
}

}  // namespace

TEST(PaymentBarcode, ElementsInTheirOrderAndForm) {
  const QList<QByteArray> e = elements(paymentbarcode::Payload(purchase("1234.5")));
  ASSERT_EQ(e.size(), 14);
  EXPECT_EQ(e[0], "HRVHUB30");
  EXPECT_EQ(e[1], "EUR");
  EXPECT_EQ(e[2], "000000000123450");
  // "&" removed, Croatian letters carried as their UTF-8 bytes.
  EXPECT_EQ(e[3], QStringLiteral("Žitopromet  sinovi d.o.o.").toUtf8());
  EXPECT_EQ(e[5], "10000 Zagreb");
  EXPECT_EQ(e[6], QStringLiteral("OPG Čičak Ivan").toUtf8());
  EXPECT_EQ(e[7], "Vukovarska 12");
  EXPECT_EQ(e[8], "31000 Osijek");
  EXPECT_EQ(e[9], "HR1210010051863000160");
  EXPECT_EQ(e[10], "HR00");
  EXPECT_EQ(e[11], "17");
  EXPECT_EQ(e[12], "");
  EXPECT_EQ(e[13], "Otkupni blok #17 od 14.07.2025");
}

TEST(PaymentBarcode, AmountsCutsAndYears) {
  struct Case {
    const char* amount;
    QByteArray digits;  // empty: no barcode
  };
  for (const Case& c :
       {Case{"1234.5", "000000000123450"}, Case{"0.005", ""}, Case{"0.015", "000000000000002"},
        Case{"7627.4549", "000000000762745"}, Case{"0", ""}, Case{"-1234.5", ""}}) {
    const QByteArray payload = paymentbarcode::Payload(purchase(c.amount));
    if (c.digits.isEmpty())
      EXPECT_TRUE(payload.isEmpty()) << c.amount;
    else
      EXPECT_EQ(elements(payload).value(2), c.digits) << c.amount;
  }

  paymentbarcode::Payment p = purchase("10");
  p.payee.name = QString(40, QLatin1Char('N'));
  p.payer.name = QStringLiteral("ČČČČČČČČČČČČČČČČČČČČČČČČČČČČČČČČ");  // 32 letters
  const QList<QByteArray> e = elements(paymentbarcode::Payload(p));
  EXPECT_EQ(e.value(6), QByteArray(25, 'N'));
  EXPECT_EQ(e.value(3), QString(30, QChar(0x010C)).toUtf8());  // cut before conversion

  EXPECT_EQ(paymentbarcode::CurrencyOfYear(2022), "HRK");
  EXPECT_EQ(paymentbarcode::CurrencyOfYear(2023), "EUR");
}

// The payload drawn into a PDF as a print draws it and read back by a barcode reader.
TEST(PaymentBarcode, DecodesFromThePdfByteForByte) {
  const QByteArray payload = paymentbarcode::Payload(purchase("7627.45"));
  const BarcodeSymbol sym = BarcodeSymbol::encode(BarcodeSymbol::Pdf417, payload);
  ASSERT_TRUE(sym.ok()) << sym.error.toStdString();
  TestContext tc;
  ReportDocument doc;
  doc.startDoc();
  doc.barcode(sym, QRectF(QPointF(1440, 1440), QSizeF(4384, 1096)));
  doc.endDoc();
  const QString pdf = tc.path(QStringLiteral("hub3.pdf"));
  ASSERT_TRUE(doc.writePdf(pdf));
  const QString png = tc.path(QStringLiteral("hub3"));
  int rc = -1;
  runTool(QStringLiteral("pdftoppm"),
          {QStringLiteral("-r"), QStringLiteral("200"), QStringLiteral("-png"),
           QStringLiteral("-singlefile"), pdf, png},
          &rc);
  ASSERT_EQ(rc, 0);
  EXPECT_EQ(runTool(QStringLiteral("ZXingReader"),
                    {QStringLiteral("-format"), QStringLiteral("PDF417"), QStringLiteral("-bytes"),
                     png + QStringLiteral(".png")}),
            payload);
}
