#include <libxml/parser.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlreader.h>
#include <libxml/xmlschemas.h>
#include "core/lazylibrary.h"

// libxml2 is opened when an XML file is first read or checked against its schema, not at
// every start. These are the library's functions this program calls, each forwarding to the
// library's own. Without the library readers and parsers come back null and every call on
// them fails, which the callers report as an unreadable file.

namespace {
LazyLibrary& library() {
  static LazyLibrary lib(KORVENA_XML2_SONAME);
  return lib;
}

// xmlFree is not a function but a variable of the library holding its deallocator (free
// unless other allocators are set), so no function can stand in for it. The program defines
// the variable itself, holding a function that calls whatever the library's own variable
// holds. That one is looked up in the library alone: in a program that also links libxml2,
// the library's uses of xmlFree bind to the program's variable, and only its own still holds
// the real deallocator.
void freeThroughLibrary(void* mem) {
  static const auto own = static_cast<xmlFreeFunc*>(library().resolve("xmlFree"));
  if (own && *own) (*own)(mem);
}
}  // namespace

#define XML_TARGET(name) LazyTarget<&::name>(library(), #name)

extern "C" {

xmlFreeFunc xmlFree = freeThroughLibrary;

xmlDocPtr xmlReadFile(const char* URL, const char* encoding, int options) {
  auto f = XML_TARGET(xmlReadFile);
  return f ? f(URL, encoding, options) : nullptr;
}
void xmlFreeDoc(xmlDocPtr cur) {
  if (auto f = XML_TARGET(xmlFreeDoc)) f(cur);
}
xmlExternalEntityLoader xmlGetExternalEntityLoader(void) {
  auto f = XML_TARGET(xmlGetExternalEntityLoader);
  return f ? f() : nullptr;
}
void xmlSetExternalEntityLoader(xmlExternalEntityLoader loader) {
  if (auto f = XML_TARGET(xmlSetExternalEntityLoader)) f(loader);
}
xmlParserInputPtr xmlNoNetExternalEntityLoader(const char* URL, const char* ID,
                                               xmlParserCtxtPtr ctxt) {
  auto f = XML_TARGET(xmlNoNetExternalEntityLoader);
  return f ? f(URL, ID, ctxt) : nullptr;
}
void xmlSetStructuredErrorFunc(void* ctx, xmlStructuredErrorFunc handler) {
  if (auto f = XML_TARGET(xmlSetStructuredErrorFunc)) f(ctx, handler);
}

xmlSchemaParserCtxtPtr xmlSchemaNewDocParserCtxt(xmlDocPtr doc) {
  auto f = XML_TARGET(xmlSchemaNewDocParserCtxt);
  return f ? f(doc) : nullptr;
}
void xmlSchemaSetParserStructuredErrors(xmlSchemaParserCtxtPtr ctxt, xmlStructuredErrorFunc serror,
                                        void* ctx) {
  if (auto f = XML_TARGET(xmlSchemaSetParserStructuredErrors)) f(ctxt, serror, ctx);
}
xmlSchemaPtr xmlSchemaParse(xmlSchemaParserCtxtPtr ctxt) {
  auto f = XML_TARGET(xmlSchemaParse);
  return f ? f(ctxt) : nullptr;
}
void xmlSchemaFreeParserCtxt(xmlSchemaParserCtxtPtr ctxt) {
  if (auto f = XML_TARGET(xmlSchemaFreeParserCtxt)) f(ctxt);
}
void xmlSchemaFree(xmlSchemaPtr schema) {
  if (auto f = XML_TARGET(xmlSchemaFree)) f(schema);
}
xmlSchemaValidCtxtPtr xmlSchemaNewValidCtxt(xmlSchemaPtr schema) {
  auto f = XML_TARGET(xmlSchemaNewValidCtxt);
  return f ? f(schema) : nullptr;
}
void xmlSchemaSetValidStructuredErrors(xmlSchemaValidCtxtPtr ctxt, xmlStructuredErrorFunc serror,
                                       void* ctx) {
  if (auto f = XML_TARGET(xmlSchemaSetValidStructuredErrors)) f(ctxt, serror, ctx);
}
int xmlSchemaValidateDoc(xmlSchemaValidCtxtPtr ctxt, xmlDocPtr instance) {
  auto f = XML_TARGET(xmlSchemaValidateDoc);
  return f ? f(ctxt, instance) : -1;
}
void xmlSchemaFreeValidCtxt(xmlSchemaValidCtxtPtr ctxt) {
  if (auto f = XML_TARGET(xmlSchemaFreeValidCtxt)) f(ctxt);
}

xmlTextReaderPtr xmlReaderForMemory(const char* buffer, int size, const char* URL,
                                    const char* encoding, int options) {
  auto f = XML_TARGET(xmlReaderForMemory);
  return f ? f(buffer, size, URL, encoding, options) : nullptr;
}
// The input is closed when no reader is made, as the library itself does.
xmlTextReaderPtr xmlReaderForIO(xmlInputReadCallback ioread, xmlInputCloseCallback ioclose,
                                void* ioctx, const char* URL, const char* encoding, int options) {
  if (auto f = XML_TARGET(xmlReaderForIO)) return f(ioread, ioclose, ioctx, URL, encoding, options);
  if (ioclose) ioclose(ioctx);
  return nullptr;
}
void xmlFreeTextReader(xmlTextReaderPtr reader) {
  if (auto f = XML_TARGET(xmlFreeTextReader)) f(reader);
}
void xmlTextReaderSetErrorHandler(xmlTextReaderPtr reader, xmlTextReaderErrorFunc handler,
                                  void* arg) {
  if (auto f = XML_TARGET(xmlTextReaderSetErrorHandler)) f(reader, handler, arg);
}
int xmlTextReaderRead(xmlTextReaderPtr reader) {
  auto f = XML_TARGET(xmlTextReaderRead);
  return f ? f(reader) : -1;
}
int xmlTextReaderNodeType(xmlTextReaderPtr reader) {
  auto f = XML_TARGET(xmlTextReaderNodeType);
  return f ? f(reader) : -1;
}
int xmlTextReaderDepth(xmlTextReaderPtr reader) {
  auto f = XML_TARGET(xmlTextReaderDepth);
  return f ? f(reader) : -1;
}
int xmlTextReaderIsEmptyElement(xmlTextReaderPtr reader) {
  auto f = XML_TARGET(xmlTextReaderIsEmptyElement);
  return f ? f(reader) : -1;
}
const xmlChar* xmlTextReaderConstLocalName(xmlTextReaderPtr reader) {
  auto f = XML_TARGET(xmlTextReaderConstLocalName);
  return f ? f(reader) : nullptr;
}
const xmlChar* xmlTextReaderConstName(xmlTextReaderPtr reader) {
  auto f = XML_TARGET(xmlTextReaderConstName);
  return f ? f(reader) : nullptr;
}
const xmlChar* xmlTextReaderConstValue(xmlTextReaderPtr reader) {
  auto f = XML_TARGET(xmlTextReaderConstValue);
  return f ? f(reader) : nullptr;
}
xmlChar* xmlTextReaderGetAttribute(xmlTextReaderPtr reader, const xmlChar* name) {
  auto f = XML_TARGET(xmlTextReaderGetAttribute);
  return f ? f(reader, name) : nullptr;
}
int xmlTextReaderMoveToFirstAttribute(xmlTextReaderPtr reader) {
  auto f = XML_TARGET(xmlTextReaderMoveToFirstAttribute);
  return f ? f(reader) : -1;
}
int xmlTextReaderMoveToNextAttribute(xmlTextReaderPtr reader) {
  auto f = XML_TARGET(xmlTextReaderMoveToNextAttribute);
  return f ? f(reader) : -1;
}
int xmlTextReaderMoveToElement(xmlTextReaderPtr reader) {
  auto f = XML_TARGET(xmlTextReaderMoveToElement);
  return f ? f(reader) : -1;
}
int xmlTextReaderGetParserLineNumber(xmlTextReaderPtr reader) {
  auto f = XML_TARGET(xmlTextReaderGetParserLineNumber);
  return f ? f(reader) : 0;
}
int xmlTextReaderLocatorLineNumber(xmlTextReaderLocatorPtr locator) {
  auto f = XML_TARGET(xmlTextReaderLocatorLineNumber);
  return f ? f(locator) : -1;
}

}  // extern "C"
