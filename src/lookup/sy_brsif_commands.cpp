#include "lookup/sy_brsif_commands.h"

#include "codes/sy_util_rights.h"
#include "company/recordset.h"
#include "core/appcontext.h"
#include "lookup/gridlayout.h"
#include "lookup/layoutsettings.h"
#include "lookup/sy_brsif_logic.h"

#include <exception>

#include <QStringList>
#include <vector>

namespace sy_brsif_commands {

namespace {

bool isDsif(const QString& id) {
  return GridLayout::LayoutName(id) == QLatin1String("DSIF");
}

struct Entry {
  int handle;
  QString id;
  Command command;
  Registered registered;
};

std::vector<Entry>& registry() {
  static std::vector<Entry> entries;
  return entries;
}

int nextHandle = 0;

}  // namespace

Plan PlanOf(Command command, const QString& id) {
  using enum Action;
  switch (command) {
    case Command::Add:
      if (id == QLatin1String("PART")) return {Dialog, Gate::BrSifAdd, After::Nothing};
      if (IdIn(id, {"DART", "DARTDCIJ"})) return {Dialog, Gate::BrSifAddArt, After::Nothing};
      if (IdIn(id, {"PJED", "RISP", "DJMJ", "DPOR", "DTXT"}) || isDsif(id))
        return {Dialog, Gate::None, After::Requery};
      if (IdIn(id, {"FISP", "DAOT"})) return {Nothing, Gate::BrSifAdd};
      if (id == QLatin1String("DPRS")) return {Nothing, Gate::None};
      if (IdIn(id, {"FKON", "FANS", "DREL", "DZAP", "GSTS", "GSST", "DVPS", "GSTG", "KOME", "DUGO",
                    "DRNL", "DZSK", "ODTNZP"}))
        return {Refuse, Gate::BrSifAdd};
      return {Refuse, Gate::None};
    case Command::Clone:
      if (id == QLatin1String("PART")) return {Dialog, Gate::BrSifAdd};
      if (IdIn(id, {"DART", "DARTDCIJ"})) return {Dialog, Gate::BrSifAddArt};
      if (IdIn(id, {"FKON", "DZSK", "ODTNZP"})) return {Refuse, Gate::BrSifAdd};
      return {Refuse, Gate::None};
    case Command::Edit:
      if (id == QLatin1String("PART")) return {Dialog, Gate::BrSifAdd};
      if (id == QLatin1String("DART")) return {Dialog, Gate::BrSifAddArt};
      if (id == QLatin1String("DARTDCIJ")) return {Dialog, Gate::BrSifAddArt, After::RereadRow};
      if (id == QLatin1String("DJMJ")) return {Dialog, Gate::BrSifAdd, After::RequeryKeepRow};
      if (isDsif(id)) return {Dialog, Gate::BrSifAdd};
      if (IdIn(id, {"DLIN", "DLOK", "DGSA", "DSTR", "TIPL",   "DPRS",      "DVUI",  "FKON",
                    "GSTS", "GSST", "GSTG", "DVPS", "KOME",   "DUGO",      "DZSK",  "DWKA",
                    "DWAT", "DBAN", "FANS", "DKST", "ODTDJE", "ODTDJESEL", "ODTNZP"}))
        return {Refuse, Gate::BrSifAdd};
      return {Refuse, Gate::None};
    case Command::Delete:
      if (IdIn(id, {"DWKA", "DWAT", "DPRS", "DLOK", "DJMJ", "DLIN", "DGSA", "DSTR"}) || isDsif(id))
        return {DeleteRow, Gate::None};
      return {Refuse, Gate::None};
    case Command::Status:
      return {IdIn(id, {"PART", "DART", "DARTDCIJ"}) ? Dialog : Refuse, Gate::None};
    case Command::Card:
      if (id == QLatin1String("PART")) return {Nothing, Gate::None};
      return {IdIn(id, {"DART", "DARTDCIJ"}) ? Dialog : Refuse, Gate::None};
  }
  return {};
}

bool IdIn(const QString& id, std::initializer_list<const char*> ids) {
  for (const char* i : ids)
    if (id == QLatin1String(i)) return true;
  return false;
}

QString DsifKind(const QString& id) {
  return isDsif(id) ? id.mid(4) : QString();
}

const Registered* DialogOf(Command command, const QString& id) {
  const QString layout = GridLayout::LayoutName(id);
  const Registered* byLayout = nullptr;
  for (const Entry& e : registry()) {
    if (e.command != command) continue;
    if (e.id == id) return &e.registered;
    if (!layout.isEmpty() && e.id == layout) byLayout = &e.registered;
  }
  return byLayout;
}

Registration::Registration(const QString& id, Command command, const QString& rightCode,
                           Dialog dialog)
    : handle_(++nextHandle) {
  registry().push_back({handle_, id, command, {rightCode, std::move(dialog)}});
}

Registration::~Registration() {
  auto& r = registry();
  std::erase_if(r, [this](const Entry& e) { return e.handle == handle_; });
}

QString RightCodeOf(const QString& id) {
  for (Command c : {Command::Edit, Command::Add})
    if (const Registered* r = DialogOf(c, id); r && !r->rightCode.isEmpty()) return r->rightCode;
  return QString::fromLatin1(DeleteRight);
}

bool Available(Command command, const QString& id) {
  return PlanOf(command, id).action != Action::Dialog || DialogOf(command, id) != nullptr;
}

QString RefusalText() {
  return QStringLiteral(
      "Operacija je aktivna u šifrarniku.\r\nOperacija nije aktivna na ovom mjestu!");
}

bool Run(Command command, const QString& id, Recordset& list, const LayoutSettings& settings,
         const std::function<bool()>& confirmDelete) {
  const Plan plan = PlanOf(command, id);
  if (plan.gate == Gate::BrSifAdd && settings.Number(QStringLiteral("DCFG_TRG_BRSIFADD")) != 1)
    return false;
  const bool refused = plan.action == Action::Refuse ||
                       (plan.gate == Gate::BrSifAddArt &&
                        settings.Number(QStringLiteral("DCFG_TRG_BRSIFADD_ART")) != 1);
  if (refused) {
    app().msg.MsgBox(RefusalText(), 48, app().appTitle);
    return false;
  }
  if (plan.action == Action::Nothing) return false;
  // The browser checks the user's rights itself, before any dialog or delete.
  if (plan.action == Action::DeleteRow) {
    if (!list.IsOpen() || list.RecordCount() == 0 || list.Eof() || list.Bof()) return false;
    if (!sy_util::CheckPravoBrisanje(RightCodeOf(id), QString())) return false;
    if (!confirmDelete()) return false;
    // A list the caller opened read-only refuses the delete; nothing is deleted then.
    if (list.Delete()) list.MoveNext();
    if (list.Eof() && list.RecordCount() > 0) list.MoveLast();
    return true;
  }
  const Registered* r = DialogOf(command, id);
  if (!r) return false;
  if (!sy_util::CheckPravoUpis(r->rightCode, QString())) return false;
  try {
    r->dialog(list, DsifKind(id));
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
