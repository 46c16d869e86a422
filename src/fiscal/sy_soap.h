#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QString>

class DbConnection;
class FiscalCertificate;

// A SOAP 1.1 envelope with a WS-Security header: a timestamp, the client certificate as a
// binary security token and an XML signature over the timestamp and the body (exclusive
// canonicalisation, SHA-1 digests, RSA-SHA1) that a standard verifier accepts.
namespace sy_soap {

// SCFG keys of the envelope's certificate: the PKCS#12 file and its password, the password
// kept protected with the company key. No password is built in.
inline constexpr const char* kCertFileKey = "SOAP_CERTFILE";
inline constexpr const char* kCertPasswordKey = "SOAP_CERTKEY";

// Reads the certificate of the settings; false with a Croatian reason (no file set, a
// password this workstation cannot read, the certificate unusable).
bool Certificate(DbConnection& conn, FiscalCertificate* cert, QString* why);

// The envelope around the body (XML text, put on one line); every line ends with CR LF.
// `now` in UTC: created one minute before, expires sixty minutes after. Empty, with a reason
// for the log, when the body is not XML or the signature fails.
QString WsSecurity_CreateEnvelope(const QString& body, const FiscalCertificate& cert,
                                  const QDateTime& now, QString* why = nullptr);

QString Sha1Base64(const QString& text);
QString HmacSha1Base64(const QString& text, const QString& keyBase64);
QString EncodeBase64(const QByteArray& bytes);
QByteArray DecodeBase64(const QString& text);
QString NewGuid();
QDateTime LocalToUtc(const QDateTime& local);
QDateTime UtcToLocal(const QDateTime& utc);

}  // namespace sy_soap
