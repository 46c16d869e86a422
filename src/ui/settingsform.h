#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include "ui/formbinder.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;
class TdbNumber;

// The pages of a settings dialog: tabs, frames and controls, each control made here and
// bound to one setting by its key (FormBinder's Load and Store).
class SettingsForm : public FormBinder {
  Q_OBJECT
 public:
  explicit SettingsForm(QWidget* owner);

  // A tab control in a page (or any widget with a box layout).
  QTabWidget* tabs(QWidget* parent, const QString& name);
  // A scrolling page of a tab control, with an optional heading line.
  QWidget* page(QTabWidget* tabs, const QString& caption, const QString& heading = QString());
  // A captioned frame at the end of a page; its controls go in rows.
  QGroupBox* frame(QWidget* page, const QString& caption);

  // 0 or 1.
  QCheckBox* check(QGroupBox* f, const QString& name, const QString& caption, const QString& key);
  // A list whose entries stand for codes (by default base, base + 1, ...): a value that is
  // no code selects the entry at fallback (-1: none); with nothing selected the value is
  // the first code less 1.
  QComboBox* list(QGroupBox* f, const QString& name, const QString& label,
                  const QStringList& entries, const QString& key, int base, int fallback = -1);
  QComboBox* codeList(QGroupBox* f, const QString& name, const QString& label,
                      const QStringList& entries, const QVector<int>& codes, const QString& key,
                      int fallback);
  // A list whose value is the text shown; a stored text that is not among the entries is
  // added, so it is kept.
  QComboBox* textList(QGroupBox* f, const QString& name, const QString& label,
                      const QStringList& entries, const QString& key);
  // A whole number within min and max.
  TdbNumber* number(QGroupBox* f, const QString& name, const QString& label, const QString& key,
                    qint64 min = -32768, qint64 max = 32767);
  // An amount (Currency) shown with the format.
  TdbNumber* amount(QGroupBox* f, const QString& name, const QString& label, const QString& key,
                    const QString& format);
  QLineEdit* text(QGroupBox* f, const QString& name, const QString& label, const QString& key,
                  int maxLength = 0);
  QLineEdit* password(QGroupBox* f, const QString& name, const QString& label, const QString& key);
  QPlainTextEdit* lines(QGroupBox* f, const QString& name, const QString& label,
                        const QString& key);
  // A field showing a colour (red in the low byte); a click opens the colour dialog.
  QLabel* colour(QGroupBox* f, const QString& name, const QString& label, const QString& key);
  // One option of a group of the same key; it stands for value.
  QRadioButton* option(QGroupBox* f, const QString& name, const QString& caption,
                       const QString& key, int value);

  // Unbound parts of a frame.
  QPushButton* button(QGroupBox* f, const QString& name, const QString& caption);
  QLabel* note(QGroupBox* f, const QString& text);
  // Puts a bound control of another frame's row next to a new label.
  void row(QGroupBox* f, const QString& label, QWidget* w);

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void add(QGroupBox* f, const QString& label, QWidget* w);
  template <class T>
  T* make(QGroupBox* f, const QString& name);

  QHash<QString, QButtonGroup*> groups_;
};
