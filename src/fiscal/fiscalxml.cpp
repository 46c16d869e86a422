#include "fiscal/fiscalxml.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/valid.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <xmlsec/crypto.h>
#include <xmlsec/errors.h>
#include <xmlsec/keys.h>
#include <xmlsec/openssl/evp.h>
#include <xmlsec/openssl/x509.h>
#include <xmlsec/templates.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmlsec.h>
#include <xmlsec/xmltree.h>
#include <mutex>
#include "fiscal/fiscalcertificate.h"

namespace fiscal_xml {

namespace {

const xmlChar* X(const char* s) {
  return reinterpret_cast<const xmlChar*>(s);
}

bool fail(QString* why, const QString& text) {
  if (why) *why = text;
  return false;
}

// xmlsec and its OpenSSL engine once per process.
bool ready() {
  static bool ok = false;
  static std::once_flag once;
  std::call_once(once, [] {
    xmlInitParser();
    // Failed checks are reported by our callers; the library's own lines would only go to stderr.
    xmlSecErrorsDefaultCallbackEnableOutput(0);
    ok = xmlSecInit() == 0 && xmlSecCheckVersion() == 1 && xmlSecCryptoAppInit(nullptr) == 0 &&
         xmlSecCryptoInit() == 0;
  });
  return ok;
}

struct KeyFree {
  void operator()(xmlSecKey* k) const { xmlSecKeyDestroy(k); }
};
struct CtxFree {
  void operator()(xmlSecDSigCtx* c) const { xmlSecDSigCtxDestroy(c); }
};
using Key = std::unique_ptr<xmlSecKey, KeyFree>;
using Ctx = std::unique_ptr<xmlSecDSigCtx, CtxFree>;

// The private key with its certificate, for xmlsec to sign with and write into the key info.
Key signingKey(const FiscalCertificate& cert) {
  if (!cert.IsLoaded()) return nullptr;
  Key key(xmlSecKeyCreate());
  if (!key) return nullptr;
  EVP_PKEY_up_ref(cert.key());
  xmlSecKeyDataPtr value = xmlSecOpenSSLEvpKeyAdopt(cert.key());
  if (!value) {
    EVP_PKEY_free(cert.key());
    return nullptr;
  }
  if (xmlSecKeySetValue(key.get(), value) < 0) {
    xmlSecKeyDataDestroy(value);
    return nullptr;
  }
  xmlSecKeyDataPtr x509 = xmlSecKeyEnsureData(key.get(), xmlSecOpenSSLKeyDataX509Id);
  X509* copy = X509_dup(cert.cert());
  if (!x509 || !copy || xmlSecOpenSSLKeyDataX509AdoptCert(x509, copy) < 0) {
    X509_free(copy);
    return nullptr;
  }
  return key;
}

}  // namespace

void DocFree::operator()(xmlDoc* d) const {
  xmlFreeDoc(d);
}

QString Escape(const QString& value) {
  QString out;
  out.reserve(value.size());
  for (const QChar c : value) {
    switch (c.unicode()) {
      case '&':
        out += QLatin1String("&amp;");
        break;
      case '<':
        out += QLatin1String("&lt;");
        break;
      case '>':
        out += QLatin1String("&gt;");
        break;
      case '"':
        out += QLatin1String("&quot;");
        break;
      case '\'':
        out += QLatin1String("&apos;");
        break;
      case '\t':
      case '\n':
        out += c;
        break;
      case '\r':
        out += QLatin1String("&#13;");
        break;
      default:
        // Other control characters are not allowed in XML 1.0 at all.
        if (c.unicode() >= 0x20) out += c;
    }
  }
  return out;
}

Doc Parse(const QByteArray& text, qsizetype maxBytes) {
  if (text.isEmpty() || text.size() > maxBytes || !ready()) return nullptr;
  Doc doc(xmlReadMemory(text.constData(), int(text.size()), "reply.xml", nullptr,
                        XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
  if (!doc || doc->intSubset || doc->extSubset || !xmlDocGetRootElement(doc.get())) return nullptr;
  return doc;
}

xmlNode* Find(xmlNode* from, const char* ns, const char* local) {
  for (xmlNode* n = from; n; n = n->next) {
    if (n->type != XML_ELEMENT_NODE) continue;
    if (xmlStrEqual(n->name, X(local)) &&
        (ns ? n->ns && xmlStrEqual(n->ns->href, X(ns)) : n->ns == nullptr))
      return n;
    if (xmlNode* inner = Find(n->children, ns, local)) return inner;
  }
  return nullptr;
}

xmlNode* FindQualified(xmlNode* from, const char* prefix, const char* local) {
  for (xmlNode* n = from; n; n = n->next) {
    if (n->type != XML_ELEMENT_NODE) continue;
    if (n->ns && n->ns->prefix && xmlStrEqual(n->ns->prefix, X(prefix)) &&
        xmlStrEqual(n->name, X(local)))
      return n;
    if (xmlNode* inner = FindQualified(n->children, prefix, local)) return inner;
  }
  return nullptr;
}

QString Text(xmlNode* node) {
  if (!node) return QString();
  xmlChar* c = xmlNodeGetContent(node);
  const QString s = QString::fromUtf8(reinterpret_cast<const char*>(c));
  xmlFree(c);
  return s;
}

QString Attribute(xmlNode* node, const char* name, const char* ns) {
  if (!node) return QString();
  xmlChar* v = ns ? xmlGetNsProp(node, X(name), X(ns)) : xmlGetNoNsProp(node, X(name));
  const QString s = QString::fromUtf8(reinterpret_cast<const char*>(v));
  xmlFree(v);
  return s;
}

QByteArray Serialize(xmlNode* node) {
  xmlBuffer* buf = xmlBufferCreate();
  xmlNodeDump(buf, node->doc, node, 0, 0);
  const QByteArray out(reinterpret_cast<const char*>(xmlBufferContent(buf)), xmlBufferLength(buf));
  xmlBufferFree(buf);
  return out;
}

QByteArray SerializeDoc(xmlDoc* doc) {
  xmlChar* mem = nullptr;
  int size = 0;
  xmlDocDumpMemoryEnc(doc, &mem, &size, "UTF-8");
  const QByteArray out(reinterpret_cast<const char*>(mem), size);
  xmlFree(mem);
  return out;
}

bool RegisterId(xmlDoc* doc, xmlNode* element, const char* idName, const char* idNs) {
  xmlAttr* attr = idNs ? xmlHasNsProp(element, X(idName), X(idNs)) : xmlHasProp(element, X(idName));
  if (!attr || !attr->children) return false;
  xmlChar* value = xmlNodeListGetString(doc, attr->children, 1);
  if (!value) return false;
  const bool ok = xmlGetID(doc, value) == attr || xmlAddID(nullptr, doc, value, attr) != nullptr;
  xmlFree(value);
  return ok;
}

bool SignTemplate(xmlNode* signature, const FiscalCertificate& cert, QString* why) {
  if (!ready()) return fail(why, QStringLiteral("xmlsec could not be initialised"));
  Key key = signingKey(cert);
  if (!key) return fail(why, QStringLiteral("the signing key could not be prepared"));
  Ctx ctx(xmlSecDSigCtxCreate(nullptr));
  if (!ctx) return fail(why, QStringLiteral("no signature context"));
  ctx->enabledReferenceUris = xmlSecTransformUriTypeSameDocument;
  ctx->signKey = key.release();
  if (xmlSecDSigCtxSign(ctx.get(), signature) < 0)
    return fail(why, QStringLiteral("xmlsec could not sign the message"));
  return true;
}

bool SignEnveloped(xmlDoc* doc, xmlNode* element, const char* idName, const char* idNs,
                   const FiscalCertificate& cert, Digest digest, QString* why) {
  if (!ready()) return fail(why, QStringLiteral("xmlsec could not be initialised"));
  const QString id = Attribute(element, idName, idNs);
  if (id.isEmpty() || !RegisterId(doc, element, idName, idNs))
    return fail(why, QStringLiteral("the element to sign has no ID"));
  const bool sha1 = digest == Digest::Sha1;
  xmlNode* sig = xmlSecTmplSignatureCreate(
      doc, xmlSecTransformExclC14NId, sha1 ? xmlSecTransformRsaSha1Id : xmlSecTransformRsaSha256Id,
      nullptr);
  if (!sig) return fail(why, QStringLiteral("no signature template"));
  xmlAddChild(element, sig);
  const QByteArray uri = "#" + id.toUtf8();
  xmlNode* ref =
      xmlSecTmplSignatureAddReference(sig, sha1 ? xmlSecTransformSha1Id : xmlSecTransformSha256Id,
                                      nullptr, X(uri.constData()), nullptr);
  xmlNode* keyInfo = xmlSecTmplSignatureEnsureKeyInfo(sig, nullptr);
  xmlNode* x509 = keyInfo ? xmlSecTmplKeyInfoAddX509Data(keyInfo) : nullptr;
  if (!ref || !xmlSecTmplReferenceAddTransform(ref, xmlSecTransformEnvelopedId) ||
      !xmlSecTmplReferenceAddTransform(ref, xmlSecTransformExclC14NId) || !x509 ||
      !xmlSecTmplX509DataAddCertificate(x509))
    return fail(why, QStringLiteral("the signature template could not be built"));
  return SignTemplate(sig, cert, why);
}

bool VerifyEnveloped(xmlDoc* doc, xmlNode* element, const char* idName, const QString& certPemFile,
                     QString* why) {
  if (!ready()) return fail(why, QStringLiteral("xmlsec could not be initialised"));
  const QString id = Attribute(element, idName);
  if (id.isEmpty() || !RegisterId(doc, element, idName, nullptr))
    return fail(why, QStringLiteral("the answer carries no ID"));
  xmlNode* sig = nullptr;
  for (xmlNode* n = element->children; n; n = n->next)
    if (n->type == XML_ELEMENT_NODE && xmlStrEqual(n->name, xmlSecNodeSignature) && n->ns &&
        xmlStrEqual(n->ns->href, xmlSecDSigNs))
      sig = n;
  if (!sig) return fail(why, QStringLiteral("the answer is not signed"));
  const QByteArray file = certPemFile.toLocal8Bit();
  Key key(xmlSecCryptoAppKeyLoad(file.constData(), xmlSecKeyDataFormatCertPem, nullptr, nullptr,
                                 nullptr));
  if (!key) return fail(why, QStringLiteral("the service certificate could not be read"));
  Ctx ctx(xmlSecDSigCtxCreate(nullptr));
  if (!ctx) return fail(why, QStringLiteral("no signature context"));
  ctx->enabledReferenceUris = xmlSecTransformUriTypeSameDocument;
  ctx->signKey = key.release();
  if (xmlSecDSigCtxVerify(ctx.get(), sig) < 0)
    return fail(why, QStringLiteral("the signature could not be processed"));
  if (ctx->status != xmlSecDSigStatusSucceeded)
    return fail(why, QStringLiteral("the signature does not verify"));
  const QByteArray want = "#" + id.toUtf8();
  bool covers = false;
  const xmlSecSize n = xmlSecPtrListGetSize(&ctx->signedInfoReferences);
  for (xmlSecSize i = 0; i < n; ++i) {
    auto* r =
        static_cast<xmlSecDSigReferenceCtx*>(xmlSecPtrListGetItem(&ctx->signedInfoReferences, i));
    if (r && r->uri && want == reinterpret_cast<const char*>(r->uri)) covers = true;
  }
  if (!covers) return fail(why, QStringLiteral("the signature does not cover the answer"));
  return true;
}

}  // namespace fiscal_xml
