#include "fiscal/fiscalcertificate.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace {

bool fail(QString* why, const QString& text) {
  if (why) *why = text;
  return false;
}

}  // namespace

bool FiscalCertificate::Load(const QString& path, const QString& password, const QDate& today,
                             QString* why) {
  key_.reset();
  cert_.reset();
  info_ = {};
  const QString name = QFileInfo(path).fileName();
  sy_certificate::Info info;
  const sy_certificate::Status s = sy_certificate::ReadPkcs12(path, password, &info);
  if (s != sy_certificate::Status::Ok)
    return fail(why, QStringLiteral("Certifikat \"") + name + QStringLiteral("\": ") +
                         sy_certificate::StatusText(s));
  const QString holder = info.subject.isEmpty() ? name : info.subject;
  if (!info.hasPrivateKey)
    return fail(why, QStringLiteral("Certifikat \"") + holder +
                         QStringLiteral("\" nema privatni ključ i ne može potpisivati poruke."));
  if (!info.validTo.isValid() || info.validTo < today)
    return fail(why, QStringLiteral("Certifikat \"") + holder + QStringLiteral("\" istekao je ") +
                         info.validTo.toString(QStringLiteral("dd.MM.yyyy")) +
                         QStringLiteral(". i više se ne može koristiti."));

  // The file was read above (legacy ciphers included when it needs them); here its key.
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly))
    return fail(why, QStringLiteral("Certifikat \"") + name + QStringLiteral("\": ") +
                         sy_certificate::StatusText(sy_certificate::Status::NoFile));
  const QByteArray bytes = f.readAll();
  const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes.constData());
  PKCS12* p12 = d2i_PKCS12(nullptr, &p, long(bytes.size()));
  EVP_PKEY* key = nullptr;
  X509* cert = nullptr;
  STACK_OF(X509)* chain = nullptr;
  const QByteArray pass = password.toUtf8();
  bool ok = p12 && PKCS12_parse(p12, pass.constData(), &key, &cert, &chain) == 1;
  if (!ok && p12 && pass.isEmpty()) ok = PKCS12_parse(p12, nullptr, &key, &cert, &chain) == 1;
  PKCS12_free(p12);
  sk_X509_pop_free(chain, X509_free);
  ERR_clear_error();
  if (!ok || !key || !cert) {
    EVP_PKEY_free(key);
    X509_free(cert);
    return fail(why, QStringLiteral("Certifikat \"") + holder +
                         QStringLiteral("\" nema privatni ključ i ne može potpisivati poruke."));
  }
  key_.reset(key, EVP_PKEY_free);
  cert_.reset(cert, X509_free);
  info_ = info;
  return true;
}

QByteArray FiscalCertificate::SignSha1(const QByteArray& data) const {
  if (!key_) return {};
  EVP_MD_CTX* ctx = EVP_MD_CTX_new();
  QByteArray out;
  size_t len = 0;
  if (ctx && EVP_DigestSignInit(ctx, nullptr, EVP_sha1(), nullptr, key_.get()) == 1 &&
      EVP_DigestSignUpdate(ctx, data.constData(), size_t(data.size())) == 1 &&
      EVP_DigestSignFinal(ctx, nullptr, &len) == 1) {
    out.resize(qsizetype(len));
    if (EVP_DigestSignFinal(ctx, reinterpret_cast<unsigned char*>(out.data()), &len) == 1)
      out.resize(qsizetype(len));
    else
      out.clear();
  }
  EVP_MD_CTX_free(ctx);
  ERR_clear_error();
  return out;
}

QString ZastitniKod(const FiscalCertificate& cert, const QString& oib, const QString& dateTime,
                    const QString& number, const QString& premises, const QString& device,
                    const QString& total) {
  const QByteArray signature =
      cert.SignSha1((oib + dateTime + number + premises + device + total).toUtf8());
  if (signature.isEmpty()) return QString();
  return QString::fromLatin1(QCryptographicHash::hash(signature, QCryptographicHash::Md5).toHex());
}
