#pragma once
#include <QByteArray>
#include <QString>
#include <functional>

namespace exchange {

// A pull reader of XML from outside: no network, no DTD, no entities. A document with a
// DOCTYPE is refused outright, so neither an external entity nor an entity expansion
// can be smuggled in.
class SafeXmlReader {
 public:
  // Node types as the reader reports them.
  enum Node {
    Element = 1,
    Text = 3,
    CData = 4,
    Whitespace = 13,
    SigWhitespace = 14,
    EndElement = 15
  };
  // Bytes on demand: fills the buffer, returns the count, 0 at the end, -1 on a failure.
  using Input = std::function<int(char* buffer, int size)>;

  SafeXmlReader() = default;
  ~SafeXmlReader();
  SafeXmlReader(const SafeXmlReader&) = delete;
  SafeXmlReader& operator=(const SafeXmlReader&) = delete;

  bool openMemory(const QByteArray& bytes);
  bool openInput(Input input);
  // Moves to the next node; false at the end or on an error (error() set then).
  bool read();
  int nodeType() const;
  int depth() const;
  bool isEmptyElement() const;
  // Local name of the current element (no prefix), as UTF-8.
  const char* localName() const;
  bool nameIs(const char* local) const;
  // An attribute of the current element by its qualified name; null when missing.
  bool attribute(const char* qname, QString* out) const;
  // The attributes of the current element in turn: qualified name and value.
  void forEachAttribute(const std::function<void(const char* qname, const char* value)>& f);
  // The text of a text or CDATA node.
  QString value() const;
  // The text content of the current element up to its end (the reader then stands on
  // its end); empty for an empty element.
  bool readElementText(QString* out);
  // What is wrong, in Croatian, with the line when it is known.
  const QString& error() const { return error_; }
  // The parser's own text of the error, for the error log; empty when it gave none.
  const QString& detail() const { return detail_; }
  int line() const;

 private:
  bool start(void* reader);
  void* reader_ = nullptr;
  QByteArray memory_;
  Input input_;
  QString error_;
  QString detail_;
  bool inputFailed_ = false;

  friend int safexml_read(void* ctx, char* buffer, int len);
  friend void safexml_error(void* arg, const char* msg, int severity, void* locator);
};

}  // namespace exchange
