#pragma once

class FormRegistry;

namespace sales_auxdocs {

// The header form of auxiliary documents under its entries' names, for the register that
// opens it. The shell calls it once.
void RegisterForms(FormRegistry& forms);

}  // namespace sales_auxdocs
