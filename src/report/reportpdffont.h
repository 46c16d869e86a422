#pragma once
#include <QByteArray>
#include <QHash>
#include <QString>
#include <array>
#include <vector>

class QRawFont;

// A TrueType font a PDF draws with, by its tables: the widths of its glyphs in thousandths
// of an em, the measures a PDF's font description takes, and the font with only the glyphs
// drawn.
struct ReportPdfFont {
  QString name;  // PostScript-like name, without spaces
  QHash<QByteArray, QByteArray> tables;
  int unitsPerEm = 1000;
  int glyphCount = 0;
  std::vector<double> widths;  // by glyph
  bool longLoca = false;
  std::array<double, 4> box{};  // thousandths of an em
  double ascent = 0, descent = 0;

  double width(quint32 g) const { return g < widths.size() ? widths[g] : 0; }

  // False when the font has no TrueType outlines.
  static bool load(const QRawFont& raw, ReportPdfFont& f);
  // The font with only the given glyphs drawn (the others empty, numbers kept, so the
  // pages' glyph numbers stay), composite glyphs with their parts.
  QByteArray subset(std::vector<bool> used) const;

 private:
  quint32 glyphOffset(quint32 g) const;
};
