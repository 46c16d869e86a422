#pragma once

class FormRegistry;

namespace sales::invoices {

// The sales invoice forms, by the names the menus open them with.
void RegisterForms(FormRegistry& forms);

}  // namespace sales::invoices
