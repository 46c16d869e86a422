#include "report/reportpdffont.h"
#include <QRawFont>
#include <algorithm>
#include <cmath>

namespace {

quint16 u16(const QByteArray& b, int at) {
  if (at + 2 > b.size()) return 0;
  return quint16((uchar(b[at]) << 8) | uchar(b[at + 1]));
}
qint16 s16(const QByteArray& b, int at) {
  return qint16(u16(b, at));
}
quint32 u32(const QByteArray& b, int at) {
  return (quint32(u16(b, at)) << 16) | u16(b, at + 2);
}
void set16(QByteArray& b, int at, quint16 v) {
  b[at] = char(v >> 8);
  b[at + 1] = char(v);
}
void add16(QByteArray& b, quint16 v) {
  b += char(v >> 8);
  b += char(v);
}
void add32(QByteArray& b, quint32 v) {
  add16(b, quint16(v >> 16));
  add16(b, quint16(v));
}

}  // namespace

bool ReportPdfFont::load(const QRawFont& raw, ReportPdfFont& f) {
  static const char* const tags[] = {"head", "hhea", "hmtx", "maxp", "loca",
                                     "glyf", "cvt ", "fpgm", "prep", "OS/2"};
  for (const char* tag : tags) {
    const QByteArray data = raw.fontTable(tag);
    if (!data.isEmpty()) f.tables.insert(QByteArray(tag), data);
  }
  const QByteArray head = f.tables.value(QByteArrayLiteral("head"));
  const QByteArray hhea = f.tables.value(QByteArrayLiteral("hhea"));
  const QByteArray hmtx = f.tables.value(QByteArrayLiteral("hmtx"));
  const QByteArray maxp = f.tables.value(QByteArrayLiteral("maxp"));
  if (head.size() < 54 || hhea.size() < 36 || maxp.size() < 6 ||
      f.tables.value(QByteArrayLiteral("glyf")).isEmpty() ||
      f.tables.value(QByteArrayLiteral("loca")).isEmpty())
    return false;
  f.unitsPerEm = std::max<int>(16, u16(head, 18));
  const double em = 1000.0 / f.unitsPerEm;
  for (int i = 0; i < 4; ++i) f.box[size_t(i)] = s16(head, 36 + 2 * i) * em;
  f.ascent = s16(hhea, 4) * em;
  f.descent = s16(hhea, 6) * em;
  f.longLoca = s16(head, 50) != 0;
  f.glyphCount = u16(maxp, 4);
  const int hmetrics = std::max<int>(1, u16(hhea, 34));
  f.widths.resize(size_t(f.glyphCount));
  for (int g = 0; g < f.glyphCount; ++g) {
    const int adv = u16(hmtx, 4 * std::min(g, hmetrics - 1));
    f.widths[size_t(g)] = std::round(adv * 100000.0 / f.unitsPerEm) / 100.0;
  }
  QString name = raw.familyName() + QLatin1Char('-') + raw.styleName();
  name.remove(QLatin1Char(' '));
  for (QChar& c : name)
    if (c.unicode() < 33 || c.unicode() > 126 || QStringLiteral("()<>[]{}/%#").contains(c))
      c = QLatin1Char('_');
  f.name = name;
  return true;
}

quint32 ReportPdfFont::glyphOffset(quint32 g) const {
  const QByteArray& loca = tables[QByteArrayLiteral("loca")];
  return longLoca ? u32(loca, int(4 * g)) : quint32(u16(loca, int(2 * g))) * 2;
}

QByteArray ReportPdfFont::subset(std::vector<bool> used) const {
  used.resize(size_t(glyphCount), false);
  if (!used.empty()) used[0] = true;
  const QByteArray& glyf = tables[QByteArrayLiteral("glyf")];
  std::vector<quint32> pending;
  for (quint32 g = 0; g < used.size(); ++g)
    if (used[g]) pending.push_back(g);
  while (!pending.empty()) {
    const quint32 g = pending.back();
    pending.pop_back();
    const quint32 at = glyphOffset(g), end = glyphOffset(g + 1);
    if (end <= at || int(end) > glyf.size() || s16(glyf, int(at)) >= 0) continue;
    int p = int(at) + 10;
    for (;;) {
      const quint16 flags = u16(glyf, p);
      const quint16 part = u16(glyf, p + 2);
      if (part < used.size() && !used[part]) {
        used[part] = true;
        pending.push_back(part);
      }
      p += 4 + ((flags & 0x1) ? 4 : 2);
      if (flags & 0x8)
        p += 2;
      else if (flags & 0x40)
        p += 4;
      else if (flags & 0x80)
        p += 8;
      if (!(flags & 0x20) || p >= int(end)) break;
    }
  }
  QByteArray newGlyf, newLoca;
  for (quint32 g = 0; g < quint32(glyphCount); ++g) {
    add32(newLoca, quint32(newGlyf.size()));
    if (!used[g]) continue;
    const quint32 at = glyphOffset(g), end = glyphOffset(g + 1);
    if (end > at && int(end) <= glyf.size()) newGlyf += glyf.mid(int(at), int(end - at));
    while (newGlyf.size() % 4) newGlyf += '\0';
  }
  add32(newLoca, quint32(newGlyf.size()));
  QHash<QByteArray, QByteArray> out = tables;
  out[QByteArrayLiteral("glyf")] = newGlyf;
  out[QByteArrayLiteral("loca")] = newLoca;
  QByteArray& head = out[QByteArrayLiteral("head")];
  set16(head, 50, 1);
  set16(head, 8, 0);
  set16(head, 10, 0);
  // The table directory.
  QList<QByteArray> tags = out.keys();
  std::sort(tags.begin(), tags.end());
  const int n = int(tags.size());
  int pow = 1, log = 0;
  while (pow * 2 <= n) {
    pow *= 2;
    ++log;
  }
  QByteArray font;
  add32(font, 0x00010000);
  add16(font, quint16(n));
  add16(font, quint16(pow * 16));
  add16(font, quint16(log));
  add16(font, quint16(n * 16 - pow * 16));
  quint32 offset = quint32(12 + 16 * n);
  QByteArray body;
  for (const QByteArray& tag : tags) {
    QByteArray data = out[tag];
    while (data.size() % 4) data += '\0';
    quint32 sum = 0;
    for (int i = 0; i < data.size(); i += 4) sum += u32(data, i);
    font += tag.leftJustified(4, ' ', true);
    add32(font, sum);
    add32(font, offset + quint32(body.size()));
    add32(font, quint32(out[tag].size()));
    body += data;
  }
  return font + body;
}
