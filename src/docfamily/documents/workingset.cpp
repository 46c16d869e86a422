#include "docfamily/documents/workingset.h"

#include "company/recordset.h"
#include "core/appcontext.h"

namespace workingset {

std::unique_ptr<Recordset> Novi(std::span<const Polje> fields, const QString& module,
                                const char* procedure) {
  auto rs = std::make_unique<Recordset>();
  for (const Polje& f : fields) rs->Fields().Append(QLatin1String(f.name), f.type, f.size);
  if (!rs->Open()) {
    app().err.Log(rs->LastErrorNumber(), rs->LastError(), module, QLatin1String(procedure), module);
    return nullptr;
  }
  return rs;
}

std::unique_ptr<Recordset> Kolicine(const QString& module) {
  static const Polje fields[] = {{"TMP_JED", AdoType::VarWChar, 4},
                                 {"TMP_ART", AdoType::VarWChar, 25},
                                 {"TMP_OLDKOL", AdoType::Double, 0},
                                 {"TMP_NEWKOL", AdoType::Double, 0}};
  return Novi(fields, module, "TmpRs992");
}

}  // namespace workingset
