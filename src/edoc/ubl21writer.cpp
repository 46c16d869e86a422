#include <libxml/parser.h>
#include <QDir>
#include <QHash>
#include <QSaveFile>
#include <map>
#include "company/recordset.h"
#include "company/sylibclscompany.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "core/sy_util_text.h"
#include "edoc/sylibedokument.h"
#include "edoc/xmltext.h"
#include "trade/taxsummary.h"
#include "trade/tradedb.h"

// The UBL 2.1 Invoice and CreditNote with the Croatian CIUS and extension. The document is
// built as text with every value escaped, checked for well-formedness and saved under a
// temporary name in the target folder that is renamed when complete.

namespace {

const char* const kCustomization =
    "urn:cen.eu:en16931:2017#compliant#urn:mfin.gov.hr:cius-2025:1.0#conformant#"
    "urn:mfin.gov.hr:ext-2025:1.0";
const char* const kHrExtNs = "urn:mfin.gov.hr:schema:xsd:HRExtensionAggregateComponents-1";

QString amountText(Currency v) {
  return sy_format::FormatPoint(v, QStringLiteral("###########0.00"));
}
QString twoDecimals(double v) {
  return sy_format::FormatPoint(v, QStringLiteral("0.00"));
}
QString general(double v) {
  return sy_format::FormatPoint(v, QStringLiteral("General Number"));
}
QString generalSingle(const QVariant& v) {
  if (v.typeId() == QMetaType::Float) return general(sy_format::DecimalOfSingle(v.toFloat()));
  return general(v.toDouble());
}

Currency money(const QVariant& v) {
  if (v.userType() == qMetaTypeId<Currency>()) return v.value<Currency>();
  if (v.typeId() == QMetaType::QString) {
    Currency c;
    return Currency::fromPlainString(v.toString().trimmed(), c) ? c : Currency();
  }
  if (v.typeId() == QMetaType::Float)
    return Currency::fromDouble(sy_format::DecimalOfSingle(v.toFloat()));
  bool ok = false;
  const double d = v.toDouble(&ok);
  return ok ? Currency::fromDouble(d) : Currency();
}
double number(const QVariant& v) {
  if (v.userType() == qMetaTypeId<Currency>()) return v.value<Currency>().toDouble();
  if (v.typeId() == QMetaType::QString) return v.toString().trimmed().toDouble();
  if (v.typeId() == QMetaType::Float) return sy_format::DecimalOfSingle(v.toFloat());
  return v.toDouble();
}
// A rate element as the document shows it: the sender's text as given, a number in general
// form.
QString rateText(const QVariant& v) {
  if (v.typeId() == QMetaType::QString) return v.toString().trimmed();
  return generalSingle(v);
}
QString elem(const QVariantList& a, qsizetype i) {
  return i < a.size() ? a.at(i).toString() : QString();
}
QVariant at(const QVariantList& a, qsizetype i) {
  return i < a.size() ? a.at(i) : QVariant();
}

bool exempt(const QString& cat) {
  static const QStringList list = {"E", "AE", "O", "K", "G"};
  return list.contains(cat.trimmed());
}

// One group of the VAT breakdown.
struct Subtotal {
  Currency taxable, tax;
  QString id, name, percent;
  QStringList reasons;
  bool fee = false;  // a return-fee or consumption-tax group: no category name
};

class Writer {
 public:
  Writer(const SyLibEDokument& d, bool creditNote) : d_(d), cn_(creditNote) {}
  QByteArray build();

 private:
  struct TaxGroup {
    QString oosl, tki, hrtkn;
  };
  struct Rates {
    float sp1 = 0, sp2 = 0;
  };

  void header();
  void supplier();
  void customer();
  void delivery();
  void payment();
  void extension();
  void charges();
  void taxTotal();
  void totals();
  void lines();
  void line(Recordset& rs);
  void amount(const char* name, Currency v) {
    x_.leaf(name, amountText(v), {{"currencyID", d_.ERacun_racun_val}});
  }
  QString addressLine(const QString& street, const QString& post, const QString& city) const;
  QString buyerCountry();
  std::vector<Subtotal> breakdown() const;
  void signFactor();
  const TaxGroup& taxGroup(const QString& por);
  QString unitCode(const QString& jart);
  QString ean(const QString& art);
  Rates rates(const QString& por);
  QString feeCategory() const;

  const SyLibEDokument& d_;
  const bool cn_;
  XmlText x_;
  int factor_ = 1;
  DbConnection* c_ = tradedb::connection();
  QHash<QString, TaxGroup> groups_;
  QHash<QString, QString> units_, eans_;
  QHash<QString, Rates> rates_;
};

QString field(Recordset& rs, const char* name) {
  return tradedb::text(rs.Fields(QLatin1String(name)).Value());
}
Currency fieldMoney(Recordset& rs, const char* name) {
  return money(rs.Fields(QLatin1String(name)).Value());
}

QString lookup(DbConnection* c, const QString& column, const QString& table, const QString& key,
               const QString& value) {
  QVector<QVariant> row;
  if (!c || tradedb::firstRow(*c, column, table, key + QStringLiteral(" = ?"), {value.trimmed()},
                              &row) != tradedb::Found::Row)
    return {};
  return tradedb::text(row.value(0)).trimmed();
}

const Writer::TaxGroup& Writer::taxGroup(const QString& por) {
  const QString k = por.trimmed().toUpper();
  auto it = groups_.find(k);
  if (it != groups_.end()) return *it;
  TaxGroup g;
  QVector<QVariant> row;
  if (c_ && tradedb::firstRow(*c_, QStringLiteral("DPOR_OOSL,DPOR_ERACUNTKI1,DPOR_ERACUNHRTKN1"),
                              QStringLiteral("DPOR"), QStringLiteral("DPOR_SIF = ?"), {k},
                              &row) == tradedb::Found::Row) {
    g.oosl = tradedb::text(row.value(0)).trimmed();
    g.tki = tradedb::text(row.value(1)).trimmed();
    g.hrtkn = tradedb::text(row.value(2)).trimmed();
  }
  return *groups_.insert(k, g);
}

QString Writer::unitCode(const QString& jart) {
  const QString k = jart.trimmed().toUpper();
  auto it = units_.find(k);
  if (it == units_.end()) {
    QString u = lookup(c_, QStringLiteral("DJMJ_ERACUNTIP"), QStringLiteral("DJMJ"),
                       QStringLiteral("DJMJ_SIF"), k);
    it = units_.insert(k, u.isEmpty() ? QStringLiteral("H87") : u);
  }
  return *it;
}

QString Writer::ean(const QString& art) {
  const QString k = art.trimmed().toUpper();
  auto it = eans_.find(k);
  if (it == eans_.end())
    it = eans_.insert(k, lookup(c_, QStringLiteral("DART_EAN"), QStringLiteral("DART"),
                                QStringLiteral("DART_SIF"), k));
  return *it;
}

Writer::Rates Writer::rates(const QString& por) {
  const QString k = por.trimmed().toUpper();
  auto it = rates_.find(k);
  if (it == rates_.end()) {
    const sy_utrg::PorezStope s = sy_utrg::Porez_Stope(k);
    it = rates_.insert(k, {s.sp1, s.sp2});
  }
  return *it;
}

// The sign of a credit note: stored amounts of a returned sale are negative and are written
// positive, except for a document kind of direction 4 (storno of an issue).
void Writer::signFactor() {
  factor_ = 1;
  if (!cn_) return;
  factor_ = -1;
  Recordset* rs = d_.ERacun_racun_ppoz.get();
  if (!rs || !rs->IsOpen() || rs->RecordCount() == 0 || !rs->MoveFirst()) return;
  const QString isp = field(*rs, "PPRO_ISP");
  QVector<QVariant> row;
  if (c_ &&
      tradedb::firstRow(*c_, QStringLiteral("RISP_TIP"), QStringLiteral("RISP"),
                        QStringLiteral("RISP_SIF = ?"), {isp.trimmed()},
                        &row) == tradedb::Found::Row &&
      tradedb::whole(row.value(0)) == 4)
    factor_ = 1;
}

QString Writer::addressLine(const QString& street, const QString& post, const QString& city) const {
  QString s = street;
  if (!street.isEmpty()) s += QStringLiteral(", ");
  return s + post + QLatin1Char(' ') + city;
}

// The partner's own country: a domestic partner (no country, "HR", "HRV") is "HR"; an
// alpha-3 code of the country list is turned into its alpha-2 code.
QString Writer::buyerCountry() {
  const QString d = d_.ERacun_kupac_drzava.trimmed().toUpper();
  if (sy_util::DomesticCountry(d)) return QStringLiteral("HR");
  if (d.size() == 2) return d;
  const QString a2 =
      lookup(c_, QStringLiteral("DZEM_OZN"), QStringLiteral("DZEM"), QStringLiteral("DZEM_OZ3"), d)
          .toUpper();
  return a2.size() == 2 ? a2 : QStringLiteral("HR");
}

// Return fee and consumption tax are out of the VAT base: exempt ("E") groups, or "O" on a
// document whose VAT is "not subject", which may hold no group of another category.
QString Writer::feeCategory() const {
  for (const QVariant& v : d_.ERacun_racun_pdv_eracuntki)
    if (v.toString().trimmed() == QLatin1String("O")) return QStringLiteral("O");
  return QStringLiteral("E");
}

// The VAT breakdown: a group per VAT element, the return fee and each consumption-tax
// element; groups of one category other than "S" are merged, as the standard allows only
// one such group per category.
std::vector<Subtotal> Writer::breakdown() const {
  std::vector<Subtotal> all;
  const QVariantList& tki = d_.ERacun_racun_pdv_eracuntki;
  for (qsizetype i = 0; i < d_.ERacun_racun_pdv_stopa.size(); ++i) {
    Subtotal s;
    s.taxable = money(at(d_.ERacun_racun_pdv_osnovica, i)) * factor_;
    s.tax = money(at(d_.ERacun_racun_pdv_iznos, i)) * factor_;
    s.id = elem(tki, i).trimmed();
    s.name = elem(d_.ERacun_racun_pdv_eracunhrtkn, i);
    s.percent = rateText(at(d_.ERacun_racun_pdv_stopa, i));
    if (exempt(s.id)) s.reasons << elem(d_.ERacun_racun_pdv_oosl, i);
    all.push_back(s);
  }
  const QString fee = feeCategory();
  if (d_.ERacun_racun_uk_vpn != Currency()) {
    Subtotal s;
    s.taxable = d_.ERacun_racun_uk_vpn * factor_;
    s.id = fee;
    s.percent = QStringLiteral("0.00");
    s.reasons << QStringLiteral("#HR:POVNAK#");
    s.fee = true;
    all.push_back(s);
  }
  for (qsizetype i = 0; i < d_.ERacun_racun_pnp_stopa.size(); ++i) {
    Subtotal s;
    s.taxable = money(at(d_.ERacun_racun_pnp_iznos, i)) * factor_;
    s.id = fee;
    s.percent = QStringLiteral("0.00");
    s.reasons << QStringLiteral("#HR:PP#");
    s.fee = true;
    all.push_back(s);
  }
  std::vector<Subtotal> out;
  for (Subtotal& s : all) {
    Subtotal* into = nullptr;
    if (s.id != QLatin1String("S"))
      for (Subtotal& o : out)
        if (o.id == s.id) into = &o;
    if (!into) {
      out.push_back(s);
      continue;
    }
    into->taxable += s.taxable;
    into->tax += s.tax;
    if (into->fee && !s.fee) {
      into->name = s.name;
      into->percent = s.percent;
      into->fee = false;
    }
    for (const QString& r : s.reasons)
      if (!r.trimmed().isEmpty() && !into->reasons.contains(r)) into->reasons << r;
  }
  return out;
}

QByteArray Writer::build() {
  signFactor();
  const char* rootName = cn_ ? "CreditNote" : "Invoice";
  const QString kind = QLatin1String(rootName);
  x_.root(rootName,
          {{"xsi:schemaLocation", QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:") +
                                      kind + QStringLiteral("-2 ../xsd/ubl/maindoc/UBL-") + kind +
                                      QStringLiteral("-2.1.xsd")},
           {"xmlns", QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:") + kind +
                         QStringLiteral("-2")},
           {"xmlns:xades", QStringLiteral("http://uri.etsi.org/01903/v1.3.2#")},
           {"xmlns:ds", QStringLiteral("http://www.w3.org/2000/09/xmldsig#")},
           {"xmlns:cac", QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:"
                                        "CommonAggregateComponents-2")},
           {"xmlns:cbc", QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:"
                                        "CommonBasicComponents-2")},
           {"xmlns:ext", QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:"
                                        "CommonExtensionComponents-2")},
           {"xmlns:hrextac", QLatin1String(kHrExtNs)},
           {"xmlns:n0", QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:"
                                       "CommonSignatureComponents-2")},
           {"xmlns:qdt",
            QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:QualifiedDataTypes-2")},
           {"xmlns:sac", QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:"
                                        "SignatureAggregateComponents-2")},
           {"xmlns:sbc", QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:"
                                        "SignatureBasicComponents-2")},
           {"xmlns:udt",
            QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:UnqualifiedDataTypes-2")},
           {"xmlns:ccts-cct", QStringLiteral("urn:un:unece:uncefact:data:specification:"
                                             "CoreComponentTypeSchemaModule:2")},
           {"xmlns:sig", QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:"
                                        "CommonSignatureComponents-2")},
           {"xmlns:xsi", QStringLiteral("http://www.w3.org/2001/XMLSchema-instance")}});
  extension();
  header();
  supplier();
  customer();
  if (!cn_) delivery();
  payment();
  charges();
  taxTotal();
  totals();
  lines();
  x_.close(rootName);
  return x_.bytes();
}

// Leading and trailing blanks only; line breaks inside an article text stay.
QString trimSpaces(const QString& s) {
  qsizetype b = 0, e = s.size();
  while (b < e && s.at(b) == QLatin1Char(' ')) ++b;
  while (e > b && s.at(e - 1) == QLatin1Char(' ')) --e;
  return s.mid(b, e - b);
}

// Blanks only count as empty.
QString nonBlank(const QString& s) {
  return s.trimmed().isEmpty() ? QString() : s;
}

int vatMethod() {
  return app().company ? app().company->CompanyOrac.trimmed().toInt() : 0;
}

void Writer::extension() {
  bool exemptFlag = false;
  for (const QVariant& v : d_.ERacun_racun_pdv_eracuntki) exemptFlag |= exempt(v.toString());
  const int method = vatMethod();
  const bool fees = d_.ERacun_racun_uk_vpn != Currency() || d_.ERacun_racun_uk_pnp != Currency();
  x_.open("ext:UBLExtensions");
  if (fees || method == 0 || method == 2 || exemptFlag) {
    x_.open("ext:UBLExtension");
    x_.open("ext:ExtensionContent");
    x_.open("hrextac:HRFISK20Data");
    if (method == 2)
      x_.leaf("hrextac:HRObracunPDVPoNaplati", QStringLiteral("Obračun prema naplaćenoj naknadi"));
    if (fees || method == 0 || exemptFlag) {
      x_.open("hrextac:HRTaxTotal");
      amount("cbc:TaxAmount", d_.ERacun_racun_uk_pdv);
      for (qsizetype i = 0; i < d_.ERacun_racun_pdv_stopa.size(); ++i) {
        const QString cat = elem(d_.ERacun_racun_pdv_eracuntki, i).trimmed();
        x_.open("hrextac:HRTaxSubtotal");
        amount("cbc:TaxableAmount", money(at(d_.ERacun_racun_pdv_osnovica, i)));
        amount("cbc:TaxAmount", money(at(d_.ERacun_racun_pdv_iznos, i)));
        x_.open("hrextac:HRTaxCategory");
        x_.leaf("cbc:ID", cat);
        x_.leaf("cbc:Name", elem(d_.ERacun_racun_pdv_eracunhrtkn, i));
        x_.leaf("cbc:Percent", rateText(at(d_.ERacun_racun_pdv_stopa, i)));
        if (exempt(cat)) x_.leaf("cbc:TaxExemptionReason", elem(d_.ERacun_racun_pdv_oosl, i));
        x_.wrapped("hrextac:HRTaxScheme", "cbc:ID", QStringLiteral("VAT"));
        x_.close("hrextac:HRTaxCategory");
        x_.close("hrextac:HRTaxSubtotal");
      }
      auto outOfScope = [&](Currency taxable, const QString& name) {
        x_.open("hrextac:HRTaxSubtotal");
        amount("cbc:TaxableAmount", taxable);
        amount("cbc:TaxAmount", Currency());
        x_.open("hrextac:HRTaxCategory");
        x_.leaf("cbc:ID", QStringLiteral("O"));
        x_.leaf("cbc:Name", name);
        x_.leaf("cbc:Percent", QStringLiteral("0.00"));
        x_.wrapped("hrextac:HRTaxScheme", "cbc:ID", QStringLiteral("LOC"));
        x_.close("hrextac:HRTaxCategory");
        x_.close("hrextac:HRTaxSubtotal");
      };
      if (d_.ERacun_racun_uk_vpn != Currency())
        outOfScope(d_.ERacun_racun_uk_vpn, QStringLiteral("HR:POVNAK"));
      for (qsizetype i = 0; i < d_.ERacun_racun_pnp_stopa.size(); ++i)
        outOfScope(money(at(d_.ERacun_racun_pnp_iznos, i)), QStringLiteral("HR:PP"));
      x_.close("hrextac:HRTaxTotal");
      x_.open("hrextac:HRLegalMonetaryTotal");
      amount("cbc:TaxExclusiveAmount", d_.ERacun_racun_uk_vbp);
      amount("hrextac:OutOfScopeOfVATAmount", d_.ERacun_racun_uk_vpn + d_.ERacun_racun_uk_pnp);
      x_.close("hrextac:HRLegalMonetaryTotal");
    }
    x_.close("hrextac:HRFISK20Data");
    x_.close("ext:ExtensionContent");
    x_.close("ext:UBLExtension");
  }
  x_.open("ext:UBLExtension");
  x_.open("ext:ExtensionContent");
  x_.open("sig:UBLDocumentSignatures");
  x_.empty("sac:SignatureInformation");
  x_.close("sig:UBLDocumentSignatures");
  x_.close("ext:ExtensionContent");
  x_.close("ext:UBLExtension");
  x_.close("ext:UBLExtensions");
}

void Writer::header() {
  x_.leaf("cbc:CustomizationID", QLatin1String(kCustomization));
  x_.leaf("cbc:ProfileID", cn_ ? QStringLiteral("P9") : d_.ERacun_racun_profileid);
  x_.leaf("cbc:ID", d_.ERacun_racun_broj);
  if (d_.ERacun_racun_kopija == QLatin1String("true"))
    x_.leaf("cbc:CopyIndicator", d_.ERacun_racun_kopija);
  x_.leaf("cbc:IssueDate", d_.ERacun_racun_datum);
  x_.leaf("cbc:IssueTime", d_.ERacun_racun_vrijeme);
  if (cn_) {
    x_.leaf("cbc:CreditNoteTypeCode", d_.ERacun_racun_tip);
  } else {
    x_.leaf("cbc:DueDate", d_.ERacun_racun_dpla);
    x_.leaf("cbc:InvoiceTypeCode", d_.ERacun_racun_tip);
  }
  if (!d_.ERacun_racun_note.trimmed().isEmpty()) x_.leaf("cbc:Note", d_.ERacun_racun_note);
  if (!d_.ERacun_racun_note_ibr.trimmed().isEmpty()) x_.leaf("cbc:Note", d_.ERacun_racun_note_ibr);
  if (!cn_ && app().session.settings.PDVDATUMKNJIZENJA == 2)
    x_.leaf("cbc:TaxPointDate", d_.ERacun_racun_ddvo);
  x_.leaf("cbc:DocumentCurrencyCode", d_.ERacun_racun_val);
  if (!cn_ && !d_.ERacun_racun_period_od.isEmpty() && !d_.ERacun_racun_period_do.isEmpty()) {
    x_.open("cac:InvoicePeriod");
    x_.leaf("cbc:StartDate", d_.ERacun_racun_period_od);
    x_.leaf("cbc:EndDate", d_.ERacun_racun_period_do);
    x_.close("cac:InvoicePeriod");
  }
  auto reference = [&](const char* name, const QString& id) {
    x_.open(name);
    x_.leaf("cbc:ID", id);
    x_.close(name);
  };
  // Schema order: order, billing, despatch, contract, additional documents.
  if (cn_ ? !d_.ERacun_racun_bnar.isEmpty() : !d_.ERacun_racun_bnar.trimmed().isEmpty())
    reference("cac:OrderReference", d_.ERacun_racun_bnar);
  // A reference needs the number of the invoice it names.
  if (!cn_ && d_.ERacun_racun_ref_ind == 1 && !d_.ERacun_racun_ref_rbr.trimmed().isEmpty()) {
    x_.open("cac:BillingReference");
    x_.open("cac:InvoiceDocumentReference");
    x_.leaf("cbc:ID", d_.ERacun_racun_ref_rbr.trimmed());
    x_.leaf("cbc:IssueDate", d_.ERacun_racun_ref_dat.trimmed());
    x_.leaf("cbc:DocumentDescription", d_.ERacun_racun_ref_txt.trimmed());
    x_.close("cac:InvoiceDocumentReference");
    x_.close("cac:BillingReference");
  }
  if (cn_ ? !d_.ERacun_racun_botp.isEmpty() : !d_.ERacun_racun_botp.trimmed().isEmpty())
    reference("cac:DespatchDocumentReference", d_.ERacun_racun_botp);
  if (!cn_ && !d_.ERacun_racun_bugo.trimmed().isEmpty())
    reference("cac:ContractDocumentReference", d_.ERacun_racun_bugo);
  else if (!d_.ERacun_kupac_ugovor.isEmpty())
    reference("cac:ContractDocumentReference", d_.ERacun_kupac_ugovor);
  auto attachment = [&](const QString& id, const QString& name, const QString& binary) {
    x_.open("cac:AdditionalDocumentReference");
    x_.leaf("cbc:ID", id);
    x_.wrapped("cac:Attachment", "cbc:EmbeddedDocumentBinaryObject", binary,
               {{"mimeCode", QStringLiteral("application/pdf")}, {"filename", name}});
    x_.close("cac:AdditionalDocumentReference");
  };
  if (cn_ ? !d_.ERacun_pdffile_name.isEmpty() : !d_.ERacun_pdffile_name.trimmed().isEmpty())
    attachment(d_.ERacun_racun_broj, d_.ERacun_pdffile_name, d_.ERacun_pdffile_binary);
  if (cn_ ? !d_.ERacun_attfile_name.isEmpty() : !d_.ERacun_attfile_name.trimmed().isEmpty())
    attachment(QStringLiteral("2"), d_.ERacun_attfile_name, d_.ERacun_attfile_binary);
}

void Writer::supplier() {
  const QString oib = d_.ERacun_dobavljac_oib;
  x_.open("cac:AccountingSupplierParty");
  x_.open("cac:Party");
  x_.leaf("cbc:EndpointID", oib, {{"schemeID", QStringLiteral("9934")}});
  x_.wrapped("cac:PartyIdentification", "cbc:ID", QStringLiteral("9934:") + oib);
  x_.wrapped("cac:PartyName", "cbc:Name", d_.ERacun_dobavljac_naziv);
  x_.open("cac:PostalAddress");
  x_.leaf("cbc:StreetName", d_.ERacun_dobavljac_ulica());
  x_.leaf("cbc:CityName", d_.ERacun_dobavljac_mjesto);
  x_.leaf("cbc:PostalZone", d_.ERacun_dobavljac_posta);
  x_.wrapped("cac:AddressLine", "cbc:Line",
             addressLine(d_.ERacun_dobavljac_ulica(), d_.ERacun_dobavljac_posta,
                         d_.ERacun_dobavljac_mjesto));
  x_.wrapped("cac:Country", "cbc:IdentificationCode", QStringLiteral("HR"));
  x_.close("cac:PostalAddress");
  // A document outside VAT ("O") carries no VAT identifier of either party.
  if (feeCategory() != QLatin1String("O")) {
    x_.open("cac:PartyTaxScheme");
    x_.leaf("cbc:CompanyID", QStringLiteral("HR") + oib);
    x_.wrapped("cac:TaxScheme", "cbc:ID", QStringLiteral("VAT"));
    x_.close("cac:PartyTaxScheme");
  }
  x_.open("cac:PartyLegalEntity");
  x_.leaf("cbc:RegistrationName", d_.ERacun_dobavljac_naziv);
  x_.leaf("cbc:CompanyID", oib);
  x_.leaf("cbc:CompanyLegalForm",
          QStringLiteral("OIB: ") + oib + QStringLiteral(" | MB: ") + d_.ERacun_dobavljac_mb +
              QStringLiteral(" | Trgovački sud: ") + d_.ERacun_dobavljac_regsud +
              QStringLiteral(" | Članovi uprave društva: ") + d_.ERacun_dobavljac_regcud +
              QStringLiteral(" | Temeljni kapital: ") + d_.ERacun_dobavljac_regtka);
  x_.close("cac:PartyLegalEntity");
  if (!d_.ERacun_dobavljac_kos.isEmpty() || !d_.ERacun_dobavljac_email.isEmpty()) {
    x_.open("cac:Contact");
    x_.leaf("cbc:Name", d_.ERacun_dobavljac_kos);
    x_.leaf("cbc:ElectronicMail", d_.ERacun_dobavljac_email);
    x_.close("cac:Contact");
  }
  x_.close("cac:Party");
  if (!d_.ERacun_racun_oiboper.isEmpty() || !d_.ERacun_racun_oznoper.isEmpty()) {
    x_.open("cac:SellerContact");
    x_.leaf("cbc:ID", d_.ERacun_racun_oiboper);
    x_.leaf("cbc:Name", d_.ERacun_racun_oznoper);
    x_.close("cac:SellerContact");
  }
  x_.close("cac:AccountingSupplierParty");
}

void Writer::customer() {
  const QString oib = d_.ERacun_kupac_oib;
  const QString country = buyerCountry();
  x_.open("cac:AccountingCustomerParty");
  x_.open("cac:Party");
  if (!d_.ERacun_kupac_gln.isEmpty()) {
    x_.leaf("cbc:EndpointID", d_.ERacun_kupac_gln, {{"schemeID", QStringLiteral("0088")}});
    x_.wrapped("cac:PartyIdentification", "cbc:ID", QStringLiteral("0088:") + d_.ERacun_kupac_gln);
  } else {
    x_.leaf("cbc:EndpointID", oib, {{"schemeID", QStringLiteral("9934")}});
    QString id = QStringLiteral("9934:") + oib;
    if (!d_.ERacun_kupac_pj.isEmpty()) id += QStringLiteral("::HR99:") + d_.ERacun_kupac_pj;
    x_.wrapped("cac:PartyIdentification", "cbc:ID", id);
  }
  x_.wrapped("cac:PartyName", "cbc:Name", d_.ERacun_kupac_naziv);
  x_.open("cac:PostalAddress");
  x_.leaf("cbc:StreetName", d_.ERacun_kupac_ulica);
  x_.leaf("cbc:CityName", d_.ERacun_kupac_mjesto);
  x_.leaf("cbc:PostalZone", d_.ERacun_kupac_posta);
  x_.open("cac:AddressLine");
  x_.leaf("cbc:Line",
          addressLine(d_.ERacun_kupac_ulica, d_.ERacun_kupac_posta, d_.ERacun_kupac_mjesto));
  x_.close("cac:AddressLine");
  x_.wrapped("cac:Country", "cbc:IdentificationCode", country);
  x_.close("cac:PostalAddress");
  if (!oib.trimmed().isEmpty() && feeCategory() != QLatin1String("O")) {
    // A foreign VAT number already starts with its country's letters.
    const bool prefixed = oib.size() > 2 && oib.at(0).isLetter() && oib.at(1).isLetter();
    x_.open("cac:PartyTaxScheme");
    x_.leaf("cbc:CompanyID", prefixed ? oib : country + oib);
    x_.wrapped("cac:TaxScheme", "cbc:ID", QStringLiteral("VAT"));
    x_.close("cac:PartyTaxScheme");
  }
  x_.open("cac:PartyLegalEntity");
  x_.leaf("cbc:RegistrationName", d_.ERacun_kupac_naziv);
  x_.leaf("cbc:CompanyID", oib);
  x_.close("cac:PartyLegalEntity");
  if (!d_.ERacun_kupac_email.isEmpty()) {
    x_.wrapped("cac:Contact", "cbc:ElectronicMail", d_.ERacun_kupac_email);
  }
  x_.close("cac:Party");
  x_.close("cac:AccountingCustomerParty");
}

void Writer::delivery() {
  x_.open("cac:Delivery");
  x_.leaf("cbc:ActualDeliveryDate",
          d_.ERacun_racun_dotp.isEmpty() ? d_.ERacun_racun_ddvo : d_.ERacun_racun_dotp);
  x_.open("cac:DeliveryLocation");
  if (!d_.ERacun_primatelj_gln.trimmed().isEmpty())
    x_.leaf("cbc:ID", d_.ERacun_primatelj_gln, {{"schemeID", QStringLiteral("0088")}});
  x_.open("cac:Address");
  x_.leaf("cbc:StreetName", nonBlank(d_.ERacun_primatelj_ulica));
  x_.leaf("cbc:CityName", nonBlank(d_.ERacun_primatelj_mjesto));
  x_.leaf("cbc:PostalZone", nonBlank(d_.ERacun_primatelj_posta));
  x_.wrapped("cac:Country", "cbc:IdentificationCode", QStringLiteral("HR"));
  x_.close("cac:Address");
  x_.close("cac:DeliveryLocation");
  if (!d_.ERacun_primatelj_naziv.trimmed().isEmpty()) {
    x_.open("cac:DeliveryParty");
    x_.wrapped("cac:PartyName", "cbc:Name", d_.ERacun_primatelj_naziv);
    x_.close("cac:DeliveryParty");
  }
  x_.close("cac:Delivery");
}

void Writer::payment() {
  x_.open("cac:PaymentMeans");
  x_.leaf("cbc:PaymentMeansCode", QStringLiteral("42"));
  x_.leaf("cbc:InstructionNote", cn_ ? QStringLiteral("Odobrenje") : d_.ERacun_racun_vpl);
  x_.leaf("cbc:PaymentID", d_.ERacun_racun_mpla.trimmed());
  if (!d_.ERacun_dobavljac_iban.isEmpty()) {
    x_.wrapped("cac:PayeeFinancialAccount", "cbc:ID", d_.ERacun_dobavljac_iban);
  }
  x_.close("cac:PaymentMeans");
}

void Writer::charges() {
  const QString fee = feeCategory();
  auto charge = [&](const QString& reason, const QString& multiplier, Currency amt,
                    const QString& base, const QString& name) {
    x_.open("cac:AllowanceCharge");
    x_.leaf("cbc:ChargeIndicator", QStringLiteral("true"));
    x_.leaf("cbc:AllowanceChargeReason", reason);
    x_.leaf("cbc:MultiplierFactorNumeric", multiplier);
    amount("cbc:Amount", amt);
    x_.leaf("cbc:BaseAmount", base, {{"currencyID", d_.ERacun_racun_val}});
    x_.open("cac:TaxCategory");
    x_.leaf("cbc:ID", fee);
    x_.leaf("cbc:Name", name);
    if (fee != QLatin1String("O")) x_.leaf("cbc:Percent", QStringLiteral("0.00"));
    x_.leaf("cbc:TaxExemptionReason", reason);
    x_.wrapped("cac:TaxScheme", "cbc:ID", QStringLiteral("VAT"));
    x_.close("cac:TaxCategory");
    x_.close("cac:AllowanceCharge");
  };
  const Currency vpn = d_.ERacun_racun_uk_vpn;
  if (vpn != Currency())
    charge(QStringLiteral("#HR:POVNAK#"), twoDecimals(Round(vpn.toDouble() * factor_ / 0.1, 2)),
           vpn * factor_, QStringLiteral("0.10"), QStringLiteral("HR:POVNAK"));
  // One charge per consumption-tax element, so that the charges add up to the total.
  if (d_.ERacun_racun_uk_pnp != Currency())
    for (qsizetype i = 0; i < d_.ERacun_racun_pnp_stopa.size(); ++i)
      charge(QStringLiteral("#HR:PP#"),
             twoDecimals(Round(number(at(d_.ERacun_racun_pnp_stopa, i)) / 100.0, 2)),
             money(at(d_.ERacun_racun_pnp_iznos, i)) * factor_,
             amountText(money(at(d_.ERacun_racun_pnp_osnovica, i)) * factor_),
             QStringLiteral("HR:PP"));
}

void Writer::taxTotal() {
  x_.open("cac:TaxTotal");
  amount("cbc:TaxAmount", d_.ERacun_racun_uk_pdv * factor_);
  for (const Subtotal& s : breakdown()) {
    x_.open("cac:TaxSubtotal");
    amount("cbc:TaxableAmount", s.taxable);
    amount("cbc:TaxAmount", s.tax);
    x_.open("cac:TaxCategory");
    x_.leaf("cbc:ID", s.id);
    if (!s.fee) x_.leaf("cbc:Name", s.name);
    if (s.id != QLatin1String("O")) x_.leaf("cbc:Percent", s.percent);
    if (exempt(s.id)) x_.leaf("cbc:TaxExemptionReason", s.reasons.join(QLatin1Char(' ')));
    x_.wrapped("cac:TaxScheme", "cbc:ID", QStringLiteral("VAT"));
    x_.close("cac:TaxCategory");
    x_.close("cac:TaxSubtotal");
  }
  x_.close("cac:TaxTotal");
}

void Writer::totals() {
  const Currency fees = d_.ERacun_racun_uk_vpn + d_.ERacun_racun_uk_pnp;
  const Currency vsp = d_.ERacun_racun_uk_vsp;
  const int kind = cn_ ? 0 : d_.ERacun_racun_rac_za_predujam;
  x_.open("cac:LegalMonetaryTotal");
  amount("cbc:LineExtensionAmount", d_.ERacun_racun_uk_vbp * factor_);
  amount("cbc:TaxExclusiveAmount", (d_.ERacun_racun_uk_vbp + fees) * factor_);
  amount("cbc:TaxInclusiveAmount", vsp * factor_);
  if (d_.ERacun_racun_uk_vpn != Currency() || d_.ERacun_racun_uk_pnp != Currency())
    amount("cbc:ChargeTotalAmount", fees * factor_);
  if (kind == 21) {
    amount("cbc:PrepaidAmount", vsp);
    amount("cbc:PayableAmount", Currency());
  } else if (kind == 22) {
    amount("cbc:PrepaidAmount", -d_.ERacun_racun_uk_21_vsp);
    amount("cbc:PayableAmount", vsp + d_.ERacun_racun_uk_21_vsp);
  } else {
    amount("cbc:PayableAmount", vsp * factor_);
  }
  x_.close("cac:LegalMonetaryTotal");
}

void Writer::lines() {
  Recordset* rs = d_.ERacun_racun_ppoz.get();
  if (!rs || !rs->IsOpen() || rs->RecordCount() == 0 || !rs->MoveFirst()) return;
  const bool dropAdvances = !cn_ && d_.ERacun_racun_rac_za_predujam == 22 && rs->RecordCount() > 1;
  for (; !rs->Eof(); rs->MoveNext()) {
    const QString vp = field(*rs, "PPRO_VP").trimmed().toUpper();
    if (vp == QLatin1String("T")) continue;
    if (dropAdvances && vp == QLatin1String("Z")) continue;
    line(*rs);
  }
}

void Writer::line(Recordset& rs) {
  const QString por = field(rs, "PPRO_POR");
  QVariant rate = rs.Fields(QStringLiteral("PPRO_STP")).Value();
  if (app().session.settings.DCFG_TRG_PNP == 1) {
    const Rates r = rates(por);
    if (r.sp2 != 0) rate = QVariant(r.sp1);
  }
  const TaxGroup& g = taxGroup(por);
  const QString unit = unitCode(field(rs, "PPRO_JART"));
  const QString code = ean(field(rs, "PPRO_ART"));
  const QString text = trimSpaces(field(rs, "PPRO_NART"));
  QString name = text, description;
  const qsizetype br = text.indexOf(QStringLiteral("\r\n"));
  if (text.size() > 1024 && br >= 0) {
    name = trimSpaces(text.left(br));
    description = trimSpaces(text.mid(br + 2));
  }
  const char* element = cn_ ? "cac:CreditNoteLine" : "cac:InvoiceLine";
  x_.open(element);
  x_.leaf("cbc:ID",
          sy_format::FormatWhole(tradedb::whole(rs.Fields(QStringLiteral("PPRO_POZ")).Value()),
                                 QStringLiteral("#####0")));
  x_.leaf(cn_ ? "cbc:CreditedQuantity" : "cbc:InvoicedQuantity",
          generalSingle(rs.Fields(QStringLiteral("PPRO_KOL")).Value()), {{"unitCode", unit}});
  amount("cbc:LineExtensionAmount", fieldMoney(rs, "PPRO_VBP") * factor_);
  const Currency pvbp = fieldMoney(rs, "PPRO_PVBP"), ir = fieldMoney(rs, "PPRO_IR"),
                 isr = fieldMoney(rs, "PPRO_ISR");
  // The percentage as the standard reads it (12.5 for 12.5 %), so that amount, base and
  // percentage agree.
  auto discount = [&](const char* rateField, Currency amt, Currency base) {
    x_.open("cac:AllowanceCharge");
    x_.leaf("cbc:ChargeIndicator", QStringLiteral("false"));
    x_.leaf("cbc:AllowanceChargeReason", QStringLiteral("POPUST"));
    x_.leaf("cbc:MultiplierFactorNumeric",
            generalSingle(rs.Fields(QLatin1String(rateField)).Value()));
    amount("cbc:Amount", amt * factor_);
    amount("cbc:BaseAmount", base * factor_);
    x_.close("cac:AllowanceCharge");
  };
  if (ir != Currency()) discount("PPRO_SR", ir, pvbp);
  if (isr != Currency()) discount("PPRO_SSR", isr, Round(pvbp - ir, 2));
  x_.open("cac:Item");
  x_.leaf("cbc:Description", description);
  x_.leaf("cbc:Name", name);
  x_.wrapped("cac:SellersItemIdentification", "cbc:ID", field(rs, "PPRO_ART"));
  if (!code.isEmpty()) {
    x_.wrapped("cac:StandardItemIdentification", "cbc:ID", code,
               {{"schemeID", QStringLiteral("0160")}});
  }
  const QString kpd = field(rs, "PPRO_KPDART");
  if (!kpd.isEmpty()) {
    x_.wrapped("cac:CommodityClassification", "cbc:ItemClassificationCode", kpd,
               {{"listID", QStringLiteral("CG")}});
  }
  x_.open("cac:ClassifiedTaxCategory");
  x_.leaf("cbc:ID", g.tki);
  x_.leaf("cbc:Name", g.hrtkn);
  if (g.tki != QLatin1String("O")) x_.leaf("cbc:Percent", generalSingle(rate));
  if (exempt(g.tki)) x_.leaf("cbc:TaxExemptionReason", g.oosl);
  x_.wrapped("cac:TaxScheme", "cbc:ID", QStringLiteral("VAT"));
  x_.close("cac:ClassifiedTaxCategory");
  if (fieldMoney(rs, "PPRO_VPN") != Currency()) {
    x_.open("cac:AdditionalItemProperty");
    x_.leaf("cbc:Name", QStringLiteral("Povratna naknada"));
    x_.leaf("cbc:Value", general(fieldMoney(rs, "PPRO_CPN").toDouble()));
    x_.close("cac:AdditionalItemProperty");
  }
  x_.close("cac:Item");
  x_.open("cac:Price");
  amount("cbc:PriceAmount", fieldMoney(rs, "PPRO_PCBP"));
  x_.leaf("cbc:BaseQuantity", QStringLiteral("1"), {{"unitCode", unit}});
  x_.close("cac:Price");
  x_.close(element);
}

void failed(const QString& detail) {
  app().msg.MsgBox(QStringLiteral("Kreiranje XML datoteke nije uspjelo!\r\n") + detail,
                   SyLibClsMsg::Exclamation, app().appTitle);
}

// The built text must read as XML before it is saved; escaping makes that hold, the check
// keeps it so.
bool wellFormed(const QByteArray& doc) {
  xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
  if (!ctxt) {
    failed(QStringLiteral("Reason: XML library not available\r\n"));
    return false;
  }
  xmlDocPtr parsed = xmlCtxtReadMemory(ctxt, doc.constData(), int(doc.size()), nullptr, nullptr,
                                       XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  const bool ok = parsed != nullptr;
  if (!ok) {
    const xmlError* e = xmlCtxtGetLastError(ctxt);
    QString reason = e && e->message ? QString::fromUtf8(e->message).trimmed() : QString();
    failed(QStringLiteral("ErrorCode: %1\r\nFilePos: %2\r\nLine: %3\r\nReason: %4\r\nSrcText: \r\n")
               .arg(e ? e->code : -1)
               .arg(e ? e->int2 : 0)
               .arg(e ? e->line : 0)
               .arg(reason));
  }
  xmlFreeDoc(parsed);
  xmlFreeParserCtxt(ctxt);
  return ok;
}

}  // namespace

bool SyLibEDokument::ERacun_Ubl21_CreateInvoiceXml() {
  return createUbl(false);
}

bool SyLibEDokument::ERacun_Ubl21_CreateCreditNoteXml() {
  return createUbl(true);
}

bool SyLibEDokument::createUbl(bool creditNote) {
  const QByteArray doc = Writer(*this, creditNote).build();
  if (!wellFormed(doc)) return false;
  if (ERacun_xmlfile_path.isEmpty() || ERacun_xmlfile_name.isEmpty()) {
    failed(QStringLiteral("Reason: no folder or file name\r\n"));
    return false;
  }
  // Written under a temporary name in the folder and renamed when whole: a failed write
  // leaves no file, and a former file of that name stays as it was until the new one is in.
  QSaveFile f(QDir(ERacun_xmlfile_path).filePath(ERacun_xmlfile_name));
  if (!f.open(QIODevice::WriteOnly) || f.write(doc) != doc.size() || !f.commit()) {
    const QString reason = f.errorString();
    f.cancelWriting();
    failed(QStringLiteral("Reason: ") + reason + QStringLiteral("\r\n"));
    return false;
  }
  return true;
}
