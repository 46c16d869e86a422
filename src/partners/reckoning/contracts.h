#pragma once
#include <QString>
#include <QStringList>

// A partner's contract numbers: the main one and the further ones, kept together in PART_BUGO
// (the main number padded to 20, "|", the further numbers joined by "|", at most 235 of them).
namespace contracts {

struct Numbers {
  QString main;
  QString further;  // joined by "|"
};

Numbers Read(const QString& stored);
QString Store(const Numbers& n);

// The further numbers one by one ("|" between them; a part in double quotes kept whole).
QStringList Split(const QString& further);
// The list joined again, empty numbers left out and each cut to 20 characters.
QString Join(const QStringList& numbers);

}  // namespace contracts
