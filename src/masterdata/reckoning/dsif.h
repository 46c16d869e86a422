#pragma once
#include "masterdata/reckoning/codelist.h"

class Recordset;

// The reckoning of the generic code lists (table DSIF): codes grouped by kind, each with a
// name and the colour with which lists paint the rows carrying it (0 for none).
namespace dsif {

using Record = codelist::Record;

// The colours offered: the number stored and its name.
struct Colour {
  int value;
  QString name;
};
const QVector<Colour>& Colours();

// The save of the dialog for an entry of that kind: code and name filled (trimmed), every
// text within its column, a code the kind has already refused on adding; the entry is written
// with its kind, active, and the user's login.
codelist::Result Save(Recordset& list, Record entry, const QString& kind, bool adding);

}  // namespace dsif
