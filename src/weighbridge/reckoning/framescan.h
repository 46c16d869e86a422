#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include "weighbridge/reckoning/framerule.h"

namespace weighbridge {

// What a scan carries from one received chunk to the next.
struct ScanState {
  QByteArray tail;      // the start of a frame whose end has not arrived yet
  bool synced = false;  // MJ100: a frame end was seen, so the next line starts a frame
};

struct FrameScan {
  QList<QByteArray> frames;  // complete frames in arrival order, as received
  ScanState state;
};

// One strict scanner per indicator type. Only complete frames come out; a chunk that ends
// inside a frame leaves that frame's start in the state for the next chunk. Bytes that do
// not make a frame of the type (noise, cut or overlong frames) are dropped, and the tail
// kept never grows beyond one frame.
//
// IND100: STX, a body of 9 to 128 characters, CR. A later STX before the CR starts the
// frame afresh; a body with NUL, 0xFF or LF is dropped.
FrameScan ScanInd100(const ScanState& state, QByteArrayView chunk);
// MJ100: a line of 10 to 128 characters ended by CR; an LF right after the CR belongs to
// the end. The line before the first CR is dropped, as reading may have begun inside it;
// a line with NUL, 0xFF or LF inside is dropped.
FrameScan ScanMj100(const ScanState& state, QByteArrayView chunk);
// ZM510: exactly rule.length characters that begin with the prefix and end with the
// suffix; no suffix before the end and no NUL, 0xFF, CR or LF in between. With no suffix the
// frame runs from its prefix for rule.length characters and holds no other prefix.
// A rule with a Problem() gives no frames.
FrameScan ScanZm510(const FrameRule& rule, const ScanState& state, QByteArrayView chunk);

// The scanner of the rule's kind.
FrameScan ScanFrames(const FrameRule& rule, const ScanState& state, QByteArrayView chunk);

}  // namespace weighbridge
