#include "fiscal/sylibfiskalizacija.h"

#include <libxml/tree.h>
#include <QDir>
#include <QFile>
#include "company/dbconnection.h"
#include "company/dbfirstrow.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "core/sy_secret.h"
#include "fiscal/fiscalxml.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString amount(Currency v) {
  return sy_format::FormatPoint(v, QStringLiteral("###########0.00"));
}

QString rate(double v) {
  return sy_format::FormatPoint(v, QStringLiteral("##0.00"));
}

QString date(const QDate& d) {
  return d.toString(QStringLiteral("dd.MM.yyyy"));
}

// One line holding a value: indentation, the element, the escaped value.
QString line(int indent, const char* element, const QString& value) {
  const QString e = QLatin1String(element);
  return QString(indent, QLatin1Char(' ')) + QLatin1Char('<') + e + QLatin1Char('>') +
         fiscal_xml::Escape(value) + QStringLiteral("</") + e + QLatin1Char('>') + kCrLf;
}

QString tag(int indent, const QString& text) {
  return QString(indent, QLatin1Char(' ')) + text + kCrLf;
}

// The tax groups of the VAT and consumption-tax blocks, or the named ones of other taxes.
QString porezi(const QStringList* names, const QList<double>& rates, const QList<Currency>& bases,
               const QList<Currency>& taxes) {
  QString out;
  for (qsizetype i = 0; i < rates.size(); ++i) {
    out += tag(6, QStringLiteral("<tns:Porez>"));
    if (names) out += line(8, "tns:Naziv", names->value(i));
    out += line(8, "tns:Stopa", rate(rates.value(i)));
    out += line(8, "tns:Osnovica", amount(bases.value(i)));
    out += line(8, "tns:Iznos", amount(taxes.value(i)));
    out += tag(6, QStringLiteral("</tns:Porez>"));
  }
  return out;
}

const QString kCertMissing = QStringLiteral(
    "Fiskalizacija - Aplikacijski certifikat nije pronađen (Menu->Matični podaci->Podaci o "
    "firmi->Digitalni certifikati).");

}  // namespace

SyLibFiskalizacija::SyLibFiskalizacija(DbConnection* conn)
    : SyLibFiskalizacija(cis_postavke::Procitaj(conn),
                         [](const CisPostavke& p) { return std::make_unique<CisKomponenta>(p); }) {
  if (conn) Fiskalizacija_Cert_Read(*conn);
}

SyLibFiskalizacija::SyLibFiskalizacija(CisPostavke postavke, KomponentaFactory factory)
    : postavke_(std::move(postavke)), factory_(std::move(factory)) {
  Fiskalizacija_Cis_Url = postavke_.url;
  const QDateTime now = QDateTime::currentDateTime();
  Fiskalizacija_Racun_Dat = now.date();
  Fiskalizacija_Racun_Vrijeme = now.time().toString(QStringLiteral("HH:mm:ss"));
}

bool SyLibFiskalizacija::Fiskalizacija_Cert_Read(DbConnection& conn) {
  Fiskalizacija_Cert_Apl_Certificate = FiscalCertificate();
  const QString prefix = Fiskalizacija_Cis_Fis == 1   ? QStringLiteral("CERT_FPC_")
                         : Fiskalizacija_Cis_Fis == 2 ? QStringLiteral("CERT_FPC20_")
                                                      : QString();
  const DbFirstRow row =
      prefix.isEmpty() ? DbFirstRow{}
                       : QueryFirstRow(conn, QStringLiteral("SELECT * FROM CERT ORDER BY AUTOID"));
  if (!row.found()) {
    Fiskalizacija_Cert_Greska = kCertMissing;
    return false;
  }
  auto text = [&](const char* column) {
    return row.value(prefix + QLatin1String(column)).toString().trimmed();
  };
  Fiskalizacija_Cert_Apl_Store = qint16(row.value(prefix + QStringLiteral("STORE")).toInt());
  Fiskalizacija_Cert_Apl_Filename = text("FILENAME");
  Fiskalizacija_Cert_Apl_Subject = text("SUBJECT");
  Fiskalizacija_Cert_Apl_SubjectName = text("SUBJECTNAME");
  Fiskalizacija_Cert_Apl_SubjectName_Oib = text("SUBJECTNAME_OIB");
  Fiskalizacija_Cert_Apl_Issuer = text("ISSUER");
  Fiskalizacija_Cert_Apl_IssuerName = text("ISSUERNAME");
  Fiskalizacija_Cert_Apl_ValidToDate = row.value(prefix + QStringLiteral("VALIDTODATE")).toDate();
  Fiskalizacija_Cert_Apl_X509Certificate = text("X509CERTIFICATE");
  Fiskalizacija_Cert_Apl_SerialNumber = text("SERIALNUMBER");
  Fiskalizacija_Cert_Apl_Filekey.clear();
  // A password this workstation cannot read stops here: never tried as an empty one.
  QString why;
  if (!sy_secret::Unprotect(text("FILEKEY"), &Fiskalizacija_Cert_Apl_Filekey, &why)) {
    Fiskalizacija_Cert_Greska = why;
    return false;
  }
  // There is no certificate store on this platform: the certificate is always its file.
  if (Fiskalizacija_Cert_Apl_Filename.isEmpty()) {
    Fiskalizacija_Cert_Greska = kCertMissing;
    return false;
  }
  return Fiskalizacija_Cert_Load(Fiskalizacija_Cert_Apl_Filename, Fiskalizacija_Cert_Apl_Filekey);
}

bool SyLibFiskalizacija::Fiskalizacija_Cert_Load(const QString& file, const QString& password) {
  Fiskalizacija_Cert_Greska.clear();
  if (!Fiskalizacija_Cert_Apl_Certificate.Load(file, password, QDate::currentDate(),
                                               &Fiskalizacija_Cert_Greska))
    return false;
  Fiskalizacija_Cert_Apl_Filename = file;
  Fiskalizacija_Cert_Apl_Filekey = password;
  const sy_certificate::Info& i = Fiskalizacija_Cert_Apl_Certificate.info();
  Fiskalizacija_Cert_Apl_Subject = i.subject;
  Fiskalizacija_Cert_Apl_SubjectName = i.subjectName;
  if (Fiskalizacija_Cert_Apl_SubjectName_Oib.isEmpty())
    Fiskalizacija_Cert_Apl_SubjectName_Oib = i.subjectOib;
  Fiskalizacija_Cert_Apl_Issuer = i.issuer;
  Fiskalizacija_Cert_Apl_IssuerName = i.issuerName;
  Fiskalizacija_Cert_Apl_ValidToDate = i.validTo;
  Fiskalizacija_Cert_Apl_X509Certificate = i.x509Base64;
  Fiskalizacija_Cert_Apl_SerialNumber = i.serialNumber;
  return true;
}

QString SyLibFiskalizacija::zaglavlje(const QDateTime& now) const {
  return tag(2, QStringLiteral("<tns:Zaglavlje>")) +
         line(4, "tns:IdPoruke", Fiskalizacija_Sys_Uuid) +
         line(4, "tns:DatumVrijeme",
              date(now.date()) + QLatin1Char('T') +
                  now.time().toString(QStringLiteral("HH:mm:ss"))) +
         tag(2, QStringLiteral("</tns:Zaglavlje>"));
}

QString SyLibFiskalizacija::racunTijelo(const QString& root, const QDateTime& now,
                                        int lastLine) const {
  QString t = QStringLiteral("<?xml version='1.0' encoding='UTF-8'?>") + kCrLf;
  t += QLatin1Char('<') + root + QStringLiteral(" xmlns:tns='") + QLatin1String(kF73Ns) +
       QStringLiteral("' xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance' Id='signXmlId'>") +
       kCrLf;
  t += zaglavlje(now);
  t += tag(2, QStringLiteral("<tns:Racun>"));
  t += line(4, "tns:Oib", Fiskalizacija_Cert_Apl_SubjectName_Oib);
  t += line(4, "tns:USustPdv", Fiskalizacija_Racun_USustPdv);
  t += line(4, "tns:DatVrijeme",
            date(Fiskalizacija_Racun_Dat) + QLatin1Char('T') + Fiskalizacija_Racun_Vrijeme);
  t += line(4, "tns:OznSlijed", Fiskalizacija_Racun_OznSlijed);
  t += tag(4, QStringLiteral("<tns:BrRac>"));
  t += line(6, "tns:BrOznRac", QString::number(Fiskalizacija_Racun_BrOznRac));
  t += line(6, "tns:OznPosPr", Fiskalizacija_Racun_OznPosPr);
  t += line(6, "tns:OznNapUr", Fiskalizacija_Racun_OznNapUr);
  t += tag(4, QStringLiteral("</tns:BrRac>"));
  if (!Fiskalizacija_Racun_Pdv_Stopa.isEmpty())
    t += tag(4, QStringLiteral("<tns:Pdv>")) +
         porezi(nullptr, Fiskalizacija_Racun_Pdv_Stopa, Fiskalizacija_Racun_Pdv_Osnovica,
                Fiskalizacija_Racun_Pdv_Iznos) +
         tag(4, QStringLiteral("</tns:Pdv>"));
  if (!Fiskalizacija_Racun_Pnp_Stopa.isEmpty())
    t += tag(4, QStringLiteral("<tns:Pnp>")) +
         porezi(nullptr, Fiskalizacija_Racun_Pnp_Stopa, Fiskalizacija_Racun_Pnp_Osnovica,
                Fiskalizacija_Racun_Pnp_Iznos) +
         tag(4, QStringLiteral("</tns:Pnp>"));
  if (!Fiskalizacija_Racun_OstaliPor_Naziv.isEmpty()) {
    QList<double> rates = Fiskalizacija_Racun_OstaliPor_Stopa;
    while (rates.size() < Fiskalizacija_Racun_OstaliPor_Naziv.size()) rates << 0.0;
    rates.resize(Fiskalizacija_Racun_OstaliPor_Naziv.size());
    t += tag(4, QStringLiteral("<tns:OstaliPor>")) +
         porezi(&Fiskalizacija_Racun_OstaliPor_Naziv, rates, Fiskalizacija_Racun_OstaliPor_Osnovica,
                Fiskalizacija_Racun_OstaliPor_Iznos) +
         tag(4, QStringLiteral("</tns:OstaliPor>"));
  }
  if (Fiskalizacija_Racun_IznosOslobPdv != Currency())
    t += line(4, "tns:IznosOslobPdv", amount(Fiskalizacija_Racun_IznosOslobPdv));
  if (Fiskalizacija_Racun_IznosMarza != Currency())
    t += line(4, "tns:IznosMarza", amount(Fiskalizacija_Racun_IznosMarza));
  if (Fiskalizacija_Racun_IznosNePodlOpor != Currency())
    t += line(4, "tns:IznosNePodlOpor", amount(Fiskalizacija_Racun_IznosNePodlOpor));
  if (!Fiskalizacija_Racun_Naknade_NazivN.isEmpty()) {
    t += tag(4, QStringLiteral("<tns:Naknade>"));
    for (qsizetype i = 0; i < Fiskalizacija_Racun_Naknade_NazivN.size(); ++i)
      t += tag(6, QStringLiteral("<tns:Naknada>")) +
           line(8, "tns:NazivN", Fiskalizacija_Racun_Naknade_NazivN.at(i)) +
           line(8, "tns:IznosN", amount(Fiskalizacija_Racun_Naknade_IznosN.value(i))) +
           tag(6, QStringLiteral("</tns:Naknada>"));
    t += tag(4, QStringLiteral("</tns:Naknade>"));
  }
  t += line(4, "tns:IznosUkupno", amount(Fiskalizacija_Racun_IznosUkupno));
  t += line(4, "tns:NacinPlac", Fiskalizacija_Racun_NacinPlac);
  t += line(4, "tns:OibOper",
            Fiskalizacija_Racun_OibOper.isEmpty() ? Fiskalizacija_Cert_Apl_SubjectName_Oib
                                                  : Fiskalizacija_Racun_OibOper);
  t += line(4, "tns:ZastKod", Fiskalizacija_Racun_ZastKod);
  t += line(4, "tns:NakDost",
            Fiskalizacija_Racun_NakDost ? QStringLiteral("true") : QStringLiteral("false"));
  if (lastLine >= 30) {
    if (!Fiskalizacija_Racun_ParagonBrRac.isEmpty())
      t += line(4, "tns:ParagonBrRac", Fiskalizacija_Racun_ParagonBrRac);
    if (!Fiskalizacija_Racun_Specnamj.isEmpty())
      t += line(4, "tns:SpecNamj", Fiskalizacija_Racun_Specnamj);
  }
  if (lastLine >= 31 && Fiskalizacija_Racun_Dat.year() >= 2026 &&
      !Fiskalizacija_Racun_OibPrimateljaRacuna.isEmpty())
    t += line(4, "tns:OibPrimateljaRacuna", Fiskalizacija_Racun_OibPrimateljaRacuna);
  return t;
}

QString SyLibFiskalizacija::RacunZahtjevTekst(const QDateTime& now) const {
  return racunTijelo(QStringLiteral("tns:RacunZahtjev"), now, 31) +
         tag(2, QStringLiteral("</tns:Racun>")) + QStringLiteral("</tns:RacunZahtjev>") + kCrLf;
}

QString SyLibFiskalizacija::NapojnicaZahtjevTekst(const QDateTime& now) const {
  return racunTijelo(QStringLiteral("tns:NapojnicaZahtjev"), now, 28) +
         tag(4, QStringLiteral("<tns:Napojnica>")) +
         line(6, "tns:iznosNapojnice", amount(Fiskalizacija_Napojnica_IznosNapojnice)) +
         line(6, "tns:nacinPlacanjaNapojnice", Fiskalizacija_Napojnica_NacinPlacanjaNapojnice) +
         tag(4, QStringLiteral("</tns:Napojnica>")) + tag(2, QStringLiteral("</tns:Racun>")) +
         QStringLiteral("</tns:NapojnicaZahtjev>") + kCrLf;
}

QString SyLibFiskalizacija::PromijeniNacPlacZahtjevTekst(const QDateTime& now) const {
  return racunTijelo(QStringLiteral("tns:PromijeniNacPlacZahtjev"), now, 30) +
         line(4, "tns:PromijenjeniNacinPlac",
              Fiskalizacija_PromijeniNacPlac_PromijenjeniNacinPlac) +
         tag(2, QStringLiteral("</tns:Racun>")) + QStringLiteral("</tns:PromijeniNacPlacZahtjev>") +
         kCrLf;
}

QString SyLibFiskalizacija::PoslovniProstorZahtjevTekst(const QDateTime& now) const {
  auto optional = [](int indent, const char* element, const QString& v) {
    return v.isEmpty() ? QString() : line(indent, element, v);
  };
  QString t = QStringLiteral("<?xml version='1.0' encoding='UTF-8'?>") + kCrLf;
  t += QStringLiteral("<tns:PoslovniProstorZahtjev xmlns:tns='") + QLatin1String(kF73Ns) +
       QStringLiteral("' Id='signXmlId'>") + kCrLf;
  t += zaglavlje(now);
  t += tag(2, QStringLiteral("<tns:PoslovniProstor>"));
  t += line(4, "tns:Oib", Fiskalizacija_Cert_Apl_SubjectName_Oib);
  t += line(4, "tns:OznPoslProstora", Fiskalizacija_PoslovniProstor_Oznaka);
  t += tag(4, QStringLiteral("<tns:AdresniPodatak>"));
  t += tag(6, QStringLiteral("<tns:Adresa>"));
  t += line(8, "tns:Ulica", Fiskalizacija_PoslovniProstor_Ulica);
  t += optional(8, "tns:KucniBroj", Fiskalizacija_PoslovniProstor_KucniBroj);
  t += optional(8, "tns:KucniBrojDodatak", Fiskalizacija_PoslovniProstor_KucniBrojDodatak);
  t += optional(8, "tns:BrojPoste", Fiskalizacija_PoslovniProstor_BrojPoste);
  t += optional(8, "tns:Naselje", Fiskalizacija_PoslovniProstor_Naselje);
  t += optional(7, "tns:Opcina", Fiskalizacija_PoslovniProstor_Opcina);
  t += tag(6, QStringLiteral("</tns:Adresa>"));
  t += tag(4, QStringLiteral("</tns:AdresniPodatak>"));
  t += line(4, "tns:RadnoVrijeme", Fiskalizacija_PoslovniProstor_RadnoVrijeme);
  t += line(4, "tns:DatumPocetkaPrimjene", Fiskalizacija_PoslovniProstor_DatumPocetkaPrimjene);
  t += optional(7, "tns:OznakaZatvaranja", Fiskalizacija_PoslovniProstor_OznakaZatvaranja);
  t += optional(7, "tns:SpecNamj", Fiskalizacija_PoslovniProstor_SpecNamj);
  t += tag(2, QStringLiteral("</tns:PoslovniProstor>"));
  t += QStringLiteral("</tns:PoslovniProstorZahtjev>") + kCrLf;
  return t;
}

QString SyLibFiskalizacija::zki() const {
  auto comp = factory_(postavke_);
  return comp->ZastitniKodIzracunCertifikatDatoteka(
      Fiskalizacija_Cert_Apl_Certificate, Fiskalizacija_Cert_Apl_SubjectName_Oib,
      date(Fiskalizacija_Racun_Dat) + QLatin1Char(' ') + Fiskalizacija_Racun_Vrijeme,
      QString::number(Fiskalizacija_Racun_BrOznRac), Fiskalizacija_Racun_OznPosPr,
      Fiskalizacija_Racun_OznNapUr, amount(Fiskalizacija_Racun_IznosUkupno));
}

QString SyLibFiskalizacija::Fiskalizacija_ZastitniKodIzracunaj() {
  return Fiskalizacija_Cert_Apl_Certificate.IsLoaded() ? zki() : QString();
}

void SyLibFiskalizacija::start() {
  Fiskalizacija_Cis_HttpWebRequest_ResponseText.clear();
  Fiskalizacija_Cis_HttpWebRequest_Status.clear();
  Fiskalizacija_Cis_HttpWebRequest_StatusText.clear();
  Fiskalizacija_Cis_Ishod = FiskalIshod::NijePoslano;
  Fiskalizacija_Cis_Razlog.clear();
}

void SyLibFiskalizacija::saveCopy(const QString& name, const QByteArray& text) const {
  if (!postavke_.saveXml || postavke_.copyFolder.isEmpty() || text.isEmpty()) return;
  const QDateTime now = QDateTime::currentDateTime();
  QDir().mkpath(postavke_.copyFolder);
  QFile f(QDir(postavke_.copyFolder)
              .filePath(name + now.toString(QStringLiteral("yyyyMMddHHmmss")) +
                        QStringLiteral(".xml")));
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(text);
}

void SyLibFiskalizacija::finish(const FiskalOdgovor& o) {
  Fiskalizacija_Cis_Ishod = o.ishod;
  Fiskalizacija_Cis_Razlog = o.razlog;
  // A reply that failed its checks is not handed on (its copy, when asked, is in TMP).
  if (o.ishod == FiskalIshod::Prihvaceno || o.ishod == FiskalIshod::Odbijeno)
    Fiskalizacija_Cis_HttpWebRequest_ResponseText = o.tekst;
  if (!o.detalj.isEmpty())
    app().err.Log(0, o.detalj, QStringLiteral("SyLibFiskalizacija"), QStringLiteral("razmjena"),
                  QStringLiteral("sy_fiskalizacija"), false);
}

bool SyLibFiskalizacija::razmjena(const QString& requestName, const QString& answerName,
                                  const QString& text) {
  auto comp = factory_(postavke_);
  comp->SetCisUrl(Fiskalizacija_Cis_Url);
  const QByteArray request = text.toUtf8();
  saveCopy(requestName, request);
  const FiskalOdgovor o = comp->PosaljiSoapPorukuCertifikatDatoteka(
      request, Fiskalizacija_Cert_Apl_Certificate, answerName, Fiskalizacija_Sys_Uuid);
  saveCopy(answerName, o.tekst);
  finish(o);
  if (o.ishod == FiskalIshod::Odbijeno) {
    Fiskalizacija_Cis_HttpWebRequest_Status = comp->DohvatiSifruGreske(o.tekst, answerName);
    Fiskalizacija_Cis_HttpWebRequest_StatusText = comp->DohvatiPorukuGreske(o.tekst, answerName);
  }
  if (o.ishod == FiskalIshod::Prihvaceno && answerName == QLatin1String("RacunOdgovor"))
    Fiskalizacija_Racun_Jir = comp->DohvatiJir(o.tekst);
  return o.ishod == FiskalIshod::Prihvaceno;
}

bool SyLibFiskalizacija::Fiskalizacija_Cis_RacunZahtjev() {
  Fiskalizacija_Racun_ZastKod.clear();
  Fiskalizacija_Racun_Jir.clear();
  if (Fiskalizacija_Cert_Apl_Certificate.IsLoaded()) {
    Fiskalizacija_Racun_ZastKod = zki();
    if (Fiskalizacija_Racun_ZastKod.isEmpty()) {
      start();
      Fiskalizacija_Sys_Uuid.clear();
      Fiskalizacija_Cis_Razlog = QStringLiteral("Zaštitni kod računa nije moguće izračunati.");
      return false;
    }
  }
  return zahtjev(&SyLibFiskalizacija::RacunZahtjevTekst, QStringLiteral("RacunZahtjev"),
                 QStringLiteral("RacunOdgovor"));
}

bool SyLibFiskalizacija::zahtjev(Builder build, const QString& requestName,
                                 const QString& answerName) {
  start();
  Fiskalizacija_Sys_Uuid.clear();
  if (!Fiskalizacija_Cert_Apl_Certificate.IsLoaded()) {
    Fiskalizacija_Cis_Razlog =
        Fiskalizacija_Cert_Greska.isEmpty() ? kCertMissing : Fiskalizacija_Cert_Greska;
    return false;
  }
  Fiskalizacija_Sys_Uuid = factory_(postavke_)->GenerirajUuid();
  return razmjena(requestName, answerName, (this->*build)(QDateTime::currentDateTime()));
}

bool SyLibFiskalizacija::Fiskalizacija_Cis_NapojnicaZahtjev() {
  return zahtjev(&SyLibFiskalizacija::NapojnicaZahtjevTekst, QStringLiteral("NapojnicaZahtjev"),
                 QStringLiteral("NapojnicaOdgovor"));
}

bool SyLibFiskalizacija::Fiskalizacija_Cis_PromijeniNacPlacZahtjev() {
  return zahtjev(&SyLibFiskalizacija::PromijeniNacPlacZahtjevTekst,
                 QStringLiteral("PromijeniNacPlacZahtjev"),
                 QStringLiteral("PromijeniNacPlacOdgovor"));
}

bool SyLibFiskalizacija::Fiskalizacija_Cis_PoslovniProstorZahtjev() {
  return zahtjev(&SyLibFiskalizacija::PoslovniProstorZahtjevTekst,
                 QStringLiteral("PoslovniProstorZahtjev"),
                 QStringLiteral("PoslovniProstorOdgovor"));
}

bool SyLibFiskalizacija::Fiskalizacija_Cis_EchoZahtjev(const QString& text) {
  start();
  auto comp = factory_(postavke_);
  comp->SetCisUrl(Fiskalizacija_Cis_Url);
  finish(comp->PosaljiEcho(text));
  return Fiskalizacija_Cis_Ishod == FiskalIshod::Prihvaceno;
}

QString SyLibFiskalizacija::Fiskalizacija_Cis_EchoOdgovor(const QByteArray& reply) {
  const fiscal_xml::Doc doc = fiscal_xml::Parse(reply);
  return doc ? fiscal_xml::Text(xmlDocGetRootElement(doc.get())) : QString();
}

namespace {

// The first "tns:SifraPoruke" as written in the reply (prefix included).
QString sifraPoruke(const QByteArray& reply) {
  const fiscal_xml::Doc doc = fiscal_xml::Parse(reply);
  return doc ? fiscal_xml::Text(
                   fiscal_xml::FindQualified(xmlDocGetRootElement(doc.get()), "tns", "SifraPoruke"))
             : QString();
}

}  // namespace

QString SyLibFiskalizacija::Fiskalizacija_Cis_NapojnicaOdgovor(const QByteArray& reply) {
  return sifraPoruke(reply);
}

QString SyLibFiskalizacija::Fiskalizacija_Cis_PromijeniNacPlacOdgovor(const QByteArray& reply) {
  return sifraPoruke(reply);
}
