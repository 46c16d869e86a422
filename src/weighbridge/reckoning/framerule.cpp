#include "weighbridge/reckoning/framerule.h"
#include "core/sy_util_text.h"

namespace weighbridge {

QByteArray CharsFromCodes(const QString& codes) {
  QByteArray chars;
  for (const QString& piece : sy_util::SplitText(codes, QStringLiteral(","))) {
    const QString t = piece.trimmed();
    bool digitsOnly = !t.isEmpty();
    for (QChar c : t) digitsOnly = digitsOnly && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    if (!digitsOnly || t.size() > 3) continue;
    const int code = t.toInt();
    if (code <= 255) chars.append(char(code));
  }
  return chars;
}

FrameRule FrameRule::FromScale(const QString& tip, int lenTxt, const QString& prefixCodes,
                               const QString& suffixCodes) {
  FrameRule r;
  if (tip == QLatin1String("ZM510"))
    r.kind = Kind::Zm510;
  else if (tip == QLatin1String("MJ100"))
    r.kind = Kind::Mj100;
  r.length = lenTxt;
  r.prefix = CharsFromCodes(prefixCodes);
  r.suffix = CharsFromCodes(suffixCodes);
  return r;
}

QString FrameRule::Problem() const {
  if (kind != Kind::Zm510) return QString();
  if (prefix.isEmpty() && suffix.isEmpty())
    return QStringLiteral(
        "Za vagu tipa ZM510 u registru vaga upišite prefiks ili sufiks zapisa: bez njih se "
        "početak zapisa ne može prepoznati.");
  if (length <= prefix.size() + suffix.size())
    return QStringLiteral(
               "Duljina zapisa vage (%1) mora biti veća od duljine prefiksa i sufiksa zajedno "
               "(%2).")
        .arg(length)
        .arg(prefix.size() + suffix.size());
  return QString();
}

}  // namespace weighbridge
