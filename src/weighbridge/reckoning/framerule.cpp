#include "weighbridge/reckoning/framerule.h"
#include "core/sy_util_text.h"

namespace weighbridge {

namespace {

// The code of one piece of a list, -1 when it is no whole number from 0 to 255.
int codeOf(const QString& piece) {
  const QString t = piece.trimmed();
  bool digitsOnly = !t.isEmpty();
  for (QChar c : t) digitsOnly = digitsOnly && c >= QLatin1Char('0') && c <= QLatin1Char('9');
  if (!digitsOnly || t.size() > 3) return -1;
  const int code = t.toInt();
  return code <= 255 ? code : -1;
}

}  // namespace

QByteArray CharsFromCodes(const QString& codes) {
  QByteArray chars;
  for (const QString& piece : sy_util::SplitText(codes, QStringLiteral(",")))
    if (const int code = codeOf(piece); code >= 0) chars.append(char(code));
  return chars;
}

bool CodesValid(const QString& codes) {
  for (const QString& piece : sy_util::SplitText(codes, QStringLiteral(",")))
    if (codeOf(piece) < 0) return false;
  return true;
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
