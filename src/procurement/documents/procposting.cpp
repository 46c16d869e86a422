#include "procurement/documents/procposting.h"

#include "procurement/documents/edoclink.h"

#include <QDateTime>
#include <QVector>

#include "company/recordset.h"
#include "company/unitofwork.h"
#include "core/appcontext.h"
#include "docfamily/documents/doclist.h"
#include "ledger/documents/postingservice.h"
#include "procurement/documents/procdocument.h"
#include "trade/tradedb.h"

namespace procposting {

Temeljnica Oznaka(const QString& fin) {
  Temeljnica t;
  const QString mark = fin.trimmed();
  const qsizetype slash = mark.indexOf(QLatin1Char('/'));
  t.isp = (slash < 0 ? mark : mark.left(slash)).trimmed();
  if (slash < 0) return t;
  const QString rest = mark.mid(slash + 1).trimmed();
  qsizetype digits = 0;
  while (digits < rest.size() && digits < 9 && rest[digits].isDigit()) ++digits;
  t.rbr = rest.left(digits).toInt();
  return t;
}

bool UDruguFirmu() {
  DbConnection* c = tradedb::connection();
  QVector<QVariant> row;
  return c &&
         tradedb::firstRow(*c, QStringLiteral("SCFG_VALUE"), QStringLiteral("SCFG"),
                           QStringLiteral("SCFG_SIFRA = ?"), {QStringLiteral("DSKFFIRMAIND")},
                           &row) == tradedb::Found::Row &&
         tradedb::text(row.value(0)).trimmed() == QLatin1String("1");
}

bool Temeljnica_Obrisi(Recordset& list) {
  DbConnection* c = tradedb::connection();
  if (!c || list.Eof() || list.Bof()) return false;
  const auto f = [&](const char* name) { return list.Fields(QLatin1String(name)).Value(); };
  const QString mark = tradedb::text(f("ZNAB_FIN")).trimmed();
  if (mark.isEmpty()) return false;
  const Temeljnica t = Oznaka(mark);
  const int year = procdoc::Year();
  const QString internal = tradedb::text(f("ZNAB_EDOK_INTERNIBROJ")).trimmed();
  const QVariant issued = f("ZNAB_EDOK_ISSUEDATE");
  const int edokYear = issued.isValid() ? tradedb::date(issued).year() : year;
  const QString kanal =
      postingservice::Kanal(QStringLiteral("ZNAB"), tradedb::text(f("ZNAB_JED")),
                            tradedb::text(f("ZNAB_ISP")), tradedb::whole(f("ZNAB_RBR")));
  return unitofwork::Run(
      *c, QStringLiteral("na_e_ur0"), QStringLiteral("cmdb_isprava_delfin_Click"),
      [&](unitofwork::Failure& failure) {
        const auto exec = [&](const QString& sql, const QVariantList& params) {
          if (c->exec(sql, params)) return true;
          failure.description = c->lastError();
          return false;
        };
        // Only the e-documents whose mark is this posting's of this year: another posting may
        // have used an e-document of the same internal number.
        if (!internal.isEmpty() &&
            !exec(QStringLiteral("UPDATE EDOK SET EDOK_FIN = ?, EDOK_FINGOD = ? WHERE %1 AND "
                                 "EDOK_FIN = ? AND EDOK_FINGOD = ?")
                      .arg(procsave::EDokUvjet()),
                  QVariantList{QString(), QString()} + procsave::EDokParametri(internal, edokYear) +
                      QVariantList{mark, QString::number(year)}))
          return false;
        // The entry the mark names, with every row linked to it; the user confirmed the delete
        // of this entry, so one posted before links were kept goes too, while an entry that
        // another document posted is refused.
        if (!postingservice::Obrisi(*c, t.isp, t.rbr, kanal, true, failure)) return false;
        if (list.Fields(QStringLiteral("ZNAB_FIN")).SetValue(QString()) && list.Update())
          return true;
        failure.description = list.LastError();
        return false;
      },
      [&] { doclist::Osvjezi(list); });
}

}  // namespace procposting
