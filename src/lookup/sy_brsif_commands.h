#pragma once
#include <QString>
#include <functional>
#include <initializer_list>

class LayoutSettings;
class Recordset;

// What the lookup browser's add, clone, edit and delete commands do for each list id, and
// the list dialogs they open. A list's own dialog is registered for its id by the part of
// the system that has it; a command whose dialog nobody registered is not offered.
namespace sy_brsif_commands {

// Status and Card are the partner and article views of F3 and F7; their dialogs take the
// business unit of the card in place of a code-list kind.
enum class Command { Add, Clone, Edit, Delete, Status, Card };

enum class Gate {
  None,
  BrSifAdd,     // nothing happens unless DCFG_TRG_BRSIFADD is 1
  BrSifAddArt,  // refused unless DCFG_TRG_BRSIFADD_ART is 1
};

enum class Action {
  Nothing,
  Refuse,     // "Operacija je aktivna u šifrarniku." / "Operacija nije aktivna na ovom mjestu!"
  Dialog,     // the list's own dialog
  DeleteRow,  // the browser deletes the current row after asking
};

enum class After {
  Nothing,
  Requery,         // the list read again, its first row current
  RereadRow,       // the current row read again
  RequeryKeepRow,  // the list read again, the row that was current current again
};

struct Plan {
  Action action = Action::Refuse;
  Gate gate = Gate::None;
  After after = After::Nothing;
};

Plan PlanOf(Command command, const QString& id);

// Whether the list id is one of these.
bool IdIn(const QString& id, std::initializer_list<const char*> ids);

// The kind of a generic code list, its id without "DSIF"; empty for any other id.
QString DsifKind(const QString& id);

// A list dialog, shown modally over the browser on the browser's list; kind is that of a
// generic code list (for a card the business unit), else empty.
using Dialog = std::function<void(Recordset& list, const QString& kind)>;

struct Registered {
  QString rightCode;  // the user's write right for this list
  Dialog dialog;
};

// The dialog of a command for a list id: registered for the id itself, else for the name of
// its layout (one registration for "DSIF" serves all generic code lists); nullptr when none.
const Registered* DialogOf(Command command, const QString& id);

// A registration lasts as long as this object.
class Registration {
 public:
  Registration(const QString& id, Command command, const QString& rightCode, Dialog dialog);
  ~Registration();
  Registration(const Registration&) = delete;
  Registration& operator=(const Registration&) = delete;

 private:
  int handle_;
};

// Whether the command can run for the id: not when its dialog is not registered.
bool Available(Command command, const QString& id);

// The right the browser's own delete checks when the list has no dialog registered: its
// lists are all master-data code lists.
inline constexpr const char* DeleteRight = "200100";

// The right of a list: that of its registered edit dialog, else of its add dialog, else
// DeleteRight. The browser's delete checks it, so one list has one right code.
QString RightCodeOf(const QString& id);

// The refusal of a command the list does not offer here.
QString RefusalText();

// Runs a command on the browser's list: its gate, then the user's write right for the
// list's dialog (for a delete the delete right of RightCodeOf), the dialog or the delete,
// and what follows it. confirmDelete asks whether to delete the current row. Returns true
// when the list may have changed, so the grid shows it again.
bool Run(Command command, const QString& id, Recordset& list, const LayoutSettings& settings,
         const std::function<bool()>& confirmDelete);

}  // namespace sy_brsif_commands
