#include "weighbridge/reckoning/framescan.h"
#include <gtest/gtest.h>
#include <QStringList>
#include "indicatorframes.h"
#include "weighbridge/reckoning/scalereading.h"

using namespace weighbridge;
using indicator::kTypes;

// Texts read in failure messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
  *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

// The displays of every frame found when the chunks arrive one after another.
QStringList displays(const FrameRule& rule, const QList<QByteArray>& chunks,
                     ScanState* end = nullptr) {
  ScanState state;
  QStringList out;
  for (const QByteArray& chunk : chunks) {
    FrameScan scan = ScanFrames(rule, state, chunk);
    for (const QByteArray& f : scan.frames) out << ReadFrame(rule, f).display;
    state = scan.state;
  }
  if (end) *end = state;
  return out;
}

}  // namespace

TEST(FrameScan, SeveralFramesInOneChunkGiveEachInOrder) {
  for (const auto& t : kTypes) {
    const QByteArray stream =
        indicator::kLeadIn + t.frame("12340") + t.frame("12360") + t.frame("+1234");
    EXPECT_EQ(
        displays(t.rule, {stream}),
        QStringList({QStringLiteral("12340"), QStringLiteral("12360"), QStringLiteral("+1234")}))
        << t.name;
  }
}

// Wherever a chunk ends, only frames that have fully arrived come out, and the rest of the
// frame waits for the next chunk.
TEST(FrameScan, AChunkEndingAnywhereGivesOnlyCompleteFrames) {
  for (const auto& t : kTypes) {
    const QByteArray f1 = t.frame("12340"), f2 = t.frame("9");
    const QByteArray stream = indicator::kLeadIn + f1 + f2;
    const qsizetype end1 = indicator::kLeadIn.size() + f1.size() - t.trailing;
    const qsizetype end2 = stream.size() - t.trailing;
    for (qsizetype k = 0; k <= stream.size(); ++k) {
      const FrameScan first = ScanFrames(t.rule, ScanState(), stream.first(k));
      const FrameScan second = ScanFrames(t.rule, first.state, stream.sliced(k));
      QStringList before;
      for (const QByteArray& f : first.frames) before << ReadFrame(t.rule, f).display;
      QStringList expected;
      if (k >= end1) expected << QStringLiteral("12340");
      if (k >= end2) expected << QStringLiteral("9");
      EXPECT_EQ(before, expected) << t.name << " cut at " << k;
      EXPECT_EQ(first.frames.size() + second.frames.size(), 2) << t.name << " cut at " << k;
      if (!second.frames.isEmpty())
        EXPECT_EQ(ReadFrame(t.rule, second.frames.constLast()).display, QStringLiteral("9"));
    }
    QList<QByteArray> bytes;
    for (char c : stream) bytes << QByteArray(1, c);
    EXPECT_EQ(displays(t.rule, bytes), QStringList({QStringLiteral("12340"), QStringLiteral("9")}))
        << t.name << " byte by byte";
  }
}

// A frame start that never ended, longer than a frame, is followed by a whole frame: cut
// anywhere, the bytes give what they give when they arrive at once.
TEST(FrameScan, AFrameAfterALongBrokenOneSurvivesAnyCut) {
  for (const auto& t : kTypes) {
    const QByteArray stream = indicator::kLeadIn + t.frame("11111") + "\x02" +
                              QByteArray(140, 'x') + t.frame("12340") + t.frame("9");
    const QStringList whole = displays(t.rule, {stream});
    EXPECT_TRUE(whole.contains(QStringLiteral("9"))) << t.name;
    for (qsizetype k = 0; k <= stream.size(); ++k)
      EXPECT_EQ(displays(t.rule, {stream.first(k), stream.sliced(k)}), whole)
          << t.name << " cut at " << k;
  }
}

TEST(FrameScan, NoiseIsDroppedAndTheFramesAroundItStay) {
  using indicator::kInd100;
  using indicator::kMj100;
  using indicator::kZm510;
  struct Case {
    const indicator::Type& type;
    const char* what;
    QByteArray noise;
    bool nextFrameLost;  // MJ100 has no start mark: noise before a frame spoils that frame
  };
  const Case cases[] = {
      {kInd100, "NUL in the body",
       QByteArray("\x02SG+ 12\x00"
                  "40 kg\r",
                  14),
       false},
      {kInd100, "0xFF in the body",
       "\x02SG+ 12\xFF"
       "40 kg\r",
       false},
      {kInd100, "lone CR cuts a frame", "\x02SG+ 12\r", false},
      {kInd100, "lone LF in the body", "\x02SG+ 12\n340 kg\r", false},
      {kInd100, "frame broken off by the next STX", "\x02SG+ 123", false},
      {kInd100, "body too short", "\x02SG+ 1234\r", false},
      {kInd100, "body too long", "\x02" + QByteArray(200, '1') + "\r", false},
      {kInd100, "bytes between frames", QByteArray("\xFF\x00\n\r\r\n", 6), false},
      {kMj100, "NUL in the line",
       QByteArray("S    12\x00"
                  "40 kg\r\n",
                  15),
       false},
      {kMj100, "0xFF in the line",
       "S    12\xFF"
       "40 kg\r\n",
       false},
      {kMj100, "lone CR cuts a line", "S    12\r340 kg\r\n", false},
      {kMj100, "lone LF in the line", "S    12\n340 kg\r\n", false},
      {kMj100, "line too short", "S 1234\r\n", false},
      {kMj100, "line too long", QByteArray(200, '1') + "\r\n", false},
      {kMj100, "bytes before a frame", QByteArray("\xFF\x00", 2), true},
      {kZm510, "NUL in the weight",
       QByteArray("\x02   12\x00"
                  "40\r\n",
                  11),
       false},
      {kZm510, "0xFF in the weight",
       "\x02   12\xFF"
       "40\r\n",
       false},
      {kZm510, "a byte too many", "\x02    12340\r\n", false},
      {kZm510, "a byte too few", "\x02  1234\r\n", false},
      {kZm510, "lone CR in the weight", "\x02   12\r40\r\n", false},
      {kZm510, "lone LF in the weight", "\x02   12\n40\r\n", false},
      {kZm510, "bytes between frames", QByteArray("\xFF\x00\r\n\x02\x02", 6), false},
  };
  for (const Case& c : cases) {
    const QByteArray stream = indicator::kLeadIn + c.type.frame("11111") + c.noise +
                              c.type.frame("22222") + c.type.frame("33333");
    QStringList expected = {QStringLiteral("11111"), QStringLiteral("22222"),
                            QStringLiteral("33333")};
    if (c.nextFrameLost) expected.removeAt(1);
    EXPECT_EQ(displays(c.type.rule, {stream}), expected) << c.type.name << ": " << c.what;
  }
}

// Hours of bytes without a frame end keep no more than one frame's worth, and reading goes
// on with the next frames.
TEST(FrameScan, TheTailNeverOutgrowsAFrame) {
  for (const auto& t : kTypes) {
    ScanState state;
    const QStringList shown = displays(
        t.rule, {QByteArray(100000, 'A'), QByteArray("\x02") + QByteArray(100000, '7')}, &state);
    EXPECT_TRUE(shown.isEmpty()) << t.name;
    EXPECT_LE(state.tail.size(), 129) << t.name;
    EXPECT_EQ(displays(t.rule, {QByteArray(100000, 'A'), t.frame("5"), t.frame("6")}).constLast(),
              QStringLiteral("6"))
        << t.name;
  }
}

TEST(FrameScan, Zm510FindsFramesByPrefixSuffixOrBoth) {
  // The register's example: frame length 11, prefix 2, suffix 13,10.
  const FrameRule both = indicator::kZm510.rule;
  const FrameScan scan = ScanZm510(both, ScanState(), "77\r\n\x02   12340\r\n");
  ASSERT_EQ(scan.frames.size(), 1);
  const ScaleReading r = ReadFrame(both, scan.frames[0]);
  EXPECT_EQ(r.check, QStringLiteral("\x02   12340\r\n"));
  EXPECT_EQ(r.display, QStringLiteral("12340"));
  EXPECT_EQ(r.weight, 12340.0);

  const FrameRule prefixOnly =
      FrameRule::FromScale(QStringLiteral("ZM510"), 9, QStringLiteral("2"), QString());
  EXPECT_EQ(
      displays(prefixOnly, {"   1\x02   12340\x02  1\x02   12360\x02   1", "2380"}),
      QStringList({QStringLiteral("12340"), QStringLiteral("12360"), QStringLiteral("12380")}));

  const FrameRule suffixOnly =
      FrameRule::FromScale(QStringLiteral("ZM510"), 10, QString(), QStringLiteral("13,10"));
  EXPECT_EQ(displays(suffixOnly, {"40\r\n   12340\r\n 1\r\n   12360\r", "\n"}),
            QStringList({QStringLiteral("12340"), QStringLiteral("12360")}));
}

TEST(FrameScan, Zm510WithoutAUsableRuleSaysWhyAndFindsNothing) {
  struct Case {
    int length;
    const char* prefix;
    const char* suffix;
    const char* problem;
  };
  const Case cases[] = {
      {11, "2", "13,10", ""},
      {3, "2", "13,10",
       "Duljina zapisa vage (3) mora biti veća od duljine prefiksa i sufiksa "
       "zajedno (3)."},
      {0, "", "13",
       "Duljina zapisa vage (0) mora biti veća od duljine prefiksa i sufiksa "
       "zajedno (1)."},
      {11, "", "",
       "Za vagu tipa ZM510 u registru vaga upišite prefiks ili sufiks zapisa: bez "
       "njih se početak zapisa ne može prepoznati."},
  };
  for (const Case& c : cases) {
    const FrameRule rule =
        FrameRule::FromScale(QStringLiteral("ZM510"), c.length, QString::fromLatin1(c.prefix),
                             QString::fromLatin1(c.suffix));
    EXPECT_EQ(rule.Problem(), QString::fromUtf8(c.problem)) << c.length;
    if (!rule.Problem().isEmpty())
      EXPECT_TRUE(ScanZm510(rule, ScanState(), "\x02\r\n\x02   12340\r\n").frames.isEmpty());
  }
}

TEST(FrameRule, TypeAndCodesComeFromTheRegister) {
  EXPECT_EQ(FrameRule::FromScale(QStringLiteral("ZM510"), 0, {}, {}).kind, FrameRule::Kind::Zm510);
  EXPECT_EQ(FrameRule::FromScale(QStringLiteral("MJ100"), 0, {}, {}).kind, FrameRule::Kind::Mj100);
  for (const char* other : {"IND100", "", "mj100", "XYZ"})
    EXPECT_EQ(FrameRule::FromScale(QString::fromLatin1(other), 0, {}, {}).kind,
              FrameRule::Kind::Ind100)
        << other;

  struct Case {
    const char* codes;
    QByteArray chars;
  };
  const Case cases[] = {
      {"2", "\x02"},         {"13,10", "\r\n"},
      {" 13 , 10 ", "\r\n"}, {"13,x,-1,256,2.5,10", "\r\n"},
      {"\"1,3\",65", "A"},   {"0", QByteArray(1, '\0')},
      {"255", "\xFF"},       {"", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CharsFromCodes(QString::fromLatin1(c.codes)), c.chars) << c.codes;
}

TEST(ScaleReading, TheIndicatorsNumberIsReadAsSentOnEveryWorkstation) {
  struct Case {
    const char* text;
    std::optional<double> value;
  };
  const Case cases[] = {
      {"12340", 12340}, {"+01234", 1234}, {"-50", -50}, {"- 50", -50},  {"  880  ", 880},
      {"1.234", 1.234}, {"1,234", 1.234}, {"0", 0},     {"12 340", {}}, {"1.234.5", {}},
      {"1.234,5", {}},  {"", {}},         {"OL", {}},   {"+", {}},      {".", {}},
      {"1e3", {}},      {"12340kg", {}},  {"--5", {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ReadIndicatorNumber(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(ScaleReading, EachTypeReadsItsWeightField) {
  // IND100: the check text is what follows STX; the weight is at 5 to 9 of it.
  ScaleReading r = ReadFrame(indicator::kInd100.rule, "\x02SG+ -0050 kg\r");
  EXPECT_EQ(r.check, QStringLiteral("SG+ -0050 kg\r"));
  EXPECT_EQ(r.display, QStringLiteral("-0050"));
  EXPECT_EQ(r.weight, -50.0);
  // MJ100: positions 3 to 10 of the line.
  r = ReadFrame(indicator::kMj100.rule, "S    12340 kg\r");
  EXPECT_EQ(r.check, QStringLiteral("S    12340 kg\r"));
  EXPECT_EQ(r.display, QStringLiteral("12340"));
  // A frame whose field is no number (an overloaded scale) is shown, but gives no weight.
  r = ReadFrame(indicator::kZm510.rule, "\x02   OL   \r\n");
  EXPECT_EQ(r.display, QStringLiteral("OL"));
  EXPECT_FALSE(r.weight.has_value());
  // Letters of the code page come through as windows-1250.
  r = ReadFrame(indicator::kMj100.rule,
                "\x8A\x9E"
                "   12340 kg\r");
  EXPECT_TRUE(r.check.startsWith(QStringLiteral("Šž")));
}
