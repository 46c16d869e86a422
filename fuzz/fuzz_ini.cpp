// INI reader: any file content must read without a crash; a key written into it must read
// back as written, also after the file is encoded and read again.
#include <cstdlib>
#include "core/sy_util_ini.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  sy_util::IniFile ini = sy_util::IniFile::fromBytes(bytes);
  for (const char* key : {"style", "CurDir", "", "=", "[", ";"}) {
    if (ini.value(QStringLiteral("OPTIONS"), QString::fromLatin1(key)).size() >
        sy_util::IniFile::MaxValueLength)
      abort();
  }
  // The first line of the input as a section name, the second as a key.
  const QList<QByteArray> parts = bytes.split('\n');
  if (parts.size() >= 2) ini.value(QString::fromLatin1(parts[0]), QString::fromLatin1(parts[1]));

  ini.setValue(QStringLiteral("OPTIONS"), QStringLiteral("FUZZKEY"), QStringLiteral("v1"));
  if (ini.value(QStringLiteral("options"), QStringLiteral("fuzzkey")) != QStringLiteral("v1"))
    abort();
  const sy_util::IniFile back = sy_util::IniFile::fromBytes(ini.toBytes());
  if (back.value(QStringLiteral("Options"), QStringLiteral("FuzzKey")) != QStringLiteral("v1"))
    abort();
  return 0;
}
