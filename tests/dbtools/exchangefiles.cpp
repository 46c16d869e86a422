#include "exchangefiles.h"
#include <gtest/gtest.h>
#include <zip.h>
#include <QFile>
#include <QProcess>

namespace exchangefiles {

bool WriteZip(const QString& path, const Parts& parts) {
  zipFile z = zipOpen64(QFile::encodeName(path).constData(), 0);
  if (!z) return false;
  bool ok = true;
  for (const auto& [name, data] : parts) {
    zip_fileinfo info{};
    ok = ok &&
         zipOpenNewFileInZip64(z, name.toUtf8().constData(), &info, nullptr, 0, nullptr, 0, nullptr,
                               Z_DEFLATED, 9, data.size() > 0xffffffffLL) == ZIP_OK &&
         zipWriteInFileInZip(z, data.constData(), unsigned(data.size())) == ZIP_OK &&
         zipCloseFileInZip(z) == ZIP_OK;
  }
  return zipClose(z, nullptr) == ZIP_OK && ok;
}

bool WriteXlsx(const QString& path, const QString& rows, const QStringList& shared,
               const QString& cellXfs, const QString& extra) {
  const QByteArray ns = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"";
  QString sst;
  for (const QString& s : shared)
    sst += s.startsWith(u'<')
               ? QStringLiteral("<si>%1</si>").arg(s)
               : QStringLiteral("<si><t xml:space=\"preserve\">%1</t></si>").arg(s.toHtmlEscaped());
  Parts parts = {
      {"[Content_Types].xml",
       "<?xml version=\"1.0\"?><Types "
       "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>"},
      {"xl/workbook.xml",
       "<?xml version=\"1.0\"?><workbook " + ns +
           " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
           "<sheets><sheet name=\"List1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
      {"xl/_rels/workbook.xml.rels",
       "<?xml version=\"1.0\"?><Relationships "
       "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
       "<Relationship Id=\"rId1\" Type=\"worksheet\" Target=\"worksheets/sheet1.xml\"/>"
       "</Relationships>"},
      {"xl/styles.xml",
       "<?xml version=\"1.0\"?><styleSheet " + ns +
           "><numFmts count=\"1\"><numFmt numFmtId=\"164\" formatCode=\"d\\.m\\.yyyy\"/></numFmts>"
           "<cellXfs>" +
           cellXfs.toUtf8() + "</cellXfs></styleSheet>"},
      {"xl/sharedStrings.xml", "<?xml version=\"1.0\"?><sst " + ns + ">" + sst.toUtf8() + "</sst>"},
      {"xl/worksheets/sheet1.xml", "<?xml version=\"1.0\"?><worksheet " + ns + "><sheetData>" +
                                       rows.toUtf8() + "</sheetData>" + extra.toUtf8() +
                                       "</worksheet>"},
  };
  return WriteZip(path, parts);
}

QString Python(const QString& script, const QStringList& args) {
  // Debian's python3, which has the packages of tools/packages.txt.
  const QString python = QFile::exists(QStringLiteral("/usr/bin/python3"))
                             ? QStringLiteral("/usr/bin/python3")
                             : QStringLiteral("python3");
  QProcess p;
  p.start(python, QStringList{QStringLiteral("-c"), script} + args);
  if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
    ADD_FAILURE() << "python3 failed: " << p.readAllStandardError().toStdString();
    return {};
  }
  return QString::fromUtf8(p.readAllStandardOutput());
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

}  // namespace exchangefiles
