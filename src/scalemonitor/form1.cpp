#include "scalemonitor/form1.h"
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QSerialPortInfo>
#include <QTextCursor>
#include "scalemonitor/codepage.h"
#include "scalemonitor/datafolder.h"
#include "scalemonitor/form1_logic.h"

namespace {

// The window's layout is given in twips; 15 twips make a pixel.
int px(int twips) {
  return qRound(twips / 15.0);
}

template <typename W>
W* place(W* w, const char* name, int left, int top, int width, int height) {
  w->setObjectName(QLatin1String(name));
  w->setGeometry(px(left), px(top), px(width), px(height));
  return w;
}

QLabel* label(QWidget* parent, const char* name, const char* caption, int left, int top, int width,
              int height) {
  return place(new QLabel(QString::fromUtf8(caption), parent), name, left, top, width, height);
}

QComboBox* combo(QWidget* parent, const char* name, const char* text, int left, int top, int width,
                 int height) {
  auto* c = place(new QComboBox(parent), name, left, top, width, height);
  c->setEditable(true);
  c->setInsertPolicy(QComboBox::NoInsert);
  c->setEditText(QString::fromUtf8(text));
  return c;
}

QLineEdit* box(QWidget* parent, const char* name, const char* text, int left, int top, int width,
               int height) {
  return place(new QLineEdit(QString::fromUtf8(text), parent), name, left, top, width, height);
}

QPushButton* button(QWidget* parent, const char* name, const char* caption, int left, int top,
                    int width, int height) {
  return place(new QPushButton(QString::fromUtf8(caption), parent), name, left, top, width, height);
}

void fill(QComboBox* c, const QStringList& items) {
  const QString text = c->currentText();
  c->addItems(items);
  c->setCurrentIndex(-1);
  c->setEditText(text);
}

const int kText1Left = 2640;
const int kText1Gap = 240;

}  // namespace

Form1::Form1(const QString& dataDir, QWidget* parent) : QWidget(parent), dataDir_(dataDir) {
  setWindowTitle(QStringLiteral("Serial Monitor"));
  resize(px(13230), px(7755));

  Text1 = place(new QPlainTextEdit(this), "Text1", kText1Left, 360, 10455, 4455);
  Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Label1 = label(this, "Label1", "Com port :", 120, 540, 720, 195);
  PORT = combo(this, "PORT", "COM", 1095, 480, 1215, 315);
  Label5 = label(this, "Label5", "Baudrate:", 120, 945, 690, 195);
  baudrateX = combo(this, "baudrateX", "9600", 1095, 885, 1215, 315);
  Label6 = label(this, "Label6", "Data bits:", 120, 1350, 675, 195);
  databitsX = combo(this, "databitsX", "8", 1095, 1290, 1215, 315);
  Label7 = label(this, "Label7", "Parity:", 120, 1755, 435, 195);
  parityX = combo(this, "parityX", "none", 1095, 1695, 1215, 315);
  Label8 = label(this, "Label8", "Stop bits:", 120, 2160, 660, 195);
  stopbitsX = combo(this, "stopbitsX", "1", 1095, 2100, 1215, 315);
  Label4 = label(this, "Label4", "Coloum", 120, 2850, 525, 195);
  Text2 = box(this, "Text2", "3", 1095, 2760, 1215, 375);
  Label9 = label(this, "Label9", "Len", 120, 3450, 270, 195);
  Text7 = box(this, "Text7", "10", 1095, 3360, 1215, 375);
  Command1 = button(this, "Command1", "Connect", 60, 3870, 1095, 375);
  Command2 = button(this, "Command2", "Close", 1260, 3870, 1215, 375);
  Text3 = box(this, "Text3", "", 2640, 4950, 6375, 495);
  Text4 = box(this, "Text4", "", 2640, 5550, 6375, 495);
  Command3 = button(this, "Command3", "Export", 10500, 5370, 1215, 495);
  Command3->setEnabled(false);
  MSComm1.setObjectName(QStringLiteral("MSComm1"));

  const QList<QWidget*> order = {Text1,     Command1,  Command2, baudrateX, PORT,  Command3, Text2,
                                 databitsX, stopbitsX, parityX,  Text3,     Text4, Text7};
  for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);

  // Before a connect the box is the user's own: what is typed there is its text, with the
  // line breaks of a Windows text box.
  connect(Text1, &QPlainTextEdit::textChanged, this, [this] {
    if (!Text1->isReadOnly())
      received_ = Text1->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  });
  connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
  connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
  connect(&MSComm1, &QSerialPort::readyRead, this, &Form1::MSComm1_OnComm);
  connect(&MSComm1, &QSerialPort::errorOccurred, this, &Form1::onPortError);
  Form_Load();
}

Form1::~Form1() {
  MSComm1.disconnect(this);
  MSComm1.close();
}

void Form1::Form_Load() {
  QStringList ports;
  for (int n = 1; n <= 16; ++n) ports << QStringLiteral("Com") + QString::number(n);
  QStringList machine;
  for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
    machine << info.systemLocation();
  machine.sort();
  machine.removeDuplicates();
  fill(PORT, ports + machine);
  for (int i = 0; i < 16; ++i)
    PORT->setItemData(i, libran::DevicePath(PORT->itemText(i), dataDir_, nullptr), Qt::ToolTipRole);
  fill(baudrateX, {QStringLiteral("300"), QStringLiteral("600"), QStringLiteral("1200"),
                   QStringLiteral("2400"), QStringLiteral("4800"), QStringLiteral("9600"),
                   QStringLiteral("14400"), QStringLiteral("19200"), QStringLiteral("28800"),
                   QStringLiteral("38400"), QStringLiteral("56000"), QStringLiteral("57600"),
                   QStringLiteral("115200")});
  fill(databitsX,
       {QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8")});
  fill(parityX, {QStringLiteral("None"), QStringLiteral("Odd"), QStringLiteral("Even"),
                 QStringLiteral("Mark"), QStringLiteral("Space")});
  fill(stopbitsX, {QStringLiteral("1"), QStringLiteral("1.5"), QStringLiteral("2")});
}

void Form1::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Form_Resize();
}

void Form1::Form_Resize() {
  Text1->resize(qMax(0, width() - px(kText1Left) - px(kText1Gap)), Text1->height());
}

void Form1::closeEvent(QCloseEvent* event) {
  MSComm1.close();
  QWidget::closeEvent(event);
}

void Form1::Command1_Click() {
  const std::optional<qint64> len = libran::ReadCount(Text7->text());
  if (!len) {
    MsgBox(QStringLiteral("U polje \"Len\" upišite cijeli broj jednak ili veći od 0."), true);
    Text7->setFocus();
    return;
  }
  QString error;
  const QString device = libran::DevicePath(PORT->currentText(), dataDir_, &error);
  if (device.isEmpty()) {
    MsgBox(error, true);
    PORT->setFocus();
    return;
  }
  const QString settings = libran::SettingsText(baudrateX->currentText(), parityX->currentText(),
                                                databitsX->currentText(), stopbitsX->currentText());
  const std::optional<libran::LineSettings> line = libran::ParseSettings(settings);
  if (!line) {
    MsgBox(QStringLiteral("Postavke porta \"%1\" nisu ispravne.").arg(settings), true);
    return;
  }

  const bool wasOpen = MSComm1.isOpen();
  if (wasOpen) MSComm1.close();
  portText_ = PORT->currentText().trimmed();
  device_ = device;
  MSComm1.setPortName(device);
  MSComm1.setBaudRate(line->baudRate);
  MSComm1.setParity(line->parity);
  MSComm1.setDataBits(line->dataBits);
  MSComm1.setStopBits(line->stopBits);
  MSComm1.setFlowControl(QSerialPort::NoFlowControl);
  if (!MSComm1.open(QIODevice::ReadWrite)) {
    const QString why = MSComm1.error() == QSerialPort::DeviceNotFoundError
                            ? QStringLiteral("uređaj ne postoji")
                        : MSComm1.error() == QSerialPort::PermissionError
                            ? QStringLiteral("port je zauzet ili nema dozvole za pristup")
                            : MSComm1.errorString();
    MSComm1.clearError();
    // The port the window had open is closed now: what it received can be exported.
    if (wasOpen) Command3->setEnabled(true);
    MsgBox(QStringLiteral("Serijski port %1 nije moguće otvoriti: %2.").arg(portName(), why), true);
    return;
  }
  // A pseudo-terminal has no modem lines; the refusal is no failure of the port.
  MSComm1.setDataTerminalReady(true);
  MSComm1.setRequestToSend(true);
  MSComm1.clearError();

  QPalette pal = Text1->palette();
  pal.setColor(QPalette::Base, QColor(255, 255, 255));
  Text1->setPalette(pal);
  Text1->setReadOnly(true);
  Text1->clear();
  received_.clear();
  Command3->setEnabled(false);
}

void Form1::Command2_Click() {
  MSComm1.close();
  Command3->setEnabled(true);
}

void Form1::MSComm1_OnComm() {
  const QByteArray bytes = MSComm1.readAll();
  if (bytes.isEmpty()) return;
  const QString chunk = libran::FromAnsi(bytes);
  // Received text always goes to the end, whatever the user selected meanwhile.
  received_ += chunk;
  QTextCursor cursor(Text1->document());
  cursor.movePosition(QTextCursor::End);
  cursor.insertText(libran::ShownText(chunk));
  Text1->setTextCursor(cursor);
  Text1->ensureCursorVisible();

  const std::optional<qint64> n = libran::ReadCount(Text7->text());
  if (!n) return;
  const QString last = libran::LastChars(received_, *n);
  Text3->setText(last);
  if (const std::optional<QString> codes = libran::CharCodes(last, Text7->text()))
    Text4->setText(*codes);
}

void Form1::onPortError(QSerialPort::SerialPortError error) {
  if (!MSComm1.isOpen()) return;
  if (error == QSerialPort::NoError || error == QSerialPort::TimeoutError ||
      error == QSerialPort::UnsupportedOperationError)
    return;
  // A device that vanishes shows as a failed read on some lines (pseudo-terminals).
  const QString why = error == QSerialPort::ResourceError || error == QSerialPort::ReadError
                          ? QStringLiteral("uređaj više nije dostupan")
                          : MSComm1.errorString();
  // A vanished device is reported again and again until the port is closed.
  MSComm1.close();
  MSComm1.clearError();
  Command3->setEnabled(true);
  MsgBox(QStringLiteral("Veza sa serijskim portom %1 je prekinuta: %2.").arg(portName(), why),
         true);
}

void Form1::Command3_Click() {
  const std::optional<double> columns = libran::ReadNumber(Text2->text());
  if (!columns) {
    MsgBox(QStringLiteral("U polje \"Coloum\" upišite broj stupaca."), true);
    Text2->setFocus();
    return;
  }
  if (*columns - 1 > libran::MaxColumns) {
    MsgBox(QStringLiteral("Broj stupaca može biti najviše %1.").arg(libran::MaxColumns + 1), true);
    Text2->setFocus();
    return;
  }
  const QString path =
      QDir(dataDir_).filePath(libran::ExportFileName(QDateTime::currentDateTime()));
  QDir().mkpath(dataDir_);
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(libran::ExportCsv(received_, *columns)) < 0 ||
      !file.commit()) {
    MsgBox(QStringLiteral("Datoteku %1 nije moguće zapisati: %2.").arg(path, file.errorString()),
           true);
    return;
  }
  exported_ = path;
  MsgBox(QStringLiteral("done"), false);
}

void Form1::MsgBox(const QString& text, bool warning) {
  if (messenger_) {
    messenger_(text, warning);
    return;
  }
  QMessageBox box(warning ? QMessageBox::Warning : QMessageBox::NoIcon, QString::fromLatin1(Title),
                  text, QMessageBox::Ok, this);
  box.exec();
}

QString Form1::portName() const {
  if (device_ == portText_) return portText_;
  return portText_ + QStringLiteral(" (") + device_ + QLatin1Char(')');
}
