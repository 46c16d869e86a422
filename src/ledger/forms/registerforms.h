#pragma once

class FormRegistry;

namespace ledger {

// The forms of the general ledger, registered once by the shell.
void RegisterForms(FormRegistry& forms);

}  // namespace ledger
