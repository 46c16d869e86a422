#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>

#include "core/currency.h"

class DbConnection;

// The book side of inventory lines: the stock of each article of a unit at a date from the
// year's ledger, split into opening balance, inputs and outputs, with what the prices of a
// line come from (article, tax group, price list, last input). One set query per inventory:
// the ledger is summed by the database, never read article by article.
namespace inventura {

struct Iznosi {
  double kol = 0;
  Currency nv, vbp, vpn, vsp;
};

struct Cijene {
  QString por;
  float stp = 0;
  Currency nc, cbp, cpn, csp;
};

// One article as the set query gives it.
struct StanjeArtikla {
  QString art;              // the code as the source row holds it
  QVector<QVariant> izvor;  // the source query's columns after the code
  Iznosi k, p, u, i;        // book, opening balance, inputs, outputs
  bool imaArtikl = false;   // DART row
  QString tip, naz, kat, jm, gru, lok, por;
  float kalo = 0;
  bool imaPorez = false;   // DPOR row of DART_POR
  float stopaPoreza = 0;   // DPOR_SP1 + DPOR_SP2
  bool imaCjenik = false;  // DCIJ row of the unit
  QDate datumCjenika;      // DCIJ_DAT (invalid when empty)
  Cijene cjenik;
  bool imaUlaz = false;  // an input up to the date
  Cijene ulaz;           // the last input's
};

// What the query reads. The source names the articles and their order: empty for every
// article with movements of the unit up to the date, by code; otherwise a query whose first
// column is the code (named ART) and whose rows come in the order `redoslijed` (columns of
// the source). Its further columns come back in StanjeArtikla::izvor.
struct Upit {
  QString jed;
  QDate dat;                  // movements up to and including this day
  int godina = 0;             // the business year (its 1 January is the opening balance)
  bool bezVlastitih = false;  // leave the postings of this inventory out:
  qint32 rbr = 0;             //   its number and the kinds of its header
  QStringList vrste;
  QString izvor;
  QVariantList izvorParams;
  QString redoslijed;
};

// Runs the query; each article goes to `each`, which may stop the read by answering false
// (then *stopped is set and the result is true). False, with the reason, when it fails.
bool KnjiznaStanja(DbConnection& c, const Upit& u,
                   const std::function<bool(const StanjeArtikla&)>& each, QString* error,
                   bool* stopped = nullptr);

// An empty DCIJ_DAT of the unit's price list becomes the empty date (30.12.1899), as the
// price list's date is read for the price rule.
bool DatumCjenika(DbConnection& c, const QString& jed, QString* error);

// The tax group, rate and prices of a line, each later source replacing the earlier:
// the article's tax group (with the group's rate when poreznaStopa), the unit's price list
// (not in business year 2022 when dated 2023 or later), the last input when the price kind
// is 0 or the price list has no prices (both without and with tax non-zero). With a book
// quantity the purchase price is the book value over it (4 decimals).
Cijene CijeneStavke(const StanjeArtikla& s, int krcij, bool poreznaStopa, int godina);

}  // namespace inventura
