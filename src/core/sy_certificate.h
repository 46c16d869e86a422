#pragma once
#include <QDate>
#include <QString>

// The client certificates with which the company signs its messages to outside services,
// read from PKCS#12 files with OpenSSL. There is no user certificate store on this platform:
// a certificate always comes from its file.
namespace sy_certificate {

// What identifies a certificate, as the settings keep it.
struct Info {
  QString subject;      // simple name: the common name, else the first part of the name
  QString subjectName;  // full name, most specific part first ("CN=..., O=..., C=HR")
  QString subjectOib;   // the first run of exactly eleven digits in the subject name
  QString issuer;       // simple name of the issuer
  QString issuerName;
  QDate validTo;
  bool hasPrivateKey = false;
  QString x509Base64;    // the certificate, DER in Base64
  QString serialNumber;  // hexadecimal, upper case
};

enum class Status { Ok, NoFile, NotPkcs12, WrongPassword };

// Reads the certificate of a PKCS#12 file with its password (the one with the private key
// when the file holds several). Info is filled only on Ok.
Status ReadPkcs12(const QString& path, const QString& password, Info* info);

// The Croatian message of a failed read.
QString StatusText(Status s);

}  // namespace sy_certificate
