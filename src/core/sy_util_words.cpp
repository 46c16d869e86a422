#include "core/sy_util_words.h"
#include <cmath>
#include "core/format.h"

namespace sy_util {
namespace {

// Index = digit, or the two-digit number 10 to 19.
const char16_t* const kUnits[] = {
    u"",          u"jedan",    u"dva",      u"tri",        u"četiri",    u"pet",       u"šest",
    u"sedam",     u"osam",     u"devet",    u"deset",      u"jedanaest", u"dvanaest",  u"trinaest",
    u"četrnaest", u"petnaest", u"šesnaest", u"sedamnaest", u"osamnaest", u"devetnaest"};
const char16_t* const kTens[] = {u"",          u"deset",    u"dvadeset", u"trideset",
                                 u"četrdeset", u"pedeset",  u"šezdeset", u"sedamdeset",
                                 u"osamdeset", u"devedeset"};
const char16_t* const kHundreds[] = {u"",       u"sto",   u"dvijesto", u"tristo",  u"četiristo",
                                     u"petsto", u"šesto", u"sedamsto", u"osamsto", u"devetsto"};

// The group words by the group's last digit 1 to 4, and for 0 and 5 to 9 (also after a teen).
struct GroupWords {
  const char16_t* last[5];  // [1]..[4]
  const char16_t* many;
};
const GroupWords kGroups[3] = {
    {{u"", u"jednamilijarda", u"dvijemilijarde", u"trimilijarde", u"četirimilijarde"},
     u"milijardi"},
    {{u"", u"jedanmilijun", u"dvamilijuna", u"trimilijuna", u"četirimilijuna"}, u"milijuna"},
    {{u"", u"jednatisuća", u"dvijetisuće", u"tritisuće", u"četiritisuće"}, u"tisuća"},
};

QString words(unsigned long long whole) {
  if (whole >= 1000000000000ULL) return QString();
  const QString s = QString::number(whole).rightJustified(12, QLatin1Char(' '));
  auto digit = [&](int pos) { return s[pos] == QLatin1Char(' ') ? -1 : s[pos].unicode() - '0'; };
  QString out;
  for (int g = 0; g < 4; ++g) {
    const int h = digit(3 * g), t = digit(3 * g + 1), u = digit(3 * g + 2);
    if (std::max(h, 0) == 0 && std::max(t, 0) == 0 && std::max(u, 0) == 0) continue;
    const bool units = g == 3;
    if (h > 0) out += QString::fromUtf16(kHundreds[h]);
    if (t == 1) {
      out += QString::fromUtf16(kUnits[10 + u]);
      if (!units) out += QString::fromUtf16(kGroups[g].many);
      continue;
    }
    if (t > 0) out += QString::fromUtf16(kTens[t]);
    if (u < 0) continue;
    if (units)
      out += QString::fromUtf16(kUnits[u]);
    else if (u >= 1 && u <= 4)
      out += QString::fromUtf16(kGroups[g].last[u]);
    else
      out += QString::fromUtf16(kUnits[u]) + QString::fromUtf16(kGroups[g].many);
  }
  return out;
}

}  // namespace

QString IznosSlovima(double amount) {
  if (amount == 0) return QStringLiteral("0");
  const double whole = std::trunc(std::fabs(amount));
  if (!(whole < 1e12)) return QString();
  return words((unsigned long long)whole);
}

QString IznosSlovima(Currency amount) {
  if (amount.raw() == 0) return QStringLiteral("0");
  const int64_t raw = amount.raw();
  // |raw| / Scale without negating the smallest value.
  const unsigned long long whole = raw < 0 ? (unsigned long long)(-(raw / Currency::Scale))
                                           : (unsigned long long)(raw / Currency::Scale);
  return words(whole);
}

QString IznosSlovima(const QVariant& amount) {
  if (amount.isNull()) return QString();
  if (amount.metaType() == QMetaType::fromType<Currency>())
    return IznosSlovima(amount.value<Currency>());
  if (amount.typeId() == QMetaType::QString) {
    double d = 0;
    return sy_format::ParseNumber(amount.toString(), d) ? IznosSlovima(d) : QString();
  }
  bool ok = false;
  const double d = amount.toDouble(&ok);
  return ok ? IznosSlovima(d) : QString();
}

}  // namespace sy_util
