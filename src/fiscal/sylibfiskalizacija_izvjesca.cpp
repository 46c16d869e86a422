// The fiscalisation 2.0 reports of e-invoices, payments, rejections and deliveries.
#include <libxml/tree.h>
#include "company/recordset.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "fiscal/fiscalxml.h"
#include "fiscal/sylibfiskalizacija.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");
constexpr const char* kFisNs = "http://www.porezna-uprava.gov.hr/fin/2024/types/eFiskalizacija";
constexpr const char* kEizNs = "http://www.porezna-uprava.gov.hr/fin/2024/types/eIzvjestavanje";
constexpr const char* kSoapNs = "http://schemas.xmlsoap.org/soap/envelope/";

// A column the recordset lacks reads as Null, written as the empty text.
QVariant field(Recordset* rs, const char* name) {
  const QString n = QLatin1String(name);
  return rs && rs->FieldIndex(n) >= 0 ? rs->Fields(n).Value() : QVariant();
}

QString number(const QVariant& v, const char* pattern) {
  if (v.userType() == qMetaTypeId<Currency>())
    return sy_format::FormatPoint(v.value<Currency>(), QLatin1String(pattern));
  return sy_format::FormatPoint(v.toDouble(), QLatin1String(pattern));
}

// Writes the lines of one report: prefix and indentation given once.
class Lines {
 public:
  explicit Lines(const char* prefix) : p_(QLatin1String(prefix)) {}
  void open(int indent, const QString& name) {
    raw(indent, QLatin1Char('<') + p_ + QLatin1Char(':') + name + QLatin1Char('>'));
  }
  void close(int indent, const QString& name) {
    raw(indent, QStringLiteral("</") + p_ + QLatin1Char(':') + name + QLatin1Char('>'));
  }
  void value(int indent, const QString& name, const QString& v) {
    const QString e = p_ + QLatin1Char(':') + name;
    raw(indent, QLatin1Char('<') + e + QLatin1Char('>') + fiscal_xml::Escape(v) +
                    QStringLiteral("</") + e + QLatin1Char('>'));
  }
  void text(int indent, const QString& name, Recordset* rs, const char* column) {
    value(indent, name, field(rs, column).toString());
  }
  void amount(int indent, const QString& name, Recordset* rs, const char* column) {
    value(indent, name, number(field(rs, column), "###########0.00"));
  }
  void rate(int indent, const QString& name, Recordset* rs, const char* column) {
    value(indent, name, number(field(rs, column), "##0.00"));
  }
  void date(int indent, const QString& name, Recordset* rs, const char* column) {
    value(indent, name, field(rs, column).toDate().toString(QStringLiteral("yyyy-MM-dd")));
  }
  void raw(int indent, const QString& text) {
    out += QString(indent, QLatin1Char(' ')) + text + kCrLf;
  }
  QString out;

 private:
  QString p_;
};

// Every row of a recordset, first to last; none when it is missing or not open.
template <class F>
void eachRow(Recordset* rs, F f) {
  if (!rs || !rs->IsOpen() || rs->RecordCount() == 0) return;
  for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) f();
}

QString sendTime(const QDateTime& now) {
  return now.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")) + QStringLiteral(".1234");
}

QStringList fourFields(const QByteArray& reply, const char* prefix) {
  QStringList out;
  const fiscal_xml::Doc doc = fiscal_xml::Parse(reply);
  for (const char* name : {"datumVrijemeSlanja", "idZahtjeva", "prihvacenZahtjev", "greska"})
    out << (doc ? fiscal_xml::Text(
                      fiscal_xml::FindQualified(xmlDocGetRootElement(doc.get()), prefix, name))
                : QString());
  return out;
}

struct Report {
  const char* prefix;
  const char* ns;
  const char* request;
  const char* answer;
};

const Report& report(SyLibFiskalizacija::Izvjesce kind) {
  static const Report r[] = {
      {"fis", kFisNs, "EvidentirajERacunZahtjev", "EvidentirajERacunOdgovor"},
      {"eiz", kEizNs, "EvidentirajNaplatuZahtjev", "EvidentirajNaplatuOdgovor"},
      {"eiz", kEizNs, "EvidentirajOdbijanjeZahtjev", "EvidentirajOdbijanjeOdgovor"},
      {"eiz", kEizNs, "EvidentirajIsporukuZaKojuNijeIzdanERacunZahtjev",
       "EvidentirajIsporukuZaKojuNijeIzdanERacunOdgovor"},
  };
  return r[int(kind)];
}

}  // namespace

QString SyLibFiskalizacija::IzvjesceTekst(Izvjesce kind, const QDateTime& now) const {
  const Report& r = report(kind);
  const QString p = QLatin1String(r.prefix);
  const QString request = QLatin1String(r.request);
  Lines l(r.prefix);
  l.out = QStringLiteral("<?xml version='1.0' encoding='UTF-8' standalone='no'?>") + kCrLf;
  l.raw(0, QStringLiteral("<soapenv:Envelope xmlns:soapenv='") + QLatin1String(kSoapNs) +
               QStringLiteral("' xmlns:") + p + QStringLiteral("='") + QLatin1String(r.ns) +
               QStringLiteral("'>"));
  l.raw(2, QStringLiteral("<soapenv:Header/>"));
  l.raw(2, QStringLiteral("<soapenv:Body>"));
  l.raw(4, QLatin1Char('<') + p + QLatin1Char(':') + request + QLatin1Char(' ') + p +
               QStringLiteral(":id='id-") + fiscal_xml::Escape(Fiskalizacija_Sys_Uuid) +
               QStringLiteral("'>"));
  l.open(6, QStringLiteral("Zaglavlje"));
  l.value(8, QStringLiteral("datumVrijemeSlanja"), sendTime(now));
  Recordset* zag = Fiskalizacija_eRacun_Zag;
  const bool eRacun = kind == Izvjesce::ERacun;
  if (eRacun || kind == Izvjesce::Isporuka) {
    if (eRacun)
      l.text(8, QStringLiteral("vrstaERacuna"), zag, "ZAG_VRSTAERACUNA");
    else
      l.value(8, QStringLiteral("vrstaRacuna"), QStringLiteral("IR"));
    l.close(6, QStringLiteral("Zaglavlje"));
    const QString doc = eRacun ? QStringLiteral("ERacun") : QStringLiteral("Racun");
    l.open(6, doc);
    l.text(8, QStringLiteral("brojDokumenta"), zag, "ZAG_BROJDOKUMENTA");
    l.date(8, QStringLiteral("datumIzdavanja"), zag, "ZAG_DATUMIZDAVANJA");
    l.text(8, QStringLiteral("vrstaDokumenta"), zag, "ZAG_VRSTADOKUMENTA");
    l.text(8, eRacun ? QStringLiteral("valutaERacuna") : QStringLiteral("valutaRacuna"), zag,
           "ZAG_VALUTAERACUNA");
    if (eRacun)
      l.date(8, QStringLiteral("datumDospijecaPlacanja"), zag, "ZAG_DATUMDOSPIJECAPLACANJA");
    l.text(8, QStringLiteral("vrstaPoslovnogProcesa"), zag, "ZAG_VRSTAPOSLOVNOGPROCESA");
    l.open(8, QStringLiteral("Izdavatelj"));
    l.text(10, QStringLiteral("ime"), zag, "ZAG_IZDAVATELJ_IME");
    l.text(10, QStringLiteral("oibPorezniBroj"), zag, "ZAG_IZDAVATELJ_OIBPOREZNIBROJ");
    if (eRacun) l.text(10, QStringLiteral("oibOperatera"), zag, "ZAG_IZDAVATELJ_OIBPOREZNIBROJ");
    l.close(8, QStringLiteral("Izdavatelj"));
    l.open(8, QStringLiteral("Primatelj"));
    l.text(10, QStringLiteral("ime"), zag, "ZAG_PRIMATELJ_IME");
    l.text(10, QStringLiteral("oibPorezniBroj"), zag, "ZAG_PRIMATELJ_OIBPOREZNIBROJ");
    l.close(8, QStringLiteral("Primatelj"));
    if (eRacun) {
      l.open(8, QStringLiteral("PrijenosSredstava"));
      l.text(10, QStringLiteral("identifikatorRacunaZaPlacanje"), zag,
             "ZAG_IDENTIFIKATORRACUNAZAPLACANJE");
      l.close(8, QStringLiteral("PrijenosSredstava"));
    }
    l.open(8, QStringLiteral("DokumentUkupanIznos"));
    l.amount(10, QStringLiteral("neto"), zag, "ZAG_DOKUMENTUKUPANIZNOS_NETO");
    l.amount(10, QStringLiteral("iznosBezPdv"), zag, "ZAG_DOKUMENTUKUPANIZNOS_IZNOSBEZPDV");
    l.amount(10, QStringLiteral("pdv"), zag, "ZAG_DOKUMENTUKUPANIZNOS_PDV");
    l.amount(10, QStringLiteral("iznosSPdv"), zag, "ZAG_DOKUMENTUKUPANIZNOS_IZNOSSPDV");
    if (eRacun)
      l.amount(10, QStringLiteral("placeniIznos"), zag, "ZAG_DOKUMENTUKUPANIZNOS_PLACENIIZNOS");
    l.amount(10, QStringLiteral("iznosKojiDospijevaZaPlacanje"), zag,
             "ZAG_DOKUMENTUKUPANIZNOS_IZNOSKOJIDOSPIJEVAZAPLACANJE");
    l.close(8, QStringLiteral("DokumentUkupanIznos"));
    Recordset* pdv = Fiskalizacija_eRacun_Pdv;
    eachRow(pdv, [&] {
      l.open(8, QStringLiteral("RaspodjelaPdv"));
      l.text(10, QStringLiteral("kategorijaPdv"), pdv, "PDV_KATEGORIJAPDV");
      l.amount(10, QStringLiteral("oporeziviIznos"), pdv, "PDV_OPOREZIVIIZNOS");
      l.amount(10, QStringLiteral("iznosPoreza"), pdv, "PDV_IZNOSPOREZA");
      l.rate(10, QStringLiteral("stopa"), pdv, "PDV_STOPA");
      l.close(8, QStringLiteral("RaspodjelaPdv"));
    });
    Recordset* poz = Fiskalizacija_eRacun_Poz;
    const QString item = eRacun ? QStringLiteral("StavkaERacuna") : QStringLiteral("StavkaRacuna");
    eachRow(poz, [&] {
      l.open(8, item);
      l.value(10, QStringLiteral("kolicina"),
              number(field(poz, "POZ_KOLICINA"), "###########0.000"));
      l.text(10, QStringLiteral("jedinicaMjere"), poz, "POZ_JEDINICAMJERE");
      if (eRacun) l.amount(10, QStringLiteral("neto"), poz, "POZ_ARTIKLNETOCIJENA");
      l.value(10, QStringLiteral("artiklNetoCijena"),
              number(field(poz, "POZ_ARTIKLNETOCIJENA"), "###########0.000000"));
      if (eRacun) {
        l.value(10, QStringLiteral("artiklOsnovnaKolicina"), QStringLiteral("1.000"));
        l.text(10, QStringLiteral("artiklJedinicaMjereZaOsnovnuKolicinu"), poz,
               "POZ_JEDINICAMJERE");
      }
      l.text(10, QStringLiteral("artiklKategorijaPdv"), poz, "POZ_ARTIKLKATEGORIJAPDV");
      l.rate(10, QStringLiteral("artiklStopaPdv"), poz, "POZ_ARTIKLSTOPAPDV");
      l.text(10, QStringLiteral("artiklNaziv"), poz, "POZ_ARTIKLNAZIV");
      l.open(10, QStringLiteral("ArtiklIdentifikatorKlasifikacija"));
      l.text(12, QStringLiteral("identifikatorKlasifikacije"), poz,
             "POZ_IDENTIFIKATORKLASIFIKACIJE");
      l.text(12, QStringLiteral("identifikatorSheme"), poz, "POZ_IDENTIFIKATORSHEME");
      l.value(12, QStringLiteral("verzijaSheme"), QStringLiteral("1"));
      l.close(10, QStringLiteral("ArtiklIdentifikatorKlasifikacija"));
      l.close(8, item);
    });
    l.value(8, QStringLiteral("indikatorKopije"), QStringLiteral("false"));
    l.close(6, doc);
  } else if (kind == Izvjesce::Naplata) {
    l.close(6, QStringLiteral("Zaglavlje"));
    Recordset* rs = Fiskalizacija_eIzv_Naplata;
    eachRow(rs, [&] {
      l.open(6, QStringLiteral("Naplata"));
      l.text(8, QStringLiteral("brojDokumenta"), rs, "NAPLATA_BROJDOKUMENTA");
      l.date(8, QStringLiteral("datumIzdavanja"), rs, "NAPLATA_DATUMIZDAVANJA");
      l.text(8, QStringLiteral("oibPorezniBrojIzdavatelja"), rs,
             "NAPLATA_OIBPOREZNIBROJIZDAVATELJA");
      l.text(8, QStringLiteral("oibPorezniBrojPrimatelja"), rs, "NAPLATA_OIBPOREZNIBROJPRIMATELJA");
      l.date(8, QStringLiteral("datumNaplate"), rs, "NAPLATA_DATUMNAPLATE");
      l.amount(8, QStringLiteral("naplaceniIznos"), rs, "NAPLATA_NAPLACENIIZNOS");
      l.text(8, QStringLiteral("nacinPlacanja"), rs, "NAPLATA_NACINPLACANJA");
      l.close(6, QStringLiteral("Naplata"));
    });
  } else {
    l.close(6, QStringLiteral("Zaglavlje"));
    Recordset* rs = Fiskalizacija_eIzv_Odbijanje;
    eachRow(rs, [&] {
      l.open(6, QStringLiteral("Odbijanje"));
      l.text(8, QStringLiteral("brojDokumenta"), rs, "ODBIJANJE_BROJDOKUMENTA");
      l.date(8, QStringLiteral("datumIzdavanja"), rs, "ODBIJANJE_DATUMIZDAVANJA");
      l.text(8, QStringLiteral("oibPorezniBrojIzdavatelja"), rs,
             "ODBIJANJE_OIBPOREZNIBROJIZDAVATELJA");
      l.text(8, QStringLiteral("oibPorezniBrojPrimatelja"), rs,
             "ODBIJANJE_OIBPOREZNIBROJPRIMATELJA");
      l.date(8, QStringLiteral("datumOdbijanja"), rs, "ODBIJANJE_DATUMODBIJANJA");
      l.text(8, QStringLiteral("vrstaRazlogaOdbijanja"), rs, "ODBIJANJE_VRSTARAZLOGAODBIJANJA");
      l.text(8, QStringLiteral("razlogOdbijanja"), rs, "ODBIJANJE_RAZLOGODBIJANJA");
      l.close(6, QStringLiteral("Odbijanje"));
    });
  }
  // The payment report closes its request three blanks in, as its layout has it.
  l.raw(kind == Izvjesce::Naplata ? 3 : 4,
        QStringLiteral("</") + p + QLatin1Char(':') + request + QLatin1Char('>'));
  l.raw(2, QStringLiteral("</soapenv:Body>"));
  l.raw(0, QStringLiteral("</soapenv:Envelope>"));
  return l.out;
}

bool SyLibFiskalizacija::izvjesce(Izvjesce kind) {
  const Report& r = report(kind);
  start();
  Fiskalizacija_Sys_Uuid.clear();
  if (!Fiskalizacija_Cert_Apl_Certificate.IsLoaded()) {
    Fiskalizacija_Cis_Razlog = Fiskalizacija_Cert_Greska.isEmpty()
                                   ? QStringLiteral("Certifikat za fiskalizaciju 2.0 nije učitan.")
                                   : Fiskalizacija_Cert_Greska;
    return false;
  }
  auto comp = factory_(postavke_);
  comp->SetCisUrl(Fiskalizacija_Cis_Url);
  Fiskalizacija_Sys_Uuid = comp->GenerirajUuid();
  const QByteArray text = IzvjesceTekst(kind, QDateTime::currentDateTime()).toUtf8();
  saveCopy(QLatin1String(r.request), text);
  // Nothing goes out unsigned: a report that cannot be signed is not sent.
  const fiscal_xml::Doc doc = fiscal_xml::Parse(text, 16 * fiscal_xml::kMaxReply);
  xmlNode* element =
      doc ? fiscal_xml::Find(xmlDocGetRootElement(doc.get()), r.ns, r.request) : nullptr;
  QString why;
  if (!element ||
      !fiscal_xml::SignEnveloped(doc.get(), element, "id", r.ns, Fiskalizacija_Cert_Apl_Certificate,
                                 fiscal_xml::Digest::Sha256, &why)) {
    FiskalOdgovor o;
    o.razlog = QStringLiteral("Izvješće nije moguće potpisati pa nije poslano.");
    o.detalj = element ? why : QStringLiteral("the report does not parse");
    finish(o);
    return false;
  }
  const QByteArray signedText = fiscal_xml::SerializeDoc(doc.get());
  saveCopy(QLatin1String(r.request) + QStringLiteral("Sign"), signedText);
  const FiskalOdgovor o =
      comp->PosaljiIzvjesce(signedText, QLatin1String(r.answer), Fiskalizacija_Sys_Uuid);
  saveCopy(QLatin1String(r.answer), o.tekst);
  finish(o);
  if (o.ishod == FiskalIshod::Odbijeno) {
    Fiskalizacija_Cis_HttpWebRequest_Status =
        comp->DohvatiSifruGreske(o.tekst, QLatin1String(r.answer));
    Fiskalizacija_Cis_HttpWebRequest_StatusText =
        comp->DohvatiPorukuGreske(o.tekst, QLatin1String(r.answer));
  }
  return o.ishod == FiskalIshod::Prihvaceno;
}

bool SyLibFiskalizacija::Fiskalizacija_Cis_EvidentirajERacunZahtjev() {
  return izvjesce(Izvjesce::ERacun);
}
bool SyLibFiskalizacija::Fiskalizacija_Cis_EvidentirajNaplatuZahtjev() {
  return izvjesce(Izvjesce::Naplata);
}
bool SyLibFiskalizacija::Fiskalizacija_Cis_EvidentirajOdbijanjeZahtjev() {
  return izvjesce(Izvjesce::Odbijanje);
}
bool SyLibFiskalizacija::Fiskalizacija_Cis_EvidentirajIsporukuZaKojuNijeIzdanERacunZahtjev() {
  return izvjesce(Izvjesce::Isporuka);
}

QStringList SyLibFiskalizacija::Fiskalizacija_Cis_EvidentirajERacunOdgovor(
    const QByteArray& reply) {
  return fourFields(reply, "fis");
}
QStringList SyLibFiskalizacija::Fiskalizacija_Cis_EvidentirajNaplatuOdgovor(
    const QByteArray& reply) {
  return fourFields(reply, "eizv");
}
// Answered in the same form as the other reports of the eIzvjestavanje family.
QStringList SyLibFiskalizacija::Fiskalizacija_Cis_EvidentirajOdbijanjeOdgovor(
    const QByteArray& reply) {
  return fourFields(reply, "eiz");
}
QStringList SyLibFiskalizacija::Fiskalizacija_Cis_EvidentirajIsporukuZaKojuNijeIzdanERacunOdgovor(
    const QByteArray& reply) {
  return fourFields(reply, "eiz");
}
