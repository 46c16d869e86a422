// Frame scanners of the scale indicators: any bytes, cut into chunks anywhere, give the same
// frames as when they arrive at once; every frame is one the indicator type can send, the tail
// kept for the next chunk never grows beyond one frame, and every frame reads without a crash.
//
// Input: the indicator type (byte 0), the ZM510 frame length (byte 1), the prefix and suffix
// lengths (byte 2, up to 3 each), the prefix and suffix bytes, the chunk sizes' seed (one
// byte), then the received bytes.
#include <QStringList>
#include <cmath>
#include <cstdlib>
#include "weighbridge/reckoning/framescan.h"
#include "weighbridge/reckoning/scalereading.h"

using weighbridge::FrameRule;

namespace {

QString codesOf(QByteArrayView bytes) {
  QStringList codes;
  for (char c : bytes) codes.append(QString::number(uchar(c)));
  return codes.join(u',');
}

bool noise(QByteArrayView v, bool crToo) {
  for (char c : v)
    if (c == 0 || uchar(c) == 0xFF || c == '\n' || (crToo && c == '\r')) return true;
  return false;
}

void check(const FrameRule& rule, const QByteArray& frame) {
  switch (rule.kind) {
    case FrameRule::Kind::Ind100: {
      const QByteArrayView body = QByteArrayView(frame).sliced(1, frame.size() - 2);
      if (frame.front() != '\x02' || frame.back() != '\r' || body.size() < 9 || body.size() > 128 ||
          noise(body, false) || body.contains('\x02'))
        abort();
      break;
    }
    case FrameRule::Kind::Mj100: {
      const QByteArrayView line = QByteArrayView(frame).chopped(1);
      if (frame.back() != '\r' || line.size() < 10 || line.size() > 128 || noise(line, true))
        abort();
      break;
    }
    case FrameRule::Kind::Zm510:
      if (frame.size() != rule.length || !frame.startsWith(rule.prefix) ||
          !frame.endsWith(rule.suffix) ||
          noise(QByteArrayView(frame).sliced(rule.prefix.size(),
                                             rule.length - rule.prefix.size() - rule.suffix.size()),
                true))
        abort();
      break;
  }
  const weighbridge::ScaleReading r = weighbridge::ReadFrame(rule, frame);
  if (r.weight && !std::isfinite(*r.weight)) abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  const QByteArrayView in(reinterpret_cast<const char*>(data), qsizetype(size));
  static const char* const types[] = {"IND100", "MJ100", "ZM510"};
  const qsizetype prefixLen = data[2] & 3, suffixLen = (data[2] >> 2) & 3;
  if (qsizetype(size) < 4 + prefixLen + suffixLen) return 0;
  const FrameRule rule = FrameRule::FromScale(QString::fromLatin1(types[data[0] % 3]), data[1],
                                              codesOf(in.sliced(3, prefixLen)),
                                              codesOf(in.sliced(3 + prefixLen, suffixLen)));
  uint32_t cut = data[3 + prefixLen + suffixLen];
  const QByteArrayView stream = in.sliced(4 + prefixLen + suffixLen);

  const weighbridge::FrameScan whole = weighbridge::ScanFrames(rule, {}, stream);
  QList<QByteArray> frames;
  weighbridge::ScanState state;
  const qsizetype tailMax = rule.kind == FrameRule::Kind::Zm510 ? rule.length : 1 + 128;
  for (qsizetype pos = 0; pos < stream.size();) {
    cut = cut * 1103515245u + 12345u;
    const qsizetype n = qMin<qsizetype>(1 + (cut >> 16) % 40, stream.size() - pos);
    weighbridge::FrameScan part = weighbridge::ScanFrames(rule, state, stream.sliced(pos, n));
    frames += part.frames;
    state = part.state;
    if (state.tail.size() > tailMax) abort();
    pos += n;
  }
  if (frames != whole.frames) abort();
  for (const QByteArray& f : frames) check(rule, f);
  return 0;
}
