#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

// Mail messages as the system writes them: plain text, addresses checked so that nothing
// typed into a box can add a header line.
namespace mail {

struct Message {
  QString fromName;  // may be empty
  QString fromAddress;
  QStringList to;
  QString subject;
  QString body;  // line breaks of any kind
};

// A single address "local@domain" of printable ASCII: no blanks, line breaks, angle
// brackets, commas or quotes, a domain of letters, digits and hyphens with a dot.
bool ValidAddress(const QString& address);
// Why the message cannot be sent (an address that is not valid, a line break in the
// subject or the sender's name), or an empty text.
QString CheckMessage(const Message& m);

// The date of a header line (RFC 5322): "Thu, 13 Feb 2025 14:05:09 +0100", English names,
// the offset of the time given.
QString DateHeader(const QDateTime& when);

// The whole message (header and text, CR LF line ends) of a checked message: UTF-8 text,
// quoted-printable where it is not plain short ASCII lines; non-ASCII header words encoded.
QByteArray BuildMessage(const Message& m, const QDateTime& when, const QString& messageId);

// The message the Gmail API is given: the multipart text of the mail sending, one text part
// in "us-ascii"; From is the address's local part and the address in angle brackets.
QByteArray GmailMessage(const Message& m, const QDateTime& when, const QString& messageId);
// The request body of the Gmail API's send: { "raw" : "<Base64 of the message>" } and CR LF.
QByteArray GmailBody(const QByteArray& message);

// Base64 (RFC 4648, "+" and "/", "=" padding) on one line.
QString EncBase64(const QByteArray& bytes);
// A whole number from minVal to maxVal: minVal + (maxVal - minVal) times a random fraction
// of [0, 1), rounded half to even, drawn again when outside the range.
qint32 RandomNumber(qint32 minVal, qint32 maxVal);
// n letters and digits.
QString GenerateRandomString(qint32 n);
// "1" and 15 letters and digits.
QString NewMessageId();

}  // namespace mail
