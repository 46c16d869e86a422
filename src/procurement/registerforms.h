#pragma once

class FormRegistry;

namespace procurement {

// The procurement forms the shell's menus open, under their names. The shell calls it once.
void RegisterForms(FormRegistry& forms);

}  // namespace procurement
