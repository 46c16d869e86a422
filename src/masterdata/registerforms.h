#pragma once

class FormRegistry;

namespace masterdata {

// Makes the master-data forms known: each list to the shell's menus by its name, each list
// dialog to the lookup browser by its entry method's name. The shell calls it once.
void RegisterForms(FormRegistry& forms);

}  // namespace masterdata
