#include "fiscal/fiskalkomponenta.h"

#include <libxml/tree.h>
#include <QFileInfo>
#include <QUuid>
#include "fiscal/fiscalcertificate.h"
#include "fiscal/fiscalxml.h"
#include "services/net/netclient.h"

namespace {

// libcurl's code of a transfer that ran out of time.
constexpr int kTimedOut = 28;

const QByteArray kEnvelopeStart =
    "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\">"
    "<soapenv:Body>";
const QByteArray kEnvelopeEnd = "</soapenv:Body></soapenv:Envelope>";

// The first element of that local name under `from`, whatever its namespace.
xmlNode* findLocal(xmlNode* from, const char* local) {
  for (xmlNode* n = from; n; n = n->next) {
    if (n->type != XML_ELEMENT_NODE) continue;
    if (xmlStrEqual(n->name, reinterpret_cast<const xmlChar*>(local))) return n;
    if (xmlNode* inner = findLocal(n->children, local)) return inner;
  }
  return nullptr;
}

// The text of the first element of that local name inside the answer of that name.
QString answerField(const QByteArray& reply, const QString& answerName, const char* field) {
  const fiscal_xml::Doc doc = fiscal_xml::Parse(reply);
  if (!doc) return QString();
  xmlNode* answer = findLocal(xmlDocGetRootElement(doc.get()), answerName.toUtf8().constData());
  return answer ? fiscal_xml::Text(findLocal(answer->children, field)).trimmed() : QString();
}

// The ID attribute of an answer element: "Id" or "id", in any namespace.
const char* idAttribute(xmlNode* answer) {
  for (xmlAttr* a = answer->properties; a; a = a->next) {
    if (xmlStrEqual(a->name, reinterpret_cast<const xmlChar*>("Id"))) return "Id";
    if (xmlStrEqual(a->name, reinterpret_cast<const xmlChar*>("id"))) return "id";
  }
  return nullptr;
}

FiskalOdgovor notSent(const QString& why, const QString& detail) {
  FiskalOdgovor o;
  o.ishod = FiskalIshod::NijePoslano;
  o.razlog = why;
  o.detalj = detail;
  return o;
}

}  // namespace

QString CisKomponenta::GenerirajUuid() {
  return QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
}

QString CisKomponenta::ZastitniKodIzracunCertifikatDatoteka(
    const FiscalCertificate& cert, const QString& oib, const QString& dateTime,
    const QString& number, const QString& premises, const QString& device, const QString& total) {
  return ZastitniKod(cert, oib, dateTime, number, premises, device, total);
}

FiskalOdgovor CisKomponenta::post(const QByteArray& envelope) {
  FiskalOdgovor o;
  const net::Result r = net::Post(p_.url, {{"Content-Type", "text/xml; charset=utf-8"}}, envelope,
                                  p_.caFile, &o.tekst, p_.timeout);
  o.httpStatus = r.status;
  if (r.ok) {
    o.ishod = FiskalIshod::Prihvaceno;
    return o;
  }
  o.tekst.clear();
  o.detalj = r.detail;
  if (r.code == kTimedOut) {
    o.ishod = FiskalIshod::BezOdgovora;
    o.razlog = QStringLiteral("Porezna uprava nije odgovorila u ") + QString::number(p_.timeout) +
               QStringLiteral(" s; nije poznato je li zahtjev zaprimljen.");
  } else {
    o.ishod = FiskalIshod::NijePoslano;
    o.razlog = r.error;
  }
  return o;
}

void CisKomponenta::Provjeri(FiskalOdgovor* o, const QString& answerName, const QString& messageId,
                             bool signedAnswer) {
  auto bad = [o](const QString& why, const QString& detail) {
    o->ishod = FiskalIshod::NeispravanOdgovor;
    o->razlog = why;
    o->detalj = detail;
  };
  if (p_.serviceCert.isEmpty())
    return bad(QStringLiteral("Odgovor porezne uprave nije prihvaćen: u postavkama nije zadan "
                              "certifikat usluge (") +
                   QLatin1String(cis_postavke::kServiceCertKey) + QStringLiteral(")."),
               QStringLiteral("no service certificate configured"));
  const fiscal_xml::Doc doc = fiscal_xml::Parse(o->tekst);
  xmlNode* answer =
      doc ? findLocal(xmlDocGetRootElement(doc.get()), answerName.toUtf8().constData()) : nullptr;
  if (!answer)
    return bad(QStringLiteral("Odgovor porezne uprave nije ispravan (HTTP ") +
                   QString::number(o->httpStatus) + QStringLiteral(")."),
               QStringLiteral("no ") + answerName + QStringLiteral(" in the reply"));
  if (signedAnswer) {
    QString why;
    const char* id = idAttribute(answer);
    if (!id || !fiscal_xml::VerifyEnveloped(doc.get(), answer, id, p_.serviceCert, &why))
      return bad(QStringLiteral("Potpis odgovora porezne uprave nije ispravan."),
                 id ? why : QStringLiteral("the answer carries no ID"));
  }
  xmlNode* idNode = findLocal(answer->children, "IdPoruke");
  if (!idNode) idNode = findLocal(answer->children, "idZahtjeva");
  if (fiscal_xml::Text(idNode).trimmed() != messageId)
    return bad(QStringLiteral("Odgovor porezne uprave ne pripada poslanom zahtjevu."),
               QStringLiteral("message id of the reply differs from ") + messageId);
  o->ishod = FiskalIshod::Prihvaceno;
}

FiskalOdgovor CisKomponenta::PosaljiSoapPorukuCertifikatDatoteka(const QByteArray& request,
                                                                 const FiscalCertificate& cert,
                                                                 const QString& answerName,
                                                                 const QString& messageId) {
  fiscal_xml::Doc doc = fiscal_xml::Parse(request, 16 * fiscal_xml::kMaxReply);
  if (!doc)
    return notSent(QStringLiteral("Zahtjev nije ispravan XML i nije poslan."),
                   QStringLiteral("request does not parse"));
  QString why;
  xmlNode* root = xmlDocGetRootElement(doc.get());
  if (!fiscal_xml::SignEnveloped(doc.get(), root, "Id", nullptr, cert, fiscal_xml::Digest::Sha1,
                                 &why))
    return notSent(QStringLiteral("Zahtjev nije moguće potpisati pa nije poslan."), why);
  FiskalOdgovor o = post(kEnvelopeStart + fiscal_xml::Serialize(root) + kEnvelopeEnd);
  if (o.ishod != FiskalIshod::Prihvaceno) return o;
  Provjeri(&o, answerName, messageId, true);
  if (o.ishod != FiskalIshod::Prihvaceno) return o;
  if (!answerField(o.tekst, answerName, "SifraGreske").isEmpty()) {
    o.ishod = FiskalIshod::Odbijeno;
    o.razlog = DohvatiSifruGreske(o.tekst, answerName) + QStringLiteral(": ") +
               DohvatiPorukuGreske(o.tekst, answerName);
  } else if (answerName == QLatin1String("RacunOdgovor") && DohvatiJir(o.tekst).isEmpty()) {
    o.ishod = FiskalIshod::NeispravanOdgovor;
    o.razlog = QStringLiteral("Odgovor porezne uprave nema ni JIR ni grešku.");
  }
  return o;
}

FiskalOdgovor CisKomponenta::PosaljiEcho(const QString& text) {
  const QByteArray body = "<tns:EchoRequest xmlns:tns=\"" + QByteArray(kF73Ns) + "\">" +
                          fiscal_xml::Escape(text).toUtf8() + "</tns:EchoRequest>";
  FiskalOdgovor o = post(kEnvelopeStart + body + kEnvelopeEnd);
  // The service does not sign its echo and it carries no message id: what is checked is that
  // it is an echo answer at all (and, as for every reply, that the settings name the service).
  if (o.ishod == FiskalIshod::Prihvaceno)
    Provjeri(&o, QStringLiteral("EchoResponse"), QString(), false);
  return o;
}

FiskalOdgovor CisKomponenta::PosaljiIzvjesce(const QByteArray& signedReport,
                                             const QString& answerName, const QString& messageId) {
  FiskalOdgovor o = post(signedReport);
  if (o.ishod != FiskalIshod::Prihvaceno) return o;
  Provjeri(&o, answerName, messageId, true);
  if (o.ishod != FiskalIshod::Prihvaceno) return o;
  if (answerField(o.tekst, answerName, "prihvacenZahtjev") != QLatin1String("true")) {
    o.ishod = FiskalIshod::Odbijeno;
    o.razlog = answerField(o.tekst, answerName, "greska");
  }
  return o;
}

QString CisKomponenta::DohvatiJir(const QByteArray& reply) {
  return answerField(reply, QStringLiteral("RacunOdgovor"), "Jir");
}

QString CisKomponenta::DohvatiSifruGreske(const QByteArray& reply, const QString& answerName) {
  const QString code = answerField(reply, answerName, "SifraGreske");
  return code.isEmpty() ? answerField(reply, answerName, "sifraGreske") : code;
}

QString CisKomponenta::DohvatiPorukuGreske(const QByteArray& reply, const QString& answerName) {
  const QString text = answerField(reply, answerName, "PorukaGreske");
  return text.isEmpty() ? answerField(reply, answerName, "greska") : text;
}
