#include "dbtools/exchange/textsource.h"
#include <QFile>
#include <QStringDecoder>
#include "core/sy_util_codepage.h"

namespace exchange {

namespace {

constexpr qint64 kMaxBytes = qint64(1) << 30;

bool isValidUtf8(const QByteArray& bytes, bool* hasHigh) {
  *hasHigh = false;
  for (const char c : bytes)
    if (uchar(c) >= 0x80) {
      *hasHigh = true;
      break;
    }
  if (!*hasHigh) return true;
  QStringDecoder d(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  (void)QString(d.decode(bytes));
  return !d.hasError();
}

// A character that no text of ours holds: a sign of a file in another code page.
bool isForeign(QChar c) {
  return (c.unicode() < 0x20 && c != u'\t') || c == QChar::ReplacementCharacter ||
         (c.unicode() >= 0x80 && c.unicode() < 0xA0);
}

}  // namespace

TextSource::TextSource(const QString& path, const SourceOptions& options)
    : RowSource(path), options_(options) {}

bool TextSource::open() {
  error_.clear();
  fields_.clear();
  row_ = 0;
  QFile f(path_);
  if (!f.open(QIODevice::ReadOnly))
    return fail(messageFile(QStringLiteral("ne može se otvoriti (%1)").arg(f.errorString())));
  // The text is held whole while it is read: a file far beyond any list is refused.
  if (f.size() > kMaxBytes)
    return fail(messageFile(QStringLiteral("datoteka je veća od %1 MB").arg(kMaxBytes >> 20)));
  QByteArray bytes = f.readAll();
  if (bytes.startsWith("\xEF\xBB\xBF")) {
    used_ = CodePage::Utf8;
    text_ = QString::fromUtf8(bytes.mid(3));
  } else if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
    QStringDecoder d(bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE
                                                  : QStringDecoder::Utf16BE);
    used_ = CodePage::Utf8;
    text_ = d.decode(bytes.mid(2));
  } else {
    bool high = false;
    const bool utf8 = isValidUtf8(bytes, &high);
    used_ = options_.codePage != CodePage::Auto ? options_.codePage
            : (utf8 && high)                    ? CodePage::Utf8
                                                : CodePage::Win1250;
    text_ = used_ == CodePage::Utf8 ? QString::fromUtf8(bytes)
                                    : sy_util::CodePageToText(bytes, sy_util::CpWin1250);
  }
  pos_ = 0;
  line_ = 0;
  const qsizetype eol = text_.indexOf(u'\n');
  const QStringView first = QStringView(text_).left(eol < 0 ? text_.size() : eol);
  sep_ = first.contains(u'\t') ? u'\t' : first.contains(u';') ? u';' : u',';
  QStringList names;
  if (!readRecord(names, nullptr)) {
    if (!error_.isEmpty()) return false;
    return fail(messageFile(QStringLiteral("datoteka je prazna")));
  }
  for (int i = 0; i < names.size(); ++i) {
    for (const QChar c : names[i])
      if (isForeign(c))
        return fail(messageAt(row_, i,
                              QStringLiteral("naziv polja sadrži znak koji nije tekst (datoteka "
                                             "je možda u drugoj kodnoj stranici)")));
    fields_ << names[i].trimmed();
  }
  return true;
}

bool TextSource::readRecord(QStringList& out, QVector<int>*) {
  out.clear();
  const qsizetype n = text_.size();
  if (pos_ >= n) return false;
  row_ = line_ + 1;
  const QChar* d = text_.constData();
  for (;;) {
    if (pos_ < n && d[pos_] == u'"') {
      // A quoted value: separators, line breaks and doubled quotes inside.
      QString field;
      ++pos_;
      for (;;) {
        if (pos_ >= n)
          return fail(messageAt(row_, int(out.size()), QStringLiteral("navodnik nije zatvoren")));
        const QChar c = d[pos_++];
        if (c == u'"') {
          if (pos_ < n && d[pos_] == u'"') {
            field += u'"';
            ++pos_;
            continue;
          }
          break;
        }
        if (c == u'\n') ++line_;
        field += c;
      }
      // Whatever follows the closing quote up to the separator belongs to the value.
      const qsizetype start = pos_;
      while (pos_ < n && d[pos_] != sep_ && d[pos_] != u'\n') ++pos_;
      qsizetype end = pos_;
      if (end > start && d[end - 1] == u'\r') --end;
      field += QStringView(d + start, end - start);
      out << field;
    } else {
      const qsizetype start = pos_;
      while (pos_ < n && d[pos_] != sep_ && d[pos_] != u'\n') ++pos_;
      qsizetype end = pos_;
      if (end > start && d[end - 1] == u'\r') --end;
      out << QString(d + start, end - start);
    }
    if (pos_ < n && d[pos_] == sep_) {
      ++pos_;
      continue;
    }
    if (pos_ < n) ++pos_;  // the line break
    break;
  }
  ++line_;
  return true;
}

bool TextSource::next(QVector<QVariant>& values) {
  QStringList parts;
  for (;;) {
    if (!readRecord(parts, nullptr)) return false;
    if (!(parts.size() == 1 && parts[0].isEmpty())) break;  // a blank line
  }
  if (parts.size() > fields_.size())
    return failAt(int(fields_.size()),
                  QStringLiteral("redak ima više vrijednosti (%1) nego polja (%2)")
                      .arg(parts.size())
                      .arg(fields_.size()));
  values.resize(fields_.size());
  for (int i = 0; i < fields_.size(); ++i) {
    if (i >= parts.size() || parts[i].isEmpty()) {
      values[i] = QVariant();
      continue;
    }
    const QString& v = parts[i];
    for (const QChar c : v)
      if (c.unicode() < 0x20 ? (c != u'\t' && c != u'\n' && c != u'\r') : isForeign(c))
        return failAt(i, QStringLiteral("vrijednost sadrži znak koji nije tekst (datoteka je "
                                        "možda u drugoj kodnoj stranici)"));
    values[i] = v;
  }
  return true;
}

int TextSource::progress() const {
  return text_.isEmpty() ? 100 : int(pos_ * 100 / text_.size());
}

}  // namespace exchange
