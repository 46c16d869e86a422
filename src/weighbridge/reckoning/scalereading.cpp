#include "weighbridge/reckoning/scalereading.h"
#include "core/sy_util_codepage.h"

namespace weighbridge {

namespace {

QString blanksTrimmed(QStringView s) {
  qsizetype b = 0, e = s.size();
  while (b < e && s[b] == QLatin1Char(' ')) ++b;
  while (e > b && s[e - 1] == QLatin1Char(' ')) --e;
  return s.sliced(b, e - b).toString();
}

// A piece of a view, cut to what the view holds (as Mid does).
QByteArrayView mid(QByteArrayView v, qsizetype pos, qsizetype len) {
  if (pos >= v.size() || len <= 0) return {};
  return v.sliced(pos, qMin(len, v.size() - pos));
}

bool isDigit(QChar c) {
  return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

}  // namespace

std::optional<double> ReadIndicatorNumber(QStringView text) {
  const QString t = blanksTrimmed(text);
  qsizetype i = 0;
  QByteArray number;
  if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) {
    if (t[i] == QLatin1Char('-')) number.append('-');
    ++i;
    while (i < t.size() && t[i] == QLatin1Char(' ')) ++i;
  }
  bool digits = false, mark = false;
  for (; i < t.size(); ++i) {
    const QChar c = t[i];
    if (isDigit(c)) {
      number.append(char(c.unicode()));
      digits = true;
    } else if ((c == QLatin1Char('.') || c == QLatin1Char(',')) && !mark) {
      number.append('.');
      mark = true;
    } else {
      return std::nullopt;
    }
  }
  if (!digits) return std::nullopt;
  bool ok = false;
  const double v = number.toDouble(&ok);
  if (!ok) return std::nullopt;
  return v;
}

ScaleReading ReadFrame(const FrameRule& rule, QByteArrayView frame) {
  QByteArrayView check = frame, field;
  switch (rule.kind) {
    case FrameRule::Kind::Zm510:
      field =
          mid(frame, rule.prefix.size(), frame.size() - rule.prefix.size() - rule.suffix.size());
      break;
    case FrameRule::Kind::Mj100:
      field = mid(frame, 2, 8);
      break;
    case FrameRule::Kind::Ind100:
      check = mid(frame, 1, frame.size());  // the text after STX
      field = mid(check, 4, 5);
      break;
  }
  ScaleReading r;
  r.check = sy_util::BajtoviUTekst(check.toByteArray());
  r.display = blanksTrimmed(sy_util::BajtoviUTekst(field.toByteArray()));
  r.weight = ReadIndicatorNumber(r.display);
  return r;
}

}  // namespace weighbridge
