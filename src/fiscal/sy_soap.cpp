#include "fiscal/sy_soap.h"

#include <libxml/tree.h>
#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QUuid>
#include "company/dbconnection.h"
#include "company/dbfirstrow.h"
#include "core/sy_secret.h"
#include "fiscal/fiscalcertificate.h"
#include "fiscal/fiscalxml.h"

namespace sy_soap {

namespace {

constexpr const char* kWsu =
    "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-utility-1.0.xsd";
constexpr const char* kWsse =
    "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-secext-1.0.xsd";
constexpr const char* kX509v3 =
    "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-x509-token-profile-1.0#X509v3";
constexpr const char* kBase64Binary =
    "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-soap-message-security-1.0#"
    "Base64Binary";

bool fail(QString* why, const QString& text) {
  if (why) *why = text;
  return false;
}

QString scfg(DbConnection& conn, const char* key) {
  const DbFirstRow row = QueryFirstRow(
      conn, QStringLiteral("SELECT SCFG_VALUE FROM SCFG WHERE SCFG_SIFRA = ? ORDER BY SCFG_VALUE"),
      {QLatin1String(key)});
  return row.found() ? row.value(0).toString().trimmed() : QString();
}

QString stamp(const QDateTime& utc) {
  return utc.toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")) + QStringLiteral(".000Z");
}

QString reference(const QString& id) {
  return QStringLiteral(
             "          <Reference URI=\"#%1\">\r\n"
             "            <Transforms>\r\n"
             "              <Transform Algorithm=\"http://www.w3.org/2001/10/xml-exc-c14n#\" />\r\n"
             "            </Transforms>\r\n"
             "            <DigestMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\" />\r\n"
             "            <DigestValue></DigestValue>\r\n"
             "          </Reference>\r\n")
      .arg(id);
}

}  // namespace

bool Certificate(DbConnection& conn, FiscalCertificate* cert, QString* why) {
  const QString file = scfg(conn, kCertFileKey);
  if (file.isEmpty())
    return fail(why, QStringLiteral("U postavkama nije zadana datoteka certifikata (") +
                         QLatin1String(kCertFileKey) + QStringLiteral(")."));
  QString password;
  if (!sy_secret::Unprotect(scfg(conn, kCertPasswordKey), &password, why)) return false;
  return cert->Load(file, password, QDate::currentDate(), why);
}

QString WsSecurity_CreateEnvelope(const QString& body, const FiscalCertificate& cert,
                                  const QDateTime& now, QString* why) {
  const QString ts = QStringLiteral("id-") + NewGuid();
  const QString bodyId = QStringLiteral("id-") + NewGuid();
  const QString token = QStringLiteral("id-") + NewGuid();
  const QString timestamp =
      QStringLiteral(
          "      <wsu:Timestamp xmlns:wsu=\"%1\" wsu:Id=\"%2\">\r\n"
          "        <wsu:Created>%3</wsu:Created>\r\n"
          "        <wsu:Expires>%4</wsu:Expires>\r\n"
          "      </wsu:Timestamp>\r\n")
          .arg(QLatin1String(kWsu), ts, stamp(now.addSecs(-60)), stamp(now.addSecs(3600)));
  const QString signedInfo =
      QStringLiteral(
          "        <SignedInfo>\r\n"
          "          <CanonicalizationMethod Algorithm=\"http://www.w3.org/2001/10/xml-exc-c14n#\" "
          "/>\r\n"
          "          <SignatureMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\" "
          "/>\r\n") +
      reference(ts) + reference(bodyId) + QStringLiteral("        </SignedInfo>\r\n");
  const QString text =
      QStringLiteral(
          "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
          "<soap-env:Envelope xmlns:soap-env=\"http://schemas.xmlsoap.org/soap/envelope/\">\r\n"
          "  <soap-env:Header>\r\n"
          "    <wsse:Security xmlns:wsse=\"%1\">\r\n"
          "      <Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\">\r\n")
          .arg(QLatin1String(kWsse)) +
      signedInfo +
      QStringLiteral(
          "        <SignatureValue></SignatureValue>\r\n"
          "        <KeyInfo>\r\n"
          "          <wsse:SecurityTokenReference>\r\n"
          "            <wsse:Reference ValueType=\"%1\" URI=\"#%2\" />\r\n"
          "          </wsse:SecurityTokenReference>\r\n"
          "        </KeyInfo>\r\n"
          "      </Signature>\r\n"
          "      <wsse:BinarySecurityToken Id=\"%2\" ValueType=\"%1\" "
          "EncodingType=\"%3\">%4</wsse:BinarySecurityToken>\r\n")
          .arg(QLatin1String(kX509v3), token, QLatin1String(kBase64Binary),
               cert.info().x509Base64) +
      timestamp +
      QStringLiteral(
          "    </wsse:Security>\r\n"
          "  </soap-env:Header>\r\n"
          "  <soap-env:Body xmlns:ns2=\"%1\" ns2:Id=\"%2\">\r\n"
          "    ")
          .arg(QLatin1String(kWsu), bodyId) +
      body +
      QStringLiteral(
          "\r\n"
          "  </soap-env:Body>\r\n"
          "</soap-env:Envelope>\r\n");

  // The digests are of the canonical forms, so the envelope is signed as parsed.
  fiscal_xml::Doc doc = fiscal_xml::Parse(text.toUtf8(), 16 * fiscal_xml::kMaxReply);
  if (!doc) {
    fail(why, QStringLiteral("the body is not well-formed XML"));
    return QString();
  }
  xmlNode* root = xmlDocGetRootElement(doc.get());
  xmlNode* tsNode = fiscal_xml::Find(root, kWsu, "Timestamp");
  xmlNode* bodyNode = fiscal_xml::Find(root, "http://schemas.xmlsoap.org/soap/envelope/", "Body");
  xmlNode* sig = fiscal_xml::Find(root, "http://www.w3.org/2000/09/xmldsig#", "Signature");
  if (!tsNode || !bodyNode || !sig || !fiscal_xml::RegisterId(doc.get(), tsNode, "Id", kWsu) ||
      !fiscal_xml::RegisterId(doc.get(), bodyNode, "Id", kWsu)) {
    fail(why, QStringLiteral("the envelope lacks its signed parts"));
    return QString();
  }
  if (!fiscal_xml::SignTemplate(sig, cert, why)) return QString();
  QString out = QString::fromUtf8(fiscal_xml::SerializeDoc(doc.get()));
  out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  out.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
  return out;
}

QString Sha1Base64(const QString& text) {
  return QString::fromLatin1(
      QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toBase64());
}

QString HmacSha1Base64(const QString& text, const QString& keyBase64) {
  return QString::fromLatin1(QMessageAuthenticationCode::hash(
                                 text.toUtf8(), DecodeBase64(keyBase64), QCryptographicHash::Sha1)
                                 .toBase64());
}

QString EncodeBase64(const QByteArray& bytes) {
  return QString::fromLatin1(bytes.toBase64());
}

QByteArray DecodeBase64(const QString& text) {
  return QByteArray::fromBase64(text.toLatin1());
}

QString NewGuid() {
  return QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
}

QDateTime LocalToUtc(const QDateTime& local) {
  QDateTime l = local;
  l.setTimeSpec(Qt::LocalTime);
  const QDateTime u = l.toUTC();
  return u.addMSecs(-u.time().msec());
}

QDateTime UtcToLocal(const QDateTime& utc) {
  QDateTime u = utc;
  u.setTimeSpec(Qt::UTC);
  return u.toLocalTime();
}

}  // namespace sy_soap
