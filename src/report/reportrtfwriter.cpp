#include "report/reportrtfwriter.h"
#include <QBuffer>
#include <QSaveFile>
#include <QStringEncoder>
#include <QThread>
#include <algorithm>
#include <charconv>
#include <thread>
#include <unordered_map>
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
  // Lookups only, for the workers once the tables are complete.
  int font(const QString& name) const {
    const qsizetype i = fonts_.indexOf(name.isEmpty() ? QStringLiteral("Arial") : name);
    return i < 0 ? 0 : int(i);
  }
  int color(const QColor& c) const {
    const QRgb rgb = c.rgb();
    for (size_t i = 0; i < colors_.size(); ++i)
      if (colors_[i] == rgb) return int(i) + 1;
    return 0;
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
class Escaper {
 public:
  void append(QByteArray& out, const QString& s) {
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
        out += letter(u);
      }
    }
  }

 private:
  const QByteArray& letter(ushort u) {
    auto it = letters_.find(u);
    if (it != letters_.end()) return it->second;
    const QByteArray b = cp1250_.isValid() ? cp1250_.encode(QString(QChar(u))) : QByteArray();
    QByteArray code = "\\u" + QByteArray::number(short(u));
    if (b.size() == 1 && uchar(b[0]) >= 0x80)
      code += "\\'" + QByteArray::number(uchar(b[0]), 16).rightJustified(2, '0');
    else
      code += "?";
    return letters_.emplace(u, std::move(code)).first->second;
  }

  QStringEncoder cp1250_{"windows-1250"};
  std::unordered_map<ushort, QByteArray> letters_;
};

void appendInt(QByteArray& out, long long v) {
  char tmp[24];
  const auto r = std::to_chars(tmp, tmp + sizeof tmp, v);
  out.append(tmp, int(r.ptr - tmp));
}

const char* align(Qt::Alignment a) {
  if (a & Qt::AlignHCenter) return "\\qc";
  if (a & Qt::AlignRight) return "\\qr";
  return "\\ql";
}

// The RTF of flow items and page texts into a buffer, by the font and colour tables; with
// tables that are complete (const), several bodies are written at once.
template <class Tables>
class RtfBody {
 public:
  RtfBody(Tables& t, QByteArray& out) : t_(t), buf_(out) {}

  void run(const ReportFont& f, const QString& text) {
    buf_ += "{\\f";
    appendInt(buf_, t_.font(f.name));
    buf_ += "\\fs";
    appendInt(buf_, qRound(f.size * 2));
    if (f.bold) buf_ += "\\b";
    if (f.italic) buf_ += "\\i";
    if (f.underline) buf_ += "\\ul";
    if (f.color.isValid() && f.color != Qt::black) {
      buf_ += "\\cf";
      appendInt(buf_, t_.color(f.color));
    }
    buf_ += ' ';
    esc_.append(buf_, text);
    buf_ += '}';
  }
  void item(const ReportFlowItem& item);
  void pageText(const QString& text, const ReportFont& f);

 private:
  Tables& t_;
  QByteArray& buf_;
  Escaper esc_;
};

// The RTF of a document, written to its device in blocks: the copy of a long list runs to
// hundreds of megabytes, which are not to be held whole or copied on each growth.
class RtfWriter {
 public:
  explicit RtfWriter(QIODevice& dev) : dev_(dev) { buf_.reserve(kBlock + 4096); }

  bool write(const ReportDocument& doc);

 private:
  static constexpr qsizetype kBlock = 1 << 20;

  // The fonts and colours a run takes, in the order the runs take them.
  void take(const ReportFont& f) {
    t_.font(f.name);
    if (f.color.isValid() && f.color != Qt::black) t_.color(f.color);
  }
  void takeTables(const ReportDocument& doc);
  bool flush(bool always) {
    if (!always && buf_.size() < kBlock) return true;
    const bool ok = dev_.write(buf_) == buf_.size();
    buf_.clear();
    return ok;
  }
  bool body(const std::vector<ReportFlowItem>& flow);

  QIODevice& dev_;
  QByteArray buf_;
  RtfTables t_;
};

template <class Tables>
void RtfBody<Tables>::pageText(const QString& text, const ReportFont& f) {
  QStringList parts = text.split(QLatin1Char('|'));
  while (parts.size() < 3) parts << QString();
  const QByteArray al[3] = {"\\ql", "\\qc", "\\qr"};
  for (int i = 0; i < 3; ++i) {
    if (parts[i].isEmpty()) continue;
    const QStringList pieces = parts[i].split(QStringLiteral("%d"));
    buf_ += "\\pard";
    buf_ += al[i];
    buf_ += ' ';
    for (int k = 0; k < pieces.size(); ++k) {
      if (k > 0) buf_ += "{\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}";
      run(f, pieces[k]);
    }
    buf_ += "\\par\n";
  }
}

void RtfWriter::takeTables(const ReportDocument& doc) {
  t_.font(doc.font.name);
  for (const ReportFlowItem& item : doc.flow()) {
    if (item.kind == ReportFlowItem::Paragraph) {
      for (qsizetype n = item.text.count(QLatin1Char('\n')) + 1; n > 0; --n) take(item.font);
    } else if (item.kind == ReportFlowItem::TableRow) {
      for (const ReportFlowCell& cell : item.cells)
        if (cell.fill.isValid()) t_.color(cell.fill);
      for (const ReportFlowCell& cell : item.cells) take(cell.font);
    }
  }
}

template <class Tables>
void RtfBody<Tables>::item(const ReportFlowItem& item) {
  switch (item.kind) {
    case ReportFlowItem::PageBreak:
      buf_ += "\\page\n";
      break;
    case ReportFlowItem::Paragraph:
      for (const QString& line : item.text.split(QLatin1Char('\n'))) {
        buf_ += "\\pard";
        buf_ += align(item.align);
        buf_ += ' ';
        run(item.font, line);
        buf_ += "\\par\n";
      }
      break;
    case ReportFlowItem::TableRow: {
      const BorderLines b = BorderLines::of(item.border);
      buf_ += "\\trowd\\trgaph60\\trleft0";
      for (size_t c = 0; c < item.cells.size(); ++c) {
        const bool first = c == 0, last = c + 1 == item.cells.size();
        const bool top = ((b.top || b.box) && item.firstRow) || (b.rows && !item.firstRow);
        const bool bottom = ((b.bottom || b.box) && item.lastRow) || (b.rows && !item.lastRow) ||
                            (b.belowHeader && item.firstRow);
        const bool left = (b.box && first) || (b.columns && (!first || b.outerColumns));
        const bool right = (b.box && last) || (b.columns && (!last || b.outerColumns));
        if (top) buf_ += "\\clbrdrt\\brdrs\\brdrw10";
        if (bottom) buf_ += "\\clbrdrb\\brdrs\\brdrw10";
        if (left) buf_ += "\\clbrdrl\\brdrs\\brdrw10";
        if (right) buf_ += "\\clbrdrr\\brdrs\\brdrw10";
        if (item.cells[c].fill.isValid()) {
          buf_ += "\\clcbpat";
          appendInt(buf_, t_.color(item.cells[c].fill));
        }
        buf_ += "\\cellx";
        appendInt(buf_, qRound(item.cellRight[c]));
      }
      buf_ += "\n";
      for (const ReportFlowCell& cell : item.cells) {
        buf_ += "\\pard\\intbl";
        buf_ += align(cell.align);
        buf_ += ' ';
        run(cell.font, cell.text);
        buf_ += "\\cell\n";
      }
      buf_ += "\\row\n";
      break;
    }
  }
}

bool RtfWriter::write(const ReportDocument& doc) {
  // The tables head the file: every font and colour of the body and the page texts is
  // numbered first, in the order the body and then the page texts use them.
  takeTables(doc);
  RtfBody<RtfTables> pages(t_, buf_);
  pages.pageText(doc.pageCount() > 0 ? doc.page(0).header : doc.headerText(), doc.headerFont);
  const QByteArray head = "{\\header " + buf_ + "}\n";
  buf_.clear();
  pages.pageText(doc.pageCount() > 0 ? doc.page(0).footer : doc.footerText(), doc.footerFont);
  const QByteArray foot = "{\\footer " + buf_ + "}\n";
  buf_.clear();

  const ReportPageSetup& s = doc.pageCount() > 0 ? doc.pageSetupOf(0) : doc.pageSetup;
  buf_ += "{\\rtf1\\ansi\\ansicpg1250\\deff0\\uc1\n";
  buf_ += t_.fontTable();
  buf_ += t_.colorTable();
  buf_ += "\\paperw" + QByteArray::number(qRound(s.paperWidth())) + "\\paperh" +
          QByteArray::number(qRound(s.paperHeight())) + "\\margl" +
          QByteArray::number(s.marginLeft) + "\\margr" + QByteArray::number(s.marginRight) +
          "\\margt" + QByteArray::number(s.marginTop) + "\\margb" +
          QByteArray::number(s.marginBottom) + (s.landscape ? "\\landscape" : "") + "\n";
  buf_ += head;
  buf_ += foot;
  if (!body(doc.flow())) return false;
  buf_ += "}\n";
  return flush(true);
}

bool RtfWriter::body(const std::vector<ReportFlowItem>& flow) {
  // Blocks of items written by several workers at once, then to the device in their order.
  constexpr size_t kItems = 2048;
  const size_t blocks = (flow.size() + kItems - 1) / kItems;
  const size_t workers = std::clamp<size_t>(size_t(QThread::idealThreadCount()), 1, 8);
  const RtfTables& tables = t_;
  std::vector<QByteArray> out(workers);
  for (size_t first = 0; first < blocks; first += workers) {
    const size_t n = std::min(workers, blocks - first);
    auto work = [&](size_t w) {
      out[w].clear();
      RtfBody<const RtfTables> b(tables, out[w]);
      const size_t end = std::min(flow.size(), (first + w + 1) * kItems);
      for (size_t i = (first + w) * kItems; i < end; ++i) b.item(flow[i]);
    };
    std::vector<std::thread> threads;
    for (size_t w = 1; w < n; ++w) threads.emplace_back(work, w);
    work(0);
    for (std::thread& t : threads) t.join();
    for (size_t w = 0; w < n; ++w) {
      buf_ += out[w];
      if (!flush(false)) return false;
    }
  }
  return true;
}

}  // namespace

QByteArray ReportRtf(const ReportDocument& doc) {
  QBuffer out;
  out.open(QIODevice::WriteOnly);
  RtfWriter(out).write(doc);
  return out.data();
}

bool WriteReportRtf(const ReportDocument& doc, const QString& path) {
  QSaveFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return false;
  if (!RtfWriter(f).write(doc)) return false;
  return f.commit();
}
