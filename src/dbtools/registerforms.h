#pragma once

class FormRegistry;

namespace dbtools {

// Makes the database tools known to the shell's menus: the structure tool ("sy_dbstr",
// argument its mode), the version check, the backup and the compact. The shell calls it
// once.
void RegisterForms(FormRegistry& forms);

}  // namespace dbtools
