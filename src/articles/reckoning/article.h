#pragma once
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include "core/currency.h"

class DbConnection;
class Recordset;

// The reckoning of the article edit form: the article as the form holds it (the DART row
// and its working sets), its loading, the checks of a save in their order and the save
// itself, one unit of work. Plain code over records, so tests drive it without a window.
namespace article {

// A row as the form holds it: fields by name.
using Record = QHash<QString, QVariant>;

// The right of the article form.
inline constexpr const char* Right = "200124";

// The settings the form follows, taken from the session once per entry.
struct Settings {
  int profile = 0;  // DCFG_KOR
  int codeType = 0, codeLength = 0, pnp = 0, addEan = 0, addKat = 0, atrib = 0, komadi = 0;
  int countInGroup = 0, otpad = 0, pesticidi = 0;
  bool webSync = false;  // a web-shop synchronisation is on (SINKDWSIND, SINKDNCIND, SINKDWCIND)
  static Settings FromSession();
};

// A normative line: a component article and its share.
struct NormLine {
  QString art;    // DNOR_ART
  float kol = 0;  // DNOR_KOL
  QVariant nc, cbp, cpn, csp;
  QString nart, jart, tart;  // the component's name, unit and type (display)
};

// A picture or PDF file of the article: the path chosen and the stored size (0: a file
// chosen in the form, read when the article is saved).
struct FileRow {
  QString path;  // DIMG_PUT
  qint64 len = 0;
  QString stamp;
};

// The columns of a price row the form edits; the stock columns (DCIJ_ZAL, DCIJ_REZ,
// DCIJ_NAR) are shown but belong to the stock postings and are never written here.
const QStringList& PriceColumns();

// The form's working sets.
struct Sets {
  QList<NormLine> normatives;
  QList<Record> prices;  // DCIJ_JED, DCIJ_NJED, the price columns and the stock shown
  QStringList eans, kats;
  QList<FileRow> pictures, pdfs;
  // Web attributes (DWAA_ATR, DWAA_NATR, DWAA_TERM, DWAA_NTERM) and web labels (DWOA_OZN,
  // DWOA_NOZN): carried with the article, a clone's too.
  QList<Record> webAttributes, webLabels;
  bool updatePrices = false;  // the price rows were changed in the form
  // The price row of the web business unit as shown: stock, price with tax, web discount
  // (the discount is typed in the form when a web-shop synchronisation is on).
  QVariant webZal, webCsp, webMsr;
};

// The share of the normative as a single-precision sum, as the check adds it.
float NormativeSum(const QList<NormLine>& lines);

// The totals under the normative grid: the quantities (NormativeSum) and, for each price, the
// value of the lines: price times quantity rounded to two decimals (half to even) per line.
struct NormativeTotals {
  float kol = 0;
  Currency nc, cbp, csp;
};
NormativeTotals TotalsOf(const QList<NormLine>& lines);
// The stock of the price rows (DCIJ_ZAL) as a single-precision sum.
float StockTotal(const QList<Record>& prices);

// The catalogue numbers shown in the English description: the main one, then the
// additional ones, one per line.
QString CatalogueText(const QString& mainKat, const QStringList& kats);

// The article being edited: its stored price rows are held from the moment the form read
// them, so that a price another workstation changed meanwhile is refused at the save while
// stock posted meanwhile is kept.
class Edit {
 public:
  Edit();
  ~Edit();
  Edit(const Edit&) = delete;
  Edit& operator=(const Edit&) = delete;

  // Reads the article of that code: its row and every working set. adding (a clone)
  // starts without price rows, and without EAN codes and catalogue numbers where the
  // company keeps additional ones. False with the reason when a read fails.
  bool Load(DbConnection& conn, const QString& code, bool adding, const Settings& s,
            QString* error);

  Record row;
  Sets sets;
  bool adding = true;

 private:
  friend struct Writer;
  friend bool Save(Recordset& list, Edit& edit, const Settings& s, QString* error);
  // The price columns of the stored price rows as the form read them.
  QList<Record> stored_;
  // The article read (a clone's source): its stored pictures give the clone's contents.
  QString source_;
};

// Where the form shows a refusal.
struct Refusal {
  QString text;   // empty: the check has told the user itself
  int style = 0;  // message-box style
  QString field;  // control to focus, empty for none
  int page = -1;  // page of the tab control to select, -1 for none
};

enum class Checked { Passed, Refused };

// The checks of a save in their order (the write right first); the first that fails
// fills refusal. The catalogue-number duplicate asks the user; the validators tell their
// own messages. typeText: the chosen article type ("K - ..."), empty for none.
Checked Check(DbConnection& conn, Record& row, const Sets& sets, const Settings& s, bool adding,
              const QString& typeText, Refusal* refusal);

// The save: the article row in the list (added or the current row changed), the
// normatives, the price rows of the business units (only the columns of PriceColumns, and
// only when sets.updatePrices), the additional EAN codes and catalogue numbers, the
// pictures and PDF files, in one transaction: all of it is stored or nothing. A price row
// another workstation changed since the form read it is refused with the recordset's
// message. False with the reason on any failure.
bool Save(Recordset& list, Edit& edit, const Settings& s, QString* error);

// Whether an article of that code is stored; numeric codes compare by value (007 is 7).
bool Exists(DbConnection& conn, const QString& code, const Settings& s);

// The key of an article's PDF files in DIMG: "DPDF:" and the code, within 25 characters.
QString PdfKey(const QString& code);

}  // namespace article
