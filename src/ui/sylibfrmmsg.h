#pragma once
#include <QDialog>
#include <QList>
#include <QStringList>
#include <array>

class QLabel;
class QPushButton;

// What the message dialog shows for one message and where, in twips: the reckoning of
// SyLibFrmMsg without a window, so it can be checked exactly.
struct MsgBoxLayout {
  QString caption;
  int icon = -1;         // 0 stop, 1 question, 2 exclamation, 3 information, -1 none
  QStringList captions;  // the visible buttons from the left
  std::array<int, 4> tabOrder{0, 1, 2, 3};  // button numbers in tab order
  int focusButton = -1;                     // the first visible button in tab order, -1 none
  int iconLeft = 120, iconTop = 240, iconWidth = 0, iconHeight = 0;
  int labelLeft = 120, labelTop = 240;
  int buttonTop = 0, buttonWidth = 1440, buttonHeight = 0, stripWidth = 0;
  QList<double> buttonLeft;  // of each visible button
  int innerWidth = 0, innerHeight = 0;
};

// The layout for a style (the standard message-box flags), a title (empty: the program's
// name) and the prompt's measured size in twips.
MsgBoxLayout LayoutMsgBox(int style, const QString& title, const QString& programName,
                          int textWidth, int textHeight);
// The result code of a button caption; -1 for "&Pomoć", which closes nothing.
int MsgBoxResult(const QString& caption);

// The system's message dialog: Croatian buttons, the standard result codes, Esc gives 0.
class SyLibFrmMsg : public QDialog {
  Q_OBJECT
 public:
  explicit SyLibFrmMsg(QWidget* parent = nullptr);

  // Lays the dialog out for one message; does not show it.
  void prepare(const QString& Prompt, int Buttons, const QString& Title);
  const MsgBoxLayout& layout() const { return layout_; }

  // Shows one message modally and returns the result code. HelpFile and Context are
  // accepted and not used.
  static int dwMessageBox(const QString& Prompt, int Buttons, const QString& Title,
                          const QString& HelpFile = QString(), int Context = 0);
  // Makes app().msg answer through this dialog; start-up calls it once.
  static void install();

 protected:
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void reject() override;

 private:
  QLabel* lbText;
  std::array<QPushButton*, 4> cmdButton;
  std::array<QLabel*, 4> IconImage;
  MsgBoxLayout layout_;
};
