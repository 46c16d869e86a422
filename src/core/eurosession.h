#pragma once
#include <QString>

// The session values of the kuna-euro changeover. The shell fills them at login and when
// a company opens (the first three from SCFG, the country and currency label from DCFG);
// the defaults are the values at login.
struct EuroSession {
  int PERIODINDEURO = 1;                              // 1: prints show the other currency
  QString DATUMINDEURO = QStringLiteral("20230101");  // changeover date "yyyymmdd"
  double FIXTECAJEURO = 7.5345;                       // kuna per euro
  int DCFG_DRZ = 1;  // country: 1 Croatia, 2 BiH, 3 Kosovo, 4 Denmark, 5 Sweden, 6 Germany
  QString DCFG_VAL;  // home currency label outside Croatia
  // The open company's business year (CompanyGod), copied here when the company opens,
  // because core code cannot reach the company object.
  QString CompanyGod;
};
