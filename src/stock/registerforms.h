#pragma once

class FormRegistry;

namespace stock {

// The stock forms the shell's menus and other forms open, under their names. The shell calls
// it once.
void RegisterForms(FormRegistry& forms);

}  // namespace stock
