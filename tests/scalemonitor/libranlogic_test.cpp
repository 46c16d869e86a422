#include <gtest/gtest.h>
#include <iconv.h>
#include <QFile>
#include <QTemporaryDir>
#include "core/sy_util_ini.h"
#include "scalemonitor/codepage.h"
#include "scalemonitor/datafolder.h"
#include "scalemonitor/form1_logic.h"
#include "support/testcontext.h"
#include "weighbridge/device/serialline.h"

using namespace libran;

TEST(LibranCodePage, EveryByteKeepsItsWindows1250Code) {
  iconv_t cd = iconv_open("UTF-16LE", "WINDOWS-1250");
  ASSERT_NE(cd, iconv_t(-1));
  for (int b = 0; b < 256; ++b) {
    char in = char(b), out[4] = {};
    char *pin = &in, *pout = out;
    size_t inLeft = 1, outLeft = sizeof out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    const bool defined = iconv(cd, &pin, &inLeft, &pout, &outLeft) != size_t(-1);
    const QChar c = FromAnsi(QByteArray(1, char(b))).at(0);
    if (defined)
      EXPECT_EQ(c.unicode(), char16_t(uchar(out[0]) | (uchar(out[1]) << 8))) << b;
    else
      EXPECT_EQ(c.unicode(), char16_t(b)) << b;
    EXPECT_EQ(AnsiCode(c), b);
  }
  iconv_close(cd);
  EXPECT_EQ(ToAnsi(u"Šđ€ж"), QByteArray("\x8A\xF0\x80?"));
}

// Libran reads the port option of "Options.dat" with its own code; it must read it as the
// workstation does.
TEST(LibranOptions, PortsMapAsTheWorkstationMapsThem) {
  TestContext tc;
  const QByteArray files[] = {
      "[OPTIONS]\r\nSerialPort_Com1=/dev/ttyUSB0\r\n",
      "[EMAIL]\r\nSerialPort_Com1=/x\r\n[options]\r\n  serialport_com1 = \"/dev/ttyUSB1\"  \r\n"
      "SerialPort_Com2='ttyACM0'\r\n[OPTIONS]\r\nSerialPort_Com3=/dev/later\r\n",
      "[OPTIONS]\nSerialPort_Com1\nSerialPort_Com2=\n SerialPort_Com3 = /dev/ttyS9 \n",
      "\xEF\xBB\xBF[OPTIONS]\r\nSerialPort_Com1=/dev/serial/by-id/\xC5\xA1\r\n",
      "SerialPort_Com1=/dev/outside\r\n[OPTIONS]\r\n",
      "",
  };
  for (const QByteArray& content : files) {
    QFile f(tc.path(QStringLiteral("Options.dat")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
    f.close();
    for (const char* port : {"Com1", "COM2", "com3", "Com16", "/dev/pts/3", "Com", "x"}) {
      const QString p = QString::fromLatin1(port);
      QString e1, e2;
      EXPECT_EQ(DevicePath(p, tc.dataDir(), &e1), weighbridge::SerialDevicePath(p, &e2))
          << content.constData() << " " << port;
      EXPECT_EQ(e1.isEmpty(), e2.isEmpty());
    }
    for (const char* key : {"SerialPort_Com1", "SerialPort_Com2", "SerialPort_Com3"})
      EXPECT_EQ(ReadOption(tc.dataDir(), QString::fromLatin1(key)),
                sy_util::ReadIni(QStringLiteral("OPTIONS"), QString::fromLatin1(key),
                                 tc.path(QStringLiteral("Options.dat"))))
          << content.constData() << " " << key;
  }
}

TEST(LibranLogic, SettingsTextUsesTheTextsAsTheyStand) {
  EXPECT_EQ(SettingsText(QStringLiteral("9600"), QStringLiteral("none"), QStringLiteral("8"),
                         QStringLiteral("1")),
            QStringLiteral("9600,n,8,1"));
  EXPECT_EQ(SettingsText(QStringLiteral("19200"), QStringLiteral("Mark"), QStringLiteral("7"),
                         QStringLiteral("1.5")),
            QStringLiteral("19200,M,7,1.5"));
  EXPECT_EQ(SettingsText(QString(), QString(), QString(), QString()), QStringLiteral(",,,"));

  struct Case {
    const char* text;
    bool ok;
    QSerialPort::Parity parity;
  };
  const Case cases[] = {
      {"9600,n,8,1", true, QSerialPort::NoParity},
      {"300,O,5,2", true, QSerialPort::OddParity},
      {"9600,e,7,1.5", true, QSerialPort::EvenParity},
      {"9600,M,8,1", true, QSerialPort::MarkParity},
      {"9600,s,6,1", true, QSerialPort::SpaceParity},
      {"9600,x,8,1", false, {}},
      {",n,8,1", false, {}},
      {"9600,,8,1", false, {}},
      {"9600,n,4,1", false, {}},
      {"9600,n,8,3", false, {}},
      {"96k,n,8,1", false, {}},
      {"9600,n,8,1,1", false, {}},
  };
  for (const Case& c : cases) {
    const auto s = ParseSettings(QString::fromLatin1(c.text));
    EXPECT_EQ(s.has_value(), c.ok) << c.text;
    if (s) EXPECT_EQ(s->parity, c.parity) << c.text;
  }
  EXPECT_EQ(ParseSettings(QStringLiteral("4800,o,7,2"))->baudRate, 4800);
  EXPECT_EQ(ParseSettings(QStringLiteral("4800,o,7,2"))->dataBits, QSerialPort::Data7);
  EXPECT_EQ(ParseSettings(QStringLiteral("4800,o,7,2"))->stopBits, QSerialPort::TwoStop);
}

TEST(LibranLogic, LastCharactersAndTheirCodes) {
  struct Case {
    const char* received;
    const char* len;
    const char* last;
    const char* codes;  // nullptr: the codes shown stay
  };
  const Case cases[] = {
      {"xyAB\r\n", "4", "AB\r\n", "|65|66|13|10"},
      {"AB", "4", "AB", nullptr},                 // shorter than the length
      {"xy AB\r", "4", " AB\r", nullptr},         // starts with a blank
      {"xyAB ", "4", "yAB ", nullptr},            // ends with a blank
      {"x\tAB\r", "4", "\tAB\r", "|9|65|66|13"},  // only blanks are trimmed
      {"\x8A\x9E", "2", "\x8A\x9E", "|138|158"},  // codes of the code page
      {"xyAB", "04", "xyAB", nullptr},            // the length compared as typed
      {"xyAB", "0", "", ""},
  };
  for (const Case& c : cases) {
    const QString received = FromAnsi(QByteArray(c.received));
    const QString len = QString::fromLatin1(c.len);
    const QString last = LastChars(received, ReadCount(len).value());
    EXPECT_EQ(last, FromAnsi(QByteArray(c.last))) << c.received;
    const auto codes = CharCodes(last, len);
    if (c.codes)
      EXPECT_EQ(codes, QString::fromLatin1(c.codes)) << c.received;
    else
      EXPECT_FALSE(codes.has_value()) << c.received;
  }
}

TEST(LibranLogic, ExportFileOfTheReceivedLines) {
  struct Case {
    const char* received;
    const char* columns;
    QByteArray file;
  };
  const Case cases[] = {
      // The last label counts; "LABEL:" further in is an ordinary line; only CR LF splits.
      {"LABEL:Vaga 1\r\n12340\r\nLABEL:Vaga,2\r\nA\rB\nC\r\n\r\nxLABEL:y\r\n\xC5\xA0", "3",
       "Vaga,2,,\r\n12340\r\nA\rB\nC\r\n\r\nxLABEL:y\r\n\x8A\r\n\r\n"},
      {"12340\r\n", "1", "\r\n12340\r\n\r\n\r\n"},
      {"LABEL:a LABEL:b\r\n", "0", "a b\r\n\r\n\r\n"},
      {"", "3", ",,\r\n\r\n"},
      {"", "2.5", ",,\r\n\r\n"},  // 1.5 rounds to 2
      {"", "3,5", ",,\r\n\r\n"},  // 2.5 rounds to 2
      {"", "4.5", ",,,,\r\n\r\n"},
      {"", "-5", "\r\n\r\n"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ExportCsv(QString::fromUtf8(c.received),
                        ReadNumber(QString::fromLatin1(c.columns)).value()),
              c.file)
        << c.received << " / " << c.columns;
  EXPECT_FALSE(ReadNumber(QStringLiteral("tri")).has_value());
  EXPECT_FALSE(ReadNumber(QString()).has_value());
  EXPECT_FALSE(ReadCount(QStringLiteral("-1")).has_value());
  EXPECT_FALSE(ReadCount(QStringLiteral("1.5")).has_value());
}

TEST(LibranLogic, ExportFileNameByTimeWithCroatianMonths) {
  EXPECT_EQ(ExportFileName(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3))),
            QStringLiteral("5-ožujak-24 9-07-03.csv"));
  EXPECT_EQ(ExportFileName(QDateTime(QDate(2031, 12, 31), QTime(23, 59, 59))),
            QStringLiteral("31-prosinac-31 23-59-59.csv"));
  EXPECT_EQ(ExportFileName(QDateTime(QDate(2000, 1, 10), QTime(0, 0, 0))),
            QStringLiteral("10-siječanj-00 0-00-00.csv"));
}
