#pragma once
#include <QString>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QVBoxLayout;
class QWidget;

// The two pages of the export and import wizards: the title and its hint above; the
// result frame (progress bar and result text) and one button that goes forward
// ("&Naprijed >") or back ("< &Natrag") beside "&Odustani", which becomes "&Kraj" on the
// result page.
struct WizardPages {
  QLabel* label_hint = nullptr;
  QGroupBox* fram_rezultat = nullptr;
  QProgressBar* progress = nullptr;
  QPlainTextEdit* txt_rezultat = nullptr;
  QPushButton* cmdb_naprijed = nullptr;
  QPushButton* cmdb_odustani = nullptr;
  bool resultPage = false;

  void addTop(QWidget* dialog, QVBoxLayout* box, const QString& title);
  // The progress bar carries the wizard's own name.
  void addBottom(QWidget* dialog, QVBoxLayout* box, const char* progressName);
  // The choice page shows its hint; the result page "Rezultat akcije" with an empty text.
  void show(bool result, const QString& choiceHint);
};
