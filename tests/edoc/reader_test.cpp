#include <QFile>
#include <QTemporaryDir>
#include "company/recordset.h"
#include "edoc/edokreader.h"
#include "edoctestdb.h"
#include "support/testcontext.h"

namespace {

const char* const kHead =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<Invoice xmlns=\"urn:oasis:names:specification:ubl:schema:xsd:Invoice-2\" "
    "xmlns:cac=\"urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2\" "
    "xmlns:cbc=\"urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2\">";

QString invoiceXml(const QString& body) {
  return QLatin1String(kHead) + body + QStringLiteral("</Invoice>");
}

class Reader : public ::testing::Test {
 protected:
  QString file(const QString& text) {
    QFile f(t.path(QStringLiteral("in%1.xml").arg(++n_)));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.toUtf8());
    return f.fileName();
  }
  // Reads text into d; the prompts shown are in t.
  bool read(const QString& text) { return sy_util::EdokUcitajXml(file(text), d); }
  QString field(int row, const char* name) {
    Recordset& rs = *d.ERacun_racun_ppoz;
    rs.MoveFirst();
    rs.Move(row);
    return rs.Fields(QLatin1String(name)).Value().toString();
  }

  TestContext t;
  SyLibEDokument d;

 private:
  int n_ = 0;
};

}  // namespace

TEST_F(Reader, HeaderPartiesNotesAndTotals) {
  ASSERT_TRUE(read(invoiceXml(QStringLiteral(
      "<cbc:ID>7-1-1</cbc:ID><cbc:IssueDate>2024-05-10</cbc:IssueDate>"
      "<cbc:IssueTime>08:00:00</cbc:IssueTime><cbc:DueDate>2024-06-01</cbc:DueDate>"
      "<cbc:InvoiceTypeCode>380</cbc:InvoiceTypeCode><cbc:Note>Prva</cbc:Note>"
      "<cbc:Note>Druga</cbc:Note><cbc:TaxPointDate>2024-05-09</cbc:TaxPointDate>"
      "<cac:AccountingSupplierParty><cac:Party><cac:PartyIdentification><cbc:ID>9934:"
      "12345678903</cbc:ID></cac:PartyIdentification><cac:PartyName><cbc:Name>Kratko</cbc:Name>"
      "</cac:PartyName><cac:PartyLegalEntity><cbc:RegistrationName>Žitar d.o.o.</cbc:"
      "RegistrationName><cbc:CompanyID>99999999999</cbc:CompanyID></cac:PartyLegalEntity>"
      "</cac:Party></cac:AccountingSupplierParty>"
      "<cac:AccountingCustomerParty><cac:Party><cac:PartyTaxScheme><cbc:CompanyID>HR11111111119"
      "</cbc:CompanyID></cac:PartyTaxScheme></cac:Party></cac:AccountingCustomerParty>"
      "<cac:Delivery><cbc:ActualDeliveryDate>2024-05-08</cbc:ActualDeliveryDate></cac:Delivery>"
      "<cac:PaymentMeans><cbc:PaymentDueDate></cbc:PaymentDueDate><cbc:PaymentID>HR01 7</cbc:"
      "PaymentID></cac:PaymentMeans>"
      "<cac:AllowanceCharge><cbc:AllowanceChargeReason>POVRATNA NAKNADA</cbc:AllowanceChargeReason>"
      "<cbc:Amount>0.30</cbc:Amount></cac:AllowanceCharge>"
      "<cac:LegalMonetaryTotal><cbc:LineExtensionAmount>1234.5</cbc:LineExtensionAmount>"
      "<cbc:TaxInclusiveAmount>1543.43</cbc:TaxInclusiveAmount></cac:LegalMonetaryTotal>"))));
  EXPECT_EQ(d.ERacun_xmlfile_ublshema, QStringLiteral("Invoice"));
  EXPECT_EQ(d.ERacun_racun_broj, QStringLiteral("7-1-1"));
  EXPECT_EQ(d.ERacun_racun_note, QStringLiteral("Prva\r\nDruga"));
  // Later elements overwrite earlier ones.
  EXPECT_EQ(d.ERacun_racun_datum, QStringLiteral("2024-05-09"));
  EXPECT_EQ(d.ERacun_racun_ddvo, QStringLiteral("2024-05-08"));
  EXPECT_EQ(d.ERacun_racun_dpla, QStringLiteral("2024-06-01"));
  EXPECT_EQ(d.ERacun_dobavljac_oib, QStringLiteral("12345678903"));
  EXPECT_EQ(d.ERacun_dobavljac_naziv, QStringLiteral("Žitar d.o.o."));
  EXPECT_EQ(d.ERacun_kupac_oib, QStringLiteral("11111111119"));
  EXPECT_EQ(d.ERacun_racun_uk_vpn, money("0.30"));
  EXPECT_EQ(d.ERacun_racun_uk_vbp, money("1234.5"));
  EXPECT_EQ(d.ERacun_racun_uk_vsp, money("1543.43"));
  EXPECT_TRUE(d.ERacun_racun_pdv_stopa.isEmpty());  // no TaxTotal
  EXPECT_EQ(d.ERacun_racun_ppoz->RecordCount(), 0);
}

TEST_F(Reader, LinesAttachmentsAndCreditNotes) {
  const QString embedded = QStringLiteral(
      "<cac:AdditionalDocumentReference><cac:Attachment><cbc:"
      "EmbeddedDocumentBinaryObject filename=\"%1\">%2</cbc:"
      "EmbeddedDocumentBinaryObject></cac:Attachment></cac:"
      "AdditionalDocumentReference>");
  ASSERT_TRUE(read(
      QStringLiteral(
          "<CreditNote xmlns=\"urn:oasis:names:specification:ubl:schema:xsd:CreditNote-2\" "
          "xmlns:cac=\"urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2\" "
          "xmlns:cbc=\"urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2\">"
          "<cbc:CreditNoteTypeCode>381</cbc:CreditNoteTypeCode>") +
      embedded.arg(QStringLiteral("a.pdf"), QStringLiteral("QQ==")) +
      embedded.arg(QStringLiteral("b.txt"), QStringLiteral("Qg==")) +
      embedded.arg(QStringLiteral("c.txt"), QStringLiteral("Qw==")) +
      QStringLiteral(
          "<cac:CreditNoteLine><cbc:CreditedQuantity unitCode=\"KGMX\">-2.5</cbc:CreditedQuantity>"
          "<cbc:LineExtensionAmount>-218.75</cbc:LineExtensionAmount><cac:Item>"
          "<cbc:Description>Opis\nu dva reda</cbc:Description><cbc:Name>Pšenica</cbc:Name>"
          "<cac:CommodityClassification><cbc:ItemClassificationCode>01.11.11.99X"
          "</cbc:ItemClassificationCode></cac:CommodityClassification>"
          "<cac:ClassifiedTaxCategory><cbc:ID>S</cbc:ID><cbc:Percent>25</cbc:Percent>"
          "</cac:ClassifiedTaxCategory></cac:Item><cac:Price><cbc:PriceAmount>87.5</cbc:"
          "PriceAmount></cac:Price></cac:CreditNoteLine>"
          "<cac:CreditNoteLine><cbc:CreditedQuantity>1</cbc:CreditedQuantity></cac:CreditNoteLine>"
          "</CreditNote>")));
  EXPECT_EQ(d.ERacun_xmlfile_ublshema, QStringLiteral("Invoice"));
  EXPECT_EQ(d.ERacun_racun_tip, QStringLiteral("381"));
  EXPECT_EQ(d.ERacun_pdffile_name, QStringLiteral("a.pdf"));
  EXPECT_EQ(d.ERacun_pdffile_binary, QStringLiteral("QQ=="));
  EXPECT_EQ(d.ERacun_attfile_name, QStringLiteral("c.txt"));  // the third replaces the second
  ASSERT_EQ(d.ERacun_racun_ppoz->RecordCount(), 2);
  EXPECT_EQ(field(0, "PPOS_KOL").toDouble(), -2.5);
  EXPECT_EQ(field(0, "PPOS_JART"), QStringLiteral("KGMX"));
  EXPECT_EQ(field(0, "PPOS_NART"), QStringLiteral("Pšenica"));
  EXPECT_EQ(field(0, "PPOS_OART"), QStringLiteral("Opis\nu dva reda"));
  EXPECT_EQ(field(0, "PPOS_KPDART"), QStringLiteral("01.11.11.9"));
  EXPECT_EQ(field(0, "PPOS_POR"), QStringLiteral("S"));
  EXPECT_EQ(field(0, "PPOS_STP").toDouble(), 25);
  ASSERT_TRUE(d.ERacun_racun_ppoz->MoveLast());
  EXPECT_EQ(d.ERacun_racun_ppoz->Fields(QStringLiteral("PPOS_VBP")).Value().value<Currency>(),
            Currency());
  EXPECT_EQ(d.ERacun_racun_ppoz->Fields(QStringLiteral("PPOS_KOL")).Value().toDouble(), 1);
  EXPECT_EQ(field(1, "PPOS_JART"), QString());
}

TEST_F(Reader, Envelopes) {
  const QString inv = QStringLiteral(
      "<Invoice xmlns=\"urn:oasis:names:specification:ubl:schema:xsd:Invoice-2\"><ID>%1</ID>"
      "</Invoice>");
  const QString att = QStringLiteral(
      "<AttachedDocumentEnvelope><AttachedDocument><ID>1</ID><Attachment>"
      "<EmbeddedDocumentBinaryObject filename=\"o.pdf\">QQ==</EmbeddedDocumentBinaryObject>"
      "</Attachment></AttachedDocument></AttachedDocumentEnvelope>");
  const std::vector<std::tuple<QString, const char*, const char*, const char*>> cases = {
      {QStringLiteral("<OutgoingInvoicesData><Header><SupplierID>1</SupplierID></Header>"
                      "<OutgoingInvoice><InvoiceEnvelope>%1</InvoiceEnvelope>%2</OutgoingInvoice>"
                      "</OutgoingInvoicesData>")
           .arg(inv.arg(QStringLiteral("A-1")), att),
       "OutgoingInvoicesData", "A-1", "o.pdf"},
      {QStringLiteral("<OutgoingDocumentsData><CdnDocument><CreditNoteEnvelope>"
                      "<CreditNote xmlns=\"urn:oasis:names:specification:ubl:schema:xsd:"
                      "CreditNote-2\"><ID>B-2</ID></CreditNote></CreditNoteEnvelope>%1"
                      "</CdnDocument></OutgoingDocumentsData>")
           .arg(att),
       "OutgoingDocumentsData", "B-2", "o.pdf"},
      {QStringLiteral("<StandardBusinessDocument><StandardBusinessDocumentHeader/>%1"
                      "</StandardBusinessDocument>")
           .arg(inv.arg(QStringLiteral("C-3"))),
       "StandardBusinessDocument", "C-3", ""},
      // A credit note in the standard envelope is recognised, not filled.
      {QStringLiteral("<StandardBusinessDocument><CreditNote><ID>D-4</ID></CreditNote>"
                      "</StandardBusinessDocument>"),
       "StandardBusinessDocument", "", ""},
      {QStringLiteral("<Order><ID>E-5</ID></Order>"), "", "", ""},
  };
  for (const auto& [xml, shape, broj, pdf] : cases) {
    ASSERT_TRUE(read(xml)) << shape;
    EXPECT_EQ(d.ERacun_xmlfile_ublshema, QLatin1String(shape));
    EXPECT_EQ(d.ERacun_racun_broj, QLatin1String(broj)) << shape;
    EXPECT_EQ(d.ERacun_pdffile_name, QLatin1String(pdf)) << shape;
  }
  EXPECT_TRUE(t.messages.empty());
}

// Faults give false and the message naming the element; the object stays as it was.
TEST_F(Reader, FaultsNeverThrow) {
  struct Case {
    QString xml;
    const char* named;
  };
  const Case cases[] = {
      {invoiceXml(QStringLiteral("<cac:InvoiceLine><cbc:InvoicedQuantity>dva</cbc:"
                                 "InvoicedQuantity></cac:InvoiceLine>")),
       "InvoicedQuantity"},
      {invoiceXml(
           QStringLiteral("<cac:TaxTotal><cbc:TaxAmount>1,5</cbc:TaxAmount></cac:TaxTotal>")),
       "TaxAmount"},
      {invoiceXml(QStringLiteral("<cac:AdditionalDocumentReference><cac:Attachment><cbc:"
                                 "EmbeddedDocumentBinaryObject>QQ==</cbc:"
                                 "EmbeddedDocumentBinaryObject></cac:Attachment></cac:"
                                 "AdditionalDocumentReference>")),
       "EmbeddedDocumentBinaryObject"},
      {invoiceXml(QStringLiteral("<cac:LegalMonetaryTotal><cbc:TaxInclusiveAmount>1e400</cbc:"
                                 "TaxInclusiveAmount></cac:LegalMonetaryTotal>")),
       "TaxInclusiveAmount"},
      {invoiceXml(QStringLiteral("<cac:AllowanceCharge><cbc:AllowanceChargeReason>#HR:PP#</cbc:"
                                 "AllowanceChargeReason><cbc:Amount>900000000000000</cbc:Amount>"
                                 "</cac:AllowanceCharge><cac:AllowanceCharge><cbc:"
                                 "AllowanceChargeReason>#HR:PP#</cbc:AllowanceChargeReason>"
                                 "<cbc:Amount>900000000000000</cbc:Amount></cac:AllowanceCharge>")),
       "Učitavanje datoteke"},
      {QStringLiteral("<Invoice><ID>1</Invoice>"), "Učitavanje datoteke"},
  };
  for (const Case& c : cases) {
    d.ERacun_racun_broj = QStringLiteral("prije");
    t.messages.clear();
    EXPECT_FALSE(read(c.xml)) << c.named;
    ASSERT_EQ(t.messages.size(), 1u) << c.named;
    EXPECT_TRUE(t.messages[0].prompt.contains(QString::fromUtf8(c.named)))
        << t.messages[0].prompt.toStdString();
    EXPECT_TRUE(t.messages[0].prompt.contains(QStringLiteral(" nije uspjelo!")));
    EXPECT_EQ(d.ERacun_racun_broj, QStringLiteral("prije"));
  }
  t.messages.clear();
  EXPECT_FALSE(sy_util::EdokUcitajXml(t.path(QStringLiteral("nema.xml")), d));
  EXPECT_EQ(t.messages.size(), 1u);
}

// No entity is expanded and nothing outside the file is read.
TEST_F(Reader, EntitiesAreNotExpanded) {
  QFile secret(t.path(QStringLiteral("secret.txt")));
  ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
  secret.write("TAJNA");
  secret.close();
  ASSERT_TRUE(read(QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE Invoice [\n"
                                  "<!ENTITY a \"abc\">\n<!ENTITY x SYSTEM \"file://%1\">\n]>\n"
                                  "<Invoice><ID>N&a;</ID><Note>&x;</Note></Invoice>")
                       .arg(secret.fileName())))
      << t.prompts().join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(d.ERacun_racun_broj, QStringLiteral("N"));
  EXPECT_EQ(d.ERacun_racun_note, QString());
  // An entity that multiplies itself is refused outright.
  t.messages.clear();
  EXPECT_FALSE(
      read(QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE Invoice [\n"
                          "<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">\n"
                          "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">\n"
                          "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">\n]>\n"
                          "<Invoice><ID>N&c;</ID></Invoice>")));
  EXPECT_EQ(t.messages.size(), 1u);
  EXPECT_EQ(d.ERacun_racun_broj, QStringLiteral("N"));
}

// What the writers write reads back: names whole, totals with the coded fee reasons.
TEST_P(EdocTest, WrittenDocumentsReadBack) {
  struct Case {
    const char* fixture;
    const char* vpn;
    const char* pnp;
    int lines;
  };
  const Case cases[] = {
      {"inv-method1.xml", "0", "0", 2},
      {"inv-fees-exempt.xml", "1.20", "6.56", 2},
      {"inv-pnp2.xml", "0", "9.56", 2},
      {"cn-return.xml", "0", "0", 2},
  };
  for (const Case& c : cases) {
    const Fixture* f = nullptr;
    for (const Fixture& x : fixtures())
      if (qstrcmp(x.file, c.fixture) == 0) f = &x;
    ASSERT_TRUE(f);
    d->company.CompanyOrac = QLatin1String(f->orac);
    ctx().session.settings.DCFG_TRG_PNP = f->pnp ? 1 : 0;
    SyLibEDokument out;
    baseInvoice(out);
    f->fill(out);
    const QString path = write(out, f->creditNote);
    SyLibEDokument in;
    ASSERT_TRUE(sy_util::EdokUcitajXml(path, in)) << c.fixture;
    EXPECT_EQ(in.ERacun_xmlfile_ublshema, QStringLiteral("Invoice"));
    EXPECT_EQ(in.ERacun_racun_broj, out.ERacun_racun_broj);
    EXPECT_EQ(in.ERacun_racun_tip, out.ERacun_racun_tip);
    EXPECT_EQ(in.ERacun_kupac_naziv, out.ERacun_kupac_naziv);
    EXPECT_EQ(in.ERacun_dobavljac_naziv, out.ERacun_dobavljac_naziv);
    EXPECT_EQ(in.ERacun_dobavljac_oib, out.ERacun_dobavljac_oib);
    EXPECT_EQ(in.ERacun_racun_note,
              out.ERacun_racun_note + QStringLiteral("\r\n") + out.ERacun_racun_note_ibr);
    EXPECT_EQ(in.ERacun_racun_uk_vsp, out.ERacun_racun_uk_vsp.abs());
    EXPECT_EQ(in.ERacun_racun_uk_vpn, money(c.vpn)) << c.fixture;
    EXPECT_EQ(in.ERacun_racun_uk_pnp, money(c.pnp)) << c.fixture;
    EXPECT_EQ(in.ERacun_pdffile_binary, out.ERacun_pdffile_binary);
    EXPECT_EQ(in.ERacun_racun_ppoz->RecordCount(), c.lines) << c.fixture;
    EXPECT_EQ(in.ERacun_racun_pdv_eracuntki.value(0).toString(), QStringLiteral("S"));
  }
}
