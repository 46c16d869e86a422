// Code-page converters: every byte sequence of a single-byte code page comes back unchanged
// through text, any text converts without a crash, and the UTF-8/windows-1250 pair of
// conversions gives the text back.
#include <cstdlib>
#include "core/sy_util_codepage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  for (const char* cp : {sy_util::CpWin1250, sy_util::Cp852, sy_util::Cp437}) {
    const QString text = sy_util::CodePageToText(bytes, cp);
    if (sy_util::TextToCodePage(text, cp) != bytes) abort();
  }
  const QString text = sy_util::CodePageToText(bytes, sy_util::CpUtf8);
  if (sy_util::CodePageToText(sy_util::TextToCodePage(text, sy_util::CpUtf8), sy_util::CpUtf8) !=
      text)
    abort();
  for (const char* cp : {sy_util::CpWin1250, sy_util::Cp852, sy_util::Cp437, sy_util::CpUtf8})
    sy_util::TextToCodePage(text, cp);

  QString plain = text;
  plain.remove(QLatin1Char('&'));
  if (sy_util::Win1250UUtf8(sy_util::Utf8UWin1250(text)) != plain) abort();
  sy_util::TekstBezKvacica(sy_util::TekstUKodnuStranicu(sy_util::TekstU7bit(text)));
  sy_util::SadrziUtf8Parove(sy_util::HrSlovaUUtf8Parove(text));
  return 0;
}
