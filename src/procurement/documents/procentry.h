#pragma once
#include <QVector>

#include "ledger/documents/postingservice.h"
#include "procurement/documents/postingscheme.h"

class DbConnection;

// The journal entry of one procurement document as the posting run writes it: the supplier
// invoice and payment lines, the VAT-book row, the input-tax and reverse-charge lines, the
// clearing lines and the stock-side lines, in the order they are numbered, by the scheme row
// of the run. Supplier accounts missing in the ledger's chart are made there. Throws
// postingscheme::Greska.
namespace procledger {

struct Okvir {
  DbConnection& own;
  DbConnection& ledger;
  const postingscheme::Red& shema;
  const QVector<postingscheme::Red>& dpor;  // the tax groups in the table's order
  const postingscheme::Zamjene& zamjene;
};

// Fills the lines and the VAT-book row of t (kind, number and date already set) for the
// document and its partner as the ledger knows it.
void Stavke(const Okvir& o, const postingscheme::Red& doc, const postingscheme::Partner& p,
            postingservice::Temeljnica& t);

}  // namespace procledger
