#pragma once
#include <QPointer>
#include <QString>
#include <QVector>
#include <memory>
#include <vector>

class QWidget;
class sy_ctrli;

// The kinds of control the collection tells apart; any other control is kept,
// counted and focused but raises no event.
enum class SyCtrlKind {
  Other,
  TextBox,        // QLineEdit, QPlainTextEdit
  ListBox,        // QListView and QListWidget
  ComboBox,       // QComboBox
  TDBText,        // TdbText, TdbTextMulti
  TDBNumber,      // TdbNumber
  TDBDate,        // TdbDate
  TDBTime,        // TdbTime
  CommandButton,  // QPushButton
};
SyCtrlKind sy_ctrlkind(const QWidget* w);

// What a form receives from the input controls of its collection. A form
// overrides the handlers it needs; key and mouse arguments are references, so a
// handler that changes KeyCode or KeyAscii changes what the control receives (0
// swallows the key).
class sy_ctrla_events {
 public:
  virtual ~sy_ctrla_events() = default;
  virtual void CtrlArray_Change(QWidget* ctrl) {}
  virtual void CtrlArray_Click(QWidget* ctrl) {}
  virtual void CtrlArray_DblClick(QWidget* ctrl) {}
  virtual void CtrlArray_GotFocus(QWidget* ctrl) {}
  virtual void CtrlArray_LostFocus(QWidget* ctrl) {}
  virtual void CtrlArray_KeyPress(QWidget* ctrl, int& KeyAscii) {}
  virtual void CtrlArray_KeyDown(QWidget* ctrl, int& KeyCode, int& Shift) {}
  virtual void CtrlArray_KeyUp(QWidget* ctrl, int& KeyCode, int& Shift) {}
  virtual void CtrlArray_MouseDown(QWidget* ctrl, int& Button, int& Shift, float& X, float& Y) {}
  virtual void CtrlArray_MouseUp(QWidget* ctrl, int& Button, int& Shift, float& X, float& Y) {}
  virtual void CtrlArray_MouseMove(QWidget* ctrl, int& Button, int& Shift, float& X, float& Y) {}
  virtual void CtrlArray_Scroll(QWidget* ctrl) {}
  virtual void CtrlArray_DropDown(QWidget* ctrl) {}
};

// The collection of a form's input controls, in the order Enter moves through
// them. Each added control gets one event sink that hands its events to the
// form's handlers and gives it the common focus behaviour: text selected and
// the workstation's input colour while it has the focus, its own colour (kept
// in its "Tag" as "BCK:" and the number) afterwards.
class sy_ctrla {
 public:
  explicit sy_ctrla(sy_ctrla_events* form = nullptr);
  ~sy_ctrla();
  sy_ctrla(const sy_ctrla&) = delete;
  sy_ctrla& operator=(const sy_ctrla&) = delete;

  void Add(QWidget* ctrl);
  // Position from 1; nullptr when there is none.
  QWidget* Item(int index) const;
  void Remove(int index);
  void Remove(QWidget* ctrl);
  int Count() const;
  // The control's name, or for a member of a control array (property "Index")
  // its name followed by the index in parentheses.
  QString ControlName(int index) const;
  static QString ControlName(const QWidget* ctrl);

  // for (QWidget* c : CtrlArray) visits the controls in order.
  class const_iterator;
  const_iterator begin() const;
  const_iterator end() const;

  sy_ctrla_events* form() const { return form_; }

  // The sink whose control has the form's focus; a control that takes the focus
  // while another still holds it (the window was inactive in between) takes it
  // over.
  sy_ctrli* focusOwner() const { return focusOwner_; }
  void setFocusOwner(sy_ctrli* s) { focusOwner_ = s; }

 private:
  struct Entry {
    QString key;
    QPointer<QWidget> ctrl;
    std::unique_ptr<sy_ctrli> sink;
  };
  static QString keyOf(const QWidget* w);
  int find(const QWidget* w) const;

  sy_ctrla_events* form_;
  std::vector<Entry> items_;
  sy_ctrli* focusOwner_ = nullptr;
};

class sy_ctrla::const_iterator {
 public:
  using Inner = std::vector<Entry>::const_iterator;
  explicit const_iterator(Inner it) : it_(it) {}
  QWidget* operator*() const { return it_->ctrl.data(); }
  const_iterator& operator++() {
    ++it_;
    return *this;
  }
  bool operator!=(const const_iterator& o) const { return it_ != o.it_; }
  bool operator==(const const_iterator& o) const { return it_ == o.it_; }

 private:
  Inner it_;
};
