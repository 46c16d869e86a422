#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include "ui/sy_color.h"
#include "ui/sy_rtf.h"

namespace sy_rtf {
namespace {
Qt::Alignment toQt(int align) {
  switch (align) {
    case AlignRight:
      return Qt::AlignRight;
    case AlignCenter:
      return Qt::AlignHCenter;
    case AlignJustify:
      return Qt::AlignJustify;
    default:
      return Qt::AlignLeft;
  }
}

int fromQt(Qt::Alignment a) {
  if (a & Qt::AlignRight) return AlignRight;
  if (a & Qt::AlignHCenter) return AlignCenter;
  if (a & Qt::AlignJustify) return AlignJustify;
  return AlignLeft;
}
}  // namespace

void ToTextDocument(const Document& doc, QTextDocument& out) {
  out.clear();
  QTextCursor c(&out);
  const QFont def = out.defaultFont();
  for (int i = 0; i < doc.paragraphs.size(); ++i) {
    const Paragraph& p = doc.paragraphs.at(i);
    if (i > 0) c.insertBlock();
    QTextBlockFormat bf = c.blockFormat();
    bf.setAlignment(toQt(p.align));
    c.setBlockFormat(bf);
    for (const Run& r : p.runs) {
      QTextCharFormat cf;
      cf.setFontFamilies({r.format.font.isEmpty() ? def.family() : r.format.font});
      cf.setFontPointSize(r.format.size > 0 ? r.format.size : def.pointSizeF());
      cf.setFontWeight(r.format.bold ? QFont::Bold : QFont::Normal);
      cf.setFontItalic(r.format.italic);
      cf.setFontUnderline(r.format.underline);
      cf.setFontStrikeOut(r.format.strike);
      if (r.format.color >= 0) cf.setForeground(sy_color::ToQColor(r.format.color));
      c.insertText(r.text, cf);
    }
  }
}

Document FromTextDocument(const QTextDocument& doc) {
  Document d;
  const QFont def = doc.defaultFont();
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    Paragraph p;
    p.align = fromQt(b.blockFormat().alignment());
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      if (!f.isValid()) continue;
      const CharFormat fmt = FromQt(f.charFormat(), def);
      if (!p.runs.isEmpty() && p.runs.last().format == fmt)
        p.runs.last().text += f.text();
      else
        p.runs.push_back({f.text(), fmt});
    }
    d.paragraphs << p;
  }
  return d;
}

CharFormat FromQt(const QTextCharFormat& cf, const QFont& defaultFont) {
  const QFont font = cf.font().resolve(defaultFont);
  CharFormat fmt;
  fmt.font = font.family();
  fmt.size = font.pointSizeF() > 0 ? font.pointSizeF() : defaultFont.pointSizeF();
  fmt.bold = font.weight() >= QFont::DemiBold;
  fmt.italic = font.italic();
  fmt.underline = cf.fontUnderline();
  fmt.strike = cf.fontStrikeOut();
  fmt.color = cf.hasProperty(QTextFormat::ForegroundBrush)
                  ? sy_color::FromQColor(cf.foreground().color())
                  : -1;
  return fmt;
}

Document FromSelection(const QTextCursor& cursor) {
  QTextDocument tmp;
  if (cursor.document()) tmp.setDefaultFont(cursor.document()->defaultFont());
  QTextCursor(&tmp).insertFragment(cursor.selection());
  return FromTextDocument(tmp);
}

}  // namespace sy_rtf
