#include <cmath>
#include <vector>
#include "core/format.h"
#include "core/format_p.h"

namespace sy_format::detail {
namespace {

const char16_t* const kDayShort[] = {u"ned", u"pon", u"uto", u"sri", u"čet", u"pet", u"sub"};
const char16_t* const kDayLong[] = {u"nedjelja", u"ponedjeljak", u"utorak", u"srijeda",
                                    u"četvrtak", u"petak",       u"subota"};
const char16_t* const kMonthShort[] = {u"sij", u"vlj", u"ožu", u"tra", u"svi", u"lip",
                                       u"srp", u"kol", u"ruj", u"lis", u"stu", u"pro"};
const char16_t* const kMonthLong[] = {u"siječanj", u"veljača",  u"ožujak",  u"travanj",
                                      u"svibanj",  u"lipanj",   u"srpanj",  u"kolovoz",
                                      u"rujan",    u"listopad", u"studeni", u"prosinac"};
// The long date puts the month after the day, where Croatian uses the genitive.
const char16_t* const kMonthGenitive[] = {u"siječnja", u"veljače",   u"ožujka",    u"travnja",
                                          u"svibnja",  u"lipnja",    u"srpnja",    u"kolovoza",
                                          u"rujna",    u"listopada", u"studenoga", u"prosinca"};

enum class K {
  Lit,
  Day,
  Month,
  Year,
  Hour,
  Minute,
  Second,
  WeekDay,
  Week,
  Quarter,
  General,
  Time,
  AmPm
};
struct Tok {
  K k;
  int n = 0;
  QString text;  // literal text, or the AM/PM spelling
};

bool isDateLetter(QChar c) {
  switch (c.toLower().unicode()) {
    case 'd':
    case 'm':
    case 'y':
    case 'h':
    case 'n':
    case 's':
    case 'w':
    case 'q':
    case 'c':
      return true;
    default:
      return false;
  }
}

// The AM/PM markers at position i: "AM/PM", "A/P" (either case) or "AMPM".
int ampmLength(const QString& f, int i) {
  for (const char* m : {"am/pm", "ampm", "a/p"}) {
    const QLatin1StringView mv(m);
    if (f.mid(i, mv.size()).compare(mv, Qt::CaseInsensitive) == 0) return int(mv.size());
  }
  return 0;
}

std::vector<Tok> tokenize(const QString& f) {
  std::vector<Tok> t;
  auto lit = [&](const QString& s) {
    if (!t.empty() && t.back().k == K::Lit)
      t.back().text += s;
    else
      t.push_back({K::Lit, 0, s});
  };
  for (int i = 0; i < f.size();) {
    const QChar c = f[i];
    if (c == QLatin1Char('"')) {
      const int end = f.indexOf(QLatin1Char('"'), i + 1);
      lit(f.mid(i + 1, (end < 0 ? f.size() : end) - i - 1));
      i = end < 0 ? f.size() : end + 1;
      continue;
    }
    if (c == QLatin1Char('\\')) {
      if (i + 1 < f.size()) lit(f.mid(i + 1, 1));
      i += 2;
      continue;
    }
    if (const int len = ampmLength(f, i)) {
      t.push_back({K::AmPm, len, f.mid(i, len)});
      i += len;
      continue;
    }
    const QChar lc = c.toLower();
    if (lc == QLatin1Char('t') &&
        f.mid(i, 5).compare(QLatin1StringView("ttttt"), Qt::CaseInsensitive) == 0) {
      t.push_back({K::Time, 0, {}});
      i += 5;
      continue;
    }
    if (isDateLetter(c)) {
      int n = 1;
      while (i + n < f.size() && f[i + n].toLower() == lc) ++n;
      K k = K::Lit;
      switch (lc.unicode()) {
        case 'd':
          k = K::Day;
          break;
        case 'm':
          k = K::Month;
          break;
        case 'y':
          k = K::Year;
          break;
        case 'h':
          k = K::Hour;
          break;
        case 'n':
          k = K::Minute;
          break;
        case 's':
          k = K::Second;
          break;
        case 'w':
          k = n == 1 ? K::WeekDay : K::Week;
          break;
        case 'q':
          k = K::Quarter;
          break;
        case 'c':
          k = K::General;
          break;
      }
      if (k == K::Quarter || k == K::General) {
        for (int j = 0; j < n; ++j) t.push_back({k, 1, {}});
      } else {
        t.push_back({k, n, {}});
      }
      i += n;
      continue;
    }
    if (c == QLatin1Char('/'))
      lit(QStringLiteral("."));
    else
      lit(QString(c));
    ++i;
  }
  // "m" and "mm" are minutes right after an hour or right before a second.
  for (size_t i = 0; i < t.size(); ++i) {
    if (t[i].k != K::Month || t[i].n > 2) continue;
    size_t p = i;
    while (p > 0 && t[p - 1].k == K::Lit) --p;
    size_t q = i + 1;
    while (q < t.size() && t[q].k == K::Lit) ++q;
    if ((p > 0 && t[p - 1].k == K::Hour) || (q < t.size() && t[q].k == K::Second))
      t[i].k = K::Minute;
  }
  return t;
}

QString two(int v) {
  return QString::number(v).rightJustified(2, QLatin1Char('0'));
}

QString shortDate(const QDate& d) {
  return two(d.day()) + QLatin1Char('.') + two(d.month()) + QLatin1Char('.') +
         QString::number(d.year()).rightJustified(4, QLatin1Char('0'));
}
QString longTime(const QTime& t) {
  return two(t.hour()) + QLatin1Char(':') + two(t.minute()) + QLatin1Char(':') + two(t.second());
}
QString generalDate(const QDateTime& v) {
  const bool hasDate = v.date() != EmptyDate();
  const bool hasTime = v.time() != QTime(0, 0);
  if (hasDate && hasTime) return shortDate(v.date()) + QLatin1Char(' ') + longTime(v.time());
  if (hasDate) return shortDate(v.date());
  return longTime(v.time());
}

QString namedDateFormat(const QString& fmt) {
  const QString f = fmt.trimmed().toLower();
  if (f == QLatin1StringView("general date")) return QStringLiteral("c");
  if (f == QLatin1StringView("long date")) return QStringLiteral("dddddd");
  if (f == QLatin1StringView("medium date")) return QStringLiteral("dd-mmm-yy");
  if (f == QLatin1StringView("short date")) return QStringLiteral("ddddd");
  if (f == QLatin1StringView("long time")) return QStringLiteral("ttttt");
  if (f == QLatin1StringView("medium time")) return QStringLiteral("hh:nn AM/PM");
  if (f == QLatin1StringView("short time")) return QStringLiteral("hh:nn");
  return QString();
}

}  // namespace

QStringList splitSections(const QString& fmt) {
  QStringList out;
  QString cur;
  bool quoted = false;
  for (int i = 0; i < fmt.size(); ++i) {
    const QChar c = fmt[i];
    if (c == QLatin1Char('"')) quoted = !quoted;
    if (!quoted && c == QLatin1Char('\\') && i + 1 < fmt.size()) {
      cur += c;
      cur += fmt[++i];
      continue;
    }
    if (!quoted && c == QLatin1Char(';')) {
      out << cur;
      cur.clear();
      continue;
    }
    cur += c;
  }
  out << cur;
  return out;
}

bool isDateFormat(const QString& fmt) {
  if (!namedDateFormat(fmt).isEmpty()) return true;
  if (!namedNumberFormat(fmt).isEmpty()) return false;
  const QString first = splitSections(fmt).first();
  bool letters = false;
  for (int i = 0; i < first.size(); ++i) {
    const QChar c = first[i];
    if (c == QLatin1Char('"')) {
      const int end = first.indexOf(QLatin1Char('"'), i + 1);
      if (end < 0) break;
      i = end;
    } else if (c == QLatin1Char('\\')) {
      ++i;
    } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
      return false;
    } else if (isDateLetter(c) || ampmLength(first, i) ||
               first.mid(i, 5).compare(QLatin1StringView("ttttt"), Qt::CaseInsensitive) == 0) {
      letters = true;
    }
  }
  return letters;
}

QString formatDateTime(const QDateTime& v, const QString& fmt) {
  if (!v.isValid()) return QString();
  const QString named = namedDateFormat(fmt);
  const QString f = named.isEmpty() ? fmt : named;
  if (f.trimmed().isEmpty()) return generalDate(v);
  const std::vector<Tok> toks = tokenize(f);
  bool twelve = false;
  for (const Tok& t : toks) twelve = twelve || t.k == K::AmPm;
  const QDate d = v.date();
  const QTime tm = v.time();
  QString out;
  for (const Tok& t : toks) {
    switch (t.k) {
      case K::Lit:
        out += t.text;
        break;
      case K::Day:
        if (t.n == 1)
          out += QString::number(d.day());
        else if (t.n == 2)
          out += two(d.day());
        else if (t.n == 3)
          out += QString::fromUtf16(kDayShort[d.dayOfWeek() % 7]);
        else if (t.n == 4)
          out += QString::fromUtf16(kDayLong[d.dayOfWeek() % 7]);
        else if (t.n == 5)
          out += shortDate(d);
        else
          out += QString::number(d.day()) + QStringLiteral(". ") +
                 QString::fromUtf16(kMonthGenitive[d.month() - 1]) + QLatin1Char(' ') +
                 QString::number(d.year()) + QLatin1Char('.');
        break;
      case K::Month:
        if (t.n == 1)
          out += QString::number(d.month());
        else if (t.n == 2)
          out += two(d.month());
        else if (t.n == 3)
          out += QString::fromUtf16(kMonthShort[d.month() - 1]);
        else
          out += QString::fromUtf16(kMonthLong[d.month() - 1]);
        break;
      case K::Year:
        if (t.n == 1)
          out += QString::number(d.dayOfYear());
        else if (t.n < 4)
          out += two(d.year() % 100);
        else
          out += QString::number(d.year()).rightJustified(4, QLatin1Char('0'));
        break;
      case K::Hour: {
        int h = tm.hour();
        if (twelve) h = h % 12 == 0 ? 12 : h % 12;
        out += t.n == 1 ? QString::number(h) : two(h);
        break;
      }
      case K::Minute:
        out += t.n == 1 ? QString::number(tm.minute()) : two(tm.minute());
        break;
      case K::Second:
        out += t.n == 1 ? QString::number(tm.second()) : two(tm.second());
        break;
      case K::WeekDay:
        out += QString::number(d.dayOfWeek() % 7 + 1);
        break;
      case K::Week: {
        // Weeks start on Sunday and the first week holds 1 January.
        const int jan1 = QDate(d.year(), 1, 1).dayOfWeek() % 7;
        out += QString::number((d.dayOfYear() - 1 + jan1) / 7 + 1);
        break;
      }
      case K::Quarter:
        out += QString::number((d.month() - 1) / 3 + 1);
        break;
      case K::General:
        out += generalDate(v);
        break;
      case K::Time:
        out += longTime(tm);
        break;
      case K::AmPm: {
        const bool pm = tm.hour() >= 12;
        if (t.text.size() == 3) {  // A/P
          out += pm ? t.text[2] : t.text[0];
        } else if (t.text.size() == 5) {  // AM/PM in the spelling's case
          out += pm ? t.text.mid(3, 2) : t.text.left(2);
        } else {
          out += pm ? QStringLiteral("PM") : QStringLiteral("AM");
        }
        break;
      }
    }
  }
  return out;
}

}  // namespace sy_format::detail

namespace sy_format {

double DateSerial(const QDateTime& v) {
  const qint64 days = EmptyDate().daysTo(v.date());
  const double frac = v.time().msecsSinceStartOfDay() / 86400000.0;
  // Before the empty date the day counts down while the time still counts up.
  return days < 0 ? double(days) - frac : double(days) + frac;
}

QDateTime FromDateSerial(double serial) {
  if (!std::isfinite(serial) || std::fabs(serial) > 2958465.0) return QDateTime();
  double days = std::trunc(serial);
  // The Windows date keeps whole seconds.
  qint64 secs = std::llround(std::fabs(serial - days) * 86400.0);
  if (secs >= 86400) {
    secs -= 86400;
    days += serial < 0 ? -1 : 1;
  }
  return QDateTime(EmptyDate().addDays(qint64(days)), QTime(0, 0).addSecs(int(secs)));
}

QString Format(const QDateTime& v, const QString& fmt) {
  if (!v.isValid()) return QString();
  if (!fmt.trimmed().isEmpty() && !detail::isDateFormat(fmt)) return Format(DateSerial(v), fmt);
  return detail::formatDateTime(v, fmt);
}

QString Format(const QDate& v, const QString& fmt) {
  if (!v.isValid()) return QString();
  return Format(QDateTime(v, QTime(0, 0)), fmt);
}

}  // namespace sy_format
