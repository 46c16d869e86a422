#pragma once

class FormRegistry;

namespace stock {

// The stock forms the shell and other forms open, under their names.
void RegisterForms(FormRegistry& forms);

}  // namespace stock
