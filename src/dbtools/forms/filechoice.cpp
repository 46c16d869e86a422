#include "dbtools/forms/filechoice.h"
#include <QDir>
#include <QFileDialog>

namespace filechoice {

QString QtFilter(const QString& filter) {
  const QStringList parts = filter.split(u'|');
  QStringList out;
  for (int i = 0; i + 1 < parts.size(); i += 2) out << parts[i];
  return out.join(QStringLiteral(";;"));
}

namespace {
QString start(const QString& dir, const QString& file) {
  return file.isEmpty() ? dir : QDir(dir).filePath(file);
}
}  // namespace

Chooser SaveFile(QWidget* parent) {
  return [parent](const QString& title, const QString& dir, const QString& file,
                  const QString& filter) {
    const QString p =
        QFileDialog::getSaveFileName(parent, title, start(dir, file), QtFilter(filter));
    return p.isEmpty() ? QStringList() : QStringList{p};
  };
}

Chooser OpenFile(QWidget* parent) {
  return [parent](const QString& title, const QString& dir, const QString& file,
                  const QString& filter) {
    const QString p =
        QFileDialog::getOpenFileName(parent, title, start(dir, file), QtFilter(filter));
    return p.isEmpty() ? QStringList() : QStringList{p};
  };
}

Chooser OpenFiles(QWidget* parent) {
  return [parent](const QString& title, const QString& dir, const QString& file,
                  const QString& filter) {
    return QFileDialog::getOpenFileNames(parent, title, start(dir, file), QtFilter(filter));
  };
}

}  // namespace filechoice
