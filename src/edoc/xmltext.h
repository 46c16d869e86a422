#pragma once
#include <QByteArray>
#include <QString>
#include <initializer_list>
#include <utility>

// A document written as text, one element a line with two blanks of indent per level and
// CR LF, attributes in single quotes. Every value and attribute is escaped; characters that
// XML 1.0 cannot carry at all (control characters, lone surrogates) are dropped. An element
// whose value is empty is left out.
class XmlText {
 public:
  using Attrs = std::initializer_list<std::pair<const char*, QString>>;

  XmlText();
  void open(const char* name, Attrs attrs = {});
  void close(const char* name);
  void leaf(const char* name, const QString& value, Attrs attrs = {});
  // An element holding one element with a value: left out too when the value is empty.
  void wrapped(const char* outer, const char* name, const QString& value, Attrs attrs = {});
  // An element with no content: <name />.
  void empty(const char* name);
  // The start tag of the root with its attributes on one line.
  void root(const char* name, Attrs attrs);

  const QByteArray& bytes() const { return out_; }

  static QString escaped(const QString& value, bool attribute);

 private:
  void indent();
  void attrs(Attrs attrs);
  QByteArray out_;
  int depth_ = 0;
};
