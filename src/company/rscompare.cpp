#include "company/rscompare.h"
#include <QLocale>

namespace rs_compare {

QStringView rtrimmed(QStringView s) {
  qsizetype n = s.size();
  while (n > 0 && s[n - 1].isSpace()) --n;
  return s.left(n);
}

bool textEqual(QStringView a, QStringView b) {
  return rtrimmed(a).compare(rtrimmed(b), Qt::CaseInsensitive) == 0;
}

const QCollator& collator() {
  thread_local const QCollator c = [] {
    QCollator k{QLocale(QLocale::Croatian, QLocale::Croatia)};
    k.setCaseSensitivity(Qt::CaseInsensitive);
    return k;
  }();
  return c;
}

int textOrder(QStringView a, QStringView b) {
  a = rtrimmed(a);
  b = rtrimmed(b);
  if (a.compare(b, Qt::CaseInsensitive) == 0) return 0;
  return collator().compare(a, b);
}

}  // namespace rs_compare
