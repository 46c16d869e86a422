#include "report/reportdocument.h"
#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRawFont>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTextLayout>
#include <array>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <unordered_map>
#include "report/reportpdfwriter.h"
#include "report/reportrtfwriter.h"

namespace {

// A paint device of 1440 dots to the inch: rich text laid out on it measures in twips.
const QImage& twipDevice() {
  static const QImage img = [] {
    QImage i(1, 1, QImage::Format_ARGB32);
    const int dpm = qRound(1440 / 0.0254);
    i.setDotsPerMeterX(dpm);
    i.setDotsPerMeterY(dpm);
    return i;
  }();
  return img;
}

QStringList splitLines(const QString& s) {
  static const QRegularExpression re(QStringLiteral("\r\n|\n|\r"));
  return s.split(re);
}

bool blank(const QString& s) {
  return s.trimmed().isEmpty();
}

// "left|centre|right": the first two bars divide, later ones stay in the right part.
QStringList pageTextParts(const QString& text) {
  QStringList parts;
  const int a = text.indexOf(QLatin1Char('|'));
  if (a < 0) return {text, QString(), QString()};
  const int b = text.indexOf(QLatin1Char('|'), a + 1);
  if (b < 0) return {text.left(a), text.mid(a + 1), QString()};
  return {text.left(a), text.mid(a + 1, b - a - 1), text.mid(b + 1)};
}

// A report takes and frees blocks of the size of a page's drawings and content by the
// thousand (the PDF engine some for every page). glibc gives blocks of that size back to the
// system on each free by default and maps them anew, each page faulted in again; its own
// adjustment raises the bounds only after a large block came back. They start at the top of
// that adjustment here.
void KeepPageBlocks() {
#ifdef __GLIBC__
  static const bool once = [] {
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    return true;
  }();
  (void)once;
#endif
}

}  // namespace

// What the engine knows of a face: its font and metrics, and the measures of the texts it
// has laid out, which a list repeats row after row (names, dates, empty analyses).
struct ReportDocument::Face {
  ReportFont font;
  QFont qfont;
  QFontMetricsF fm;
  double lineSpacing = 0;
  // The height of one line of text the face draws with its own glyphs.
  double oneLine = 0;
  // Room a line needs beyond its advance: the glyphs' furthest reach past their advance.
  double overhang = 0;
  // Latin-1 and Latin Extended-A letters the face has (the Croatian ones among them).
  std::array<bool, 0x180> own{};
  QHash<QString, double> advance;
  struct Box {
    QString text;
    double width;
    bool wrap;
    bool operator==(const Box& o) const {
      return width == o.width && wrap == o.wrap && text == o.text;
    }
  };
  struct BoxHash {
    size_t operator()(const Box& b) const { return qHash(b.text, size_t(qHash(b.width))); }
  };
  std::unordered_map<Box, double, BoxHash> heights;

  explicit Face(const ReportFont& f) : font(f), qfont(f.qfont()), fm(qfont) {
    lineSpacing = fm.lineSpacing();
    oneLine =
        fm.boundingRect(QRectF(0, 0, 1e6, 1e9), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("0"))
            .height();
    overhang = std::max(0.0, -fm.minRightBearing()) + 1;
    const QRawFont raw = QRawFont::fromFont(qfont);
    for (char16_t c = 0x20; c < own.size(); ++c)
      own[c] = (c < 0x7f || (c > 0xa0 && c != 0xad)) && raw.supportsCharacter(QChar(c));
  }

  static bool sameFace(const ReportFont& a, const ReportFont& b) {
    return a.size == b.size && a.bold == b.bold && a.italic == b.italic &&
           a.underline == b.underline && a.name == b.name;
  }

  // Text of one line in the face's own glyphs: its height is the face's one-line height.
  bool plain(const QString& text) const {
    for (const QChar ch : text)
      if (ch.unicode() >= own.size() || !own[ch.unicode()]) return false;
    return true;
  }

  double width(const QString& text) {
    auto it = advance.constFind(text);
    if (it != advance.constEnd()) return *it;
    // Mostly unique texts (numbers of a long list) are not worth keeping past a bound.
    if (advance.size() > 100000) advance.clear();
    const double w = fm.horizontalAdvance(text);
    advance.insert(text, w);
    return w;
  }
};

struct ReportDocument::Cache {
  std::vector<std::unique_ptr<Face>> faces;
  Face* last = nullptr;
  Face& face(const ReportFont& f) {
    if (last && Face::sameFace(last->font, f)) return *last;
    for (const auto& known : faces)
      if (Face::sameFace(known->font, f)) return *(last = known.get());
    faces.push_back(std::make_unique<Face>(f));
    return *(last = faces.back().get());
  }
  const QFont& font(const ReportFont& f) { return face(f).qfont; }
};

QFont ReportFont::qfont() const {
  QFont f;
  if (name.startsWith(QLatin1String("Device Font"), Qt::CaseInsensitive)) {
    // Text-printer fonts: a fixed-pitch face stands in for the printer's own.
    f.setFamily(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::Monospace);
  } else {
    f.setFamily(name.isEmpty() ? QStringLiteral("Arial") : name);
    if (name.contains(QLatin1String("Courier"), Qt::CaseInsensitive))
      f.setStyleHint(QFont::Monospace);
  }
  f.setPixelSize(std::max(1, qRound(size * kTwipsPerPoint)));
  f.setBold(bold);
  f.setItalic(italic);
  f.setUnderline(underline);
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

QString ReportFont::key() const {
  return name + QLatin1Char('/') + QString::number(size) + QLatin1Char('/') +
         QLatin1Char(bold ? 'b' : '-') + QLatin1Char(italic ? 'i' : '-') +
         QLatin1Char(underline ? 'u' : '-');
}

bool ReportFont::operator==(const ReportFont& o) const {
  return name == o.name && size == o.size && bold == o.bold && italic == o.italic &&
         underline == o.underline && color == o.color;
}

TableBorder TableBorderFromCode(int code) {
  if (code < 0 || code > 11) return TableBorder::None;
  return TableBorder(code);
}

Qt::Alignment TextAlignFromCode(int code) {
  switch (code) {
    case 1:
    case 4:
    case 8:
      return Qt::AlignRight;
    case 2:
    case 5:
    case 7:
      return Qt::AlignHCenter;
    default:
      return Qt::AlignLeft;
  }
}

double ReportPageSetup::paperWidth() const {
  const QSizeF s = paper.size(QPageSize::Inch) * kTwipsPerInch;
  return landscape ? s.height() : s.width();
}

double ReportPageSetup::paperHeight() const {
  const QSizeF s = paper.size(QPageSize::Inch) * kTwipsPerInch;
  return landscape ? s.width() : s.height();
}

void ReportPageSetup::setCustomPaper(double widthTwips, double heightTwips) {
  paper = QPageSize(QSizeF(widthTwips / kTwipsPerInch, heightTwips / kTwipsPerInch),
                    QPageSize::Inch, QString(), QPageSize::ExactMatch);
  landscape = false;
}

ReportDocument::ReportDocument(QObject* parent)
    : QObject(parent), cache_(std::make_unique<Cache>()) {
  KeepPageBlocks();
}
ReportDocument::~ReportDocument() = default;

ReportDocument::Face& ReportDocument::face(const ReportFont& f) const {
  return cache_->face(f);
}

double ReportDocument::lineHeight(const ReportFont& f) const {
  return face(f).lineSpacing;
}

double ReportDocument::textWidth(const QString& text, const ReportFont& f) const {
  return face(f).width(text);
}

int ReportDocument::wrapFlag(const QString& text, const ReportFont& f, double width) const {
  Face& fc = face(f);
  if (fc.width(text) <= width) return Qt::TextWordWrap;
  static const QRegularExpression space(QStringLiteral("\\s+"));
  for (const QString& word : text.split(space, Qt::SkipEmptyParts))
    if (fc.width(word) > width) return Qt::TextWrapAnywhere;
  return Qt::TextWordWrap;
}

double ReportDocument::textHeight(const QString& text, const ReportFont& f, double width,
                                  bool wrap) const {
  if (text.isEmpty()) return lineHeight(f);
  Face& fc = face(f);
  // One line that fits with room for its last glyph's overhang stays one line.
  if (fc.plain(text) && (!wrap || fc.width(text) + fc.overhang <= width)) return fc.oneLine;
  const Face::Box key{text, width, wrap};
  auto it = fc.heights.find(key);
  if (it != fc.heights.end()) return it->second;
  if (fc.heights.size() > 100000) fc.heights.clear();
  const double h =
      fc.fm
          .boundingRect(QRectF(0, 0, width, 1e9),
                        Qt::AlignLeft | Qt::AlignTop | (wrap ? wrapFlag(text, f, width) : 0), text)
          .height();
  fc.heights.emplace(key, h);
  return h;
}

namespace {
double pageTextHeight(const ReportDocument& d, const QString& text, const ReportFont& f) {
  if (blank(QString(text).remove(QLatin1Char('|')))) return 0;
  int lines = 1;
  for (const QString& part : pageTextParts(text))
    lines = std::max(lines, int(splitLines(part).size()));
  return lines * d.lineHeight(f);
}
double headerTop(const ReportPageSetup& s, double hh) {
  return (s.marginTop - 120 - hh >= 360) ? s.marginTop - 120 - hh : 360;
}
double footerTop(const ReportPageSetup& s, double fh) {
  const double below = s.paperHeight() - s.marginBottom + 120;
  return (below + fh <= s.paperHeight() - 360) ? below : s.paperHeight() - 360 - fh;
}
}  // namespace

double ReportDocument::bodyWidth() const {
  return pageSetup.paperWidth() - pageSetup.marginLeft - pageSetup.marginRight;
}

double ReportDocument::bodyTop() const {
  if (current_ >= 0) return pages_[size_t(current_)].bodyTop;
  return pageSetup.marginTop;
}

double ReportDocument::bodyBottom() const {
  if (current_ >= 0) return pages_[size_t(current_)].bodyBottom;
  return pageSetup.paperHeight() - pageSetup.marginBottom;
}

void ReportDocument::layoutBody() {
  ReportPage& pg = pages_[size_t(current_)];
  const ReportPageSetup& s = setups_[size_t(current_)];
  const double hh = pageTextHeight(*this, header_, headerFont);
  const double fh = pageTextHeight(*this, footer_, footerFont);
  pg.bodyTop = hh > 0 ? std::max<double>(s.marginTop, headerTop(s, hh) + hh + 120) : s.marginTop;
  pg.bodyBottom = s.paperHeight() - s.marginBottom;
  if (fh > 0) pg.bodyBottom = std::min(pg.bodyBottom, footerTop(s, fh) - 120);
}

void ReportDocument::setHeaderText(const QString& t) {
  header_ = t;
  // A header set before anything was drawn on the page still moves the body below it.
  if (state_ == Building && current_ >= 0 && pages_[size_t(current_)].ops.empty() &&
      y_ == pages_[size_t(current_)].bodyTop) {
    layoutBody();
    y_ = pages_[size_t(current_)].bodyTop;
  }
}

void ReportDocument::setFooterText(const QString& t) {
  footer_ = t;
  if (state_ == Building && current_ >= 0) layoutBody();
}

void ReportDocument::openPage() {
  // A page of a list holds about as much as the one before it.
  const size_t expected = pages_.empty() ? 0 : pages_.back().ops.size();
  pages_.emplace_back();
  pages_.back().ops.reserve(expected);
  setups_.push_back(pageSetup);
  current_ = int(pages_.size()) - 1;
  layoutBody();
  y_ = pages_.back().bodyTop;
  Q_EMIT pageAdded(int(pages_.size()));
  if (onPageStart && !inHook_) {
    inHook_ = true;
    onPageStart(*this);
    inHook_ = false;
  }
}

void ReportDocument::closePage() {
  if (current_ < 0) return;
  if (onPageEnd && !inHook_) {
    inHook_ = true;
    onPageEnd(*this);
    inHook_ = false;
  }
  ReportPage& pg = pages_[size_t(current_)];
  pg.header = header_;
  pg.footer = footer_;
  pg.headerFont = headerFont;
  pg.footerFont = footerFont;
}

void ReportDocument::startDoc() {
  // A second start while building goes on in the open document.
  if (state_ == Building) return;
  pages_.clear();
  setups_.clear();
  flow_.clear();
  current_ = -1;
  overlay_ = -1;
  abort_ = false;
  state_ = Building;
  Q_EMIT stateChanged(Building);
  openPage();
}

void ReportDocument::endDoc() {
  if (state_ != Building) return;
  closePage();
  state_ = Done;
  if (!exportFile.isEmpty()) writeRtf(exportFile);
  Q_EMIT stateChanged(Done);
}

void ReportDocument::newPage() {
  if (state_ != Building) return;
  closePage();
  ReportFlowItem br;
  br.kind = ReportFlowItem::PageBreak;
  flow_.push_back(br);
  openPage();
}

void ReportDocument::clear() {
  pages_.clear();
  setups_.clear();
  flow_.clear();
  current_ = -1;
  overlay_ = -1;
  state_ = Empty;
  Q_EMIT stateChanged(Empty);
}

bool ReportDocument::keepGoing() {
  QCoreApplication::processEvents();
  return !abort_;
}

ReportOp& ReportDocument::add() {
  const int target = overlay_ >= 0 ? overlay_ : current_;
  if (target < 0) {
    static thread_local ReportOp sink;
    sink = ReportOp();
    return sink;
  }
  return pages_[size_t(target)].ops.emplace_back();
}

void ReportDocument::flowLine(const QString& text, const ReportFont& f, Qt::Alignment align) {
  const double lh = lineHeight(f) * lineSpacing / 100.0;
  if (y_ + lh > bodyBottom() && y_ > bodyTop() + 1 && !inHook_) newPage();
  if (!blank(text)) {
    ReportOp& op = add();
    op.kind = ReportOp::Text;
    op.rect = QRectF(pageSetup.marginLeft, y_, bodyWidth(), lh);
    op.text = text;
    op.font = f;
    op.flags = int(align) | Qt::AlignTop;
  }
  y_ += lh;
}

void ReportDocument::paragraph(const QString& text) {
  if (state_ != Building) return;
  const ReportFont f = font;
  const QFont& qf = cache_->font(f);
  for (const QString& src : splitLines(text)) {
    if (src.isEmpty()) {
      flowLine(QString(), f, textAlign);
      continue;
    }
    QTextLayout layout(src, qf);
    QTextOption opt;
    opt.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(opt);
    QStringList pieces;
    layout.beginLayout();
    for (QTextLine ln = layout.createLine(); ln.isValid(); ln = layout.createLine()) {
      ln.setLineWidth(bodyWidth());
      pieces << src.mid(ln.textStart(), ln.textLength());
    }
    layout.endLayout();
    for (const QString& p : pieces) flowLine(p, f, textAlign);
  }
  if (overlay_ < 0) {
    ReportFlowItem item;
    item.kind = ReportFlowItem::Paragraph;
    item.text = text;
    item.font = f;
    item.align = textAlign;
    flow_.push_back(std::move(item));
  }
}

void ReportDocument::textBox(const QString& text, const QRectF& r, Qt::Alignment align, bool wrap) {
  ReportOp& op = add();
  op.kind = ReportOp::Text;
  op.rect = r;
  op.text = text;
  op.font = font;
  op.flags = int(align) | (wrap ? Qt::TextWordWrap : 0);
}

void ReportDocument::line(double x1, double y1, double x2, double y2, double widthTwips,
                          const QColor& color) {
  ReportOp& op = add();
  op.kind = ReportOp::Line;
  op.rect = QRectF(QPointF(x1, y1), QPointF(x2, y2));
  op.penWidth = widthTwips;
  op.pen = color;
}

void ReportDocument::rectangle(const QRectF& r, const QColor& fill, double penTwips,
                               const QColor& pen) {
  ReportOp& op = add();
  op.kind = ReportOp::Rect;
  op.rect = r;
  op.fill = fill;
  op.penWidth = penTwips;
  op.pen = pen;
}

void ReportDocument::picture(const QImage& image, const QRectF& r) {
  if (image.isNull()) return;
  ReportOp& op = add();
  op.kind = ReportOp::Image;
  op.rect = r;
  op.image = std::make_shared<const QImage>(image);
}

void ReportDocument::richText(const QString& html, const QRectF& r) {
  ReportOp& op = add();
  op.kind = ReportOp::RichText;
  op.rect = r;
  op.text = html;
}

void ReportDocument::barcode(const BarcodeSymbol& symbol, const QRectF& r) {
  if (!symbol.ok()) return;
  ReportOp& op = add();
  op.kind = ReportOp::Barcode;
  op.rect = r;
  op.barcode = std::make_shared<BarcodeSymbol>(symbol);
}

void ReportDocument::beginOverlay(int page) {
  if (page >= 1 && page <= pageCount()) overlay_ = page - 1;
}

void ReportDocument::endOverlay() {
  overlay_ = -1;
}

void ReportDocument::renderPage(QPainter& p, int index, double dpiX, double dpiY) const {
  if (index < 0 || index >= pageCount()) return;
  const ReportPage& pg = pages_[size_t(index)];
  p.save();
  p.scale(dpiX / kTwipsPerInch, dpiY / kTwipsPerInch);
  p.setRenderHint(QPainter::Antialiasing, false);
  const QFont* font = nullptr;
  for (const ReportOp& op : pg.ops) {
    switch (op.kind) {
      case ReportOp::Text:
        if (const QFont& f = cache_->font(op.font); &f != font) {
          p.setFont(f);
          font = &f;
        }
        p.setPen(op.font.color);
        p.drawText(op.rect, op.flags, op.text);
        break;
      case ReportOp::Line: {
        QPen pen(op.pen, op.penWidth);
        pen.setCapStyle(Qt::SquareCap);
        p.setPen(pen);
        p.drawLine(op.rect.topLeft(), op.rect.bottomRight());
        break;
      }
      case ReportOp::Rect:
        if (op.penWidth > 0 && op.pen.alpha() > 0)
          p.setPen(QPen(op.pen, op.penWidth));
        else
          p.setPen(Qt::NoPen);
        p.setBrush(op.fill.isValid() ? QBrush(op.fill) : QBrush(Qt::NoBrush));
        p.drawRect(op.rect);
        p.setBrush(Qt::NoBrush);
        break;
      case ReportOp::Image:
        p.drawImage(op.rect, *op.image);
        break;
      case ReportOp::RichText: {
        QTextDocument td;
        td.documentLayout()->setPaintDevice(const_cast<QImage*>(&twipDevice()));
        td.setDefaultFont(cache_->font(ReportFont{}));
        td.setHtml(op.text);
        td.setTextWidth(op.rect.width());
        p.save();
        p.translate(op.rect.topLeft());
        p.setClipRect(QRectF(QPointF(0, 0), op.rect.size()));
        td.drawContents(&p, QRectF(QPointF(0, 0), op.rect.size()));
        p.restore();
        font = nullptr;
        break;
      }
      case ReportOp::Barcode: {
        const BarcodeSymbol& b = *op.barcode;
        const double sx = op.rect.width() / b.width, sy = op.rect.height() / b.height;
        for (const QRectF& bar : b.bars)
          p.fillRect(QRectF(op.rect.x() + bar.x() * sx, op.rect.y() + bar.y() * sy,
                            bar.width() * sx, bar.height() * sy),
                     Qt::black);
        break;
      }
    }
  }
  // Page texts.
  for (const ReportOp& op : pageTextOps(index)) {
    p.setFont(cache_->font(op.font));
    p.setPen(op.font.color);
    p.drawText(op.rect, op.flags, op.text);
  }
  p.restore();
}

std::vector<ReportOp> ReportDocument::pageTextOps(int index) const {
  std::vector<ReportOp> ops;
  if (index < 0 || index >= pageCount()) return ops;
  const ReportPage& pg = pages_[size_t(index)];
  const ReportPageSetup& s = setups_[size_t(index)];
  auto pageText = [&](const QString& text, const ReportFont& f, bool top) {
    const double h = pageTextHeight(*this, text, f);
    if (h <= 0) return;
    const double y = top ? headerTop(s, h) : footerTop(s, h);
    const QRectF r(s.marginLeft, y, s.paperWidth() - s.marginLeft - s.marginRight, h);
    const QStringList parts = pageTextParts(text);
    const QString no = QString::number(index + 1);
    const Qt::Alignment al[3] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    for (int i = 0; i < 3; ++i) {
      QString part = parts[i];
      part.replace(QLatin1String("%d"), no);
      part.replace(QLatin1String("\r\n"), QLatin1String("\n"));
      if (part.isEmpty()) continue;
      ReportOp& op = ops.emplace_back();
      op.kind = ReportOp::Text;
      op.rect = r;
      op.text = part;
      op.font = f;
      op.flags = int(al[i] | Qt::AlignTop);
    }
  };
  pageText(pg.header, pg.headerFont, true);
  pageText(pg.footer, pg.footerFont, false);
  return ops;
}

bool ReportDocument::render(QPagedPaintDevice& device, int from, int to) const {
  const int n = pageCount();
  if (n == 0) return false;
  if (from <= 0) from = 1;
  if (to <= 0 || to > n) to = n;
  if (from > to) return false;
  QPainter p;
  QPageLayout last;
  for (int i = from - 1; i < to; ++i) {
    const ReportPageSetup& s = setups_[size_t(i)];
    QPageLayout layout(s.paper, s.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
    layout.setMode(QPageLayout::FullPageMode);
    // Printers refuse a change while active unless it is needed; set it only when it differs.
    if (i == from - 1 || !layout.isEquivalentTo(last)) device.setPageLayout(layout);
    last = layout;
    if (i == from - 1) {
      if (!p.begin(&device)) return false;
    } else if (!device.newPage()) {
      return false;
    }
    renderPage(p, i, device.logicalDpiX(), device.logicalDpiY());
  }
  return p.end();
}

bool ReportDocument::writePdf(const QString& path, const QString& title) const {
  if (pageCount() == 0) return false;
  // The engine's own writer draws what the pages hold alike, several pages at a time; the
  // painter's PDF stays for the rest.
  switch (WriteReportPdf(*this, path, title)) {
    case ReportPdfResult::Written:
      return QFile::exists(path);
    case ReportPdfResult::Failed:
      return false;
    case ReportPdfResult::Unsupported:
      break;
  }
  bool ok = false;
  {
    QPdfWriter w(path);
    w.setCreator(QStringLiteral("Korvena"));
    if (!title.isEmpty()) w.setTitle(title);
    w.setResolution(1200);
    ok = render(w);
  }
  return ok && QFile::exists(path);
}

bool ReportDocument::print(QPrinter& printer, int from, int to) const {
  printer.setFullPage(true);
  return render(printer, from, to);
}

bool ReportDocument::writeRtf(const QString& path) const {
  return WriteReportRtf(*this, path);
}
