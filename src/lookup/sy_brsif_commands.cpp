#include "lookup/sy_brsif_commands.h"

#include "codes/codeusage.h"
#include "codes/sy_util_rights.h"
#include "company/recordset.h"
#include "core/appcontext.h"
#include "lookup/gridlayout.h"
#include "lookup/gridlayoutdata.h"
#include "lookup/layoutsettings.h"
#include "lookup/sy_brsif_logic.h"

#include <exception>

#include <QStringList>

namespace sy_brsif_commands {

namespace {

// Every list not named in the rights data is a master-data code list.
constexpr const char* kCodeListRight = "200100";

// Whether a blank-separated list of the data names the id or its layout.
bool names(const char* lists, const QString& id, const QString& layout) {
  for (const QString& n : QString::fromLatin1(lists).split(QLatin1Char(' '), Qt::SkipEmptyParts))
    if (n == id || (!layout.isEmpty() && n == layout)) return true;
  return false;
}

const gridlayout_data::CommandDef* rowOf(Command command, const QString& id) {
  const QString layout = GridLayout::LayoutName(id);
  for (const gridlayout_data::CommandDef& d : gridlayout_data::Commands())
    if (d.command == command && names(d.lists, id, layout)) return &d;
  return nullptr;
}

}  // namespace

Plan PlanOf(Command command, const QString& id) {
  const gridlayout_data::CommandDef* d = rowOf(command, id);
  if (!d) return {};
  return {d->action, d->gate, d->after};
}

bool IdIn(const QString& id, std::initializer_list<const char*> ids) {
  for (const char* i : ids)
    if (id == QLatin1String(i)) return true;
  return false;
}

QString DsifKind(const QString& id) {
  return GridLayout::LayoutName(id) == QLatin1String("DSIF") ? id.mid(4) : QString();
}

QString DialogName(Command command, const QString& id) {
  const gridlayout_data::CommandDef* d = rowOf(command, id);
  return d && d->action == Action::Dialog && d->dialog ? QString::fromLatin1(d->dialog) : QString();
}

const FormRegistry::ListDialog* DialogOf(Command command, const QString& id) {
  const QString name = DialogName(command, id);
  return name.isEmpty() ? nullptr : FormRegistry::Current().ListDialogOf(name);
}

QString RightCodeOf(const QString& id) {
  const QString layout = GridLayout::LayoutName(id);
  for (const gridlayout_data::ListRightDef& r : gridlayout_data::ListRights())
    if (names(r.lists, id, layout)) return QString::fromLatin1(r.right);
  return QString::fromLatin1(kCodeListRight);
}

bool Available(Command command, const QString& id) {
  return PlanOf(command, id).action != Action::Dialog || DialogOf(command, id) != nullptr;
}

namespace {

bool gateOpen(Gate gate, const LayoutSettings& settings) {
  switch (gate) {
    case Gate::None:
      return true;
    case Gate::BrSifAdd:
      return settings.Number(QStringLiteral("DCFG_TRG_BRSIFADD")) == 1;
    case Gate::BrSifAddArt:
      return settings.Number(QStringLiteral("DCFG_TRG_BRSIFADD_ART")) == 1;
  }
  return false;
}

}  // namespace

bool Offered(Command command, const QString& id, const LayoutSettings& settings) {
  const Plan plan = PlanOf(command, id);
  return plan.action == Action::Dialog && DialogOf(command, id) && gateOpen(plan.gate, settings);
}

QString RefusalText() {
  return QStringLiteral(
      "Operacija je aktivna u šifrarniku.\r\nOperacija nije aktivna na ovom mjestu!");
}

bool Run(Command command, const QString& id, Recordset& list, const LayoutSettings& settings,
         const std::function<bool()>& confirmDelete) {
  const Plan plan = PlanOf(command, id);
  if (plan.gate == Gate::BrSifAdd && !gateOpen(plan.gate, settings)) return false;
  const bool refused = plan.action == Action::Refuse ||
                       (plan.gate == Gate::BrSifAddArt && !gateOpen(plan.gate, settings));
  if (refused) {
    app().msg.MsgBox(RefusalText(), SyLibClsMsg::Exclamation, app().appTitle);
    return false;
  }
  if (plan.action == Action::Nothing) return false;
  // The browser checks the user's rights itself, before any dialog or delete.
  if (plan.action == Action::DeleteRow) {
    if (!list.IsOpen() || list.RecordCount() == 0 || list.Eof() || list.Bof()) return false;
    if (!sy_util::CheckPravoBrisanje(RightCodeOf(id), QString())) return false;
    if (!confirmDelete()) return false;
    // A code that documents or master data use stays.
    const QString table =
        DsifKind(id).isEmpty() ? GridLayout::LayoutName(id) : QStringLiteral("DSIF");
    code_usage::Use use;
    QString error;
    if (code_usage::UseOfRow(list, table, &use, &error) == code_usage::Status::Used) {
      app().msg.MsgBox(code_usage::Message(use), SyLibClsMsg::Exclamation, app().appTitle);
      return false;
    }
    // A list the caller opened read-only refuses the delete; nothing is deleted then.
    if (list.Delete()) list.MoveNext();
    if (list.Eof() && list.RecordCount() > 0) list.MoveLast();
    return true;
  }
  const FormRegistry::ListDialog* dialog = DialogOf(command, id);
  if (!dialog) return false;
  if (!sy_util::CheckPravoUpis(RightCodeOf(id), QString())) return false;
  try {
    (*dialog)(list, DsifKind(id));
  } catch (const std::exception& e) {
    app().err.Log(0, QString::fromUtf8(e.what()), QStringLiteral("sy_brsif"),
                  QStringLiteral("Stavka"), QStringLiteral("sy_brsif"));
    return true;
  }
  switch (plan.after) {
    case After::Requery:
      list.Requery();
      break;
    case After::RereadRow:
      sy_brsif_logic::Refresh(list, QStringLiteral("DART_SIF"));
      break;
    case After::RequeryKeepRow:
      sy_brsif_logic::Refresh(list);
      break;
    case After::Nothing:
      break;
  }
  return true;
}

}  // namespace sy_brsif_commands
