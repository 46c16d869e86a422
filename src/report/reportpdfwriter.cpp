#include "report/reportpdfwriter.h"
#include <QFile>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QRawFont>
#include <QTextLayout>
#include <QThread>
#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <cmath>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <unordered_map>
#include "report/reportdocument.h"
#include "report/reportpdffont.h"

namespace {

// --- Numbers and bytes ------------------------------------------------------------------

// Two decimals at most: page lengths are twips, glyph widths thousandths of an em.
void putNum(QByteArray& out, double v) {
  long long k = std::llround(v * 100);
  if (k < 0) {
    out += '-';
    k = -k;
  }
  char tmp[24];
  const auto r = std::to_chars(tmp, tmp + sizeof tmp, k / 100);
  out.append(tmp, int(r.ptr - tmp));
  const int f = int(k % 100);
  if (f) {
    out += '.';
    out += char('0' + f / 10);
    if (f % 10) out += char('0' + f % 10);
  }
}

void putInt(QByteArray& out, long long v) {
  char tmp[24];
  const auto r = std::to_chars(tmp, tmp + sizeof tmp, v);
  out.append(tmp, int(r.ptr - tmp));
}

void putHex4(QByteArray& out, unsigned v) {
  static const char digits[] = "0123456789ABCDEF";
  out += digits[(v >> 12) & 15];
  out += digits[(v >> 8) & 15];
  out += digits[(v >> 4) & 15];
  out += digits[v & 15];
}

void putColor(QByteArray& out, const QColor& c, const char* op) {
  putNum(out, c.redF());
  out += ' ';
  putNum(out, c.greenF());
  out += ' ';
  putNum(out, c.blueF());
  out += ' ';
  out += op;
  out += '\n';
}

QByteArray deflate(const QByteArray& data) {
  // qCompress puts the length before the zlib stream.
  return qCompress(data, 1).mid(4);
}

// --- Page content -----------------------------------------------------------------------

// One line of a laid-out text: glyph runs at positions from the text's corner.
// A run of glyphs on one baseline, its operators written once: the text matrix's scale
// before the position and the glyphs after it.
struct LaidRun {
  int line = 0;
  double advance = 0;  // of the line
  int font = 0;
  QPointF at;
  QByteArray scale, glyphs;
};
struct LaidText {
  std::vector<LaidRun> runs;
  double width = 0, height = 0;
};

// The text is the document's own: the workers share its strings without counting them.
struct TextKey {
  QStringView text;
  const void* font;
  int flags;
  double w, h;
  bool operator==(const TextKey& o) const {
    return font == o.font && flags == o.flags && w == o.w && h == o.h && text == o.text;
  }
};
struct TextKeyHash {
  size_t operator()(const TextKey& k) const {
    return qHash(k.text, size_t(qHash(k.w)) ^ size_t(k.flags) ^ size_t(quintptr(k.font)));
  }
};

// What every worker shares: the fonts and pictures met so far.
struct Shared {
  std::mutex lock;
  std::vector<std::unique_ptr<ReportPdfFont>> fonts;
  QHash<QString, int> fontIndex;
  std::unordered_map<const void*, int> imageIndex;
  std::atomic<bool> unsupported{false};

  // The font of a glyph run; -1 when the painter would draw it otherwise.
  int font(const QRawFont& raw, const QFont& wanted, const ReportPdfFont** program) {
    if ((wanted.bold() && raw.weight() < QFont::DemiBold) ||
        (wanted.italic() && raw.style() == QFont::StyleNormal))
      return -1;
    const QString key = raw.familyName() + QLatin1Char('/') + raw.styleName() + QLatin1Char('/') +
                        QString::number(raw.weight()) + QLatin1Char('/') +
                        QString::number(int(raw.style()));
    std::lock_guard<std::mutex> g(lock);
    auto it = fontIndex.constFind(key);
    int index = -1;
    if (it != fontIndex.constEnd()) {
      index = *it;
    } else {
      auto f = std::make_unique<ReportPdfFont>();
      if (ReportPdfFont::load(raw, *f)) {
        index = int(fonts.size());
        fonts.push_back(std::move(f));
      }
      fontIndex.insert(key, index);
    }
    if (index >= 0) *program = fonts[size_t(index)].get();
    return index;
  }

  int image(const std::shared_ptr<const QImage>& img) {
    std::lock_guard<std::mutex> g(lock);
    auto it = imageIndex.find(img.get());
    if (it != imageIndex.end()) return it->second;
    const int index = int(imageIndex.size());
    imageIndex.emplace(img.get(), index);
    return index;
  }
};

// A font's glyphs a worker drew, and the text each stands for.
struct FontUse {
  std::vector<bool> used;
  std::map<quint32, QString> text;
};

class PageWriter {
 public:
  PageWriter(const ReportDocument& doc, Shared& shared) : doc_(doc), shared_(shared) {}

  QByteArray page(int index) {
    out_.clear();
    fill_ = stroke_ = QColor();
    lineWidth_ = -1;
    const ReportPageSetup& s = doc_.pageSetupOf(index);
    // Twips from the paper's top-left corner, as the engine draws.
    out_ += "0.05 0 0 -0.05 0 ";
    putNum(out_, s.paperHeight() / 20.0);
    out_ += " cm\n2 J 2 j\n";
    for (const ReportOp& op : doc_.page(index).ops) draw(op, true);
    for (const ReportOp& op : doc_.pageTextOps(index)) draw(op, false);
    return out_;
  }

  std::vector<FontUse> use;
  std::vector<std::pair<int, std::shared_ptr<const QImage>>> newImages;

 private:
  // The shared font of a run, looked up once per worker and face.
  int fontOf(const QRawFont& raw, const QFont& wanted, const ReportPdfFont** program) {
    for (const KnownFace& k : faces_)
      if (k.raw == raw && k.bold == wanted.bold() && k.italic == wanted.italic()) {
        *program = k.program;
        return k.index;
      }
    const ReportPdfFont* found = nullptr;
    const int index = shared_.font(raw, wanted, &found);
    faces_.push_back({raw, wanted.bold(), wanted.italic(), index, found});
    *program = found;
    return index;
  }

  // Kept in a deque: the layouts know a font by its address.
  const QFont& qfont(const ReportFont& f) {
    for (auto& [rf, qf] : fonts_)
      if (rf.size == f.size && rf.bold == f.bold && rf.italic == f.italic && rf.name == f.name)
        return qf;
    fonts_.emplace_back(f, f.qfont());
    return fonts_.back().second;
  }

  void setFill(const QColor& c) {
    if (c == fill_) return;
    fill_ = c;
    putColor(out_, c, "rg");
  }
  void setStroke(const QColor& c, double width) {
    if (c != stroke_) {
      stroke_ = c;
      putColor(out_, c, "RG");
    }
    if (width != lineWidth_) {
      lineWidth_ = width;
      putNum(out_, width);
      out_ += " w\n";
    }
  }
  void rect(const QRectF& r) {
    putNum(out_, r.x());
    out_ += ' ';
    putNum(out_, r.y());
    out_ += ' ';
    putNum(out_, r.width());
    out_ += ' ';
    putNum(out_, r.height());
    out_ += " re\n";
  }

  // What the painter draws otherwise: rich text, underlines, translucent colours.
  static bool drawable(const ReportOp& op) {
    auto solid = [](const QColor& c) { return !c.isValid() || c.alpha() == 0 || c.alpha() == 255; };
    if (op.kind == ReportOp::RichText) return false;
    if (op.kind == ReportOp::Text &&
        (op.font.underline || !solid(op.font.color) || op.font.color.alpha() == 0))
      return false;
    return solid(op.pen) && solid(op.fill);
  }

  void draw(const ReportOp& op, bool kept) {
    if (!drawable(op)) {
      shared_.unsupported = true;
      return;
    }
    switch (op.kind) {
      case ReportOp::Text:
        text(op, kept);
        break;
      case ReportOp::Line:
        setStroke(op.pen, op.penWidth);
        putNum(out_, op.rect.left());
        out_ += ' ';
        putNum(out_, op.rect.top());
        out_ += " m ";
        putNum(out_, op.rect.right());
        out_ += ' ';
        putNum(out_, op.rect.bottom());
        out_ += " l S\n";
        break;
      case ReportOp::Rect: {
        const bool fill = op.fill.isValid() && op.fill.alpha() > 0;
        const bool stroke = op.penWidth > 0 && op.pen.alpha() > 0;
        if (!fill && !stroke) break;
        if (fill) setFill(op.fill);
        if (stroke) setStroke(op.pen, op.penWidth);
        rect(op.rect);
        out_ += fill ? (stroke ? "B\n" : "f\n") : "S\n";
        break;
      }
      case ReportOp::Image: {
        const int i = shared_.image(op.image);
        newImages.emplace_back(i, op.image);
        out_ += "q ";
        putNum(out_, op.rect.width());
        out_ += " 0 0 ";
        putNum(out_, -op.rect.height());
        out_ += ' ';
        putNum(out_, op.rect.x());
        out_ += ' ';
        putNum(out_, op.rect.bottom());
        out_ += " cm /Im";
        putInt(out_, i);
        out_ += " Do Q\n";
        break;
      }
      case ReportOp::Barcode: {
        const BarcodeSymbol& b = *op.barcode;
        const double sx = op.rect.width() / b.width, sy = op.rect.height() / b.height;
        setFill(Qt::black);
        for (const QRectF& bar : b.bars)
          rect(QRectF(op.rect.x() + bar.x() * sx, op.rect.y() + bar.y() * sy, bar.width() * sx,
                      bar.height() * sy));
        if (!b.bars.empty()) out_ += "f\n";
        break;
      }
      case ReportOp::RichText:
        break;
    }
  }

  // The text as the painter's drawText lays it into a box: lines from the top of the box
  // at whole twips, aligned as a block and line by line, clipped when it overflows.
  // keep: the text lives as long as the document (not a page text made for the page).
  const LaidText& layout(const QString& text, const QFont& font, int flags, const QRectF& r,
                         bool keep) {
    const bool wrap = flags & (Qt::TextWordWrap | Qt::TextWrapAnywhere);
    const TextKey key{text, &font, flags & (Qt::TextWordWrap | Qt::TextWrapAnywhere),
                      wrap ? r.width() : 0, r.height()};
    // The quick way is cheaper than keeping what it gives.
    if (Quick* q = quick(font)) {
      scratch_.runs.clear();
      if (q->lay(text, wrap ? r.width() : -1, scratch_)) {
        noteQuick(*q, text);
        // The first texts of a face are laid out by Qt too: the quick way stays only while
        // both agree.
        if (q->checked < 64) {
          ++q->checked;
          if (!same(scratch_, shape(text, font, flags, r))) {
            q->ok = false;
            scratch_ = shape(text, font, flags, r);
          }
        }
        return scratch_;
      }
    }
    if (!keep) {
      scratch_ = shape(text, font, flags, r);
      return scratch_;
    }
    auto it = laid_.find(key);
    if (it != laid_.end()) return it->second;
    if (laid_.size() > 200000) laid_.clear();
    if (laid_.empty()) laid_.reserve(1 << 18);
    return laid_.emplace(key, shape(text, font, flags, r)).first->second;
  }

  static bool same(const LaidText& a, const LaidText& b) {
    if (a.width != b.width || a.height != b.height || a.runs.size() != b.runs.size()) return false;
    for (size_t i = 0; i < a.runs.size(); ++i) {
      const LaidRun &x = a.runs[i], &y = b.runs[i];
      if (x.line != y.line || x.advance != y.advance || x.font != y.font || x.at != y.at ||
          x.scale != y.scale || x.glyphs != y.glyphs)
        return false;
    }
    return true;
  }

  LaidText shape(const QString& text, const QFont& font, int flags, const QRectF& r) {
    const bool wrap = flags & (Qt::TextWordWrap | Qt::TextWrapAnywhere);
    QString s = text;
    for (QChar& c : s) {
      if (c == QLatin1Char('\r') || c == QLatin1Char('\t'))
        c = QLatin1Char(' ');
      else if (c == QLatin1Char('\n'))
        c = QChar::LineSeparator;
    }
    LaidText out;
    QTextLayout tl(s, font);
    QTextOption opt;
    opt.setTextDirection(Qt::LeftToRight);
    opt.setAlignment(Qt::AlignLeft);
    if (flags & Qt::TextWrapAnywhere) opt.setWrapMode(QTextOption::WrapAnywhere);
    tl.setTextOption(opt);
    const double leading = QFontMetricsF(font).leading();
    double height = -leading, width = 0;
    tl.beginLayout();
    for (;;) {
      QTextLine l = tl.createLine();
      if (!l.isValid()) break;
      l.setLineWidth(wrap ? std::max(0.0, r.width()) : double(0x01000000));
      height += leading;
      height = std::ceil(height);
      l.setPosition(QPointF(0, height));
      height += l.ascent() + l.descent();
      width = std::max(width, l.naturalTextWidth());
      if (height >= r.height()) break;
    }
    tl.endLayout();
    out.width = width;
    out.height = height;
    for (int i = 0; i < tl.lineCount(); ++i) {
      const QTextLine l = tl.lineAt(i);
      const QString lineText = s.mid(l.textStart(), l.textLength());
      const QList<QGlyphRun> runs = l.glyphRuns();
      for (const QGlyphRun& run : runs) {
        const QRawFont raw = run.rawFont();
        const ReportPdfFont* program = nullptr;
        const int f = fontOf(raw, font, &program);
        if (f < 0) {
          shared_.unsupported = true;
          return LaidText();
        }
        const QList<quint32> g = run.glyphIndexes();
        const QList<QPointF> p = run.positions();
        if (g.isEmpty() || g.size() != p.size()) continue;
        noteText(f, g, raw, lineText, runs.size() == 1);
        encode(out, i, l.horizontalAdvance(), f, *program, raw.pixelSize(), g, p);
      }
    }
    return out;
  }

  // Numbers, dates, codes: one line of digits, capitals and signs in the face's own glyphs,
  // placed from the distances between each two of them as Qt's layout gives them.
  struct Quick {
    static constexpr char16_t kFirst = 0x20, kLast = 0x5a;
    static constexpr int kSpan = kLast - kFirst + 1;
    bool ok = false;
    int checked = 0;
    int font = -1;
    const ReportPdfFont* program = nullptr;
    double size = 0, baseline = 0, height = 0;
    std::array<quint32, kSpan> glyph{};
    std::array<double, kSpan> advance{};
    std::array<bool, kSpan> known{};
    std::vector<double> step = std::vector<double>(size_t(kSpan * kSpan), -1);

    bool lay(const QString& text, double lineWidth, LaidText& out) const {
      const qsizetype n = text.size();
      if (!ok || n == 0 || n > 64 || text.front() == QLatin1Char(' ') ||
          text.back() == QLatin1Char(' '))
        return false;
      int prev = -1;
      double x = 0;
      QList<quint32> g(n);
      QList<QPointF> p(n);
      for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c < kFirst || c > kLast || !known[c - kFirst]) return false;
        const int k = c - kFirst;
        if (prev >= 0) {
          const double d = step[size_t(prev * kSpan + k)];
          if (d < 0) return false;
          x += d;
        }
        g[i] = glyph[size_t(k)];
        p[i] = QPointF(x, baseline);
        prev = k;
      }
      const double width = x + advance[size_t(prev)];
      if (lineWidth >= 0 && !(width < lineWidth)) return false;
      out.width = width;
      out.height = height;
      encode(out, 0, width, font, *program, size, g, p);
      return true;
    }
  };

  Quick* quick(const QFont& font) {
    for (auto& [f, q] : quick_)
      if (f == &font) return q.ok ? &q : nullptr;
    Quick& q = quick_.emplace_back(&font, Quick()).second;
    auto one = [&](const QString& t, QList<quint32>& g, QList<QPointF>& p, double& w) {
      QTextLayout tl(t, font);
      QTextOption opt;
      opt.setTextDirection(Qt::LeftToRight);
      opt.setAlignment(Qt::AlignLeft);
      tl.setTextOption(opt);
      tl.beginLayout();
      QTextLine l = tl.createLine();
      l.setLineWidth(double(0x01000000));
      l.setPosition(QPointF(0, 0));
      tl.endLayout();
      const QList<QGlyphRun> runs = l.glyphRuns();
      if (runs.size() != 1 || tl.lineCount() != 1) return false;
      const QRawFont raw = runs[0].rawFont();
      const ReportPdfFont* program = nullptr;
      const int f = fontOf(raw, font, &program);
      if (f < 0 || (q.font >= 0 && f != q.font)) return false;
      q.font = f;
      q.program = program;
      q.size = raw.pixelSize();
      q.height = l.ascent() + l.descent();
      g = runs[0].glyphIndexes();
      p = runs[0].positions();
      w = l.naturalTextWidth();
      return g.size() == t.size() && l.horizontalAdvance() == w &&
             raw.glyphIndexesForString(t) == g;
    };
    QList<quint32> g;
    QList<QPointF> p;
    double w = 0;
    const QString letters = QStringLiteral("0123456789.,:/-%() ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    bool ok = true, first = true;
    for (const QChar c : letters) {
      const int k = c.unicode() - Quick::kFirst;
      if (!one(QString(c), g, p, w) || p[0].x() != 0) continue;
      if (!first && p[0].y() != q.baseline) ok = false;
      first = false;
      q.baseline = p[0].y();
      q.known[size_t(k)] = true;
      q.glyph[size_t(k)] = g[0];
      q.advance[size_t(k)] = w;
    }
    for (const QChar a : letters)
      for (const QChar b : letters) {
        const int ka = a.unicode() - Quick::kFirst, kb = b.unicode() - Quick::kFirst;
        if (!q.known[size_t(ka)] || !q.known[size_t(kb)] || b == QLatin1Char(' ')) continue;
        if (!one(QString(a) + b, g, p, w) || p[1].y() != q.baseline) continue;
        const double d = p[1].x() - p[0].x();
        if (w != d + q.advance[size_t(kb)]) continue;
        q.step[size_t(ka * Quick::kSpan + kb)] = d;
      }
    q.ok = ok && q.font >= 0;
    return q.ok ? &q : nullptr;
  }

  void noteQuick(const Quick& q, const QString& text) {
    if (use.size() <= size_t(q.font)) use.resize(size_t(q.font) + 1);
    FontUse& u = use[size_t(q.font)];
    for (const QChar c : text) {
      const quint32 g = q.glyph[size_t(c.unicode() - Quick::kFirst)];
      if (u.used.size() <= g) u.used.resize(g + 1, false);
      if (!u.used[g]) {
        u.used[g] = true;
        u.text.emplace(g, QString(c));
      }
    }
  }

  // Which text each glyph stands for, for copying and searching: by the font's own map of
  // letters to glyphs, and a glyph that joins letters (a ligature) by the letters between.
  void noteText(int font, const QList<quint32>& glyphs, const QRawFont& raw,
                const QString& lineText, bool whole) {
    if (use.size() <= size_t(font)) use.resize(size_t(font) + 1);
    FontUse& u = use[size_t(font)];
    bool fresh = false;
    for (quint32 g : glyphs) {
      if (u.used.size() <= g) u.used.resize(g + 1, false);
      if (!u.used[g]) fresh = true;
    }
    if (!fresh) return;
    QList<quint32> cmap = raw.glyphIndexesForString(lineText);
    // Letters outside the basic plane take two units and give one glyph.
    QStringList letters;
    for (int i = 0; i < lineText.size(); ++i) {
      if (lineText.at(i).isHighSurrogate() && i + 1 < lineText.size()) {
        letters << lineText.mid(i, 2);
        ++i;
      } else {
        letters << lineText.mid(i, 1);
      }
    }
    if (cmap.size() != letters.size()) cmap = QList<quint32>(letters.size(), 0);
    qsizetype c = 0;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
      const quint32 g = glyphs[i];
      QString t;
      if (whole) {
        const qsizetype at = cmap.indexOf(g, c);
        if (at >= 0) {
          t = letters[at];
          c = at + 1;
        } else if (c < letters.size()) {
          const quint32 next = i + 1 < glyphs.size() ? glyphs[i + 1] : 0;
          do t += letters[c++];
          while (c < letters.size() && cmap[c] != next);
        }
      } else {
        const qsizetype at = cmap.indexOf(g);
        if (at >= 0) t = letters[at];
      }
      if (!u.used[g]) {
        u.used[g] = true;
        if (!t.isEmpty()) u.text.emplace(g, t);
      }
    }
  }

  void text(const ReportOp& op, bool kept) {
    if (op.text.isEmpty()) return;
    const QFont& font = qfont(op.font);
    const QRectF& r = op.rect;
    const LaidText& t = layout(op.text, font, op.flags, r, kept);
    if (t.runs.empty()) return;
    double yoff = 0, xoff = 0;
    if (op.flags & Qt::AlignBottom)
      yoff = r.height() - t.height;
    else if (op.flags & Qt::AlignVCenter)
      yoff = (r.height() - t.height) / 2;
    if (op.flags & Qt::AlignRight)
      xoff = r.width() - t.width;
    else if (op.flags & Qt::AlignHCenter)
      xoff = (r.width() - t.width) / 2;
    const bool clip = !r.contains(QRectF(r.x() + xoff, r.y() + yoff, t.width, t.height));
    if (clip) {
      out_ += "q ";
      rect(r);
      out_ += "W n\n";
    }
    setFill(op.font.color);
    out_ += "BT\n";
    int current = -1;
    for (const LaidRun& run : t.runs) {
      double lx = 0;
      if (op.flags & Qt::AlignRight)
        lx = r.width() - run.advance;
      else if (op.flags & Qt::AlignHCenter)
        lx = (r.width() - run.advance) / 2;
      if (run.font != current) {
        current = run.font;
        out_ += "/F";
        putInt(out_, current);
        out_ += " 1 Tf\n";
      }
      out_ += run.scale;
      putNum(out_, r.x() + lx + run.at.x());
      out_ += ' ';
      putNum(out_, r.y() + yoff + run.at.y());
      out_ += run.glyphs;
    }
    out_ += "ET\n";
    if (clip) {
      out_ += "Q\n";
      fill_ = stroke_ = QColor();
      lineWidth_ = -1;
    }
  }

  // A run as text-showing operators: each glyph moves the pen by its width; where the
  // layout placed the next one elsewhere (kerning) the pen is moved there.
  static void encode(LaidText& out, int line, double advance, int font, const ReportPdfFont& fp,
                     double size, const QList<quint32>& g, const QList<QPointF>& p) {
    if (size <= 0) return;
    QByteArray scale;
    putNum(scale, size);
    scale += " 0 0 ";
    putNum(scale, -size);
    scale += ' ';
    qsizetype i = 0;
    while (i < g.size()) {
      LaidRun run;
      run.line = line;
      run.advance = advance;
      run.font = font;
      run.at = p[i];
      run.scale = scale;
      run.glyphs = " Tm [<";
      const double y = p[i].y();
      double pen = p[i].x();
      for (; i < g.size() && p[i].y() == y; ++i) {
        const double gap = p[i].x() - pen;
        if (std::abs(gap) > 0.01) {
          const double adjust = std::round(-gap * 100000.0 / size) / 100.0;
          run.glyphs += '>';
          putNum(run.glyphs, adjust);
          run.glyphs += '<';
          pen -= adjust * size / 1000.0;
        }
        putHex4(run.glyphs, g[i]);
        pen += fp.width(g[i]) * size / 1000.0;
      }
      run.glyphs += ">] TJ\n";
      out.runs.push_back(std::move(run));
    }
  }

 public:
  // The layouts go with the worker, freed where they were made.
  void release() { std::unordered_map<TextKey, LaidText, TextKeyHash>().swap(laid_); }

 private:
  const ReportDocument& doc_;
  Shared& shared_;
  QByteArray out_;
  QColor fill_, stroke_;
  double lineWidth_ = -1;
  std::deque<std::pair<ReportFont, QFont>> fonts_;
  struct KnownFace {
    QRawFont raw;
    bool bold, italic;
    int index;
    const ReportPdfFont* program;
  };
  std::vector<KnownFace> faces_;
  std::deque<std::pair<const QFont*, Quick>> quick_;
  LaidText scratch_;
  std::unordered_map<TextKey, LaidText, TextKeyHash> laid_;
};

QByteArray pdfString(const QString& s) {
  QByteArray out = "<FEFF";
  for (const QChar c : s) putHex4(out, c.unicode());
  return out + '>';
}

QByteArray imageObject(const QImage& source, QByteArray* mask) {
  const QImage img = source.convertToFormat(source.hasAlphaChannel() ? QImage::Format_RGBA8888
                                                                     : QImage::Format_RGB888);
  QByteArray rgb, alpha;
  rgb.reserve(img.width() * img.height() * 3);
  for (int y = 0; y < img.height(); ++y) {
    const uchar* line = img.constScanLine(y);
    if (img.hasAlphaChannel()) {
      for (int x = 0; x < img.width(); ++x) {
        rgb.append(reinterpret_cast<const char*>(line + 4 * x), 3);
        alpha += char(line[4 * x + 3]);
      }
    } else {
      rgb.append(reinterpret_cast<const char*>(line), img.width() * 3);
    }
  }
  if (mask) *mask = alpha.isEmpty() ? QByteArray() : deflate(alpha);
  return deflate(rgb);
}

class PdfFile {
 public:
  explicit PdfFile(QFile& f) : file_(f) {}
  int reserve() {
    offsets_.push_back(-1);
    return int(offsets_.size());
  }
  void begin(int obj) {
    offsets_[size_t(obj - 1)] = pos_;
    QByteArray b;
    putInt(b, obj);
    b += " 0 obj\n";
    write(b);
  }
  void object(int obj, const QByteArray& body) {
    begin(obj);
    write(body);
    write("\nendobj\n");
  }
  void stream(int obj, const QByteArray& dict, const QByteArray& data) {
    begin(obj);
    QByteArray d = "<< " + dict + " /Length ";
    putInt(d, data.size());
    d += " >>\nstream\n";
    write(d);
    write(data);
    write("\nendstream\nendobj\n");
  }
  void write(const QByteArray& b) {
    if (file_.write(b) != b.size()) ok_ = false;
    pos_ += b.size();
  }
  bool finish(int root, int info) {
    const qint64 xref = pos_;
    QByteArray b = "xref\n0 ";
    putInt(b, qint64(offsets_.size()) + 1);
    b += "\n0000000000 65535 f \n";
    for (qint64 o : offsets_) b += QByteArray::number(o).rightJustified(10, '0') + " 00000 n \n";
    b += "trailer\n<< /Size ";
    putInt(b, qint64(offsets_.size()) + 1);
    b += " /Root ";
    putInt(b, root);
    b += " 0 R /Info ";
    putInt(b, info);
    b += " 0 R >>\nstartxref\n";
    putInt(b, xref);
    b += "\n%%EOF\n";
    write(b);
    return ok_ && std::find(offsets_.begin(), offsets_.end(), -1) == offsets_.end();
  }

 private:
  QFile& file_;
  std::vector<qint64> offsets_;
  qint64 pos_ = 0;
  bool ok_ = true;
};

QByteArray ref(int obj) {
  QByteArray b;
  putInt(b, obj);
  return b + " 0 R";
}

QByteArray toUnicodeMap(const std::map<quint32, QString>& text) {
  QByteArray m =
      "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n/CIDSystemInfo << "
      "/Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n/CMapName /Adobe-Identity-UCS "
      "def\n/CMapType 2 def\n1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
  auto it = text.begin();
  while (it != text.end()) {
    QByteArray block;
    int n = 0;
    for (; it != text.end() && n < 100; ++it, ++n) {
      block += '<';
      putHex4(block, it->first);
      block += "> <";
      for (const QChar c : it->second) putHex4(block, c.unicode());
      block += ">\n";
    }
    putInt(m, n);
    m += " beginbfchar\n" + block + "endbfchar\n";
  }
  return m + "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
}

}  // namespace

ReportPdfResult WriteReportPdf(const ReportDocument& doc, const QString& path,
                               const QString& title) {
  const int pages = doc.pageCount();
  if (pages == 0) return ReportPdfResult::Failed;

  // The pages' content, several at a time; each worker keeps its own text layouts.
  Shared shared;
  std::vector<QByteArray> content(static_cast<size_t>(pages));
  const int workers = std::max(1, std::min({QThread::idealThreadCount(), 8, (pages + 3) / 4}));
  std::vector<std::unique_ptr<PageWriter>> writers;
  for (int w = 0; w < workers; ++w) writers.push_back(std::make_unique<PageWriter>(doc, shared));
  std::atomic<int> next{0};
  auto work = [&](PageWriter* pw) {
    for (int i = next++; i < pages && !shared.unsupported; i = next++)
      content[size_t(i)] = deflate(pw->page(i));
    pw->release();
  };
  {
    std::vector<std::thread> threads;
    for (int w = 1; w < workers; ++w) threads.emplace_back(work, writers[size_t(w)].get());
    work(writers[0].get());
    for (std::thread& t : threads) t.join();
  }
  if (shared.unsupported) return ReportPdfResult::Unsupported;

  // What the workers drew of each font.
  std::vector<FontUse> use(shared.fonts.size());
  std::map<int, std::shared_ptr<const QImage>> images;
  for (const auto& pw : writers) {
    for (size_t f = 0; f < pw->use.size(); ++f) {
      FontUse& u = use[f];
      const FontUse& w = pw->use[f];
      if (u.used.size() < w.used.size()) u.used.resize(w.used.size(), false);
      for (size_t g = 0; g < w.used.size(); ++g)
        if (w.used[g]) u.used[g] = true;
      for (const auto& [g, t] : w.text) u.text.emplace(g, t);
    }
    for (const auto& [i, img] : pw->newImages) images.emplace(i, img);
  }

  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return ReportPdfResult::Failed;
  PdfFile pdf(file);
  pdf.write("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
  const int catalog = pdf.reserve(), pageTree = pdf.reserve(), info = pdf.reserve(),
            resources = pdf.reserve();
  std::vector<int> pageObj(static_cast<size_t>(pages)), contentObj(static_cast<size_t>(pages));
  for (int i = 0; i < pages; ++i) {
    pageObj[size_t(i)] = pdf.reserve();
    contentObj[size_t(i)] = pdf.reserve();
  }
  pdf.object(catalog, "<< /Type /Catalog /Pages " + ref(pageTree) + " >>");
  QByteArray kids;
  for (int i = 0; i < pages; ++i) kids += ref(pageObj[size_t(i)]) + ' ';
  QByteArray tree = "<< /Type /Pages /Count ";
  putInt(tree, pages);
  pdf.object(pageTree, tree + " /Kids [" + kids + "] >>");
  QByteArray infoDict = "<< /Creator " + pdfString(QStringLiteral("Korvena")) + " /Producer " +
                        pdfString(QStringLiteral("Korvena"));
  if (!title.isEmpty()) infoDict += " /Title " + pdfString(title);
  pdf.object(info, infoDict + " >>");
  for (int i = 0; i < pages; ++i) {
    const ReportPageSetup& s = doc.pageSetupOf(i);
    QByteArray p = "<< /Type /Page /Parent " + ref(pageTree) + " /MediaBox [0 0 ";
    putNum(p, s.paperWidth() / 20.0);
    p += ' ';
    putNum(p, s.paperHeight() / 20.0);
    p += "] /Resources " + ref(resources) + " /Contents " + ref(contentObj[size_t(i)]) + " >>";
    pdf.object(pageObj[size_t(i)], p);
    pdf.stream(contentObj[size_t(i)], "/Filter /FlateDecode", content[size_t(i)]);
    content[size_t(i)] = QByteArray();
  }

  QByteArray fontRes, imageRes;
  for (size_t f = 0; f < shared.fonts.size(); ++f) {
    const ReportPdfFont& fp = *shared.fonts[f];
    const FontUse& u = use[f];
    const int type0 = pdf.reserve(), cid = pdf.reserve(), desc = pdf.reserve(),
              file2 = pdf.reserve(), tounicode = pdf.reserve();
    fontRes += "/F" + QByteArray::number(qulonglong(f)) + ' ' + ref(type0) + ' ';
    // A subset is named by a tag of six capitals before the font's name.
    QByteArray tag;
    for (size_t k = 0, v = f; k < 6; ++k, v /= 26) tag += char('A' + v % 26);
    const QByteArray name = tag + '+' + fp.name.toLatin1();
    pdf.object(type0, "<< /Type /Font /Subtype /Type0 /BaseFont /" + name +
                          " /Encoding /Identity-H /DescendantFonts [" + ref(cid) + "] /ToUnicode " +
                          ref(tounicode) + " >>");
    QByteArray w = "[";
    for (quint32 g = 0; g < u.used.size(); ++g) {
      if (!u.used[g]) continue;
      putInt(w, g);
      w += " [";
      putNum(w, fp.width(g));
      w += "] ";
    }
    w += ']';
    pdf.object(cid, "<< /Type /Font /Subtype /CIDFontType2 /BaseFont /" + name +
                        " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 "
                        ">> /FontDescriptor " +
                        ref(desc) + " /CIDToGIDMap /Identity /W " + w + " >>");
    QByteArray d = "<< /Type /FontDescriptor /FontName /" + name + " /Flags 4 /FontBBox [";
    for (double v : fp.box) {
      putNum(d, v);
      d += ' ';
    }
    d += "] /ItalicAngle 0 /Ascent ";
    putNum(d, fp.ascent);
    d += " /Descent ";
    putNum(d, fp.descent);
    d += " /CapHeight ";
    putNum(d, fp.ascent);
    d += " /StemV 80 /FontFile2 " + ref(file2) + " >>";
    pdf.object(desc, d);
    const QByteArray program = fp.subset(u.used);
    QByteArray fd = "/Filter /FlateDecode /Length1 ";
    putInt(fd, program.size());
    pdf.stream(file2, fd, deflate(program));
    pdf.stream(tounicode, "/Filter /FlateDecode", deflate(toUnicodeMap(u.text)));
  }
  for (const auto& [i, img] : images) {
    const int obj = pdf.reserve();
    imageRes += "/Im" + QByteArray::number(i) + ' ' + ref(obj) + ' ';
    QByteArray mask;
    const QByteArray data = imageObject(*img, &mask);
    QByteArray dict = "/Type /XObject /Subtype /Image /Width ";
    putInt(dict, img->width());
    dict += " /Height ";
    putInt(dict, img->height());
    QByteArray maskDict;
    int maskObj = 0;
    if (!mask.isEmpty()) {
      maskObj = pdf.reserve();
      maskDict = dict + " /ColorSpace /DeviceGray /BitsPerComponent 8 /Filter /FlateDecode";
      dict += " /SMask " + ref(maskObj);
    }
    pdf.stream(obj, dict + " /ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /FlateDecode",
               data);
    if (maskObj) pdf.stream(maskObj, maskDict, mask);
  }
  pdf.object(resources, "<< /ProcSet [/PDF /Text /ImageC] /Font << " + fontRes + ">> /XObject << " +
                            imageRes + ">> >>");
  const bool ok = pdf.finish(catalog, info);
  file.close();

  return ok && file.error() == QFile::NoError ? ReportPdfResult::Written : ReportPdfResult::Failed;
}
