#include "partners/reckoning/contracts.h"

namespace contracts {

Numbers Read(const QString& stored) {
  return {stored.left(20).trimmed(), stored.size() > 21 ? stored.mid(21).trimmed() : QString()};
}

QString Store(const Numbers& n) {
  const QString main = n.main.trimmed(), further = n.further.trimmed();
  if (further.isEmpty()) return main;
  return main.leftJustified(20, QLatin1Char(' '), true) + QLatin1Char('|') + further.left(235);
}

QStringList Split(const QString& further) {
  QStringList parts;
  const QString text = further.trimmed();
  QString part;
  bool quoted = false;
  for (const QChar c : text) {
    if (c == QLatin1Char('"')) {
      quoted = !quoted;
    } else if (c == QLatin1Char('|') && !quoted) {
      parts << part;
      part.clear();
    } else {
      part += c;
    }
  }
  if (!part.isEmpty()) parts << part;
  return parts;
}

QString Join(const QStringList& numbers) {
  QStringList kept;
  for (const QString& n : numbers)
    if (!n.trimmed().isEmpty()) kept << n.trimmed().left(20);
  return kept.join(QLatin1Char('|'));
}

}  // namespace contracts
