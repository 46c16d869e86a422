#pragma once
#include <QByteArray>
#include <QString>
#include "dbtools/exchange/rowsource.h"

namespace fuzzimport {

// Writes the bytes to a file of the given extension and reads it through the import's reader
// of that kind to its end, twice (a second open() starts again): no crash, every row as many
// values as fields, and the second read the same as the first.
void ReadFile(const QByteArray& bytes, const QString& extension,
              const exchange::SourceOptions& options = {});

}  // namespace fuzzimport
