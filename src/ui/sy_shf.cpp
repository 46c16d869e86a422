#include "ui/sy_shf.h"
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace sy_shf {

QString BrowseForPath(const QString& DialogCaption, QWidget* parent) {
  QFileDialog dlg(parent, DialogCaption, QDir::homePath());
  dlg.setObjectName(QStringLiteral("sy_shf"));
  dlg.setFileMode(QFileDialog::Directory);
  dlg.setOption(QFileDialog::ShowDirsOnly, true);
  dlg.setOption(QFileDialog::DontUseNativeDialog, true);
  if (dlg.exec() != QDialog::Accepted) return QString();
  const QStringList chosen = dlg.selectedFiles();
  if (chosen.isEmpty()) return QString();
  const QFileInfo fi(chosen.first());
  if (!fi.isDir()) return QString();
  // A root keeps its separator, other folders end without one.
  return QDir::toNativeSeparators(QDir::cleanPath(fi.absoluteFilePath()));
}

}  // namespace sy_shf
