#pragma once
#include <QString>
#include <QtGlobal>

// The company settings of fiscalisation, e-invoices and the web-shop synchronisation. One member
// per SCFG key or DCFG field, named like it; SessionSettings holds every part and puts their
// defaults (Reset).
struct FiscalSettings {
  // SCFG: fiscalisation, e-invoices, web shop
  qint16 FIS_CIS_SAVEXML{}, FIRMAMOJERACUN{}, FIRMAEPOSLOVANJE{}, FIRMAFINAERACUN{},
      FIRMAPOSTAERACUN{};
  qint16 FIRMAEDITEL{}, FIRMAB2BERACUN{}, FIRMAARHIVERACUN{}, FIRMAUTF8HRERACUN{};
  qint16 SINKDWSIND{}, SINKDNCIND{}, SINKDWCIND{};
  // DCFG: fiscalisation
  qint16 DCFG_FIS_FIS{}, DCFG_FIS_CIS_MANUAL{}, DCFG_FIS_FIS20{};
  QString DCFG_FIS_CIS_PURL{}, DCFG_FIS_CIS20_PURL{};
};
