#include "scalemonitor/codepage.h"
#include <iconv.h>
#include <QHash>
#include <array>

namespace libran {

namespace {

struct Table {
  std::array<char16_t, 256> chars{};
  QHash<char16_t, uchar> codes;

  Table() {
    for (int b = 0; b < 256; ++b) chars[b] = char16_t(b);
    iconv_t cd = iconv_open("UTF-16LE", "WINDOWS-1250");
    for (int b = 0x80; b < 256 && cd != iconv_t(-1); ++b) {
      char in = char(b);
      char out[4] = {};
      char* pin = &in;
      char* pout = out;
      size_t inLeft = 1, outLeft = sizeof out;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
      if (iconv(cd, &pin, &inLeft, &pout, &outLeft) != size_t(-1) && outLeft == 2)
        chars[b] = char16_t(uchar(out[0]) | (uchar(out[1]) << 8));
    }
    if (cd != iconv_t(-1)) iconv_close(cd);
    for (int b = 255; b >= 0; --b) codes.insert(chars[b], uchar(b));
  }
};

const Table& table() {
  static const Table t;
  return t;
}

}  // namespace

QString FromAnsi(QByteArrayView bytes) {
  const Table& t = table();
  QString s(bytes.size(), Qt::Uninitialized);
  QChar* out = s.data();
  for (char c : bytes) *out++ = QChar(t.chars[uchar(c)]);
  return s;
}

int AnsiCode(QChar c) {
  if (c.unicode() < 0x80) return c.unicode();
  return table().codes.value(c.unicode(), uchar('?'));
}

QByteArray ToAnsi(QStringView text) {
  QByteArray bytes;
  bytes.reserve(text.size());
  for (QChar c : text) bytes.append(char(AnsiCode(c)));
  return bytes;
}

}  // namespace libran
