#pragma once
#include <QSerialPort>
#include <QString>
#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// Libran's window: choose a serial port and its line settings, connect, watch what the
// device sends (and the codes of its last characters), close, export the lines as CSV.
class Form1 : public QWidget {
  Q_OBJECT
 public:
  // Shows a message to the user: its text, and whether it warns.
  using Messenger = std::function<void(const QString& text, bool warning)>;

  static constexpr const char* Title = "Libran";

  // dataDir: where the workstation options are read and the exports written.
  explicit Form1(const QString& dataDir, QWidget* parent = nullptr);
  ~Form1() override;

  // Tests answer the messages themselves.
  void setMessenger(Messenger messenger) { messenger_ = std::move(messenger); }
  // The received text exactly as it came (Text1 shows it with the line breaks drawn).
  const QString& receivedText() const { return received_; }
  bool isConnected() const { return MSComm1.isOpen(); }
  // The file the last export wrote.
  const QString& exportedFile() const { return exported_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Form_Load();
  void Form_Resize();
  void Command1_Click();
  void Command2_Click();
  void MSComm1_OnComm();
  void Command3_Click();
  void onPortError(QSerialPort::SerialPortError error);
  void MsgBox(const QString& text, bool warning);
  QString portName() const;

  QPlainTextEdit* Text1;
  QLabel* Label1;
  QComboBox* PORT;
  QLabel* Label5;
  QComboBox* baudrateX;
  QLabel* Label6;
  QComboBox* databitsX;
  QLabel* Label7;
  QComboBox* parityX;
  QLabel* Label8;
  QComboBox* stopbitsX;
  QLabel* Label4;
  QLineEdit* Text2;
  QLabel* Label9;
  QLineEdit* Text7;
  QPushButton* Command1;
  QPushButton* Command2;
  QLineEdit* Text3;
  QLineEdit* Text4;
  QPushButton* Command3;
  QSerialPort MSComm1;

  QString dataDir_;
  QString received_;
  QString portText_;
  QString device_;
  QString exported_;
  Messenger messenger_;
};
