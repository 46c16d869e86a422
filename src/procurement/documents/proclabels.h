#pragma once
#include <QString>
#include <QtGlobal>
#include <memory>

class Recordset;

// The in-memory recordsets the label forms print a procurement document's labels from: one row
// per line of the document, in the order the database gives them. A failure to read the lines is
// logged and shown, and gives nullptr; a document without lines gives an empty recordset.
namespace proclabels {

// Price labels: article and quantity, the line's unit, kind, number, date and prices; the
// article's texts, the price-list margin and the price of the label's day are left at their
// type defaults for the label form to fill.
std::unique_ptr<Recordset> EtiketeCijena_Pripremi(const QString& jed, const QString& isp,
                                                  qint32 rbr);

// Declaration labels: article and quantity with the article's name, unit and declaration
// texts, each cut to its column; empty texts for an article that is missing.
std::unique_ptr<Recordset> EtiketeDeklaracija_Pripremi(const QString& jed, const QString& isp,
                                                       qint32 rbr);

}  // namespace proclabels
