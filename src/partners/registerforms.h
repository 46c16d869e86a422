#pragma once

class FormRegistry;

namespace partners {

// The partner list for the menus and the partner dialog for the lookup browser.
void RegisterForms(FormRegistry& forms);

}  // namespace partners
