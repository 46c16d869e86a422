#pragma once
#include <QString>
#include <QtGlobal>
#include "core/currency.h"

// The company settings of the point of sale.
// One member per SCFG key or DCFG field, named like it; SessionSettings holds every part
// and puts the defaults (Reset), so a part made alone is all zero and empty.
struct PosSettings {
  // SCFG: point of sale
  qint16 POS_NAPGOT{}, POS_NAPKAR{}, POS_NAPCEK{}, POS_NAPVIR{}, POS_NAPOST{};
  qint16 POS_KEUB{}, POS_ZAKBEZSUMART{}, POS_NAPOJNICA{}, POS_NEWDAY{}, POS_MERIDOLA{};
  QString POS_MERIDOLAPATH{};
  // DCFG: point of sale
  qint16 DCFG_POS_POS{};
  Currency DCFG_POS_DPS{};
  qint16 DCFG_POS_UKOL{}, DCFG_POS_UCSP{}, DCFG_POS_AKFBL{}, DCFG_POS_BLR{}, DCFG_POS_OMSR{},
      DCFG_POS_UPOZ{};
  qint16 DCFG_POS_BT1{}, DCFG_POS_BT2{}, DCFG_POS_BT3{}, DCFG_POS_BT4{};
  QString DCFG_POS_BT1CAP{}, DCFG_POS_BT2CAP{}, DCFG_POS_BT3CAP{}, DCFG_POS_BT4CAP{};
  QString DCFG_POS_BTFONTNAME{};
  qint16 DCFG_POS_BTFONTSIZE{}, DCFG_POS_BTFONTBOLD{}, DCFG_POS_BTSHOWPRICE{};
  qint16 DCFG_POS_UNAZ{}, DCFG_POS_UVSP{}, DCFG_POS_UMSR{}, DCFG_POS_ZBAZ{}, DCFG_POS_ZRR1{},
      DCFG_POS_ZOVB{}, DCFG_POS_ZOZB{}, DCFG_POS_ZIZRN{}, DCFG_POS_ZBZRN{}, DCFG_POS_IIVNR{},
      DCFG_POS_IRRSART{}, DCFG_POS_OPNNZD{}, DCFG_POS_ZBNIR{};
  QString DCFG_POS_KTFBL{};
};
