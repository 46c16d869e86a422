#pragma once
#include <QString>

namespace sy_util {

// Writes one audit entry into SYSL of the open company's business year: the values cut to
// their columns (the name to 20 characters), stamped "dd.mm.yyyyThh:mm:ss" now. Fire and
// forget: any failure (no database, no year table) leaves no row and shows nothing. The
// year table is not created; a missing one is detected before the insert, so an entry
// written inside a caller's transaction never breaks it. datum is not used. Always false.
bool SysLogWrite(const QString& modul, const QString& susr, const QString& nusr,
                 const QString& datum, const QString& cmd, const QString& id,
                 const QString& napomena, const QString& txt);

}  // namespace sy_util
