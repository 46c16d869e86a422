#include "report/reportrtfwriter.h"
#include <QSaveFile>
#include <QStringEncoder>
#include <vector>
#include "report/reportdocument.h"
#include "report/reporttable.h"

namespace {

class RtfTables {
 public:
  int font(const QString& name) {
    const QString n = name.isEmpty() ? QStringLiteral("Arial") : name;
    int i = fonts_.indexOf(n);
    if (i < 0) {
      fonts_ << n;
      i = int(fonts_.size()) - 1;
    }
    return i;
  }
  // Colour indexes start at 1: 0 is the reader's default.
  int color(const QColor& c) {
    const QRgb rgb = c.rgb();
    for (size_t i = 0; i < colors_.size(); ++i)
      if (colors_[i] == rgb) return int(i) + 1;
    colors_.push_back(rgb);
    return int(colors_.size());
  }
  QByteArray fontTable() const {
    QByteArray out = "{\\fonttbl";
    for (int i = 0; i < fonts_.size(); ++i)
      out += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset238 " + fonts_[i].toLatin1() + ";}";
    return out + "}\n";
  }
  QByteArray colorTable() const {
    QByteArray out = "{\\colortbl;";
    for (QRgb c : colors_)
      out += "\\red" + QByteArray::number(qRed(c)) + "\\green" + QByteArray::number(qGreen(c)) +
             "\\blue" + QByteArray::number(qBlue(c)) + ";";
    return out + "}\n";
  }

 private:
  QStringList fonts_;
  std::vector<QRgb> colors_;
};

// Letters outside ASCII go as Unicode with the windows-1250 byte as the fallback that
// readers without Unicode support show.
QByteArray escape(const QString& s) {
  QByteArray out;
  QStringEncoder cp1250("windows-1250");
  for (QChar ch : s) {
    const ushort u = ch.unicode();
    if (u == '\\' || u == '{' || u == '}') {
      out += '\\';
      out += char(u);
    } else if (u == '\n') {
      out += "\\line ";
    } else if (u == '\r') {
      continue;
    } else if (u == '\t') {
      out += "\\tab ";
    } else if (u < 0x80) {
      out += char(u);
    } else {
      const QByteArray b = cp1250.isValid() ? cp1250.encode(QString(ch)) : QByteArray();
      out += "\\u" + QByteArray::number(short(u));
      if (b.size() == 1 && uchar(b[0]) >= 0x80)
        out += "\\'" + QByteArray::number(uchar(b[0]), 16).rightJustified(2, '0');
      else
        out += "?";
    }
  }
  return out;
}

QByteArray run(RtfTables& t, const ReportFont& f, const QString& text) {
  QByteArray out =
      "{\\f" + QByteArray::number(t.font(f.name)) + "\\fs" + QByteArray::number(qRound(f.size * 2));
  if (f.bold) out += "\\b";
  if (f.italic) out += "\\i";
  if (f.underline) out += "\\ul";
  if (f.color.isValid() && f.color != Qt::black)
    out += "\\cf" + QByteArray::number(t.color(f.color));
  return out + " " + escape(text) + "}";
}

QByteArray align(Qt::Alignment a) {
  if (a & Qt::AlignHCenter) return "\\qc";
  if (a & Qt::AlignRight) return "\\qr";
  return "\\ql";
}

QByteArray pageText(RtfTables& t, const QString& text, const ReportFont& f) {
  QByteArray out;
  QStringList parts = text.split(QLatin1Char('|'));
  while (parts.size() < 3) parts << QString();
  const QByteArray al[3] = {"\\ql", "\\qc", "\\qr"};
  for (int i = 0; i < 3; ++i) {
    if (parts[i].isEmpty()) continue;
    const QStringList pieces = parts[i].split(QStringLiteral("%d"));
    out += "\\pard" + al[i] + " ";
    for (int k = 0; k < pieces.size(); ++k) {
      if (k > 0) out += "{\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}";
      out += run(t, f, pieces[k]);
    }
    out += "\\par\n";
  }
  return out;
}

}  // namespace

QByteArray ReportRtf(const ReportDocument& doc) {
  RtfTables t;
  t.font(doc.font.name);
  QByteArray body;
  for (const ReportFlowItem& item : doc.flow()) {
    switch (item.kind) {
      case ReportFlowItem::PageBreak:
        body += "\\page\n";
        break;
      case ReportFlowItem::Paragraph:
        for (const QString& line : item.text.split(QLatin1Char('\n')))
          body += "\\pard" + align(item.align) + " " + run(t, item.font, line) + "\\par\n";
        break;
      case ReportFlowItem::TableRow: {
        const BorderLines b = BorderLines::of(item.border);
        body += "\\trowd\\trgaph60\\trleft0";
        for (size_t c = 0; c < item.cells.size(); ++c) {
          const bool first = c == 0, last = c + 1 == item.cells.size();
          const bool top = ((b.top || b.box) && item.firstRow) || (b.rows && !item.firstRow);
          const bool bottom = ((b.bottom || b.box) && item.lastRow) || (b.rows && !item.lastRow) ||
                              (b.belowHeader && item.firstRow);
          const bool left = (b.box && first) || (b.columns && (!first || b.outerColumns));
          const bool right = (b.box && last) || (b.columns && (!last || b.outerColumns));
          if (top) body += "\\clbrdrt\\brdrs\\brdrw10";
          if (bottom) body += "\\clbrdrb\\brdrs\\brdrw10";
          if (left) body += "\\clbrdrl\\brdrs\\brdrw10";
          if (right) body += "\\clbrdrr\\brdrs\\brdrw10";
          if (item.cells[c].fill.isValid())
            body += "\\clcbpat" + QByteArray::number(t.color(item.cells[c].fill));
          body += "\\cellx" + QByteArray::number(qRound(item.cellRight[c]));
        }
        body += "\n";
        for (const ReportFlowCell& cell : item.cells)
          body +=
              "\\pard\\intbl" + align(cell.align) + " " + run(t, cell.font, cell.text) + "\\cell\n";
        body += "\\row\n";
        break;
      }
    }
  }
  const ReportPageSetup& s = doc.pageCount() > 0 ? doc.pageSetupOf(0) : doc.pageSetup;
  QByteArray head =
      "{\\header " +
      pageText(t, doc.pageCount() > 0 ? doc.page(0).header : doc.headerText(), doc.headerFont) +
      "}\n";
  QByteArray foot =
      "{\\footer " +
      pageText(t, doc.pageCount() > 0 ? doc.page(0).footer : doc.footerText(), doc.footerFont) +
      "}\n";
  QByteArray out = "{\\rtf1\\ansi\\ansicpg1250\\deff0\\uc1\n";
  out += t.fontTable();
  out += t.colorTable();
  out += "\\paperw" + QByteArray::number(qRound(s.paperWidth())) + "\\paperh" +
         QByteArray::number(qRound(s.paperHeight())) + "\\margl" +
         QByteArray::number(s.marginLeft) + "\\margr" + QByteArray::number(s.marginRight) +
         "\\margt" + QByteArray::number(s.marginTop) + "\\margb" +
         QByteArray::number(s.marginBottom) + (s.landscape ? "\\landscape" : "") + "\n";
  out += head + foot + body + "}\n";
  return out;
}

bool WriteReportRtf(const ReportDocument& doc, const QString& path) {
  QSaveFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return false;
  f.write(ReportRtf(doc));
  return f.commit();
}
