#include "scalemonitor/form1.h"
#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include "support/ptypair.h"

namespace {

struct Shown {
  QString text;
  bool warning;
};

// Libran's window on a folder of its own, with its messages recorded.
struct Window {
  QTemporaryDir dir;
  Form1 form;
  std::vector<Shown> messages;

  explicit Window(const QString& dataDir = QString())
      : form(dataDir.isEmpty() ? dir.path() : dataDir) {
    form.setMessenger([this](const QString& t, bool w) { messages.push_back({t, w}); });
  }
  template <typename W>
  W* get(const char* name) {
    W* w = form.findChild<W*>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  QComboBox* combo(const char* name) { return get<QComboBox>(name); }
  QLineEdit* box(const char* name) { return get<QLineEdit>(name); }
  QPushButton* button(const char* name) { return get<QPushButton>(name); }
  QPlainTextEdit* text1() { return get<QPlainTextEdit>("Text1"); }
  QStringList texts() const {
    QStringList l;
    for (const auto& m : messages) l << m.text;
    return l;
  }
  bool connectTo(const QString& port) {
    combo("PORT")->setEditText(port);
    button("Command1")->click();
    return form.isConnected();
  }
};

// Writes to the line and waits until the window has shown every byte.
bool send(pty::PtyPair& line, Window& w, const QByteArray& bytes, qsizetype receivedAfter) {
  return line.Write(bytes) &&
         pty::WaitUntil([&] { return w.form.receivedText().size() >= receivedAfter; });
}

}  // namespace

TEST(Form1, TheWindowAndItsControls) {
  Window w;
  EXPECT_EQ(w.form.windowTitle(), QStringLiteral("Serial Monitor"));
  EXPECT_EQ(w.form.size(), QSize(882, 517));  // 13230 x 7755 twips
  struct Control {
    const char* name;
    const char* text;
    QRect twips;
  };
  const Control controls[] = {
      {"Text1", "", {2640, 360, 10455, 4455}},
      {"Label1", "Com port :", {120, 540, 720, 195}},
      {"PORT", "COM", {1095, 480, 1215, 315}},
      {"Label5", "Baudrate:", {120, 945, 690, 195}},
      {"baudrateX", "9600", {1095, 885, 1215, 315}},
      {"Label6", "Data bits:", {120, 1350, 675, 195}},
      {"databitsX", "8", {1095, 1290, 1215, 315}},
      {"Label7", "Parity:", {120, 1755, 435, 195}},
      {"parityX", "none", {1095, 1695, 1215, 315}},
      {"Label8", "Stop bits:", {120, 2160, 660, 195}},
      {"stopbitsX", "1", {1095, 2100, 1215, 315}},
      {"Label4", "Coloum", {120, 2850, 525, 195}},
      {"Text2", "3", {1095, 2760, 1215, 375}},
      {"Label9", "Len", {120, 3450, 270, 195}},
      {"Text7", "10", {1095, 3360, 1215, 375}},
      {"Command1", "Connect", {60, 3870, 1095, 375}},
      {"Command2", "Close", {1260, 3870, 1215, 375}},
      {"Text3", "", {2640, 4950, 6375, 495}},
      {"Text4", "", {2640, 5550, 6375, 495}},
      {"Command3", "Export", {10500, 5370, 1215, 495}},
  };
  for (const Control& c : controls) {
    QWidget* widget = w.get<QWidget>(c.name);
    ASSERT_NE(widget, nullptr);
    QString text;
    if (auto* l = qobject_cast<QLabel*>(widget)) text = l->text();
    if (auto* cb = qobject_cast<QComboBox*>(widget)) {
      text = cb->currentText();
      EXPECT_EQ(cb->currentIndex(), -1) << c.name;
      EXPECT_TRUE(cb->isEditable()) << c.name;
    }
    if (auto* e = qobject_cast<QLineEdit*>(widget)) text = e->text();
    if (auto* b = qobject_cast<QPushButton*>(widget)) text = b->text();
    if (auto* t = qobject_cast<QPlainTextEdit*>(widget)) text = t->toPlainText();
    EXPECT_EQ(text, QString::fromLatin1(c.text)) << c.name;
    const QRect r = c.twips;
    EXPECT_EQ(widget->geometry(), QRect(qRound(r.x() / 15.0), qRound(r.y() / 15.0),
                                        qRound(r.width() / 15.0), qRound(r.height() / 15.0)))
        << c.name;
  }
  EXPECT_FALSE(w.button("Command3")->isEnabled());
  EXPECT_EQ(w.text1()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

  const auto items = [&](const char* name) {
    QStringList l;
    for (int i = 0; i < w.combo(name)->count(); ++i) l << w.combo(name)->itemText(i);
    return l;
  };
  const QStringList ports = items("PORT");
  ASSERT_GE(ports.size(), 16);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(ports[i], QStringLiteral("Com%1").arg(i + 1));
  for (qsizetype i = 16; i < ports.size(); ++i) EXPECT_TRUE(ports[i].startsWith(QLatin1Char('/')));
  EXPECT_EQ(items("baudrateX").join(QLatin1Char(' ')),
            QStringLiteral("300 600 1200 2400 4800 9600 14400 19200 28800 38400 56000 57600 "
                           "115200"));
  EXPECT_EQ(items("databitsX").join(QLatin1Char(' ')), QStringLiteral("5 6 7 8"));
  EXPECT_EQ(items("parityX").join(QLatin1Char(' ')), QStringLiteral("None Odd Even Mark Space"));
  EXPECT_EQ(items("stopbitsX").join(QLatin1Char(' ')), QStringLiteral("1 1.5 2"));
}

TEST(Form1, TheFocusMovesInTheWindowsOrder) {
  Window w;
  const char* const order[] = {"Text1",    "Command1", "Command2",  "baudrateX", "PORT",
                               "Command3", "Text2",    "databitsX", "stopbitsX", "parityX",
                               "Text3",    "Text4",    "Text7"};
  // Export is disabled at start and so skipped by the Tab key; the chain itself holds it.
  for (size_t i = 1; i < std::size(order); ++i) {
    QWidget* prev = w.get<QWidget>(order[i - 1]);
    QWidget* next = prev->nextInFocusChain();
    while (next->parentWidget() == prev || next->focusPolicy() == Qt::NoFocus ||
           next->parentWidget() != &w.form)
      next = next->nextInFocusChain();
    EXPECT_EQ(next->objectName(), QLatin1String(order[i])) << "after " << order[i - 1];
  }
}

TEST(Form1, TheComPortsShowTheDevicesTheyMapTo) {
  QTemporaryDir dir;
  QFile options(dir.filePath(QStringLiteral("Options.dat")));
  ASSERT_TRUE(options.open(QIODevice::WriteOnly));
  options.write("[OPTIONS]\r\nSerialPort_Com3=/dev/ttyUSB7\r\n");
  options.close();
  Window w(dir.path());
  EXPECT_EQ(w.combo("PORT")->itemData(0, Qt::ToolTipRole).toString(), QStringLiteral("/dev/ttyS0"));
  EXPECT_EQ(w.combo("PORT")->itemData(2, Qt::ToolTipRole).toString(),
            QStringLiteral("/dev/ttyUSB7"));
}

TEST(Form1, ResizingWidensTheReceivedTextOnly) {
  Window w;
  QWidget* text3 = w.box("Text3");
  const QRect text3Before = text3->geometry();
  w.form.show();
  w.form.resize(1000, 600);
  EXPECT_EQ(w.text1()->geometry(), QRect(176, 24, 1000 - 176 - 16, 297));
  EXPECT_EQ(text3->geometry(), text3Before);
  w.form.resize(50, 50);
  EXPECT_EQ(w.text1()->width(), 0);
}

// What arrives is shown whole, and the last characters with their codes after each piece.
TEST(Form1, ReceivedTextAndTheCodesOfItsLastCharacters) {
  pty::PtyPair line;
  ASSERT_TRUE(line.ok());
  Window w;
  w.box("Text7")->setText(QStringLiteral("4"));
  ASSERT_TRUE(w.connectTo(line.device())) << w.texts().join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(w.text1()->isReadOnly());
  EXPECT_EQ(w.text1()->palette().color(QPalette::Base), QColor(255, 255, 255));
  EXPECT_FALSE(w.button("Command3")->isEnabled());

  struct Piece {
    QByteArray bytes;
    QString text3;
    const char* text4;
  };
  const Piece pieces[] = {
      {"AB", QStringLiteral("AB"), ""},  // fewer than Len: the codes stay as they were
      {"\r\n", QStringLiteral("AB\r\n"), "|65|66|13|10"},
      {"12", QStringLiteral("\r\n12"), "|13|10|49|50"},
      {" ", QStringLiteral("\n12 "), "|13|10|49|50"},  // ends in a blank: the codes stay
      {QByteArray("\x02\x8A\x9E\x00", 4), QString::fromUtf8("\x02Šž") + QChar(0), "|2|138|158|0"},
  };
  QString all;
  for (const Piece& p : pieces) {
    // A selection made by the user does not take the received text.
    w.text1()->selectAll();
    all += QString::fromLatin1(p.bytes)
               .replace(QChar(0x8A), QChar(0x160))
               .replace(QChar(0x9E), QChar(0x17E));
    ASSERT_TRUE(send(line, w, p.bytes, all.size()));
    EXPECT_EQ(w.form.receivedText(), all);
    EXPECT_EQ(w.box("Text3")->text(), p.text3) << p.bytes.toHex().constData();
    EXPECT_EQ(w.box("Text4")->text(), QString::fromLatin1(p.text4)) << p.bytes.toHex().constData();
  }
  EXPECT_EQ(w.text1()->toPlainText(), QString::fromUtf8("AB\n12 \u2402Šž\u2400"));
  EXPECT_TRUE(w.messages.empty());
}

TEST(Form1, ConnectAgainStartsAfreshAndCloseAllowsExport) {
  pty::PtyPair line;
  ASSERT_TRUE(line.ok());
  Window w;
  ASSERT_TRUE(w.connectTo(line.device()));
  ASSERT_TRUE(send(line, w, "first\r\n", 7));
  w.button("Command1")->click();
  ASSERT_TRUE(w.form.isConnected());
  EXPECT_TRUE(w.form.receivedText().isEmpty());
  EXPECT_TRUE(w.text1()->toPlainText().isEmpty());
  ASSERT_TRUE(send(line, w, "second", 6));
  EXPECT_EQ(w.form.receivedText(), QStringLiteral("second"));
  w.button("Command2")->click();
  EXPECT_FALSE(w.form.isConnected());
  EXPECT_TRUE(w.button("Command3")->isEnabled());
  EXPECT_TRUE(w.text1()->isReadOnly());
  EXPECT_EQ(w.form.receivedText(), QStringLiteral("second"));
}

TEST(Form1, WhatCannotBeDoneIsSaidAndNothingIsLost) {
  pty::PtyPair line;
  ASSERT_TRUE(line.ok());
  struct Case {
    const char* what;
    std::function<void(Window&)> setUp;
    QString message;
  };
  const QString missing = QStringLiteral("/dev/korvena-no-such-port");
  const Case cases[] = {
      {"no port chosen", [](Window&) {},
       QStringLiteral("Odaberite serijski port s popisa (Com1 do Com16) ili upišite putanju "
                      "uređaja (na primjer /dev/ttyUSB0).")},
      {"a port that does not exist", [&](Window& w) { w.combo("PORT")->setEditText(missing); },
       QStringLiteral("Serijski port %1 nije moguće otvoriti: uređaj ne postoji.").arg(missing)},
      {"a port in use", [&](Window& w) { w.combo("PORT")->setEditText(line.device()); },
       QStringLiteral("Serijski port %1 nije moguće otvoriti: port je zauzet ili nema dozvole "
                      "za pristup.")
           .arg(line.device())},
      {"wrong settings",
       [&](Window& w) {
         w.combo("PORT")->setEditText(line.device());
         w.combo("parityX")->setEditText(QStringLiteral("Xodd"));
       },
       QStringLiteral("Postavke porta \"9600,X,8,1\" nisu ispravne.")},
      {"no number in Len",
       [&](Window& w) {
         w.combo("PORT")->setEditText(line.device());
         w.box("Text7")->setText(QStringLiteral("deset"));
       },
       QStringLiteral("U polje \"Len\" upišite cijeli broj jednak ili veći od 0.")},
      {"a negative Len",
       [&](Window& w) {
         w.combo("PORT")->setEditText(line.device());
         w.box("Text7")->setText(QStringLiteral("-1"));
       },
       QStringLiteral("U polje \"Len\" upišite cijeli broj jednak ili veći od 0.")},
  };
  Window holder;
  ASSERT_TRUE(holder.connectTo(line.device()));
  for (const Case& c : cases) {
    Window w;
    w.text1()->setPlainText(QStringLiteral("typed"));
    c.setUp(w);
    w.button("Command1")->click();
    EXPECT_FALSE(w.form.isConnected()) << c.what;
    ASSERT_EQ(w.messages.size(), 1u) << c.what;
    EXPECT_EQ(w.messages[0].text, c.message) << c.what;
    EXPECT_TRUE(w.messages[0].warning) << c.what;
    EXPECT_EQ(w.text1()->toPlainText(), QStringLiteral("typed")) << c.what;
    EXPECT_FALSE(w.button("Command3")->isEnabled()) << c.what;
  }
}

TEST(Form1, ExportWritesTheReceivedLinesByteForByte) {
  pty::PtyPair line;
  ASSERT_TRUE(line.ok());
  Window w;
  ASSERT_TRUE(w.connectTo(line.device()));
  const QByteArray sent("LABEL:Vaga 1\r\n12340\r\nLABEL:Vaga,2\r\n12360\r\nA\rB\nC\r\n\x8A");
  ASSERT_TRUE(send(line, w, sent, sent.size()));
  w.button("Command2")->click();
  w.button("Command3")->click();
  ASSERT_EQ(w.texts(), QStringList{QStringLiteral("done")});
  EXPECT_FALSE(w.messages[0].warning);
  const QFileInfo file(w.form.exportedFile());
  EXPECT_EQ(file.absolutePath(), QDir(w.dir.path()).absolutePath());
  static const QRegularExpression name(QStringLiteral(
      "^[1-9][0-9]?-(siječanj|veljača|ožujak|travanj|svibanj|lipanj|srpanj|kolovoz|rujan|"
      "listopad|studeni|prosinac)-[0-9]{2} [0-9]{1,2}-[0-9]{2}-[0-9]{2}\\.csv$"));
  EXPECT_TRUE(name.match(file.fileName()).hasMatch()) << file.fileName().toStdString();
  QFile f(file.filePath());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("Vaga,2,,\r\n12340\r\n12360\r\nA\rB\nC\r\n\x8A\r\n\r\n"));
}

TEST(Form1, ExportFailuresAreSaid) {
  QTemporaryDir dir;
  // A file where the data folder should be: nothing can be written there.
  const QString notAFolder = dir.filePath(QStringLiteral("plain-file"));
  QFile plain(notAFolder);
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  Window w(notAFolder);
  w.button("Command2")->click();
  w.button("Command3")->click();
  ASSERT_EQ(w.messages.size(), 1u);
  EXPECT_TRUE(
      w.messages[0].text.startsWith(QStringLiteral("Datoteku ") + notAFolder + QLatin1Char('/')))
      << w.messages[0].text.toStdString();
  EXPECT_TRUE(w.messages[0].text.contains(QStringLiteral(" nije moguće zapisati: ")));
  EXPECT_TRUE(w.messages[0].warning);

  for (const char* columns : {"tri", "", "20000"}) {
    Window v;
    v.button("Command2")->click();
    v.box("Text2")->setText(QString::fromLatin1(columns));
    v.button("Command3")->click();
    ASSERT_EQ(v.messages.size(), 1u) << columns;
    EXPECT_EQ(v.messages[0].text, qstrlen(columns) == 5
                                      ? QStringLiteral("Broj stupaca može biti najviše 16385.")
                                      : QStringLiteral("U polje \"Coloum\" upišite broj stupaca."))
        << columns;
    EXPECT_TRUE(QDir(v.dir.path()).entryList(QDir::Files).isEmpty()) << columns;
  }
}

TEST(Form1, ADeviceThatVanishesIsReportedAndItsTextCanBeExported) {
  pty::PtyPair line;
  ASSERT_TRUE(line.ok());
  Window w;
  ASSERT_TRUE(w.connectTo(line.device()));
  ASSERT_TRUE(send(line, w, "12340\r\n123", 10));
  line.Kill();
  ASSERT_TRUE(pty::WaitUntil([&] { return !w.messages.empty(); }));
  EXPECT_EQ(w.texts(), QStringList{QStringLiteral("Veza sa serijskim portom %1 je prekinuta: "
                                                  "uređaj više nije dostupan.")
                                       .arg(line.device())});
  EXPECT_FALSE(w.form.isConnected());
  EXPECT_TRUE(w.button("Command3")->isEnabled());
  EXPECT_EQ(w.form.receivedText(), QStringLiteral("12340\r\n123"));
}
