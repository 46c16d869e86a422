#pragma once
#include <QString>

// Outside programs the system starts: always with an argument list, never through a shell.
namespace sy_util {

// Shows a text file in the workstation's text viewer ($KORVENA_TEXT_VIEWER, else xdg-open);
// false when the viewer could not be started.
bool StartTextViewer(const QString& file);

// The program of a setting: an absolute path as it is, a bare name looked up in the data
// folder, the program's own files and the search path. Empty when no such executable exists.
QString FindProgram(const QString& setting);

}  // namespace sy_util
