#pragma once

class FormRegistry;

namespace fiscal_forms {

// The fiscal forms the shell and other forms open by name: the service test, the premises
// request and its print, and the five fiscal log windows.
void RegisterForms(FormRegistry& forms);

}  // namespace fiscal_forms
