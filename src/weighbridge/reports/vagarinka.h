#pragma once
#include <QString>
#include <QVariant>
#include <optional>

#include "masterdata/reckoning/codelist.h"

class DbConnection;
class Recordset;
class ReportDocument;

// The weighbridge ticket: one page per weighing note with its weighings, net weight,
// analysis, place, goods and parties, between the rich-text header, bottom and page-foot
// blocks of the form settings "VAGAODV". Drawn into a report document, without a window.
namespace vagarinka {

// The notes of a unit and scale with numbers from..to, in number order; unit and scale are
// bound padded as the key compares them.
bool OpenNotes(Recordset& notes, DbConnection& conn, const QString& unit, const QString& kind,
               int from, int to);
// The settings row of "VAGAODV"; none when there is no row.
std::optional<codelist::Record> Settings(DbConnection& conn);

struct Options {
  bool leaveOutSender = false;  // customer profile 70
  bool printDate = false;       // "Tiskano: " and the time in the page foot
};

// The document set-up (portrait, 10 pt, margins 1200/720/720/720 twips, the RTF copy to
// exportFile when given), then a ticket for every note of the recordset; each note starts a
// page, and its pages are counted from 1 in the page foot.
void Build(ReportDocument& doc, DbConnection& conn, Recordset& notes,
           const std::optional<codelist::Record>& settings, const Options& options);

// The lines of a party as the ticket prints them (code "." name, address, OIB and IBAN).
QStringList PartyLines(DbConnection& conn, const QString& code);

}  // namespace vagarinka
