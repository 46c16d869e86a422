#include "core/sy_certificate.h"

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/err.h>
#include <openssl/pkcs12.h>
#include <openssl/provider.h>
#include <openssl/x509.h>
#include <QFile>
#include <QRegularExpression>
#include <ctime>
#include <memory>

namespace sy_certificate {

namespace {

template <class T, void (*Free)(T*)>
struct Deleter {
  void operator()(T* p) const { Free(p); }
};
using Bio = std::unique_ptr<BIO, Deleter<BIO, BIO_free_all>>;
using P12 = std::unique_ptr<PKCS12, Deleter<PKCS12, PKCS12_free>>;
using Cert = std::unique_ptr<X509, Deleter<X509, X509_free>>;
using Key = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using Bignum = std::unique_ptr<BIGNUM, Deleter<BIGNUM, BN_free>>;

void freeChain(STACK_OF(X509) * chain) {
  sk_X509_pop_free(chain, X509_free);
}

QString utf8(const ASN1_STRING* s) {
  unsigned char* out = nullptr;
  const int n = ASN1_STRING_to_UTF8(&out, s);
  if (n < 0) return QString();
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(out), n);
  OPENSSL_free(out);
  return text;
}

// The full name, most specific part first, as the settings have always shown it.
QString fullName(const X509_NAME* name) {
  Bio out(BIO_new(BIO_s_mem()));
  const unsigned long flags = (ASN1_STRFLGS_RFC2253 & ~ASN1_STRFLGS_ESC_MSB) |
                              XN_FLAG_SEP_CPLUS_SPC | XN_FLAG_DN_REV | XN_FLAG_FN_SN;
  if (!out || X509_NAME_print_ex(out.get(), name, 0, flags) < 0) return QString();
  char* data = nullptr;
  const long n = BIO_get_mem_data(out.get(), &data);
  return QString::fromUtf8(data, int(n));
}

QString simpleName(const X509_NAME* name) {
  int at = X509_NAME_get_index_by_NID(name, NID_commonName, -1);
  if (at < 0 && X509_NAME_entry_count(name) > 0) at = X509_NAME_entry_count(name) - 1;
  if (at < 0) return QString();
  return utf8(X509_NAME_ENTRY_get_data(X509_NAME_get_entry(name, at)));
}

void describe(X509* cert, bool hasKey, Info* info) {
  const X509_NAME* subject = X509_get_subject_name(cert);
  const X509_NAME* issuer = X509_get_issuer_name(cert);
  info->subject = simpleName(subject);
  info->subjectName = fullName(subject);
  static const QRegularExpression oib(QStringLiteral("(?<![0-9])[0-9]{11}(?![0-9])"));
  info->subjectOib = oib.match(info->subjectName).captured(0);
  info->issuer = simpleName(issuer);
  info->issuerName = fullName(issuer);
  std::tm tm{};
  if (ASN1_TIME_to_tm(X509_get0_notAfter(cert), &tm) == 1)
    info->validTo = QDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
  info->hasPrivateKey = hasKey;
  const int size = i2d_X509(cert, nullptr);
  QByteArray der(size > 0 ? size : 0, '\0');
  auto* p = reinterpret_cast<unsigned char*>(der.data());
  if (size > 0 && i2d_X509(cert, &p) == size)
    info->x509Base64 = QString::fromLatin1(der.toBase64());
  Bignum serial(ASN1_INTEGER_to_BN(X509_get0_serialNumber(cert), nullptr));
  if (serial) {
    char* hex = BN_bn2hex(serial.get());
    info->serialNumber = QString::fromLatin1(hex).toUpper();
    OPENSSL_free(hex);
  }
}

// Files made by older tools protect their contents with ciphers OpenSSL keeps apart.
void loadLegacyCiphers() {
  static const bool loaded = [] {
    OSSL_PROVIDER_load(nullptr, "legacy");
    OSSL_PROVIDER_load(nullptr, "default");
    return true;
  }();
  (void)loaded;
}

bool parse(PKCS12* p12, const char* pass, Key* key, Cert* cert, STACK_OF(X509) * *chain) {
  EVP_PKEY* k = nullptr;
  X509* c = nullptr;
  const bool ok = PKCS12_parse(p12, pass, &k, &c, chain) == 1;
  key->reset(k);
  cert->reset(c);
  return ok;
}

}  // namespace

Status ReadPkcs12(const QString& path, const QString& password, Info* info) {
  QFile f(path);
  if (path.trimmed().isEmpty() || !f.open(QIODevice::ReadOnly)) return Status::NoFile;
  const QByteArray bytes = f.readAll();
  Bio in(BIO_new_mem_buf(bytes.constData(), int(bytes.size())));
  P12 p12(in ? d2i_PKCS12_bio(in.get(), nullptr) : nullptr);
  ERR_clear_error();
  if (!p12) return Status::NotPkcs12;

  const QByteArray pass = password.toUtf8();
  // An empty password may stand for none at all, as some tools write it.
  const char* given = pass.constData();
  if (PKCS12_mac_present(p12.get())) {
    if (PKCS12_verify_mac(p12.get(), given, -1) != 1) {
      if (!pass.isEmpty() || PKCS12_verify_mac(p12.get(), nullptr, 0) != 1) {
        ERR_clear_error();
        return Status::WrongPassword;
      }
      given = nullptr;
    }
  }
  Key key;
  Cert cert;
  STACK_OF(X509)* chain = nullptr;
  bool ok = parse(p12.get(), given, &key, &cert, &chain);
  if (!ok) {
    ERR_clear_error();
    loadLegacyCiphers();
    ok = parse(p12.get(), given, &key, &cert, &chain);
  }
  std::unique_ptr<STACK_OF(X509), Deleter<STACK_OF(X509), freeChain>> ca(chain);
  ERR_clear_error();
  if (!ok) return PKCS12_mac_present(p12.get()) ? Status::NotPkcs12 : Status::WrongPassword;
  if (!cert && ca && sk_X509_num(ca.get()) > 0) cert.reset(X509_dup(sk_X509_value(ca.get(), 0)));
  if (!cert) return Status::NotPkcs12;
  describe(cert.get(), key != nullptr, info);
  return Status::Ok;
}

QString StatusText(Status s) {
  switch (s) {
    case Status::Ok:
      return QString();
    case Status::NoFile:
      return QStringLiteral("Datoteka certifikata ne postoji ili se ne može pročitati!");
    case Status::NotPkcs12:
      return QStringLiteral("Odabrana datoteka nije certifikat u PKCS#12 obliku (.p12, .pfx)!");
    case Status::WrongPassword:
      return QStringLiteral("Lozinka certifikata nije ispravna!");
  }
  return QString();
}

}  // namespace sy_certificate
