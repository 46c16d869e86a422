#pragma once

class FormRegistry;

namespace stock {

// Makes the stock forms known to the shell's menus by name. The shell calls it once.
void RegisterForms(FormRegistry& forms);

}  // namespace stock
