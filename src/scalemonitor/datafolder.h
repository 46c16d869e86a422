#pragma once
#include <QString>

// Where Libran finds the workstation options and writes its exports: the per-user data
// folder of the workstation, by the rule Korvena uses for it.
namespace libran {

// $KORVENA_HOME, else ~/.local/share/korvena; created when missing.
QString DataDir();

// A key of section OPTIONS of "Options.dat" in the folder, read as the workstation reads
// it: section and key in any case, the blanks and one pair of quotes around the value
// removed, a windows-1250 file (UTF-8 with a byte-order mark also read). A missing file,
// section or key gives an empty text.
QString ReadOption(const QString& dataDir, const QString& key);

// The device of a port text: "ComN" in any case through the option SerialPort_Com<N>
// (a device path, or a name under /dev), by default /dev/ttyS<N-1>; a text that starts
// with "/" is a device path already. Anything else gives an empty text and the reason.
QString DevicePath(const QString& port, const QString& dataDir, QString* error);

}  // namespace libran
