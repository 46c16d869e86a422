#pragma once
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <vector>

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

// The pages of a settings dialog: tabs, frames and controls, each control bound to one
// value of a map by its key. Load fills the controls from the map, Store writes back what
// the controls hold; a control that holds nothing usable (an emptied number box, an
// option group with nothing chosen) leaves its value as it was.
class SettingsForm : public QObject {
  Q_OBJECT
 public:
  using Values = QHash<QString, QVariant>;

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

  void Load(const Values& v);
  void Store(Values& v) const;

  static int ColourOf(const QLabel* l);
  static void SetColour(QLabel* l, int value);

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  enum class Kind { Check, List, TextList, Number, Amount, Text, Lines, Colour, Option };
  struct Binding {
    Kind kind;
    QPointer<QWidget> w;
    QString key;
    QVector<int> codes;
    int fallback = -1;
    qint64 min = 0, max = 0;
    QButtonGroup* group = nullptr;
  };
  void add(QGroupBox* f, const QString& label, QWidget* w);
  template <class T>
  T* make(QGroupBox* f, const QString& name);
  Binding& bind(Kind kind, QWidget* w, const QString& key);

  QWidget* owner_;
  std::vector<Binding> bindings_;
  QHash<QString, QButtonGroup*> groups_;
};
