#include "schema/sy_table_init_textfile.h"
#include <QFile>
#include <functional>
#include "core/appcontext.h"
#include "core/sy_util_codepage.h"
#include "core/sy_util_text.h"
#include "schema/sy_table_init.h"
#include "schema/sy_table_init_rows.h"
#include "schema/sy_util_settings.h"

namespace sy_table_init {
namespace {
// Bytes windows-1250 leaves undefined; a file holding one was written in another code page.
bool hasUndefinedByte(const QByteArray& b) {
  for (char ch : b) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (c == 0x00 || c == 0x81 || c == 0x83 || c == 0x88 || c == 0x90 || c == 0x98) return true;
  }
  return false;
}

// Letters written as UTF-8: windows-1250 text with Croatian letters is almost never valid UTF-8.
bool isUtf8Text(const QByteArray& b) {
  bool multiByte = false;
  for (qsizetype i = 0; i < b.size();) {
    const unsigned char c = static_cast<unsigned char>(b[i]);
    const int more = c < 0x80             ? 0
                     : (c & 0xE0) == 0xC0 ? 1
                     : (c & 0xF0) == 0xE0 ? 2
                     : (c & 0xF8) == 0xF0 ? 3
                                          : -1;
    if (more < 0 || (more == 1 && c < 0xC2) || i + more >= b.size() + (more ? 0 : 1)) return false;
    for (int k = 1; k <= more; ++k)
      if ((static_cast<unsigned char>(b[i + k]) & 0xC0) != 0x80) return false;
    multiByte = multiByte || more > 0;
    i += more + 1;
  }
  return multiByte;
}

// Croatian letters written in the DOS code page 852: bytes that are Croatian letters there
// (č ć ž š Č Ć Ž) and odd signs in windows-1250, outnumbering windows-1250's own Croatian letters.
bool isCp852Text(const QByteArray& b) {
  int dos = 0, ansi = 0;
  for (char ch : b) {
    switch (static_cast<unsigned char>(ch)) {
      case 0x9F:
      case 0x86:
      case 0xA7:
      case 0xE7:
      case 0xAC:
      case 0x8F:
      case 0xA6:
        ++dos;
        break;
      case 0x8A:
      case 0x8E:
      case 0x9A:
      case 0x9E:
      case 0xC6:
      case 0xC8:
      case 0xE8:
      case 0xF0:
        ++ansi;
        break;
      default:
        break;
    }
  }
  return dos > ansi;
}
}  // namespace

QString InitFilePath(const QString& table) {
  return app().systemDir + QStringLiteral("/SYSTEM/INIT/") + table + QStringLiteral(".TXT");
}

InitFileContent ReadInitFile(const QString& path, const QString& header, int minFields) {
  InitFileContent c;
  QFile f(path);
  if (!f.exists() || !f.open(QIODevice::ReadOnly)) {
    c.error = InitFileError::Missing;
    return c;
  }
  const QByteArray bytes = f.readAll();
  if (bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") ||
      bytes.startsWith("\xFE\xFF") || hasUndefinedByte(bytes) || isUtf8Text(bytes) ||
      isCp852Text(bytes)) {
    c.error = InitFileError::CodePage;
    return c;
  }
  const QString text = sy_util::CodePageToText(bytes, sy_util::CpWin1250);
  const QStringList lines = text.split(QLatin1Char('\n'));
  for (int i = 0; i < lines.size(); ++i) {
    QString line = lines[i];
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    const QStringList fields = sy_util::SplitText(line, QStringLiteral("\t"));
    if (fields.isEmpty() || fields.first() == header) continue;
    if (fields.size() < minFields) {
      c.error = InitFileError::ShortLine;
      c.line = i + 1;
      c.rows.clear();
      return c;
    }
    c.rows << fields;
  }
  if (c.rows.isEmpty()) c.error = InitFileError::Empty;
  return c;
}

void ReportInitFile(const QString& path, const InitFileContent& content) {
  QString why;
  switch (content.error) {
    case InitFileError::None:
      return;
    case InitFileError::Missing:
      why = QStringLiteral(" nije pronađena!");
      break;
    case InitFileError::Empty:
      why = QStringLiteral(" nema redova za učitavanje!");
      break;
    case InitFileError::CodePage:
      why = QStringLiteral(" nije zapisana u kodnoj stranici windows-1250!");
      break;
    case InitFileError::ShortLine:
      why =
          QStringLiteral(" ima nepotpun redak ") + QString::number(content.line) + QLatin1Char('!');
      break;
  }
  Report([text = QStringLiteral("Init datoteka:") + path + why] {
    app().msg.MsgBox(text, SyLibClsMsg::Exclamation, app().appTitle);
  });
}

namespace {
struct FileField {
  const char* column;
  int width;  // first characters kept; 0 keeps the whole field
};

// Loads a file whose fields map one to one onto columns; extra fields are ignored.
bool LoadFile(SyLibClsDataBase& db, const QString& fileTable, const QString& table,
              const char* header, const char* key, const std::vector<FileField>& fields,
              const std::function<void(const QStringList&, QVariantList&)>& more = {},
              const QStringList& moreColumns = {}) {
  const QString path = InitFilePath(fileTable);
  const InitFileContent content =
      ReadInitFile(path, QString::fromLatin1(header), int(fields.size()));
  if (content.error != InitFileError::None) {
    ReportInitFile(path, content);
    return false;
  }
  RowLoad load;
  load.table = table;
  load.key = QString::fromLatin1(key).split(QLatin1Char('+'));
  for (const FileField& f : fields) load.columns << QString::fromLatin1(f.column);
  load.columns << moreColumns;
  load.rows.reserve(content.rows.size());
  for (const QStringList& line : content.rows) {
    QVariantList values;
    for (size_t i = 0; i < fields.size(); ++i)
      values << (fields[i].width > 0 ? line[int(i)].left(fields[i].width) : line[int(i)]);
    if (more) more(line, values);
    load.rows << values;
  }
  return WriteRows(db, load, QStringLiteral("Init") + fileTable);
}
}  // namespace

bool InitDPTT(SyLibClsDataBase& db) {
  const QString t = QStringLiteral("DPTT");
  return LoadFile(db, t, t, "DPTT_BROJ", "DPTT_BROJ+DPTT_NASELJE",
                  {{"DPTT_BROJ", 5},
                   {"DPTT_NAZIV", 40},
                   {"DPTT_NASELJE", 40},
                   {"DPTT_ZUPANIJA", 40},
                   {"DPTT_DATUM", 0}});
}

bool InitFKON(SyLibClsDataBase& db) {
  const QString suffix = sy_util::FkonSufiks();
  const QString login = app().session.user.SUSR_LOG;
  const QString stamp = Timestamp();
  return LoadFile(
      db, QStringLiteral("FKON"), QStringLiteral("FKON") + suffix, "FKON_SIF", "FKON_SIF",
      {{"FKON_SIF", 8}, {"FKON_NAZ", 250}},
      [&](const QStringList& line, QVariantList& values) {
        const QString& code = line[0];
        values << (code.trimmed().size() <= 3 ? 0 : 1);
        values << (code == QLatin1String("1200") || code == QLatin1String("2200") ? 1 : 0);
        values << login << stamp;
      },
      {QStringLiteral("FKON_TIP"), QStringLiteral("FKON_ANA"), QStringLiteral("FKON_USR"),
       QStringLiteral("FKON_TIMESTAMP")});
}

bool InitDZSNKD(SyLibClsDataBase& db) {
  const QString t = QStringLiteral("DZSNKD");
  return LoadFile(db, t, t, "DZSNKD_R1", "DZSNKD_SIF",
                  {{"DZSNKD_R1", 1},
                   {"DZSNKD_R2", 2},
                   {"DZSNKD_R3", 3},
                   {"DZSNKD_R4", 4},
                   {"DZSNKD_R5", 5},
                   {"DZSNKD_SIF", 10},
                   {"DZSNKD_NAZ1", 125},
                   {"DZSNKD_NAZ2", 125},
                   {"DZSNKD_NAZ3", 125},
                   {"DZSNKD_NAZ4", 125},
                   {"DZSNKD_NAZ5", 125}});
}

bool InitDZSKPD(SyLibClsDataBase& db) {
  const QString t = QStringLiteral("DZSKPD");
  return LoadFile(db, t, t, "DZSKPD_R1", "DZSKPD_SIF",
                  {{"DZSKPD_R1", 1},
                   {"DZSKPD_R2", 2},
                   {"DZSKPD_R3", 3},
                   {"DZSKPD_R4", 4},
                   {"DZSKPD_R5", 5},
                   {"DZSKPD_R6", 6},
                   {"DZSKPD_SIF", 10},
                   {"DZSKPD_NAZ1", 125},
                   {"DZSKPD_NAZ2", 125},
                   {"DZSKPD_NAZ3", 125},
                   {"DZSKPD_NAZ4", 125},
                   {"DZSKPD_NAZ5", 125},
                   {"DZSKPD_NAZ6", 125}});
}
}  // namespace sy_table_init
