#include "report/reportfiledialog.h"
#include <QDir>
#include <QFileDialog>
#include <QStringList>

QStringList ReportFileDialog::nameFilters(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList out;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    const QString& name = parts[i];
    // The description usually names the pattern already; add it when it does not.
    out << (name.contains(QLatin1Char('('))
                ? name
                : name + QStringLiteral(" (") + parts[i + 1] + QLatin1Char(')'));
  }
  return out;
}

QString ReportFileDialog::withTypeSuffix(const QString& name, const QString& filter, int index) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  const int at = 2 * index - 1;  // the pattern of type `index`
  if (name.isEmpty() || index < 1 || at >= parts.size()) return name;
  QStringList suffixes;
  for (const QString& pattern : parts[at].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    const QString p = pattern.trimmed();
    if (!p.startsWith(QLatin1String("*.")) || p.size() < 3 || p.indexOf(QLatin1Char('*'), 1) >= 0)
      return name;  // any file, or a pattern that is no plain suffix
    suffixes << p.mid(1);
  }
  for (const QString& suffix : suffixes)
    if (name.endsWith(suffix, Qt::CaseInsensitive)) return name;
  if (suffixes.isEmpty()) return name;
  QString base = name;
  if (base.endsWith(QLatin1Char('.'))) base.chop(1);  // "lista." is "lista.pdf", not "lista..pdf"
  return base + suffixes.constFirst();
}

bool ReportFileDialog::ShowSave(QWidget* parent) {
  if (!(responder ? responder(*this) : showDialog(parent))) return false;
  FileName = withTypeSuffix(FileName, Filter, FilterIndex);
  return true;
}

bool ReportFileDialog::showDialog(QWidget* parent) {
  const QStringList filters = nameFilters(Filter);
  QFileDialog dlg(parent, DialogTitle, InitDir);
  dlg.setAcceptMode(QFileDialog::AcceptSave);
  dlg.setNameFilters(filters);
  if (FilterIndex >= 1 && FilterIndex <= filters.size())
    dlg.selectNameFilter(filters[FilterIndex - 1]);
  dlg.selectFile(FileName);
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return false;
  FileName = QDir::toNativeSeparators(dlg.selectedFiles().constFirst());
  FilterIndex = int(filters.indexOf(dlg.selectedNameFilter())) + 1;
  return true;
}
