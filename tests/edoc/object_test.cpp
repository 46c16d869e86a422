#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include "company/recordset.h"
#include "edoc/sylibedokument.h"

TEST(EdocObject, NewObjectDefaults) {
  const SyLibEDokument d;
  EXPECT_EQ(d.ERacun_racun_tip, QStringLiteral("380"));
  EXPECT_EQ(d.ERacun_racun_profileid, QStringLiteral("P3"));
  EXPECT_TRUE(d.ERacun_racun_broj.isEmpty() && d.ERacun_kupac_naziv.isEmpty() &&
              d.ERacun_dobavljac_ulica().isEmpty() && d.ERacun_xmlfile_ublshema.isEmpty());
  EXPECT_EQ(d.ERacun_racun_ref_ind, 0);
  EXPECT_EQ(d.ERacun_racun_rac_za_predujam, 0);
  EXPECT_EQ(d.ERacun_racun_uk_vsp, Currency());
  EXPECT_TRUE(d.ERacun_racun_pdv_stopa.isEmpty() && d.ERacun_racun_pnp_iznos.isEmpty());
  ASSERT_TRUE(d.ERacun_racun_ppoz);
  EXPECT_EQ(d.ERacun_racun_ppoz->RecordCount(), 0);
}

TEST(EdocObject, SupplierStreetIsTrimmedBuyerStreetIsNot) {
  SyLibEDokument d;
  d.ERacun_dobavljac_ulica(QStringLiteral("  Glavna 1 "));
  d.ERacun_kupac_ulica = QStringLiteral("  Glavna 1 ");
  EXPECT_EQ(d.ERacun_dobavljac_ulica(), QStringLiteral("Glavna 1"));
  EXPECT_EQ(d.ERacun_kupac_ulica, QStringLiteral("  Glavna 1 "));
}

TEST(EdocObject, ArraysAreHeldByValue) {
  SyLibEDokument d;
  QVariantList rates{QStringLiteral("25")};
  d.ERacun_racun_pdv_stopa = rates;
  rates[0] = QStringLiteral("13");
  EXPECT_EQ(d.ERacun_racun_pdv_stopa.at(0).toString(), QStringLiteral("25"));
}

TEST(EdocObject, XmlCleanTextRemovesMarkup) {
  struct Case {
    const char *in, *out;
  };
  const Case cases[] = {
      {"Mlin & 'Pekara' <Sjever> \"d.o.o.\"", "Mlin  Pekara Sjever \"d.o.o.\""},
      {"O''Brien", "OBrien"},
      {"Bez posebnih znakova: čćžšđ", "Bez posebnih znakova: čćžšđ"},
      {"", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SyLibEDokument::XmlCleanText(QString::fromUtf8(c.in)), QString::fromUtf8(c.out))
        << c.in;
}

TEST(EdocObject, Base64OfFiles) {
  QTemporaryDir dir;
  auto file = [&](const char* name, const QByteArray& bytes) {
    QFile f(dir.filePath(QLatin1String(name)));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return f.fileName();
  };
  QByteArray pdf("%PDF-1.4\n");
  for (int i = 0; i < 256; ++i) pdf.append(char(i));
  const QString text = SyLibEDokument::ERacun_PdfEncodeBase64(file("a.pdf", pdf));
  EXPECT_EQ(SyLibEDokument::ERacun_PdfDecodeBase64(text), pdf);
  EXPECT_EQ(SyLibEDokument::ERacun_PdfEncodeBase64(file("empty.pdf", {})), QString());
  EXPECT_EQ(SyLibEDokument::ERacun_PdfEncodeBase64(dir.filePath(QStringLiteral("none.pdf"))),
            QString());

  struct Case {
    const char* text;
    QByteArray bytes;
  };
  const Case cases[] = {
      {"QUJD", "ABC"},  {"QU\r\nJD\n", "ABC"},  // wrapped lines
      {" QUI= ", "AB"}, {"QUJ!", {}},           // not Base64
      {"QUJDR", {}},                            // cut short
      {"", {}},         {"Q\xc5\xa0JD", {}},    // a letter outside the alphabet
  };
  for (const Case& c : cases)
    EXPECT_EQ(SyLibEDokument::ERacun_PdfDecodeBase64(QString::fromUtf8(c.text)), c.bytes) << c.text;
}
