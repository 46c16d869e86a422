#include "core/sy_util_recents.h"
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include "core/sy_util_codepage.h"
#include "core/sy_util_ini.h"
#include "core/sy_util_text.h"

namespace sy_util {

namespace {
const char* const kKeys[RecentKeyCount] = {
    "COMPANYNAZ",        "COMPANYPATH",        "COMPANYPROVIDER", "COMPANYDRIVER",
    "COMPANYDATASOURCE", "COMPANYINITCATALOG", "COMPANYUSERNAME", "COMPANYPASSWORD",
    "COMPANYSSLMODE",    "COMPANYSSLROOTCERT", "COMPANYARHIVA",   "COMPANYDEF"};

bool optional(int key) {
  return key == RecentSslMode || key == RecentSslRootCert;
}

// The value of the line for that key, or false when the line holds another key.
bool valueOf(const QString& line, const char* key, QString* value) {
  const QLatin1String k(key);
  if (!line.startsWith(k)) return false;
  qsizetype i = k.size();
  while (i < line.size() && (line[i] == QLatin1Char(' ') || line[i] == QLatin1Char('\t'))) ++i;
  if (i >= line.size() || line[i] != QLatin1Char('=')) return false;
  *value = line.mid(i + 1).trimmed();
  return true;
}
}  // namespace

const char* RecentKeyName(int key) {
  return key >= 0 && key < RecentKeyCount ? kKeys[key] : "";
}

QStringList RecentLines(const QString& file) {
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return IniFile::fromBytes(f.readAll()).lines();
}

QVector<RecentEntry> ParseRecents(const QStringList& lines) {
  QVector<RecentEntry> entries;
  RecentEntry block(RecentKeyCount);
  bool started = false;
  for (const QString& line : lines) {
    for (int k = 0; k < RecentKeyCount; ++k) {
      QString value;
      if (!valueOf(line, kKeys[k], &value)) continue;
      block[k] = value;
      started = true;
      break;
    }
    if (line.startsWith(QLatin1String(kKeys[RecentDef]))) {
      entries << block;
      block = RecentEntry(RecentKeyCount);
      started = false;
    }
  }
  if (started) entries << block;
  return entries;
}

bool WriteRecents(const QString& file, const QVector<RecentEntry>& entries, QString* error) {
  const auto refuse = [&](const QString& why) {
    if (error) *error = why;
    return false;
  };
  QString text;
  const qsizetype count = std::max<qsizetype>(entries.size(), 1);
  for (qsizetype i = 0; i < count; ++i) {
    const RecentEntry e = i < entries.size() ? entries[i] : RecentEntry();
    text += QStringLiteral("[RECENT%1]\r\n").arg(i + 1);
    for (int k = 0; k < RecentKeyCount; ++k) {
      const QString value = e.value(k);
      if (HasControlChars(value) || value.size() > IniFile::MaxValueLength)
        return refuse(QStringLiteral("Vrijednost %1 firme \"%2\" nije dopuštena (kontrolni "
                                     "znakovi ili više od %3 znakova).")
                          .arg(QLatin1String(kKeys[k]), e.value(RecentNaz).left(80))
                          .arg(IniFile::MaxValueLength));
      if (optional(k) && value.isEmpty()) continue;
      text += QLatin1String(kKeys[k]) + QLatin1Char('=') + value + QStringLiteral("\r\n");
    }
  }
  // A letter windows-1250 has not would come back as "?": another name, another folder.
  const QByteArray bytes = TextToCodePage(text, CpWin1250);
  if (CodePageToText(bytes, CpWin1250) != text)
    return refuse(
        QStringLiteral("Popis firmi ima znakove kojih nema u kodnoj stranici "
                       "windows-1250."));
  // Unbuffered: a buffered QSaveFile commits a file cut short by a full disk as complete.
  QSaveFile out(file);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return refuse(out.errorString());
  if (out.write(bytes) != bytes.size()) {
    const QString why = out.errorString();
    out.cancelWriting();
    return refuse(why);
  }
  if (!out.commit()) return refuse(out.errorString());
  return true;
}

}  // namespace sy_util
