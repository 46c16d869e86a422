#pragma once
#include <QByteArray>
#include <QString>

// Code pages and the conversions of Croatian letters for printers and outside services.
namespace sy_util {

// Code-page names as iconv knows them.
inline constexpr const char* CpWin1250 = "WINDOWS-1250";
inline constexpr const char* Cp852 = "CP852";
inline constexpr const char* Cp437 = "CP437";
inline constexpr const char* CpUtf8 = "UTF-8";

// The bytes of a text in a code page; a character the code page lacks becomes "?".
// ok is false only when the code page is unknown (the result is then empty).
QByteArray TextToCodePage(const QString& text, const char* codePage, bool* ok = nullptr);
// The text of bytes in a code page. In a single-byte code page a byte that has no
// character there (0x81 in windows-1250) reads as the control character of the same
// number, as on Windows, so that converting back gives the same bytes; in UTF-8 a bad or
// cut sequence reads as U+FFFD.
QString CodePageToText(const QByteArray& bytes, const char* codePage, bool* ok = nullptr);

// The text as windows-1250 bytes, and back.
QByteArray TekstUBajtove(const QString& text);
QString BajtoviUTekst(const QByteArray& bytes);

// The conversion chosen by the workstation option Ispis_Codepage
// (1 TekstUAscii, 2 TekstU7bit, 3 TekstUKodnuStranicu, 4 TekstBezKvacica, else TekstUAscii).
QString TekstZaIspis(const QString& text);
// Croatian letters reduced to those a Western printer has.
QString TekstUAscii(const QString& text);
// Croatian letters to the 7-bit Croatian variant of ISO 646, and back.
QString TekstU7bit(const QString& text);
QString Tekst7bitUHr(const QString& text);
// Croatian letters to the character codes of the text printers' code page.
QString TekstUKodnuStranicu(const QString& text);
// Croatian letters and their 7-bit codes to plain letters.
QString TekstBezKvacica(const QString& text);

// True when the text holds the UTF-8 bytes of a Croatian letter read as windows-1250.
bool SadrziUtf8Parove(const QString& text);
// Each Croatian letter to its UTF-8 bytes read as windows-1250; "&" is dropped.
QString HrSlovaUUtf8Parove(const QString& text);
// The whole text to its UTF-8 bytes read as windows-1250; "&" is dropped.
QString Utf8UWin1250(const QString& text);
// The reverse: the windows-1250 bytes of the text read as UTF-8; "&" is dropped.
QString Win1250UUtf8(const QString& text);
// Removes "&", "''", "'", "<" and ">".
QString OcistiTekst(const QString& text);

}  // namespace sy_util
