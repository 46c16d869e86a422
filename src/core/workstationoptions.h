#pragma once
#include <QString>

// The workstation options of "Options.dat" (sections OPTIONS and EMAIL).
struct WorkstationOptions {
  QString CurDir;
  short Table_Exist = 1;
  short Table_Structure = 0;
  short ShowStyle = 1;
};
