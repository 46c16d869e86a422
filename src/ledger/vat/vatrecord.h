#pragma once
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <vector>

class DbConnection;
class Recordset;

// The VAT-book record (a row of PDVK<year>) as the record form pdv_e_r1 shows it: the values
// of its controls by control name, loaded from a row, checked, and written back into the
// journal line's working row or into PDVK. No widget here, so tests drive it directly.
//
// Values of the controls: a text box a QString, a number box an int, an amount box a
// Currency, a date box a QDate (Null while empty), a list its position (Null: no selection),
// a check box a bool.
namespace pdvk {

using Kontrole = QHash<QString, QVariant>;
using Stupci = QVector<QPair<QString, QVariant>>;

// Books: 1 received invoices (URA), 2 issued invoices (IRA).
enum Knjiga { Ura = 1, Ira = 2 };
// Modes: view 0, edit 1, add 2.
enum class Nacin { Pregled = 0, Ispravak = 1, Dodavanje = 2 };

// What of the company the form follows.
struct Postavke {
  int godina = 0;           // business year
  int orac = 1;             // the company's own invoice kind: 0 outside VAT, 1 R1, 2 R2
  bool kontiranje = false;  // DCFG_KPI_UKON
  bool ppom = false;        // FINPDVPPOM
  bool aprac = false;       // DCFG_PDV_APRAC
  double stopa = 25;        // DCFG_PDV_STOPA: the one rate of the single-rate books
  bool akpii = false;       // DCFG_PDV_AKPII
  bool kpro = false;        // FINIRAFINKPR
  bool curac = false;       // DCFG_FIN_CURAC
  bool racfinpdv = false;   // DCFG_PDV_RACFINPDV
  bool registar = false;    // KVDATDREG: attachments in the registry database
  int kor = 0;              // DCFG_KOR
};
Postavke IzSesije();

// The lists, in their order (the stored value is the position, or the position + 1 where
// the binding says so).
QStringList ListaZ();                              // cbox_pdvk_z
QStringList ListaOrac();                           // cbox_pdvk_orac
QStringList Lista1PdvObr();                        // cbox_pdvk_1pdvobr
QStringList Lista1PdvAdd(bool trostrani = false);  // cbox_pdvk_1pdvadd; VI.5 under III.5
QStringList Lista2PdvObr();                        // cbox_pdvk_2pdvobr
QStringList Lista2PdvObrAdd();                     // cbox_pdvk_2pdvobradd
QStringList ListaNacin();                          // cbox_pdvk_901n ... 913n
QStringList ListaUdio();                           // cbox_pdvk_uno01 ... uno13

// How a control shows its column.
enum class Vrsta {
  Tekst,           // Null: empty
  Broj,            // Null: 0
  Iznos,           // Null: 0
  Datum,           // Null: empty
  DatumSlota,      // empty unless later than the empty date
  Lista,           // position = stored value; Null: no selection
  ListaPrva,       // position = stored value, no selection or none such: the first item
  ListaOd1,        // position = stored value - 1; none such: the first item
  ListaOd1Prazna,  // position = stored value - 1; 0 or Null: no selection (payment kinds)
  Udio,            // position = stored value while the slot's amount is not 0
  Uno,             // ticked for 234, stored as 234 or 0
  Kvacica,         // ticked for 1, stored as 1 or 0
};
enum class Skupina { Glavno, Kontiranje, Naplata, Ppom };
struct Veza {
  QString stupac;
  QString kontrola;
  Vrsta vrsta;
  Skupina skupina;
  int sirina = 0;  // text columns: their width
};
// Every control bound to a column, in the order the record is loaded.
const std::vector<Veza>& Vezanje();

// The controls of the received and the issued amounts and of the ten non-taxable parts.
QStringList IznosiUra();
QStringList IznosiIra();
QString Dio(int n);  // "tdbn_pdvk_2osnnpo01" ... "10"

// The empty state of every control (a new record before its proposals).
Kontrole Prazno();

// UcitajStavku: the controls from a row's PDVK columns (by name; a column the row lacks is
// left as it was), the split of the non-taxable total filled when the record has none.
void UcitajStavku(const QHash<QString, QVariant>& red, const Postavke& p, Kontrole& k);
// The values of the current row of a recordset, by column name (upper case).
QHash<QString, QVariant> Red(Recordset& rs);

// The single-rate books of Bosnia and Herzegovina (pdvbih_e_r1): the six amount controls of a
// book, the load of a row (a Null PDVK_Z chooses nothing, Null amounts are 0) and the columns
// the save writes. The header is bound as for pdv_e_r1.
QStringList IznosiJedneStope(int knjiga);
void UcitajJednuStopu(const QHash<QString, QVariant>& red, Kontrole& k);
Stupci UpisJedneStope(const Kontrole& k, int knjiga, bool journal, int vpr, const QString& user);

// The record's attachment id: kind trimmed, "/", number, "/", position ("UR/7/1").
QString IdPriloga(const QString& isp, qint32 rbr, qint32 poz);

// The proposed posting date of a new record: today's month and day in the business year
// (29 February of a common year rolls over to 1 March).
QDate DatumPrijedlog(const QDate& danas, int godina);
// The next number of the book and kind: the last PDVK_TRBR + 1, 1 when none; false when the
// table cannot be read.
bool SljedeciBroj(DbConnection& c, int knjiga, const QString& isp, qint32* broj);
// The next position of the kind and number in either book; 0 when the number has none.
qint32 SljedecaPozicija(DbConnection& c, const QString& isp, qint32 rbr);
// A record of this book, kind, number and position is stored already.
bool KljucPostoji(DbConnection& c, int knjiga, const QString& isp, qint32 rbr, qint32 poz);
// "Čudan datum." for a date more than three years off the posting date.
bool CudanDatum(const QDate& datum, const QDate& knjizenje);
// The first stored record of another journal entry (or of any, adding) with the partner's
// invoice number: "TEM/12"; empty when none.
QString IstiRacun(DbConnection& c, const QString& par, const QString& rac, Nacin nacin,
                  const QString& isp, qint32 rbr);

// A partner as the form fills it in.
struct Partner {
  QString naz, mbr, oib, pdvid, vrn;
};
bool CitajPartnera(DbConnection& c, const QString& sif, Partner* p);
// The partner's name, tax number, kind of invoice, deductibility and EU return rows into
// the controls; true when the VIES check is offered for the tax number.
bool PartnerUKontrole(const Partner& p, int knjiga, const Postavke& s, bool hrOd2010, Kontrole& k);
// The VIES check is offered for a VAT number of an EU country or one beginning with "HR".
bool ViesZaBroj(const QString& pdvBroj);

// Prefill from a journal line without a record yet: key, dates, partner, invoice, total and
// the VAT treatment and return rows by the company and the partner.
void IzStavkeTemeljnice(const QHash<QString, QVariant>& linija, const QString& isp, qint32 rbr,
                        int knjiga, const Postavke& s, const Partner* partner, bool hrOd2010,
                        Kontrole& k);

// The deductibility chosen moves the input VAT between the deductible and non-deductible
// boxes.
void PremjestiPretporez(int z, Kontrole& k);

// UpisStavke, the posting lines, the payments and the margin scheme: the columns the save
// writes, in their order. journal: the target is the journal line's working row (FPGP_PDV
// from vpr, no PDVK_USR).
Stupci UpisStavke(const Kontrole& k, int knjiga, const Postavke& p, bool journal, int vpr,
                  const QString& user);

// The closed-period question of a posting date; false when the user answers No.
bool ProvjeraObracunaPdv(DbConnection& c, const QDate& datum);

// One save of the form.
struct Zahtjev {
  int poziv = 0;  // 1: the journal line's working row (linija); else PDVK (knjigaRs)
  int knjiga = Ura;
  Nacin nacin = Nacin::Ispravak;
  Kontrole k;
  Recordset* linija = nullptr;  // TmpRs991 on the line
  QString isp;                  // the journal entry's kind and number (poziv 1)
  qint32 rbr = 0;
  Recordset* knjigaRs = nullptr;  // PDVK rows (poziv other than 1): the current row is edited
  Recordset* prilozi = nullptr;   // the attachment list (may be none)
  bool jednaStopa = false;        // the single-rate books of Bosnia and Herzegovina
};
struct Rezultat {
  bool ok = false;
  QString polje;    // a refused check: the control to go back to
  int kartica = 0;  // and its tab
  QString isp;      // the key saved
  qint32 rbr = 0, poz = 0;
  QString greska;         // a failed write, as shown
  QString priloziGreska;  // stored, but the attachments in the registry database are not
};
// Pohrani: the checks in their order (messages and questions through the message box), then
// the record written: into the line's row (poziv 1) or into PDVK with its number taken on the
// series of book, kind and position, its KPI and turnover rows and its attachments, in one
// unit of work.
Rezultat Pohrani(DbConnection& c, Zahtjev& z);

}  // namespace pdvk
