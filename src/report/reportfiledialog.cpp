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

bool ReportFileDialog::ShowSave(QWidget* parent) {
  if (responder) return responder(*this);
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
