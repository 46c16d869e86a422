#pragma once
#include <QString>
#include <functional>

class QWidget;

// The save dialog of the print windows (`cdlg_vsp`), set up the way the print routines
// set up theirs: title, start folder, proposed name and "Name (*.ext)|*.ext|..." filters.
class ReportFileDialog {
 public:
  QString DialogTitle;
  QString InitDir;
  QString FileName;  // proposed name in, chosen full path out
  QString Filter;
  int FilterIndex = 1;  // 1-based, in and out

  // Shows the dialog; false when the user cancelled (FileName is then left as it was).
  bool ShowSave(QWidget* parent = nullptr);

  // Answers in place of the dialog (tests): set FileName and FilterIndex, return false to cancel.
  std::function<bool(ReportFileDialog&)> responder;

  // "Adobe PDF Files (*.pdf)|*.pdf|Rich Text Format (*.rtf)|*.rtf" as Qt name filters.
  static QStringList nameFilters(const QString& filter);
};
