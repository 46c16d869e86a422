#pragma once
#include <QString>
#include <QVariant>
#include <memory>
#include "stock/yearend/runlog.h"

// The document checks of the data check: the year's documents held against the stock ledger
// (their mirror stock documents missing, doubled or out of step, stock lines without a
// header), and the sales invoices against their stock and transfer documents. Each check
// writes a heading per pass and a line per finding; the repairs they make (empty values of
// stock lines, header totals, e-document links) each leave a row in the audit log.
// A check answers true when it ran to its end (its done mark), false after a break-off or a
// failed statement (reported once).
class SyLibClsDataBase;

namespace datacheck {

class DocumentChecks {
 public:
  DocumentChecks(stock::yearend::RunLog& log, int year) : log_(log), year_(year) {}

  bool Provjera_ZDOK(bool sizes);
  bool Provjera_ZNAB();
  bool Provjera_ZOTP();
  bool Provjera_SETZRN();
  bool Provjera_ZRNL();
  bool Provjera_ZPRE();
  bool Provjera_ZZAP();
  bool Provjera_ZPRO();

  // "Isprava: P1/ULZ/12" and the finding text.
  static QString Isprava(const QVariant& unit, const QVariant& kind, const QVariant& number);

 private:
  QString table(const char* code) const;
  QString y() const { return QString::number(year_); }
  void heading(const QString& text);
  void finding(const QString& text);
  // Headers of the stock ledger with a document's key.
  bool countZdok(const QVariant& unit, const QVariant& kind, const QVariant& number, int* n);
  // Each document of the rows (unit, kind, number first) without a stock document, reported;
  // false after a break-off or a failure.
  bool missingInZdok(const DbResult& docs);
  bool countRows(const QString& table, const char* prefix, const QVariant& unit,
                 const QVariant& kind, const QVariant& number, int* n);
  // A sum over a document's lines; invalid when it has none.
  bool sum(const QString& expr, const QString& table, const char* prefix, const QVariant& unit,
           const QVariant& kind, const QVariant& number, const QString& extra, QVariant* out);
  bool deliveries(const char* head, const char* lines, bool needsLines, const char* done);
  void audit(const QString& text);
  bool linkSent(DbConnection& c, const QVector<QVariant>& invoice);
  std::unique_ptr<SyLibClsDataBase> postingDatabase();

  stock::yearend::RunLog& log_;
  int year_;
};

}  // namespace datacheck
