#include "procurement/documents/procdocument.h"

#include <QDateTime>
#include <vector>

#include "codes/codelookup.h"
#include "company/currencyvalue.h"
#include "company/recordset.h"
#include "company/sy_util_rs.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "core/sy_util_text.h"
#include "dbtools/attachments/dregattachments.h"
#include "docfamily/documents/doclist.h"
#include "docfamily/documents/workingset.h"
#include "schema/sy_table.h"
#include "stock/documents/stockdocument.h"
#include "trade/documentkinds.h"
#include "trade/tradedb.h"

namespace procdoc {

namespace {

using tradedb::key;

// The working line set: the line columns of PNAB but the header's key and the user, and the
// price-list snapshot of each line.
const workingset::Polje kLineFields[] = {
    {"PNAB_POZ", AdoType::Integer, 0},     {"PNAB_VP", AdoType::VarWChar, 1},
    {"PNAB_ART", AdoType::VarWChar, 25},   {"PNAB_NART", AdoType::LongVarWChar, 800},
    {"PNAB_KART", AdoType::VarWChar, 40},  {"PNAB_KPDART", AdoType::VarWChar, 10},
    {"PNAB_JART", AdoType::VarWChar, 4},   {"PNAB_PART", AdoType::Single, 0},
    {"PNAB_POR", AdoType::VarWChar, 3},    {"PNAB_STP", AdoType::Single, 0},
    {"PNAB_PAK", AdoType::Single, 0},      {"PNAB_KOL", AdoType::Single, 0},
    {"PNAB_BFCV", AdoType::Currency, 0},   {"PNAB_BFVV", AdoType::Currency, 0},
    {"PNAB_BFC", AdoType::Currency, 0},    {"PNAB_BFV", AdoType::Currency, 0},
    {"PNAB_SR", AdoType::Single, 0},       {"PNAB_IR", AdoType::Currency, 0},
    {"PNAB_SR1", AdoType::Single, 0},      {"PNAB_IR1", AdoType::Currency, 0},
    {"PNAB_SR2", AdoType::Single, 0},      {"PNAB_IR2", AdoType::Currency, 0},
    {"PNAB_SR3", AdoType::Single, 0},      {"PNAB_IR3", AdoType::Currency, 0},
    {"PNAB_SR4", AdoType::Single, 0},      {"PNAB_IR4", AdoType::Currency, 0},
    {"PNAB_SR5", AdoType::Single, 0},      {"PNAB_IR5", AdoType::Currency, 0},
    {"PNAB_NFC", AdoType::Currency, 0},    {"PNAB_NFV", AdoType::Currency, 0},
    {"PNAB_SZT", AdoType::Single, 0},      {"PNAB_IZT", AdoType::Currency, 0},
    {"PNAB_NC", AdoType::Currency, 0},     {"PNAB_NV", AdoType::Currency, 0},
    {"PNAB_SM", AdoType::Single, 0},       {"PNAB_IM", AdoType::Currency, 0},
    {"PNAB_CBP", AdoType::Currency, 0},    {"PNAB_VBP", AdoType::Currency, 0},
    {"PNAB_IP", AdoType::Currency, 0},     {"PNAB_CPN", AdoType::Currency, 0},
    {"PNAB_VPN", AdoType::Currency, 0},    {"PNAB_CSP", AdoType::Currency, 0},
    {"PNAB_VSP", AdoType::Currency, 0},    {"PNAB_DSR", AdoType::Single, 0},
    {"PNAB_A01", AdoType::VarWChar, 32},   {"PNAB_A02", AdoType::VarWChar, 32},
    {"PNAB_A03", AdoType::VarWChar, 32},   {"PNAB_A04", AdoType::VarWChar, 32},
    {"PNAB_A05", AdoType::VarWChar, 32},   {"PNAB_A06", AdoType::VarWChar, 32},
    {"PNAB_A07", AdoType::VarWChar, 32},   {"PNAB_A08", AdoType::VarWChar, 32},
    {"PNAB_V01", AdoType::Single, 0},      {"PNAB_V02", AdoType::Single, 0},
    {"PNAB_V03", AdoType::Single, 0},      {"PNAB_V04", AdoType::Single, 0},
    {"PNAB_V05", AdoType::Single, 0},      {"PNAB_V06", AdoType::Single, 0},
    {"PNAB_V07", AdoType::Single, 0},      {"PNAB_V08", AdoType::Single, 0},
    {"PNAB_V09", AdoType::Single, 0},      {"PNAB_V10", AdoType::Single, 0},
    {"PNAB_SKALO", AdoType::Single, 0},    {"PNAB_KKALO", AdoType::Single, 0},
    {"PNAB_IKALO", AdoType::Currency, 0},  {"PNAB_NAB", AdoType::VarWChar, 15},
    {"DCIJ_ISP", AdoType::VarWChar, 3},    {"DCIJ_RBR", AdoType::Single, 0},
    {"DCIJ_DAT", AdoType::Date, 0},        {"DCIJ_ZAL", AdoType::Single, 0},
    {"DCIJ_NC", AdoType::Currency, 0},     {"DCIJ_CBP", AdoType::Currency, 0},
    {"DCIJ_CPN", AdoType::Currency, 0},    {"DCIJ_CSP", AdoType::Currency, 0},
    {"PNAB_TRID", AdoType::VarWChar, 40},  {"PNAB_JOB", AdoType::VarWChar, 20},
    {"PNAB_DOBZNAR", AdoType::Integer, 0},
};

const char* const kTotalColumns[TotalCount] = {"PNAB_BFVV", "PNAB_BFV", "PNAB_IR", "PNAB_NFV",
                                               "PNAB_IZT",  "PNAB_NV",  "PNAB_IM", "PNAB_VBP",
                                               "PNAB_IP",   "PNAB_VPN", "PNAB_VSP"};

using dbvalue::toCurrency;

}  // namespace

QString ZnabTable() {
  return Family.HeaderTable();
}

QString PnabTable() {
  return Family.LineTable();
}

int Year() {
  return codelookup::businessYear().toInt();
}

std::unique_ptr<Recordset> TmpRs991() {
  return workingset::Novi(kLineFields, QStringLiteral("na_e_ur1"), "TmpRs991");
}

std::unique_ptr<Recordset> TmpRs992() {
  return workingset::Kolicine(QStringLiteral("na_e_ur1"));
}

Totals& Totals::operator+=(const Totals& o) {
  for (int i = 0; i < TotalCount; ++i) t[i] += o.t[i];
  return *this;
}

Totals Totals::operator-(const Totals& o) const {
  Totals d = *this;
  for (int i = 0; i < TotalCount; ++i) d.t[i] -= o.t[i];
  return d;
}

const char* TotalColumn(Total x) {
  return kTotalColumns[x];
}

Totals RowAmounts(const Recordset& lines, int row) {
  Totals a;
  for (int i = 0; i < TotalCount; ++i)
    a.t[i] = toCurrency(lines.ValueAt(row, lines.FieldIndex(QLatin1String(kTotalColumns[i]))));
  return a;
}

Totals Zbroj(const Recordset& lines) {
  Totals sum;
  for (int row = 0; row < lines.VisibleRowCount(); ++row) sum += RowAmounts(lines, row);
  return sum;
}

Currency NetoUValuti(Currency nfv, double tec, int year) {
  if (tec == 0) return Currency();
  return Currency::fromDouble(Round(year >= 2023 ? nfv * tec : nfv / tec, 2));
}

qint32 SljedeciBroj(const QString& jed, const QString& isp) {
  qint32 start = 0;
  DbConnection* c = tradedb::connection();
  if (!c) return 1;
  QVector<QVariant> row;
  if (tradedb::firstRow(*c, QStringLiteral("RISP_PRBR"), QStringLiteral("RISP"),
                        QStringLiteral("RISP_SIF = ?"), {key(isp, 3)},
                        &row) == tradedb::Found::Row) {
    const qint32 prbr = tradedb::whole(row[0]);
    if (prbr > 1) start = prbr;
  }
  const QString znab = ZnabTable();
  DbResult r;
  if (znab.isEmpty() ||
      !c->query(QStringLiteral("SELECT MAX(ZNAB_RBR) FROM %1 WHERE ZNAB_JED = ? AND ZNAB_ISP = ?")
                    .arg(znab),
                {key(jed, 4), key(isp, 3)}, r) ||
      r.rows.isEmpty() || !r.rows[0][0].isValid())
    return start + 1;
  return tradedb::whole(r.rows[0][0]) + 1;
}

bool BrojPostoji(const QString& jed, const QString& isp, qint32 rbr) {
  DbConnection* c = tradedb::connection();
  const QString znab = ZnabTable();
  return c && !znab.isEmpty() &&
         tradedb::firstRow(*c, QStringLiteral("ZNAB_RBR"), znab,
                           QStringLiteral("ZNAB_JED = ? AND ZNAB_ISP = ? AND ZNAB_RBR = ?"),
                           {key(jed, 4), key(isp, 3), rbr}, nullptr) == tradedb::Found::Row;
}

bool BrojUlazneIspravePostoji(const QString& bpi, const QString& jed, const QString& isp,
                              qint32 rbr) {
  DbConnection* c = tradedb::connection();
  const QString znab = ZnabTable();
  if (!c || znab.isEmpty()) return false;
  if (rbr == 0)
    return tradedb::firstRow(*c, QStringLiteral("ZNAB_RBR"), znab, QStringLiteral("ZNAB_BPI = ?"),
                             {key(bpi, 40)}, nullptr) == tradedb::Found::Row;
  return tradedb::firstRow(*c, QStringLiteral("ZNAB_RBR"), znab,
                           QStringLiteral("ZNAB_BPI = ? AND NOT (ZNAB_JED = ? AND ZNAB_ISP = ? AND "
                                          "ZNAB_RBR = ?)"),
                           {key(bpi, 40), key(jed, 4), key(isp, 3), rbr},
                           nullptr) == tradedb::Found::Row;
}

EDokument PrimljeniEDokument(const QString& broj, int godina) {
  EDokument e;
  DbConnection* c = tradedb::connection();
  if (!c || godina <= 0 || broj.trimmed().isEmpty()) return e;
  Recordset rs;
  if (!rs.Open(QStringLiteral("SELECT EDOK_INTERNIBROJ, EDOK_ISSUEDATE FROM EDOK WHERE EDOK_X = "
                              "'1' AND EDOK_INTERNIBROJ = ? AND EDOK_ISSUEDATE >= ? AND "
                              "EDOK_ISSUEDATE < ? ORDER BY EDOK_ISSUEDATE"),
               *c,
               {key(broj, 40), QDateTime(QDate(godina, 1, 1), QTime(0, 0)),
                QDateTime(QDate(godina + 1, 1, 1), QTime(0, 0))}) ||
      rs.Eof())
    return e;
  e.found = true;
  e.broj = tradedb::text(rs.Fields(QStringLiteral("EDOK_INTERNIBROJ")).Value()).trimmed();
  e.izdan = tradedb::date(rs.Fields(QStringLiteral("EDOK_ISSUEDATE")).Value());
  return e;
}

std::unique_ptr<Recordset> PrimljeniEDokumenti() {
  DbConnection* c = tradedb::connection();
  const int godina = codelookup::businessYear().toInt();
  if (!c || godina <= 0) return nullptr;
  auto rs = std::make_unique<Recordset>();
  if (!rs->Open(QStringLiteral("SELECT * FROM EDOK WHERE EDOK_X = '1' AND EDOK_ISSUEDATE >= ? "
                               "ORDER BY EDOK_DATUMADD DESC"),
                *c, {QDateTime(QDate(godina - 1, 1, 1), QTime(0, 0))}))
    return nullptr;
  return rs;
}

bool VrstaNabave(int vrs) {
  return vrs == 110 || vrs == 111 || vrs == 114;
}

VrstaIsprave IspravaPodaci(const QString& isp) {
  VrstaIsprave v;
  DbConnection* c = tradedb::connection();
  QVector<QVariant> row;
  if (!c || tradedb::firstRow(*c,
                              QStringLiteral("RISP_VRS, RISP_TIP, RISP_PDVK_1PDVOBR, RISP_PDVK_1Z, "
                                             "RISP_KIKDEF, RISP_KIKSIF"),
                              QStringLiteral("RISP"), QStringLiteral("RISP_SIF = ?"), {key(isp, 3)},
                              &row) != tradedb::Found::Row)
    return v;
  v.found = true;
  v.vrs = tradedb::whole(row[0]);
  v.tip = tradedb::whole(row[1]);
  v.pdvObr = row[2].isValid() ? tradedb::whole(row[2]) : -1;
  v.pdvZ = tradedb::whole(row[3]);
  v.kikdef = tradedb::whole(row[4]) == 1;
  v.kiksif = tradedb::text(row[5]).trimmed();
  return v;
}

std::optional<int> JedinicaTip(const QString& jed) {
  DbConnection* c = tradedb::connection();
  QVector<QVariant> row;
  if (!c ||
      tradedb::firstRow(*c, QStringLiteral("PJED_TIP"), QStringLiteral("PJED"),
                        QStringLiteral("PJED_SIF = ?"), {key(jed, 4)}, &row) != tradedb::Found::Row)
    return std::nullopt;
  return tradedb::whole(row[0]);
}

bool Stavke_Ucitaj(const QString& jed, const QString& isp, qint32 rbr, Recordset& lines,
                   Recordset& quantities, Totals* totals, QString* error) {
  *totals = Totals();
  DbConnection* c = tradedb::connection();
  const QString pnab = PnabTable(), pdok = tradedb::yearTable("PDOK");
  if (!c || pnab.isEmpty()) {
    if (error) *error = QStringLiteral("Nema otvorene poslovne godine.");
    return false;
  }
  const QVariantList keyParams{key(jed, 4), key(isp, 3), rbr};
  // The quantities the stock document holds, one row per article that carries stock.
  DbResult stock;
  if (c->query(QStringLiteral("SELECT PDOK_JED, PDOK_ART, PDOK_VP, PDOK_KOL FROM %1 WHERE "
                              "PDOK_JED = ? AND PDOK_ISP = ? AND PDOK_RBR = ? "
                              "ORDER BY PDOK_JED, PDOK_ISP, PDOK_RBR, PDOK_POZ")
                   .arg(pdok),
               keyParams, stock)) {
    const int artField = quantities.FieldIndex(QStringLiteral("TMP_ART"));
    for (const auto& row : stock.rows) {
      if (!sy_utrg::VrstaStavkeNaZalihi(tradedb::text(row[2]))) continue;
      const QString art = tradedb::text(row[1]);
      int found = -1;
      for (int i = 0; i < quantities.VisibleRowCount() && found < 0; ++i)
        if (tradedb::sameCode(tradedb::text(quantities.ValueAt(i, artField)), art)) found = i;
      if (found < 0) {
        quantities.AddNew();
        sy_util::RsSetDefaults(quantities);
        quantities.Fields(QStringLiteral("TMP_JED")).SetValue(tradedb::text(row[0]));
        quantities.Fields(QStringLiteral("TMP_ART")).SetValue(art);
        quantities.Fields(QStringLiteral("TMP_OLDKOL")).SetValue(tradedb::num(row[3]));
      } else {
        quantities.SetAbsolutePosition(found + 1);
        const double old = tradedb::num(quantities.Fields(QStringLiteral("TMP_OLDKOL")).Value());
        quantities.Fields(QStringLiteral("TMP_OLDKOL")).SetValue(old + tradedb::num(row[3]));
      }
      quantities.Update();
    }
  }
  DbResult r;
  if (!c->query(
          QStringLiteral("SELECT * FROM %1 WHERE PNAB_JED = ? AND PNAB_ISP = ? AND "
                         "PNAB_RBR = ? ORDER BY PNAB_JED, PNAB_ISP, PNAB_RBR, PNAB_POZ, AUTOID")
              .arg(pnab),
          keyParams, r)) {
    if (error) *error = c->lastError();
    return false;
  }
  std::vector<std::pair<int, int>> columns;  // result column, working field
  for (int i = 0; i < r.columns.size(); ++i) {
    const int f = lines.FieldIndex(r.columns[i].name);
    if (f >= 0) columns.emplace_back(i, f);
  }
  for (const auto& row : r.rows) {
    if (!lines.AddNew()) break;
    sy_util::RsSetDefaults(lines);
    for (const auto& [col, field] : columns) {
      const QVariant& v = row[col];
      const int type = lines.Fields(field).Type();
      const bool text = type == AdoType::VarWChar || type == AdoType::LongVarWChar;
      if (text)
        lines.Fields(field).SetValue(tradedb::text(v));
      else if (v.isValid() && !v.isNull())
        lines.Fields(field).SetValue(v);
    }
    lines.Update();
  }
  *totals = Zbroj(lines);
  if (lines.RecordCount() > 0) lines.MoveFirst();
  return true;
}

QStringList IspraveFiltera() {
  return QStringList{QStringLiteral("<Sve>")} +
         doclist::Stavke(QStringLiteral("SELECT RISP_SIF, RISP_NAZ FROM RISP WHERE RISP_VRS = 110 "
                                        "OR RISP_VRS = 111 OR RISP_VRS = 114 ORDER BY RISP_SIF"),
                         {}, 3);
}

bool TabliceOk() {
  SyLibClsDataBase* db = app().dbCompany;
  if (!db) return false;
  bool ok = true;
  for (int n : {104, 105, 121, 103, 131, 125, 124, 130, 123, 108, 127,
                141, 162, 231, 232, 259, 241, 242, 293, 294, 260, 751})
    ok = sy_table::TableByNumber(*db, n, QString()) && ok;
  SyLibClsDataBase* registry = dreg::RegistryDatabase();
  return ok && registry && sy_table::Table205(*registry);
}

QString DregId(const QString& jed, const QString& isp, qint32 rbr) {
  return jed.trimmed() + QLatin1Char('/') + isp.trimmed() + QLatin1Char('/') +
         sy_format::Format(rbr, QStringLiteral("#####0")).trimmed();
}

double StaraKolicina(const Recordset& quantities, const QString& art) {
  const int a = quantities.FieldIndex(QStringLiteral("TMP_ART"));
  const int old = quantities.FieldIndex(QStringLiteral("TMP_OLDKOL"));
  double q = 0;
  for (int i = 0; i < quantities.VisibleRowCount(); ++i)
    if (tradedb::sameCode(tradedb::text(quantities.ValueAt(i, a)), art))
      q = Round(q + tradedb::num(quantities.ValueAt(i, old)), 3);
  return q;
}

QDate DanasUGodini() {
  return stockdoc::DanasUGodini();
}

}  // namespace procdoc
