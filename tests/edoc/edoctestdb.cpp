#include "edoctestdb.h"

#include <libxml/parser.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>
#include <QFile>
#include "company/recordset.h"
#include "schema/sy_table.h"
#include "trade/tradedb.h"

namespace {

bool define(SyLibClsDataBase& db, TestDatabase& t, const char* code) {
  for (const sy_table::TableDef& def : sy_table::Definitions())
    if (qstrcmp(def.code, code) == 0) {
      if (!sy_table::TableByNumber(db, def.number, QString())) return false;
      return t.exec(QStringLiteral("DELETE FROM ") + sy_table::TableName(def, QString()));
    }
  return false;
}

void insert(DbConnection& c, const QString& table, const QVector<QPair<QString, QVariant>>& v) {
  tradedb::RowInserter in(c, table);
  EXPECT_TRUE(in.insert(v)) << table.toStdString() << ": " << in.lastError().toStdString();
}

}  // namespace

EdocDb::EdocDb(const std::string& provider) : TestCompanyDb(provider) {
  t.ctx.CheckTableExist = 1;
  company.CompanyOrac = QStringLiteral("1");
}

void EdocTest::SetUp() {
  EngineTest<EdocDb>::SetUp();
  ASSERT_TRUE(d->codeLists());
}

bool EdocDb::codeLists() {
  for (const char* code : {"DPOR", "DJMJ", "DART", "RISP", "DZEM"})
    if (!define(db, *this, code)) return false;
  DbConnection& c = conn();
  struct Tax {
    const char *sif, *tki, *name, *oosl;
    float sp1, sp2;
  };
  const Tax taxes[] = {
      {"P25", "S", "PDV 25%", "", 25, 0},
      {"P13", "S", "PDV 13%", "", 13, 0},
      {"PO", "O", "NEOPOREZIVO", "Nije u sustavu PDV-a", 0, 0},
      {"PE", "E", "OSLOBOĐENO", "Oslobođeno prema čl. 39", 0, 0},
      {"PN3", "S", "PDV 25%", "", 25, 3},
      {"PN4", "S", "PDV 13%", "", 13, 3},
  };
  for (const Tax& t : taxes)
    insert(c, QStringLiteral("DPOR"),
           {{"DPOR_SIF", t.sif},
            {"DPOR_ERACUNTKI1", t.tki},
            {"DPOR_ERACUNHRTKN1", QString::fromUtf8(t.name)},
            {"DPOR_OOSL", QString::fromUtf8(t.oosl)},
            {"DPOR_SP1", t.sp1},
            {"DPOR_SP2", t.sp2}});
  insert(c, QStringLiteral("DJMJ"), {{"DJMJ_SIF", "KG"}, {"DJMJ_ERACUNTIP", "KGM"}});
  insert(c, QStringLiteral("DJMJ"), {{"DJMJ_SIF", "KOM"}, {"DJMJ_ERACUNTIP", ""}});
  insert(c, QStringLiteral("DART"), {{"DART_SIF", "A1"}, {"DART_EAN", "4006381333931"}});
  insert(c, QStringLiteral("DART"), {{"DART_SIF", "B2"}, {"DART_EAN", ""}});
  insert(c, QStringLiteral("RISP"), {{"RISP_SIF", "IRA"}, {"RISP_TIP", 2}});
  insert(c, QStringLiteral("RISP"), {{"RISP_SIF", "ODO"}, {"RISP_TIP", 4}});
  insert(c, QStringLiteral("RISP"), {{"RISP_SIF", "POV"}, {"RISP_TIP", 2}});
  insert(c, QStringLiteral("DZEM"), {{"DZEM_OZN", "HR"}, {"DZEM_OZ3", "HRV"}});
  insert(c, QStringLiteral("DZEM"), {{"DZEM_OZN", "DE"}, {"DZEM_OZ3", "DEU"}});
  return true;
}

QStringList EdocTest::shown() {
  QStringList p = d->t.prompts();
  d->t.messages.clear();
  return p;
}

QString EdocTest::write(SyLibEDokument& doc, bool creditNote, const QString& name) {
  doc.ERacun_xmlfile_path = folder();
  doc.ERacun_xmlfile_name = name;
  const bool ok =
      creditNote ? doc.ERacun_Ubl21_CreateCreditNoteXml() : doc.ERacun_Ubl21_CreateInvoiceXml();
  EXPECT_TRUE(ok) << shown().join(QLatin1Char('\n')).toStdString();
  return folder() + QLatin1Char('/') + name;
}

QString EdocTest::written(const std::function<void(SyLibEDokument&)>& fill, bool creditNote) {
  SyLibEDokument doc;
  baseInvoice(doc);
  fill(doc);
  return write(doc, creditNote);
}

Currency money(const char* text) {
  Currency v;
  EXPECT_TRUE(Currency::fromPlainString(QString::fromLatin1(text), v)) << text;
  return v;
}

std::shared_ptr<Recordset> lineRecordset(const std::vector<Line>& lines) {
  auto rs = std::make_shared<Recordset>();
  struct F {
    const char* name;
    int type, size;
  };
  const F fields[] = {
      {"PPRO_POZ", AdoType::Integer, 0},      {"PPRO_VP", AdoType::VarWChar, 1},
      {"PPRO_ART", AdoType::VarWChar, 25},    {"PPRO_NART", AdoType::LongVarWChar, 800},
      {"PPRO_KPDART", AdoType::VarWChar, 10}, {"PPRO_JART", AdoType::VarWChar, 4},
      {"PPRO_KOL", AdoType::Single, 0},       {"PPRO_POR", AdoType::VarWChar, 3},
      {"PPRO_STP", AdoType::Single, 0},       {"PPRO_PCBP", AdoType::Currency, 0},
      {"PPRO_PVBP", AdoType::Currency, 0},    {"PPRO_SR", AdoType::Single, 0},
      {"PPRO_IR", AdoType::Currency, 0},      {"PPRO_SSR", AdoType::Single, 0},
      {"PPRO_ISR", AdoType::Currency, 0},     {"PPRO_CBP", AdoType::Currency, 0},
      {"PPRO_VBP", AdoType::Currency, 0},     {"PPRO_IP", AdoType::Currency, 0},
      {"PPRO_CPN", AdoType::Currency, 0},     {"PPRO_VPN", AdoType::Currency, 0},
      {"PPRO_VSP", AdoType::Currency, 0},     {"PPRO_ISP", AdoType::VarWChar, 3},
  };
  for (const F& f : fields) EXPECT_TRUE(rs->Fields().Append(QLatin1String(f.name), f.type, f.size));
  EXPECT_TRUE(rs->Open());
  for (const Line& l : lines) {
    rs->AddNew();
    auto set = [&](const char* name, const QVariant& v) {
      EXPECT_TRUE(rs->Fields(QLatin1String(name)).SetValue(v)) << name;
    };
    set("PPRO_POZ", l.poz);
    set("PPRO_VP", l.vp);
    set("PPRO_ART", l.art);
    set("PPRO_NART", l.nart);
    set("PPRO_KPDART", l.art == QLatin1String("A1") ? QStringLiteral("01.11.11") : QString());
    set("PPRO_JART", l.jart);
    set("PPRO_KOL", float(l.kol));
    set("PPRO_POR", l.por);
    set("PPRO_STP", float(l.stp));
    set("PPRO_PCBP", QVariant::fromValue(money(l.pcbp)));
    set("PPRO_PVBP", QVariant::fromValue(money(l.pvbp)));
    set("PPRO_SR", float(l.sr));
    set("PPRO_IR", QVariant::fromValue(money(l.ir)));
    set("PPRO_SSR", 0.0f);
    set("PPRO_ISR", QVariant::fromValue(Currency()));
    set("PPRO_VBP", QVariant::fromValue(money(l.vbp)));
    set("PPRO_CPN", QVariant::fromValue(money(l.cpn)));
    set("PPRO_VPN", QVariant::fromValue(money(l.vpn)));
    set("PPRO_ISP", l.isp);
    EXPECT_TRUE(rs->Update());
  }
  return rs;
}

void setVat(SyLibEDokument& d, const std::vector<Vat>& vat) {
  d.ERacun_racun_pdv_oznaka.clear();
  d.ERacun_racun_pdv_stopa.clear();
  d.ERacun_racun_pdv_osnovica.clear();
  d.ERacun_racun_pdv_iznos.clear();
  d.ERacun_racun_pdv_eracuntki.clear();
  d.ERacun_racun_pdv_eracunhrtkn.clear();
  d.ERacun_racun_pdv_oosl.clear();
  for (const Vat& v : vat) {
    d.ERacun_racun_pdv_oznaka << v.oznaka;
    d.ERacun_racun_pdv_stopa << v.stopa;
    d.ERacun_racun_pdv_osnovica << v.osnovica;
    d.ERacun_racun_pdv_iznos << v.iznos;
    d.ERacun_racun_pdv_eracuntki << v.tki;
    d.ERacun_racun_pdv_eracunhrtkn << v.hrtkn;
    d.ERacun_racun_pdv_oosl << v.oosl;
  }
}

void setPnp(SyLibEDokument& d, const QStringList& stopa, const QStringList& osnovica,
            const QStringList& iznos) {
  d.ERacun_racun_pnp_stopa.clear();
  d.ERacun_racun_pnp_osnovica.clear();
  d.ERacun_racun_pnp_iznos.clear();
  for (const QString& s : stopa) d.ERacun_racun_pnp_stopa << s;
  for (const QString& s : osnovica) d.ERacun_racun_pnp_osnovica << s;
  for (const QString& s : iznos) d.ERacun_racun_pnp_iznos << s;
}

namespace {

Line wheat(const char* por = "P25", double stp = 25) {
  return {1,        "R",      "A1", "Pšenica ozima", "KG",    2.5, por, stp,
          "100.00", "250.00", 12.5, "31.25",         "218.75"};
}
Line transport(const char* por = "P13", double stp = 13) {
  return {2, "R", "B2", "Prijevoz", "USL", 1, por, stp, "100.00", "100.00", 0, "0", "100.00"};
}
// Twelve returnable packages at 0.10.
Line withFee(Line l) {
  l.vpn = "1.20";
  l.cpn = "0.10";
  return l;
}
Line textLine() {
  return {3, "T", "", "Tekstualna stavka", "", 0, "", 0, "0", "0", 0, "0", "0"};
}
const Vat kVat25{"P25", "25", "218.75", "54.69", "S", "PDV 25%", ""};
const Vat kVat13{"P13", "13", "100.00", "13.00", "S", "PDV 13%", ""};

void totals(SyLibEDokument& d, const char* vbp, const char* pdv, const char* vsp) {
  d.ERacun_racun_uk_vbp = money(vbp);
  d.ERacun_racun_uk_pdv = money(pdv);
  d.ERacun_racun_uk_vsp = money(vsp);
}

void negate(SyLibEDokument& d) {
  std::vector<Line> lines = {wheat(), transport()};
  for (Line& l : lines) {
    l.isp = QStringLiteral("POV");
    l.kol = -l.kol;
  }
  lines[0].pvbp = "-250.00";
  lines[0].ir = "-31.25";
  lines[0].vbp = "-218.75";
  lines[1].pvbp = "-100.00";
  lines[1].vbp = "-100.00";
  d.ERacun_racun_ppoz = lineRecordset(lines);
  setVat(d, {{"P25", "25", "-218.75", "-54.69", "S", "PDV 25%", ""},
             {"P13", "13", "-100.00", "-13.00", "S", "PDV 13%", ""}});
  totals(d, "-318.75", "-67.69", "-386.44");
}

}  // namespace

void baseInvoice(SyLibEDokument& d) {
  d.ERacun_racun_broj = QStringLiteral("12-1-1");
  d.ERacun_racun_datum = QStringLiteral("2024-05-10");
  d.ERacun_racun_vrijeme = QStringLiteral("10:15:00");
  d.ERacun_racun_dpla = QStringLiteral("2024-06-09");
  d.ERacun_racun_ddvo = QStringLiteral("2024-05-10");
  d.ERacun_racun_val = QStringLiteral("EUR");
  d.ERacun_racun_note = QStringLiteral("Napomena & <važno> 'hitno'");
  d.ERacun_racun_note_ibr = QStringLiteral("#IBR:1/IRA/12/2024#");
  d.ERacun_racun_vpl = QStringLiteral("Transakcijski račun");
  d.ERacun_racun_mpla = QStringLiteral(" HR01 12-2024 ");
  d.ERacun_racun_bnar = QStringLiteral("N-7");
  d.ERacun_racun_botp = QStringLiteral("OTP-3");
  d.ERacun_kupac_ugovor = QStringLiteral("UG-1");
  d.ERacun_dobavljac_naziv = QStringLiteral("Žitar d.o.o.");
  d.ERacun_dobavljac_ulica(QStringLiteral("  Glavna 1  "));
  d.ERacun_dobavljac_posta = QStringLiteral("31000");
  d.ERacun_dobavljac_mjesto = QStringLiteral("Osijek");
  d.ERacun_dobavljac_oib = QStringLiteral("12345678903");
  d.ERacun_dobavljac_kos = QStringLiteral("Ana Horvat");
  d.ERacun_dobavljac_email = QStringLiteral("ana@zitar.hr");
  d.ERacun_dobavljac_iban = QStringLiteral("HR1210010051863000160");
  d.ERacun_dobavljac_mb = QStringLiteral("1234567");
  d.ERacun_dobavljac_regsud = QStringLiteral("Trgovački sud u Osijeku");
  d.ERacun_dobavljac_regtka = QStringLiteral("20.000,00 EUR");
  d.ERacun_dobavljac_regcud = QStringLiteral("Ivo Ivić");
  d.ERacun_racun_oiboper = QStringLiteral("98765432106");
  d.ERacun_racun_oznoper = QStringLiteral("ANA");
  d.ERacun_kupac_naziv = QStringLiteral("Mlin & 'Pekara' <Sjever>");
  d.ERacun_kupac_ulica = QStringLiteral("Lučka 5");
  d.ERacun_kupac_posta = QStringLiteral("10000");
  d.ERacun_kupac_mjesto = QStringLiteral("Zagreb");
  d.ERacun_kupac_oib = QStringLiteral("11111111119");
  d.ERacun_kupac_email = QStringLiteral("racuni@mlin.hr");
  d.ERacun_primatelj_naziv = QStringLiteral("Skladište Sjever");
  d.ERacun_primatelj_ulica = QStringLiteral("Skladišna 2");
  d.ERacun_primatelj_posta = QStringLiteral("10000");
  d.ERacun_primatelj_mjesto = QStringLiteral("Zagreb");
  d.ERacun_pdffile_name = QStringLiteral("racun.pdf");
  d.ERacun_pdffile_binary = QStringLiteral("JVBERi0xLjQgdGVzdA==");
  d.ERacun_racun_ppoz = lineRecordset({wheat(), transport(), textLine()});
  setVat(d, {kVat25, kVat13});
  totals(d, "318.75", "67.69", "386.44");
}

const std::vector<Fixture>& fixtures() {
  static const std::vector<Fixture> list = {
      {"inv-method1.xml", "1", false, false, [](SyLibEDokument&) {}},
      {"inv-method2.xml", "2", false, false, [](SyLibEDokument&) {}},
      {"inv-method0-o.xml", "0", false, false,
       [](SyLibEDokument& d) {
         d.ERacun_racun_ppoz = lineRecordset({wheat("PO", 0), transport("PO", 0)});
         setVat(d, {{"PO", "0", "318.75", "0.00", "O", "NEOPOREZIVO", "Nije u sustavu PDV-a"}});
         totals(d, "318.75", "0", "318.75");
       }},
      // Outside VAT the return fee joins the one "O" group.
      {"inv-method0-fee.xml", "0", false, false,
       [](SyLibEDokument& d) {
         d.ERacun_racun_ppoz = lineRecordset({withFee(wheat("PO", 0)), transport("PO", 0)});
         setVat(d, {{"PO", "0", "318.75", "0.00", "O", "NEOPOREZIVO", "Nije u sustavu PDV-a"}});
         d.ERacun_racun_uk_vpn = money("1.20");
         totals(d, "318.75", "0", "319.95");
       }},
      {"inv-exempt-e.xml", "1", false, false,
       [](SyLibEDokument& d) {
         d.ERacun_racun_ppoz = lineRecordset({wheat(), transport("PE", 0)});
         setVat(d, {kVat25,
                    {"PE", "0", "100.00", "0.00", "E", "OSLOBOĐENO", "Oslobođeno prema čl. 39"}});
         totals(d, "318.75", "54.69", "373.44");
       }},
      {"inv-returnfee.xml", "1", false, false,
       [](SyLibEDokument& d) {
         d.ERacun_racun_ppoz = lineRecordset({withFee(wheat()), transport()});
         d.ERacun_racun_uk_vpn = money("1.20");
         totals(d, "318.75", "67.69", "387.64");
       }},
      {"inv-pnp1.xml", "1", true, false,
       [](SyLibEDokument& d) {
         d.ERacun_racun_ppoz = lineRecordset({wheat("PN3", 28), transport()});
         setVat(d, {{"PN3", "25", "218.75", "54.69", "S", "PDV 25%", ""}, kVat13});
         setPnp(d, {"3"}, {"218.75"}, {"6.56"});
         d.ERacun_racun_uk_pnp = money("6.56");
         totals(d, "318.75", "67.69", "393.00");
       }},
      {"inv-pnp2.xml", "1", true, false,
       [](SyLibEDokument& d) {
         d.ERacun_racun_ppoz = lineRecordset({wheat("PN3", 28), transport("PN4", 16)});
         setVat(d, {{"PN3", "25", "218.75", "54.69", "S", "PDV 25%", ""},
                    {"PN4", "13", "100.00", "13.00", "S", "PDV 13%", ""}});
         setPnp(d, {"3", "3"}, {"218.75", "100.00"}, {"6.56", "3.00"});
         d.ERacun_racun_uk_pnp = money("9.56");
         totals(d, "318.75", "67.69", "396.00");
       }},
      {"inv-fees-exempt.xml", "1", true, false,
       [](SyLibEDokument& d) {
         d.ERacun_racun_ppoz = lineRecordset({withFee(wheat("PN3", 28)), transport("PE", 0)});
         setVat(d, {{"PN3", "25", "218.75", "54.69", "S", "PDV 25%", ""},
                    {"PE", "0", "100.00", "0.00", "E", "OSLOBOĐENO", "Oslobođeno prema čl. 39"}});
         setPnp(d, {"3"}, {"218.75"}, {"6.56"});
         d.ERacun_racun_uk_vpn = money("1.20");
         d.ERacun_racun_uk_pnp = money("6.56");
         totals(d, "318.75", "54.69", "381.20");
       }},
      {"inv-advance21.xml", "1", false, false,
       [](SyLibEDokument& d) {
         d.ERacun_racun_tip = QStringLiteral("386");
         d.ERacun_racun_profileid = QStringLiteral("P4");
         d.ERacun_racun_rac_za_predujam = 21;
       }},
      {"inv-final22.xml", "1", false, false,
       [](SyLibEDokument& d) {
         d.ERacun_racun_rac_za_predujam = 22;
         d.ERacun_racun_ppoz = lineRecordset({wheat(),
                                              transport(),
                                              {4, "Z", "AV", "Predujam", "KOM", 1, "P25", 25,
                                               "200.00", "-200.00", 0, "0", "-200.00"}});
         d.ERacun_racun_uk_21_vsp = money("-250.00");
       }},
      {"inv-copy.xml", "1", false, false,
       [](SyLibEDokument& d) { d.ERacun_racun_kopija = QStringLiteral("true"); }},
      {"inv-billingref.xml", "1", false, false,
       [](SyLibEDokument& d) {
         d.ERacun_racun_ref_ind = 1;
         d.ERacun_racun_ref_rbr = QStringLiteral("11-1-1");
         d.ERacun_racun_ref_dat = QStringLiteral("2024-04-30");
         d.ERacun_racun_ref_txt = QStringLiteral("Ispravak & 'stari' <račun>");
       }},
      {"inv-foreign.xml", "1", false, false,
       [](SyLibEDokument& d) {
         d.ERacun_kupac_drzava = QStringLiteral("DEU");
         d.ERacun_kupac_oib = QStringLiteral("DE123456789");
       }},
      {"cn-direction4.xml", "1", false, true,
       [](SyLibEDokument& d) {
         d.ERacun_racun_tip = QStringLiteral("381");
         std::vector<Line> lines = {wheat(), transport()};
         for (Line& l : lines) l.isp = QStringLiteral("ODO");
         d.ERacun_racun_ppoz = lineRecordset(lines);
       }},
      {"cn-return.xml", "1", false, true,
       [](SyLibEDokument& d) {
         d.ERacun_racun_tip = QStringLiteral("381");
         negate(d);
       }},
  };
  return list;
}

QString xpath(const QString& file, const char* expr) {
  xmlDocPtr doc = xmlReadFile(QFile::encodeName(file).constData(), nullptr, XML_PARSE_NONET);
  if (!doc) return QStringLiteral("<unreadable>");
  xmlXPathContextPtr ctx = xmlXPathNewContext(doc);
  auto ns = [&](const char* p, const char* uri) {
    xmlXPathRegisterNs(ctx, BAD_CAST p, BAD_CAST uri);
  };
  ns("cbc", "urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2");
  ns("cac", "urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2");
  ns("ext", "urn:oasis:names:specification:ubl:schema:xsd:CommonExtensionComponents-2");
  ns("hrextac", "urn:mfin.gov.hr:schema:xsd:HRExtensionAggregateComponents-1");
  xmlNodePtr root = xmlDocGetRootElement(doc);
  if (root && root->ns) ns("u", reinterpret_cast<const char*>(root->ns->href));
  QStringList out;
  if (xmlXPathObjectPtr r = xmlXPathEvalExpression(BAD_CAST expr, ctx)) {
    if (r->type == XPATH_NUMBER) out << QString::number(r->floatval);
    if (r->type == XPATH_STRING)
      out << QString::fromUtf8(reinterpret_cast<const char*>(r->stringval));
    if (r->type == XPATH_NODESET && r->nodesetval)
      for (int i = 0; i < r->nodesetval->nodeNr; ++i) {
        xmlChar* t = xmlNodeGetContent(r->nodesetval->nodeTab[i]);
        out << QString::fromUtf8(reinterpret_cast<const char*>(t));
        xmlFree(t);
      }
    xmlXPathFreeObject(r);
  } else {
    out << QStringLiteral("<bad xpath>");
  }
  xmlXPathFreeContext(ctx);
  xmlFreeDoc(doc);
  return out.join(QLatin1Char('|'));
}
