#pragma once
#include <QString>
#include "core/workstationoptions.h"

// The workstation options file "Options.dat" in the per-user data folder.
namespace sy_util {

// Full path of "Options.dat".
QString OptionsFile();

// Fills app().options from the file: every field starts at its default, a key that is
// missing, empty, no number or out of its type's range keeps it, then the corrections
// apply (CurDir "{App.Path}" and empty, Ispis_Font, Ispis_Codepage, TDBGRID_ROWHEIGHT,
// Bcx_*). Never fails: a missing or unreadable file gives the defaults.
void UcitajOpcije();
// The same, into a record of the caller's.
WorkstationOptions UcitajOpcije(const QString& file);

// Writes the keys the options dialog edits (all but the remembered values of other forms
// and the payment-slip offsets) in one rewrite of the file; the signature's line breaks
// become "|", CurDir is written empty when it is the data folder, the mail password is
// written protected. False when the file could not be written (it then stays as it was).
bool ZapisiOpcije(const WorkstationOptions& options);

// A key of section OPTIONS that a form reads or writes itself.
QString CitajOpciju(const QString& key);
bool ZapisiOpciju(const QString& key, const QString& value);

}  // namespace sy_util
