#include "procurement/documents/procposting.h"

#include "procurement/documents/edoclink.h"

#include <QDateTime>
#include <QVector>

#include "company/recordset.h"
#include "company/unitofwork.h"
#include "core/appcontext.h"
#include "docfamily/documents/doclist.h"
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
  const QVariantList entry = {tradedb::key(t.isp, 3), t.rbr};
  return unitofwork::Run(
      *c, QStringLiteral("na_e_ur0"), QStringLiteral("cmdb_isprava_delfin_Click"),
      [&](unitofwork::Failure& failure) {
        const auto exec = [&](const QString& sql, const QVariantList& params) {
          if (c->exec(sql, params)) return true;
          failure.description = c->lastError();
          return false;
        };
        // A year's ledger table the company never made holds nothing to delete.
        const auto deleteFrom = [&](const char* code, const QString& condition) {
          const QString table = tradedb::yearTable(code);
          return table.isEmpty() || !tradedb::tableExists(*c, table) ||
                 exec(QStringLiteral("DELETE FROM %1 WHERE %2").arg(table, condition), entry);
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
        if (app().session.settings.DCFG_FIN_APDVK == 1 &&
            !deleteFrom("PDVK",
                        QStringLiteral("PDVK_TISP = ? AND PDVK_TRBR = ? AND PDVK_FIN <> ''")))
          return false;
        if (!deleteFrom("FPGP", QStringLiteral("FPGP_ISP = ? AND FPGP_RBR = ?")) ||
            !deleteFrom("FZGP", QStringLiteral("FZGP_ISP = ? AND FZGP_RBR = ?")))
          return false;
        if (list.Fields(QStringLiteral("ZNAB_FIN")).SetValue(QString()) && list.Update())
          return true;
        failure.description = list.LastError();
        return false;
      },
      [&] { doclist::Osvjezi(list); });
}

}  // namespace procposting
