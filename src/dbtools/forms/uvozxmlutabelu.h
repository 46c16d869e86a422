#pragma once
#include <QString>
#include "dbtools/forms/filechoice.h"

class Recordset;

namespace sy_util {

// The XML import of the structure tool: after the administrator password, the open dialog
// (suggested file name in the program folder) and the confirmation, the rows of one of our
// XML exports are appended to the table the recordset reads, all or none.
void UvozXmlUTabelu(const QString& suggested, Recordset& rs, const filechoice::Chooser& chooser);

}  // namespace sy_util
