#include "edoc/xmltext.h"

XmlText::XmlText() {
  out_.reserve(1 << 16);
  out_ += "<?xml version='1.0' encoding='UTF-8'?>\r\n";
}

QString XmlText::escaped(const QString& value, bool attribute) {
  QString s;
  s.reserve(value.size() + 8);
  for (qsizetype i = 0; i < value.size(); ++i) {
    const QChar c = value.at(i);
    const char16_t u = c.unicode();
    if (c.isHighSurrogate() && i + 1 < value.size() && value.at(i + 1).isLowSurrogate()) {
      s += c;
      s += value.at(++i);
      continue;
    }
    if (c.isSurrogate() || u == 0xfffe || u == 0xffff) continue;
    switch (u) {
      case '&':
        s += QLatin1String("&amp;");
        break;
      case '<':
        s += QLatin1String("&lt;");
        break;
      case '>':
        s += QLatin1String("&gt;");
        break;
      case '\'':
        s += attribute ? QLatin1String("&apos;") : QLatin1String("'");
        break;
      case '"':
        s += attribute ? QLatin1String("&quot;") : QLatin1String("\"");
        break;
      // A carriage return or line break written plainly would come back as a line break
      // (in an attribute as a blank): as references they read back as they were.
      case '\r':
        s += QLatin1String("&#13;");
        break;
      case '\n':
        s += attribute ? QLatin1String("&#10;") : QLatin1String("\n");
        break;
      case '\t':
        s += attribute ? QLatin1String("&#9;") : QLatin1String("\t");
        break;
      default:
        if (u < 0x20) continue;
        s += c;
    }
  }
  return s;
}

void XmlText::indent() {
  out_.append(QByteArray(depth_ * 2, ' '));
}

void XmlText::attrs(Attrs list) {
  for (const auto& [name, value] : list) {
    out_ += ' ';
    out_ += name;
    out_ += "='";
    out_ += escaped(value, true).toUtf8();
    out_ += '\'';
  }
}

void XmlText::root(const char* name, Attrs list) {
  out_ += '<';
  out_ += name;
  attrs(list);
  out_ += ">\r\n";
  ++depth_;
}

void XmlText::open(const char* name, Attrs list) {
  indent();
  out_ += '<';
  out_ += name;
  attrs(list);
  out_ += ">\r\n";
  ++depth_;
}

void XmlText::close(const char* name) {
  --depth_;
  indent();
  out_ += "</";
  out_ += name;
  out_ += ">\r\n";
}

void XmlText::leaf(const char* name, const QString& value, Attrs list) {
  if (value.isEmpty()) return;
  indent();
  out_ += '<';
  out_ += name;
  attrs(list);
  out_ += '>';
  out_ += escaped(value, false).toUtf8();
  out_ += "</";
  out_ += name;
  out_ += ">\r\n";
}

void XmlText::empty(const char* name) {
  indent();
  out_ += '<';
  out_ += name;
  out_ += " />\r\n";
}

void XmlText::wrapped(const char* outer, const char* name, const QString& value, Attrs attrs) {
  if (value.isEmpty()) return;
  open(outer);
  leaf(name, value, attrs);
  close(outer);
}
