#pragma once
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>
#include "weighbridge/reckoning/framerule.h"

namespace weighbridge {

// What the weighing dialogs show of one complete frame.
struct ScaleReading {
  QString check = QStringLiteral("0");    // the frame's text for the check label
  QString display = QStringLiteral("0");  // the weight field of the frame, trimmed of blanks
  std::optional<double> weight;           // the display as a number, when it is one
};

// The reading of a complete frame that the rule's scanner gave: the weight field at the
// type's positions (IND100 body 5 to 9, MJ100 line 3 to 10, ZM510 between prefix and
// suffix). Texts are windows-1250, as the indicator sends them.
ScaleReading ReadFrame(const FrameRule& rule, QByteArrayView frame);

// The indicator's number as it sends it, read the same on every workstation: an optional
// sign, blanks after it allowed, digits with at most one decimal mark ("." or ","),
// nothing else. "+01234" is 1234, "-50" is -50, "1.234" and "1,234" are 1.234;
// "12 340", "1.234.5", "" and "OL" are no number.
std::optional<double> ReadIndicatorNumber(QStringView text);

}  // namespace weighbridge
