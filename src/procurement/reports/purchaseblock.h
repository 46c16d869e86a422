#pragma once
#include <QString>

class DbConnection;
class ReportDocument;
class SyLibClsCompany;

// The purchase block of farm produce: one page per procurement document of the unit and kind
// numbered from..to, with the buyer (the company), the seller (the partner), the lines, the
// total, the seller's statement and the signature fields. Drawn into a report document,
// without a window.
namespace purchaseblock {

// The count of documents drawn goes to documents; false when the headers could not be read.
// The page foot carries the time of printing when printDate is set, and page 1 on every page.
bool Build(ReportDocument& doc, DbConnection& c, const SyLibClsCompany& company, const QString& jed,
           const QString& isp, qint32 from, qint32 to, bool printDate, int* documents = nullptr);

}  // namespace purchaseblock
