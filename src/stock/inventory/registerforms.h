#pragma once

class FormRegistry;

namespace stock::inventory {

// The inventory forms under their names: the register the menus open (argument: the call
// mode) and the forms it opens for its current inventory.
void RegisterForms(FormRegistry& forms);

}  // namespace stock::inventory
