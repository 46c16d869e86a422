#pragma once
// Frames of the three indicator types as the scale register describes them, for the tests
// and benchmarks of the readers.
#include <QByteArray>
#include <QString>
#include "weighbridge/reckoning/framerule.h"

namespace indicator {

struct Type {
  const char* name;
  weighbridge::FrameRule rule;
  // Bytes after a frame's last needed byte that still belong to it (MJ100's LF).
  int trailing;
  // One frame with the weight field's text, right-aligned in its width.
  QByteArray frame(const char* weight) const {
    const QByteArray w(weight);
    switch (rule.kind) {
      case weighbridge::FrameRule::Kind::Ind100:
        return "\x02SG+ " + w.rightJustified(5, ' ') + " kg\r";
      case weighbridge::FrameRule::Kind::Mj100:
        return "S " + w.rightJustified(8, ' ') + " kg\r\n";
      case weighbridge::FrameRule::Kind::Zm510:
        break;
    }
    return "\x02" + w.rightJustified(8, ' ') + "\r\n";
  }
};

inline const Type kInd100{
    "IND100", weighbridge::FrameRule::FromScale(QStringLiteral("IND100"), 0, {}, {}), 0};
inline const Type kMj100{"MJ100",
                         weighbridge::FrameRule::FromScale(QStringLiteral("MJ100"), 0, {}, {}), 1};
inline const Type kZm510{
    "ZM510",
    weighbridge::FrameRule::FromScale(QStringLiteral("ZM510"), 11, QStringLiteral("2"),
                                      QStringLiteral("13,10")),
    0};
inline const Type kTypes[] = {kInd100, kMj100, kZm510};

// The end of a frame cut off by the start of reading: no type may read it.
inline const QByteArray kLeadIn("340 kg\r\n");

}  // namespace indicator
