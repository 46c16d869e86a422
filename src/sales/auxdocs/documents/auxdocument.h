#pragma once
#include <QDate>
#include <QString>
#include <array>
#include <memory>

#include "core/currency.h"
#include "docfamily/documents/family.h"

class Recordset;

// An auxiliary sales document (offers, pro-formas, orders and the other six kinds): its
// tables, its working sets, the number of a new one and what the header's fields pull from
// the master data. No widgets: the header form and the tests call these.
namespace auxdoc {

inline constexpr docfamily::Family Family{"ZPIS", "PPIS", "200304"};
inline constexpr const char* Module = "pr_e_pis1";

// The year's tables.
QString ZpisTable();
QString PpisTable();
QString SrnlTable();

// The working line set (columns of PPIS by name, and the display-only margin PPIS_RUC) and the
// component set of composite lines (SRNL_TRID, SRNL_POZ, SRNL_I_...). The line set carries
// the columns the conversions write as well (PPIS_BLR, PPIS_KPDART, PPIS_ADD, PPIS_A01 ...),
// so that they follow their line when lines are moved or deleted. None, logged, on failure.
std::unique_ptr<Recordset> TmpRs991();
std::unique_ptr<Recordset> TmpRs994();

// The next number of the unit and kind in the year: the highest + 1, or the kind's
// RISP_PRBR + 1 (0 when 1 or less) when it has none; 0 when the query fails.
qint32 SljedeciBroj(const QString& jed, const QString& isp);
bool BrojPostoji(const QString& jed, const QString& isp, qint32 rbr);

// The unit's type and price method, with their defaults (type 1; method 2 for types 5 and
// 6, else 1); found false leaves both 0 before the defaults.
struct Jedinica {
  bool found = false;
  int tip = 1;
  int nic = 1;
};
Jedinica JedinicaPodaci(const QString& jed);
// The payment kind a unit type proposes.
QString VrstaPlacanjaJedinice(int tip);

// A document kind as the header takes it; family false when the code is a kind of another
// family (RISP_VRS not 190 + the form's kind).
struct Vrsta {
  bool found = false;
  bool family = false;
  int tip = 0;
  int pcbp = 0;
  QString vpl, txt;
  bool rezervacija = false, narudzba = false;
};
Vrsta VrstaPodaci(const QString& isp, int kind);

// The partner's values the header takes over (found false: no such partner).
struct Partner {
  bool found = false;
  bool aktivan = true;
  QString naz, opi, uli, ptt, mje, drz, ndrz, vpl, opl, val, txt, bugo;
  int bdan = 0;
  int rsustav = 1;
  double orab = 0;
  int rgru = 0;
  int kupgra = 0;
  QString prvaAdresa;  // the partner's first delivery address (DAOT_SIF)
};
Partner PartnerPodaci(const QString& par);
// DAOT_NAZ of the partner's delivery address.
QString NazivPrimatelja(const QString& par, const QString& pri);
// The partner's note as shown: "N A P O M E N A:", a line of 80 "-", the text.
QString NapomenaPartnera(const QString& text);
// The payment reference of a document (the DOBR row of the kind's three-letter code says how).
QString PozivNaBroj(int kind, const QString& jed, const QString& isp, qint32 rbr,
                    const QString& par);
// DVAL_STEC of the currency, 1 when it has none.
double TecajValute(const QString& oval);
// DTXT_MTXT of a text code; found false when the code has no row.
QString TekstKoda(const QString& code, bool* found);
// The name of a sales representative (KOME) or a contact person (DKOS); inactive set when
// the row is marked inactive, found false when there is none.
QString NazivKomercijaliste(const QString& code, bool* found, bool* inactive);
QString NazivKontakta(const QString& code, bool* found, bool* inactive);

// "ZPIS:1:01/P01/15": the document's identifier in the audit log.
QString Identifikator(int kind, const QString& jed, const QString& isp, qint32 rbr);
// "15/PP1/01/2024": number, fiscal premises mark of the unit, fiscal device number of the
// kind, year of the date.
QString FiskalniBroj(qint32 rbr, const QString& jed, const QString& isp, const QDate& dat);
// The three lower text codes as ZPIS_TXT holds them, and back.
QString SpojiKodove(const std::array<QString, 3>& codes);
std::array<QString, 3> RazdvojiKodove(const QString& stored);
// The tax-recomputation box of a stored ZPIS_OPNNZD: "1", "V", "M" checked, "0" cleared,
// anything else the company default.
bool ReobracunUkljucen(const QString& stored, bool companyDefault);

// The eight totals under the grid.
enum Total { UkPvbp, UkIr, UkIsr, UkVbp, UkIp, UkVsp, UkImpr, UkPvsp, TotalCount };
using Totals = std::array<Currency, TotalCount>;
// A line's share of the totals (the working set's current row); sign -1 takes it away.
void DodajUkupno(Totals& t, Recordset& lines, int sign = 1);

// The stored lines and components of a document into the working sets (emptied first); the
// totals summed from the lines. False, with the reason, when they cannot be read.
bool PrikaziStavke(const QString& jed, const QString& isp, qint32 rbr, Recordset& lines,
                   Recordset& components, Totals* totals, QString* error = nullptr);

}  // namespace auxdoc
