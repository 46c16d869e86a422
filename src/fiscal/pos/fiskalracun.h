#pragma once
#include <QString>
#include <QVector>
#include "core/currency.h"
#include "trade/taxsummary.h"

class Recordset;

// The totals of a retail receipt before it is sent: the tax recapitulations by rate, the
// exempt amount, the return fee, the payment codes and the total, worked out from the
// receipt's lines (the PPOS_ columns of the registers' line set).
namespace fiskal_racun {

struct Stavka {
  QString por;  // tax group (DPOR_SIF)
  float stp = 0;
  Currency vbp, ip, vsp, vpn, mir, mpvbp, mpip;
};

// The lines of the registers' receipt line set, in its order.
QVector<Stavka> Stavke(Recordset& prsTMP991);

// Amounts by payment method: cash, card, cheque, bank transfer, other.
struct Placanja {
  Currency gotovina, kartica, cek, virman, ostalo;
};

// The company's settings the preparation follows.
struct Postavke {
  bool uSustavuPdv = true;  // company VAT flag 1 or more
  bool pnp = false;         // DCFG_TRG_PNP = 1: consumption tax kept
  bool vpn = false;         // DCFG_TRG_VPN = 1: return fees kept
  bool napojnice = false;   // POS_NAPOJNICA = 1: tips recorded
};
// The open session's.
Postavke IzSesije();

struct Priprema {
  sy_utrg::PorezRekapStopa pdv;  // sorted by rate, ascending
  sy_utrg::PorezRekapStopa pnp;
  Currency oslobodeno;  // VAT-exempt amount
  Currency naknada;     // return fee
  Currency ukupno;      // gross less deductions, to the cent
  QString nacinPlac;
  Currency napojnica;  // to the cent; 0 when tips are not recorded
  QString nacinNapojnice;
};

// One letter per non-zero amount in the order G, K, C, T, O; none gives "G", two or more "O".
QString NacinPlacanja(const Placanja& p);

// The tax group's DPOR_VOSL is 10: a 0 % line of it is VAT-exempt. Reads the company's DPOR.
bool OslobodenaGrupa(const QString& por);

// The preparation of the receipt dialog. Tax groups are read from the company's DPOR.
Priprema PripremaRacuna(const QVector<Stavka>& stavke, const Placanja& placeno,
                        const Placanja& napojnica, const Postavke& postavke);

}  // namespace fiskal_racun
