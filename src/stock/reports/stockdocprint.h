#pragma once
#include <QString>

class DbConnection;
class ReportDocument;
class ReportSheet;
class SyLibClsCompany;

// The print of stock documents: the documents of one unit and kind in a range of numbers,
// each starting on a page of its own with its own page numbers, header block, lines in the
// external or internal layout, totals, tax recapitulation (retail and catering units with
// prices with tax) and signature boxes. Drawn into a report document, without a window.
namespace stockprint {

struct Options {
  int layout = 0;         // 0 external use, 1 internal use
  int level = 3;          // prices: 0 none, 1 purchase, 2 without tax, 3 with tax
  bool location = false;  // the article's location after its name
  bool skipZero = false;  // lines of quantity 0 are left out (their values still count)
  int datumListe = 0;     // date and time in the page header
  // Company settings as loaded at login.
  bool komadi = false, uppg = false, addKat = false, lots = false, pnp = false;
  bool attributes = false;  // attributes kept (the row is printed unless suppressed)
  bool noAttributeRow = false;
  bool sizes = false;
};

// The options of the session and workstation, with the layout and level chosen.
Options FromSession(int layout, int level);

// The unit's type and price level (PJED_TIP, PJED_IDC); false when the unit has no row.
bool Jedinica(DbConnection& c, const QString& jed, int* tip, int* idc);

// The document set-up, then every document of the unit and kind numbered from..to. With a side
// sheet every printed line is also written as a row of it (SideColumns). The count of
// documents drawn goes to documents; false when the headers could not be read.
bool Build(ReportDocument& doc, DbConnection& c, const SyLibClsCompany& company, const QString& jed,
           const QString& isp, qint32 from, qint32 to, const Options& o,
           ReportSheet* side = nullptr, int* documents = nullptr);
QStringList SideColumns();

}  // namespace stockprint
