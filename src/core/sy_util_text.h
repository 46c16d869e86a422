#pragma once
#include <QString>
#include <QStringList>

// Fixed-width text, key and small text helpers. None of them raises or shows a message.
namespace sy_util {

// The text left-aligned in exactly width characters (cut or padded with blanks);
// a negative width gives an empty text.
QString FixLen(const QString& text, int width);
// The text right-aligned in exactly width characters; a longer text keeps its left part.
QString FixLenRight(const QString& text, int width);
// The text centred in width characters, the odd blank going by half-to-even rounding of
// the left padding; a text longer than the width gives an empty text.
QString CenterText(const QString& text, int width);

// The code that follows lastCode: the last run of digits within the first width characters
// is counted up by one, keeping its count of digits when it begins with 0 (0099 gives
// 0100); the characters around it are kept. No digit gives an empty text.
QString ZnamenkeFixLen(const QString& lastCode, int width);

// The pieces of a text (trimmed of surrounding blanks) at a separator; a piece in double
// quotes may hold one separator and loses its quotes. An empty text gives no pieces; a
// separator at the very end gives no empty last piece.
QStringList SplitText(const QString& text, const QString& separator);

// A simple e-mail check: "@", then a "." with at least one character between, no ".."
// after the "@", no "." at the end.
bool IsEmail(const QString& text);

// True when the text holds a control character (line breaks, tabs, the C1 range and the
// Unicode line and paragraph separators included): such a text is no name and has no
// place in a one-line settings value.
bool HasControlChars(const QString& text);

// A new GUID as 32 upper-case hexadecimal digits.
QString NoviGuid();

// Base64 (RFC 4648) of the text's windows-1250 bytes, and back. Blanks and line breaks in
// the Base64 text are ignored; ok is false, and the result empty, for a text that is not
// Base64: other characters, groups that are not whole (with their padding), padding inside.
QString TekstUBase64(const QString& text);
QString Base64UTekst(const QString& base64, bool* ok = nullptr);

// The digits of the text as a 32-bit number: no digit gives 1, a number that does not fit 0.
qint32 ZnamenkeUBroj(const QString& text);
// A random whole number from a to b.
qint32 SlucajniBroj(qint32 a, qint32 b);

// Whether a partner's country code names the home country: empty, "HR" or "HRV", trimmed and
// in any case. VAT treatment and customer accounts of every document go by this one rule.
bool DomesticCountry(const QString& code);

}  // namespace sy_util
