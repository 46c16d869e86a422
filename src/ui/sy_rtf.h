#pragma once
#include <QString>
#include <QVector>

class QFont;
class QTextCharFormat;
class QTextDocument;
class QTextCursor;

// The RTF of the rich text boxes: a small reader and writer of the subset those
// texts use (fonts, sizes, bold, italic, underline, strike-through, colours,
// paragraph alignment, tabs and line breaks, windows-1250 text). Everything
// else a reader meets is skipped.
namespace sy_rtf {

// Paragraph alignment as the rich text box numbers it.
enum Align : int { AlignLeft = 0, AlignRight = 1, AlignCenter = 2, AlignJustify = 3 };

struct CharFormat {
  QString font;
  double size = 10;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strike = false;
  int color = -1;  // colour number; -1 is the automatic colour
  bool operator==(const CharFormat&) const = default;
};

struct Run {
  QString text;  // tabs as '\t', line breaks inside a paragraph as U+2028
  CharFormat format;
};

struct Paragraph {
  int align = AlignLeft;
  QVector<Run> runs;
  QString text() const;
};

struct Document {
  QVector<Paragraph> paragraphs;
  QString plainText() const;  // paragraphs joined with "\r\n", as the rich text
                              // box gives its Text
};

bool IsRtf(const QString& text);
Document Read(const QString& rtf);
QString Write(const Document& doc);
// A plain text as a document of one paragraph per line, in the given format.
Document FromPlainText(const QString& text, const CharFormat& format);

// The bridge to the text editor's document. The default format fills what a run
// leaves open.
void ToTextDocument(const Document& doc, QTextDocument& out);
Document FromTextDocument(const QTextDocument& doc);
// The selected part of an editor's document.
Document FromSelection(const QTextCursor& cursor);
// One character format of an editor, with the document's default font filling
// the gaps.
CharFormat FromQt(const QTextCharFormat& cf, const QFont& defaultFont);

}  // namespace sy_rtf
