#pragma once

class FormRegistry;

namespace dbtools {

// Makes the database tools known to the shell's menus: the structure tool ("sy_dbstr",
// argument its mode), the version check ("sy_chkver"), the backup ("sy_dbbck") and the
// compact ("sy_dbcom"); and by their entry methods' names: the export wizard
// ("sy_dbexport.Form_Init": file name, recordset), the import wizard
// ("sy_dbimport.Form_Init": table, recordset, key fields, grid, unique key), the web
// attribute import ("sy_dbimport_atr31.Form_Init") and the picture import
// ("sy_dbimport_image.Form_Init": how a file finds its article). A recordset or grid is
// passed as its QObject pointer. The shell calls it once.
void RegisterForms(FormRegistry& forms);

}  // namespace dbtools
