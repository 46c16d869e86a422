#pragma once
#include <QDate>
#include <QString>
#include <functional>
#include <memory>

class DbConnection;
class ReportDocument;

// The journal entry print: the entries of one kind in a range of numbers, each from a page of
// its own whose pages are numbered from 1, with the heading of the entry, its lines in the
// short or the extended layout, and the totals. Kind and numbers are bound.
namespace journalprint {

struct Options {
  int year = 0;
  QString kind;
  int first = 0, last = 0;
  bool extended = true;      // "Prošireno (dvoredno)"; else "Skraćeno (jednoredno)"
  bool foreignRows = false;  // DCFG_FIN_UDEV 1: the currency row of a currency account
  QString currency;          // the home-currency label
  // The page header's company block and whether date and time are shown.
  QString companyName, street, postCode, place;
  bool dateTime = false;
};

struct Result {
  int entries = 0;
  bool stopped = false;
  QString error;  // a read that failed; the document holds what was written before it
};

// Writes the entries into a started document; the document's page start calls pageStart.
class Printer {
 public:
  Printer(DbConnection& c, ReportDocument& doc, Options o);
  ~Printer();
  // Reads the entries' headers; their first becomes the current entry.
  bool load(QString* error);
  int count() const;
  void pageStart(ReportDocument& d);
  // keepGoing is asked before each line.
  Result run(const std::function<bool()>& keepGoing);

 private:
  class Writer;
  std::unique_ptr<Writer> w_;
};

}  // namespace journalprint
