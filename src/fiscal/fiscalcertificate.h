#pragma once
#include <QByteArray>
#include <QDate>
#include <QString>
#include <memory>
#include "core/sy_certificate.h"

typedef struct evp_pkey_st EVP_PKEY;
typedef struct x509_st X509;

// The company's application certificate with its private key, read once from its PKCS#12
// file and kept in memory for the protective codes and the signatures of one client.
class FiscalCertificate {
 public:
  // Reads the file with its password. Refused, with a Croatian reason naming the file or the
  // certificate: a file that cannot be read, a wrong password, a certificate without private
  // key or one no longer valid on `today`.
  bool Load(const QString& path, const QString& password, const QDate& today, QString* why);
  bool IsLoaded() const { return key_ != nullptr; }
  const sy_certificate::Info& info() const { return info_; }

  // RSA signature (PKCS#1 v1.5) of the bytes over their SHA-1 digest; empty when it fails.
  QByteArray SignSha1(const QByteArray& data) const;

  EVP_PKEY* key() const { return key_.get(); }
  X509* cert() const { return cert_.get(); }

 private:
  std::shared_ptr<EVP_PKEY> key_;
  std::shared_ptr<X509> cert_;
  sy_certificate::Info info_;
};

// The protective code of a receipt (ZKI): the SHA-1 RSA signature of OIB, issue date-time,
// receipt number, premises mark, device mark and total, written one after the other, and
// of that signature the MD5 digest in 32 lower-case hexadecimal digits. Empty when the
// certificate cannot sign.
QString ZastitniKod(const FiscalCertificate& cert, const QString& oib, const QString& dateTime,
                    const QString& number, const QString& premises, const QString& device,
                    const QString& total);
