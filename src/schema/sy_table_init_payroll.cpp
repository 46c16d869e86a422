// Fillers of the payroll, JOPPD, contribution-report, Intrastat and fixed-asset code lists.
#include "company/dbconnection.h"
#include "company/dbfirstrow.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/sy_util_iban.h"
#include "schema/sy_table.h"
#include "schema/sy_table_init.h"
#include "schema/sy_table_init_payroll_rows.h"

namespace sy_table_init {
namespace {

QVariant field(const DbResult& r, int row, const char* name) {
  for (int i = 0; i < r.columns.size(); ++i)
    if (r.columns[i].name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
      return r.rows[row][i];
  return QVariant();
}

using Values = QList<std::pair<const char*, QVariant>>;

// The payment order of a contribution, paid by the open company to the contribution's payee.
Values paymentOrder(const DbResult& contributions, int row, const SyLibClsCompany& co) {
  const auto text = [&](const char* column) {
    return field(contributions, row, column).toString();
  };
  const bool euroYears = co.CompanyGod.toInt() >= 2023;
  QString iban = co.CompanyIban;
  iban.remove(QLatin1Char(' '));
  return {{"ODTNZP_SIF", text("ODTDOP_NZP").trimmed()},
          {"ODTNZP_GRU", QStringLiteral("DOP")},
          {"ODTNZP_HNZP", 0},
          {"ODTNZP_VNZP", 1},
          {"ODTNZP_VPNZP", euroYears ? app().euro.DCFG_VAL : QStringLiteral("HRK")},
          {"ODTNZP_IZNOS", 0},
          {"ODTNZP_UNAZ", co.CompanyNaz.left(70)},
          {"ODTNZP_UADR", co.CompanyUli.left(70)},
          {"ODTNZP_UKBR", QString()},
          {"ODTNZP_UPTT", co.CompanyPtt.left(16)},
          {"ODTNZP_UMJE", co.CompanyMje.left(35)},
          {"ODTNZP_UZRN", co.CompanyRac.left(18)},
          {"ODTNZP_UIBAN", iban.left(21)},
          {"ODTNZP_UDMOD", QStringLiteral("HR")},
          {"ODTNZP_UMOD", QStringLiteral("99")},
          {"ODTNZP_UPNB", QString()},
          {"ODTNZP_PNAZ", text("ODTDOP_NZP_PNAZ")},
          {"ODTNZP_PADR", text("ODTDOP_NZP_PADR")},
          {"ODTNZP_PKBR", text("ODTDOP_NZP_PKBR")},
          {"ODTNZP_PPTT", text("ODTDOP_NZP_PPTT")},
          {"ODTNZP_PMJE", text("ODTDOP_NZP_PMJE")},
          {"ODTNZP_PZRN", text("ODTDOP_NZP_PZRN")},
          {"ODTNZP_PIBAN", text("ODTDOP_NZP_PIBAN")},
          {"ODTNZP_PMOD", text("ODTDOP_NZP_PMOD")},
          {"ODTNZP_PDMOD", QStringLiteral("HR")},
          // &OIB& and &JO& stand for the payer's OIB and the JOPPD number.
          {"ODTNZP_PPNB", text("ODTDOP_NZP_PBOVD").trimmed() + QStringLiteral("-&OIB&-&JO&")},
          {"ODTNZP_OPIS", text("ODTDOP_NZP_OPIS")},
          {"ODTNZP_DVAL", QVariant()},
          {"ODTNZP_SEL", 0},
          {"ODTNZP_AKT", 0},
          {"ODTNZP_USR", QString()}};
}

// Adds to the company database's ODTNZP, in the order of the contribution codes, one payment
// order for each order code of the contributions of db that it does not hold yet. A company
// database without ODTNZP gets none.
bool addPaymentOrders(SyLibClsDataBase& db, const QString& proc) {
  SyLibClsDataBase* companyDb = app().dbCompany;
  DbConnection* company = companyDb ? ConnectionOf(*companyDb) : nullptr;
  if (!company || !app().company || company->tableColumns(QStringLiteral("ODTNZP")).isEmpty())
    return true;
  DbConnection& conn = db.Connection();
  DbResult contributions;
  if (!conn.query(QStringLiteral("SELECT * FROM ODTDOP ORDER BY ODTDOP_SIF"), {}, contributions))
    return Fail(proc, conn.lastError(), conn.lastErrorNumber());

  RowLoad load;
  load.table = QStringLiteral("ODTNZP");
  load.key = QStringList{QStringLiteral("ODTNZP_SIF")};
  QStringList added;
  for (int r = 0; r < contributions.rows.size(); ++r) {
    const QString code = field(contributions, r, "ODTDOP_NZP").toString().trimmed();
    // A contribution without an order code has nothing to name a payment order by.
    if (code.isEmpty() || added.contains(code, Qt::CaseInsensitive)) continue;
    const DbFirstRow found = QueryFirstRow(
        *company, QStringLiteral("SELECT COUNT(*) AS N FROM ODTNZP WHERE ODTNZP_SIF = ?"), {code});
    if (!found.found()) return Fail(proc, company->lastError(), company->lastErrorNumber());
    if (found.value(0).toLongLong() > 0) continue;
    const Values order = paymentOrder(contributions, r, *app().company);
    QVariantList values;
    for (const auto& [column, value] : order) {
      if (load.rows.isEmpty()) load.columns << QString::fromLatin1(column);
      values << value;
    }
    load.rows << values;
    added << code;
  }
  return load.rows.isEmpty() || WriteRows(*companyDb, load, proc);
}

// The business units of PJED as rows of another unit list; the business-unit table is made
// sure of first. cut: the text columns (by position in the copy) that are cut to a width.
bool copyBusinessUnits(SyLibClsDataBase& db, const QString& table,
                       const QList<std::pair<int, int>>& cut) {
  const QString proc = QStringLiteral("Init") + table;
  DbConnection* conn = ConnectionOf(db);
  if (!conn) return Fail(proc, QStringLiteral("Baza podataka nije otvorena."));
  if (!sy_table::Table104(db))
    return Fail(proc, QStringLiteral("Tabela poslovnih jedinica (PJED) nije dostupna."));
  DbResult units;
  if (!conn->query(QStringLiteral("SELECT PJED_SIF, PJED_NAZ, PJED_ULI, PJED_DRZ, PJED_PTT, "
                                  "PJED_MJE, PJED_AKT, PJED_USR FROM PJED ORDER BY PJED_SIF"),
                   {}, units))
    return Fail(proc, conn->lastError(), conn->lastErrorNumber());
  RowLoad load;
  load.table = table;
  load.key = QStringList{table + QStringLiteral("_SIF")};
  for (const char* c : {"_SIF", "_NAZ", "_ULI", "_DRZ", "_PTT", "_MJE", "_AKT", "_USR"})
    load.columns << table + QLatin1String(c);
  for (const auto& unit : units.rows) {
    QVariantList row(unit.begin(), unit.end());
    for (const auto& [column, width] : cut)
      if (row[column].isValid()) row[column] = row[column].toString().left(width);
    load.rows << row;
  }
  return WriteRows(db, load, proc);
}

}  // namespace

bool InitODTPRI(SyLibClsDataBase& db) {
  return Fill(db, RowsODTPRI());
}
bool InitODTOLA(SyLibClsDataBase& db) {
  return Fill(db, RowsODTOLA());
}
bool InitODTNIO(SyLibClsDataBase& db) {
  return Fill(db, RowsODTNIO());
}
bool InitODSRVD(SyLibClsDataBase& db) {
  return Fill(db, RowsODSRVD());
}
bool InitODTOPC(SyLibClsDataBase& db) {
  return Fill(db, RowsODTOPC());
}
bool InitJOPPDTPIZ(SyLibClsDataBase& db) {
  return Fill(db, RowsJOPPDTPIZ());
}
bool InitJOPPDTSPO(SyLibClsDataBase& db) {
  return Fill(db, RowsJOPPDTSPO());
}
bool InitJOPPDTPOD(SyLibClsDataBase& db) {
  return Fill(db, RowsJOPPDTPOD());
}
bool InitJOPPDTNPR(SyLibClsDataBase& db) {
  return Fill(db, RowsJOPPDTNPR());
}
bool InitJOPPDTNIO(SyLibClsDataBase& db) {
  return Fill(db, RowsJOPPDTNIO());
}
bool InitODVOBV(SyLibClsDataBase& db) {
  return Fill(db, RowsODVOBV());
}
bool InitODVOBR(SyLibClsDataBase& db) {
  return Fill(db, RowsODVOBR());
}
bool InitODVOSI(SyLibClsDataBase& db) {
  return Fill(db, RowsODVOSI());
}
bool InitODVSTA(SyLibClsDataBase& db) {
  return Fill(db, RowsODVSTA());
}
bool InitISJMJE(SyLibClsDataBase& db) {
  return Fill(db, RowsISJMJE());
}
bool InitISNOME(SyLibClsDataBase& db) {
  return Fill(db, RowsISNOME());
}
bool InitTOSI(SyLibClsDataBase& db) {
  return Fill(db, RowsTOSI());
}

bool InitODTDOP(SyLibClsDataBase& db) {
  const QString proc = QStringLiteral("InitODTDOP");
  DbConnection* conn = ConnectionOf(db);
  if (!conn) return Fail(proc, QStringLiteral("Baza podataka nije otvorena."));
  RowLoad load = ToLoad(RowsODTDOP());
  // The payee's IBAN: bank code 1001005 and the account number after the dash.
  const qsizetype account = load.columns.indexOf(QStringLiteral("ODTDOP_NZP_PZRN"));
  load.columns << QStringLiteral("ODTDOP_NZP_PIBAN");
  for (QVariantList& row : load.rows)
    row << sy_util::IbanIzRacuna(QStringLiteral("1001005") +
                                 row[account].toString().section(QLatin1Char('-'), 1));
  // The contributions and their payment orders are one unit of work when both live in the
  // same database.
  DbTransaction tx(*conn);
  if (!WriteRows(db, load, proc) || !addPaymentOrders(db, proc)) return false;
  if (!tx.commit()) return Fail(proc, conn->lastError(), conn->lastErrorNumber());
  return true;
}

bool InitODTJED(SyLibClsDataBase& db) {
  return copyBusinessUnits(db, QStringLiteral("ODTJED"), {});
}

bool InitTOSJ(SyLibClsDataBase& db) {
  return copyBusinessUnits(db, QStringLiteral("TOSJ"), {{1, 40}, {2, 100}});
}

}  // namespace sy_table_init
