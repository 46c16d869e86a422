#pragma once
#include <QDate>
#include <QString>
#include <memory>

#include "core/currency.h"

class DbConnection;
class Recordset;
struct LedgerSettings;
struct GeneralSettings;

// A journal entry of the business year (header FZGP, lines FPGP) as the journal-entry form
// holds it while it is edited: the header values, the working lines (TmpRs991: the line's
// columns, its VAT-book row and its KPI row in one record) and the working attachments
// (TmpRs992). Nothing reaches the tables before the save (journalsave.h).
namespace ledger {

// How the form is opened: view 0, edit 1, add 2.
enum class Nacin { Pregled = 0, Ispravak = 1, Dodavanje = 2 };
// Where a new entry comes from: typed 0, posting scheme 1, scheme from a received e-invoice
// 2, electronic bank statement 3.
enum class Izvor { Upisana = 0, Shema = 1, ShemaEracun = 2, Izvod = 3 };

// Which groups of columns the working lines carry.
struct Skup {
  bool pdvk = false;  // the linked VAT-book row (DCFG_FIN_APDVK 1)
  bool kpi = false;   // the linked KPI row (FINAKPII 1)
  bool kpid = false;  // the additional KPI book is read too (DCFG_KPI_KPID 1)
};
// The groups by the company's settings.
Skup SkupIzPostavki(const LedgerSettings& s);

// The empty working lines with the columns of the groups; none, with the error logged under
// "gk_e_is1" / "TmpRs991", when it cannot be opened.
std::unique_ptr<Recordset> TmpRs991(const Skup& skup);
// The empty working attachments: DREG_ORDER, DREG_FILE, DREG_DATALEN, DREG_TIMESTAMP.
std::unique_ptr<Recordset> TmpRs992();

// The form's options, the DOBR row whose DOBR_SIF begins with "KVFINISP"; a missing row or
// field is 0.
struct OpcijeForme {
  qint16 chpzu = 0;  // footer row with the column totals
  qint16 chkzt = 0;  // no check of line dates against the header date
  qint16 chkir = 0;  // no check of the kind of turnover against the side
  qint16 chpoa = 0;  // the column of account and analytic names
  qint32 chanv = 0;  // remembered split position of the attachments pane
  qint16 chizt = 0;  // the PDF viewer of attachments
};
OpcijeForme OpcijeForme_Ucitaj(DbConnection& c);
// One option stored at once (field "DOBR_CHPZU" ... "DOBR_CHIZT"); the row is made when
// missing. False, with the reason, when it cannot be written.
bool OpcijeForme_Spremi(DbConnection& c, const QString& field, qint32 value, QString* why);

// The header of an entry as the form shows it and the save writes it.
struct Zaglavlje {
  QString isp{};  // journal kind, 3 characters
  qint32 rbr = 0;
  QDate dat{};  // invalid: empty
  QString txt{};
  Currency dug{}, pot{}, ddug{}, dpot{};  // totals of the lines
  // As stored when loaded (the save compares and keeps them).
  QString kanal{};  // FZGP_KANAL: the document that posted the entry
  qint16 sta = 0;
  QString usr{};
  QString timestamp{};
};

// The stored header of kind and number; false when there is none (or it cannot be read).
bool ZaglavljeUcitaj(DbConnection& c, const QString& isp, qint32 rbr, Zaglavlje* z,
                     QString* why = nullptr);

// Loads the stored entry into the empty working sets: the lines in position order with their
// VAT-book rows ("U"/"I" in FPGP_PDV) and KPI rows ("I"/"D" in FPGP_KPI) as the groups of the
// set say, the names of accounts and analytic codes (up to 999 lines), the attachments (from
// the registry database when KVDATDREG is 1), and the four totals from the lines into z.
// z's key (isp, rbr) names the entry. A part that cannot be read stays empty; false, with the
// reason, when the lines could not be read.
bool Ucitaj(DbConnection& c, Zaglavlje* z, Recordset& stavke, Recordset* prilozi,
            QString* why = nullptr);

// Link texts of an entry: the attachments' DREG_ID and the audit record's id ("TEM/15"),
// and the link of one line ("TEM/15/3").
QString IdIsprave(const QString& isp, qint32 rbr);
QString VezaStavke(const QString& isp, qint32 rbr, qint32 poz);

// The year's tables ("FZGP2024"); empty when the open company has no valid year.
QString Tablica(const char* code);

}  // namespace ledger
