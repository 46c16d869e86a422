#pragma once
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVector>
#include <vector>

class QButtonGroup;
class QComboBox;
class QLabel;
class QWidget;
class Recordset;

// Binds a form's named controls to values by key: to the fields of a record (the key is
// the field's name) or to settings (the key is the setting's). Load fills the controls,
// Store writes back what they hold; a control that holds nothing usable (an emptied number
// box of a setting, an option group with nothing chosen) leaves its value as it was.
//
// An edit form binds its controls once and moves whole records:
//   binder.Bind(tdbt_djmj_sif, "DJMJ_SIF");
//   binder.Load(FormBinder::Row(list, binder.Keys()));  // the current row into the controls
//   FormBinder::Values unit; binder.Store(unit);           // the controls into a record
class FormBinder : public QObject {
  Q_OBJECT
 public:
  using Values = QHash<QString, QVariant>;

  explicit FormBinder(QWidget* owner);

  // A control made by the form, bound by what it is: a check box holds 0 or 1; a text,
  // number, date, time or multi-line box its value (Null while it is empty and untouched);
  // a rich text box its RTF (the value loaded while the text is unchanged, empty when it was
  // emptied); a combo box the text shown.
  void Bind(QWidget* control, const QString& key);
  // A combo box whose items carry the values they stand for (item data): it holds the value
  // of the chosen item, Null when none is chosen; a value no item has chooses none.
  void BindItems(QComboBox* control, const QString& key);

  void Load(const Values& v);
  void Store(Values& v) const;
  // The keys bound, in the order they were bound.
  QStringList Keys() const;

  // The values of the current row of a recordset for the keys that are its fields.
  static Values Row(Recordset& rs, const QStringList& keys);

  static int ColourOf(const QLabel* l);
  static void SetColour(QLabel* l, int value);

 protected:
  enum class Kind {
    Check,
    List,
    TextList,
    Items,
    Number,
    Amount,
    Text,
    Lines,
    Colour,
    Option,
    Field
  };
  struct Binding {
    Kind kind;
    QPointer<QWidget> w;
    QString key;
    QVector<int> codes;
    int fallback = -1;
    qint64 min = 0, max = 0;
    QButtonGroup* group = nullptr;
  };
  Binding& bind(Kind kind, QWidget* w, const QString& key);

  QWidget* owner_;
  std::vector<Binding> bindings_;
};
