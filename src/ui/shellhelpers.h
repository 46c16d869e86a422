#pragma once
#include <QString>

class QWidget;

namespace sy_util {

// The error of a failed ShellOpen: number, description and source as the callers show them.
struct ShellError {
  int number = 0;
  QString description;
  QString source;
};

// Shell result codes of a failed open (2 file not found, 3 path not found, 31 no
// application, ...) as error number and description; success codes are above 32.
ShellError ShellErrorFromCode(int code);

// Opens a file, folder, program or web address. A program is started with the parameters
// split into an argument list (quotes keep a path with blanks whole), never through a
// shell; a document or folder opens in its desktop application, an address in the browser.
// The show command and the owner window have no effect here.
bool ShellOpen(const QString& file, int showCmd, const QString& parameters, const QString& workDir,
               QString& verb, QWidget* owner = nullptr, ShellError* error = nullptr);
// The bare open: the shell code (above 32 on success).
int ShellOtvori(const QString& file);

// Opens the file in the viewer program of the workstation settings, or, when none is
// set, in the desktop's application for the file type.
bool OpenPdf(const QString& path, const QString& viewer = QString());
bool OpenXml(const QString& path, const QString& viewer = QString());

// Checks the XML file against the XSD (no network access, no entity expansion) and
// tells the outcome through the message box.
bool ValidirajXml(const QString& xmlPath, const QString& xsdPath);

// True when a process of that program name runs.
bool ProcesPokrenut(const QString& name);
// Name of the operating system.
QString VerzijaWindowsa();

}  // namespace sy_util
