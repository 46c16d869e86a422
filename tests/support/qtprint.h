#pragma once
#include <QString>
#include <QStringList>
#include <ostream>

// GoogleTest shows Qt texts as text in its failure messages.
inline void PrintTo(const QString& s, std::ostream* os) {
  *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& l, std::ostream* os) {
  *os << '[' << l.join(QStringLiteral("] [")).toStdString() << ']';
}
// ... and after << in an assertion.
inline std::ostream& operator<<(std::ostream& os, const QString& s) {
  return os << s.toStdString();
}
