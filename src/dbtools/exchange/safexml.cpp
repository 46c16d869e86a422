#include "dbtools/exchange/safexml.h"
#include <libxml/xmlreader.h>
#include <cstring>

namespace exchange {

namespace {
constexpr int kOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING |
                         XML_PARSE_COMPACT | XML_PARSE_NOCDATA;
xmlTextReaderPtr R(void* p) {
  return static_cast<xmlTextReaderPtr>(p);
}
}  // namespace

int safexml_read(void* ctx, char* buffer, int len) {
  auto* self = static_cast<SafeXmlReader*>(ctx);
  const int n = self->input_(buffer, len);
  if (n < 0) self->inputFailed_ = true;
  return n;
}

namespace {
// "(redak N)" when the line is known.
QString atLine(int line) {
  return line > 0 ? QStringLiteral(" (redak %1)").arg(line) : QString();
}
}  // namespace

void safexml_error(void* arg, const char* msg, int, void* locator) {
  auto* self = static_cast<SafeXmlReader*>(arg);
  if (!self->error_.isEmpty()) return;
  // The parser's own line is where it stopped; the locator's is that of the last node made.
  int line = self->line();
  if (line <= 0 && locator) line = xmlTextReaderLocatorLineNumber(locator);
  // The user gets what is wrong and where; the parser's own words are kept for the log.
  self->detail_ = QString::fromUtf8(msg).trimmed() + atLine(line);
  if (std::strstr(msg, "ntity") || std::strstr(msg, "DOCTYPE")) {
    self->error_ =
        QStringLiteral("XML s deklaracijom DOCTYPE ili entitetima nije dopušten") + atLine(line);
    return;
  }
  self->error_ = QStringLiteral("XML nije ispravan") + atLine(line);
}

namespace {
int readThunk(void* ctx, char* buffer, int len) {
  return safexml_read(ctx, buffer, len);
}
int closeThunk(void*) {
  return 0;
}
void errorThunk(void* arg, const char* msg, xmlParserSeverities severity,
                xmlTextReaderLocatorPtr locator) {
  if (severity == XML_PARSER_SEVERITY_ERROR || severity == XML_PARSER_SEVERITY_VALIDITY_ERROR)
    safexml_error(arg, msg, int(severity), locator);
}
}  // namespace

SafeXmlReader::~SafeXmlReader() {
  if (reader_) xmlFreeTextReader(R(reader_));
}

bool SafeXmlReader::start(void* reader) {
  if (reader_) xmlFreeTextReader(R(reader_));
  reader_ = reader;
  error_.clear();
  detail_.clear();
  inputFailed_ = false;
  if (!reader_) {
    error_ = QStringLiteral("XML se ne može čitati");
    return false;
  }
  xmlTextReaderSetErrorHandler(R(reader_), errorThunk, this);
  return true;
}

bool SafeXmlReader::openMemory(const QByteArray& bytes) {
  memory_ = bytes;
  return start(
      xmlReaderForMemory(memory_.constData(), int(memory_.size()), nullptr, nullptr, kOptions));
}

bool SafeXmlReader::openInput(Input input) {
  input_ = std::move(input);
  return start(xmlReaderForIO(readThunk, closeThunk, this, nullptr, nullptr, kOptions));
}

bool SafeXmlReader::read() {
  if (!reader_) return false;
  const int rc = xmlTextReaderRead(R(reader_));
  if (rc == 1) {
    const int type = xmlTextReaderNodeType(R(reader_));
    if (type == XML_READER_TYPE_DOCUMENT_TYPE || type == XML_READER_TYPE_ENTITY_REFERENCE ||
        type == XML_READER_TYPE_ENTITY) {
      error_ = QStringLiteral("XML s deklaracijom DOCTYPE ili entitetima nije dopušten") +
               atLine(line());
      return false;
    }
    return true;
  }
  if (rc < 0 && error_.isEmpty())
    error_ = inputFailed_ ? QStringLiteral("datoteka se ne može pročitati do kraja")
                          : QStringLiteral("XML nije ispravan") + atLine(line());
  if (inputFailed_ && rc <= 0 && !error_.startsWith(QLatin1String("datoteka")))
    error_ = QStringLiteral("datoteka se ne može pročitati do kraja");
  return false;
}

int SafeXmlReader::nodeType() const {
  return xmlTextReaderNodeType(R(reader_));
}

int SafeXmlReader::depth() const {
  return xmlTextReaderDepth(R(reader_));
}

bool SafeXmlReader::isEmptyElement() const {
  return xmlTextReaderIsEmptyElement(R(reader_)) == 1;
}

const char* SafeXmlReader::localName() const {
  const xmlChar* n = xmlTextReaderConstLocalName(R(reader_));
  return n ? reinterpret_cast<const char*>(n) : "";
}

bool SafeXmlReader::nameIs(const char* local) const {
  return qstrcmp(localName(), local) == 0;
}

bool SafeXmlReader::attribute(const char* qname, QString* out) const {
  xmlChar* v = xmlTextReaderGetAttribute(R(reader_), reinterpret_cast<const xmlChar*>(qname));
  if (!v) return false;
  *out = QString::fromUtf8(reinterpret_cast<const char*>(v));
  xmlFree(v);
  return true;
}

void SafeXmlReader::forEachAttribute(
    const std::function<void(const char* qname, const char* value)>& f) {
  xmlTextReaderPtr r = R(reader_);
  if (xmlTextReaderMoveToFirstAttribute(r) != 1) return;
  do {
    f(reinterpret_cast<const char*>(xmlTextReaderConstName(r)),
      reinterpret_cast<const char*>(xmlTextReaderConstValue(r)));
  } while (xmlTextReaderMoveToNextAttribute(r) == 1);
  xmlTextReaderMoveToElement(r);
}

QString SafeXmlReader::value() const {
  const xmlChar* v = xmlTextReaderConstValue(R(reader_));
  return v ? QString::fromUtf8(reinterpret_cast<const char*>(v)) : QString();
}

bool SafeXmlReader::readElementText(QString* out) {
  out->clear();
  if (isEmptyElement()) return true;
  const int d = depth();
  while (read()) {
    const int t = nodeType();
    if (t == XML_READER_TYPE_END_ELEMENT && depth() == d) return true;
    if (t == XML_READER_TYPE_TEXT || t == XML_READER_TYPE_CDATA ||
        t == XML_READER_TYPE_SIGNIFICANT_WHITESPACE || t == XML_READER_TYPE_WHITESPACE)
      out->append(value());
  }
  if (error_.isEmpty()) error_ = QStringLiteral("XML je nepotpun");
  return false;
}

int SafeXmlReader::line() const {
  return reader_ ? xmlTextReaderGetParserLineNumber(R(reader_)) : 0;
}

}  // namespace exchange
