#include "core/sy_util_ini.h"
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include "core/sy_util_codepage.h"
#include "core/sy_util_text.h"

namespace sy_util {

namespace {

const QByteArray kUtf8Bom("\xEF\xBB\xBF", 3);
const QByteArray kUtf16LeBom("\xFF\xFE", 2);

// Blank characters as the private-profile functions trim them (Ctrl-Z included).
bool isBlank(QChar c) {
  const char16_t u = c.unicode();
  return u == ' ' || u == '\t' || u == '\r' || u == '\n' || u == '\v' || u == '\f' || u == 0x1A;
}

QString trimmed(const QString& s) {
  qsizetype b = 0, e = s.size();
  while (b < e && isBlank(s.at(b))) ++b;
  while (e > b && isBlank(s.at(e - 1))) --e;
  return s.mid(b, e - b);
}

bool sameName(const QString& a, const QString& b) {
  return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The section name of a header line "[name]", or false when the line is no header.
bool headerName(const QString& line, QString* name) {
  const QString t = trimmed(line);
  if (!t.startsWith(QLatin1Char('['))) return false;
  const qsizetype close = t.lastIndexOf(QLatin1Char(']'));
  if (close <= 0) return false;
  if (name) *name = trimmed(t.mid(1, close - 1));
  return true;
}

// A key line "name=value"; a line without "=" is a key without value.
bool keyLine(const QString& line, QString* name, QString* value) {
  const QString t = trimmed(line);
  if (t.isEmpty()) return false;
  const qsizetype eq = t.indexOf(QLatin1Char('='));
  *name = eq < 0 ? t : trimmed(t.left(eq));
  if (value) *value = eq < 0 ? QString() : trimmed(t.mid(eq + 1));
  return true;
}

QString oneLine(QString s) {
  s.replace(QLatin1Char('\r'), QLatin1Char(' '));
  s.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return s;
}

}  // namespace

IniFile IniFile::fromBytes(const QByteArray& bytes) {
  IniFile f;
  QString text;
  if (bytes.startsWith(kUtf8Bom)) {
    f.encoding_ = Encoding::Utf8Bom;
    text = CodePageToText(bytes.mid(kUtf8Bom.size()), CpUtf8);
  } else if (bytes.startsWith(kUtf16LeBom)) {
    f.encoding_ = Encoding::Utf16LeBom;
    text = CodePageToText(bytes.mid(kUtf16LeBom.size()), "UTF-16LE");
  } else {
    text = CodePageToText(bytes, CpWin1250);
  }
  f.lines_ = text.split(QLatin1Char('\n'));
  if (!f.lines_.isEmpty() && f.lines_.last().isEmpty()) f.lines_.removeLast();
  for (QString& l : f.lines_) {
    if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
  }
  return f;
}

bool IniFile::load(const QString& path) {
  *this = IniFile();
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return false;
  *this = fromBytes(bytes);
  return true;
}

qsizetype IniFile::findSection(const QString& section) const {
  const QString want = trimmed(section);
  QString name;
  for (qsizetype i = 0; i < lines_.size(); ++i) {
    if (headerName(lines_[i], &name) && sameName(name, want)) return i;
  }
  return -1;
}

qsizetype IniFile::sectionEnd(qsizetype header) const {
  qsizetype i = header + 1;
  while (i < lines_.size() && !headerName(lines_[i], nullptr)) ++i;
  return i;
}

qsizetype IniFile::findKey(qsizetype header, const QString& key) const {
  const QString want = trimmed(key);
  const qsizetype end = sectionEnd(header);
  QString name;
  for (qsizetype i = header + 1; i < end; ++i) {
    if (keyLine(lines_[i], &name, nullptr) && sameName(name, want)) return i;
  }
  return -1;
}

QString IniFile::value(const QString& section, const QString& key) const {
  if (trimmed(key).isEmpty()) return QString();
  const qsizetype header = findSection(section);
  if (header < 0) return QString();
  const qsizetype k = findKey(header, key);
  if (k < 0) return QString();
  QString name, v;
  keyLine(lines_[k], &name, &v);
  if (v.size() > 1 && (v.front() == QLatin1Char('"') || v.front() == QLatin1Char('\'')) &&
      v.back() == v.front())
    v = v.mid(1, v.size() - 2);
  return v.left(MaxValueLength);
}

bool IniFile::setValue(const QString& section, const QString& key, const QString& value) {
  if (value.size() > MaxValueLength || HasControlChars(value)) {
    refused_ = true;
    return false;
  }
  const QString sec = trimmed(oneLine(section));
  const QString k = trimmed(oneLine(key));
  const QString& v = value;
  const qsizetype header = findSection(sec);
  if (header < 0) {
    lines_ << QLatin1Char('[') + sec + QLatin1Char(']') << k + QLatin1Char('=') + v;
    return true;
  }
  const qsizetype at = findKey(header, k);
  if (at >= 0) {
    QString name;
    keyLine(lines_[at], &name, nullptr);
    lines_[at] = name + QLatin1Char('=') + v;
    return true;
  }
  // After the last line of the section that is not blank, before the blank lines that
  // part it from the next one.
  qsizetype insertAt = sectionEnd(header);
  while (insertAt > header + 1 && trimmed(lines_[insertAt - 1]).isEmpty()) --insertAt;
  lines_.insert(insertAt, k + QLatin1Char('=') + v);
  return true;
}

QByteArray IniFile::toBytes() const {
  QString text = lines_.join(QStringLiteral("\r\n"));
  if (!lines_.isEmpty()) text += QStringLiteral("\r\n");
  switch (encoding_) {
    case Encoding::Utf8Bom:
      return kUtf8Bom + TextToCodePage(text, CpUtf8);
    case Encoding::Utf16LeBom:
      return kUtf16LeBom + TextToCodePage(text, "UTF-16LE");
    case Encoding::Win1250:
      break;
  }
  return TextToCodePage(text, CpWin1250);
}

bool IniFile::save(const QString& path) const {
  QSaveFile file(path);
  // Unbuffered: a buffered QSaveFile commits a file cut short by a full disk as complete.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
  const QByteArray bytes = toBytes();
  if (file.write(bytes) != bytes.size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

QString ReadIni(const QString& section, const QString& key, const QString& file) {
  IniFile ini;
  if (!ini.load(file)) return QString();
  return ini.value(section, key.toLower());
}

bool WriteIni(const QString& section, const QString& key, const QString& value,
              const QString& file) {
  return ChangeIni(file, [&](IniFile& ini) { ini.setValue(section, key.toUpper(), value); });
}

bool ChangeIni(const QString& file, const std::function<void(IniFile&)>& change) {
  // Two running programs share "Options.dat": one rewrite at a time, so neither loses the
  // other's key.
  QLockFile lock(file + QStringLiteral(".lock"));
  if (!lock.tryLock(2000)) return false;
  IniFile ini;
  if (!ini.load(file) && QFileInfo::exists(file)) return false;
  change(ini);
  return !ini.refused() && ini.save(file);
}

}  // namespace sy_util
