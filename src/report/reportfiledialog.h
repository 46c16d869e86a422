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

  // Shows the dialog; false when the user cancelled (FileName is then left as it was). A
  // chosen name without the chosen type's suffix gets it ("lista" as PDF is "lista.pdf").
  bool ShowSave(QWidget* parent = nullptr);

  // Answers in place of the dialog (tests): set FileName and FilterIndex, return false to cancel.
  std::function<bool(ReportFileDialog&)> responder;

  // "Adobe PDF Files (*.pdf)|*.pdf|Rich Text Format (*.rtf)|*.rtf" as Qt name filters.
  static QStringList nameFilters(const QString& filter);
  // The name with the suffix of the filter's type number `index` (1-based) when it ends in
  // none of that type's suffixes; a type of any file ("*.*") adds nothing.
  static QString withTypeSuffix(const QString& name, const QString& filter, int index);

 private:
  bool showDialog(QWidget* parent);
};
