#include <QDir>
#include <QFile>
#include <QLocale>
#include "edoctestdb.h"

namespace {

const Fixture& fixture(const char* file) {
  for (const Fixture& f : fixtures())
    if (qstrcmp(f.file, file) == 0) return f;
  throw std::logic_error(file);
}

}  // namespace

class EdocWriter : public EdocTest {
 protected:
  // The fixture of that name written with its company settings.
  QString fixtureFile(const char* file) {
    const Fixture& f = fixture(file);
    d->company.CompanyOrac = QLatin1String(f.orac);
    ctx().session.settings.DCFG_TRG_PNP = f.pnp ? 1 : 0;
    return written(f.fill, f.creditNote);
  }
};

TEST_P(EdocWriter, HeaderPartiesAndLinesOfAnOrdinaryInvoice) {
  // Amounts and quantities take the point whatever the workstation's locale.
  const QLocale before;
  QLocale::setDefault(QLocale(QLocale::Croatian, QLocale::Croatia));
  const QString f = written([](SyLibEDokument&) {});
  QLocale::setDefault(before);
  struct Case {
    const char* xpath;
    const char* expected;
  };
  const Case cases[] = {
      // Values are escaped, not stripped.
      {"//cac:AccountingCustomerParty//cac:PartyName/cbc:Name", "Mlin & 'Pekara' <Sjever>"},
      {"//cac:AccountingCustomerParty//cbc:RegistrationName", "Mlin & 'Pekara' <Sjever>"},
      {"/u:Invoice/cbc:Note", "Napomena & <važno> 'hitno'|#IBR:1/IRA/12/2024#"},
      // A company of VAT by issued invoices with only "S": just the signature extension.
      {"count(//ext:UBLExtension)", "1"},
      {"count(//hrextac:HRFISK20Data)", "0"},
      {"/u:Invoice/cbc:ProfileID", "P3"},
      {"/u:Invoice/cbc:CopyIndicator", ""},
      {"/u:Invoice/cbc:DueDate", "2024-06-09"},
      {"/u:Invoice/cbc:TaxPointDate", ""},
      {"//cac:OrderReference/cbc:ID", "N-7"},
      {"//cac:ContractDocumentReference/cbc:ID", "UG-1"},
      {"//cac:AdditionalDocumentReference/cac:Attachment/cbc:EmbeddedDocumentBinaryObject/"
       "@filename",
       "racun.pdf"},
      {"//cac:AccountingSupplierParty//cbc:StreetName", "Glavna 1"},
      {"//cac:AccountingSupplierParty//cac:AddressLine/cbc:Line", "Glavna 1, 31000 Osijek"},
      {"//cac:AccountingSupplierParty//cbc:CompanyLegalForm",
       "OIB: 12345678903 | MB: 1234567 | Trgovački sud: Trgovački sud u Osijeku | Članovi uprave "
       "društva: Ivo Ivić | Temeljni kapital: 20.000,00 EUR"},
      {"//cac:SellerContact/cbc:ID", "98765432106"},
      {"//cac:AccountingCustomerParty//cac:PartyIdentification/cbc:ID", "9934:11111111119"},
      {"//cac:AccountingCustomerParty//cac:Country/cbc:IdentificationCode", "HR"},
      {"//cac:AccountingCustomerParty//cac:PartyTaxScheme/cbc:CompanyID", "HR11111111119"},
      {"//cac:Delivery/cbc:ActualDeliveryDate", "2024-05-10"},
      {"//cac:DeliveryParty//cbc:Name", "Skladište Sjever"},
      {"//cac:PaymentMeans/cbc:PaymentID", "HR01 12-2024"},
      {"//cac:PayeeFinancialAccount/cbc:ID", "HR1210010051863000160"},
      // The text line leaves a gap; the discount is the percentage, unrounded.
      {"//cac:InvoiceLine/cbc:ID", "1|2"},
      {"//cac:InvoiceLine/cbc:InvoicedQuantity", "2.5|1"},
      {"//cac:InvoiceLine/cbc:InvoicedQuantity/@unitCode", "KGM|H87"},
      {"//cac:InvoiceLine/cac:Price/cbc:BaseQuantity/@unitCode", "KGM|H87"},
      {"//cac:InvoiceLine/cac:AllowanceCharge/cbc:MultiplierFactorNumeric", "12.5"},
      {"//cac:InvoiceLine/cac:AllowanceCharge/cbc:Amount", "31.25"},
      {"//cac:InvoiceLine/cac:AllowanceCharge/cbc:BaseAmount", "250.00"},
      {"//cac:StandardItemIdentification/cbc:ID[@schemeID='0160']", "4006381333931"},
      {"//cbc:ItemClassificationCode[@listID='CG']", "01.11.11"},
      {"//cac:ClassifiedTaxCategory/cbc:Percent", "25|13"},
      {"//cbc:TaxExemptionReason", ""},
      {"//cac:LegalMonetaryTotal/cbc:TaxExclusiveAmount", "318.75"},
      {"//cac:LegalMonetaryTotal/cbc:PayableAmount", "386.44"},
      {"//cac:LegalMonetaryTotal/cbc:ChargeTotalAmount", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(xpath(f, c.xpath), QString::fromUtf8(c.expected)) << c.xpath;
  QFile file(f);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  EXPECT_TRUE(bytes.startsWith("<?xml version='1.0' encoding='UTF-8'?>\r\n<Invoice "));
  EXPECT_TRUE(bytes.contains("\r\n  <cbc:ID>12-1-1</cbc:ID>\r\n"));
}

// Values left empty leave their element out; a reference needs the number it names.
TEST_P(EdocWriter, EmptyValuesLeaveTheirElementsOut) {
  const QString f = written([](SyLibEDokument& d) {
    d.ERacun_racun_dpla.clear();
    d.ERacun_racun_ddvo.clear();
    d.ERacun_racun_mpla = QStringLiteral("  ");
    d.ERacun_racun_vpl.clear();
    d.ERacun_dobavljac_iban.clear();
    d.ERacun_kupac_ulica.clear();
    d.ERacun_racun_ref_ind = 1;
    d.ERacun_racun_bugo = QStringLiteral("   ");
  });
  EXPECT_EQ(xpath(f, "count(/u:Invoice/cbc:DueDate)"), QStringLiteral("0"));
  EXPECT_EQ(xpath(f, "/u:Invoice/cbc:DueDate"), QString());
  EXPECT_EQ(xpath(f, "//cbc:ActualDeliveryDate"), QString());
  EXPECT_EQ(xpath(f, "//cac:PaymentMeans/*"), QStringLiteral("42"));
  EXPECT_EQ(xpath(f, "//cac:BillingReference"), QString());
  // A contract number of blanks counts as empty: the buyer's contract reference stands in.
  EXPECT_EQ(xpath(f, "//cac:ContractDocumentReference/cbc:ID"), QStringLiteral("UG-1"));
  EXPECT_EQ(xpath(f, "//cac:AccountingCustomerParty//cbc:StreetName"), QString());
  EXPECT_EQ(xpath(f, "//cac:AccountingCustomerParty//cac:AddressLine/cbc:Line"),
            QStringLiteral("10000 Zagreb"));
}

TEST_P(EdocWriter, ReferencesFollowTheSchemaOrder) {
  const QString f = written([](SyLibEDokument& d) {
    d.ERacun_racun_ref_ind = 1;
    d.ERacun_racun_ref_rbr = QStringLiteral("11-1-1");
    d.ERacun_racun_bugo = QStringLiteral("C-9");
    d.ERacun_attfile_name = QStringLiteral("prilog.pdf");
    d.ERacun_attfile_binary = QStringLiteral("QUJD");
    d.ERacun_racun_period_od = QStringLiteral("2024-05-01");
  });
  EXPECT_EQ(xpath(f,
                  "/u:Invoice/cac:*[contains(local-name(), 'Reference')]/cbc:ID | "
                  "/u:Invoice/cac:BillingReference/cac:InvoiceDocumentReference/cbc:ID"),
            QStringLiteral("N-7|11-1-1|OTP-3|C-9|12-1-1|2"));
  EXPECT_EQ(xpath(f, "//cac:InvoicePeriod"), QString());  // only one date of the period
}

TEST_P(EdocWriter, BuyerIdentificationAndCountry) {
  struct Case {
    const char *gln, *pj, *drzava, *oib;
    const char *endpoint, *id, *country, *vat;
  };
  const Case cases[] = {
      {"", "12", "", "11111111119", "9934", "9934:11111111119::HR99:12", "HR", "HR11111111119"},
      {"3850000000001", "12", "HRV", "11111111119", "0088", "0088:3850000000001", "HR",
       "HR11111111119"},
      {"", "", "DEU", "DE123456789", "9934", "9934:DE123456789", "DE", "DE123456789"},
      {"", "", "at", "U12345678", "9934", "9934:U12345678", "AT", "ATU12345678"},
  };
  for (const Case& c : cases) {
    const QString f = written([&](SyLibEDokument& d) {
      d.ERacun_kupac_gln = QLatin1String(c.gln);
      d.ERacun_kupac_pj = QLatin1String(c.pj);
      d.ERacun_kupac_drzava = QLatin1String(c.drzava);
      d.ERacun_kupac_oib = QLatin1String(c.oib);
    });
    const char* party = "//cac:AccountingCustomerParty/cac:Party";
    EXPECT_EQ(xpath(f, QByteArray(party).append("/cbc:EndpointID/@schemeID").constData()),
              QLatin1String(c.endpoint));
    EXPECT_EQ(xpath(f, QByteArray(party).append("/cac:PartyIdentification/cbc:ID").constData()),
              QLatin1String(c.id));
    EXPECT_EQ(
        xpath(f, QByteArray(party).append("//cac:Country/cbc:IdentificationCode").constData()),
        QLatin1String(c.country));
    EXPECT_EQ(xpath(f, QByteArray(party).append("/cac:PartyTaxScheme/cbc:CompanyID").constData()),
              QLatin1String(c.vat));
  }
}

// Which parts of the Croatian extension a document carries, by VAT method and categories.
TEST_P(EdocWriter, CroatianExtensionByVatMethodAndCategories) {
  struct Case {
    const char* fixture;
    const char* extension;  // the children of HRFISK20Data
    const char* exemptionReasons;
  };
  const Case cases[] = {
      {"inv-method1.xml", "", ""},
      {"inv-method2.xml", "HRObracunPDVPoNaplati", ""},
      {"inv-method0-o.xml", "HRTaxTotal|HRLegalMonetaryTotal", "Nije u sustavu PDV-a"},
      {"inv-exempt-e.xml", "HRTaxTotal|HRLegalMonetaryTotal", "Oslobođeno prema čl. 39"},
      {"inv-returnfee.xml", "HRTaxTotal|HRLegalMonetaryTotal", ""},
  };
  for (const Case& c : cases) {
    const QString f = fixtureFile(c.fixture);
    QStringList local;
    for (const char* name : {"HRObracunPDVPoNaplati", "HRTaxTotal", "HRLegalMonetaryTotal"})
      if (xpath(f, QByteArray("count(//hrextac:HRFISK20Data/hrextac:")
                       .append(name)
                       .append(")")
                       .constData()) != QLatin1String("0"))
        local << QLatin1String(name);
    EXPECT_EQ(local.join(QLatin1Char('|')), QLatin1String(c.extension)) << c.fixture;
    // The reason of an exempt category stands in the extension, the breakdown and the line.
    const QString reason = QString::fromUtf8(c.exemptionReasons);
    EXPECT_EQ(xpath(f, "//hrextac:HRTaxCategory/cbc:TaxExemptionReason"), reason) << c.fixture;
    EXPECT_EQ(xpath(f, "//cac:TaxSubtotal//cbc:TaxExemptionReason"),
              reason.isEmpty() && qstrcmp(c.fixture, "inv-returnfee.xml") == 0
                  ? QStringLiteral("#HR:POVNAK#")
                  : reason)
        << c.fixture;
    EXPECT_EQ(xpath(f, "//cac:ClassifiedTaxCategory/cbc:TaxExemptionReason"),
              reason.isEmpty()                               ? QString()
              : qstrcmp(c.fixture, "inv-method0-o.xml") == 0 ? reason + QLatin1Char('|') + reason
                                                             : reason)
        << c.fixture;
  }
}

TEST_P(EdocWriter, ReturnFeeAndConsumptionTax) {
  struct Case {
    const char* fixture;
    const char* reasons;      // the document-level charges
    const char* multipliers;  // their MultiplierFactorNumeric
    const char* amounts;
    const char* bases;
    const char* subtotals;  // category and taxable amount of each VAT group
    const char* taxExclusive;
    const char* chargeTotal;
    const char* lineRates;
  };
  const Case cases[] = {
      {"inv-returnfee.xml", "#HR:POVNAK#", "12.00", "1.20", "0.10", "S 218.75|S 100.00|E 1.20",
       "319.95", "1.20", "25|13"},
      // The line of a code with consumption tax shows its VAT rate only.
      {"inv-pnp1.xml", "#HR:PP#", "0.03", "6.56", "218.75", "S 218.75|S 100.00|E 6.56", "325.31",
       "6.56", "25|13"},
      // One charge per consumption-tax element, so that the charges make up the total.
      {"inv-pnp2.xml", "#HR:PP#|#HR:PP#", "0.03|0.03", "6.56|3.00", "218.75|100.00",
       "S 218.75|S 100.00|E 9.56", "328.31", "9.56", "25|13"},
      // One "E" group takes the exempt line, the return fee and consumption tax.
      {"inv-fees-exempt.xml", "#HR:POVNAK#|#HR:PP#", "12.00|0.03", "1.20|6.56", "0.10|218.75",
       "S 218.75|E 107.76", "326.51", "7.76", "25|0"},
  };
  for (const Case& c : cases) {
    const QString f = fixtureFile(c.fixture);
    const char* charge = "/u:Invoice/cac:AllowanceCharge";
    EXPECT_EQ(xpath(f, QByteArray(charge).append("/cbc:AllowanceChargeReason").constData()),
              QLatin1String(c.reasons))
        << c.fixture;
    EXPECT_EQ(xpath(f, QByteArray(charge).append("/cbc:MultiplierFactorNumeric").constData()),
              QLatin1String(c.multipliers))
        << c.fixture;
    EXPECT_EQ(xpath(f, QByteArray(charge).append("/cbc:Amount").constData()),
              QLatin1String(c.amounts))
        << c.fixture;
    EXPECT_EQ(xpath(f, QByteArray(charge).append("/cbc:BaseAmount").constData()),
              QLatin1String(c.bases))
        << c.fixture;
    const QStringList ids =
        xpath(f, "//cac:TaxTotal/cac:TaxSubtotal/cac:TaxCategory/cbc:ID").split(QLatin1Char('|'));
    const QStringList taxable =
        xpath(f, "//cac:TaxTotal/cac:TaxSubtotal/cbc:TaxableAmount").split(QLatin1Char('|'));
    QStringList groups;
    for (int i = 0; i < ids.size() && i < taxable.size(); ++i)
      groups << ids[i] + QLatin1Char(' ') + taxable[i];
    EXPECT_EQ(groups.join(QLatin1Char('|')), QLatin1String(c.subtotals)) << c.fixture;
    EXPECT_EQ(xpath(f, "//cac:LegalMonetaryTotal/cbc:TaxExclusiveAmount"),
              QLatin1String(c.taxExclusive))
        << c.fixture;
    EXPECT_EQ(xpath(f, "//cac:LegalMonetaryTotal/cbc:ChargeTotalAmount"),
              QLatin1String(c.chargeTotal))
        << c.fixture;
    EXPECT_EQ(xpath(f, "//cac:ClassifiedTaxCategory/cbc:Percent"), QLatin1String(c.lineRates))
        << c.fixture;
  }
  const QString fee = fixtureFile("inv-returnfee.xml");
  EXPECT_EQ(xpath(fee, "//cac:AdditionalItemProperty/cbc:Value"), QStringLiteral("0.1"));
  EXPECT_EQ(xpath(fee, "//hrextac:HRLegalMonetaryTotal/hrextac:OutOfScopeOfVATAmount"),
            QStringLiteral("1.20"));
  const QString two = fixtureFile("inv-pnp2.xml");
  EXPECT_EQ(xpath(two,
                  "//hrextac:HRTaxSubtotal[hrextac:HRTaxCategory/cbc:Name='HR:PP']/"
                  "cbc:TaxableAmount"),
            QStringLiteral("6.56|3.00"));
}

// Outside VAT the document names no VAT identifier and no rate of category "O".
TEST_P(EdocWriter, NotSubjectToVat) {
  const QString f = fixtureFile("inv-method0-o.xml");
  EXPECT_EQ(xpath(f, "//cac:PartyTaxScheme"), QString());
  EXPECT_EQ(xpath(f, "//cac:TaxSubtotal/cac:TaxCategory/cbc:Percent"), QString());
  EXPECT_EQ(xpath(f, "//cac:ClassifiedTaxCategory/cbc:Percent"), QString());
  EXPECT_EQ(xpath(f, "//cac:TaxSubtotal/cac:TaxCategory/cbc:ID"), QStringLiteral("O"));
}

TEST_P(EdocWriter, AdvanceKinds) {
  const QString advance = fixtureFile("inv-advance21.xml");
  EXPECT_EQ(xpath(advance, "//cbc:PrepaidAmount"), QStringLiteral("386.44"));
  EXPECT_EQ(xpath(advance, "//cbc:PayableAmount"), QStringLiteral("0.00"));
  EXPECT_EQ(xpath(advance, "/u:Invoice/cbc:ProfileID"), QStringLiteral("P4"));
  const QString closing = fixtureFile("inv-final22.xml");
  EXPECT_EQ(xpath(closing, "//cbc:PrepaidAmount"), QStringLiteral("250.00"));
  EXPECT_EQ(xpath(closing, "//cbc:PayableAmount"), QStringLiteral("136.44"));
  EXPECT_EQ(xpath(closing, "//cac:InvoiceLine/cbc:ID"), QStringLiteral("1|2"));
  // The deduction as the only line is written.
  const QString alone = written([](SyLibEDokument& d) {
    d.ERacun_racun_rac_za_predujam = 22;
    d.ERacun_racun_ppoz = lineRecordset(
        {{4, "Z", "AV", "Predujam", "KOM", 1, "P25", 25, "200.00", "-200.00", 0, "0", "-200.00"}});
  });
  EXPECT_EQ(xpath(alone, "//cac:InvoiceLine/cbc:LineExtensionAmount"), QStringLiteral("-200.00"));
}

TEST_P(EdocWriter, CreditNoteSignByDirection) {
  struct Case {
    const char* fixture;
    const char* payable;
    const char* lineAmounts;
    const char* quantities;
    const char* taxable;
  };
  const Case cases[] = {
      {"cn-direction4.xml", "386.44", "218.75|100.00", "2.5|1", "218.75|100.00"},
      {"cn-return.xml", "386.44", "218.75|100.00", "-2.5|-1", "218.75|100.00"},
  };
  for (const Case& c : cases) {
    const QString f = fixtureFile(c.fixture);
    EXPECT_EQ(xpath(f, "/u:CreditNote/cbc:ProfileID"), QStringLiteral("P9")) << c.fixture;
    EXPECT_EQ(xpath(f, "/u:CreditNote/cbc:CreditNoteTypeCode"), QStringLiteral("381"));
    EXPECT_EQ(xpath(f, "//cac:PaymentMeans/cbc:InstructionNote"), QStringLiteral("Odobrenje"));
    EXPECT_EQ(xpath(f, "//cbc:PayableAmount"), QLatin1String(c.payable)) << c.fixture;
    EXPECT_EQ(xpath(f, "//cbc:TaxInclusiveAmount"), QLatin1String(c.payable)) << c.fixture;
    EXPECT_EQ(xpath(f, "//cac:CreditNoteLine/cbc:LineExtensionAmount"),
              QLatin1String(c.lineAmounts))
        << c.fixture;
    EXPECT_EQ(xpath(f, "//cac:CreditNoteLine/cbc:CreditedQuantity"), QLatin1String(c.quantities))
        << c.fixture;
    EXPECT_EQ(xpath(f, "//cac:TaxSubtotal/cbc:TaxableAmount"), QLatin1String(c.taxable))
        << c.fixture;
    EXPECT_EQ(xpath(f, "//cac:CreditNoteLine/cac:AllowanceCharge/cbc:Amount"),
              QStringLiteral("31.25"));
    EXPECT_EQ(xpath(f, "//cbc:DueDate | //cac:Delivery | //cbc:PrepaidAmount"), QString());
  }
  // Without lines the sign stays negative; no line is written.
  const QString empty = written(
      [](SyLibEDokument& d) {
        d.ERacun_racun_ppoz = lineRecordset({});
        d.ERacun_racun_tip = QStringLiteral("381");
      },
      true);
  EXPECT_EQ(xpath(empty, "//cbc:PayableAmount"), QStringLiteral("-386.44"));
  EXPECT_EQ(xpath(empty, "//cac:CreditNoteLine"), QString());
}

TEST_P(EdocWriter, TaxPointDateWhenVatFollowsTheDelivery) {
  ctx().session.settings.PDVDATUMKNJIZENJA = 2;
  EXPECT_EQ(xpath(written([](SyLibEDokument&) {}), "/u:Invoice/cbc:TaxPointDate"),
            QStringLiteral("2024-05-10"));
}

// A save that fails leaves no file, not even a temporary one, and says so.
TEST_P(EdocWriter, FailedSaveLeavesNoFile) {
  struct Case {
    const char* folder;
    const char* name;
  };
  const QString base = folder() + QStringLiteral("/save");
  ASSERT_TRUE(QDir().mkpath(base));
  const Case cases[] = {{"missing", "a.xml"}, {"", "b.xml"}, {".", ""}};
  for (const Case& c : cases) {
    SyLibEDokument doc;
    baseInvoice(doc);
    doc.ERacun_xmlfile_path = QDir(base).filePath(QLatin1String(c.folder));
    if (*c.folder == 0) doc.ERacun_xmlfile_path.clear();
    doc.ERacun_xmlfile_name = QLatin1String(c.name);
    EXPECT_FALSE(doc.ERacun_Ubl21_CreateInvoiceXml()) << c.folder << "/" << c.name;
    const QStringList p = shown();
    ASSERT_EQ(p.size(), 1);
    EXPECT_TRUE(p[0].startsWith(QStringLiteral("Kreiranje XML datoteke nije uspjelo!\r\n")));
  }
  // A file in place of the folder: nothing is written anywhere.
  QFile blocker(base + QStringLiteral("/blocker"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  SyLibEDokument doc;
  baseInvoice(doc);
  doc.ERacun_xmlfile_path = blocker.fileName();
  doc.ERacun_xmlfile_name = QStringLiteral("c.xml");
  EXPECT_FALSE(doc.ERacun_Ubl21_CreateInvoiceXml());
  EXPECT_EQ(QDir(base).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            (QStringList{QStringLiteral("blocker")}));
}

INSTANTIATE_TEST_SUITE_P(Engines, EdocWriter, ::testing::ValuesIn(testProviders()), providerName);
