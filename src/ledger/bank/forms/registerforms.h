#pragma once

class FormRegistry;

namespace ledger_bank {

// "gk_e_is81.gk_e_is81_MNizvod" (argument: the journal document kind): the import form, whose
// result is a map of "stavke" (the TmpRs998 line record, handed to the caller, who deletes it)
// and "izvodi" (the statements: maps of "racun", "kljuc", "datum").
void RegisterForms(FormRegistry& forms);

}  // namespace ledger_bank
