#pragma once

class FormRegistry;

namespace weighbridge {

// Makes the weighbridge forms known to the shell's menus and side menu by their names: the
// registers of scales, weighed goods, unloading places and purchase standards. The shell
// calls it once.
void RegisterForms(FormRegistry& forms);

}  // namespace weighbridge
