#pragma once

class FormRegistry;

namespace pdvk {

// The VAT-book record form's entries, registered once by the shell.
void RegisterForms(FormRegistry& forms);

}  // namespace pdvk
