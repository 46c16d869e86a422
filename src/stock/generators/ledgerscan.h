#pragma once
#include <QDate>
#include <QHash>
#include <QString>
#include <functional>
#include <vector>
#include "core/currency.h"

// The unit's stock ledger lines of the year as the return and the shrinkage documents walk
// them: every kind of document, by article, date, direction and entry order.
namespace stockgen {

struct PrometStavka {
  QString art;
  int xx = 0;
  double kol = 0;
  QString por;
  double stp = 0;
  Currency nc, cbp, cpn, csp;
  Currency nv, vbp, vpn, vsp;
};

// Lines of the unit dated from `od` (invalid: from the start) to `do_`, both included.
bool Promet_Ucitaj(const QString& jed, const QDate& od, const QDate& do_,
                   std::vector<PrometStavka>* out, QString* error);

struct Artikl {
  QString tip;
  int povrat = 0;
  double kalo = 0;
};
// The article register by code (upper case, trimmed).
bool Artikli_Ucitaj(QHash<QString, Artikl>* out, QString* error);
QString ArtiklKljuc(const QString& code);

// Called after each line read with the share done (0 to 100); false breaks the run off.
using Napredak = std::function<bool(int percent)>;

}  // namespace stockgen
