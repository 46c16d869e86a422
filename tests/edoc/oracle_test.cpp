// Every fixture document through the UBL 2.1 schema and the EN 16931 rules for UBL. The
// validation artefacts are not part of the project: they are read from ../shared/oracles
// beside the checkout (or from $KORVENA_ORACLES), and the test says so when they are missing.
#include <libxml/parser.h>
#include <libxml/xmlschemas.h>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <functional>
#include <map>
#include <set>
#include "company/recordset.h"
#include "edoc/edokreader.h"
#include "edoctestdb.h"
#include "support/testcontext.h"

namespace {

QString oracles() {
  const QString env = qEnvironmentVariable("KORVENA_ORACLES");
  if (!env.isEmpty()) return env;
  return QDir(QStringLiteral(KORVENA_CHECKOUT))
      .absoluteFilePath(QStringLiteral("../shared/oracles"));
}

// The schema's complaints about one file, empty when it is valid.
class Schema {
 public:
  explicit Schema(const QString& xsd) {
    xmlSchemaParserCtxtPtr p = xmlSchemaNewParserCtxt(QFile::encodeName(xsd).constData());
    schema_ = p ? xmlSchemaParse(p) : nullptr;
    if (p) xmlSchemaFreeParserCtxt(p);
  }
  ~Schema() {
    if (schema_) xmlSchemaFree(schema_);
  }
  bool ok() const { return schema_ != nullptr; }
  QString check(const QString& file) {
    QString errors;
    xmlDocPtr doc = xmlReadFile(QFile::encodeName(file).constData(), nullptr, XML_PARSE_NONET);
    if (!doc) return QStringLiteral("not well-formed");
    xmlSchemaValidCtxtPtr v = xmlSchemaNewValidCtxt(schema_);
    xmlSchemaSetValidStructuredErrors(
        v,
        [](void* ctx, xmlErrorPtr e) {
          *static_cast<QString*>(ctx) +=
              QStringLiteral("line %1: %2").arg(e->line).arg(QString::fromUtf8(e->message));
        },
        &errors);
    const int rc = xmlSchemaValidateDoc(v, doc);
    xmlSchemaFreeValidCtxt(v);
    xmlFreeDoc(doc);
    if (rc != 0 && errors.isEmpty()) errors = QStringLiteral("invalid");
    return errors;
  }

 private:
  xmlSchemaPtr schema_ = nullptr;
};

// The warning-level rules every fixture may break, each explained in docs/edocuments.md.
const std::set<QString> kAllowedWarnings = {
    QStringLiteral("UBL-CR-001"),  // the extensions
    QStringLiteral("UBL-CR-004"),  // CopyIndicator
    QStringLiteral("UBL-CR-006"),  // IssueTime
    QStringLiteral("UBL-CR-033"),  // BillingReference DocumentDescription
    QStringLiteral("UBL-CR-200"),  // SellerContact: the issuing operator
    QStringLiteral("UBL-CR-477"),  // AllowanceCharge TaxCategory Name
    QStringLiteral("UBL-CR-481"),  // AllowanceCharge TaxCategory TaxExemptionReason
    QStringLiteral("UBL-CR-504"),  // TaxSubtotal TaxCategory Name
    QStringLiteral("UBL-CR-597"),  // line ClassifiedTaxCategory Name
    QStringLiteral("UBL-CR-601"),  // line ClassifiedTaxCategory TaxExemptionReason
    QStringLiteral("UBL-CR-681"),  // PaymentMeans InstructionNote
};

QString attr(const xmlNode* n, const char* name) {
  xmlChar* v = xmlGetProp(n, BAD_CAST name);
  const QString s = v ? QString::fromUtf8(reinterpret_cast<const char*>(v)) : QString();
  xmlFree(v);
  return s;
}

// The broken rules of one SVRL report: fatal ones, warnings not explained, and every id.
bool failedAsserts(const QString& file, QStringList& fatal, QStringList& warnings,
                   QStringList& fired) {
  xmlDocPtr doc = xmlReadFile(QFile::encodeName(file).constData(), nullptr, XML_PARSE_NONET);
  if (!doc) return false;
  std::function<void(xmlNode*)> walk = [&](xmlNode* n) {
    for (; n; n = n->next) {
      if (n->type != XML_ELEMENT_NODE) continue;
      if (xmlStrEqual(n->name, BAD_CAST "failed-assert")) {
        const QString id = attr(n, "id");
        xmlChar* t = xmlNodeGetContent(n);
        const QString text = QString::fromUtf8(reinterpret_cast<const char*>(t)).simplified();
        xmlFree(t);
        fired << id;
        if (attr(n, "flag") == QLatin1String("fatal"))
          fatal << id + QStringLiteral(": ") + text.left(300);
        else if (!kAllowedWarnings.count(id))
          warnings << id + QStringLiteral(": ") + text.left(200);
      }
      walk(n->children);
    }
  };
  walk(xmlDocGetRootElement(doc));
  xmlFreeDoc(doc);
  return true;
}

}  // namespace

TEST_P(EdocTest, FixturesPassTheSchemaAndTheStandardsRules) {
  const QString root = oracles();
  const QString xsdInvoice = root + QStringLiteral("/ubl21/maindoc/UBL-Invoice-2.1.xsd");
  const QString xsdCreditNote = root + QStringLiteral("/ubl21/maindoc/UBL-CreditNote-2.1.xsd");
  const QString xslt = root + QStringLiteral("/en16931/xslt/EN16931-UBL-validation.xslt");
  if (!QFileInfo::exists(xsdInvoice) || !QFileInfo::exists(xslt))
    GTEST_SKIP() << "validation artefacts missing at " << root.toStdString()
                 << " (set KORVENA_ORACLES to their folder)";

  const QString out = folder() + QStringLiteral("/ubl");
  const QString svrl = folder() + QStringLiteral("/svrl");
  ASSERT_TRUE(QDir().mkpath(out) && QDir().mkpath(svrl));
  for (const Fixture& f : fixtures()) {
    SyLibEDokument doc;
    baseInvoice(doc);
    f.fill(doc);
    doc.ERacun_xmlfile_path = out;
    doc.ERacun_xmlfile_name = QLatin1String(f.file);
    d->company.CompanyOrac = QLatin1String(f.orac);
    ctx().session.settings.DCFG_TRG_PNP = f.pnp ? 1 : 0;
    const bool written =
        f.creditNote ? doc.ERacun_Ubl21_CreateCreditNoteXml() : doc.ERacun_Ubl21_CreateInvoiceXml();
    ASSERT_TRUE(written) << f.file << ": " << shown().join(QLatin1Char('\n')).toStdString();
  }

  Schema invoice(xsdInvoice), creditNote(xsdCreditNote);
  ASSERT_TRUE(invoice.ok() && creditNote.ok());
  for (const Fixture& f : fixtures())
    EXPECT_EQ((f.creditNote ? creditNote : invoice).check(out + QLatin1Char('/') + f.file),
              QString())
        << f.file;

  const QString saxon = QStringLiteral("/usr/share/java/Saxon-HE.jar");
  if (!QFileInfo::exists(saxon))
    GTEST_SKIP() << "Saxon-HE missing (Debian package libsaxonhe-java): the schema check ran, "
                    "the EN 16931 rules did not";
  // One run over the whole folder: starting Java and compiling the rules takes seconds.
  QProcess java;
  java.start(QStringLiteral("java"),
             {QStringLiteral("-jar"), saxon, QStringLiteral("-s:") + out,
              QStringLiteral("-xsl:") + xslt, QStringLiteral("-o:") + svrl});
  ASSERT_TRUE(java.waitForFinished(300000)) << "java did not finish";
  ASSERT_EQ(java.exitCode(), 0) << java.readAllStandardError().toStdString();

  for (const Fixture& f : fixtures()) {
    QStringList fatal, warnings, fired;
    ASSERT_TRUE(failedAsserts(svrl + QLatin1Char('/') + f.file, fatal, warnings, fired)) << f.file;
    EXPECT_TRUE(fatal.isEmpty()) << f.file << "\n" << fatal.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(warnings.isEmpty()) << f.file << " warnings not explained:\n"
                                    << warnings.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(fired.contains(QLatin1String("UBL-CR-001")))
        << f.file << ": the Croatian extension is always there";
  }
}

// The standard's own examples read: every line, the totals and the VAT breakdown.
TEST(EdocReaderExamples, StandardExamplesRead) {
  const QString dir = oracles() + QStringLiteral("/en16931/examples");
  const QStringList files = QDir(dir).entryList({QStringLiteral("*.xml")}, QDir::Files);
  if (files.isEmpty())
    GTEST_SKIP() << "examples missing at " << dir.toStdString()
                 << " (set KORVENA_ORACLES to the folder of the validation artefacts)";
  TestContext t;
  for (const QString& name : files) {
    const QString path = dir + QLatin1Char('/') + name;
    SyLibEDokument d;
    ASSERT_TRUE(sy_util::EdokUcitajXml(path, d)) << name.toStdString();
    EXPECT_EQ(d.ERacun_xmlfile_ublshema, QStringLiteral("Invoice"));
    EXPECT_EQ(QString::number(d.ERacun_racun_ppoz->RecordCount()),
              xpath(path, "count(/*/cac:InvoiceLine | /*/cac:CreditNoteLine)"))
        << name.toStdString();
    EXPECT_EQ(
        d.ERacun_racun_uk_vsp.toPlainString(),
        QString::number(xpath(path, "/*/cac:LegalMonetaryTotal/cbc:TaxInclusiveAmount").toDouble()))
        << name.toStdString();
    EXPECT_EQ(QString::number(d.ERacun_racun_pdv_stopa.size()),
              xpath(path, "count(/*/cac:TaxTotal/cac:TaxSubtotal)"))
        << name.toStdString();
    EXPECT_EQ(d.ERacun_racun_broj, xpath(path, "/*/cbc:ID")) << name.toStdString();
  }
  EXPECT_TRUE(t.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Engines, EdocTest, ::testing::ValuesIn(testProviders()), providerName);
