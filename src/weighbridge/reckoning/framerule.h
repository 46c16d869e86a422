#pragma once
#include <QByteArray>
#include <QString>

namespace weighbridge {

// How the frames of one scale indicator are found in the received bytes, from the scale's
// register row (indicator type, frame length, prefix and suffix codes).
struct FrameRule {
  enum class Kind {
    Ind100,  // STX, the body (weight at positions 5 to 9), CR; also any unknown type
    Mj100,   // a line ended by CR (weight at positions 3 to 10)
    Zm510,   // a fixed length: prefix, the weight, suffix
  };

  Kind kind = Kind::Ind100;
  int length = 0;  // the whole frame, prefix and suffix included (ZM510)
  QByteArray prefix;
  QByteArray suffix;

  // The type is compared exactly ("ZM510", "MJ100"); anything else reads as IND100.
  static FrameRule FromScale(const QString& tip, int lenTxt, const QString& prefixCodes,
                             const QString& suffixCodes);

  // Why no frame can ever be found with this rule, in words for the operator; empty when
  // the rule is usable.
  QString Problem() const;
};

// The characters of a list of decimal codes such as "13,10". A piece that is no whole
// number from 0 to 255 adds nothing.
QByteArray CharsFromCodes(const QString& codes);
// Whether every piece of such a list is a whole number from 0 to 255 (an empty list is).
bool CodesValid(const QString& codes);

}  // namespace weighbridge
