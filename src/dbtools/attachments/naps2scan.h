#pragma once
#include <QString>
#include <QStringList>

// The scanner console of the free scanner application NAPS2: found on the PATH as
// "naps2"; without it the scan command is not offered. It scans with a profile of the
// user's settings and leaves a PDF at the output path.
namespace naps2 {

// The program's path, or an empty text when it is not on the PATH.
QString Program();
// The PDF a scan of that attachment order writes: TEMP/Scan001.pdf in the data folder.
QString OutputPath(int order);
QStringList Arguments(const QString& output, const QString& profile);
// Creates the TEMP folder, deletes an earlier output file and starts the scan; false
// with the reason when the program does not start.
bool Start(const QString& program, const QString& output, const QString& profile, QString* error);

}  // namespace naps2
