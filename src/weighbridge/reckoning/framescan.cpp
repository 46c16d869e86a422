#include "weighbridge/reckoning/framescan.h"

namespace weighbridge {

namespace {

constexpr char kStx = 2;
constexpr char kLf = 10;
constexpr char kCr = 13;
// The longest IND100 body or MJ100 line; a longer run without an end is noise.
constexpr qsizetype kMaxLine = 128;
constexpr qsizetype kMinInd100Body = 9;
constexpr qsizetype kMinMj100Line = 10;

bool hasNoise(QByteArrayView v) {
  for (char c : v) {
    if (c == 0 || uchar(c) == 0xFF || c == kLf) return true;
  }
  return false;
}

QByteArray joined(const ScanState& state, QByteArrayView chunk) {
  QByteArray buf;
  buf.reserve(state.tail.size() + chunk.size());
  buf.append(state.tail);
  buf.append(chunk);
  return buf;
}

}  // namespace

FrameScan ScanInd100(const ScanState& state, QByteArrayView chunk) {
  FrameScan out;
  const QByteArray buf = joined(state, chunk);
  const QByteArrayView all(buf);
  qsizetype pos = 0;
  for (;;) {
    const qsizetype stx = all.indexOf(kStx, pos);
    if (stx < 0) {
      pos = all.size();
      break;
    }
    const qsizetype cr = all.indexOf(kCr, stx + 1);
    if (cr < 0) {
      pos = stx;
      break;
    }
    const qsizetype start = all.first(cr).lastIndexOf(kStx);
    const QByteArrayView body = all.sliced(start + 1, cr - start - 1);
    if (body.size() >= kMinInd100Body && body.size() <= kMaxLine && !hasNoise(body))
      out.frames.append(all.sliced(start, cr - start + 1).toByteArray());
    pos = cr + 1;
  }
  // STX and a body that already ran too long: no CR can make it a frame any more, but a later
  // STX in it starts a frame afresh, which the next chunk may end.
  QByteArrayView rest = all.sliced(pos);
  if (rest.size() > 1 + kMaxLine) {
    const qsizetype last = rest.lastIndexOf(kStx);
    rest = last > 0 ? rest.sliced(last) : QByteArrayView();
    if (rest.size() > 1 + kMaxLine) rest = {};
  }
  out.state.tail = rest.toByteArray();
  return out;
}

FrameScan ScanMj100(const ScanState& state, QByteArrayView chunk) {
  FrameScan out;
  const QByteArray buf = joined(state, chunk);
  const QByteArrayView all(buf);
  bool synced = state.synced;
  qsizetype pos = 0;
  for (;;) {
    const qsizetype cr = all.indexOf(kCr, pos);
    if (cr < 0) break;
    QByteArrayView line = all.sliced(pos, cr - pos);
    if (line.startsWith(kLf)) line = line.sliced(1);
    if (synced && line.size() >= kMinMj100Line && line.size() <= kMaxLine && !hasNoise(line))
      out.frames.append(QByteArray(line.data(), line.size() + 1));
    synced = true;
    pos = cr + 1;
  }
  if (all.size() - pos <= 1 + kMaxLine) {
    out.state.tail = all.sliced(pos).toByteArray();
    out.state.synced = synced;
  }
  return out;
}

FrameScan ScanZm510(const FrameRule& rule, const ScanState& state, QByteArrayView chunk) {
  FrameScan out;
  if (!rule.Problem().isEmpty()) return out;
  const qsizetype n = rule.length;
  const QByteArrayView prefix(rule.prefix), suffix(rule.suffix);
  const QByteArray buf = joined(state, chunk);
  const QByteArrayView all(buf);
  const auto payloadClean = [&](QByteArrayView frame) {
    const QByteArrayView payload = frame.sliced(prefix.size(), n - prefix.size() - suffix.size());
    for (char c : payload) {
      if (c == 0 || uchar(c) == 0xFF || c == kCr || c == kLf) return false;
    }
    return true;
  };
  qsizetype pos = 0;   // everything before it is used up
  qsizetype keep = 0;  // where the tail for the next chunk starts
  if (!suffix.isEmpty()) {
    qsizetype from = 0;
    for (;;) {
      const qsizetype at = all.indexOf(suffix, from);
      if (at < 0) break;
      const qsizetype end = at + suffix.size();
      const qsizetype start = end - n;
      from = at + 1;
      if (start < pos) continue;
      const QByteArrayView frame = all.sliced(start, n);
      // A suffix inside the window means a frame that came short.
      if (frame.startsWith(prefix) && frame.indexOf(suffix) == n - suffix.size() &&
          payloadClean(frame)) {
        out.frames.append(frame.toByteArray());
        pos = from = end;
      }
    }
    keep = qMax(pos, all.size() - (n - 1));
  } else {
    qsizetype from = 0;
    for (;;) {
      const qsizetype at = all.indexOf(prefix, from);
      if (at < 0) {
        keep = qMax(pos, all.size() - (prefix.size() - 1));
        break;
      }
      if (at + n > all.size()) {
        keep = at;
        break;
      }
      const QByteArrayView frame = all.sliced(at, n);
      const qsizetype next = frame.indexOf(prefix, 1);
      if (next < 0 && payloadClean(frame)) {
        out.frames.append(frame.toByteArray());
        pos = from = at + n;
      } else {
        from = next < 0 ? at + 1 : at + next;
      }
    }
  }
  out.state.tail = all.sliced(qMax<qsizetype>(keep, 0)).toByteArray();
  return out;
}

FrameScan ScanFrames(const FrameRule& rule, const ScanState& state, QByteArrayView chunk) {
  switch (rule.kind) {
    case FrameRule::Kind::Zm510:
      return ScanZm510(rule, state, chunk);
    case FrameRule::Kind::Mj100:
      return ScanMj100(state, chunk);
    case FrameRule::Kind::Ind100:
      break;
  }
  return ScanInd100(state, chunk);
}

}  // namespace weighbridge
