#include "weighbridge/device/scalereader.h"
#include <gtest/gtest.h>
#include <QFile>
#include <QSet>
#include "indicatorframes.h"
#include "support/ptypair.h"
#include "support/testcontext.h"
#include "weighbridge/device/serialline.h"

using namespace weighbridge;

namespace {

ScalePort portOf(const QString& device) {
  return {device, QStringLiteral("9600"), QStringLiteral("8"), QStringLiteral("None"),
          QStringLiteral("1")};
}

// A reader on one end of a pseudo-terminal pair, and what it reported.
struct Bench {
  TestContext tc;
  pty::PtyPair line;
  ScaleReader reader;
  QStringList failures;
  QStringList shown;  // the display of every reading, in order
  QList<bool> staleChanges;

  Bench() {
    QObject::connect(&reader, &ScaleReader::portFailed,
                     [this](const QString& m) { failures << m; });
    QObject::connect(&reader, &ScaleReader::readingChanged,
                     [this] { shown << reader.reading().display; });
    QObject::connect(&reader, &ScaleReader::staleChanged,
                     [this](bool stale) { staleChanges << stale; });
  }
  bool open(const indicator::Type& t) { return reader.Open(t.rule, portOf(line.device())); }
  // Writes the bytes and waits until the reader has taken all of them.
  bool send(const QByteArray& bytes) {
    const qint64 want = reader.receivedCount() + bytes.size();
    return line.Write(bytes) && pty::WaitUntil([&] { return reader.receivedCount() >= want; });
  }
};

}  // namespace

TEST(ScaleReader, EachFrameWrittenShowsItsWeight) {
  for (const auto& t : indicator::kTypes) {
    Bench b;
    ASSERT_TRUE(b.line.ok());
    ASSERT_TRUE(b.open(t)) << b.reader.lastError().toStdString();
    EXPECT_TRUE(b.reader.isStale());
    EXPECT_EQ(b.reader.reading().display, QStringLiteral("0"));
    ASSERT_TRUE(b.send(indicator::kLeadIn));
    EXPECT_TRUE(b.shown.isEmpty()) << t.name;
    for (const char* w : {"12340", "880", "-50"}) {
      ASSERT_TRUE(b.send(t.frame(w)));
      EXPECT_EQ(b.reader.reading().display, QString::fromLatin1(w)) << t.name;
      EXPECT_EQ(b.reader.weight(), QByteArray(w).toDouble()) << t.name;
    }
    EXPECT_EQ(b.shown.size(), 3) << t.name;
    EXPECT_EQ(b.staleChanges, QList<bool>{false}) << t.name;
    EXPECT_TRUE(b.failures.isEmpty()) << t.name;
  }
}

// A frame that arrives in two pieces shows nothing until its last piece is in.
TEST(ScaleReader, AFrameSplitAnywhereShowsOnlyWhenComplete) {
  for (const auto& t : indicator::kTypes) {
    Bench b;
    ASSERT_TRUE(b.line.ok());
    ASSERT_TRUE(b.open(t));
    const QByteArray f1 = t.frame("12340"), f2 = t.frame("9");
    ASSERT_TRUE(b.send(indicator::kLeadIn + f1));
    for (qsizetype k = 1; k < f2.size(); ++k) {
      ASSERT_TRUE(b.send(f2.first(k)));
      const bool complete = k >= f2.size() - t.trailing;
      EXPECT_EQ(b.reader.reading().display,
                complete ? QStringLiteral("9") : QStringLiteral("12340"))
          << t.name << " first " << k << " bytes";
      ASSERT_TRUE(b.send(f2.sliced(k)));
      EXPECT_EQ(b.reader.reading().display, QStringLiteral("9")) << t.name << " cut at " << k;
      ASSERT_TRUE(b.send(f1));
    }
    EXPECT_EQ(b.shown.size(), 1 + 2 * (f2.size() - 1)) << t.name;
  }
}

TEST(ScaleReader, SeveralFramesInOneWriteShowTheLast) {
  for (const auto& t : indicator::kTypes) {
    Bench b;
    ASSERT_TRUE(b.line.ok());
    ASSERT_TRUE(b.open(t));
    ASSERT_TRUE(b.send(indicator::kLeadIn + t.frame("1") + t.frame("2") + t.frame("3")));
    EXPECT_EQ(b.reader.reading().display, QStringLiteral("3")) << t.name;
    EXPECT_EQ(b.reader.weight(), 3.0) << t.name;
  }
}

TEST(ScaleReader, NoiseOnTheLineNeverShowsAWeight) {
  const QByteArray noise = QByteArray("\x00\xFF\r\n\x02\n", 6) + "\x02 12\r" + "S 1234\r\n" +
                           QByteArray(
                               "\x02  12\x00"
                               "4\r\n",
                               10) +
                           "\x02   1234\r\n";
  for (const auto& t : indicator::kTypes) {
    Bench b;
    ASSERT_TRUE(b.line.ok());
    ASSERT_TRUE(b.open(t));
    ASSERT_TRUE(b.send(indicator::kLeadIn + t.frame("11111")));
    ASSERT_TRUE(b.send(noise));
    ASSERT_TRUE(b.send(t.frame("22222") + t.frame("33333")));
    EXPECT_EQ(b.reader.reading().display, QStringLiteral("33333")) << t.name;
    for (const QString& s : b.shown)
      EXPECT_TRUE(s == QLatin1String("11111") || s == QLatin1String("22222") ||
                  s == QLatin1String("33333"))
          << t.name << " showed " << s.toStdString();
  }
}

// The received text restarts at 16,000 characters as the weighing dialogs keep it, while
// frames across that point are still read whole.
TEST(ScaleReader, MoreThanSixteenThousandCharacters) {
  for (const auto& t : indicator::kTypes) {
    Bench b;
    ASSERT_TRUE(b.line.ok());
    ASSERT_TRUE(b.open(t));
    QByteArray stream = indicator::kLeadIn;
    for (int i = 0; stream.size() < 20000; ++i)
      stream += t.frame(QByteArray::number(i % 900 + 100));
    stream += t.frame("77777");
    for (qsizetype at = 0; at < stream.size(); at += 997) ASSERT_TRUE(b.send(stream.mid(at, 997)));
    EXPECT_EQ(b.reader.reading().display, QStringLiteral("77777")) << t.name;
    EXPECT_EQ(b.reader.receivedCount(), stream.size());
    EXPECT_LT(b.reader.receivedText().size(), ScaleReader::ReceivedLimit + 997) << t.name;
    EXPECT_TRUE(stream.endsWith(b.reader.receivedText())) << t.name;
    for (const QString& s : b.shown) {
      const int v = s.toInt();
      EXPECT_TRUE((v >= 100 && v < 1000) || v == 77777) << t.name << " showed " << s.toStdString();
    }
  }
}

TEST(ScaleReader, AMegabyteBurst) {
  for (const auto& t : indicator::kTypes) {
    Bench b;
    ASSERT_TRUE(b.line.ok());
    ASSERT_TRUE(b.open(t));
    QByteArray stream = indicator::kLeadIn;
    stream.reserve(1 << 20);
    for (int i = 0; stream.size() < (1 << 20); ++i)
      stream += t.frame(QByteArray::number(10000 + i % 9000));
    stream += t.frame("77777");
    ASSERT_TRUE(b.line.Write(stream));
    ASSERT_TRUE(pty::WaitUntil([&] { return b.reader.receivedCount() == stream.size(); }, 20000));
    EXPECT_EQ(b.reader.reading().display, QStringLiteral("77777")) << t.name;
    EXPECT_EQ(b.reader.weight(), 77777.0);
    for (const QString& s : b.shown) {
      const int v = s.toInt();
      ASSERT_TRUE((v >= 10000 && v < 19000) || v == 77777)
          << t.name << " showed " << s.toStdString();
    }
  }
}

TEST(ScaleReader, TheIndicatorVanishingMidFrameIsReportedAndTheWeightGoesStale) {
  Bench b;
  ASSERT_TRUE(b.line.ok());
  ASSERT_TRUE(b.open(indicator::kInd100));
  ASSERT_TRUE(b.send(indicator::kInd100.frame("12340")));
  EXPECT_EQ(b.reader.weight(), 12340.0);
  ASSERT_TRUE(b.send(indicator::kInd100.frame("555").first(7)));
  b.line.Kill();
  ASSERT_TRUE(pty::WaitUntil([&] { return !b.failures.isEmpty(); }));
  const QString message = QStringLiteral(
                              "Veza s vagom na portu %1 je prekinuta: uređaj više nije "
                              "dostupan.")
                              .arg(b.line.device());
  EXPECT_EQ(b.failures, QStringList{message});
  EXPECT_FALSE(b.reader.isOpen());
  EXPECT_TRUE(b.reader.isStale());
  EXPECT_FALSE(b.reader.weight().has_value());
  EXPECT_EQ(b.reader.reading().display, QStringLiteral("12340"));
  EXPECT_TRUE(b.tc.errorLog().contains(message));
  EXPECT_TRUE(b.tc.errorLog().contains(QStringLiteral("MSCommVaga_OnComm in ScaleReader")));
}

TEST(ScaleReader, AnIndicatorThatStopsSendingGoesStaleAfterTwoSeconds) {
  Bench b;
  ASSERT_TRUE(b.line.ok());
  ASSERT_TRUE(b.open(indicator::kZm510));
  ASSERT_TRUE(b.send(indicator::kZm510.frame("4560")));
  pty::Pause(1000);
  EXPECT_EQ(b.reader.weight(), 4560.0);
  ASSERT_TRUE(pty::WaitUntil([&] { return b.reader.isStale(); }, 2000));
  EXPECT_FALSE(b.reader.weight().has_value());
  EXPECT_EQ(b.reader.reading().display, QStringLiteral("4560"));
  ASSERT_TRUE(b.send(indicator::kZm510.frame("4580")));
  EXPECT_EQ(b.reader.weight(), 4580.0);
  EXPECT_EQ(b.staleChanges, (QList<bool>{false, true, false}));
  EXPECT_TRUE(b.failures.isEmpty());
}

TEST(ScaleReader, APortThatCannotBeOpenedIsReportedAndLogged) {
  Bench b;
  ASSERT_TRUE(b.line.ok());
  ScaleReader holder;
  ASSERT_TRUE(holder.Open(indicator::kInd100.rule, portOf(b.line.device())));
  struct Case {
    FrameRule rule;
    ScalePort port;
    QString message;
  };
  ScalePort badParity = portOf(b.line.device());
  badParity.parity = QStringLiteral("Xodd");
  const Case cases[] = {
      {indicator::kInd100.rule, portOf(QStringLiteral("/dev/korvena-no-such-port")),
       QStringLiteral("Serijski port /dev/korvena-no-such-port nije moguće otvoriti: uređaj ne "
                      "postoji.")},
      {indicator::kInd100.rule, portOf(b.line.device()),
       QStringLiteral("Serijski port %1 nije moguće otvoriti: port je zauzet ili nema dozvole za "
                      "pristup.")
           .arg(b.line.device())},
      {indicator::kInd100.rule, portOf(QStringLiteral("LPT1")),
       QStringLiteral("Serijski port \"LPT1\" nije ispravan: upišite COM i broj porta (na primjer "
                      "COM1) ili putanju uređaja (na primjer /dev/ttyUSB0).")},
      {indicator::kInd100.rule, badParity,
       QStringLiteral("Postavke serijskog porta vage \"9600,X,8,1\" nisu ispravne.")},
      {FrameRule::FromScale(QStringLiteral("ZM510"), 2, QStringLiteral("2"),
                            QStringLiteral("13,10")),
       portOf(b.line.device()),
       QStringLiteral("Duljina zapisa vage (2) mora biti veća od duljine prefiksa i sufiksa "
                      "zajedno (3).")},
  };
  for (const Case& c : cases) {
    b.failures.clear();
    EXPECT_FALSE(b.reader.Open(c.rule, c.port));
    EXPECT_EQ(b.reader.lastError(), c.message);
    EXPECT_EQ(b.failures, QStringList{c.message});
    EXPECT_FALSE(b.reader.isOpen());
    EXPECT_TRUE(b.tc.errorLog().contains(c.message)) << c.message.toStdString();
  }
}

TEST(ScaleReader, ComPortsMapToDevicesByTheWorkstationOption) {
  Bench b;
  ASSERT_TRUE(b.line.ok());
  QFile options(b.tc.path(QStringLiteral("Options.dat")));
  ASSERT_TRUE(options.open(QIODevice::WriteOnly));
  options.write("[OPTIONS]\r\nStyle=1\r\nserialport_com3 = " + b.line.device().toLocal8Bit() +
                "\r\nSerialPort_Com4=ttyUSB0\r\n");
  options.close();

  ScalePort com3 = portOf(QStringLiteral("COM3"));
  ASSERT_TRUE(b.reader.Open(indicator::kMj100.rule, com3)) << b.reader.lastError().toStdString();
  EXPECT_EQ(b.reader.devicePath(), b.line.device());
  ASSERT_TRUE(b.send(indicator::kLeadIn + indicator::kMj100.frame("2020")));
  EXPECT_EQ(b.reader.weight(), 2020.0);

  struct Case {
    const char* port;
    QString device;
  };
  const Case cases[] = {
      {"COM1", QStringLiteral("/dev/ttyS0")},
      {"com16", QStringLiteral("/dev/ttyS15")},
      {" COM3 ", b.line.device()},
      {"COM4", QStringLiteral("/dev/ttyUSB0")},
      {"/dev/pts/7", QStringLiteral("/dev/pts/7")},
      {"COM", QString()},
      {"COM0", QString()},
      {"COM3x", QString()},
      {"", QString()},
  };
  for (const Case& c : cases) {
    QString error;
    EXPECT_EQ(SerialDevicePath(QString::fromLatin1(c.port), &error), c.device) << c.port;
    EXPECT_EQ(error.isEmpty(), !c.device.isEmpty()) << c.port;
  }
}

TEST(SerialLine, SettingsTextOfTheRegisterFields) {
  EXPECT_EQ(SerialLine::SettingsText(QStringLiteral(" 9600 "), QStringLiteral("None"),
                                     QStringLiteral("8"), QStringLiteral("1")),
            QStringLiteral("9600,N,8,1"));
  EXPECT_EQ(SerialLine::SettingsText(QStringLiteral("19200"), QStringLiteral("Mark"),
                                     QStringLiteral("7"), QStringLiteral("1.5")),
            QStringLiteral("19200,M,7,1.5"));

  struct Case {
    const char* text;
    std::optional<SerialLine> line;
  };
  const Case cases[] = {
      {"9600,N,8,1", SerialLine{}},
      {"19200,e,7,2",
       SerialLine{19200, QSerialPort::EvenParity, QSerialPort::Data7, QSerialPort::TwoStop}},
      {"4800,S,5,1.5",
       SerialLine{4800, QSerialPort::SpaceParity, QSerialPort::Data5, QSerialPort::OneAndHalfStop}},
      {"2400,O,6,1", SerialLine{2400, QSerialPort::OddParity, QSerialPort::Data6}},
      {"115200,M,8,1", SerialLine{115200, QSerialPort::MarkParity}},
      {",,,", SerialLine{}},
      {"9600,X,8,1", {}},
      {"9600,N,9,1", {}},
      {"9600,N,8,3", {}},
      {"fast,N,8,1", {}},
      {"-9600,N,8,1", {}},
      {"9600,N,8", {}},
  };
  for (const Case& c : cases) {
    const std::optional<SerialLine> got = SerialLine::FromSettingsText(QString::fromLatin1(c.text));
    ASSERT_EQ(got.has_value(), c.line.has_value()) << c.text;
    if (!got) continue;
    EXPECT_EQ(got->baudRate, c.line->baudRate) << c.text;
    EXPECT_EQ(got->parity, c.line->parity) << c.text;
    EXPECT_EQ(got->dataBits, c.line->dataBits) << c.text;
    EXPECT_EQ(got->stopBits, c.line->stopBits) << c.text;
  }
}
