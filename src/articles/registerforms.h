#pragma once

class FormRegistry;

namespace articles {

// The article forms the shell and the lookup browser open.
void RegisterForms(FormRegistry& forms);

}  // namespace articles
