#include "identity.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>
#include <QDir>
#include <QJsonObject>
#include <cstdio>
#include "support/standin.h"

namespace {

bool writePem(const QString& file, EVP_PKEY* key, X509* cert) {
  FILE* f = std::fopen(file.toLocal8Bit().constData(), "wb");
  if (!f) return false;
  const bool ok = key ? PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr) == 1
                      : PEM_write_X509(f, cert) == 1;
  std::fclose(f);
  return ok;
}

}  // namespace

Identity MakeIdentity(const QString& dir, const QString& name, const QString& commonName,
                      int fromDays, int toDays, const QString& password, bool withKey) {
  const QDir d(dir);
  Identity id{d.filePath(name + QStringLiteral(".key.pem")),
              d.filePath(name + QStringLiteral(".cert.pem")),
              d.filePath(name + QStringLiteral(".p12"))};
  EVP_PKEY* key = EVP_RSA_gen(2048);
  X509* cert = X509_new();
  X509_set_version(cert, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert), 4242);
  X509_gmtime_adj(X509_getm_notBefore(cert), long(fromDays) * 86400);
  X509_gmtime_adj(X509_getm_notAfter(cert), long(toDays) * 86400);
  X509_NAME* subject = X509_get_subject_name(cert);
  const QByteArray cn = commonName.toUtf8();
  X509_NAME_add_entry_by_txt(subject, "C", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("HR"), -1, -1, 0);
  X509_NAME_add_entry_by_txt(
      subject, "O", MBSTRING_UTF8,
      reinterpret_cast<const unsigned char*>("Žitopromet d.o.o. HR12345678903"), -1, -1, 0);
  X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_UTF8,
                             reinterpret_cast<const unsigned char*>(cn.constData()), -1, -1, 0);
  X509_set_issuer_name(cert, subject);
  X509_set_pubkey(cert, key);
  X509_sign(cert, key, EVP_sha256());
  writePem(id.key, key, nullptr);
  writePem(id.cert, nullptr, cert);
  const QByteArray pass = password.toUtf8();
  PKCS12* p12 = PKCS12_create(pass.constData(), cn.constData(), withKey ? key : nullptr, cert,
                              nullptr, 0, 0, 0, 0, 0);
  if (FILE* f = std::fopen(id.p12.toLocal8Bit().constData(), "wb")) {
    i2d_PKCS12_fp(f, p12);
    std::fclose(f);
  }
  PKCS12_free(p12);
  X509_free(cert);
  EVP_PKEY_free(key);
  return id;
}

standin::Server* NewFiscalStandin(const QString& dir, const Identity& client,
                                  const Identity& service) {
  return new standin::Server(QStringLiteral("../../fiscal/fiscalstandin.py"),
                             QJsonObject{{QStringLiteral("client_cert"), client.cert},
                                         {QStringLiteral("client_key"), client.key},
                                         {QStringLiteral("service_cert"), service.cert},
                                         {QStringLiteral("service_key"), service.key},
                                         {QStringLiteral("silence"), 3}},
                             dir);
}
