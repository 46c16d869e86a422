#pragma once
#include <QString>
#include <memory>
#include <span>

class Recordset;

// The header form's in-memory sets of a document: the working line set (an editable copy of
// the lines, written to the tables only by the save) and the quantity set (the quantities the
// stored document holds per article, so that a line's checks count the document's own stock
// once).
namespace workingset {

struct Polje {
  const char* name;
  int type;  // AdoType
  int size;
};

// An empty set of those fields, open in memory; none, with the error logged under the
// module and procedure, when it cannot be opened.
std::unique_ptr<Recordset> Novi(std::span<const Polje> fields, const QString& module,
                                const char* procedure);

// The empty quantity set: TMP_JED, TMP_ART, TMP_OLDKOL (stored), TMP_NEWKOL.
std::unique_ptr<Recordset> Kolicine(const QString& module);

}  // namespace workingset
