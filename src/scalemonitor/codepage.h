#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The ANSI code page of Libran's texts and files: windows-1250.
namespace libran {

// The text of received bytes. A byte that has no character in the code page (0x81) reads
// as the control character of the same number, so every byte keeps its code.
QString FromAnsi(QByteArrayView bytes);
// The code of a character in the code page; a character it lacks gives the code of "?".
int AnsiCode(QChar c);
// The bytes of a text; a character the code page lacks becomes "?".
QByteArray ToAnsi(QStringView text);

}  // namespace libran
