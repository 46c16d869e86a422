#include "importfile.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdlib>

namespace fuzzimport {

namespace {

struct Pass {
  bool opened = false;
  QStringList fields;
  int rows = 0;
  QString error;
  QVector<QVariant> first;
};

Pass readThrough(exchange::RowSource& source) {
  Pass p;
  p.opened = source.open();
  if (!p.opened) {
    if (source.error().isEmpty()) abort();
    p.error = source.error();
    return p;
  }
  p.fields = source.fields();
  QVector<QVariant> values;
  while (source.next(values)) {
    if (values.size() != p.fields.size()) abort();
    if (p.rows == 0) p.first = values;
    for (const QVariant& v : values) exchange::CellText(v);
    const int progress = source.progress();
    if (progress < 0 || progress > 100) abort();
    ++p.rows;
  }
  p.error = source.error();
  return p;
}

}  // namespace

void ReadFile(const QByteArray& bytes, const QString& extension,
              const exchange::SourceOptions& options) {
  const QString path =
      QDir::tempPath() +
      QStringLiteral("/korvena-fuzz-%1.%2").arg(QCoreApplication::applicationPid()).arg(extension);
  {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) abort();
  }
  {
    const std::unique_ptr<exchange::RowSource> source = exchange::OpenSource(path, options);
    const Pass first = readThrough(*source);
    const Pass second = readThrough(*source);
    if (first.opened != second.opened || first.fields != second.fields ||
        first.rows != second.rows || first.error != second.error || first.first != second.first)
      abort();
  }
  QFile::remove(path);
}

}  // namespace fuzzimport
