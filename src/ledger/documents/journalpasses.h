#pragma once
#include <QString>
#include <QStringList>
#include <vector>

#include "core/currency.h"
#include "ledger/documents/sy_ufin.h"

class DbConnection;
class Recordset;

// The steps of the journal save after its header: the lines by position and the passes of
// the linked rows (VAT-book rows, payment links, KPI rows, work orders), each on the open
// transaction of the save, each failure failing it.
namespace ledger {

// The working lines in position order and the sums of what the save writes.
struct Radni {
  std::vector<int> redoslijed;  // rows of the working set by FPGP_POZ
  Currency dug, pot, ddug, dpot;
};
Radni RadniRetci(Recordset& stavke);

// The lines of the entry brought in line with the working lines.
// *zapisano gets the line rows inserted, rewritten or deleted.
bool Stavke(DbConnection& c, const QString& isp, qint32 rbr, Recordset& stavke, const Radni& r,
            int* zapisano, QString* why);

struct Prolazi {
  QStringList napomene;
};
// What the passes need to know of the entry as it was stored before the save: the invoices
// its lines named (their payment slots may point to it).
struct Prije {
  QList<sy_ufin::Racun> racuni;
};
bool PrijePohrane(DbConnection& c, const QString& isp, qint32 rbr, Prije* prije, QString* why);
// The VAT-book, payment-link, KPI and work-order passes as the settings switch them.
bool ProlaziPohrane(DbConnection& c, const QString& isp, qint32 rbr, Recordset& stavke,
                    const Radni& r, const Prije& prije, Prolazi* out, QString* why);

// The refusal of an entry whose key the VAT books hold a row of that no journal line wrote,
// and the look for such a row.
QString PdvkOdbijanje(const QString& isp, qint32 rbr);
bool PdvkUpisanaRucno(DbConnection& c, const QString& isp, qint32 rbr, bool* found, QString* why);

}  // namespace ledger
