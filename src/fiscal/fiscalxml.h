#pragma once
#include <QByteArray>
#include <QString>
#include <memory>

typedef struct _xmlDoc xmlDoc;
typedef struct _xmlNode xmlNode;
class FiscalCertificate;

// The XML of the fiscal messages: text values escaped, replies parsed safely, enveloped
// signatures made and checked with xmlsec.
namespace fiscal_xml {

// Replies larger than this are not read.
inline constexpr qsizetype kMaxReply = 1024 * 1024;

// A value as element text or attribute value: & < > " ' and control characters escaped.
QString Escape(const QString& value);

struct DocFree {
  void operator()(xmlDoc* d) const;
};
using Doc = std::unique_ptr<xmlDoc, DocFree>;

// Parses without network, without a DTD and without entities: a document that declares a
// DTD, is larger than maxBytes or is not well-formed gives null.
Doc Parse(const QByteArray& text, qsizetype maxBytes = kMaxReply);

// The first element (document order, from `from` down) of that namespace and local name.
xmlNode* Find(xmlNode* from, const char* ns, const char* local);
// The first element whose name as written in the text is prefix ":" local.
xmlNode* FindQualified(xmlNode* from, const char* prefix, const char* local);
// Every character of an element's content.
QString Text(xmlNode* node);
// An attribute without namespace, or with the given one.
QString Attribute(xmlNode* node, const char* name, const char* ns = nullptr);
// The element's XML (no declaration).
QByteArray Serialize(xmlNode* node);
QByteArray SerializeDoc(xmlDoc* doc);

enum class Digest { Sha1, Sha256 };

// Signs `element` with an enveloped signature appended as its last child: one reference to
// "#" + the value of its ID attribute (name, namespace), exclusive canonicalisation, the
// certificate in the key info. False with a reason for the log.
bool SignEnveloped(xmlDoc* doc, xmlNode* element, const char* idName, const char* idNs,
                   const FiscalCertificate& cert, Digest digest, QString* why);

// Signs a prepared signature template (references by ID, registered by the caller).
bool SignTemplate(xmlNode* signature, const FiscalCertificate& cert, QString* why);

// Registers the attribute (name, namespace) of the element as an XML ID.
bool RegisterId(xmlDoc* doc, xmlNode* element, const char* idName, const char* idNs);

// Checks the signature in `element` against the public key of the PEM certificate file: it
// must reference the element itself by its ID attribute, point nowhere outside the
// document, and verify. False with a reason for the log.
bool VerifyEnveloped(xmlDoc* doc, xmlNode* element, const char* idName, const QString& certPemFile,
                     QString* why);

}  // namespace fiscal_xml
