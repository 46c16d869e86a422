#include "ui/sy_rtf.h"
#include <QHash>
#include <cmath>
#include "core/sy_util_codepage.h"

namespace sy_rtf {

QString Paragraph::text() const {
  QString t;
  for (const Run& r : runs) t += r.text;
  return t;
}

QString Document::plainText() const {
  QStringList lines;
  for (const Paragraph& p : paragraphs) lines << p.text();
  return lines.join(QStringLiteral("\r\n"));
}

bool IsRtf(const QString& text) {
  return text.startsWith(QLatin1String("{\\rtf"));
}

namespace {

QByteArray codepageName(int cp) {
  return "WINDOWS-" + QByteArray::number(cp);
}

int codepageOfCharset(int charset, int ansiCodepage) {
  switch (charset) {
    case 238:
      return 1250;
    case 204:
      return 1251;
    case 161:
      return 1253;
    case 162:
      return 1254;
    case 186:
      return 1257;
    default:
      return ansiCodepage;
  }
}

// The upper half of a single-byte code page, decoded once per reader.
class ByteDecoder {
 public:
  QChar decode(int codepage, unsigned char b) {
    if (b < 128) return QChar(b);
    auto it = tables_.find(codepage);
    if (it == tables_.end()) {
      QByteArray upper;
      for (int i = 128; i < 256; ++i) upper += char(i);
      bool ok = false;
      QString table = sy_util::CodePageToText(upper, codepageName(codepage).constData(), &ok);
      if (!ok || table.size() != 128) table = sy_util::CodePageToText(upper, "WINDOWS-1252");
      it = tables_.insert(codepage, table);
    }
    return it->at(b - 128);
  }

 private:
  QHash<int, QString> tables_;
};

enum class Dest { Text, Skip, FontTable, ColorTable };

struct State {
  CharFormat fmt;
  int fontIndex = -1;
  int align = AlignLeft;
  int uc = 1;
  Dest dest = Dest::Text;
};

struct Font {
  QString name;
  int charset = -1;
};

bool isSkippedDestination(const QString& w) {
  static const char* const names[] = {"stylesheet",
                                      "info",
                                      "pict",
                                      "header",
                                      "headerl",
                                      "headerr",
                                      "headerf",
                                      "footer",
                                      "footerl",
                                      "footerr",
                                      "footerf",
                                      "footnote",
                                      "object",
                                      "listtable",
                                      "listoverridetable",
                                      "rsidtbl",
                                      "generator",
                                      "themedata",
                                      "colorschememapping",
                                      "latentstyles",
                                      "datastore",
                                      "xmlnstbl",
                                      "mmathPr",
                                      "fldinst",
                                      "bkmkstart",
                                      "bkmkend",
                                      "revtbl"};
  for (const char* n : names)
    if (w == QLatin1String(n)) return true;
  return false;
}

class Reader {
 public:
  explicit Reader(const QString& src) : s_(src) {}

  Document run() {
    State st;
    st.fmt.size = 12;  // the size RTF assumes until a \fs says otherwise
    while (pos_ < s_.size()) {
      const QChar c = s_.at(pos_);
      if (c == QLatin1Char('{')) {
        ++pos_;
        stack_.push_back(st);
        groupStart_ = true;
        continue;
      }
      if (c == QLatin1Char('}')) {
        ++pos_;
        if (st.dest == Dest::FontTable) commitFontName(st);
        if (stack_.isEmpty()) break;
        st = stack_.takeLast();
        groupStart_ = false;
        continue;
      }
      if (c == QLatin1Char('\\')) {
        controlWord(st);
        groupStart_ = false;
        continue;
      }
      ++pos_;
      groupStart_ = false;
      if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) continue;
      text(st, c);
    }
    if (!para_.runs.isEmpty()) {
      para_.align = st.align;
      doc_.paragraphs << para_;
    }
    return doc_;
  }

 private:
  void text(State& st, QChar c) {
    if (skip_ > 0) {
      --skip_;
      return;
    }
    switch (st.dest) {
      case Dest::Text:
        append(st, QString(c));
        break;
      case Dest::FontTable:
        if (c == QLatin1Char(';'))
          commitFontName(st);
        else
          fontName_ += c;
        break;
      case Dest::ColorTable:
        if (c == QLatin1Char(';')) {
          colors_ << (colorSet_ ? (red_ | (green_ << 8) | (blue_ << 16)) : -1);
          red_ = green_ = blue_ = 0;
          colorSet_ = false;
        }
        break;
      case Dest::Skip:
        break;
    }
  }

  void commitFontName(State& st) {
    const QString name = fontName_.trimmed();
    if (st.fontIndex >= 0 && !name.isEmpty() && fonts_[st.fontIndex].name.isEmpty())
      fonts_[st.fontIndex].name = name;
    fontName_.clear();
  }

  void append(const State& st, const QString& t) {
    if (!para_.runs.isEmpty() && para_.runs.last().format == st.fmt) {
      para_.runs.last().text += t;
    } else {
      para_.runs.push_back({t, st.fmt});
    }
  }

  void endParagraph(const State& st) {
    para_.align = st.align;
    doc_.paragraphs << para_;
    para_ = Paragraph();
  }

  int codepage(const State& st) const {
    const auto it = fonts_.find(st.fontIndex);
    return codepageOfCharset(it == fonts_.end() ? -1 : it->charset, ansiCodepage_);
  }

  void controlWord(State& st) {
    ++pos_;  // the backslash
    if (pos_ >= s_.size()) return;
    const QChar c = s_.at(pos_);
    if (!c.isLetter() || c.unicode() > 127) {
      ++pos_;
      switch (c.unicode()) {
        case '\'': {
          const bool ok = pos_ + 2 <= s_.size();
          const int b = ok ? s_.mid(pos_, 2).toInt(nullptr, 16) : 0;
          pos_ += 2;
          if (!ok) return;
          if (skip_ > 0) {
            --skip_;
            return;
          }
          if (st.dest == Dest::Text)
            append(st, QString(bytes_.decode(codepage(st), (unsigned char)b)));
          else if (st.dest == Dest::FontTable)
            fontName_ += bytes_.decode(codepage(st), (unsigned char)b);
          return;
        }
        case '*':
          if (groupStart_ || st.dest != Dest::Text) st.dest = Dest::Skip;
          return;
        case '~':
          text(st, QChar(0x00A0));
          return;
        case '_':
          text(st, QChar(0x2011));
          return;
        case '-':
          return;
        case '\r':
        case '\n':
          if (st.dest == Dest::Text) endParagraph(st);
          return;
        default:
          text(st, c);
          return;  // \\ \{ \}
      }
    }
    const int start = pos_;
    while (pos_ < s_.size() && s_.at(pos_).isLetter() && s_.at(pos_).unicode() < 128) ++pos_;
    const QString word = s_.mid(start, pos_ - start);
    bool hasParam = false;
    int param = 0;
    const int numStart = pos_;
    if (pos_ < s_.size() && (s_.at(pos_) == QLatin1Char('-') || s_.at(pos_).isDigit())) {
      ++pos_;
      while (pos_ < s_.size() && s_.at(pos_).isDigit()) ++pos_;
      param = s_.mid(numStart, pos_ - numStart).toInt(&hasParam);
    }
    if (pos_ < s_.size() && s_.at(pos_) == QLatin1Char(' ')) ++pos_;
    apply(st, word, hasParam, param);
  }

  void apply(State& st, const QString& w, bool hasParam, int param) {
    const bool on = !hasParam || param != 0;
    if (w == QLatin1String("fonttbl")) {
      st.dest = Dest::FontTable;
      return;
    }
    if (w == QLatin1String("colortbl")) {
      st.dest = Dest::ColorTable;
      return;
    }
    if (isSkippedDestination(w)) {
      st.dest = Dest::Skip;
      return;
    }
    if (st.dest == Dest::FontTable) {
      if (w == QLatin1String("f")) {
        commitFontName(st);
        st.fontIndex = param;
        fonts_[param];
      } else if (w == QLatin1String("fcharset")) {
        fonts_[st.fontIndex].charset = param;
      }
      return;
    }
    if (st.dest == Dest::ColorTable) {
      if (w == QLatin1String("red"))
        red_ = qBound(0, param, 255), colorSet_ = true;
      else if (w == QLatin1String("green"))
        green_ = qBound(0, param, 255), colorSet_ = true;
      else if (w == QLatin1String("blue"))
        blue_ = qBound(0, param, 255), colorSet_ = true;
      return;
    }
    if (st.dest == Dest::Skip) return;
    if (w == QLatin1String("u")) {
      if (skip_ > 0) --skip_;
      append(st, QString(QChar(char16_t(param < 0 ? param + 65536 : param))));
      skip_ = st.uc;
      return;
    }
    if (skip_ > 0) --skip_;
    if (w == QLatin1String("ansicpg"))
      ansiCodepage_ = param;
    else if (w == QLatin1String("uc"))
      st.uc = qMax(0, param);
    else if (w == QLatin1String("deff"))
      defaultFont_ = param;
    else if (w == QLatin1String("par"))
      endParagraph(st);
    else if (w == QLatin1String("line"))
      append(st, QString(QChar(QChar::LineSeparator)));
    else if (w == QLatin1String("tab"))
      append(st, QStringLiteral("\t"));
    else if (w == QLatin1String("pard"))
      st.align = AlignLeft;
    else if (w == QLatin1String("ql"))
      st.align = AlignLeft;
    else if (w == QLatin1String("qr"))
      st.align = AlignRight;
    else if (w == QLatin1String("qc"))
      st.align = AlignCenter;
    else if (w == QLatin1String("qj"))
      st.align = AlignJustify;
    else if (w == QLatin1String("plain")) {
      st.fmt = CharFormat();
      st.fmt.size = 12;
      st.fontIndex = defaultFont_;
      st.fmt.font = fonts_.value(defaultFont_).name;
    } else if (w == QLatin1String("b"))
      st.fmt.bold = on;
    else if (w == QLatin1String("i"))
      st.fmt.italic = on;
    else if (w == QLatin1String("ul"))
      st.fmt.underline = on;
    else if (w == QLatin1String("ulnone"))
      st.fmt.underline = false;
    else if (w == QLatin1String("strike"))
      st.fmt.strike = on;
    else if (w == QLatin1String("fs"))
      st.fmt.size = hasParam ? param / 2.0 : 12;
    else if (w == QLatin1String("f")) {
      st.fontIndex = param;
      st.fmt.font = fonts_.value(param).name;
    } else if (w == QLatin1String("cf"))
      st.fmt.color = (param > 0 && param < colors_.size()) ? colors_.at(param) : -1;
    else if (w == QLatin1String("emdash"))
      append(st, QString(QChar(0x2014)));
    else if (w == QLatin1String("endash"))
      append(st, QString(QChar(0x2013)));
    else if (w == QLatin1String("lquote"))
      append(st, QString(QChar(0x2018)));
    else if (w == QLatin1String("rquote"))
      append(st, QString(QChar(0x2019)));
    else if (w == QLatin1String("ldblquote"))
      append(st, QString(QChar(0x201C)));
    else if (w == QLatin1String("rdblquote"))
      append(st, QString(QChar(0x201D)));
    else if (w == QLatin1String("bullet"))
      append(st, QString(QChar(0x2022)));
  }

  const QString& s_;
  int pos_ = 0;
  bool groupStart_ = false;
  int skip_ = 0;
  int ansiCodepage_ = 1252;
  int defaultFont_ = 0;
  QVector<State> stack_;
  QHash<int, Font> fonts_;
  QString fontName_;
  QVector<int> colors_;
  int red_ = 0, green_ = 0, blue_ = 0;
  bool colorSet_ = false;
  ByteDecoder bytes_;
  Paragraph para_;
  Document doc_;
};

class Writer {
 public:
  QString run(const Document& doc) {
    for (const Paragraph& p : doc.paragraphs)
      for (const Run& r : p.runs) {
        fontIndex(r.format.font);
        colorIndex(r.format.color);
      }
    if (fonts_.isEmpty()) fontIndex(QString());
    QString out = QStringLiteral("{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl");
    for (int i = 0; i < fonts_.size(); ++i)
      out +=
          QStringLiteral("{\\f%1\\fnil\\fcharset238 %2;}").arg(i).arg(escape(fonts_.at(i), false));
    out += QStringLiteral("}\r\n");
    if (!colors_.isEmpty()) {
      out += QStringLiteral("{\\colortbl ;");
      for (int c : colors_)
        out += QStringLiteral("\\red%1\\green%2\\blue%3;")
                   .arg(c & 0xFF)
                   .arg((c >> 8) & 0xFF)
                   .arg((c >> 16) & 0xFF);
      out += QStringLiteral("}\r\n");
    }
    out += QStringLiteral("\\viewkind4\\uc1");
    CharFormat cur;
    bool first = true;
    for (const Paragraph& p : doc.paragraphs) {
      out += QStringLiteral("\\pard");
      if (first) out += QStringLiteral("\\lang1050");
      if (p.align == AlignRight)
        out += QStringLiteral("\\qr");
      else if (p.align == AlignCenter)
        out += QStringLiteral("\\qc");
      else if (p.align == AlignJustify)
        out += QStringLiteral("\\qj");
      for (const Run& r : p.runs) {
        out += changes(first ? nullptr : &cur, r.format);
        first = false;
        cur = r.format;
        out += QLatin1Char(' ') + escape(r.text, true);
      }
      if (first) {
        // An empty first paragraph still states the font.
        CharFormat f;
        f.font = fonts_.first();
        out += changes(nullptr, f);
        cur = f;
        first = false;
      }
      out += QStringLiteral("\\par\r\n");
    }
    out += QStringLiteral("}\r\n");
    return out;
  }

 private:
  int fontIndex(const QString& name) {
    const QString n = name.isEmpty() ? QStringLiteral("Arial") : name;
    int i = fonts_.indexOf(n);
    if (i < 0) {
      fonts_ << n;
      i = int(fonts_.size()) - 1;
    }
    return i;
  }

  int colorIndex(int color) {
    if (color < 0) return 0;
    int i = colors_.indexOf(color);
    if (i < 0) {
      colors_ << color;
      i = int(colors_.size()) - 1;
    }
    return i + 1;
  }

  QString changes(const CharFormat* from, const CharFormat& to) {
    QString s;
    auto flag = [&](bool was, bool is, const char* on, const char* off) {
      if (from && was == is) return;
      if (!from && !is) return;
      s += QLatin1String(is ? on : off);
    };
    if (!from || from->font != to.font) s += QStringLiteral("\\f%1").arg(fontIndex(to.font));
    if (!from || from->size != to.size) s += QStringLiteral("\\fs%1").arg(std::lround(to.size * 2));
    if (!from || from->color != to.color) {
      if (from || to.color >= 0) s += QStringLiteral("\\cf%1").arg(colorIndex(to.color));
    }
    flag(from && from->bold, to.bold, "\\b", "\\b0");
    flag(from && from->italic, to.italic, "\\i", "\\i0");
    flag(from && from->underline, to.underline, "\\ul", "\\ulnone");
    flag(from && from->strike, to.strike, "\\strike", "\\strike0");
    return s;
  }

  QString escape(const QString& t, bool body) {
    QString out;
    for (const QChar c : t) {
      const char16_t u = c.unicode();
      if (u == '\\' || u == '{' || u == '}') {
        out += QLatin1Char('\\') + c;
      } else if (body && u == '\t') {
        out += QStringLiteral("\\tab ");
      } else if (body && u == QChar::LineSeparator) {
        out += QStringLiteral("\\line ");
      } else if (u < 32) {
        continue;
      } else if (u < 128) {
        out += c;
      } else {
        const QByteArray b = sy_util::TekstUBajtove(QString(c));
        if (b.size() == 1 && (unsigned char)b.at(0) >= 128)
          out += QStringLiteral("\\'%1").arg((unsigned char)b.at(0), 2, 16, QLatin1Char('0'));
        else
          out += QStringLiteral("\\u%1?").arg(int(short(u)));
      }
    }
    return out;
  }

  QStringList fonts_;
  QVector<int> colors_;
};

}  // namespace

Document Read(const QString& rtf) {
  return Reader(rtf).run();
}

QString Write(const Document& doc) {
  return Writer().run(doc);
}

Document FromPlainText(const QString& text, const CharFormat& format) {
  Document d;
  QString t = text;
  t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  for (const QString& line : t.split(QLatin1Char('\n'))) {
    Paragraph p;
    if (!line.isEmpty()) p.runs.push_back({line, format});
    d.paragraphs << p;
  }
  return d;
}

}  // namespace sy_rtf
