#pragma once
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <memory>
#include <optional>

#include "docfamily/documents/family.h"

class Recordset;

// A sales invoice of the open business year (header ZPRO, lines PPRO of the year) as the
// register and the header form see it: the register's filters, colours and menu, the number
// proposal and the rules the header's fields follow. Plain code over values and the company
// database, so tests drive it without a window.
namespace salesinv {

// The right code of the invoice forms.
inline constexpr const char* Right = "200302";
inline constexpr docfamily::Family Family{"ZPRO", "PPRO", Right};
enum Mode { View = 0, Edit = 1, New = 2 };

int Year();
// "ZPRO2025"; empty without a valid business year.
QString ZproTable();

// The header form's working sets: the lines (TmpRs991, the PPRO line columns and PPRO_RUC; the
// list price PPRO_PCBP a double with six price decimals) and
// the components of composite-article lines (TmpRs994), both empty and open in memory.
std::unique_ptr<Recordset> TmpRs991();
std::unique_ptr<Recordset> TmpRs994();

// The tables the invoice forms use, made sure of (when the company checks tables); false
// when one cannot be.
bool TabliceOk();

// "<Sve>" and the invoice kinds (121, 122, active): "code - name (description)(B2C)".
QStringList IspraveFiltera();

// The number proposed for a new invoice of the unit and kind: the highest stored number + 1,
// or the kind's numbering start (RISP_PRBR when at least 2, else 0) + 1 when there is none;
// 0 when it cannot be read.
qint32 SljedeciBroj(const QString& jed, const QString& isp);
bool BrojPostoji(const QString& jed, const QString& isp, qint32 rbr);

// The day and month of today in the business year; 29 February of a year without it rolls
// over to 1 March.
QDate DanUGodini(const QDate& today, int year);

// Colours as the design stores them (0x00BBGGRR). The row's colour by ZPRO_COLOR (1 green,
// 2 red, 3 blue, else white), the e-invoice status cell's by the status text's first two
// characters (none: the grid's own).
int BojaRetka(int color);
std::optional<int> BojaStatusa(const QString& erstatus);
// The colour marks of the register: DSIF rows of kind "PRO", code -> DSIF_BCK.
QHash<QString, int> OznakeBoja();

// The register's pop-up menu, separators as entries of their own (empty key). Entries whose
// command the program does not have yet are greyed.
struct MenuItem {
  QString key, caption;
  bool separator = false;
  bool greyed = false;
};
QVector<MenuItem> Izbornik(bool fisFis, bool editel, bool b2b, bool pesticidi,
                           const QStringList& available);

// The business unit's defaults (a new invoice): type (1 when none), price basis (2 for retail
// and catering without one, else 1), payment kind.
struct Jedinica {
  int tip = 1, nic = 1;
  QString vpl;
};
Jedinica JedinicaPodaci(const QString& jed);

// The document kind as its field's change rule reads it (one statement).
struct Vrsta {
  enum Ishod { Nema, Nedozvoljena, Prezaduzenje, Dozvoljena } ishod = Nema;
  int vrs = 0, tip = 0, pcbp = 0, fistip = 0;
  QString vpl, txt, oval;
  int pdvObr = -1, pdvZ = 0;
  QString eracunTip, eracunProfil;
};
Vrsta VrstaPodaci(const QString& isp, const QString& jed);
QString PorukaNedozvoljeneVrste(int vrs);
QString PorukaPrezaduzenja();
// The code's row exists and is inactive (_AKT 1).
bool VrstaNeaktivna(const QString& isp);
bool PartnerNeaktivan(const QString& par);

// The VAT transaction row (index of the list 0 to 10) for a kind's own value and the
// partner's country: the kind's value when not 0; else domestic 0, an EU country (DZEM_EUR
// 1, or a row that cannot be read) 3, any other country 9.
int PdvObracun(int kindValue, const QString& drz, std::optional<int> dzemEur, bool dzemFailed);

// The partner as its field's change rule reads it (one statement with the first delivery
// address, the country's EU flag and the kind's VAT row).
struct Partner {
  bool found = false;
  QString naz, opi, uli, drz, ptt, mje, val, vpl, pri, txt, oib, bugo;
  int rsustav = 1, rgru = 0, eracun = 0, kupgra = 0, bdan = 0;
  double orab = 0, lim = 0;
  int pdvObr = 0;
};
Partner PartnerPodaci(const QString& par, const QString& isp);
// The VAT deductibility row by the company's VAT system: 2 gives 1, any other number 0;
// none when it is not a number.
std::optional<int> PdvOdbitak(const QString& orac);

// The rate of a currency mark (DVAL_STEC), 1 when there is none.
double Tecaj(const QString& oval);
struct Komercijalist {
  bool found = false, akt = false;
  QString naz;
};
Komercijalist KomercijalistPodaci(const QString& kom);
QString TekstPodaci(const QString& txt);
QString NazivPrimatelja(const QString& par, const QString& pri);
// DSIF_BCK of the colour mark; none for 0, an unknown code or an unreadable row.
std::optional<int> BojaOznake(const QString& code);
// The contract references of PART_BUGO: split at "|", quotes removed, trimmed.
QStringList Ugovori(const QString& bugo);

// A field-sales order number typed as the order reference: "unit/kind/number" and its date
// when the year's ZIOT holds that number; none for text, a number above 999999 or no order.
struct Narudzba {
  QString referenca;
  QVariant datum;
};
std::optional<Narudzba> NarudzbaReferenca(const QString& text);

// The invoice table of the reference date's year (the business year without a date); empty,
// with the message, when that table does not exist.
QString ReferencaTablica(const QDate& refDate, QString* message);
// The rows the reference picker offers, by unit, kind and number.
std::unique_ptr<Recordset> Reference(const QString& table);

// The payment reference of the invoice by the form code's settings.
QString PozivNaBroj(const QString& form, const QString& jed, const QString& isp, qint32 rbr,
                    const QString& par);

// The number format of the lines' price without tax for the company's decimal places of
// prices (0, unset, counts as 4); empty below 2, where the column keeps its own.
QString FormatCijene(int decimals);

// The settings row of the document-form code: added with the invoice's defaults ("Račun",
// the template sizes) when there is none; false when it can be neither read nor added.
bool DobrRed(const QString& form);

// The pick lists of the header: the dispatch methods of the year's invoices (distinct, in
// order) and the names of the active users.
QStringList NaciniOtpreme();
QStringList AktivniKorisnici();

// The home currency of the business year ("EUR" from 2023, before "KN").
QString DomacaValuta();

}  // namespace salesinv
