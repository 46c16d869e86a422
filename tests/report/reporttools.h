#pragma once
#include <QByteArray>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <map>

// Outside readers of what the engine wrote: pdftotext and pdftoppm (poppler-utils),
// ZXingReader (zxing-cpp-tools), unrtf, unzip.
inline QByteArray runTool(const QString& program, const QStringList& args,
                          int* exitCode = nullptr) {
  QProcess p;
  p.start(program, args);
  p.waitForFinished(60000);
  if (exitCode) *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  return p.readAllStandardOutput();
}

inline QString pdfText(const QString& pdf) {
  return QString::fromUtf8(
      runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}));
}

inline int pdfPageCount(const QString& pdf) {
  const QString info = QString::fromUtf8(runTool(QStringLiteral("pdfinfo"), {pdf}));
  for (const QString& line : info.split(QLatin1Char('\n')))
    if (line.startsWith(QLatin1String("Pages:"))) return line.mid(6).trimmed().toInt();
  return -1;
}

// The text of an RTF file as unrtf reads it (its HTML output keeps every letter as a
// character reference); each tag becomes a line break.
inline QString rtfText(const QString& rtf, int* exitCode = nullptr) {
  QString html = QString::fromUtf8(
      runTool(QStringLiteral("unrtf"), {QStringLiteral("--html"), rtf}, exitCode));
  const int body = html.indexOf(QLatin1String("<body"));
  if (body >= 0) html = html.mid(body);
  html.replace(QRegularExpression(QStringLiteral("<[^>]*>")), QStringLiteral("\n"));
  QString out;
  static const QRegularExpression ref(QStringLiteral("&#(\\d+);|&(amp|lt|gt|quot|nbsp);"));
  int pos = 0;
  for (auto it = ref.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    out += html.mid(pos, m.capturedStart() - pos);
    if (!m.captured(1).isEmpty())
      out += QChar(m.captured(1).toInt());
    else if (m.captured(2) == QLatin1String("amp"))
      out += QLatin1Char('&');
    else if (m.captured(2) == QLatin1String("lt"))
      out += QLatin1Char('<');
    else if (m.captured(2) == QLatin1String("gt"))
      out += QLatin1Char('>');
    else if (m.captured(2) == QLatin1String("quot"))
      out += QLatin1Char('"');
    else
      out += QLatin1Char(' ');
    pos = m.capturedEnd();
  }
  return out + html.mid(pos);
}

// Cells of the first sheet of an .xlsx: reference -> (type, value), strings resolved.
inline std::map<QString, std::pair<QString, QString>> sheetCells(const QString& xlsx) {
  const QByteArray shared =
      runTool(QStringLiteral("unzip"),
              {QStringLiteral("-p"), xlsx, QStringLiteral("xl/sharedStrings.xml")});
  QStringList strings;
  QXmlStreamReader sr(shared);
  while (!sr.atEnd())
    if (sr.readNext() == QXmlStreamReader::StartElement && sr.name() == QLatin1String("t"))
      strings << sr.readElementText();
  std::map<QString, std::pair<QString, QString>> cells;
  QXmlStreamReader xr(
      runTool(QStringLiteral("unzip"),
              {QStringLiteral("-p"), xlsx, QStringLiteral("xl/worksheets/sheet1.xml")}));
  QString ref, type;
  while (!xr.atEnd()) {
    xr.readNext();
    if (xr.isStartElement() && xr.name() == QLatin1String("c")) {
      ref = xr.attributes().value(QLatin1String("r")).toString();
      type = xr.attributes().value(QLatin1String("t")).toString();
    } else if (xr.isStartElement() && xr.name() == QLatin1String("v")) {
      QString v = xr.readElementText();
      if (type == QLatin1String("s")) v = strings.value(v.toInt());
      cells[ref] = {type.isEmpty() ? QStringLiteral("n") : type, v};
    }
  }
  return cells;
}
