#pragma once
#include <QString>
#include <QtGlobal>

// The company settings every part of the program reads: the database and the log, the
// payment barcode and menus, the program version and customer profile, the responsible
// person and the taxpayer's address.
// One member per SCFG key or DCFG field, named like it; SessionSettings holds every part
// and puts the defaults (Reset), so a part made alone is all zero and empty.
struct GeneralSettings {
  // SCFG: database and general
  qint16 TRANSMOD{}, KVDATDIMG{}, KVDATDREG{}, SYSLOG{}, ISPSORTDESC{};
  // SCFG: payment barcode, menus
  qint16 NZPBARCODE{}, NZPBARCODESIRINA{}, NZPBARCODEVISINA{};
  qint16 GRAMNUVIS{}, EDOKMNUVIS{};
  // DCFG: general
  QString DCFG_VER{};
  qint32 DCFG_KOR{};
  qint16 DCFG_PPAMP{}, DCFG_PPPTB{};
  // DCFG: the responsible person and the taxpayer's address
  QString DCFG_OOSOBA_OIB{}, DCFG_OOSOBA_MBR{}, DCFG_OOSOBA_NAZ{}, DCFG_OOSOBA_ADR{},
      DCFG_OOSOBA_IME{}, DCFG_OOSOBA_PRE{}, DCFG_OOSOBA_PTEL{}, DCFG_OOSOBA_STEL{},
      DCFG_OOSOBA_EMAIL{};
  QString DCFG_FIRMA_ULC{}, DCFG_FIRMA_KBR{}, DCFG_FIRMA_SIPU{}, DCFG_FIRMA_NIPU{};
};
