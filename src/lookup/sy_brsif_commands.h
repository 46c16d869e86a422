#pragma once
#include <QString>
#include <functional>
#include <initializer_list>
#include "ui/formregistry.h"

class LayoutSettings;
class Recordset;

// What the lookup browser's add, clone, edit and delete commands do for each list id, and
// the list dialogs they open. Both are data of the lookup lists (gridlayouts.inc): per list
// the plan of each command, the registered name of its dialog and the list's right. The
// dialogs themselves are registered by name in the form registry of the context by the
// folder that has them; a command whose dialog nobody registered is not offered.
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

// The registered name of the dialog a command opens for a list; empty when none.
QString DialogName(Command command, const QString& id);
// The dialog of a command for a list id from the form registry of the context; nullptr
// when the list has none or it is not registered.
const FormRegistry::ListDialog* DialogOf(Command command, const QString& id);

// Whether the command can run for the id: not when its dialog is not registered.
bool Available(Command command, const QString& id);
// Whether the list's own dialog runs for the command here: it has one, it is registered and
// the company setting of its gate lets it. Such a command is offered whatever the caller's
// add/edit flag, so a list whose register can add rows can be added to from every lookup.
bool Offered(Command command, const QString& id, const LayoutSettings& settings);

// The right of a list, checked as the write right before its dialogs and as the delete
// right by the browser's own delete: one list has one right code.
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
