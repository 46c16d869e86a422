#include "core/sy_util_codepage.h"
#include <iconv.h>
#include <cerrno>
#include <cstring>
#include <initializer_list>
#include <utility>
#include "core/appcontext.h"

namespace sy_util {

namespace {

const iconv_t kNoConv = reinterpret_cast<iconv_t>(-1);
const size_t kFailed = static_cast<size_t>(-1);

class Iconv {
 public:
  Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Iconv() {
    if (ok()) iconv_close(cd_);
  }
  Iconv(const Iconv&) = delete;
  Iconv& operator=(const Iconv&) = delete;
  bool ok() const { return cd_ != kNoConv; }
  iconv_t get() const { return cd_; }

 private:
  iconv_t cd_;
};

bool isUtf8(const char* codePage) {
  return qstricmp(codePage, "UTF-8") == 0 || qstricmp(codePage, "UTF8") == 0;
}

int utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;
}

void appendUtf8(QByteArray& out, char32_t c) {
  out.append(QString::fromUcs4(&c, 1).toUtf8());
}

// Runs iconv over the whole input; onError is called at each byte sequence iconv refuses
// (EILSEQ, or EINVAL at a cut end) and returns how many input bytes to pass over.
template <typename OnError>
QByteArray convert(iconv_t cd, const QByteArray& in, OnError onError) {
  QByteArray out;
  out.reserve(in.size() + 16);
  char* ip = const_cast<char*>(in.constData());
  size_t il = size_t(in.size());
  char buf[4096];
  while (il > 0) {
    char* op = buf;
    size_t ol = sizeof buf;
    const size_t r = iconv(cd, &ip, &il, &op, &ol);
    out.append(buf, int(op - buf));
    if (r != kFailed) break;
    if (errno == E2BIG) continue;
    size_t skip = onError(reinterpret_cast<const unsigned char*>(ip), il, out);
    if (skip == 0 || skip > il) skip = il;
    ip += skip;
    il -= skip;
  }
  char* op = buf;
  size_t ol = sizeof buf;
  iconv(cd, nullptr, nullptr, &op, &ol);
  out.append(buf, int(op - buf));
  return out;
}

// A byte of a single-byte code page that has no character there.
bool undefinedByte(const char* codePage, unsigned char b) {
  Iconv cv("UTF-8", codePage);
  if (!cv.ok()) return false;
  char in = char(b);
  char* ip = &in;
  size_t il = 1;
  char buf[8];
  char* op = buf;
  size_t ol = sizeof buf;
  return iconv(cv.get(), &ip, &il, &op, &ol) == kFailed;
}

QString mapChars(const QString& text, std::initializer_list<std::pair<char16_t, char16_t>> map) {
  QString r = text;
  for (QChar& c : r) {
    for (const auto& [from, to] : map) {
      if (c.unicode() == from) {
        c = QChar(to);
        break;
      }
    }
  }
  return r;
}

QString withoutAmpersand(const QString& text) {
  QString r = text;
  r.remove(QLatin1Char('&'));
  return r;
}

const char16_t kCroatian[] = {u'Ž', u'Š', u'Đ', u'Ć', u'Č', u'ž', u'š', u'đ', u'ć', u'č'};

// A Croatian letter as its UTF-8 bytes held as windows-1250 characters.
QString utf8Pair(char16_t letter) {
  return CodePageToText(QString(QChar(letter)).toUtf8(), CpWin1250);
}

}  // namespace

QByteArray TextToCodePage(const QString& text, const char* codePage, bool* ok) {
  Iconv cv(codePage, "UTF-8");
  if (ok) *ok = cv.ok();
  if (!cv.ok()) return {};
  const bool singleByte = !isUtf8(codePage);
  return convert(
      cv.get(), text.toUtf8(), [&](const unsigned char* p, size_t left, QByteArray& out) {
        const size_t n = std::min<size_t>(size_t(utf8Length(*p)), left);
        char32_t c = 0;
        const QString one = QString::fromUtf8(reinterpret_cast<const char*>(p), int(n));
        if (one.size() == 1) c = one.at(0).unicode();
        // A control character that stands for an unassigned byte goes back to that byte.
        if (singleByte && c >= 0x80 && c <= 0x9F && undefinedByte(codePage, (unsigned char)c))
          out.append(char(c));
        else
          out.append('?');
        return n;
      });
}

QString CodePageToText(const QByteArray& bytes, const char* codePage, bool* ok) {
  Iconv cv("UTF-8", codePage);
  if (ok) *ok = cv.ok();
  if (!cv.ok()) return {};
  const bool utf8 = isUtf8(codePage);
  const QByteArray u =
      convert(cv.get(), bytes, [&](const unsigned char* p, size_t, QByteArray& out) {
        appendUtf8(out, utf8 ? char32_t(0xFFFD) : char32_t(*p));
        return size_t(1);
      });
  return QString::fromUtf8(u);
}

QByteArray TekstUBajtove(const QString& text) {
  return TextToCodePage(text, CpWin1250);
}

QString BajtoviUTekst(const QByteArray& bytes) {
  return CodePageToText(bytes, CpWin1250);
}

QString TekstZaIspis(const QString& text) {
  switch (app().options.Ispis_Codepage) {
    case 2:
      return TekstU7bit(text);
    case 3:
      return TekstUKodnuStranicu(text);
    case 4:
      return TekstBezKvacica(text);
    default:
      return TekstUAscii(text);
  }
}

QString TekstUAscii(const QString& text) {
  return mapChars(text, {{u'Ć', u'C'}, {u'Č', u'C'}, {u'đ', u'd'}, {u'ć', u'c'}, {u'č', u'c'}});
}

QString TekstU7bit(const QString& text) {
  return mapChars(text, {{u'Ž', u'@'},
                         {u'Š', u'['},
                         {u'Đ', u'\\'},
                         {u'Ć', u']'},
                         {u'Č', u'^'},
                         {u'ž', u'`'},
                         {u'š', u'{'},
                         {u'đ', u'|'},
                         {u'ć', u'}'},
                         {u'č', u'~'}});
}

QString Tekst7bitUHr(const QString& text) {
  return mapChars(text, {{u'@', u'Ž'},
                         {u'[', u'Š'},
                         {u'\\', u'Đ'},
                         {u']', u'Ć'},
                         {u'^', u'Č'},
                         {u'`', u'ž'},
                         {u'{', u'š'},
                         {u'|', u'đ'},
                         {u'}', u'ć'},
                         {u'~', u'č'}});
}

QString TekstUKodnuStranicu(const QString& text) {
  return mapChars(text, {{u'Ž', u'\u00C4'},
                         {u'Š', u'O'},
                         {u'Đ', u'd'},
                         {u'Ć', u'A'},
                         {u'Č', u'+'},
                         {u'ž', u'\u00D7'},
                         {u'š', u'\u00DC'},
                         {u'đ', u'\u00AD'},
                         {u'ć', u'\u0160'},
                         {u'č', u'R'}});
}

QString TekstBezKvacica(const QString& text) {
  return mapChars(text, {{u'Ž', u'Z'}, {u'Š', u'S'}, {u'Đ', u'D'},  {u'Ć', u'C'}, {u'Č', u'C'},
                         {u'ž', u'z'}, {u'š', u's'}, {u'đ', u'd'},  {u'ć', u'c'}, {u'č', u'c'},
                         {u'@', u'Z'}, {u'[', u'S'}, {u'\\', u'D'}, {u']', u'C'}, {u'^', u'C'},
                         {u'`', u'z'}, {u'{', u's'}, {u'|', u'd'},  {u'}', u'c'}, {u'~', u'c'}});
}

bool SadrziUtf8Parove(const QString& text) {
  for (char16_t letter : kCroatian) {
    if (text.contains(utf8Pair(letter))) return true;
  }
  return false;
}

QString HrSlovaUUtf8Parove(const QString& text) {
  QString r;
  for (QChar c : withoutAmpersand(text)) {
    bool letter = false;
    for (char16_t l : kCroatian) letter = letter || c.unicode() == l;
    if (letter)
      r += utf8Pair(c.unicode());
    else
      r += c;
  }
  return r;
}

QString Utf8UWin1250(const QString& text) {
  bool ok = false;
  const QString r = CodePageToText(withoutAmpersand(text).toUtf8(), CpWin1250, &ok);
  return ok ? r : text;
}

// Reads every byte back, also the first three: the temporary-file form this replaces
// skipped them as if the file had a byte-order mark, which cut the start of the text.
QString Win1250UUtf8(const QString& text) {
  bool ok = false;
  const QByteArray bytes = TextToCodePage(withoutAmpersand(text), CpWin1250, &ok);
  return ok ? CodePageToText(bytes, CpUtf8) : text;
}

QString OcistiTekst(const QString& text) {
  QString r = text;
  r.remove(QLatin1Char('&'));
  r.remove(QStringLiteral("''"));
  r.remove(QLatin1Char('\''));
  r.remove(QLatin1Char('<'));
  r.remove(QLatin1Char('>'));
  return r;
}

}  // namespace sy_util
