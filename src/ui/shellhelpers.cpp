#include "ui/shellhelpers.h"
#include <libxml/parser.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlschemas.h>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUrl>
#include "core/appcontext.h"

namespace sy_util {

namespace {
constexpr int kShellOk = 33;
constexpr int kErrBase = -2147220456;
}  // namespace

ShellError ShellErrorFromCode(int code) {
  ShellError e;
  e.source = QCoreApplication::applicationName() + QStringLiteral(".GShell");
  switch (code) {
    case 0:
    case 8:
      e.number = 7;
      e.description = QStringLiteral("Out of memory");
      break;
    case 2:
      e.number = 53;
      e.description = QStringLiteral("File not found");
      break;
    case 3:
      e.number = 76;
      e.description = QStringLiteral("Path not found");
      break;
    case 5:
      e.number = 75;
      e.description = QStringLiteral("Path/file access error");
      break;
    case 11:
      e.number = kErrBase + code;
      e.description = QStringLiteral("The executable file is invalid or corrupt");
      break;
    case 26:
      e.number = 75;
      e.description = QStringLiteral("A sharing violation occurred.");
      break;
    case 27:
      e.number = kErrBase + code;
      e.description = QStringLiteral("This file type does not have a valid file association.");
      break;
    case 28:
      e.number = 286;
      e.description = QStringLiteral(
          "The file could not be opened due to time out. Please try again in a moment.");
      break;
    case 29:
      e.number = 285;
      e.description = QStringLiteral(
          "The file could not be opened because the DDE transaction failed. Please try again in a "
          "moment.");
      break;
    case 30:
      e.number = 285;
      e.description = QStringLiteral(
          "The file could not be opened because the target application is busy. Please try again "
          "in a moment.");
      break;
    case 31:
      e.number = kErrBase + code;
      e.description = QStringLiteral("No application is associated with this file type.");
      break;
    case 32:
      e.number = 48;
      e.description = QStringLiteral("The specified dynamic-link library was not found.");
      break;
    default:
      e.number = kErrBase + code;
      e.description = QStringLiteral(
          "An error occurred occurred whilst trying to open or print the selected file.");
  }
  return e;
}

namespace {

int shellOpenCode(const QString& file, const QString& parameters, const QString& workDir) {
  const QUrl url(file);
  if (url.isValid() && url.scheme().size() > 1 && !QFileInfo(file).isAbsolute()) {
    // A web or mail address.
    return QDesktopServices::openUrl(url) ? kShellOk : 31;
  }
  QString program = file;
  QFileInfo fi(file);
  if (!fi.exists()) {
    if (!file.contains(QLatin1Char('/'))) program = QStandardPaths::findExecutable(file);
    if (program.isEmpty() || !QFileInfo::exists(program)) return fi.absoluteDir().exists() ? 2 : 3;
    fi = QFileInfo(program);
  }
  if (fi.isFile() && fi.isExecutable()) {
    if (!QProcess::startDetached(fi.absoluteFilePath(), QProcess::splitCommand(parameters),
                                 workDir.isEmpty() ? fi.absolutePath() : workDir))
      return 11;
    return kShellOk;
  }
  if (!fi.isReadable()) return 5;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(fi.absoluteFilePath())) ? kShellOk : 31;
}

}  // namespace

bool ShellOpen(const QString& file, int /*showCmd*/, const QString& parameters,
               const QString& workDir, QString& /*verb*/, QWidget* /*owner*/, ShellError* error) {
  const int code = shellOpenCode(file, parameters, workDir);
  if (code > 32) return true;
  if (error) *error = ShellErrorFromCode(code);
  return false;
}

int ShellOtvori(const QString& file) {
  return shellOpenCode(file, QString(), QString());
}

namespace {
bool openInViewer(const QString& path, const QString& viewer) {
  QString verb = QStringLiteral("open");
  if (viewer.isEmpty()) return ShellOpen(path, 3, QString(), QString(), verb);
  return ShellOpen(viewer, 3, QLatin1Char('"') + path + QLatin1Char('"'), QString(), verb);
}
}  // namespace

bool OpenPdf(const QString& path, const QString& viewer) {
  return openInViewer(path, viewer);
}
bool OpenXml(const QString& path, const QString& viewer) {
  return openInViewer(path, viewer);
}

namespace {

void failMessage(const QString& description) {
  app().msg.MsgBox(
      QStringLiteral("\n") + description + QStringLiteral("\nVALIDACIJA DATOTEKE NIJE USPJELA!"),
      SyLibClsMsg::Exclamation, QString());
}

// Byte offset of a line and column in the file, for the "FilePos:" line.
qint64 filePosition(const QString& path, int line, int column) {
  QFile f(path);
  if (line <= 0 || !f.open(QIODevice::ReadOnly)) return 0;
  qint64 pos = 0;
  for (int l = 1; l < line && !f.atEnd(); ++l) pos += f.readLine().size();
  return pos + std::max(column, 1);
}

struct FirstError {
  bool set = false;
  int code = 0;
  QString message;
  int line = 0;
  int column = 0;
};

void collect(void* ctx, const xmlError* e) {
  auto* first = static_cast<FirstError*>(ctx);
  if (first->set || !e) return;
  first->set = true;
  first->code = e->code;
  first->message = QString::fromUtf8(e->message).trimmed();
  first->line = e->line;
  first->column = e->int2;
}

// Outside references may be read from local files only.
class NoNetwork {
 public:
  NoNetwork() : old_(xmlGetExternalEntityLoader()) {
    xmlSetExternalEntityLoader(xmlNoNetExternalEntityLoader);
  }
  ~NoNetwork() { xmlSetExternalEntityLoader(old_); }

 private:
  xmlExternalEntityLoader old_;
};

}  // namespace

bool ValidirajXml(const QString& xmlPath, const QString& xsdPath) {
  NoNetwork guard;
  const QByteArray xsdName = QFile::encodeName(xsdPath);
  xmlDocPtr xsdDoc = QFileInfo(xsdPath).isReadable()
                         ? xmlReadFile(xsdName.constData(), nullptr, XML_PARSE_NONET)
                         : nullptr;
  if (!xsdDoc) {
    app().msg.MsgBox(QStringLiteral("\nUčitavanje XSD datoteke ") + xsdPath +
                         QStringLiteral(" nije uspjelo!\nVALIDACIJA DATOTEKE NIJE USPJELA!\n"),
                     SyLibClsMsg::Exclamation, QString());
    return false;
  }
  FirstError schemaError;
  xmlSchemaParserCtxtPtr pctx = xmlSchemaNewDocParserCtxt(xsdDoc);
  xmlSchemaSetParserStructuredErrors(pctx, reinterpret_cast<xmlStructuredErrorFunc>(collect),
                                     &schemaError);
  xmlSchemaPtr schema = xmlSchemaParse(pctx);
  xmlSchemaFreeParserCtxt(pctx);
  if (!schema) {
    xmlFreeDoc(xsdDoc);
    failMessage(schemaError.set ? schemaError.message : QStringLiteral("Schema not loaded"));
    return false;
  }
  bool ok = false;
  if (!QFileInfo(xmlPath).isReadable()) {
    failMessage(QStringLiteral("File not found"));
  } else {
    FirstError err;
    xmlSchemaValidCtxtPtr vctx = xmlSchemaNewValidCtxt(schema);
    xmlSchemaSetValidStructuredErrors(vctx, reinterpret_cast<xmlStructuredErrorFunc>(collect),
                                      &err);
    // Parse errors of the document itself arrive through the same handler.
    xmlSetStructuredErrorFunc(&err, reinterpret_cast<xmlStructuredErrorFunc>(collect));
    const QByteArray xmlName = QFile::encodeName(xmlPath);
    xmlDocPtr doc = xmlReadFile(xmlName.constData(), nullptr, XML_PARSE_NONET);
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    const int rc = doc ? xmlSchemaValidateDoc(vctx, doc) : -1;
    if (doc && rc == 0) {
      ok = true;
      app().msg.MsgBox(
          QStringLiteral(
              "\nXML datoteka je validirana prema važećoj XSD šemi.\nXML datoteka je ispravna!"),
          SyLibClsMsg::Information, QString());
    } else {
      app().msg.MsgBox(
          QStringLiteral("\nErrorCode:%1\nReason: %2\nFilePos: %3\nLinija: %4\nKolona: %5\n\n"
                         "VALIDACIJA DATOTEKE NIJE USPJELA!")
              .arg(err.code)
              .arg(err.message)
              .arg(filePosition(xmlPath, err.line, err.column))
              .arg(err.line)
              .arg(err.column),
          SyLibClsMsg::Exclamation, QString());
    }
    if (doc) xmlFreeDoc(doc);
    xmlSchemaFreeValidCtxt(vctx);
  }
  xmlSchemaFree(schema);
  xmlFreeDoc(xsdDoc);
  return ok;
}

bool ProcesPokrenut(const QString& name) {
  if (name.isEmpty()) return false;
  const QDir proc(QStringLiteral("/proc"));
  for (const QString& pid : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    bool numeric = false;
    pid.toInt(&numeric);
    if (!numeric) continue;
    QFile cmd(proc.filePath(pid + QStringLiteral("/cmdline")));
    if (!cmd.open(QIODevice::ReadOnly)) continue;
    const QByteArray argv0 = cmd.readAll().split('\0').value(0);
    if (!argv0.isEmpty() && QFileInfo(QFile::decodeName(argv0)).fileName() == name) return true;
    QFile comm(proc.filePath(pid + QStringLiteral("/comm")));
    if (comm.open(QIODevice::ReadOnly) && QString::fromLocal8Bit(comm.readAll()).trimmed() == name)
      return true;
  }
  return false;
}

QString VerzijaWindowsa() {
  const QString name = QSysInfo::prettyProductName();
  return name.isEmpty() ? QStringLiteral("Unable to identify your version of Windows.") : name;
}

}  // namespace sy_util
