#pragma once
#include <QString>

// Commands of the help menu that start outside programs: the remote-support programs and the
// version history.
namespace help_commands {

enum class Support { TeamViewer, AnyDesk };

// The option of section OPTIONS that names the program ("Support_TeamViewer",
// "Support_AnyDesk") and its value when the option is not set ("teamviewer", "anydesk").
QString SupportOption(Support kind);
QString SupportDefault(Support kind);

// Starts the remote-support program behind the wait window. A program that is not found or
// does not start is reported by message; true when it started.
bool StartSupport(Support kind);

// The version history "KVSulva.TXT" of the program's files.
QString HistoryFile();
// Shows it in the text viewer, or in the program's own text window when there is no viewer;
// a missing file is reported by message.
bool ShowHistory();

}  // namespace help_commands
