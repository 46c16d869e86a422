#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QSerialPort>
#include <QString>
#include <optional>

// The reckoning of Libran's window, apart from its widgets.
namespace libran {

// The most columns the export writes a header for.
inline constexpr int MaxColumns = 16384;

struct LineSettings {
  qint32 baudRate = 9600;
  QSerialPort::Parity parity = QSerialPort::NoParity;
  QSerialPort::DataBits dataBits = QSerialPort::Data8;
  QSerialPort::StopBits stopBits = QSerialPort::OneStop;
};

// The settings text: the four texts as they stand, the parity by its first character
// ("9600", "none", "8", "1" give 9600,n,8,1).
QString SettingsText(const QString& baudRate, const QString& parity, const QString& dataBits,
                     const QString& stopBits);
// The line settings of such a text: a whole baud rate above 0, parity N, O, E, M or S in
// either case, data bits 5 to 8, stop bits 1, 1.5 or 2; anything else gives none.
std::optional<LineSettings> ParseSettings(const QString& text);

// A count typed into a box: a whole number of 0 or more, blanks around it allowed.
std::optional<qint64> ReadCount(const QString& text);
// A number typed into a box, with "." or "," as its decimal mark.
std::optional<double> ReadNumber(const QString& text);

// The last n characters of the text, all of it when it is shorter.
QString LastChars(const QString& text, qint64 n);
// The codes of the last characters ("|65|66|13|10") when the shown characters, trimmed of
// blanks, are exactly as many as the length box says (compared as its text); otherwise
// none and the codes shown stay.
std::optional<QString> CharCodes(const QString& lastChars, const QString& lengthText);

// The commas of the header row: the columns less one, rounded half to even, none below one.
int HeaderCommas(double columns);
// The export file of the received text in windows-1250: the header row (the label of the
// last "LABEL:" line and the commas), every other line as received, an empty line; each
// line ended by CR LF.
QByteArray ExportCsv(const QString& received, double columns);
// The export's file name by the pattern "d-mmmm-yy h-mm-ss" with Croatian month names.
QString ExportFileName(const QDateTime& when);

// What the received text looks like in the box: CR LF and LF break the line, a lone CR is
// not shown and other control characters show as their symbols (STX as U+2402).
QString ShownText(const QString& text);

}  // namespace libran
