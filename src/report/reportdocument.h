#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QObject>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>
#include "report/reportbarcode.h"

class QPainter;
class QPagedPaintDevice;
class QPrinter;
class QTextDocument;
class ReportTable;

// All lengths of the engine are twips (1440 to the inch), as the print layouts give them.
constexpr double kTwipsPerInch = 1440.0;
constexpr double kTwipsPerPoint = 20.0;

struct ReportFont {
  QString name = QStringLiteral("Arial");
  double size = 10.0;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  QColor color = Qt::black;

  // A font sized in twips: the painter of a page works in twips, so text measures and
  // draws alike on every device.
  QFont qfont() const;
  QString key() const;
  bool operator==(const ReportFont& o) const;
};

// Table border styles by the codes the workstation options list (0 none ... 11 rows).
enum class TableBorder {
  None = 0,
  Bottom = 1,
  Top = 2,
  TopBottom = 3,
  Box = 4,
  Columns = 5,
  ColTopBottom = 6,
  All = 7,
  BoxRows = 8,
  BoxColumns = 9,
  BelowHeader = 10,
  Rows = 11,
};
TableBorder TableBorderFromCode(int code);

// Text alignment codes of the layouts: 0, 3 and 6 left, 7 centred, 8 right (and the
// top/baseline variants 1, 2, 4, 5 right and centred).
Qt::Alignment TextAlignFromCode(int code);

struct ReportPageSetup {
  QPageSize paper = QPageSize(QPageSize::A4);
  bool landscape = false;
  int marginLeft = 1440;
  int marginTop = 1440;
  int marginRight = 1440;
  int marginBottom = 1440;

  double paperWidth() const;  // twips, with the orientation
  double paperHeight() const;
  // A paper of the given size in twips (the register printers' own paper).
  void setCustomPaper(double widthTwips, double heightTwips);
};

// One drawing primitive of a page, in twips from the paper's top-left corner.
struct ReportOp {
  enum Kind { Text, Line, Rect, Image, RichText, Barcode };
  Kind kind = Text;
  QRectF rect;
  QString text;  // Text: the text; RichText: HTML
  ReportFont font;
  int flags = 0;  // Qt::Alignment | Qt::TextWordWrap for Text
  QColor pen = Qt::black;
  double penWidth = 15;  // twips
  QColor fill;           // invalid: no fill
  std::shared_ptr<const QImage> image;
  std::shared_ptr<const BarcodeSymbol> barcode;
};

struct ReportPage {
  std::vector<ReportOp> ops;
  QString header;  // three-part texts as they stood when the page was closed
  QString footer;
  ReportFont headerFont;
  ReportFont footerFont;
  double bodyTop = 0;
  double bodyBottom = 0;
};

// What the document drew into its flow, kept for the RTF copy.
struct ReportFlowCell {
  QString text;
  ReportFont font;
  Qt::Alignment align = Qt::AlignLeft;
  int span = 1;
  QColor fill;
};
struct ReportFlowItem {
  enum Kind { Paragraph, TableRow, PageBreak };
  Kind kind = Paragraph;
  QString text;
  ReportFont font;
  Qt::Alignment align = Qt::AlignLeft;
  std::vector<double> cellRight;  // TableRow: right edge of each cell, twips from the left margin
  std::vector<ReportFlowCell> cells;
  TableBorder border = TableBorder::None;
  bool firstRow = false, lastRow = false;
};

// A document of pages drawn from primitives. The body of a print moves a writing
// position down the page (paragraphs, tables) and may draw anywhere (boxes, lines,
// pictures, barcodes); pages break by themselves and run the page-start and page-end
// hooks. Nothing here needs a widget: the preview, the printer and the PDF file only
// replay the pages.
class ReportDocument : public QObject {
  Q_OBJECT
 public:
  enum State { Empty = 0, Done = 2, Building = 3 };

  explicit ReportDocument(QObject* parent = nullptr);
  ~ReportDocument() override;

  // Page set-up; takes effect on the next page.
  ReportPageSetup pageSetup;
  // Writing position and text settings.
  ReportFont font;
  Qt::Alignment textAlign = Qt::AlignLeft;
  int lineSpacing = 100;  // percent
  ReportFont headerFont{QStringLiteral("Courier New"), 8};
  ReportFont footerFont{QStringLiteral("Courier New"), 8};
  // Written as RTF when the document ends; empty: none.
  QString exportFile;

  // Page texts: "left|centre|right", each part may hold line breaks; "%d" is the page number.
  void setHeaderText(const QString& t);
  void setFooterText(const QString& t);
  QString headerText() const { return header_; }
  QString footerText() const { return footer_; }

  // Run at the start of every page (the first too) and before a page is closed.
  std::function<void(ReportDocument&)> onPageStart;
  std::function<void(ReportDocument&)> onPageEnd;

  void startDoc();
  void endDoc();
  void newPage();
  void clear();
  State state() const { return state_; }

  // Esc during the build: the body asks keepGoing() after each group or row.
  void requestAbort() { abort_ = true; }
  bool aborted() const { return abort_; }
  // Lets the user interface process its events; false when the build is to stop.
  bool keepGoing();

  // Flow.
  void paragraph(const QString& text);
  void addTable(const ReportTable& table);
  double currentY() const { return y_; }
  void setCurrentY(double y) { y_ = y; }
  double currentX() const { return pageSetup.marginLeft; }

  // Free drawing on the current page (twips from the paper's corner).
  void textBox(const QString& text, const QRectF& r,
               Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop, bool wrap = true);
  void line(double x1, double y1, double x2, double y2, double widthTwips = 15,
            const QColor& color = Qt::black);
  void rectangle(const QRectF& r, const QColor& fill = QColor(), double penTwips = 15,
                 const QColor& pen = Qt::black);
  void picture(const QImage& image, const QRectF& r);
  // Rich text (HTML) laid out inside the box, clipped to it.
  void richText(const QString& html, const QRectF& r);
  void barcode(const BarcodeSymbol& symbol, const QRectF& r);

  // After endDoc: draw on a finished page (page numbers "n/count" and the like).
  void beginOverlay(int page);
  void endOverlay();

  // Geometry.
  double pageWidth() const { return pageSetup.paperWidth(); }
  double pageHeight() const { return pageSetup.paperHeight(); }
  double bodyWidth() const;
  double bodyTop() const;
  double bodyBottom() const;
  int currentPage() const { return current_ + 1; }  // 1-based
  int pageCount() const { return int(pages_.size()); }
  const ReportPage& page(int index) const { return pages_.at(size_t(index)); }
  const std::vector<ReportFlowItem>& flow() const { return flow_; }
  const ReportPageSetup& pageSetupOf(int index) const { return setups_.at(size_t(index)); }

  // Measuring in twips.
  double textWidth(const QString& text, const ReportFont& f) const;
  double textHeight(const QString& text, const ReportFont& f, double width, bool wrap) const;
  // Word wrap, or breaks inside a word that is wider than the box on its own.
  int wrapFlag(const QString& text, const ReportFont& f, double width) const;
  double lineHeight(const ReportFont& f) const;

  // The page texts of a finished page as text drawings ("%d" replaced by the page number).
  std::vector<ReportOp> pageTextOps(int index) const;

  // Output.
  void renderPage(QPainter& p, int index, double dpiX, double dpiY) const;
  // Pages from..to (1-based, 0 = all) onto a paged device whose painter starts at the paper corner.
  bool render(QPagedPaintDevice& device, int from = 0, int to = 0) const;
  bool writePdf(const QString& path, const QString& title = QString()) const;
  bool print(QPrinter& printer, int from = 0, int to = 0) const;
  bool writeRtf(const QString& path) const;

 Q_SIGNALS:
  void stateChanged(int state);
  void pageAdded(int pageCount);

 private:
  void openPage();
  void closePage();
  void layoutBody();
  // A new drawing on the current page (or the overlaid one), filled in by the caller.
  ReportOp& add();
  void flowLine(const QString& text, const ReportFont& f, Qt::Alignment align);
  struct Face;
  Face& face(const ReportFont& f) const;

  friend class ReportTable;

  std::vector<ReportPage> pages_;
  std::vector<ReportPageSetup> setups_;
  std::vector<ReportFlowItem> flow_;
  int current_ = -1;
  int overlay_ = -1;
  double y_ = 0;
  bool inHook_ = false;
  bool abort_ = false;
  State state_ = Empty;
  QString header_;
  QString footer_;
  struct Cache;
  std::unique_ptr<Cache> cache_;
};
